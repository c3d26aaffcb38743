// SaveFileAtomically with Qt: QSaveFile writes a temporary file beside the target, and commit()
// flushes it to the disk and renames it over the target; until then the target is untouched.
#include "vcl/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vcl {
namespace {

QString QtName(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

// QSaveFile refuses at open a folder it cannot create its temporary file in and a target it may
// not write (as a WriteError, "Existing file ... is not writable").
TSaveFailure OpenFailure(const QSaveFile& file, const QFileInfo& target) {
    if (!target.dir().exists())
        return TSaveFailure::NoFolder;
    return file.error() == QFileDevice::ResourceError ? TSaveFailure::DiskFull
                                                      : TSaveFailure::AccessDenied;
}

// Once open, Qt reports ENOSPC as a ResourceError and a quota or size limit (EDQUOT, EFBIG) as a
// WriteError or only as a short write: a write refused for want of space, in practice.
TSaveFailure WriteFailure(const QSaveFile& file) {
    switch (file.error()) {
    case QFileDevice::NoError:
    case QFileDevice::ResourceError:
    case QFileDevice::WriteError:
        return TSaveFailure::DiskFull;
    case QFileDevice::PermissionsError:
        return TSaveFailure::AccessDenied;
    default:
        return TSaveFailure::Other;
    }
}

} // namespace

TSaveResult SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const QFileInfo target(QtName(path));
    if (path.filename().empty() || target.isDir())
        return {false, DescribeSaveFailure(TSaveFailure::IsFolder, path)};
    QSaveFile file(target.filePath());
    file.setDirectWriteFallback(false); // never write into the target itself
    if (!file.open(QIODevice::WriteOnly))
        return {false, DescribeSaveFailure(OpenFailure(file, target), path)};
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const TSaveFailure failure = WriteFailure(file);
        file.cancelWriting();
        file.commit(); // removes the temporary file, leaves the target
        return {false, DescribeSaveFailure(failure, path)};
    }
    if (!file.commit())
        return {false, DescribeSaveFailure(WriteFailure(file), path)};
    return {true, {}};
}

} // namespace vcl
