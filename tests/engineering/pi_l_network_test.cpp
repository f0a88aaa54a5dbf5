// The Pi-L: the handbook's example to its printed digits, every design of
// a seeded set presenting R_a and delivering its power through the analysis
// of its parts, the refusals of the resistance between the sections with
// their limits, and the coils held at other frequencies and loads still
// presenting R_a.
#include "design/pi_l_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "design/c1_floor.h"
#include "design/decibels.h"
#include "design/design_run.h"
#include "design/held_inductor.h"
#include "design/held_network.h"
#include "design/ladder.h"
#include "design/network.h"
#include "design/network_type.h"
#include "design/swr_circle.h"

namespace pitank::design {
namespace {

const NetworkType& pi_l_type()
{
    const NetworkType* type = find_network_type("pi-l");
    EXPECT_NE(type, nullptr);
    return *type;
}

NetworkChoice through(double r_mid)
{
    NetworkChoice choice;
    choice.mid.ohms = r_mid;
    return choice;
}

double relative_deviation(double got, double want)
{
    return std::fabs(got - want) / std::fabs(want);
}

// The attenuation of the n-th harmonic at the load for a source of internal
// resistance r_a: the current source of the valve with r_a across it, so
// that the load voltage is Z_T r_a / (r_a + Z_in) for a source current.
double source_attenuation(const Parts& parts, double f, double r_l, double r_a, double n)
{
    const auto gain = [&](double at) {
        const LadderAnalysis a = analyse_ladder(parts, at, r_l, 1);
        return magnitude(a.transfer_impedance) * r_a / magnitude(r_a + a.input_impedance);
    };
    return decibels(gain(f) / gain(n * f));
}

TEST(PiLNetwork, TheHandbookExampleToItsPrintedDigits)
{
    // 2500 ohm to 50 ohm through 300 ohm at 14.2 MHz with Q1 12.
    const DesignedNetwork d = pi_l_type().design({2500, 12, 14.2, 50}, through(300));
    ASSERT_TRUE(passed(d.refusal));
    ASSERT_EQ(d.parts.size(), 4u);
    const Element kinds[] = {Element::capacitor, Element::inductor, Element::capacitor,
                             Element::inductor};
    const Placement places[] = {Placement::shunt, Placement::series, Placement::shunt,
                                Placement::series};
    const double printed[] = {53.799, 3.1015, 234.838, 1.2531};
    const double last_digit[] = {1e-3, 1e-4, 1e-3, 1e-4};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(d.parts[k].element, kinds[k]) << k;
        EXPECT_EQ(d.parts[k].placement, places[k]) << k;
        EXPECT_LE(std::fabs(d.parts[k].value - printed[k]), last_digit[k] / 2) << k;
    }
    const LadderAnalysis a = analyse_ladder(d.parts, 14.2, 50, 1);
    EXPECT_NEAR(a.input_impedance.real(), 2500, 1e-12 * 2500);
    EXPECT_NEAR(a.input_impedance.imag(), 0, 1e-12 * 2500);
    // From a source of internal resistance R_a the 2nd harmonic is some
    // 11 dB further down than the Pi's at the same Q1: 41.9 against 30.6.
    const DesignedNetwork pi = find_network_type("pi")->design({2500, 12, 14.2, 50}, {});
    EXPECT_NEAR(source_attenuation(d.parts, 14.2, 50, 2500, 2), 41.9, 0.05);
    EXPECT_NEAR(source_attenuation(pi.parts, 14.2, 50, 2500, 2), 30.6, 0.05);
}

TEST(PiLNetwork, EverySeededDesignPresentsTheAnodeLoadAndDeliversItsPower)
{
    std::mt19937_64 bits(2311);
    const auto uniform = [&bits](double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(bits() >> 11) * 0x1p-53;
    };
    int made = 0;
    for (int k = 0; k < 5000; ++k) {
        const double r_a = uniform(300, 20000), r_l = uniform(5, 600), f = uniform(1, 30);
        NetworkChoice choice;
        choice.mid.geometric = k % 3 == 0;
        const double q1_floor = r_a > r_l ? std::sqrt(r_a / r_l - 1) : 0;
        const double q1 = uniform(q1_floor + 1, q1_floor + 40);
        const double r_v = r_a / (1 + q1 * q1), low = std::fmax(r_l, r_v);
        choice.mid.ohms = low * uniform(1.05, 20);
        const DesignedNetwork d = pi_l_type().design({r_a, q1, f, r_l}, choice);
        const double r_mid = mid_resistance(choice.mid, r_a, r_l);
        if (!(r_mid > low)) {
            EXPECT_EQ(d.refusal.reason, Reason::mid_too_low) << k;
            continue;
        }
        ASSERT_TRUE(passed(d.refusal)) << k;
        ASSERT_EQ(d.parts.size(), 4u);
        ++made;
        const double power = uniform(1, 2000);
        const LadderAnalysis a = analyse_ladder(d.parts, f, r_l, power);
        ASSERT_LE(magnitude(a.input_impedance - r_a), 1e-12 * r_a)
            << k << " R_a " << r_a << " R_L " << r_l << " Q1 " << q1 << " R_mid " << r_mid;
        EXPECT_LE(relative_deviation(a.power_load, power), 1e-12) << k;
        for (std::size_t p = 0; p < 4; ++p)
            EXPECT_LE(relative_deviation(std::fabs(reactance(d.parts[p], f)), d.reactances[p]),
                      1e-15 * 4)
                << k << " " << p;
        // The L section alone takes R_L up to R_mid: C2's share of it, the
        // part that cancels L2 into the load, leaves R_mid at C2's node.
        const double x_l2 = d.reactances[3], x_c2_l = (r_l * r_l + x_l2 * x_l2) / x_l2;
        const Complex y_l = over(1, Complex{r_l, x_l2});
        EXPECT_LE(relative_deviation(1 / y_l.real(), r_mid), 1e-12) << k;
        EXPECT_LE(relative_deviation(1 / y_l.imag(), -x_c2_l), 1e-12) << k;
    }
    // The set is mostly designs, not refusals.
    EXPECT_GT(made, 4000);
}

struct MidCase {
    const char* name;
    double r_a, q1, r_l;
    MidResistance mid;
    double want_limit;
};

TEST(PiLNetwork, AResistanceBetweenTheSectionsNotAboveBothLimitsIsRefused)
{
    // R_v = 2500 / 145 = 17.24 ohm at Q1 12; 500 ohm at Q1 2.
    const MidCase cases[] = {
        {"below the load", 2500, 12, 75, {false, 60}, 75},
        {"at the load", 2500, 12, 75, {false, 75}, 75},
        {"below the Pi's least", 2500, 2, 50, {false, 300}, 500},
        {"at the Pi's least", 2500, 2, 50, {false, 500}, 500},
        {"geometric below the Pi's least", 20000, 1, 5, {true, 0}, 10000},
    };
    for (const MidCase& c : cases) {
        const DesignedNetwork d = pi_l_type().design({c.r_a, c.q1, 14.2, c.r_l}, {2, {}, c.mid});
        EXPECT_EQ(d.refusal.reason, Reason::mid_too_low) << c.name;
        EXPECT_EQ(d.refusal.quantity, Quantity::mid_resistance) << c.name;
        EXPECT_EQ(d.refusal.value, mid_resistance(c.mid, c.r_a, c.r_l)) << c.name;
        EXPECT_DOUBLE_EQ(d.refusal.limit, c.want_limit) << c.name;
        EXPECT_TRUE(d.parts.empty()) << c.name;
        EXPECT_EQ(d.anode_load_resistance, c.r_a) << c.name;
        // Just above the least Q1 a resistance above the load's is reached.
        if (c.want_limit == c.r_l) continue;
        const double least = pi_l_least_q(c.r_a, mid_resistance(c.mid, c.r_a, c.r_l));
        EXPECT_EQ(d.least_q, least) << c.name;
        const DesignedNetwork above =
            pi_l_type().design({c.r_a, least * (1 + 1e-9), 14.2, c.r_l}, {2, {}, c.mid});
        EXPECT_TRUE(passed(above.refusal)) << c.name;
    }
}

TEST(PiLNetwork, TheDesignRunRefusesItAndRatesTheFourParts)
{
    Methods methods;
    methods.network_type = &pi_l_type();
    const Design refused = design_run({2000, 400, 2, 14.2, 75}, methods);
    EXPECT_EQ(refused.refusal.reason, Reason::mid_too_low);
    const Design made = design_run({2000, 400, 12, 14.2, 75}, methods, CoilSizes{5, 7});
    ASSERT_TRUE(passed(made.refusal));
    ASSERT_TRUE(made.ratings && made.coil);
    ASSERT_EQ(made.ratings->parts.size(), 4u);
    // L2 carries the load's current: sqrt(P / R_L), RMS.
    EXPECT_NEAR(made.ratings->parts[3].current, std::sqrt(560.0 / 75), 1e-12);
    // The tank coil wound on the sizes is L1.
    const CoilOutcome l1 = design_coil(made.network.parts[1].value, 800, 14.2, {5, 7});
    EXPECT_EQ(made.coil->turns, l1.coil.turns);
    // At the same Q1 the L section holds the harmonics further back.
    const Design pi = design_run({2000, 400, 12, 14.2, 75});
    EXPECT_GT(*made.h2, *pi.h2 + 8);
    EXPECT_GT(*made.h3, *pi.h3 + 10);
}

// One Q0 for both coils: the retuned Pi-L still presents R_a, both coils
// have that Q0, and what the load lacks of the power in is what they
// dissipate, |I|^2 R / 2 in each (the currents are peak phasors).
TEST(PiLNetwork, AQ0GivesBothCoilsItsLossAndTheMatchHolds)
{
    Methods methods;
    methods.network_type = &pi_l_type();
    methods.coil_q = CoilQChoice{200};
    const Design d = design_run({2000, 400, 12, 14.2, 75}, methods);
    ASSERT_TRUE(passed(d.refusal));
    ASSERT_TRUE(d.tank);
    const Parts& parts = d.tank->parts;
    ASSERT_EQ(parts.size(), 4u);
    for (const std::size_t coil : {1u, 3u})
        EXPECT_NEAR(reactance(parts[coil], 14.2) / loss_resistance(parts[coil], 14.2), 200, 1e-9);
    const LadderAnalysis a = analyse_ladder(parts, 14.2, 75, 560);
    EXPECT_LT(relative_deviation(a.input_impedance.real(), 2500), 1e-12);
    EXPECT_LT(std::fabs(a.input_impedance.imag()) / 2500, 1e-12);
    double dissipated = 0;
    for (const std::size_t coil : {1u, 3u})
        dissipated += std::norm(a.parts[coil].current) * loss_resistance(parts[coil], 14.2) / 2;
    EXPECT_NEAR(d.tank->loss.coil_loss, dissipated, 1e-9 * dissipated);
    EXPECT_NEAR(a.power_in - a.power_load, dissipated, 1e-9 * dissipated);
}

TEST(PiLNetwork, TheCoilsHeldPresentTheAnodeLoadAcrossABandAndItsLoads)
{
    std::mt19937_64 bits(4409);
    const auto uniform = [&bits](double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(bits() >> 11) * 0x1p-53;
    };
    int matched = 0;
    for (int k = 0; k < 2000; ++k) {
        const double r_a = uniform(1000, 8000), r_l = uniform(30, 100), f = uniform(1.8, 29);
        const DesignedNetwork d = pi_l_type().design({r_a, uniform(8, 20), f, r_l}, through(300));
        ASSERT_TRUE(passed(d.refusal)) << k;
        const HeldCoil coils = held_coils_of(d);
        EXPECT_EQ(coils.inductance, d.parts[1].value);
        EXPECT_EQ(coils.output_inductance, d.parts[3].value);
        // At its own frequency and load the held coils give back C1 and C2.
        const HeldMatch own = match_held_coil(coils, f, r_l);
        ASSERT_EQ(own.status, HeldStatus::matched) << k;
        EXPECT_LE(relative_deviation(own.pair.c1, d.parts[0].value), 1e-12) << k;
        EXPECT_LE(relative_deviation(own.pair.c2, d.parts[2].value), 1e-12) << k;
        // Off it, at a band's edge and into a load of an SWR circle.
        const double edge = f * uniform(0.97, 1.03);
        const Complex load = circle_load(r_l, uniform(1.01, 2), uniform(0, 360));
        const HeldMatch off = match_held_coil(coils, edge, load);
        if (off.status != HeldStatus::matched) continue;
        ++matched;
        const Parts parts = held_parts(coils, off.pair);
        ASSERT_EQ(parts.size(), 4u);
        const LadderAnalysis a = analyse_ladder(parts, edge, load, 1);
        ASSERT_LE(magnitude(a.input_impedance - r_a), 1e-12 * r_a) << k;
    }
    EXPECT_GT(matched, 1500);
}

TEST(PiLNetwork, TheLeastQForABuildsLeastC1IsThePiLs)
{
    // At the design's own frequency C1 = Q1 / (omega R_a): the least Q1
    // that keeps it at the floor is omega R_a C_floor, unless the Pi must
    // first reach below R_mid.
    struct Case {
        const char* name;
        Entries entries;
        double floor;  // pF
    };
    const Case cases[] = {
        {"10 m", {2000, 400, 12, 28.85, 75}, 40},
        {"20 m", {2500, 500, 12, 14.175, 50}, 70},
        {"80 m, R_mid first", {2000, 400, 12, 3.65, 75}, 20},
        {"80 m from a Q that R_mid refuses", {2000, 400, 2, 3.65, 75}, 20},
    };
    for (const Case& c : cases) {
        NetworkChoice choice;
        const HeldSpan span{{c.entries.frequency}, c.entries.load_resistance, std::nullopt};
        const std::optional<double> q =
            q_min_for_c1(c.entries, choice, span, c.floor, &pi_l_type());
        ASSERT_TRUE(q) << c.name;
        const double r_a = anode_load_resistance(c.entries, classic_factor);
        const double omega = two_pi * c.entries.frequency * 1e6;
        const double reference =
            std::fmax(omega * r_a * c.floor * 1e-12, pi_l_least_q(r_a, default_mid_resistance));
        EXPECT_GE(*q, reference) << c.name;
        EXPECT_LE(*q, reference + 0.01 + 1e-9) << c.name;
    }
}

}  // namespace
}  // namespace pitank::design
