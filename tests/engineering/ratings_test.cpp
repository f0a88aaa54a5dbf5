// The ratings and the harmonic attenuation of designed networks, computed
// through the analysis of their parts: the typical design by hand, the
// properties every matched lossless network has, and the closed forms the
// program used before, over a seeded grid of designs by both definitions
// of Q and two factors.
#include "design/ratings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "design/harmonics.h"
#include "design/pi_network.h"
#include "design/q_methods.h"
#include "pi_closed_forms.h"
#include "seeded_designs.h"

namespace pitank::design {
namespace {

constexpr Entries typical{2000, 400, 12, 14.2, 75};

std::vector<Designed> designs()
{
    std::vector<Designed> out;
    for (const Entries& e :
         {typical, Entries{3000, 250, 12, 3.65, 50}, Entries{50, 100, 2, 14.2, 51},
          Entries{2000, 500, 10, 7, 50}, Entries{800, 300, 3, 28.5, 600}})
        for (const QMethod method : {QMethod::classic, QMethod::total})
            for (const double k : {classic_factor, 1.5}) {
                const NetworkOutcome n = design_network(e, {k, method});
                if (n.status() == NetworkStatus::designed)
                    out.push_back({e, n.network, {k, method}});
            }
    return out;
}

double relative_deviation(double got, double want)
{
    return std::fabs(got - want) / std::fabs(want);
}

TEST(Ratings, TypicalDesignAtTheDefaultEfficiency)
{
    const Ratings r =
        component_ratings(typical, design_network(typical).network, default_efficiency);
    EXPECT_DOUBLE_EQ(r.power_out, 560);
    EXPECT_NEAR(r.c1_peak, 1673.3201, 1e-4);
    EXPECT_NEAR(r.c1_peak_dc, 3673.3201, 1e-4);
    EXPECT_NEAR(r.c1_current, 5.679437, 1e-6);
    EXPECT_NEAR(r.l_current, 5.699123, 1e-6);
    EXPECT_NEAR(r.c2_peak, 289.82754, 1e-5);
    EXPECT_NEAR(r.c2_current, 5.001333, 1e-6);
    EXPECT_NEAR(r.l_peak, std::sqrt(2.0) * 5.699123 * 238.453457, 1e-3);
}

TEST(Ratings, MatchedNetworksKeepTheirCurrentsAndPowerConsistent)
{
    for (const auto& [e, n, choice] : designs()) {
        const double efficiency = 0.55;
        const Ratings r = component_ratings(e, n, efficiency);
        const double p = r.power_out, r_a = n.anode_load_resistance, r_l = e.load_resistance;
        ASSERT_NEAR(p, efficiency * e.anode_voltage * e.anode_current / 1000, 1e-9 * p);
        // The coil's current seen from the anode side equals that from the
        // load side.
        const double from_anode = std::sqrt(p / r_a) * std::hypot(1.0, r_a / n.c1_reactance);
        EXPECT_NEAR(r.l_current, from_anode, 1e-9 * from_anode) << r_a << " " << r_l;
        // The load's current is what the coil carries besides C2's.
        const double load_current_squared = r.l_current * r.l_current - r.c2_current * r.c2_current;
        EXPECT_NEAR(load_current_squared * r_l, p, 1e-9 * p);
        // The anode's RF voltage across C1 and the load's across C2 carry P.
        EXPECT_NEAR(r.c1_peak * r.c1_peak / (2 * r_a), p, 1e-9 * p);
        EXPECT_NEAR(r.c2_peak * r.c2_peak / (2 * r_l), p, 1e-9 * p);
    }
}

TEST(Ratings, AnyLadderIsRatedPartByPart)
{
    // The Pi's named ratings are its parts' in order, the anode's C1's.
    const Network n = design_network(typical).network;
    const Ratings pi = component_ratings(typical, n, default_efficiency);
    const LadderRatings r =
        ladder_ratings(analyse_design(pi_parts(n), typical, default_efficiency), 2000);
    ASSERT_EQ(r.parts.size(), 3u);
    EXPECT_EQ(r.anode_peak, r.parts[0].peak_voltage);
    EXPECT_EQ(r.anode_peak_dc, 2000 + r.anode_peak);
    const std::pair<double, double> pairs[] = {
        {pi.c1_current, r.parts[0].current}, {pi.l_peak, r.parts[1].peak_voltage},
        {pi.l_current, r.parts[1].current},  {pi.c2_peak, r.parts[2].peak_voltage},
        {pi.c2_current, r.parts[2].current},
    };
    for (const auto& [named, part] : pairs) EXPECT_EQ(named, part);
}

TEST(Harmonics, AtTheDesignFrequencyTheTransferImpedanceIsTheMatchedOne)
{
    for (const auto& [e, n, choice] : designs()) {
        const double r_l = e.load_resistance, r_a = n.anode_load_resistance, f = e.frequency;
        const Parts parts = pi_parts(n);
        EXPECT_NEAR(magnitude(analyse_ladder(parts, f, r_l, 1).transfer_impedance),
                    std::sqrt(r_a * r_l), 1e-9 * std::sqrt(r_a * r_l));
        EXPECT_NEAR(harmonic_attenuation(parts, f, r_l, 1), 0, 1e-9);
        const double h2 = harmonic_attenuation(parts, f, r_l, 2);
        const double h3 = harmonic_attenuation(parts, f, r_l, 3);
        EXPECT_GT(h2, 0);
        EXPECT_GT(h3, h2);
        // Far above f, C1 and C2 short the anode and the load and L blocks:
        // |Z_T| tends to X_C1 X_C2 / (n^3 X_L).
        const double n_far = 1e4;
        const double far =
            20 * std::log10(std::sqrt(r_a * r_l) * n_far * n_far * n_far * n.inductive_reactance /
                            (n.c1_reactance * n.c2_reactance));
        EXPECT_NEAR(harmonic_attenuation(parts, f, r_l, n_far), far, 1e-3);
    }
}

TEST(Harmonics, TypicalDesignHoldsBackTheSecondAndThirdHarmonic)
{
    const Parts parts = pi_parts(design_network(typical).network);
    // From the network's chain matrix, worked out apart.
    EXPECT_NEAR(harmonic_attenuation(parts, 14.2, 75, 2), 37.4309, 1e-3);
    EXPECT_NEAR(harmonic_attenuation(parts, 14.2, 75, 3), 49.3546, 1e-3);
}

// The analysis of the designed parts gives the closed forms' figures to the
// last digits: the parts' pF and uH hold the reactances to a few units in
// the last place, and the sums of the analysis lose no more.
TEST(ClosedForms, TheAnalysisOfTheDesignedPartsAgreesWithThem)
{
    constexpr double allowed = 1e-13;
    const std::vector<Designed> grid = seeded_designs(5488);
    using Figure = double Ratings::*;
    const std::pair<std::string_view, Figure> figures[] = {
        {"power_out", &Ratings::power_out},   {"c1_peak", &Ratings::c1_peak},
        {"c1_peak_dc", &Ratings::c1_peak_dc}, {"c1_current", &Ratings::c1_current},
        {"l_current", &Ratings::l_current},   {"l_peak", &Ratings::l_peak},
        {"c2_peak", &Ratings::c2_peak},       {"c2_current", &Ratings::c2_current},
    };
    for (const auto& [e, n, choice] : grid) {
        const Ratings got = component_ratings(e, n, 0.65);
        const Ratings want = closed_form::pi_ratings(e, n, 0.65);
        for (const auto& [name, figure] : figures)
            ASSERT_LE(relative_deviation(got.*figure, want.*figure), allowed) << name;
        const Parts parts = pi_parts(n);
        for (const double harmonic : {1.0, 2.0, 3.0, 5.0}) {
            const Complex z = analyse_ladder(parts, e.frequency * harmonic, e.load_resistance, 1)
                                  .transfer_impedance;
            const Complex reference =
                closed_form::pi_transfer_impedance(n, e.load_resistance, harmonic);
            ASSERT_LE(std::abs(z - reference), allowed * std::abs(reference)) << harmonic;
        }
        for (const double harmonic : {2.0, 3.0})
            ASSERT_LE(relative_deviation(
                          harmonic_attenuation(parts, e.frequency, e.load_resistance, harmonic),
                          closed_form::pi_harmonic_attenuation(n, e.load_resistance, harmonic)),
                      allowed)
                << harmonic;
    }
}

}  // namespace
}  // namespace pitank::design
