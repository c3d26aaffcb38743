/*
 * Implements colour resolution, pixel storage and canvas drawing. A system colour is looked up in
 * a table of 31 atomic entries, built on first use and indexed by its low bits; a plain colour
 * passes through. TBitmap converts each TColor (0x00BBGGRR) to a 0xFFRRGGBB word as it is written.
 * System colours are therefore resolved at write time, and reading a pixel back gives a plain
 * colour. TCanvas forwards each drawing call to its bitmap, then fires OnChange.
 */
#include "vcl/Graphics.h"

#include "vcl/LineRaster.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace vcl {

namespace {

// Windows' COLOR_* indices run from 0 (scroll bar) to 30 (menu bar).
constexpr std::size_t systemColorCount = 31;

// Atomic so that a backend may install its palette while another thread draws.
struct SystemColorTable {
    std::array<std::atomic<TColor>, systemColorCount> entries;

    // Every index starts black except window (white) and button face (240, 240, 240).
    SystemColorTable() {
        for (auto& entry : entries) {
            entry.store(clBlack);
        }
        entries[clWindow & 0xFF].store(clWhite);
        entries[clBtnFace & 0xFF].store(RGB(240, 240, 240));
    }
};

std::atomic<TColor>& SystemColorEntry(TColor systemColor) {
    // A function-local static, so the table is built on first use whatever the order of static
    // initialization.
    static SystemColorTable table;
    // Callers pass only colours that HasSystemIndex accepted, so the masked index is below 31.
    return table.entries[systemColor & 0x00FFFFFF];
}

// For example, clBtnFace (0xFF00000F) has index 15 and is accepted, while 0xFF000040 has index 64
// and is rejected.
bool HasSystemIndex(TColor color) {
    return IsSystemColor(color) && (color & 0x00FFFFFF) < systemColorCount;
}

// TColor 0x00BBGGRR <-> stored word 0xFFRRGGBB.
std::uint32_t ToPixelWord(TColor color) {
    // Resolved first, so a system colour is stored as its RGB at this moment; later palette
    // changes do not alter pixels already drawn.
    const TColor rgb = ColorToRGB(color);
    // For example, clRed (0x000000FF) gives red 255 in bits 16 to 23: 0xFFFF0000.
    return 0xFF000000U | (std::uint32_t{GetRValue(rgb)} << 16) |
           (std::uint32_t{GetGValue(rgb)} << 8) | std::uint32_t{GetBValue(rgb)};
}

TColor FromPixelWord(std::uint32_t word) {
    return RGB(static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
               static_cast<std::uint8_t>(word));
}

} // namespace

TColor ColorToRGB(TColor color) {
    if (!IsSystemColor(color)) {
        return color;
    }
    if (!HasSystemIndex(color)) {
        return clBlack;
    }
    return SystemColorEntry(color).load(std::memory_order_relaxed);
}

void SetSystemColor(TColor systemColor, TColor rgb) {
    if (HasSystemIndex(systemColor)) {
        // The top byte is masked off, so a table entry is always a plain colour and ColorToRGB
        // returns it without another lookup.
        SystemColorEntry(systemColor).store(rgb & 0x00FFFFFF, std::memory_order_relaxed);
    }
}

// ---- TBitmap ----

TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      words_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
             ToPixelWord(fill)),
      canvas_(*this) {}

// Computed in size_t so that y * width cannot overflow int. Callers check Contains first, or pass
// a clamped left below the width.
std::size_t TBitmap::IndexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
}

TColor TBitmap::Pixel(int x, int y) const {
    return Contains(x, y) ? FromPixelWord(words_[IndexOf(x, y)]) : clInvalidPixel;
}

void TBitmap::SetPixel(int x, int y, TColor color) {
    if (Contains(x, y)) {
        words_[IndexOf(x, y)] = ToPixelWord(color);
    }
}

void TBitmap::Fill(const TRect& rect, TColor color) {
    // Clamp before any subtraction, so that extreme coordinates cannot overflow.
    const int left = std::clamp(rect.Left, 0, width_);
    // Clamping to [0, width] and [0, height] leaves every index in range. For example, a rect from
    // -5 to 3 on a 10-wide bitmap fills columns 0 to 2.
    const int right = std::clamp(rect.Right, 0, width_);
    const int top = std::clamp(rect.Top, 0, height_);
    const int bottom = std::clamp(rect.Bottom, 0, height_);
    const std::uint32_t word = ToPixelWord(color);
    // An empty column range returns here; an empty row range just skips the loop.
    if (left >= right) {
        return;
    }
    // Row by row with fill_n: each start-up, menu choice and "計算" clears the whole picture.
    for (int y = top; y < bottom; ++y) {
        // Each row is one contiguous run of right - left words, starting at (left, y).
        std::fill_n(words_.begin() + static_cast<std::ptrdiff_t>(IndexOf(left, y)), right - left,
                    word);
    }
}

// ---- TCanvas ----

void TCanvas::LineTo(int x, int y) {
    // The pen colour is resolved once for the whole line, not for each pixel.
    const TColor color = ColorToRGB(Pen.Color);
    RasterizeLine(penPos_, TPoint{x, y}, target_.Width(), target_.Height(),
                  [&](int px, int py) { target_.SetPixel(px, py, color); });
    // The pen moves to (x, y) even when the line lights no pixel or lies outside the bitmap.
    penPos_ = TPoint{x, y};
    // OnChange fires whether or not any pixel was lit.
    Changed();
}

void TCanvas::FillRect(const TRect& rect) {
    // The brush colour is passed as it is; Fill resolves a system colour through ToPixelWord.
    target_.Fill(rect, Brush.Color);
    Changed();
}

TColor TCanvas::Pixel(int x, int y) const {
    return target_.Pixel(x, y);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    target_.SetPixel(x, y, color);
    Changed();
}

void TCanvas::Changed() const {
    if (OnChange) {
        OnChange();
    }
}

} // namespace vcl
