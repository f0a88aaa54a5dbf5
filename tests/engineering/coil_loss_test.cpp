// The tank with a lossy coil and the harmonics' levels: the published
// designs to their printed digits, the retuned capacitors against the Pi's
// match in closed form (two circles' intersection), the efficiency against
// 1 - q_n / Q0 and the power the analysis finds in the coil, Medhurst's
// factors at and between his points, the coil's resistance against copper's
// own in the DC limit, and the cosine pulses' harmonics against a numerical
// Fourier integral.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "design/coil_q.h"
#include "design/design_run.h"
#include "design/harmonics.h"
#include "design/held_inductor.h"
#include "design/lossy_tank.h"
#include "design/network.h"
#include "design/pi_network.h"
#include "design/proximity_factor.h"
#include "design/pulse_harmonics.h"
#include "seeded_designs.h"
#include "tests/support/case_table.h"

namespace pitank::design {
namespace {

using test::CaseName;
using test::NamedCase;

constexpr double pi = std::numbers::pi;

// Half a unit in the last printed digit.
double half_unit(int decimals)
{
    return 0.5 * std::pow(10.0, -decimals);
}

// The entries whose R_a (K = 2) is the one asked: V / (2 I) with I in A.
Entries entries_for(double r_a, double frequency, double load)
{
    return {2 * r_a, 1000, 12, frequency, load};
}

struct Published : NamedCase {
    double frequency, q0, r_a, r_l, inductance;
    double c1, c2, q_n, efficiency_percent, h2_ra;
};

class PublishedTank : public testing::TestWithParam<Published> {};

TEST_P(PublishedTank, ReproducesToItsPrintedDigits)
{
    const Published& c = GetParam();
    Methods m;
    m.held_inductance = c.inductance;
    m.coil_q = CoilQChoice{c.q0};
    const Design d = design_run(entries_for(c.r_a, c.frequency, c.r_l), m);
    ASSERT_TRUE(passed(d.refusal));
    ASSERT_TRUE(d.tank);
    EXPECT_NEAR(d.tank->c1, c.c1, half_unit(3));
    EXPECT_NEAR(d.tank->c2, c.c2, half_unit(3));
    EXPECT_NEAR(d.tank->loss.q_n, c.q_n, half_unit(3));
    EXPECT_NEAR(100 * d.tank->loss.efficiency, c.efficiency_percent, half_unit(3));
    EXPECT_NEAR(*d.h2_ra, c.h2_ra, half_unit(3));
    EXPECT_EQ(d.tank->source, Q0Source::given);
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishedTank,
                         testing::Values(Published{"SevenMegahertz", 7, 250, 1000, 75.7, 3, 213.010,
                                                   738.782, 11.713, 95.315, 30.306},
                                         Published{"TenMegahertz", 10, 250, 500, 50, 1.447, 219.625,
                                                   639.698, 8.838, 96.465, 27.563}),
                         CaseName{});

// The Pi's match with the coil's series resistance r, as two circles: Z2,
// C2 across the load, lies on the circle through 0 and R_L; the series arm
// r + jX_L + Z2 must lie on the circle through 0 and R_a. Their
// intersections with both capacitors positive, none where they do not meet.
struct ClosedPair {
    double c1, c2;
};

std::vector<ClosedPair> pi_matches_in_closed_form(double f, double r_a, double r_l, double l,
                                                  double r)
{
    const double omega = 2 * pi * f * 1e6, x = omega * l * 1e-6;
    const std::complex<double> ca(r_l / 2, 0), cb(r_a / 2 - r, -x);
    const double ra = r_l / 2, rb = r_a / 2, dist = std::abs(cb - ca);
    const double a = (ra * ra - rb * rb + dist * dist) / (2 * dist);
    if (!(ra * ra - a * a >= 0)) return {};
    const double h = std::sqrt(ra * ra - a * a);
    const std::complex<double> u = (cb - ca) / dist, p = ca + a * u;
    std::vector<ClosedPair> pairs;
    for (const double sign : {1.0, -1.0}) {
        const std::complex<double> z2 = p + std::complex<double>(0, sign * h) * u;
        const double c2 = (1.0 / z2).imag() / omega * 1e12;
        const std::complex<double> arm = std::complex<double>(r, x) + z2;
        const double c1 = -(1.0 / arm).imag() / omega * 1e12;
        if (c1 > 0 && c2 > 0) pairs.push_back({c1, c2});
    }
    return pairs;
}

// The retuned capacitors are one of the pairs: the one nearest them.
void expect_one_of(const std::vector<ClosedPair>& pairs, const Parts& tuned)
{
    ASSERT_FALSE(pairs.empty());
    const double c1 = tuned[0].value, c2 = tuned[2].value;
    const ClosedPair& near =
        pairs.size() == 2 && std::fabs(pairs[1].c2 - c2) < std::fabs(pairs[0].c2 - c2) ? pairs[1]
                                                                                       : pairs[0];
    EXPECT_NEAR(c1 / near.c1, 1, 1e-9);
    EXPECT_NEAR(c2 / near.c2, 1, 1e-9);
}

TEST(LossyTank, RetunedCapacitorsMeetTheClosedFormAndTheIdentities)
{
    for (const auto& [e, n, choice] : seeded_designs(400)) {
        if (choice.q_method != QMethod::classic) continue;
        for (const double q0 : {40.0, 250.0, 3000.0}) {
            SCOPED_TRACE(testing::Message() << "f " << e.frequency << " Q0 " << q0);
            const double f = e.frequency, r_l = e.load_resistance;
            const double r = n.inductive_reactance / q0;
            const std::optional<Parts> tuned =
                retune_for_coil_loss(pi_parts(n), f, r_l, n.anode_load_resistance, r);
            const std::vector<ClosedPair> pairs =
                pi_matches_in_closed_form(f, n.anode_load_resistance, r_l, n.inductance, r);
            // Refused only where no positive pair exists.
            if (!tuned) {
                EXPECT_TRUE(pairs.empty());
                continue;
            }
            expect_one_of(pairs, *tuned);
            const double power = 1000;
            const TankLoss loss = tank_loss(*tuned, 1, f, r_l, power);
            EXPECT_NEAR(loss.efficiency, 1 - loss.q_n / q0, 1e-12);
            // Power balance: what the analysis's currents put into r.
            const LadderAnalysis a = analyse_ladder(*tuned, f, r_l, power);
            EXPECT_NEAR(loss.coil_loss, a.parts[1].power_lost, 1e-9 * power);
        }
    }
}

TEST(LossyTank, TheRunKeepsTheLosslessDesignAndRatesTheTunedOne)
{
    const Entries e{2000, 400, 12, 14.2, 75};
    Methods m;
    m.coil_q = CoilQChoice{200};
    const Design lossless = design_run(e);
    const Design d = design_run(e, m);
    ASSERT_TRUE(d.tank);
    EXPECT_EQ(d.network.parts[0].value, lossless.network.parts[0].value);
    EXPECT_EQ(d.network.parts[2].value, lossless.network.parts[2].value);
    EXPECT_NE(d.tank->c1, lossless.network.parts[0].value);
    // The valve's power goes into the tuned network, which presents R_a.
    const LadderAnalysis a = analyse_design(d.tank->parts, e, m.efficiency);
    EXPECT_NEAR(a.input_impedance.real(), 2500, 1e-8);
    EXPECT_NEAR(*d.q_loaded, a.loaded_q, 1e-12);
    EXPECT_EQ(d.pi_ratings->l_current, magnitude(a.parts[1].current) / std::sqrt(2.0));
    EXPECT_NEAR(a.power_load, a.power_in - d.tank->loss.coil_loss, 1e-9);
}

TEST(LossyTank, AQ0WithNoMatchIsRefused)
{
    // A coil near the largest that matches leaves no room for its loss.
    const Entries e{2000, 400, 12, 14.2, 75};
    Methods m;
    m.held_inductance = 0.99 * largest_matching_inductance(14.2, 75, 2500);
    m.coil_q = CoilQChoice{2};
    const Design d = design_run(e, m);
    EXPECT_EQ(d.refusal.quantity, Quantity::unloaded_q);
    EXPECT_FALSE(d.tank);
}

struct Factor : NamedCase {
    double length_over_diameter, pitch_over_wire, factor;
};

class Medhurst : public testing::TestWithParam<Factor> {};

TEST_P(Medhurst, FactorAtBetweenAndBeyondHisPoints)
{
    const Factor& c = GetParam();
    EXPECT_NEAR(proximity_factor(c.length_over_diameter, c.pitch_over_wire), c.factor, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Medhurst,
    testing::Values(Factor{"RingCloseWound", 0, 1, 5.31}, Factor{"SquareCloseWound", 1, 1, 5.55},
                    Factor{"LongAtSevenTenths", 10, 10.0 / 7, 2.37},
                    Factor{"EightAtOneFifth", 8, 5, 1.165},
                    Factor{"HalfwayInLength", 1.5, 2, (1.67 + 1.74) / 2},
                    Factor{"HalfwayInPitch", 4, (2.5 + 10.0 / 3) / 2, (1.54 + 1.32) / 2},
                    Factor{"BeyondTheLongestRow", 30, 2, 1.83},
                    Factor{"WireWiderThanThePitch", 2, 0.8, 4.10},
                    Factor{"TurnsFarApart", 0.4, 40, 1.03}),
    CaseName{});

TEST(CoilQ, TheResistanceInTheDcLimitIsCoppersOwn)
{
    // At 1 kHz the skin is deeper than the wire's radius: the wire's
    // resistance is that of a wire table, 1.72e-8 / (pi 0.5e-3^2) ohm a
    // metre, over 10 turns of pi 5 cm, times the factor of l / D 1.4 and
    // the pitch 7 mm over the 1 mm wire.
    const double per_metre = 1.72e-8 / (pi * 0.5e-3 * 0.5e-3), metres = 10 * pi * 0.05;
    const CoilQ q = estimate_coil_q(2, 0.001, {{5, 7}, 10, 1});
    EXPECT_NEAR(q.resistance, proximity_factor(1.4, 7) * per_metre * metres, 1e-12 * q.resistance);
}

TEST(CoilQ, SkinDepthAndCeilingAsTheHandbooksGiveThem)
{
    // Copper's skin depth is 66 um at 1 MHz and halves at four times the
    // frequency; a 5 cm coil's ceiling at 16 MHz is 100 * 2.5 * 4.
    EXPECT_NEAR(skin_depth(1), 66.0, 0.05);
    EXPECT_NEAR(skin_depth(4), skin_depth(1) / 2, 1e-12);
    EXPECT_NEAR(q0_ceiling(5, 16), 1000, 1e-9);
}

TEST(CoilQ, TheRunUsesTheLowerOfTheEstimateAndTheCeiling)
{
    // The worked example's coil: its least wire of 5.25 mm gives an
    // estimate above the ceiling; a thin wire one below it.
    const Entries e{2000, 400, 12, 14.2, 75};
    const CoilSizes sizes{5, 7};
    for (const auto& [wire, source] : {std::pair(std::optional<double>(), Q0Source::ceiling),
                                       std::pair(std::optional(0.5), Q0Source::estimate)}) {
        Methods m;
        m.coil_q = CoilQChoice{};
        m.wire_diameter = wire;
        const Design d = design_run(e, m, sizes);
        ASSERT_TRUE(d.tank && d.coil_q);
        EXPECT_EQ(d.tank->source, source);
        EXPECT_EQ(d.tank->q0, std::fmin(d.coil_q->estimate, d.coil_q->ceiling));
        const double x_l = d.network.parts[1].value * 14.2 * two_pi;
        EXPECT_NEAR(d.coil_q->estimate, x_l / d.coil_q->resistance, 1e-12 * d.coil_q->estimate);
    }
}

struct Pulses : NamedCase {
    double angle;
    int harmonic;
    std::optional<double> published_db;  // none: the pulses have no such harmonic
};

class CosinePulses : public testing::TestWithParam<Pulses> {};

// I_n / I_1 of the pulses by the midpoint rule over a cycle.
double integrated_ratio(double angle, int n)
{
    const double half = angle / 2 * pi / 180;
    const int steps = 200000;
    double first = 0, nth = 0;
    for (int k = 0; k < steps; ++k) {
        const double wt = -pi + (k + 0.5) * 2 * pi / steps;
        const double i = std::fabs(wt) < half ? std::cos(wt) - std::cos(half) : 0;
        first += i * std::cos(wt);
        nth += i * std::cos(n * wt);
    }
    return std::fabs(nth / first);
}

TEST_P(CosinePulses, HarmonicsAsPublishedAndAsIntegrated)
{
    const Pulses& c = GetParam();
    const std::optional<double> ratio = pulse_harmonic_ratio(c.angle, c.harmonic);
    EXPECT_EQ(ratio.has_value(), c.published_db.has_value());
    if (c.published_db) {
        EXPECT_NEAR(20 * std::log10(*ratio), *c.published_db, half_unit(2));
    }
    if (ratio) {
        EXPECT_NEAR(*ratio, integrated_ratio(c.angle, c.harmonic), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CosinePulses,
    testing::Values(Pulses{"ClassB2nd", 180, 2, -7.44}, Pulses{"ClassB3rd", 180, 3, std::nullopt},
                    Pulses{"Angle150Second", 150, 2, -4.92},
                    Pulses{"Angle150Third", 150, 3, -16.66},
                    Pulses{"Angle120Second", 120, 2, -3.04}, Pulses{"Angle120Third", 120, 3, -9.06},
                    Pulses{"SineWaveHasNone", 360, 2, std::nullopt},
                    Pulses{"NarrowPulse", 30, 3, 20 * std::log10(integrated_ratio(30, 3))}),
    CaseName{});

TEST(Harmonics, ASourceOfRaAndTheSkinEffectAgainstTheCircuitWorkedByHand)
{
    // The Pi with a lossy coil worked node by node with std::complex at f
    // and n f, the coil's r grown by sqrt(n): the load voltage for one
    // ampere into the anode, and for one volt behind R_a.
    const double f = 7, r_a = 1000, r_l = 75.7, l = 3, r = 0.5, c1 = 213, c2 = 740;
    const Parts parts{shunt_capacitor(c1), series_inductor(l, {LossKind::series_resistance, r}),
                      shunt_capacitor(c2)};
    struct Transfer {
        double from_current, from_source;
    };
    const auto transfer = [&](double n) {
        const double w = 2 * pi * f * n * 1e6;
        const std::complex<double> j(0, 1);
        const std::complex<double> z2 = 1.0 / (1.0 / r_l + j * w * c2 * 1e-12);
        const std::complex<double> arm = r * std::sqrt(n) + j * w * l * 1e-6 + z2;
        const std::complex<double> z_in = 1.0 / (j * w * c1 * 1e-12 + 1.0 / arm);
        const std::complex<double> per_ampere = z_in * z2 / arm;
        return Transfer{std::abs(per_ampere), std::abs(per_ampere / (r_a + z_in))};
    };
    for (const int n : {2, 3}) {
        EXPECT_NEAR(source_harmonic_attenuation(parts, f, r_l, n, r_a),
                    20 * std::log10(transfer(1).from_source / transfer(n).from_source), 1e-9);
        EXPECT_NEAR(skin_harmonic_attenuation(parts, f, r_l, n),
                    20 * std::log10(transfer(1).from_current / transfer(n).from_current), 1e-9);
    }
}

}  // namespace
}  // namespace pitank::design
