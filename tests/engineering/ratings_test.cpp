// The ratings and the harmonic attenuation of designed networks: the
// typical design by hand, and the properties every matched lossless network
// has, over networks of both definitions of Q and several factors.
#include "design/ratings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/harmonics.h"
#include "design/q_methods.h"

namespace pitank::design {
namespace {

constexpr Entries typical{2000, 400, 12, 14.2, 75};

struct Designed {
    Entries entries;
    Network network;
};

std::vector<Designed> designs()
{
    std::vector<Designed> out;
    for (const Entries& e :
         {typical, Entries{3000, 250, 12, 3.65, 50}, Entries{50, 100, 2, 14.2, 51},
          Entries{2000, 500, 10, 7, 50}, Entries{800, 300, 3, 28.5, 600}})
        for (const QMethod method : {QMethod::classic, QMethod::total})
            for (const double k : {classic_factor, 1.5}) {
                const NetworkOutcome n = design_network(e, {k, method});
                if (n.status == NetworkStatus::designed) out.push_back({e, n.network});
            }
    return out;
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
    for (const auto& [e, n] : designs()) {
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

TEST(Harmonics, AtTheDesignFrequencyTheTransferImpedanceIsTheMatchedOne)
{
    for (const auto& [e, n] : designs()) {
        const double r_l = e.load_resistance, r_a = n.anode_load_resistance;
        EXPECT_NEAR(std::abs(transfer_impedance(n, r_l, 1)), std::sqrt(r_a * r_l),
                    1e-9 * std::sqrt(r_a * r_l));
        EXPECT_NEAR(harmonic_attenuation(n, r_l, 1), 0, 1e-9);
        const double h2 = harmonic_attenuation(n, r_l, 2), h3 = harmonic_attenuation(n, r_l, 3);
        EXPECT_GT(h2, 0);
        EXPECT_GT(h3, h2);
        // Far above f, C1 and C2 short the anode and the load and L blocks:
        // |Z_T| tends to X_C1 X_C2 / (n^3 X_L).
        const double n_far = 1e4;
        const double far =
            20 * std::log10(std::sqrt(r_a * r_l) * n_far * n_far * n_far * n.inductive_reactance /
                            (n.c1_reactance * n.c2_reactance));
        EXPECT_NEAR(harmonic_attenuation(n, r_l, n_far), far, 1e-3);
    }
}

TEST(Harmonics, TypicalDesignHoldsBackTheSecondAndThirdHarmonic)
{
    const Network n = design_network(typical).network;
    // From the network's chain matrix, worked out apart.
    EXPECT_NEAR(harmonic_attenuation(n, 75, 2), 37.4309, 1e-3);
    EXPECT_NEAR(harmonic_attenuation(n, 75, 3), 49.3546, 1e-3);
}

}  // namespace
}  // namespace pitank::design
