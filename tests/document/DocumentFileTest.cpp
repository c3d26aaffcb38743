// Reading a design file's bytes: each way a path can fail to be a readable design file has its
// own problem, and no more than the limit is ever read.
#include "document/DocumentFile.h"

#include "document/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using document::FileProblem;
using document::MaxDocumentBytes;
using document::ReadDocumentFile;

// Binary mode writes the bytes unchanged, so "\r\n" is not translated on Windows.
void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Wraps a problem in the variant that ReadDocumentFile returns, so EXPECT_EQ compares like with
// like.
std::variant<std::string, FileProblem> Expect(FileProblem problem) {
    return problem;
}

class DocumentFile : public testing::Test {
protected:
    tarvok_test::TempFolder folder;
};

TEST_F(DocumentFile, ReadsTheBytesAsTheyAreUnderAJapaneseName) {
    // The explicit length keeps the NUL and the bytes after it. The reader must return them as
    // they are, with no text check.
    const std::string bytes("format = 1\r\n# 補正板\0\xFF end", 27);
    const std::filesystem::path path = folder / std::filesystem::path(u8"補正板 20cm.tarvok");
    Write(path, bytes);
    EXPECT_EQ(ReadDocumentFile(path), decltype(ReadDocumentFile(path))(bytes));
    // An empty file is read as an empty string, not reported as a problem.
    Write(path, "");
    EXPECT_EQ(ReadDocumentFile(path), decltype(ReadDocumentFile(path))(std::string()));
}

TEST_F(DocumentFile, EachProblemHasItsOwnReason) {
    EXPECT_EQ(ReadDocumentFile(folder / "missing.tarvok"), Expect(FileProblem::Missing));
    EXPECT_EQ(ReadDocumentFile(folder / "no folder" / "x.tarvok"), Expect(FileProblem::Missing));
    // A missing file, a missing parent folder and an empty path all count as Missing.
    EXPECT_EQ(ReadDocumentFile(""), Expect(FileProblem::Missing));
    std::filesystem::create_directory(folder / "folder.tarvok");
    EXPECT_EQ(ReadDocumentFile(folder / "folder.tarvok"), Expect(FileProblem::Folder));

    // The set keeps only distinct texts, so a count of 4 proves that no two problems share a
    // description.
    std::set<std::string> reasons;
    for (const FileProblem problem : {FileProblem::Missing, FileProblem::Folder,
                                      FileProblem::TooLarge, FileProblem::Unreadable}) {
        const std::string reason = document::DescribeFileProblem(problem);
        EXPECT_TRUE(reason.ends_with("。")) << reason;
        reasons.insert(reason);
    }
    EXPECT_EQ(reasons.size(), 4u);
}

// A file of exactly MaxDocumentBytes is read whole, and one byte more makes it TooLarge.
TEST_F(DocumentFile, OneMebibyteIsTheLimit) {
    const std::filesystem::path path = folder / "large.tarvok";
    Write(path, std::string(MaxDocumentBytes, '#'));
    const auto atLimit = ReadDocumentFile(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(atLimit));
    EXPECT_EQ(std::get<std::string>(atLimit).size(), MaxDocumentBytes);
    Write(path, std::string(MaxDocumentBytes + 1, '#'));
    EXPECT_EQ(ReadDocumentFile(path), Expect(FileProblem::TooLarge));
}

#ifndef _WIN32
// A device gives bytes without end, and opening a pipe waits for a writer: neither is read.
TEST_F(DocumentFile, DevicesAndPipesAreNotRead) {
    EXPECT_EQ(ReadDocumentFile("/dev/zero"), Expect(FileProblem::Unreadable));
    const std::filesystem::path pipe = folder / "pipe.tarvok";
    // The pipe gets mode 0600 and no writer is ever attached, so the test would hang if the reader
    // opened it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(ReadDocumentFile(pipe), Expect(FileProblem::Unreadable));
}

// Root reads any file whatever its permissions: as root, the user nobody reads.
TEST_F(DocumentFile, AFileWithoutReadPermissionIsUnreadable) {
    const std::filesystem::path path = folder / "locked.tarvok";
    Write(path, "format = 1\n");
    // With no permissions, only root could still open the file. So under root the check runs as
    // the unprivileged user, and the test is skipped if there is none.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const auto read = [&] {
        const auto bytes = ReadDocumentFile(path);
        return std::string(bytes == Expect(FileProblem::Unreadable) ? "unreadable" : "read");
    };
    if (!tarvok_test::RunningAsRoot()) {
        EXPECT_EQ(read(), "unreadable");
        return;
    }
    const auto asNobody = tarvok_test::AsUnprivilegedUser(read);
    if (!asNobody)
        GTEST_SKIP() << "running as root with no user nobody to read as";
    EXPECT_EQ(*asNobody, "unreadable");
}
#endif

} // namespace
