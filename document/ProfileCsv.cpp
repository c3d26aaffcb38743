#include "document/ProfileCsv.h"

#include "document/NumberText.h"

namespace document {
namespace {

// The zones lie on whole millimetres; 6 decimals keep any other radius to the nanometre, and
// trailing zeros are left off so that a radius reads "120", not "120.000000".
std::string RadiusText(double radiusMm) {
    std::string text = FixedText(radiusMm, 6);
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return text;
    const std::size_t last = text.find_last_not_of('0');
    text.erase(last == point ? point : last + 1);
    return text;
}

} // namespace

std::string ProfileCsv(const std::vector<CsvRow>& rows) {
    // RFC 4180: CRLF after each record, the header being the first. No field needs quotes: the
    // numbers hold neither commas nor quotes.
    std::string text = "zone_radius_mm,depth_mm,depth_um\r\n";
    for (const CsvRow& row : rows)
        text += RadiusText(row.RadiusCm * 10) + "," + FixedText(row.DepthCm * 10, 6) + "," +
                FixedText(row.DepthCm * 1e4, 3) + "\r\n";
    return text;
}

} // namespace document
