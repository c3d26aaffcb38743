// Printing a page: the Windows print dialog (PrintDlgExW), then GDI on the printer's DC.
#include "vcl/win32/Win32Backend.h"

// PRINTDLGEX is declared only where the COM macros are (STDMETHOD).
#include <objbase.h>

#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vcl::win32 {
namespace {

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

POINT ToDevice(const TPointMm& point, const PageGeometry& page) {
    return {Round(page.OriginX + point.X * page.UnitsPerMmX),
            Round(page.OriginY + point.Y * page.UnitsPerMmY)};
}

// A print font: its height is in points (negative, as a design font) at the page's resolution.
HFONT CreatePrintFont(const TFont& font, const PageGeometry& page) {
    const double points = font.Height < 0 ? -font.Height : font.Height;
    const int height = -Round(points * 25.4 / 72.0 * page.UnitsPerMmY);
    return CreateFontOf(font, height);
}

void PaintLine(HDC dc, const TPrintPolyline& line, const PageGeometry& page) {
    if (line.Points.size() < 2)
        return;
    const LOGBRUSH brush{BS_SOLID, RGB(0, 0, 0), 0};
    const DWORD width = static_cast<DWORD>(std::max(1, Round(line.WidthMm * page.UnitsPerMmX)));
    const HPEN pen =
        ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_JOIN_MITER, width, &brush, 0, nullptr);
    const HGDIOBJ previous = SelectObject(dc, pen);
    std::vector<POINT> points;
    points.reserve(line.Points.size());
    for (const TPointMm& point : line.Points)
        points.push_back(ToDevice(point, page));
    Polyline(dc, points.data(), static_cast<int>(points.size()));
    SelectObject(dc, previous);
    DeleteObject(pen);
}

void PaintText(HDC dc, const TPrintText& text, const PageGeometry& page) {
    const HFONT font = CreatePrintFont(text.Font, page);
    const HGDIOBJ previous = SelectObject(dc, font);
    SetTextColor(dc, ToColorRef(text.Font.Color));
    const POINT at = ToDevice(text.At, page);
    const std::wstring wide = Widen(text.Text);
    TextOutW(dc, at.x, at.y, wide.c_str(), static_cast<int>(wide.size()));
    SelectObject(dc, previous);
    DeleteObject(font);
}

} // namespace

void PrintOn(HDC dc, const TPrintJob& job) {
    const std::wstring title = Widen(job.Title);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = title.c_str();
    if (StartDocW(dc, &document) <= 0)
        throw EPrintError(PrintNotStartedMessage);
    // Every page on a sheet of its own (StartPage … EndPage); a failure abandons the document.
    const PageGeometry geometry = PrinterGeometry(dc);
    for (const TPrintPage& page : job.Pages) {
        if (StartPage(dc) <= 0) {
            AbortDoc(dc);
            throw EPrintError(PrintFailedMessage);
        }
        PaintPage(dc, page, geometry);
        if (EndPage(dc) <= 0) {
            AbortDoc(dc);
            throw EPrintError(PrintFailedMessage);
        }
    }
    if (EndDoc(dc) <= 0)
        throw EPrintError(PrintFailedMessage);
}

namespace {

// The dialog's device settings are the caller's to free (PRINTDLGEX: hDevMode, hDevNames).
struct DialogResult {
    PRINTDLGEXW dialog{};
    ~DialogResult() {
        if (dialog.hDevMode)
            GlobalFree(dialog.hDevMode);
        if (dialog.hDevNames)
            GlobalFree(dialog.hDevNames);
        if (dialog.hDC)
            DeleteDC(dialog.hDC);
    }
};

// The common dialog library and COM are loaded when the print dialog is first asked for, not at
// start-up: linked in, they and the libraries they pull in would cost every start time and
// memory (Dynamic-Link Library Best Practices: "delay-load").
HRESULT ShowPrintDialog(PRINTDLGEXW& dialog) {
    using CoInitializeExFunction = HRESULT(WINAPI*)(void*, DWORD);
    using PrintDlgExFunction = HRESULT(WINAPI*)(PRINTDLGEXW*);
    static const auto coInitializeEx =
        LoadFunction<CoInitializeExFunction>(L"ole32.dll", "CoInitializeEx");
    static const auto printDlgEx = LoadFunction<PrintDlgExFunction>(L"comdlg32.dll", "PrintDlgExW");
    if (!printDlgEx)
        return E_NOTIMPL;
    // PrintDlgEx: "the calling thread must be in a single-threaded apartment" (CoInitializeEx).
    if (coInitializeEx)
        coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return printDlgEx(&dialog);
}

} // namespace

PageGeometry PrinterGeometry(HDC printer) {
    // The DC's origin is the printable area's corner, PHYSICALOFFSET from the paper's.
    PageGeometry page;
    page.UnitsPerMmX = GetDeviceCaps(printer, LOGPIXELSX) / 25.4;
    page.UnitsPerMmY = GetDeviceCaps(printer, LOGPIXELSY) / 25.4;
    page.OriginX = -GetDeviceCaps(printer, PHYSICALOFFSETX);
    page.OriginY = -GetDeviceCaps(printer, PHYSICALOFFSETY);
    return page;
}

void PaintPage(HDC dc, const TPrintPage& sheet, const PageGeometry& page) {
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    for (const TPrintPolyline& line : sheet.Lines)
        PaintLine(dc, line, page);
    for (const TPrintText& text : sheet.Texts)
        PaintText(dc, text, page);
    RestoreDC(dc, saved);
}

bool PrintWithDialog(HWND owner, const TPrintJob& job) {
    DialogResult result;
    PRINTDLGEXW& dialog = result.dialog;
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_NOCURRENTPAGE |
                   PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nCopies = 1;
    dialog.nStartPage = START_PAGE_GENERAL;
    if (FAILED(ShowPrintDialog(dialog)))
        throw EPrintError("印刷の画面を開けませんでした。");
    if (dialog.dwResultAction != PD_RESULT_PRINT)
        return false;
    if (!dialog.hDC)
        throw EPrintError("プリンターを使えませんでした。");
    PrintOn(dialog.hDC, job);
    return true;
}

} // namespace vcl::win32
