// Printing to a PDF file: a failure leaves the folder as it was, success replaces the file whole.
#include "PrintTest.h"

#include "PrintTools.h"
#include "WindowFixture.h"

#include "vcl/qt/QtBackend.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// Each value is one way of making a print to a file fail. It travels through the QTest data column
// as an int.
enum Obstacle { MissingFolder, ReadOnlyFolder, FullDisk, FolderAtThePath };

// These bytes lie at the path before a failed print and must be found unchanged afterwards.
const QByteArray PreviousPage = "%PDF-1.4 the page printed last week\n";

// A fixed day keeps the printed page independent of the clock.
void Print(WindowFixture& fixture, const QString& path) {
    vcl::qt::PrintToPdfFile(fixture.Form().PrintPage(2026y / 12 / 15), path);
}

// Every entry of a folder, hidden ones included, with its size: a leftover temporary file or a
// truncated page shows up here.
QStringList Entries(const QString& folder) {
    QStringList entries;
    // The names are sorted, so two listings of an unchanged folder compare equal.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        entries << entry.fileName() + (entry.isFile()
                                           ? QStringLiteral(" ") + QString::number(entry.size())
                                           : QStringLiteral("/"));
    return entries;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // An unreadable or missing file gives an empty array, which never equals PreviousPage.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// The owner, group and other bits of a file as the octal number ls shows.
int Mode(const QString& path) {
    // Masking with 0777 keeps only the permission bits. The result is -1 when stat fails, a value
    // that no expected mode equals.
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0
               ? static_cast<int>(status.st_mode & 0777)
               : -1;
}

// A truncated write would lack the closing "%%EOF". PdfText must also read the file, so a damaged
// body fails too.
bool IsCompletePdf(const QString& path) {
    const QByteArray pdf = Contents(path);
    return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF") && PdfText(path).Ok;
}

} // namespace

void PrintTest::failedPrintingLeavesTheFolderAsItWas_data() {
    QTest::addColumn<int>("obstacle");
    // A file at the path is combined only with obstacles that leave the path free for one.
    QTest::addColumn<bool>("fileThere"); // a page printed earlier lies at the path
    QTest::newRow("folder missing") << int(MissingFolder) << false;
    QTest::newRow("folder read-only, new file") << int(ReadOnlyFolder) << false;
    QTest::newRow("folder read-only, file there") << int(ReadOnlyFolder) << true;
    QTest::newRow("disk full, new file") << int(FullDisk) << false;
    QTest::newRow("disk full, file there") << int(FullDisk) << true;
    QTest::newRow("a folder at the path") << int(FolderAtThePath) << false;
}

void PrintTest::failedPrintingLeavesTheFolderAsItWas() {
    QFETCH(int, obstacle);
    QFETCH(bool, fileThere);
    WindowFixture fixture;
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("pages"));
    QVERIFY(QDir().mkpath(folder));
    QString path = folder + QStringLiteral("/page.pdf");
    if (fileThere)
        QVERIFY(WriteFile(path, PreviousPage));

    // A full disk is simulated by a file size limit half the page's real size, so that the
    // writing fails in the middle of the page.
    rlim_t pageSize = 0;
    // The page is measured by printing it once into root, outside the watched folder. The file is
    // then removed, so root holds only "pages/" again (checked below). For example, a 40000-byte
    // page gets a limit of 20000.
    if (obstacle == FullDisk) {
        const QString measure = root.filePath(QStringLiteral("measure.pdf"));
        Print(fixture, measure);
        pageSize = static_cast<rlim_t>(QFileInfo(measure).size());
        QVERIFY(QFile::remove(measure));
    }
    // The path points into a subfolder that is never made.
    if (obstacle == MissingFolder)
        path = folder + QStringLiteral("/missing/page.pdf");
    if (obstacle == FolderAtThePath) {
        QVERIFY(QDir().mkpath(path));
        QVERIFY(WriteFile(path + QStringLiteral("/notes.txt"), "kept"));
    }
    // The folder is made read-only last, after every setup write and before "before" is listed.
    if (obstacle == ReadOnlyFolder)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const QStringList before = Entries(folder);

    QString error;
    {
        // Each guard is made only for its own obstacle and ends with the block, before the
        // permissions are restored and the results checked.
        std::unique_ptr<PermissionsObeyed> obeyed;
        std::unique_ptr<FileSizeLimit> limit;
        if (obstacle == ReadOnlyFolder)
            obeyed = std::make_unique<PermissionsObeyed>();
        if (obstacle == FullDisk)
            limit = std::make_unique<FileSizeLimit>(pageSize / 2);
        // Only vcl::EPrintError is caught; any other exception fails the test.
        try {
            Print(fixture, path);
        } catch (const vcl::EPrintError& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    // Write permission is restored whatever happened, so QTemporaryDir can delete the folder
    // afterwards.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(!error.isEmpty(), "printing did not report the failure");
    // The message must name the file, for example "page.pdf".
    QVERIFY2(error.contains(QFileInfo(path).fileName()), qPrintable(error));
    QCOMPARE(Entries(folder), before);
    // No temporary or partial file may be left next to "pages" either.
    QCOMPARE(Entries(root.path()), QStringList{QStringLiteral("pages/")});
    if (fileThere)
        QCOMPARE(Contents(path), PreviousPage);
    if (obstacle == FolderAtThePath)
        QCOMPARE(Contents(path + QStringLiteral("/notes.txt")), QByteArray("kept"));
}

void PrintTest::printingReplacesAFileAndKeepsItsPermissions() {
    WindowFixture fixture;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    QVERIFY(WriteFile(path, PreviousPage));
    // The file is given an unusual mode, 0640, so that a replaced file which kept it can be told
    // from a newly made one.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    Print(fixture, path);
    QVERIFY(IsCompletePdf(path));
    QCOMPARE(Mode(path), 0640);
    // No leftover file, hidden or not, may remain beside the page.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("page.pdf")});
}

// A new file's expected mode is 0666 with the umask's bits cleared; for example, 0666 & ~027 =
// 0640.
void PrintTest::newFileFollowsTheUmask_data() {
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("mode");
    QTest::newRow("umask 022") << 022 << 0644;
    QTest::newRow("umask 027") << 027 << 0640;
    QTest::newRow("umask 077") << 077 << 0600;
}

void PrintTest::newFileFollowsTheUmask() {
    QFETCH(int, umask);
    QFETCH(int, mode);
    WindowFixture fixture;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    // The umask applies to the whole process, so the earlier value is put back right after
    // printing.
    const mode_t previous = ::umask(static_cast<mode_t>(umask));
    Print(fixture, path);
    ::umask(previous);
    QVERIFY(IsCompletePdf(path));
    QCOMPARE(Mode(path), mode);
}
