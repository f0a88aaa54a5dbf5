// The Pi matched with its coil held: every pair found presents R_a through
// the analysis of its parts, the design's own coil gives back the design's
// capacitors, and the largest coil that matches is where a search over C2
// apart from the closed form stops finding a match.
#include "design/held_inductor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string_view>
#include <utility>

#include "design/c1_floor.h"
#include "design/design_run.h"
#include "design/held_network.h"
#include "design/ladder.h"
#include "design/network.h"
#include "design/pi_network.h"
#include "seeded_designs.h"

namespace pitank::design {
namespace {

Parts pi_of(const CapacitorPair& pair, double inductance)
{
    return {shunt_capacitor(pair.c1), series_inductor(inductance), shunt_capacitor(pair.c2)};
}

double relative_deviation(double got, double want)
{
    return std::fabs(got - want) / std::fabs(want);
}

TEST(HeldInductor, TheDesignsOwnCoilGivesBackItsCapacitors)
{
    for (const auto& [e, n, choice] : seeded_designs(2000)) {
        const HeldMatch m = match_held_coil(held_coil_of(n), e.frequency, e.load_resistance);
        ASSERT_EQ(m.status, HeldStatus::matched) << e.loaded_q << " " << e.frequency;
        EXPECT_LE(relative_deviation(m.pair.c1, n.c1), 1e-12) << e.loaded_q;
        EXPECT_LE(relative_deviation(m.pair.c2, n.c2), 1e-12) << e.loaded_q;
    }
}

TEST(HeldInductor, EveryPairFoundPresentsTheAnodeLoad)
{
    std::mt19937_64 bits(7031);
    const auto uniform = [&bits](double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(bits() >> 11) * 0x1p-53;
    };
    int pairs_found = 0;
    for (int k = 0; k < 20000; ++k) {
        const double f = uniform(1, 30), r_a = uniform(50, 20000);
        const Complex load{uniform(5, 1000), uniform(-1000, 1000)};
        const double l = uniform(0, 1.1) * largest_matching_inductance(f, load, r_a);
        for (const auto& pair : held_inductor_pairs(f, load, l, r_a)) {
            if (!pair) continue;
            const LadderAnalysis a = analyse_ladder(pi_of(*pair, l), f, load, 1);
            // A part's last bit moves the input by about Q times as much:
            // beyond a Q of 1000 no double can hold R_a to 1e-12.
            if (a.loaded_q > 1000) continue;
            ++pairs_found;
            const Complex z = a.input_impedance;
            ASSERT_LE(magnitude(z - r_a), 1e-12 * r_a) << f << " " << load << " " << l;
        }
    }
    EXPECT_GT(pairs_found, 15000);
}

TEST(HeldInductor, TheHigherQPairIsTakenUnlessAnotherIsNearerTheDesignsC2)
{
    // Just below the largest coil into 50 ohm both pairs exist.
    const double f = 14, r_a = 2500;
    const double l = 0.99 * largest_matching_inductance(f, 50, r_a);
    const MatchPairs pairs = held_inductor_pairs(f, 50, l, r_a);
    ASSERT_TRUE(pairs[0] && pairs[1]);
    EXPECT_GT(pairs[0]->c2, pairs[1]->c2);
    EXPECT_GT(loaded_q(pi_of(*pairs[0], l), f, 50), loaded_q(pi_of(*pairs[1], l), f, 50));
    struct Case {
        std::optional<double> near_c2;
        double want_c2;
    };
    for (const Case c : {Case{std::nullopt, pairs[0]->c2}, Case{pairs[0]->c2 * 0.9, pairs[0]->c2},
                         Case{pairs[1]->c2 * 1.1, pairs[1]->c2}}) {
        const HeldMatch m = match_held_coil({l, r_a, c.near_c2}, f, 50);
        ASSERT_EQ(m.status, HeldStatus::matched);
        EXPECT_EQ(m.pair.c2, c.want_c2);
    }
}

// Some C2 and C1, both positive, present r_a: found apart from the closed
// form, by the analysis of the coil and C2 alone over a fine grid of C2,
// whose input conductance must cross 1 / r_a where its susceptance is
// inductive (a C1 cancels it).
bool search_finds_a_match(double f, Complex load, double l, double r_a)
{
    bool was_above = false;
    for (double c2 = 1e-4; c2 < 1e7; c2 *= 1.0005) {
        const Complex z =
            analyse_ladder({series_inductor(l), shunt_capacitor(c2)}, f, load, 1).input_impedance;
        const Complex y = over(1, z);
        const bool above = y.real() > 1 / r_a;
        if (c2 > 1e-4 && above != was_above && y.imag() < 0) return true;
        was_above = above;
    }
    return false;
}

TEST(HeldInductor, EveryCoilUpToTheLargestMatchesAndNoneAbove)
{
    struct Case {
        std::string_view name;
        double frequency, r_a;
        Complex load;
    };
    const Case cases[] = {
        {"resistive", 14, 2500, 50},
        {"inductive", 7, 3000, {30, 40}},
        {"slightly capacitive", 3.6, 2500, {50, -5}},
        {"capacitive: C2 reaches zero first", 21, 2500, {50, -100}},
        {"a load above R_a", 28, 300, 1000},
    };
    for (const Case& c : cases) {
        const double largest = largest_matching_inductance(c.frequency, c.load, c.r_a);
        ASSERT_TRUE(std::isfinite(largest) && largest > 0) << c.name;
        const HeldMatch below = match_held_coil({largest * (1 - 1e-9), c.r_a}, c.frequency, c.load);
        const HeldMatch above = match_held_coil({largest * (1 + 1e-9), c.r_a}, c.frequency, c.load);
        EXPECT_EQ(below.status, HeldStatus::matched) << c.name;
        EXPECT_EQ(above.status, HeldStatus::unmatched) << c.name;
        EXPECT_EQ(above.largest_inductance, largest) << c.name;
        EXPECT_TRUE(search_finds_a_match(c.frequency, c.load, largest * 0.99, c.r_a)) << c.name;
        EXPECT_FALSE(search_finds_a_match(c.frequency, c.load, largest * 1.01, c.r_a)) << c.name;
        // A small coil always matches.
        EXPECT_EQ(match_held_coil({largest * 1e-3, c.r_a}, c.frequency, c.load).status,
                  HeldStatus::matched)
            << c.name;
    }
}

TEST(HeldInductor, ValuesThatAreNotPositiveAreInvalid)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double frequency, inductance, r_a;
        Complex load;
    };
    for (const Case c : {Case{0, 2, 2500, 50}, Case{14, -2, 2500, 50}, Case{14, 2, 0, 50},
                         Case{14, 2, 2500, {0, 10}}, Case{14, 2, 2500, {-50, 0}},
                         Case{nan, 2, 2500, 50}, Case{14, 2, 2500, {50, nan}}}) {
        const HeldMatch m = match_held_coil({c.inductance, c.r_a}, c.frequency, c.load);
        EXPECT_EQ(m.status, HeldStatus::invalid) << c.frequency << " " << c.inductance;
        const MatchPairs pairs = held_inductor_pairs(c.frequency, c.load, c.inductance, c.r_a);
        EXPECT_FALSE(pairs[0] || pairs[1]);
    }
}

