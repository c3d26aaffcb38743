/*
 * Runs poppler's pdftotext and pdftoppm through QProcess and returns their output, or the reason
 * they failed, as ToolOutput. It also normalises extracted text so phrases can be counted as whole
 * words. Two scope guards make file writes fail the way they fail for users. FileSizeLimit lowers
 * the soft RLIMIT_FSIZE and ignores SIGXFSZ. PermissionsObeyed drops the permission-overriding
 * capabilities from the thread's effective set. Each destructor puts back what its constructor
 * saved.
 */
#include "PrintTools.h"

#include <QFileInfo>
#include <QProcess>

#include <array>
#include <csignal>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

ToolOutput Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolOutput output;
    // Waits up to two minutes; on a timeout or a failed start, Ok stays false and Text stays
    // empty.
    if (!process.waitForFinished(120000)) {
        output.Error = program + QStringLiteral(": ") + process.errorString();
        return output;
    }
    output.Text = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    // A crash counts as failure even when the exit code reads 0.
    output.Ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!output.Ok)
        output.Error = program + QStringLiteral(" failed: ") + errors;
    return output;
}

} // namespace

ToolOutput PdfText(const QString& pdf) {
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

ToolOutput RenderFirstPage(const QString& pdf, int dpi, const QString& png) {
    QString base = png;
    // With -singlefile, pdftoppm adds ".png" itself, so "page.png" is passed as "page".
    if (base.endsWith(QStringLiteral(".png")))
        base.chop(4);
    ToolOutput output = Run(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                             QStringLiteral("-aaVector"), QStringLiteral("no"),
                             QStringLiteral("-singlefile"), pdf, base});
    // An exit code of 0 without the expected file is still reported as a failure.
    if (output.Ok && !QFileInfo::exists(png)) {
        output.Ok = false;
        output.Error = QStringLiteral("pdftoppm wrote no ") + png;
    }
    return output;
}

QString SpacedWords(const QString& text) {
    return QStringLiteral(" ") + text.simplified() + QStringLiteral(" ");
}

qsizetype CountPhrase(const QString& spaced, const QString& phrase) {
    const QString needle = SpacedWords(phrase);
    // Example: " a b a b " with phrase "a b" finds " a b " at 0 and again at 4, giving 2.
    qsizetype count = 0;
    // Neighbouring phrases share the space between them, so the search moves on one character.
    for (qsizetype at = spaced.indexOf(needle); at >= 0; at = spaced.indexOf(needle, at + 1))
        ++count;
    return count;
}

namespace {

// A handler that does nothing: the write that passed the limit then fails with EFBIG instead of
// the signal ending the process.
extern "C" void IgnoreFileSizeSignal(int) {}

} // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    // The old limits are saved first so that the destructor can restore them.
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, IgnoreFileSizeSignal);
    // Only the soft limit changes; the hard limit stays as it was.
    const rlimit limit{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

namespace {

struct Capabilities {
    // Version 3 reads and writes two data words; pid 0 means the calling thread.
    __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> Data{};
    bool Read() { return syscall(SYS_capget, &Header, Data.data()) == 0; }
    bool Write() { return syscall(SYS_capset, &Header, Data.data()) == 0; }
};

// The capabilities that let root write and search where the permission bits say no.
constexpr unsigned OverridingPermissions = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

} // namespace

PermissionsObeyed::PermissionsObeyed() {
    Capabilities capabilities;
    if (!capabilities.Read())
        return;
    // Both overriding bits lie in the first data word, so only its effective set is touched.
    previousEffective_ = capabilities.Data[0].effective;
    // If neither capability is held, there is nothing to drop, and lowered_ stays false so the
    // destructor does nothing.
    if ((previousEffective_ & OverridingPermissions) == 0)
        return;
    capabilities.Data[0].effective = previousEffective_ & ~OverridingPermissions;
    lowered_ = capabilities.Write();
}

PermissionsObeyed::~PermissionsObeyed() {
    Capabilities capabilities;
    if (!lowered_ || !capabilities.Read())
        return;
    // The permitted set was never changed, so raising the effective bits back is allowed.
    capabilities.Data[0].effective = previousEffective_;
    capabilities.Write();
}
