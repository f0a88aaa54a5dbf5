// The least Q at which a design with its coil held asks for no C1 below
// what the build can reach: at the design's own frequency the closed form
// of the valve's least Q is the reference; over a band and its loads the
// Q found works and a hundredth less does not.
#include "design/c1_floor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "design/network.h"
#include "design/tube_capacitance.h"

namespace pitank::design {
namespace {

// The held design at q reaches the floor over the span.
bool works(Entries e, const NetworkChoice& choice, const HeldSpan& span, double floor, double q)
{
    e.loaded_q = q;
    const NetworkOutcome out = design_network(e, choice);
    return out.designed() && least_c1(held_coil_of(out.network), span) >= floor;
}

TEST(C1Floor, AtTheDesignsFrequencyTheLeastQIsTheValvesClosedForm)
{
    struct Case {
        Entries entries;
        double floor;
    };
    for (const Case c :
         {Case{{2000, 400, 12, 28.85, 75}, 40}, Case{{2500, 500, 12, 14.175, 50}, 70},
          Case{{3000, 250, 10, 3.65, 50}, 300}, Case{{800, 300, 3, 21, 600}, 25}}) {
        for (const QMethod method : {QMethod::classic, QMethod::total}) {
            const NetworkChoice choice{classic_factor, method};
            const HeldSpan span{{c.entries.frequency}, c.entries.load_resistance, std::nullopt};
            const std::optional<double> q = q_min_for_c1(c.entries, choice, span, c.floor);
            ASSERT_TRUE(q) << c.floor;
            const Network n = design_network(c.entries, choice).network;
            const Match match{n.anode_load_resistance, c.entries.loaded_q, c.entries.frequency,
                              c.entries.load_resistance};
            const double reference = least_q_for_tube(method, match, c.floor);
            // Rounded up to a hundredth: never below the closed form, and
            // no more than a hundredth above it.
            EXPECT_GE(*q, reference) << c.floor;
            EXPECT_LE(*q, reference + 0.01 + 1e-9) << c.floor;
            EXPECT_NEAR(*q * 100, std::round(*q * 100), 1e-9);
        }
    }
}

TEST(C1Floor, OverABandAndItsLoadsTheQFoundIsTheLeastThatWorks)
{
    struct Case {
        std::string_view name;
        Entries centre;
        double low, high;
        std::optional<double> swr;
        double floor;
    };
    const Case cases[] = {
        {"10 m into 75 ohm at SWR 2", {2000, 400, 12, 28.85, 75}, 28, 29.7, 2.0, 25},
        {"20 m into 50 ohm", {2500, 500, 12, 14.175, 50}, 14, 14.35, std::nullopt, 60},
        {"20 m at SWR 3", {2500, 500, 12, 14.175, 50}, 14, 14.35, 3.0, 60},
    };
    for (const Case& c : cases) {
        for (const QMethod method : {QMethod::classic, QMethod::total}) {
            const NetworkChoice choice{classic_factor, method};
            const HeldSpan span{{c.low, c.high}, c.centre.load_resistance, c.swr};
            const std::optional<double> q = q_min_for_c1(c.centre, choice, span, c.floor);
            ASSERT_TRUE(q) << c.name;
            EXPECT_TRUE(works(c.centre, choice, span, c.floor, *q)) << c.name << " " << *q;
            EXPECT_FALSE(works(c.centre, choice, span, c.floor, *q - 0.01)) << c.name << " " << *q;
            // The edges and the loads ask for more than the design's own C1.
            const HeldSpan own{{c.centre.frequency}, c.centre.load_resistance, std::nullopt};
            EXPECT_GE(*q, *q_min_for_c1(c.centre, choice, own, c.floor)) << c.name;
        }
    }
}

TEST(C1Floor, AFloorNoQReachesHasNoLeastQ)
{
    const Entries e{2000, 400, 12, 28.85, 75};
    const HeldSpan span{{28, 29.7}, 75, std::nullopt};
    EXPECT_FALSE(q_min_for_c1(e, {}, span, 1e9));
    // An entry that is not positive leaves nothing to search.
    Entries bad = e;
    bad.anode_current = 0;
    EXPECT_FALSE(q_min_for_c1(bad, {}, span, 10));
}

}  // namespace
}  // namespace pitank::design
