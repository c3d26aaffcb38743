// Colours, a 32-bit bitmap and the canvas that draws on it (1-pixel solid pen, brush fills).
// No display here: a window-system backend reads Bits() and repaints when OnChange fires.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vcl {

// 0x00BBGGRR, as on Windows. A top byte of 0xFF marks a system colour whose low byte is
// the Windows COLOR_* index; ColorToRGB resolves it.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor{r} | (TColor{g} << 8) | (TColor{b} << 16);
}
constexpr std::uint8_t GetRValue(TColor c) {
    return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t GetGValue(TColor c) {
    return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
constexpr std::uint8_t GetBValue(TColor c) {
    return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}

constexpr TColor clSystemColor = 0xFF000000;

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clSkyBlue = RGB(166, 202, 240);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
// Windows COLOR_WINDOW (5), COLOR_WINDOWTEXT (8) and COLOR_BTNFACE (15).
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
// What Windows' GetPixel answers for a point outside the drawing surface (CLR_INVALID).
constexpr TColor clInvalidPixel = 0xFFFFFFFF;

constexpr bool IsSystemColor(TColor c) {
    return (c & 0xFF000000) == clSystemColor;
}

// A plain colour comes back unchanged; a system colour is looked up in a process-wide table
// (defaults: window white, window text black, button face 240/240/240 as on Windows 10).
// Unknown system indices give black, as GetSysColor does.
TColor ColorToRGB(TColor color);
// Lets a window-system backend install its palette. Ignored unless systemColor is a system
// colour with a known index.
void SetSystemColor(TColor systemColor, TColor rgb);

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and Bottom are exclusive, as in Windows' RECT.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

struct TPen {
    TColor Color = clBlack; // width is always 1 and the style solid
};

struct TBrush {
    TColor Color = clWhite;
};

class TBitmap;

// Draws on one bitmap. Every operation that may change pixels calls OnChange afterwards.
class TCanvas {
public:
    explicit TCanvas(TBitmap& target) : target_(target) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    std::function<void()> OnChange;

    TPoint PenPos() const { return penPos_; }
    void SetPenPos(TPoint position) { penPos_ = position; }
    void MoveTo(int x, int y) { penPos_ = TPoint{x, y}; }
    // Lights the pen position but not (x, y); then (x, y) becomes the pen position.
    void LineTo(int x, int y);
    void FillRect(const TRect& rect);
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

private:
    void Changed() const;

    TBitmap& target_;
    TPoint penPos_;
};

// Pixels are kept as 0xFFRRGGBB words, row by row from the top, so that a display backend can
// show them as they are (QImage::Format_RGB32). Not copyable: its canvas refers back to it.
class TBitmap {
public:
    // A negative size counts as 0.
    TBitmap(int width, int height, TColor fill = clWhite);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Outside the bitmap: Pixel answers clInvalidPixel and SetPixel does nothing.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);
    // Fills rect, cut to the bitmap.
    void Fill(const TRect& rect, TColor color);

    const std::uint32_t* Bits() const { return words_.data(); }
    std::size_t BytesPerLine() const { return static_cast<std::size_t>(width_) * 4; }

    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }

private:
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    std::size_t IndexOf(int x, int y) const;

    int width_;
    int height_;
    std::vector<std::uint32_t> words_;
    TCanvas canvas_;
};

} // namespace vcl
