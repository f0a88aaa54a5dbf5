// The R_a factor and the two definitions of Q: the classic choice is the
// classic network bit for bit, the total method meets a handbook's example,
// and both refuse a Q at or below the least one.
#include "design/q_methods.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/network.h"

namespace pitank::design {
namespace {

// 2000 V at 500 mA is R_a = 2000 ohm; into 50 ohm at 7 MHz with Q 10.
constexpr Entries handbook{2000, 500, 10, 7, 50};

TEST(NetworkChoice, ClassicWithTheDefaultFactorIsTheClassicNetworkExactly)
{
    for (const Entries& e : {Entries{2000, 400, 12, 14.2, 75}, Entries{3000, 250, 12, 3.65, 50},
                             Entries{50, 100, 2, 14.2, 51}, Entries{2000, 400, 5, 14.2, 75},
                             Entries{1e-300, 3, 0.7, 1e308, 1e-9}, Entries{0, 400, 12, 14.2, 75}}) {
        const NetworkOutcome classic = design_network(e);
        const NetworkOutcome chosen = design_network(e, NetworkChoice{});
        EXPECT_EQ(chosen.status(), classic.status());
        const Network &a = chosen.network, &b = classic.network;
        for (auto field :
             {&Network::anode_load_resistance, &Network::c1_reactance, &Network::c2_reactance,
              &Network::inductive_reactance, &Network::resistance_ratio, &Network::c1, &Network::c2,
              &Network::inductance})
            EXPECT_EQ(a.*field, b.*field);
    }
}

TEST(NetworkChoice, TheFactorSetsTheAnodeLoad)
{
    struct Case {
        double k, r_a;
    };
    for (const Case c : {Case{1.5, 3333.3333333}, Case{1.57, 3184.7133758}, Case{2, 2500}}) {
        const NetworkOutcome out = design_network({2000, 400, 12, 14.2, 75}, {c.k});
        EXPECT_EQ(out.status(), NetworkStatus::designed) << c.k;
        EXPECT_NEAR(out.network.anode_load_resistance, c.r_a, 1e-6) << c.k;
    }
    for (const double k : {0.0, -2.0, double{INFINITY}, double{NAN}})
        EXPECT_EQ(design_network({2000, 400, 12, 14.2, 75}, {k}).status(), NetworkStatus::invalid);
}

TEST(NetworkChoice, HandbookExampleByBothDefinitionsOfQ)
{
    struct Case {
        QMethod method;
        double c1, l, c2;
    };
    for (const Case c :
         {Case{QMethod::classic, 113.7, 5.06, 561.5}, Case{QMethod::total, 102.1, 5.57, 463.9}}) {
        const NetworkOutcome out = design_network(handbook, {classic_factor, c.method});
        ASSERT_EQ(out.status(), NetworkStatus::designed);
        EXPECT_NEAR(out.network.c1, c.c1, 0.05);
        EXPECT_NEAR(out.network.inductance, c.l, 0.005);
        EXPECT_NEAR(out.network.c2, c.c2, 0.05);
    }
}

// The sections' Q's of the designed network, R_a / X_C1 and R_L / X_C2,
// add up to the total Q, for ratios above, at and below 1.
TEST(NetworkChoice, TheSectionsQsAddUpToTheTotalQ)
{
    for (const double r_l : {50.0, 60.06, 500.0, 2000.0, 3333.3, 40000.0}) {
        for (const double above : {1e-6, 0.1, 1.0, 10.0, 100.0}) {
            const double m = 2000 / r_l;
            Entries e = handbook;
            e.load_resistance = r_l;
            e.loaded_q = least_q(QMethod::total, m) + above;
            const NetworkOutcome out = design_network(e, {classic_factor, QMethod::total});
            ASSERT_EQ(out.status(), NetworkStatus::designed) << r_l << " " << e.loaded_q;
            const double q1 = 2000 / out.network.c1_reactance;
            const double q2 = r_l / out.network.c2_reactance;
            EXPECT_NEAR(q1 + q2, e.loaded_q, 1e-9 * e.loaded_q) << r_l << " " << e.loaded_q;
            EXPECT_NEAR(q1, input_section_q(e.loaded_q, m), 1e-12 * q1);
        }
    }
}

TEST(NetworkChoice, AQAtOrBelowTheLeastIsRefusedAndJustAboveIsDesigned)
{
    struct Case {
        double r_l;
        QMethod method;
    };
    // R_a / R_L of 40 (2000 to 50 ohm) and of 1/4 (2000 to 8000 ohm); a
    // classic network matches any ratio below 1 at any Q.
    for (const Case c :
         {Case{50, QMethod::classic}, Case{50, QMethod::total}, Case{8000, QMethod::total}}) {
        Entries e = handbook;
        e.load_resistance = c.r_l;
        const double least = least_q(c.method, 2000 / c.r_l);
        e.loaded_q = least * (1 - 1e-9);
        const NetworkOutcome low = design_network(e, {classic_factor, c.method});
        EXPECT_EQ(low.status(), NetworkStatus::ratio_too_large) << c.r_l;
        EXPECT_EQ(low.network.anode_load_resistance, 2000);
        e.loaded_q = least * (1 + 1e-6);
        EXPECT_EQ(design_network(e, {classic_factor, c.method}).status(), NetworkStatus::designed)
            << c.r_l;
    }
    EXPECT_NEAR(least_q(QMethod::total, 40), std::sqrt(39.0), 1e-12);
    EXPECT_NEAR(least_q(QMethod::total, 0.25), std::sqrt(3.0), 1e-12);
}

TEST(NetworkChoice, TotalMethodRefusesWhatTheClassicRefuses)
{
    for (const Entries& e : {Entries{0, 400, 12, 14.2, 75}, Entries{2000, 400, 12, -1, 75},
                             Entries{2000, 400, NAN, 14.2, 75}, Entries{2000, 400, 12, 1e308, 75}})
        EXPECT_EQ(design_network(e, {classic_factor, QMethod::total}).status(),
                  NetworkStatus::invalid);
}

}  // namespace
}  // namespace pitank::design
