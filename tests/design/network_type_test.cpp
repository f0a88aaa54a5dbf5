// The network types: each found by its name, the Pi's procedure giving the
// network design_network gives as parts, and a refusal keeping what it
// reached.
#include "design/network_type.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "design/pi_network.h"
#include "design/q_methods.h"

namespace pitank::design {
namespace {

struct Typed {
    std::string_view name;
    Entries entries;
    double factor_k;
    QMethod method;
    NetworkStatus status;
};

TEST(NetworkType, ThePiByItsNameIsDesignNetworkAsParts)
{
    // clang-format off
    const Typed cases[] = {
        {"pi",       {2000, 400, 12, 14.2, 75}, 2,   QMethod::classic, NetworkStatus::designed},
        {"pi",       {2000, 500, 10, 7, 50},    1.5, QMethod::classic, NetworkStatus::designed},
        {"pi-total", {2000, 500, 10, 7, 50},    2,   QMethod::total,   NetworkStatus::designed},
        {"pi-total", {500, 400, 5, 3.6, 1000},  2,   QMethod::total,   NetworkStatus::designed},
        {"pi",       {2000, 400, 5, 14.2, 75},  2,   QMethod::classic, NetworkStatus::ratio_too_large},
        {"pi-total", {2000, 400, 5, 14.2, 75},  2,   QMethod::total,   NetworkStatus::ratio_too_large},
        {"pi",       {2000, 400, 12, 14.2, 0},  2,   QMethod::classic, NetworkStatus::invalid},
        {"pi-total", {2000, 400, 12, 1e308, 75}, 2,  QMethod::total,   NetworkStatus::invalid},
    };
    // clang-format on
    for (const Typed& c : cases) {
        const NetworkType* type = find_network_type(c.name);
        ASSERT_NE(type, nullptr) << c.name;
        const DesignedNetwork d = type->design(c.entries, c.factor_k);
        const NetworkOutcome out = design_network(c.entries, {c.factor_k, c.method});
        const Network& n = out.network;
        EXPECT_EQ(d.status, c.status) << c.name;
        EXPECT_EQ(out.status, c.status) << c.name;
        EXPECT_EQ(d.anode_load_resistance, n.anode_load_resistance) << c.name;
        EXPECT_EQ(d.resistance_ratio, n.resistance_ratio) << c.name;
        if (n.resistance_ratio != 0) {
            EXPECT_EQ(d.least_q, least_q(c.method, n.resistance_ratio)) << c.name;
        }
        if (c.status != NetworkStatus::designed) {
            EXPECT_TRUE(d.parts.empty()) << c.name;
            EXPECT_TRUE(d.reactances.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(d.parts.size(), 3u) << c.name;
        const Part expected[] = {shunt_capacitor(n.c1), series_inductor(n.inductance),
                                 shunt_capacitor(n.c2)};
        const double designed_reactances[] = {n.c1_reactance, n.inductive_reactance,
                                              n.c2_reactance};
        for (std::size_t k = 0; k < 3; ++k) {
            const Part& p = d.parts[k];
            EXPECT_EQ(p.placement, expected[k].placement) << c.name << " " << k;
            EXPECT_EQ(p.element, expected[k].element) << c.name << " " << k;
            EXPECT_EQ(p.value, expected[k].value) << c.name << " " << k;
            EXPECT_EQ(p.loss.kind, LossKind::none) << c.name << " " << k;
            EXPECT_EQ(d.reactances[k], designed_reactances[k]) << c.name << " " << k;
            // The part's value holds its reactance to the last digits.
            EXPECT_NEAR(std::fabs(reactance(p, c.entries.frequency)), d.reactances[k],
                        1e-15 * d.reactances[k])
                << c.name << " " << k;
        }
    }
}

TEST(NetworkType, EveryTypeIsFoundByItsNameAndNoOther)
{
    for (const NetworkType& type : network_types())
        EXPECT_EQ(find_network_type(type.name), &type) << type.name;
    for (const std::string_view name : {"", "PI", "pi ", "tee"})
        EXPECT_EQ(find_network_type(name), nullptr) << name;
}

}  // namespace
}  // namespace pitank::design
