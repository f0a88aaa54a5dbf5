// The loaded Q from stored energy, omega W / P, of designed networks: the
// sum of the sections' Q's, R_a / X_C1 + R_L / X_C2, which for the total
// method is the Q asked for and for the classic one more than it.
#include <gtest/gtest.h>

#include <cmath>

#include "design/ladder.h"
#include "design/pi_network.h"
#include "seeded_designs.h"

namespace pitank::design {
namespace {

TEST(LoadedQ, TheClassicQ12OfTheWorkedExampleIsQ1PlusQ2)
{
    const Entries worked{2000, 400, 12, 14.2, 75};
    const Network n = design_network(worked).network;
    EXPECT_NEAR(loaded_q(pi_parts(n), 14.2, 75), 13.83, 0.005);
}

TEST(LoadedQ, IsTheSumOfTheSectionsQsAndTheTotalMethodsQ)
{
    for (const auto& [e, n, choice] : seeded_designs(3000)) {
        const double q = loaded_q(pi_parts(n), e.frequency, e.load_resistance);
        const double sections =
            n.anode_load_resistance / n.c1_reactance + e.load_resistance / n.c2_reactance;
        ASSERT_NEAR(q, sections, 1e-12 * sections) << e.loaded_q;
        if (choice.q_method == QMethod::total) {
            ASSERT_NEAR(q, e.loaded_q, 1e-12 * e.loaded_q);
        }
        // The power the analysis is driven with does not change it.
        const LadderAnalysis a = analyse_ladder(pi_parts(n), e.frequency, e.load_resistance, 37);
        ASSERT_NEAR(a.loaded_q, q, 1e-14 * q);
    }
}

}  // namespace
}  // namespace pitank::design
