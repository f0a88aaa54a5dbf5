// The coil as wound with round wire: the published inductances of one
// former, each pair's mutual inductance against Neumann's double integral,
// the current sheet reached by many thin turns, the turns found for an
// inductance and the refusals.
#include "design/round_wire_coil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/exact_coil.h"
#include "tests/support/case_table.h"

namespace pitank::design {
namespace {

using test::CaseName;
using test::NamedCase;

constexpr CoilSizes former{5, 7};  // D 5 cm, l 7 cm

struct Published : NamedCase {
    double wire_mm, inductance;
};

class RoundWirePublished : public testing::TestWithParam<Published> {};

// Ten turns on the former, of three wires, as published to five digits.
TEST_P(RoundWirePublished, TenTurnsOnTheFormer)
{
    const Published& c = GetParam();
    EXPECT_NEAR(round_wire_inductance(10, former, c.wire_mm), c.inductance, 5e-5);
    const RoundWireTurns t = round_wire_turns(c.inductance, former, c.wire_mm);
    ASSERT_TRUE(t.designed());
    EXPECT_NEAR(t.turns, 10, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundWirePublished,
                         testing::Values(Published{"Wire5_25mm", 5.25, 2.4163},
                                         Published{"Wire3_5mm", 3.5, 2.5437},
                                         Published{"Wire1_5mm", 1.5, 2.8098}),
                         CaseName{});

TEST(RoundWireCoil, TheCurrentSheetOfTheFormerIsThePublishedOne)
{
    EXPECT_NEAR(current_sheet_inductance(10, former), 2.6686, 5e-5);
}

// Neumann's formula for two coaxial loops of radius a at distance d:
// M = mu_0 a^2 / 2 * integral over 0..2 pi of cos(phi) / R(phi), with
// R^2 = 2 a^2 (1 - cos phi) + d^2; the trapezoid rule on the period
// converges faster than any power of the step. In uH, a and d in cm.
double neumann_mutual(double a, double d)
{
    constexpr int steps = 4096;
    constexpr double pi = std::numbers::pi;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
        const double phi = 2 * pi * i / steps;
        sum += std::cos(phi) / std::sqrt(2 * a * a * (1 - std::cos(phi)) + d * d);
    }
    const double mu_0 = 4 * pi * 1e-3;  // uH per cm
    return mu_0 * a * a / 2 * sum * (2 * pi / steps);
}

TEST(RoundWireCoil, MutualInductanceIsNeumannsDoubleIntegral)
{
    // Turns close (a tenth of the radius apart), a pitch apart, a
    // diameter apart and far apart, where the elliptic form cancels most.
    for (const double d : {0.25, 0.7, 5.0, 20.0, 125.0}) {
        const double m = coaxial_mutual_inductance(2.5, d);
        EXPECT_NEAR(m, neumann_mutual(2.5, d), 1e-10 * neumann_mutual(2.5, d)) << d;
    }
}

TEST(RoundWireCoil, ManyThinTurnsMeetTheSheetLessRosasCorrection)
{
    // Rosa's correction of the current sheet for round wire, mu_0 a N (A + B):
    // A = 3/2 - ln(2 p / d) for the wire d at the pitch p at high frequency
    // (his 5/4 less the wire's inner quarter), and B, of the mutual
    // inductances, tending to ln(2 pi) - 3/2 as N grows. The B left over
    // from the round wire's inductance closes on that limit.
    const double a = former.former_diameter / 2, l = former.winding_length;
    const double mu_0 = 4 * std::numbers::pi * 1e-3;  // uH per cm
    const double share = 0.8;                         // the wire, of the pitch
    const double a_term = 1.5 - std::log(2 / share);
    const double b_limit = std::log(2 * std::numbers::pi) - 1.5;
    for (const int n : {50, 200, 800}) {
        const double wire_mm = share * l * 10 / n;
        const double correction =
            current_sheet_inductance(n, former) - round_wire_inductance(n, former, wire_mm);
        const double b = correction / (mu_0 * a * n) - a_term;
        EXPECT_NEAR(b, b_limit, 0.3 * std::log(n) / n) << n;
    }
}

TEST(RoundWireCoil, TurnsBetweenWholeNumbersAreInterpolatedLinearly)
{
    const double wire = 2;
    const double l10 = round_wire_inductance(10, former, wire);
    const double l11 = round_wire_inductance(11, former, wire);
    const double l1 = round_wire_inductance(1, former, wire);
    struct Case {
        double inductance, turns;
    };
    for (const Case c : {Case{l10, 10}, Case{l11, 11}, Case{0.75 * l10 + 0.25 * l11, 10.25},
                         Case{l1 / 2, 0.5}, Case{l1, 1}}) {
        const RoundWireTurns t = round_wire_turns(c.inductance, former, wire);
        ASSERT_TRUE(t.designed()) << c.turns;
        EXPECT_NEAR(t.turns, c.turns, 1e-12 * c.turns) << c.turns;
    }
}

struct Refused : NamedCase {
    double inductance;
    CoilSizes sizes;
    double wire_mm;
    Reason reason;
    Quantity quantity;
};

class RoundWireRefusal : public testing::TestWithParam<Refused> {};

TEST_P(RoundWireRefusal, NamesWhatStoppedIt)
{
    const Refused& c = GetParam();
    const RoundWireTurns t = round_wire_turns(c.inductance, c.sizes, c.wire_mm);
    EXPECT_EQ(t.refusal.reason, c.reason);
    EXPECT_EQ(t.refusal.quantity, c.quantity);
    EXPECT_EQ(t.turns, 0);
}

using R = Reason;
using Q = Quantity;
// A turn's own inductance is none for a wire of 8 D / e^2: 54.1 mm on 5 cm.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundWireRefusal,
    testing::Values(
        Refused{"NoLength", 3.5, {5, 0}, 2, R::not_positive, Q::winding_length},
        Refused{"NoDiameter", 3.5, {0, 7}, 2, R::not_positive, Q::former_diameter},
        Refused{"NoWire", 3.5, former, 0, R::not_positive, Q::wire_diameter},
        Refused{"WireAsThickAsTheTurn", 3.5, former, 54.2, R::too_large, Q::wire_diameter},
        Refused{"BeyondTheGreatestTurns", 1e9, former, 0.01, R::out_of_range, Q::turns}),
    CaseName{});

}  // namespace
}  // namespace pitank::design
