// Helpers for the printing tests: poppler's command-line tools, and ways to make writing a file
// fail as it does for users (no permission, a full disk). They check nothing themselves.
#pragma once

#include <QImage>
#include <QString>

#include <sys/resource.h>

// What a command-line tool printed, or why it failed.
struct ToolOutput {
    bool Ok = false;
    QString Text;  // standard output, UTF-8
    QString Error; // what went wrong, for the test's message
};

// The page's text as `pdftotext -layout` extracts it.
ToolOutput PdfText(const QString& pdf);

// The first page rendered by `pdftoppm` at `dpi` to `png` (lines without anti-aliasing, so a
// stroke is either on a pixel or not).
ToolOutput RenderFirstPage(const QString& pdf, int dpi, const QString& png);

// The text with every run of white space made one space, and a space at both ends, so that
// phrases can be found whatever the layout put between their words.
QString SpacedWords(const QString& text);

// How often `phrase` occurs in `spaced` (from SpacedWords) as whole words.
qsizetype CountPhrase(const QString& spaced, const QString& phrase);

// While alive, files the process writes cannot grow past `bytes`: writes beyond fail with EFBIG,
// as they fail on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// While alive, the calling thread obeys file permissions even when it runs as root (it lowers
// the capabilities that override them), so a read-only directory is read-only for the test.
class PermissionsObeyed {
public:
    PermissionsObeyed();
    ~PermissionsObeyed();
    PermissionsObeyed(const PermissionsObeyed&) = delete;
    PermissionsObeyed& operator=(const PermissionsObeyed&) = delete;

private:
    bool lowered_ = false;
    unsigned previousEffective_ = 0;
};
