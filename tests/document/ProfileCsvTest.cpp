// The profile as CSV: the header, CRLF, "." and the decimals whatever the locale, no minus on a
// depth that rounds to zero, and the digits rounded from the exact value.
#include "document/ProfileCsv.h"

#include "document/CommaLocale.h"

#include <gtest/gtest.h>

namespace {

using document::CsvRow;
using document::ProfileCsv;

TEST(ProfileCsv, HeaderOnlyForNoRows) {
    EXPECT_EQ(ProfileCsv({}), "zone_radius_mm,depth_mm,depth_um\r\n");
}

struct CsvCase {
    const char* Name;
    CsvRow Row;
    const char* Line;
};

const CsvCase CsvCases[] = {
    {"centre", {0, 0}, "0,0.000000,0.000"},
    {"negative_zero", {-0.0, -0.0}, "0,0.000000,0.000"},
    {"tiny_negative_depth", {1, -4e-9}, "10,0.000000,0.000"},
    {"smallest_shown_depth", {1, -5.1e-8}, "10,-0.000001,-0.001"},
    {"three_tenths", {0.3, -1.25e-5}, "3,-0.000125,-0.125"},
    // 0.0000125 mm is not exactly representable; the digits follow the exact binary value.
    {"half_below", {0.5, -1.25e-6}, "5,-0.000013,-0.013"},
    {"carry_into_units", {12.6, -0.09999999995}, "126,-1.000000,-1000.000"},
    {"large_plate", {1000, -123.456789}, "10000,-1234.567890,-1234567.890"},
    {"radius_between_millimetres", {0.12345678, 0}, "1.234568,0.000000,0.000"},
};

class CsvLine : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvLine, IsWrittenWithPointsWhateverTheLocale) {
    const std::string expected =
        "zone_radius_mm,depth_mm,depth_um\r\n" + std::string(GetParam().Line) + "\r\n";
    EXPECT_EQ(ProfileCsv({GetParam().Row}), expected);
    tarvok_test::CommaLocale comma;
    EXPECT_EQ(ProfileCsv({GetParam().Row}), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, CsvLine, testing::ValuesIn(CsvCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
