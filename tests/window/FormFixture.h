// A created corrector-plate window in a chosen locale, and a snapshot of everything it shows.
// For the window tests only; it checks nothing itself.
#pragma once

#include "window/TarvokHosei.h"

#include "LocaleGuard.h"

#include "vcl/SysUtils.h"
#include "vcl/headless/Headless.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvok_test {

// Digits for test texts and failure messages, from <charconv> so no locale can touch them.
inline std::string Decimal(std::int64_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
inline std::string Decimal(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Lines of the list at 1 cm steps: rows 0 to Round(H) (half to even, as Delphi's Round), and one
// more at the edge H when the last of them falls short of it.
inline int RowsToTheEdge(double H) {
    const double last = std::nearbyint(H);
    return static_cast<int>(last) + 1 + (last < H ? 1 : 0);
}

// The five design fields, as members of the window.
using Field = vcl::TEdit* TarvokHosei::TForm1::*;
constexpr Field Aperture = &TarvokHosei::TForm1::EditKokei;
constexpr Field MirrorRadius = &TarvokHosei::TForm1::EditKMH;
constexpr Field PlateRadius = &TarvokHosei::TForm1::EditHKei;
constexpr Field Parameter = &TarvokHosei::TForm1::EditHP;
constexpr Field Index = &TarvokHosei::TForm1::EditN;

// The window after start-up, with no message box or print request recorded yet.
// The locale is set before start-up because start-up writes the fields in it.
struct FormFixture {
    explicit FormFixture(const char* separator = ".") : locale(separator) {
        vcl::headless::Reset();
        form.CreateWindow();
    }
    ~FormFixture() { vcl::headless::Reset(); }
    FormFixture(const FormFixture&) = delete;
    FormFixture& operator=(const FormFixture&) = delete;

    LocaleGuard locale;
    TarvokHosei::TForm1 form{nullptr};
};

// Everything a calculation may change: the five fields, the neutral zone, the list, the picture
// (every pixel and its hint) and the unit's values.
struct Snapshot {
    std::vector<std::string> fields; // aperture, mirror radius, plate radius, k, n
    std::string neutralZone;
    std::vector<std::string> lines;
    std::string pictureHint;
    int pictureWidth = 0, pictureHeight = 0;
    std::vector<vcl::TColor> pixels; // row by row from the top
    double k = 0, n = 0, H = 0, R = 0, f = 0, YN = 0, KN = 0, x = 0;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

inline Snapshot TakeSnapshot(const TarvokHosei::TForm1& form) {
    Snapshot s;
    for (const vcl::TEdit* field :
         {form.EditKokei, form.EditKMH, form.EditHKei, form.EditHP, form.EditN})
        s.fields.push_back(field->Text.Value());
    s.neutralZone = form.LabelN->Caption.Value();
    for (int i = 0; i < form.MemoHosei->Lines.Count(); ++i)
        s.lines.push_back(form.MemoHosei->Lines[i]);
    s.pictureHint = form.ImageHosei->Hint;
    if (const vcl::TBitmap* picture = form.ImageHosei->Picture()) {
        s.pictureWidth = picture->Width();
        s.pictureHeight = picture->Height();
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x)
                s.pixels.push_back(picture->Pixel(x, y));
    }
    s.k = TarvokHosei::k;
    s.n = TarvokHosei::n;
    s.H = TarvokHosei::H;
    s.R = TarvokHosei::R;
    s.f = TarvokHosei::f;
    s.YN = TarvokHosei::YN;
    s.KN = TarvokHosei::KN;
    s.x = TarvokHosei::x;
    return s;
}

// The first difference between two snapshots in words, or "" when they are equal, so that a
// failure says what changed instead of dumping 40 000 pixels.
inline std::string FirstDifference(const Snapshot& before, const Snapshot& after) {
    if (before.fields != after.fields)
        for (std::size_t i = 0; i < before.fields.size() && i < after.fields.size(); ++i)
            if (before.fields[i] != after.fields[i])
                return "field " + Decimal(static_cast<std::int64_t>(i)) + ": \"" +
                       before.fields[i] + "\" -> \"" + after.fields[i] + "\"";
    if (before.neutralZone != after.neutralZone)
        return "neutral zone: \"" + before.neutralZone + "\" -> \"" + after.neutralZone + "\"";
    if (before.lines != after.lines)
        return "list: " + Decimal(static_cast<std::int64_t>(before.lines.size())) + " lines -> " +
               Decimal(static_cast<std::int64_t>(after.lines.size())) + " lines, or a line changed";
    if (before.pictureHint != after.pictureHint)
        return "picture hint: \"" + before.pictureHint + "\" -> \"" + after.pictureHint + "\"";
    if (before.pictureWidth != after.pictureWidth || before.pictureHeight != after.pictureHeight)
        return "picture size";
    for (std::size_t i = 0; i < before.pixels.size() && i < after.pixels.size(); ++i)
        if (before.pixels[i] != after.pixels[i]) {
            const auto width = static_cast<std::size_t>(before.pictureWidth);
            return "pixel (" + Decimal(static_cast<std::int64_t>(i % width)) + ", " +
                   Decimal(static_cast<std::int64_t>(i / width)) + ")";
        }
    const double valuesBefore[] = {before.k, before.n,  before.H,  before.R,
                                   before.f, before.YN, before.KN, before.x};
    const double valuesAfter[] = {after.k, after.n,  after.H,  after.R,
                                  after.f, after.YN, after.KN, after.x};
    const char* names[] = {"k", "n", "H", "R", "f", "YN", "KN", "x"};
    for (std::size_t i = 0; i < 8; ++i)
        if (valuesBefore[i] != valuesAfter[i])
            return std::string("unit value ") + names[i];
    return before == after ? "" : "snapshots differ";
}

} // namespace tarvok_test
