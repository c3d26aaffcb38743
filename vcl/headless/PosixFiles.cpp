// SaveFileAtomically on POSIX systems: a new file beside the target, written and fsync'ed, then
// rename(2), which replaces the target in one step (POSIX: "If newpath already exists, it shall
// be atomically replaced"). The headless backend uses it on Linux.
#include "vcl/Files.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {
namespace {

TSaveFailure FailureOf(int error) {
    switch (error) {
    case EISDIR:
        return TSaveFailure::IsFolder;
    case ENOENT:
    case ENOTDIR:
        return TSaveFailure::NoFolder;
    case EACCES:
    case EPERM:
    case EROFS:
        return TSaveFailure::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return TSaveFailure::DiskFull;
    case ETXTBSY:
    case EBUSY:
        return TSaveFailure::InUse;
    default:
        return TSaveFailure::Other;
    }
}

TSaveResult Failed(int error, const std::filesystem::path& path) {
    return {false, DescribeSaveFailure(FailureOf(error), path)};
}

// ".name.tarvok-NNNN-M": hidden, beside the target (rename works only within one file system),
// and unique within the process and across processes.
std::filesystem::path TemporaryName(const std::filesystem::path& path, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const std::string suffix = "-" + std::to_string(::getpid()) + "-" +
                               std::to_string(counter.fetch_add(1)) + "-" + std::to_string(attempt);
    return path.parent_path() / ("." + path.filename().string() + suffix + ".tmp");
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) { // no progress and no reason: report an I/O error, not success
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced only loses that.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

TSaveResult SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return Failed(EISDIR, path);
    if (path.filename().empty())
        return Failed(EISDIR, path);
    // rename(2) would replace a file we may not write; refuse it as Qt's and Win32's saves do.
    if (exists && ::access(path.c_str(), W_OK) != 0)
        return Failed(errno, path);

    std::filesystem::path temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = TemporaryName(path, attempt);
        // 0666 less the umask, as any new file; a replaced file keeps its own mode below.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return Failed(errno, path);
    }
    if (fd < 0)
        return Failed(EEXIST, path);

    int error = 0;
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
        error = errno;
    if (error == 0 && !WriteAll(fd, bytes))
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno; // NFS reports a failed write only here
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Failed(error, path);
    }
    SyncFolder(path.parent_path());
    return {true, {}};
}

} // namespace vcl
