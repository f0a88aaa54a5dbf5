// The shunt-fed anode: the blocking capacitor against the impedance beyond
// it worked with complex numbers and the published figures, and the anode's
// swing against the closed form of the entries and the methods.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "design/anode_swing.h"
#include "design/blocking_capacitor.h"
#include "design/design_run.h"
#include "design/network.h"
#include "tests/support/case_table.h"

namespace pitank::design {
namespace {

using test::CaseName;
using test::NamedCase;

constexpr double two_pi = 2 * std::numbers::pi;

struct Fed : NamedCase {
    double power, anode_load, frequency, tube_c;
};

class BlockingCapacitorCase : public testing::TestWithParam<Fed> {};

// The network beyond Cp as an admittance 1 / R_a - j omega C_tube, Cp's
// reactance against it, its current as the anode's RMS voltage
// sqrt(P R_a) over that impedance.
TEST_P(BlockingCapacitorCase, MeetsTheImpedanceBeyondIt)
{
    const Fed& c = GetParam();
    const double omega = two_pi * c.frequency * 1e6;
    const std::complex<double> admittance{1 / c.anode_load, -omega * c.tube_c * 1e-12};
    const double beyond = 1 / std::abs(admittance);
    EXPECT_NEAR(beyond_blocking(c.anode_load, c.frequency, c.tube_c), beyond, 1e-12 * beyond);
    const BlockingCapacitor cp =
        blocking_capacitor(c.power, c.anode_load, c.frequency, c.tube_c, 3000);
    const double reactance = 1 / (omega * cp.min_pf * 1e-12);
    EXPECT_NEAR(reactance, 0.05 * beyond, 1e-12 * beyond);
    const double current = std::sqrt(c.power * c.anode_load) / beyond;
    EXPECT_NEAR(cp.current_a, current, 1e-12 * current);
    EXPECT_NEAR(cp.rf_peak_v, std::sqrt(2.0) * current * reactance, 1e-12 * current * reactance);
    EXPECT_EQ(cp.dc_v, 3000);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockingCapacitorCase,
                         testing::Values(Fed{"NoValveCapacitance", 560, 2500, 14.2, 0},
                                         Fed{"Published", 1500, 1250, 29.7, 40},
                                         Fed{"LowBand", 400, 4000, 1.9, 15}),
                         CaseName{});

TEST(BlockingCapacitor, MeetsThePublishedFigures)
{
    // R_a 1250 ohm with 40 pF at 29.7 MHz, 1500 W.
    EXPECT_NEAR(beyond_blocking(1250, 29.7, 40), 133.2, 0.05);
    EXPECT_NEAR(blocking_capacitor(1500, 1250, 29.7, 40, 2500).current_a, 10.28, 0.005);
}

struct Swing : NamedCase {
    double efficiency, factor_k;
    bool refused;
};

class AnodeSwingCase : public testing::TestWithParam<Swing> {};

// P = eff V I into R_a = V / (K I): the peak sqrt(2 P R_a) over V is
// sqrt(2 eff / K) whatever the entries, and a swing above 1 is refused
// with the swing as the value and 1 as the limit.
TEST_P(AnodeSwingCase, IsTheClosedFormOfEfficiencyAndK)
{
    const Swing& c = GetParam();
    Methods m;
    m.efficiency = c.efficiency;
    m.network.factor_k = c.factor_k;
    for (const Entries e : {Entries{2000, 400, 12, 14.2, 75}, Entries{2000, 500, 12, 7, 50},
                            Entries{800, 250, 10, 3.6, 50}, Entries{4000, 1200, 14, 28.5, 75}}) {
        const Design d = design_run(e, m);
        const double swing = std::sqrt(2 * c.efficiency / c.factor_k);
        ASSERT_TRUE(d.anode_swing) << e.frequency;
        EXPECT_NEAR(*d.anode_swing, swing, 1e-14) << e.frequency;
        EXPECT_EQ(d.refusal.reason, c.refused ? Reason::swing_too_large : Reason::none);
        if (c.refused) {
            EXPECT_EQ(d.refusal.quantity, Quantity::anode_swing);
            EXPECT_EQ(d.refusal.value, *d.anode_swing);
            EXPECT_EQ(d.refusal.limit, 1);
            EXPECT_FALSE(d.ratings || d.blocking);
        }
    }
}

// The full-screen program's own efficiency and K swing the anode to
// sqrt(0.7) of its supply: none of its designs is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnodeSwingCase,
    testing::Values(Swing{"TheProgramsOwn", default_efficiency, classic_factor, false},
                    Swing{"ClassAbAtEighty", 0.8, 1.5, true},
                    Swing{"ClassAbAtSeventy", 0.7, 1.5, false}, Swing{"KOf1_25", 0.7, 1.25, true},
                    Swing{"FullEfficiencyAtKOf2_5", 1, 2.5, false},
                    Swing{"FullEfficiencyAtKOf1_9", 1, 1.9, true}),
    CaseName{});

TEST(AnodeSwing, IsThePeakOverTheSupply)
{
    // 560 W into 2500 ohm: sqrt(2 * 560 * 2500) = 1673.32 V on 2000 V.
    EXPECT_NEAR(anode_swing(560, 2500, 2000), 1673.3200530681513 / 2000, 1e-15);
}

}  // namespace
}  // namespace pitank::design
