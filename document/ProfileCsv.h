// The rows of the profile list as CSV text (RFC 4180) for spreadsheets and machine tools. It
// neither works out the rows (the caller passes those the list shows) nor writes the file.
#pragma once

#include <string>
#include <vector>

namespace document {

struct CsvRow {
    double RadiusCm; // the zone's radius
    double DepthCm;  // negative where glass is removed
};

// UTF-8, "," between fields, "." in numbers whatever the locale, CRLF after every line, one
// header row "zone_radius_mm,depth_mm,depth_um". The radius in mm to at most 6 decimals with
// trailing zeros left off, the depth with 6 decimals in mm and 3 in µm; a depth that rounds to
// zero has no minus sign.
std::string ProfileCsv(const std::vector<CsvRow>& rows);

} // namespace document
