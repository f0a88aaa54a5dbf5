// The valve's output capacitance taken off C1, and the least Q at which a
// valve still leaves a capacitor to fit.
#include "design/tube_capacitance.h"

#include <gtest/gtest.h>

#include "design/q_methods.h"

namespace pitank::design {
namespace {

// 2500 V at 1000 mA (R_a 1250 ohm), Q 12.5, 14 MHz, 50 ohm.
constexpr Entries handbook{2500, 1000, 12.5, 14, 50};

TEST(TubeCapacitance, HandbookExample)
{
    const Network n = design_network(handbook).network;
    EXPECT_NEAR(n.c1, 113.7, 0.05);
    EXPECT_NEAR(net_c1(n.c1, 10), 103.7, 0.05);
}

// Just above the least Q the valve leaves a capacitor, just below it none
// (or the ratio admits no network at all).
TEST(TubeCapacitance, TheLeastQIsWhereC1MeetsTheTube)
{
    struct Case {
        Entries entries;
        double tube_c;
    };
    for (const Case c :
         {Case{handbook, 200}, Case{handbook, 10}, Case{{2500, 1000, 12.5, 14, 5000}, 300},
          Case{{3000, 250, 12, 28.5, 50}, 60}}) {
        for (const QMethod method : {QMethod::classic, QMethod::total}) {
            const NetworkChoice choice{classic_factor, method};
            const Network first = design_network(c.entries, choice).network;
            const Match match{first.anode_load_resistance, c.entries.loaded_q, c.entries.frequency,
                              c.entries.load_resistance};
            const double least = least_q_for_tube(method, match, c.tube_c);
            Entries e = c.entries;
            e.loaded_q = least * (1 + 1e-6);
            const NetworkOutcome above = design_network(e, choice);
            ASSERT_EQ(above.status(), NetworkStatus::designed) << c.tube_c;
            EXPECT_GT(net_c1(above.network.c1, c.tube_c), 0) << c.tube_c;
            e.loaded_q = least * (1 - 1e-6);
            const NetworkOutcome below = design_network(e, choice);
            if (below.status() == NetworkStatus::designed) {
                EXPECT_LT(net_c1(below.network.c1, c.tube_c), 0) << c.tube_c;
            }
        }
    }
}

}  // namespace
}  // namespace pitank::design
