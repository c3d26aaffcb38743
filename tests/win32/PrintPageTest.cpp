// The printed page as GDI draws it: recorded on an enhanced-metafile DC under Wine and read back
// record by record. Each text lands at its millimetre place in its font and size, each section
// outline is one polyline through its points, on pages of several resolutions and offsets.
#include "vcl/win32/Win32Backend.h"
#include "window/PrintLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using vcl::win32::PageGeometry;

// One text as the metafile recorded it: its reference point in device units, its characters, and
// the font that was selected when it was drawn.
struct DrawnText {
    POINT At;
    std::wstring Text;
    LOGFONTW Font;
};

// Texts and polylines keep the order in which enumeration met their records, so entry i is
// compared with the layout's i-th text or line.
struct Drawing {
    std::vector<DrawnText> Texts;
    std::vector<std::vector<POINT>> Polylines;
};

// Reads texts (EMR_EXTTEXTOUTW), polylines (EMR_POLYLINE, EMR_POLYLINE16) and the font each
// text was drawn in (EMR_EXTCREATEFONTINDIRECTW, EMR_SELECTOBJECT) from a metafile.
class Reader {
public:
    Drawing drawing;

    // EnumEnhMetaFile hands the reader back through the LPARAM; returning nonzero keeps the
    // enumeration going to the last record.
    static int CALLBACK Record(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM self) {
        reinterpret_cast<Reader*>(self)->Read(record);
        return 1;
    }

private:
    void Read(const ENHMETARECORD* record) {
        // The string offset in EMREXTTEXTOUTW counts from the start of the record, so it is added
        // to a byte pointer.
        const auto* bytes = reinterpret_cast<const unsigned char*>(record);
        switch (record->iType) {
        case EMR_EXTCREATEFONTINDIRECTW: {
            const auto* font = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
            // The table is indexed by the object's handle index and grows to fit it. A font at
            // index 5 in an empty table makes six entries; the gaps are value-initialised.
            fonts_.resize(std::max<std::size_t>(fonts_.size(), font->ihFont + 1));
            fonts_[font->ihFont] = font->elfw.elfLogFont;
            break;
        }
        case EMR_SELECTOBJECT: {
            const DWORD handle = reinterpret_cast<const EMRSELECTOBJECT*>(record)->ihObject;
            // An index outside the table, such as a stock object's with its high bit set, leaves
            // the earlier font selected.
            if (handle < fonts_.size())
                selected_ = fonts_[handle];
            break;
        }
        case EMR_EXTTEXTOUTW: {
            const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
            // The characters are not null-terminated, so exactly nChars of them are taken.
            const auto* chars = reinterpret_cast<const wchar_t*>(bytes + text->emrtext.offString);
            // The selected font is copied now, so later selections do not change this text's font.
            drawing.Texts.push_back({{text->emrtext.ptlReference.x, text->emrtext.ptlReference.y},
                                     std::wstring(chars, text->emrtext.nChars),
                                     selected_});
            break;
        }
        case EMR_POLYLINE16: {
            const auto* line = reinterpret_cast<const EMRPOLYLINE16*>(record);
            std::vector<POINT> points;
            // Points are stored as 16-bit values here and widened to POINT.
            for (DWORD i = 0; i < line->cpts; ++i)
                points.push_back({line->apts[i].x, line->apts[i].y});
            drawing.Polylines.push_back(points);
            break;
        }
        case EMR_POLYLINE: {
            const auto* line = reinterpret_cast<const EMRPOLYLINE*>(record);
            std::vector<POINT> points;
            for (DWORD i = 0; i < line->cptl; ++i)
                points.push_back({line->aptl[i].x, line->aptl[i].y});
            drawing.Polylines.push_back(points);
            break;
        }
        default:
            break;
        }
    }
    // Fonts by object-table index, as the creation records number them.
    std::vector<LOGFONTW> fonts_;
    // Stays zeroed until the first selection of a known font.
    LOGFONTW selected_{};
};

Drawing Record(const vcl::TPrintPage& sheet, const PageGeometry& page) {
    // A null file name keeps the recording in memory. A null reference DC measures against the
    // screen. The description is the application name and the picture name, each ending in a null.
    const HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, L"Tarvok\0page\0");
    vcl::win32::PaintPage(dc, sheet, page);
    // Closing the DC ends the recording and yields the handle; the records can be read only after
    // this.
    const HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    Reader reader;
    // With no target DC nothing is played back; the callback only collects each record.
    EnumEnhMetaFile(nullptr, metafile, Reader::Record, &reader, nullptr);
    DeleteEnhMetaFile(metafile);
    return reader.drawing;
}

// Maps millimetres to device units and rounds to the nearest unit. At 300 dpi with origin -50, x =
// 10 mm gives -50 + 10 × 11.811 = 68.11, which rounds to 68.
POINT Expected(const vcl::TPointMm& point, const PageGeometry& page) {
    return {static_cast<LONG>(std::lround(page.OriginX + point.X * page.UnitsPerMmX)),
            static_cast<LONG>(std::lround(page.OriginY + point.Y * page.UnitsPerMmY))};
}