TEST(HeldNetwork, TheCoilOfADesignGivesTheDesignWithItsReactances)
{
    for (const auto& [e, n, choice] : seeded_designs(500)) {
        const Match match{n.anode_load_resistance, e.loaded_q, e.frequency, e.load_resistance};
        const DesignedNetwork held = design_held_pi(match, choice.q_method, n.inductance);
        ASSERT_TRUE(passed(held.refusal)) << e.loaded_q;
        const Network h = pi_view(held);
        EXPECT_EQ(h.anode_load_resistance, n.anode_load_resistance);
        EXPECT_EQ(h.resistance_ratio, n.resistance_ratio);
        EXPECT_EQ(held.least_q, least_q(choice.q_method, n.resistance_ratio));
        EXPECT_EQ(h.inductance, n.inductance);
        // The coil alone takes the higher-Q pair; a design from a low Q
        // may be the other one.
        const MatchPairs pairs = held_inductor_pairs(e.frequency, e.load_resistance, n.inductance,
                                                     h.anode_load_resistance);
        EXPECT_EQ(h.c1, pairs[0]->c1);
        EXPECT_EQ(h.c2, pairs[0]->c2);
        if (relative_deviation(h.c2, n.c2) > 1e-12) {
            ASSERT_TRUE(pairs[1]) << e.loaded_q;
            EXPECT_LE(relative_deviation(pairs[1]->c2, n.c2), 1e-12) << e.loaded_q;
            EXPECT_GT(h.c2, n.c2);
        } else {
            // Its own Q is the design's.
            EXPECT_LE(
                relative_deviation(own_q(held, choice.q_method, e.load_resistance), e.loaded_q),
                1e-12);
        }
        for (const auto& [x, c] :
             {std::pair{h.c1_reactance, h.c1}, std::pair{h.c2_reactance, h.c2}})
            EXPECT_LE(relative_deviation(x, 1e6 / (two_pi * e.frequency * c)), 1e-15);
        EXPECT_LE(relative_deviation(h.inductive_reactance, two_pi * e.frequency * n.inductance),
                  1e-15);
    }
}

