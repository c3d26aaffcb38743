// The picture: a window of its own class that shows the control's bitmap at its top-left
// corner, one bitmap pixel per device pixel (SetDIBitsToDevice).
#include "vcl/win32/Win32Form.h"
#include "vcl/win32/Win32Peers.h"

namespace vcl::win32 {
namespace {

constexpr wchar_t PictureClass[] = L"TarvokPicture";
void (*firstPaintHook)() = nullptr;

// The bitmap keeps 0xFFRRGGBB words row by row from the top: a top-down 32-bit DIB
// (BITMAPINFOHEADER: "if biHeight is negative, the bitmap is a top-down DIB").
void PaintBitmap(HDC dc, const TBitmap& bitmap) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap.Width();
    info.bmiHeader.biHeight = -bitmap.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(bitmap.Width()),
                      static_cast<DWORD>(bitmap.Height()), 0, 0, 0,
                      static_cast<UINT>(bitmap.Height()), bitmap.Bits(), &info, DIB_RGB_COLORS);
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    auto* peer = Win32ControlPeer::OfWindow(window);
    auto* image = peer ? dynamic_cast<TImage*>(&peer->Control()) : nullptr;
    if (image && image->Picture())
        PaintBitmap(dc, *image->Picture());
    EndPaint(window, &paint);
    if (firstPaintHook) {
        auto* hook = firstPaintHook;
        firstPaintHook = nullptr;
        hook();
    }
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the bitmap covers the control
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

class PicturePeer final : public Win32ControlPeer {
public:
    PicturePeer(TImage& image, const Win32FormPeer& form)
        : Win32ControlPeer(image, CreateChild(PictureClass, 0, image, form), form.Dpi()) {}
    void PictureChanged() override { InvalidateRect(Window(), nullptr, FALSE); }
    void AccessibleNameChanged(const String& name) override {
        // A window's text is its name for screen readers; the picture shows none.
        SetWindowTextW(Window(), Widen(name).c_str());
    }
};

} // namespace

void RegisterPictureClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = PictureClass;
    RegisterClassExW(&windowClass);
}

void SetFirstPaintHook(void (*hook)()) {
    firstPaintHook = hook;
}

std::unique_ptr<TControlPeer> CreatePicturePeer(TImage& image, const Win32FormPeer& form) {
    return std::make_unique<PicturePeer>(image, form);
}

} // namespace vcl::win32
