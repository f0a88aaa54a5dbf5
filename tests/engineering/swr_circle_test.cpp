// The loads of an SWR circle matched by a held coil: the worked example's
// capacitor ranges, every extreme against a brute-force dense scan of the
// circle, the unmatched arc, and the search that finds the extremes on
// functions whose extremes are known.
#include "design/swr_circle.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "design/c1_floor.h"
#include "design/ladder.h"
#include "design/network.h"
#include "design/phase_extremes.h"
#include "design/unit_phasor.h"

namespace pitank::design {
namespace {

constexpr double degree = two_pi / 360;

TEST(UnitPhasor, IsTheCosineAndSineOfTheDegrees)
{
    for (double d = -1000; d <= 1000; d += 0.37) {
        const Complex p = unit_phasor(d);
        // The reference's own argument is reduced exactly first.
        const double x = std::remainder(d, 360) * degree;
        EXPECT_NEAR(p.real(), std::cos(x), 6e-16) << d;
        EXPECT_NEAR(p.imag(), std::sin(x), 6e-16) << d;
    }
    EXPECT_EQ(unit_phasor(0), Complex(1, 0));
    EXPECT_EQ(unit_phasor(90), Complex(0, 1));
    EXPECT_EQ(unit_phasor(-180), Complex(-1, 0));
    EXPECT_EQ(unit_phasor(630), Complex(0, -1));
    EXPECT_TRUE(std::isnan(unit_phasor(INFINITY).real()));
}

TEST(PhaseExtremes, FindsInteriorExtremesAndTheEndsOfPieces)
{
    // cos(phase - 37.3) with no figures from 100 to 130 degrees, and a
    // second figure that is sin(phase) on a piece from 200 to 250 and -0.5
    // elsewhere: the extremes of the first inside its pieces, the
    // second's at the ends of its piece.
    const PhaseFunction f = [](double d) {
        if (d > 100 && d < 130) return PhaseSample{-1, {}};
        const int piece = d >= 200 && d <= 250 ? 1 : 0;
        return PhaseSample{
            piece, {std::cos((d - 37.3) * degree), piece == 1 ? std::sin(d * degree) : -0.5}};
    };
    const PhaseExtremes e = phase_extremes(f, 2);
    EXPECT_NEAR(e.greatest[0], 1, 1e-15);
    EXPECT_NEAR(e.least[0], -1, 1e-15);
    EXPECT_NEAR(e.least[1], std::sin(250 * degree), 1e-14);
    EXPECT_NEAR(e.greatest[1], std::sin(200 * degree), 1e-14);
    EXPECT_NEAR(e.without_deg, 30, 1e-12);
}

TEST(SwrCircle, TheLoadsAreOnTheCircle)
{
    for (const double phase : {0.0, 45.0, 90.0, 180.0, 271.5}) {
        const Complex z = circle_load(50, 3, phase);
        const Complex gamma = over(z - 50.0, z + 50.0);
        EXPECT_NEAR(magnitude(gamma), 0.5, 1e-15) << phase;
        EXPECT_NEAR(std::remainder(std::arg(gamma) / degree - phase, 360), 0, 1e-12) << phase;
    }
}

// The worked example: R_a 2500 ohm (2500 V, 500 mA), Q 12, R_L 50 ohm,
// the coil of the design at the centre of 14.0 to 14.35 MHz.
constexpr Entries centre{2500, 500, 12, 14.175, 50};

TEST(SwrCircle, TheWorkedExampleAcrossTheBandAtSwr2)
{
    const HeldCoil coil = held_coil_of(design_network(centre).network);
    const CircleFigures c =
        joined(circle_figures(coil, 14.0, 50, 2, 875), circle_figures(coil, 14.35, 50, 2, 875));
    EXPECT_NEAR(c.c1_min, 49.2, 0.05);
    EXPECT_NEAR(c.c1_max, 58.8, 0.05);
    EXPECT_NEAR(c.c2_min, 132.3, 0.05);
    EXPECT_NEAR(c.c2_max, 494.1, 0.05);
    EXPECT_EQ(c.unmatched_deg, 0);
    const HeldSpan span{{14.0, 14.35}, 50, 2.0};
    EXPECT_EQ(least_c1(coil, span), c.c1_min);
}

// The seven figures of a matched load, in the order of a found circle's.
constexpr int figure_count = 7;
using Figures = std::array<double, figure_count>;

Figures found_least(const CircleFigures& c)
{
    return {c.c1_min, NAN, c.c2_min, NAN, NAN, NAN, NAN};
}

Figures found_greatest(const CircleFigures& c)
{
    return {c.c1_max,     c.c1_current_max, c.c2_max,        c.l_current_max,
            c.l_peak_max, c.c2_peak_max,    c.c2_current_max};
}

struct Dense {
    Figures least, greatest;
    // The largest change of each figure from one phase to the next on the
    // same pair: how far the scan may fall short of an extreme at the edge
    // of a piece, where a figure can rise as the root of the distance.
    Figures step_change;
    double unmatched_deg = 0;
};

// Every load at a fine grid of phases, matched and analysed one by one.
Dense dense_scan(const HeldCoil& coil, double f, double r_l, double swr, double power)
{
    constexpr int steps = 360'000;
    Dense d;
    d.least.fill(INFINITY);
    d.greatest.fill(-INFINITY);
    d.step_change.fill(0);
    int previous_pair = -1;
    Figures previous{};
    for (int k = 0; k <= steps; ++k) {
        const double phase = 360.0 * k / steps;
        const Complex load = circle_load(r_l, swr, phase);
        const MatchPairs pairs =
            held_inductor_pairs(f, load, coil.inductance, coil.anode_load_resistance);
        const std::optional<int> pair = chosen_pair(coil, pairs);
        if (!pair) {
            if (k < steps) d.unmatched_deg += 360.0 / steps;
            previous_pair = -1;
            continue;
        }
        const CapacitorPair& p = *pairs[*pair];
        const Parts parts{shunt_capacitor(p.c1), series_inductor(coil.inductance),
                          shunt_capacitor(p.c2)};
        const LadderAnalysis a = analyse_ladder(parts, f, load, power);
        const Figures figures{p.c1,
                              magnitude(a.parts[0].current) / std::sqrt(2.0),
                              p.c2,
                              magnitude(a.parts[1].current) / std::sqrt(2.0),
                              magnitude(a.parts[1].voltage),
                              magnitude(a.parts[2].voltage),
                              magnitude(a.parts[2].current) / std::sqrt(2.0)};
        for (int j = 0; j < figure_count; ++j) {
            d.least[j] = std::fmin(d.least[j], figures[j]);
            d.greatest[j] = std::fmax(d.greatest[j], figures[j]);
            if (previous_pair == *pair)
                d.step_change[j] = std::fmax(d.step_change[j], std::fabs(figures[j] - previous[j]));
        }
        previous_pair = *pair;
        previous = figures;
    }
    return d;
}

// A found extreme is at least as far out as the scan's, and the scan comes
// within three of its steps' changes of it.
void expect_found(double found, double scanned, double sign, double step_change,
                  std::string_view what)
{
    EXPECT_GE(sign * found, sign * scanned - 1e-12 * std::fabs(scanned)) << what;
    EXPECT_LE(std::fabs(found - scanned), 3 * step_change + 1e-12 * std::fabs(scanned)) << what;
}

TEST(SwrCircle, ExtremesMeetABruteForceScan)
{
    struct Case {
        std::string_view name;
        Entries design;
        double frequency, swr;
        double unmatched_at_least;  // degrees
    };
    const Case cases[] = {
        {"worked example, low edge", centre, 14.0, 2, 0},
        {"worked example, high edge, SWR 3: C2 reaches zero", centre, 14.35, 3, 60},
        {"75 ohm on 10 m", {2000, 400, 12, 28.85, 75}, 29.7, 2, 0},
        {"into 600 ohm at a low Q", {1000, 400, 3, 7.0, 600}, 7.0, 2, 15},
        {"into 600 ohm at Q 2, SWR 3", {1000, 400, 2, 7.0, 600}, 7.1, 3, 0},
        {"R_a near R_L: C1 reaches zero too", {500, 400, 2, 7.0, 600}, 7.0, 3, 70},
    };
    for (const Case& c : cases) {
        const Network n = design_network(c.design).network;
        const HeldCoil coil = held_coil_of(n);
        const double power = 0.7 * c.design.anode_voltage * c.design.anode_current / 1000;
        const double r_l = c.design.load_resistance;
        const CircleFigures found = circle_figures(coil, c.frequency, r_l, c.swr, power);
        const Dense d = dense_scan(coil, c.frequency, r_l, c.swr, power);
        const Figures least = found_least(found), greatest = found_greatest(found);
        for (int j = 0; j < figure_count; ++j) {
            const std::string what = std::string(c.name) + ", figure " + std::to_string(j);
            expect_found(greatest[j], d.greatest[j], 1, d.step_change[j], what);
            if (!std::isnan(least[j]))
                expect_found(least[j], d.least[j], -1, d.step_change[j], what);
        }
        EXPECT_NEAR(found.unmatched_deg, d.unmatched_deg, 2e-3) << c.name;
        EXPECT_GE(found.unmatched_deg, c.unmatched_at_least) << c.name;
    }
}

TEST(SwrCircle, ACoilTooLargeForEveryLoadMatchesNone)
{
    const Network n = design_network(centre).network;
    HeldCoil coil = held_coil_of(n);
    coil.inductance *= 10;
    const CircleFigures c = circle_figures(coil, 14.175, 50, 2, 875);
    EXPECT_EQ(c.unmatched_deg, 360);
    EXPECT_TRUE(std::isnan(c.c1_min) && std::isnan(c.c2_max) && std::isnan(c.l_peak_max));
    // Joined with a circle that matches, the ranges are that circle's.
    const CircleFigures matched = circle_figures(held_coil_of(n), 14.175, 50, 2, 875);
    const CircleFigures both = joined(c, matched);
    EXPECT_EQ(both.c1_min, matched.c1_min);
    EXPECT_EQ(both.c2_max, matched.c2_max);
    EXPECT_EQ(both.unmatched_deg, 360);
}

}  // namespace
}  // namespace pitank::design