// Builds rows + 1 list lines and profile points for r = 0..rows, with depth = (r⁴ − 1.1·rows²·r²)
// / 1e7. For rows 13 and r = 13, this is (28561 − 31417.1) / 1e7 ≈ −0.000286, which the line shows
// as depth × 10 in mm.
TarvokHosei::PrintContent Content(int rows) {
    TarvokHosei::PrintContent content;
    content.Heading = "シュミット補正板";
    content.DesignValues = {{"主鏡口径", "25.2 cm"}, {"補正板半径", "12.6 cm"}};
    content.NeutralZone = "中性帯位置 9.34 cm";
    content.ListHeading = "実際の研磨量";
    content.SectionHeading = "補正板の断面";
    for (int i = 0; i <= rows; ++i) {
        const double r = i;
        const double depth = (r * r * r * r - 1.1 * rows * rows * r * r) / 1.0e7;
        content.Lines.push_back(std::to_string(i) + " : " + std::to_string(depth * 10) + " mm");
        content.Profile.push_back({r, depth});
    }
    content.Footer = "2026-12-15  Tarvok 1.0.0.0";
    return content;
}

struct PageCase {
    const char* name;
    int rows;
    PageGeometry page;
};

// Lets gtest print a failing case by its name instead of its bytes.
std::ostream& operator<<(std::ostream& out, const PageCase& row) {
    return out << row.name;
}

class PrintPage : public testing::TestWithParam<PageCase> {};

void ExpectDrawnAsLaidOut(const vcl::TPrintPage& job, const PageCase& row) {
    const Drawing drawing = Record(job, row.page);

    // The count is asserted before the loop, so indexing the drawn texts stays within range.
    ASSERT_EQ(drawing.Texts.size(), job.Texts.size());
    for (std::size_t i = 0; i < job.Texts.size(); ++i) {
        const vcl::TPrintText& text = job.Texts[i];
        const DrawnText& drawn = drawing.Texts[i];
        SCOPED_TRACE(text.Text);
        const POINT at = Expected(text.At, row.page);
        EXPECT_EQ(drawn.At.x, at.x);
        EXPECT_EQ(drawn.At.y, at.y);
        EXPECT_EQ(vcl::win32::Narrow(drawn.Text), text.Text);
        EXPECT_EQ(vcl::win32::Narrow(drawn.Font.lfFaceName), text.Font.Name);
        // The layout's height is a negative point size. It becomes device units on the Y axis: 10
        // pt is 3.528 mm, which at 600 dpi is 83.3 and rounds to lfHeight −83.
        const double points = -text.Font.Height;
        EXPECT_EQ(drawn.Font.lfHeight, -std::lround(points * 25.4 / 72 * row.page.UnitsPerMmY));
        EXPECT_EQ(drawn.Font.lfWeight, text.Font.Bold ? FW_BOLD : FW_NORMAL);
    }

    ASSERT_EQ(drawing.Polylines.size(), job.Lines.size());
    for (std::size_t i = 0; i < job.Lines.size(); ++i) {
        const std::vector<vcl::TPointMm>& points = job.Lines[i].Points;
        // Asserted so the point loop cannot index past the drawn polyline.
        ASSERT_EQ(drawing.Polylines[i].size(), points.size());
        for (std::size_t p = 0; p < points.size(); ++p) {
            const POINT expected = Expected(points[p], row.page);
            EXPECT_EQ(drawing.Polylines[i][p].x, expected.x) << "point " << p;
            EXPECT_EQ(drawing.Polylines[i][p].y, expected.y) << "point " << p;
        }
    }
}

TEST_P(PrintPage, TextsAndOutlineLandWhereTheLayoutPutsThem) {
    const PageCase& row = GetParam();
    // The layout may give several sheets. Each one is recorded on its own DC with the same
    // geometry.
    const vcl::TPrintJob job = TarvokHosei::LayOutPrintPage(Content(row.rows));
    ASSERT_FALSE(job.Pages.empty());
    for (std::size_t sheet = 0; sheet < job.Pages.size(); ++sheet) {
        SCOPED_TRACE("page " + std::to_string(sheet + 1));
        ExpectDrawnAsLaidOut(job.Pages[sheet], row);
    }
}

// The cases cover zero and negative printable offsets, equal and unequal axis resolutions, and row
// counts from 0 to 1000. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Pages, PrintPage,
    testing::Values(PageCase{"startup_600dpi_paper_origin", 13, {0, 0, 600 / 25.4, 600 / 25.4}},
                    PageCase{
                        "startup_300dpi_printable_offset", 13, {-50, -60, 300 / 25.4, 300 / 25.4}},
                    PageCase{"long_list_unequal_axes", 120, {-25, -35, 600 / 25.4, 300 / 25.4}},
                    PageCase{"pages_of_a_thousand_rows", 1000, {-50, -60, 300 / 25.4, 300 / 25.4}},
                    PageCase{"single_row_screen_resolution", 0, {0, 0, 96 / 25.4, 96 / 25.4}}),
    [](const testing::TestParamInfo<PageCase>& page) { return std::string(page.param.name); });

// A device that is no printer refuses the document: the job ends in EPrintError, which the
// window shows in an error box, not half a print.
TEST(PrintDocument, ADeviceThatRefusesTheDocumentIsAPrintError) {
    // A memory DC compatible with the screen stands for a device that is not a printer.
    const HDC screen = CreateCompatibleDC(nullptr);
    const vcl::TPrintJob job = TarvokHosei::LayOutPrintPage(Content(13));
    EXPECT_THROW(vcl::win32::PrintOn(screen, job), vcl::EPrintError);
    DeleteDC(screen);
}

} // namespace
