// The Win32 backend's own interface: text at the API edge, the windows behind forms and
// controls, fonts, regional settings and the printed page. Not for the program's window code.
#pragma once

#include "vcl/win32/Win32Api.h"

#include <optional>
#include <string>
#include <vector>

namespace vcl::win32 {

// Text crosses the Win32 API as UTF-16; everywhere else it is UTF-8.
std::wstring Widen(const String& text);
String Narrow(const std::wstring& text);
String Narrow(const wchar_t* text, int length);

// A function of a system library that the program loads when it is first needed, not at
// start-up (Dynamic-Link Library Best Practices: "delay-load"); null when it is missing.
template <class Function>
Function LoadFunction(const wchar_t* library, const char* name) {
    const HMODULE module = LoadLibraryW(library);
    const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    // Through void (*)(), the one function pointer type GCC lets any other convert to quietly.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

// The window that shows a form or a control; nullptr before it exists.
HWND WindowOf(const TForm& form);
HWND WindowOf(const TControl& control);

// A design length in pixels at 96 dots per inch, in device pixels at `dpi`.
int Scale(int designPixels, UINT dpi);
// A design font asked for by name at `dpi`; the backend keeps it until the process ends.
HFONT FontFor(const TFont& font, UINT dpi);
// A new font of the design font's name and weight, `height` device units high (LOGFONT's sign:
// negative for the character height); the caller deletes it.
HFONT CreateFontOf(const TFont& font, int height);

// What the message loop does with a message before dispatching it: the form's accelerators, Esc
// in a tool window, the dialog manager's keys. True when the message was handled.
bool PreTranslate(MSG& message);

// A colour as GDI takes it, system colours resolved.
COLORREF ToColorRef(TColor color);

// The decimal separator of the user's regional settings (LOCALE_SDECIMAL).
String SystemDecimalSeparator();

// The unsaved-changes question, the file dialogs and the wide command line (Win32Dialogs.cpp).
TSaveChangesAnswer AskSaveChangesWin32(HWND owner, const String& caption, const String& text);
std::optional<String> AskFileNameWin32(HWND owner, const TFileDialogOptions& options);
std::vector<String> WideArguments();
// The files of a WM_DROPFILES message (its wParam), as UTF-8 paths; the drop is released.
std::vector<String> DroppedFiles(WPARAM drop);

// Where a page's millimetres land on a device: the paper's top-left corner in device units
// (negative on printers, whose origin is the printable area) and device units per millimetre.
struct PageGeometry {
    double OriginX = 0, OriginY = 0;
    double UnitsPerMmX = 1, UnitsPerMmY = 1;
};
// The geometry of a printer DC, from its physical page and offsets.
PageGeometry PrinterGeometry(HDC printer);
// Draws one page: each text with its top-left corner at its place, each polyline as one
// Polyline call with a pen of its width.
void PaintPage(HDC dc, const TPrintPage& page, const PageGeometry& geometry);
// Prints every page of the job as one document on a printer's DC (StartDocW … EndDoc).
// Throws EPrintError when the device refuses the document or a page.
void PrintOn(HDC printer, const TPrintJob& job);
// Asks for a printer with PrintDlgExW and prints there; false when the user cancelled.
// Throws EPrintError when printing failed.
bool PrintWithDialog(HWND owner, const TPrintJob& job);

} // namespace vcl::win32
