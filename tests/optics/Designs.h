// Designs the optics tests share: the start-up design and others around it, each with a name for
// table-driven tests.
#pragma once

#include "optics/Design.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace optics_test {

struct NamedDesign {
    std::string Name;
    optics::Design D;
};

// H 12.6 cm, R 100 cm, n 1.52, k 1.1: the program's start-up design (f/1.98).
inline constexpr optics::Design Startup{12.6, 100, 1.52, 1.1};

// The start-up design and its neighbours: every k of note, slower and faster cameras, a dense
// glass and a large plate.
inline std::vector<NamedDesign> TracedDesigns() {
    return {
        {"Startup", Startup},           {"K0", {12.6, 100, 1.52, 0}},
        {"K1", {12.6, 100, 1.52, 1}},   {"K1_5", {12.6, 100, 1.52, 1.5}},
        {"K2", {12.6, 100, 1.52, 2}},   {"F3", {10, 120, 1.52, 1.1}},
        {"F1", {25, 100, 1.52, 1.1}},   {"F1DenseGlassK2", {25, 100, 1.9, 2}},
        {"F0_7", {35, 100, 1.52, 1.5}}, {"Metre", {100, 800, 1.46, 1.1}},
    };
}

// Rows print as their names in test listings.
inline void PrintTo(const NamedDesign& row, std::ostream* out) {
    *out << row.Name;
}

// The test name of a table row: its Name field.
template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& row) {
    return row.param.Name;
}

} // namespace optics_test
