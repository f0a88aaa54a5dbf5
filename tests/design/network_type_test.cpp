// The network types: each found by its name, the Pi's procedure giving the
// network design_network gives as parts, and a refusal keeping what it
// reached and why it stopped.
#include "design/network_type.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "design/pi_network.h"
#include "design/q_methods.h"

namespace pitank::design {
namespace {

struct Typed {
    Entries entries;
    double factor_k;
    QMethod method;
    NetworkStatus status;
};

TEST(NetworkType, ThePiByItsNameIsDesignNetworkAsParts)
{
    // clang-format off
    const Typed cases[] = {
        {{2000, 400, 12, 14.2, 75},  2,   QMethod::classic, NetworkStatus::designed},
        {{2000, 500, 10, 7, 50},     1.5, QMethod::classic, NetworkStatus::designed},
        {{2000, 500, 10, 7, 50},     2,   QMethod::total,   NetworkStatus::designed},
        {{500, 400, 5, 3.6, 1000},   2,   QMethod::total,   NetworkStatus::designed},
        {{2000, 400, 5, 14.2, 75},   2,   QMethod::classic, NetworkStatus::ratio_too_large},
        {{2000, 400, 5, 14.2, 75},   2,   QMethod::total,   NetworkStatus::ratio_too_large},
        {{2000, 400, 12, 1e308, 75}, 2,   QMethod::classic, NetworkStatus::invalid},
        {{2000, 400, 12, 1e308, 75}, 2,   QMethod::total,   NetworkStatus::invalid},
    };
    // clang-format on
    const NetworkType* type = find_network_type("pi");
    ASSERT_NE(type, nullptr);
    for (const Typed& c : cases) {
        const MatchOutcome start = match_for(c.entries, c.factor_k);
        ASSERT_TRUE(passed(start.refusal));
        const DesignedNetwork d = type->design(start.match, {c.factor_k, c.method});
        const NetworkOutcome out = design_network(c.entries, {c.factor_k, c.method});
        const Network& n = out.network;
        const double f = c.entries.frequency;
        EXPECT_EQ(network_status(d.refusal), c.status) << f;
        EXPECT_EQ(out.status(), c.status) << f;
        EXPECT_EQ(d.refusal.quantity, out.refusal.quantity) << f;
        EXPECT_EQ(d.anode_load_resistance, n.anode_load_resistance) << f;
        EXPECT_EQ(d.resistance_ratio, n.resistance_ratio) << f;
        if (n.resistance_ratio != 0) {
            EXPECT_EQ(d.least_q, least_q(c.method, n.resistance_ratio)) << f;
        }
        if (c.status != NetworkStatus::designed) {
            EXPECT_TRUE(d.parts.empty()) << f;
            EXPECT_TRUE(d.reactances.empty()) << f;
            continue;
        }
        ASSERT_EQ(d.parts.size(), 3u) << f;
        const Part expected[] = {shunt_capacitor(n.c1), series_inductor(n.inductance),
                                 shunt_capacitor(n.c2)};
        const double designed_reactances[] = {n.c1_reactance, n.inductive_reactance,
                                              n.c2_reactance};
        for (std::size_t k = 0; k < 3; ++k) {
            const Part& p = d.parts[k];
            EXPECT_EQ(p.placement, expected[k].placement) << f << " " << k;
            EXPECT_EQ(p.element, expected[k].element) << f << " " << k;
            EXPECT_EQ(p.value, expected[k].value) << f << " " << k;
            EXPECT_EQ(p.loss.kind, LossKind::none) << f << " " << k;
            EXPECT_EQ(d.reactances[k], designed_reactances[k]) << f << " " << k;
            // The part's value holds its reactance to the last digits.
            EXPECT_NEAR(std::fabs(reactance(p, f)), d.reactances[k], 1e-15 * d.reactances[k])
                << f << " " << k;
        }
        // Seen as a Pi again, it is the network it came from.
        const Network seen = pi_view(d);
        EXPECT_EQ(seen.c1, n.c1);
        EXPECT_EQ(seen.inductance, n.inductance);
        EXPECT_EQ(seen.c2, n.c2);
        EXPECT_EQ(seen.c1_reactance, n.c1_reactance);
        EXPECT_EQ(seen.inductive_reactance, n.inductive_reactance);
        EXPECT_EQ(seen.c2_reactance, n.c2_reactance);
    }
}

TEST(NetworkType, EveryTypeIsFoundByItsNameAndNoOther)
{
    for (const NetworkType& type : network_types())
        EXPECT_EQ(find_network_type(type.name), &type) << type.name;
    for (const std::string_view name : {"", "PI", "pi ", "pi-total", "tee"})
        EXPECT_EQ(find_network_type(name), nullptr) << name;
}

}  // namespace
}  // namespace pitank::design