TEST(HeldNetwork, ACoilTooLargeOrNotPositiveIsRefused)
{
    const Match typical{2500, 12, 14.2, 75};
    const DesignedNetwork too_large = design_held_pi(typical, QMethod::classic, 50);
    EXPECT_EQ(too_large.refusal.reason, Reason::coil_too_large);
    EXPECT_EQ(too_large.refusal.quantity, Quantity::held_inductance);
    EXPECT_EQ(too_large.refusal.value, 50);
    EXPECT_EQ(too_large.refusal.limit, largest_matching_inductance(14.2, 75, 2500));
    EXPECT_EQ(too_large.anode_load_resistance, 2500);
    EXPECT_TRUE(too_large.parts.empty());
    for (const double l : {0.0, -1.0, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(design_held_pi(typical, QMethod::classic, l).refusal.reason, Reason::not_positive)
            << l;
}

TEST(HeldNetwork, TheDesignRunDesignsForTheHeldCoilWithItsLoadedQ)
{
    const Entries typical{2000, 400, 12, 14.2, 75};
    const Design from_q = design_run(typical);
    ASSERT_TRUE(passed(from_q.refusal));
    EXPECT_EQ(from_q.q_loaded, loaded_q(from_q.network.parts, 14.2, 75));
    Methods held;
    held.held_inductance = pi_view(from_q.network).inductance;
    // The entries' Q is not used with the coil held.
    Entries any_q = typical;
    any_q.loaded_q = 3;
    const Design d = design_run(any_q, held);
    ASSERT_TRUE(passed(d.refusal));
    const DesignedNetwork want =
        design_held_pi({2500, 3, 14.2, 75}, QMethod::classic, *held.held_inductance);
    ASSERT_EQ(d.network.parts.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(d.network.parts[k].value, want.parts[k].value);
    EXPECT_EQ(d.q_loaded, loaded_q(d.network.parts, 14.2, 75));
    EXPECT_NEAR(*d.q_loaded, *from_q.q_loaded, 1e-12 * *from_q.q_loaded);
    ASSERT_TRUE(d.pi_ratings);
    EXPECT_NEAR(d.pi_ratings->c1_current, from_q.pi_ratings->c1_current, 1e-9);
    held.held_inductance = 50;
    const Design too_large = design_run(typical, held);
    EXPECT_EQ(too_large.refusal.reason, Reason::coil_too_large);
    EXPECT_FALSE(too_large.ratings || too_large.q_loaded);
}

}  // namespace
}  // namespace pitank::design
