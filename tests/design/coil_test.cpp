// The coil designed for an inductance, a power and two sizes, and the wire
// fit.
#include "design/coil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/case_table.h"

namespace pitank::design {
namespace {

using test::CaseName;

// 3.5 uH at 7 MHz from 2000 V and 250 mA.
constexpr Entries worked_entries{2000, 250, 12, 7, 75};

CoilOutcome worked_coil(const CoilSizes& sizes)
{
    return design_coil(3.5, supplied_power(worked_entries), worked_entries.frequency, sizes);
}

TEST(Coil, TheWorkedExample)
{
    const CoilOutcome out = worked_coil({5, 7});
    ASSERT_TRUE(out.designed());
    EXPECT_DOUBLE_EQ(out.coil.input_power, 500);
    EXPECT_NEAR(out.coil.turns, 11.349, 5e-4);
    EXPECT_NEAR(out.coil.wire_diameter, 3.5376, 5e-5);
    EXPECT_TRUE(wire_fits(out.coil, {5, 7}));
}

TEST(Coil, AZeroWindingLengthIsACoil)
{
    const CoilOutcome out = worked_coil({5, 0});
    ASSERT_TRUE(out.designed());
    EXPECT_NEAR(out.coil.turns, std::sqrt(0.44 * 3.5 / 5) * 10, 1e-12);
    EXPECT_NEAR(out.coil.wire_diameter, 3.5376, 5e-5);  // the wire needs no sizes
}

// The supplied power is computed in extended precision: 0.1 mA is no exact
// double, and the product rounds once.
TEST(Coil, ThePowerIsRoundedOnce)
{
    const Entries e{3, 0.1, 1, 1, 1};
    EXPECT_EQ(supplied_power(e),
              static_cast<double>(static_cast<long double>(3) * (0.1 / 1000.0L)));
}

struct FitCase : test::NamedCase {
    Entries entries;
    double inductance;
    CoilSizes sizes;
    bool fits;
};

class WireFit : public testing::TestWithParam<FitCase> {};

TEST_P(WireFit, ComparesThePitchWithTheWire)
{
    const FitCase& c = GetParam();
    const CoilOutcome out =
        design_coil(c.inductance, supplied_power(c.entries), c.entries.frequency, c.sizes);
    ASSERT_TRUE(out.designed());
    EXPECT_EQ(wire_fits(out.coil, c.sizes), c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WireFit,
    testing::Values(FitCase{"Fits", worked_entries, 3.5, {5, 7}, true},
                    // 1.2 uH at 28 MHz, 1000 W: pitch 3.0 mm, wire 6.54 mm.
                    FitCase{"TooThick", {2000, 500, 12, 28, 75}, 1.2, {3, 2}, false},
                    FitCase{"NoLengthNoRoom", worked_entries, 3.5, {5, 0}, false}),
    CaseName{});

TEST(WireFit, APitchEqualToTheWireFits)
{
    const Coil coil{0, 10, 7};  // 70 mm over 10 turns: a 7 mm pitch
    EXPECT_TRUE(wire_fits(coil, {5, 7}));
    EXPECT_FALSE(wire_fits({0, 10, 7.000001}, {5, 7}));
}

struct BadSize : test::NamedCase {
    CoilSizes sizes;
};

class BadSizes : public testing::TestWithParam<BadSize> {};

TEST_P(BadSizes, AdmitNoCoil)
{
    const CoilOutcome out = worked_coil(GetParam().sizes);
    EXPECT_FALSE(out.designed());
    EXPECT_EQ(out.coil.turns, 0);
    EXPECT_EQ(out.coil.wire_diameter, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSizes,
                         testing::Values(BadSize{"ZeroDiameter", {0, 7}},
                                         BadSize{"NegativeDiameter", {-5, 7}},
                                         BadSize{"NegativeLength", {5, -1}},
                                         BadSize{"TurnsOverflow", {1e-300, 1e300}},
                                         BadSize{"DiameterOverflowsInMm", {2e307, 7}},
                                         BadSize{"LengthOverflowsInMm", {5, 2e307}}),
                         CaseName{});

}  // namespace
}  // namespace pitank::design
