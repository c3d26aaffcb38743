// The atomic save of the backend linked (POSIX or Qt on Linux, Win32 on Windows): a new file, a
// replaced file, and failures that leave the old file and the folder exactly as they were.
#include "vcl/Files.h"

#include "document/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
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
#ifndef _WIN32
    // The save as this user, or as root's unprivileged stand-in (root writes anywhere);
    // std::nullopt when there is none.
    std::optional<vcl::TSaveResult> SaveWithoutPrivileges(const std::filesystem::path& path,
                                                          std::string bytes) {
        if (!tarvok_test::RunningAsRoot())
            return SaveFileAtomically(path, bytes);
        const auto report = tarvok_test::AsUnprivilegedUser([&] {
            const vcl::TSaveResult result = SaveFileAtomically(path, bytes);
            return (result.Ok ? "1" : "0") + result.Error;
        });
        if (!report || report->empty())
            return std::nullopt;
        return vcl::TSaveResult{(*report)[0] == '1', report->substr(1)};
    }
#endif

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

// A file that may not be written is not replaced, though its folder may be written (as root: by
// the user nobody).
TEST_F(SaveFile, AReadOnlyFileIsNotReplaced) {
    const std::filesystem::path path = folder / "design.tarvok";
    std::ofstream(path) << "old";
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0777));
    const auto before = Entries(folder.Path());
    const auto result = SaveWithoutPrivileges(path, "new");
    if (!result)
        GTEST_SKIP() << "running as root with no user nobody to write as";
    EXPECT_FALSE(result->Ok) << result->Error;
    EXPECT_NE(result->Error.find("書き込めません"), std::string::npos) << result->Error;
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

// A read-only folder (as root: for the user nobody).
TEST_F(SaveFile, AReadOnlyFolderFailsAndLeavesTheOldFile) {
    const std::filesystem::path path = folder / "design.tarvok";
    const std::string old = "format = 1\n# the old design\n";
    std::ofstream(path) << old;
    std::filesystem::permissions(path, std::filesystem::perms(0666));
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0555));
    const auto before = Entries(folder.Path());
    const auto result = SaveWithoutPrivileges(path, "new");
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
    if (!result)
        GTEST_SKIP() << "running as root with no user nobody to write as";
    EXPECT_FALSE(result->Ok) << result->Error;
    EXPECT_NE(result->Error.find("書き込めません"), std::string::npos) << result->Error;
    ExpectUntouched(path, old, before);
}
#endif

} // namespace
