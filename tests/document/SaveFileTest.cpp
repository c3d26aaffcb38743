// The atomic save of the backend linked (POSIX or Qt on Linux, Win32 on Windows): a new file, a
// replaced file, and failures that leave the old file and the folder exactly as they were.
#include "vcl/Files.h"

#include "document/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#ifndef _WIN32
#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using vcl::SaveFileAtomically;

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::set<std::filesystem::path> Entries(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

class SaveFile : public testing::Test {
protected:
    // The old file, and everything in the folder, as it was before a failed save.
    void ExpectUntouched(const std::filesystem::path& path, const std::string& old,
                         const std::set<std::filesystem::path>& before) {
        EXPECT_EQ(Contents(path), old);
        EXPECT_EQ(Entries(path.parent_path()), before) << "a temporary file was left behind";
    }
    tarvok_test::TempFolder folder;
};

TEST_F(SaveFile, WritesANewFileAndReplacesItUnderAJapaneseName) {
    const std::filesystem::path path = folder / vcl::PathFromUtf8("補正板 20cm.tarvok");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(vcl::Utf8FromPath(path.filename()), "補正板 20cm.tarvok");
    const vcl::TSaveResult first = SaveFileAtomically(path, "format = 1\n");
    ASSERT_TRUE(first.Ok) << first.Error;
    EXPECT_EQ(Contents(path), "format = 1\n");
    const std::string binary("a\0b\r\nc", 6);
    const vcl::TSaveResult second = SaveFileAtomically(path, binary);
    ASSERT_TRUE(second.Ok) << second.Error;
    EXPECT_EQ(Contents(path), binary);
    EXPECT_EQ(Entries(folder.Path()), std::set<std::filesystem::path>{path.filename()});
    ASSERT_TRUE(SaveFileAtomically(path, "").Ok);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// Works as root too: nothing may replace a folder with a file.
TEST_F(SaveFile, ANameThatIsAFolderFailsAndKeepsTheFolder) {
    const std::filesystem::path path = folder / "design.tarvok";
    std::filesystem::create_directory(path);
    std::ofstream(path / "inside.txt") << "kept";
    const auto before = Entries(folder.Path());
    const vcl::TSaveResult result = SaveFileAtomically(path, "format = 1\n");
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, "「design.tarvok」を保存できません。\n"
                            "同じ名前のフォルダーがあります。別の名前を付けてください。");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(Contents(path / "inside.txt"), "kept");
    EXPECT_EQ(Entries(folder.Path()), before);
}

TEST_F(SaveFile, AMissingFolderFails) {
    const vcl::TSaveResult result =
        SaveFileAtomically(folder / "no such folder" / "design.tarvok", "format = 1\n");
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Error.find("保存先のフォルダーがありません"), std::string::npos)
        << result.Error;
    EXPECT_TRUE(Entries(folder.Path()).empty());
}

#ifndef _WIN32
TEST_F(SaveFile, AReplacedFileKeepsItsPermissions) {
    const std::filesystem::path path = folder / "design.tarvok";
    std::ofstream(path) << "old";
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    ASSERT_TRUE(SaveFileAtomically(path, "new").Ok);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms(0640));
}

// A file that may not be written is not replaced, though its folder may be written.
TEST_F(SaveFile, AReadOnlyFileIsNotReplaced) {
    if (tarvok_test::RunningAsRoot())
        GTEST_SKIP() << "root may write any file whatever its permissions";
    const std::filesystem::path path = folder / "design.tarvok";
    std::ofstream(path) << "old";
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    const auto before = Entries(folder.Path());
    const vcl::TSaveResult result = SaveFileAtomically(path, "new");
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Error.find("書き込めません"), std::string::npos) << result.Error;
    ExpectUntouched(path, "old", before);
}

// A full disk, as the kernel reports it to a process over its file-size limit (EFBIG): the write
// fails halfway whoever runs the test, root included.
TEST_F(SaveFile, AWriteThatFailsHalfwayLeavesTheOldFile) {
    const std::filesystem::path path = folder / "design.tarvok";
    const std::string old = "format = 1\n# the old design\n";
    std::ofstream(path) << old;
    const auto before = Entries(folder.Path());

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // else the signal ends the process
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const vcl::TSaveResult result = SaveFileAtomically(path, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Error.find("ディスクがいっぱい"), std::string::npos) << result.Error;
    ExpectUntouched(path, old, before);
}

// A read-only folder. Root writes anywhere, so as root the save runs in a child process that
// has become the unprivileged user "nobody"; otherwise the folder is simply made read-only.
TEST_F(SaveFile, AReadOnlyFolderFailsAndLeavesTheOldFile) {
    const std::filesystem::path path = folder / "design.tarvok";
    const std::string old = "format = 1\n# the old design\n";
    std::ofstream(path) << old;
    std::filesystem::permissions(path, std::filesystem::perms(0644));
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0555));
    const auto before = Entries(folder.Path());

    vcl::TSaveResult result;
    if (!tarvok_test::RunningAsRoot()) {
        result = SaveFileAtomically(path, "new");
    } else {
        const passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr)
            GTEST_SKIP() << "running as root with no user \"nobody\" to drop to";
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) { // only async-safe work and _exit from here
            ::close(pipe[0]);
            if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
                ::_exit(2);
            const vcl::TSaveResult childResult = SaveFileAtomically(path, "new");
            const std::string report = (childResult.Ok ? "1" : "0") + childResult.Error;
            [[maybe_unused]] const auto written = ::write(pipe[1], report.data(), report.size());
            ::_exit(0);
        }
        ::close(pipe[1]);
        std::string report;
        char buffer[512];
        for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            report.append(buffer, static_cast<std::size_t>(n));
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "could not become nobody";
        ASSERT_FALSE(report.empty());
        result = {report[0] == '1', report.substr(1)};
    }
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Error.find("書き込めません"), std::string::npos) << result.Error;
    ExpectUntouched(path, old, before);
}
#endif

} // namespace
