// The Qt backend's own interface: widgets behind forms and controls, fonts, locale and printing.
// Only code under vcl/qt and the window tests include it; the program's window code never does.
#pragma once

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/Printers.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace vcl::qt {

inline QString ToQString(const String& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline String FromQString(const QString& text) {
    return text.toUtf8().toStdString();
}
// A colour as Qt takes it, system colours resolved.
inline QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

// The widget that shows a form or a control; nullptr before the form's window exists.
QWidget* WidgetOf(const TForm& form);
QWidget* WidgetOf(const TControl& control);
// The client area of a form's window: the controls' parent, below the menu bar if there is one.
QWidget* ClientOf(const TForm& form);
// The form whose closing ends the event loop (set by the widget system's Run).
void SetRunningMainForm(const TForm* form);

// Registers the fonts the designs name and their substitutes. Needs a QGuiApplication.
void InstallFonts();
// The families tried, in order, for a design's font name (Japanese text falls back to IPA fonts).
QStringList FamiliesFor(const String& designName);
// A design font as Qt sees it: a negative height is a pixel size.
QFont ToQFont(const TFont& font);

// The decimal separator of the user's regional settings, as Qt reads them (LC_ALL, LC_NUMERIC,
// LANG).
String SystemDecimalSeparator();

// Makes the owner of a modal box that just closed the active window again, so that the keyboard
// focus returns to it. Window managers do this themselves; the offscreen platform and a bare X
// server do not, and then no window would take key presses.
void ReturnActivation(QWidget* owner);

// Asks the user for a printer (or a PDF file) and prints the page there; false when cancelled.
// Throws EPrintError when printing failed.
bool QtPrintWithDialog(TForm* owner, const TPrintJob& job);

// The unsaved-changes question and the file dialogs (vcl/Dialogs.h).
TSaveChangesAnswer QtAskSaveChanges(TForm* owner, const String& caption, const String& text);
std::optional<String> QtAskFileName(TForm* owner, const TFileDialogOptions& options);

// Renders a page to a PDF file, replacing it only when the whole page was written.
void PrintToPdfFile(const TPrintJob& job, const QString& path);

} // namespace vcl::qt
