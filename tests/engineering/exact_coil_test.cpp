// The exact coil: Nagaoka's coefficient and the current-sheet inductance
// against published values, the turns that give an inductance, and the
// classic coil reached without a network.
#include "design/exact_coil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/coil.h"

namespace pitank::design {
namespace {

TEST(ExactCoil, NagaokaCoefficientMeetsPublishedValues)
{
    struct Case {
        double d_over_l, k_n;
    };
    for (const Case c : {Case{1, 0.68842}, Case{0.5, 0.81814}, Case{2, 0.52551}, Case{5, 0.31983}})
        EXPECT_NEAR(nagaoka_coefficient(c.d_over_l), c.k_n, 5e-6) << c.d_over_l;
    // An endless coil has no end effect; a flat one tends to none.
    EXPECT_NEAR(nagaoka_coefficient(1e-4), 1, 1e-4);
    EXPECT_LT(nagaoka_coefficient(1e4), 1e-3);
}

TEST(ExactCoil, EllipticIntegralsAtKnownModuli)
{
    EXPECT_NEAR(complete_elliptic_integrals(0).first, M_PI / 2, 1e-15);
    EXPECT_NEAR(complete_elliptic_integrals(0).second, M_PI / 2, 1e-15);
    const EllipticIntegrals half = complete_elliptic_integrals(std::sqrt(0.5));
    EXPECT_NEAR(half.first, 1.854074677301372, 1e-14);
    EXPECT_NEAR(half.second, 1.350643881047675, 1e-14);
    EXPECT_NEAR(half.difference, half.first - half.second, 1e-14);
}

struct Published {
    double l, d, turns, inductance;
};

constexpr Published published[] = {
    {0.8, 2, 10, 2.32856},   {1.6, 2, 20, 6.29773},   {4, 2, 50, 20.18669},
    {0.8, 10, 10, 21.45928}, {8, 10, 100, 787.21645},
};

TEST(ExactCoil, CurrentSheetInductanceAndTurnsMeetPublishedValues)
{
    for (const Published& p : published) {
        const CoilSizes sizes{p.d, p.l};
        EXPECT_NEAR(current_sheet_inductance(p.turns, sizes), p.inductance, 5e-5) << p.inductance;
        const ExactTurns t = exact_turns(p.inductance, sizes);
        ASSERT_TRUE(t.designed());
        EXPECT_NEAR(t.turns, p.turns, 1e-4 * p.turns) << p.inductance;
    }
}

TEST(ExactCoil, EachRefusalNamesTheStepThatStoppedIt)
{
    struct Case {
        double inductance;
        CoilSizes sizes;
        Reason reason;
        Quantity quantity;
    };
    using R = Reason;
    using Q = Quantity;
    // clang-format off
    const Case cases[] = {
        {3.5,   {5, 0},           R::not_positive, Q::winding_length},
        {3.5,   {0, 7},           R::not_positive, Q::former_diameter},
        {3.5,   {-5, 7},          R::not_positive, Q::former_diameter},
        {3.5,   {5, -7},          R::negative,     Q::winding_length},
        {3.5,   {INFINITY, 7},    R::too_large,    Q::former_diameter},
        {3.5,   {5, NAN},         R::negative,     Q::winding_length},
        // D / l beyond what Nagaoka's coefficient can be computed for, both ways.
        {3.5,   {1, 1e-160},      R::out_of_range, Q::nagaoka_coefficient},
        {3.5,   {1e-160, 1},      R::out_of_range, Q::nagaoka_coefficient},
        // One turn's inductance vanishes with D^2.
        {3.5,   {1e-170, 1e-170}, R::out_of_range, Q::inductance_per_turn},
        // Turns beyond a double for an inductance on a small coil.
        {1e300, {1e-100, 1e-100}, R::out_of_range, Q::turns},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ExactTurns t = exact_turns(c.inductance, c.sizes);
        const std::string at =
            std::to_string(c.sizes.former_diameter) + " " + std::to_string(c.sizes.winding_length);
        EXPECT_EQ(t.refusal.reason, c.reason) << at;
        EXPECT_EQ(t.refusal.quantity, c.quantity) << at;
        EXPECT_EQ(t.turns, 0) << at;
    }
}

// The coil of an inductance, without a network, is the coil screen's worked
// example (3.5 uH, 500 W, 7 MHz, D 5, l 7), and the power as a number is
// the power of the entries digit for digit.
TEST(CoilOfAnInductance, IsTheClassicCoil)
{
    const CoilOutcome c = design_coil(3.5, 500, 7, {5, 7});
    ASSERT_TRUE(c.designed());
    EXPECT_NEAR(c.coil.turns, 11.349, 1e-3);
    EXPECT_NEAR(c.coil.wire_diameter, 3.5376, 1e-4);
    EXPECT_EQ(c.coil.input_power, 500);
    const CoilOutcome network_coil =
        design_coil(3.5, supplied_power({2000, 250, 12, 7, 75}), 7, {5, 7});
    EXPECT_EQ(c.coil.turns, network_coil.coil.turns);
    EXPECT_EQ(c.coil.wire_diameter, network_coil.coil.wire_diameter);
    EXPECT_EQ(design_coil(3.5, 500, 7, {0, 7}).refusal.quantity, Quantity::former_diameter);
}

}  // namespace
}  // namespace pitank::design
