// The network designed from the entries: the worked examples, the boundary
// pair of the ratio, and every refusal with what it had reached.
#include "design/network.h"

#include <gtest/gtest.h>

#include "design/table_text.h"
#include "tests/support/case_table.h"

namespace pitank::design {
namespace {

using test::CaseName;

struct Example : test::NamedCase {
    Entries entries;
    Network expected;  // to the digits given, 5e-4
    const char *c1_cell, *l_cell, *c2_cell;
};

class NetworkExample : public testing::TestWithParam<Example> {};

TEST_P(NetworkExample, IsDesignedToTheTablesDigits)
{
    const Example& e = GetParam();
    const NetworkOutcome out = design_network(e.entries);
    ASSERT_EQ(out.status(), NetworkStatus::designed);
    const Network& n = out.network;
    EXPECT_DOUBLE_EQ(n.anode_load_resistance, e.expected.anode_load_resistance);
    EXPECT_NEAR(n.c1_reactance, e.expected.c1_reactance, 5e-4);
    EXPECT_NEAR(n.resistance_ratio, e.expected.resistance_ratio, 5e-4);
    EXPECT_NEAR(n.c2_reactance, e.expected.c2_reactance, 5e-4);
    EXPECT_NEAR(n.inductive_reactance, e.expected.inductive_reactance, 5e-4);
    EXPECT_NEAR(n.c1, e.expected.c1, 5e-4);
    EXPECT_NEAR(n.c2, e.expected.c2, 5e-4);
    EXPECT_NEAR(n.inductance, e.expected.inductance, 5e-4);
    const TableRow row = table_row(e.entries, n, {}, {});
    EXPECT_EQ(row.cells[5], e.c1_cell);
    EXPECT_EQ(row.cells[6], e.l_cell);
    EXPECT_EQ(row.cells[7], e.c2_cell);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Worked, NetworkExample, testing::Values(
    Example{"First", {2000, 400, 12, 14.2, 75},
            {2500, 208.333, 40.977, 238.453, 33.333, 53.799, 273.522, 2.6726},
            " 53.80    ", "  2.67    ", " 273.52   "},
    Example{"Second", {3000, 250, 12, 3.65, 50},
            {6000, 500, 109.545, 515.439, 120, 87.208, 398.049, 22.475},
            " 87.21    ", " 22.48    ", " 398.05   "},
    // R_a / R_L = 4.902, just under Q * Q + 1 = 5.
    Example{"BoundaryThatPasses", {50, 100, 2, 14.2, 51},
            {250, 125, 360.624, 107.071, 4.902, 89.665, 31.080, 1.2001},
            " 89.66    ", "  1.20    ", " 31.08    "}),
    CaseName{});
// clang-format on

struct Refused : test::NamedCase {
    Entries entries;
    NetworkStatus status;
    bool anode_load_known;  // R_a reached (and shown) before the refusal
};

class NetworkRefusal : public testing::TestWithParam<Refused> {};

TEST_P(NetworkRefusal, StopsWithNothingBeyondWhatItReached)
{
    const Refused& r = GetParam();
    const NetworkOutcome out = design_network(r.entries);
    EXPECT_EQ(out.status(), r.status);
    const Network& n = out.network;
    EXPECT_EQ(n.anode_load_resistance != 0, r.anode_load_known);
    // The parts are never given for a refused design, so nothing can show
    // or write them.
    EXPECT_EQ(n.c1, 0);
    EXPECT_EQ(n.c2, 0);
    EXPECT_EQ(n.inductance, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, NetworkRefusal, testing::Values(
    // R_a / R_L of 5.1 and of exactly Q * Q + 1 = 5 cannot be matched.
    Refused{"RatioAbove", {50, 100, 2, 14.2, 49}, NetworkStatus::ratio_too_large, true},
    Refused{"RatioEqual", {50, 100, 2, 14.2, 50}, NetworkStatus::ratio_too_large, true},
    Refused{"ZeroVoltage", {0, 400, 12, 14.2, 75}, NetworkStatus::invalid, false},
    Refused{"ZeroCurrent", {2000, 0, 12, 14.2, 75}, NetworkStatus::invalid, false},
    Refused{"NegativeQ", {2000, 400, -12, 14.2, 75}, NetworkStatus::invalid, false},
    Refused{"ZeroFrequency", {2000, 400, 12, 0, 75}, NetworkStatus::invalid, false},
    Refused{"NegativeLoad", {2000, 400, 12, 14.2, -75}, NetworkStatus::invalid, false},
    Refused{"AnodeLoadOverflows", {1e308, 1e-300, 12, 14.2, 75}, NetworkStatus::invalid, false},
    Refused{"AnodeLoadSubnormal", {1e-300, 1e12, 12, 14.2, 75}, NetworkStatus::invalid, false},
    Refused{"QSquaredOverflows", {2000, 400, 1e200, 14.2, 75}, NetworkStatus::invalid, true},
    Refused{"C1Overflows", {2000, 400, 12, 1e-320, 75}, NetworkStatus::invalid, true},
    // L, C1 and C2 underflow to zero: refused rather than shown as 0.0.
    Refused{"PartsUnderflow", {2000, 400, 12, 1e308, 75}, NetworkStatus::invalid, true}),
    CaseName{});
// clang-format on

TEST(LeastLoadedQ, IsTheQWhoseSquarePlusOneIsTheRatio)
{
    EXPECT_DOUBLE_EQ(least_loaded_q(5), 2);
    EXPECT_DOUBLE_EQ(least_loaded_q(1), 0);
    EXPECT_DOUBLE_EQ(least_loaded_q(0.5), 0);
}

}  // namespace
}  // namespace pitank::design
