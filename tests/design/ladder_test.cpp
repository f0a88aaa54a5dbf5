// The analysis of a ladder: small networks worked out by hand, the
// identities of a matched lossless Pi, and a lossy coil's share of the
// power.
#include "design/ladder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "design/network.h"
#include "design/pi_network.h"
#include "design/q_methods.h"

namespace pitank::design {
namespace {

constexpr double f = 10;  // MHz
constexpr double omega = two_pi * f * 1e6;

// A capacitor or coil of the reactance |x| (ohm) at f.
Part capacitor_of(Placement placement, double x)
{
    return {placement, Element::capacitor, 1e6 / (two_pi * f * x)};
}

Part coil_of(Placement placement, double x, Loss loss = {})
{
    return {placement, Element::inductor, x / (two_pi * f), loss};
}

bool near(Complex got, Complex want, double relative = 1e-13)
{
    return std::abs(got - want) <= relative * std::abs(want);
}

// The ratio of the L-network's match of 200 ohm to 50 ohm: Q = sqrt(3).
const double l_match_q = std::sqrt(3.0);

struct Worked {
    std::string_view name;
    std::vector<Part> parts;
    Complex load, input, transfer;
    double loaded_q;
};

TEST(Ladder, SmallNetworksGiveTheImpedancesWorkedByHand)
{
    using enum Placement;
    // clang-format off
    const Worked cases[] = {
        {"no parts", {}, {50, 20}, {50, 20}, {50, 20}, 0},
        {"coil in the line", {coil_of(series, 30)}, 40, {40, 30}, 40, 30.0 / 80},
        {"capacitor across", {capacitor_of(shunt, 100)}, 100, {50, -50}, {50, -50}, 0.5},
        {"capacitor in the line", {capacitor_of(series, 30)}, 40, {40, -30}, 40, 30.0 / 80},
        {"coil across", {coil_of(shunt, 100)}, 100, {50, 50}, {50, 50}, 0.5},
        {"coil with its loss into a short", {coil_of(series, 30, {LossKind::series_resistance, 2})},
         0, {2, 30}, 0, 30.0 / 4},
        // C across 200 ohm, L in the line to 50 ohm: the anode sees 200 ohm,
        // and the load's voltage lags the anode's current by 60 degrees.
        {"L-match", {capacitor_of(shunt, 200 / l_match_q), coil_of(series, 50 * l_match_q)}, 50,
         200, {50, -50 * l_match_q}, l_match_q},
    };
    // clang-format on
    for (const Worked& c : cases) {
        const LadderAnalysis a = analyse_ladder(c.parts, f, c.load, 2);
        EXPECT_TRUE(near(a.input_impedance, c.input)) << c.name << " " << a.input_impedance;
        EXPECT_TRUE(near(a.transfer_impedance, c.transfer))
            << c.name << " " << a.transfer_impedance;
        EXPECT_NEAR(a.loaded_q, c.loaded_q, 1e-13) << c.name;
        // The power asked goes in: the anode's current and voltage carry
        // it, the load and the losses take it, and the energy is Q P / omega.
        const double anode_power = std::real(a.anode_voltage * std::conj(a.anode_current)) / 2;
        EXPECT_NEAR(anode_power, 2, 1e-13) << c.name;
        EXPECT_NEAR(std::norm(a.anode_current) * a.input_impedance.real() / 2, 2, 1e-13) << c.name;
        double lost = 0, stored = 0;
        for (const PartState& p : a.parts) lost += p.power_lost, stored += p.stored_energy;
        EXPECT_NEAR(a.power_load + lost, 2, 1e-13) << c.name;
        EXPECT_NEAR(a.stored_energy, stored, 1e-13 * stored) << c.name;
        EXPECT_NEAR(a.stored_energy * omega / 2, c.loaded_q, 1e-13) << c.name;
        EXPECT_TRUE(near(a.load_voltage, a.load_current * c.load)) << c.name;
    }
}

TEST(Ladder, EveryNodeAndPartOfTheLMatch)
{
    const Parts parts{capacitor_of(Placement::shunt, 200 / l_match_q),
                      coil_of(Placement::series, 50 * l_match_q)};
    // 1 W: 20 V peak at the 200 ohm anode, 10 V at the 50 ohm load.
    const LadderAnalysis a = analyse_ladder(parts, f, 50, 1);
    const PartState &c = a.parts[0], &l = a.parts[1];
    EXPECT_NEAR(std::abs(a.anode_voltage), 20, 1e-13);
    EXPECT_NEAR(std::abs(a.load_voltage), 10, 1e-13);
    EXPECT_EQ(c.node_voltage, a.anode_voltage);
    EXPECT_EQ(c.voltage, a.anode_voltage);
    EXPECT_EQ(l.node_voltage, a.anode_voltage);
    EXPECT_TRUE(near(l.voltage, a.anode_voltage - a.load_voltage, 1e-14));
    // The capacitor's current leads its voltage by a quarter period, the
    // coil's voltage leads its current; the coil carries the load's.
    EXPECT_TRUE(near(c.current, c.voltage * Complex{0, l_match_q / 200}));
    EXPECT_TRUE(near(l.voltage, l.current * Complex{0, 50 * l_match_q}));
    EXPECT_EQ(l.current, a.load_current);
    EXPECT_TRUE(near(a.anode_current, c.current + l.current));
    // The average energies: C |V|^2 / 4 and L |I|^2 / 4.
    EXPECT_NEAR(c.stored_energy, parts[0].value * 1e-12 * std::norm(c.voltage) / 4,
                1e-13 * c.stored_energy);
    EXPECT_NEAR(l.stored_energy, parts[1].value * 1e-6 * std::norm(l.current) / 4,
                1e-13 * l.stored_energy);
}

struct Matched {
    std::string_view name;
    Entries entries;
    NetworkChoice choice;
};

// A matched lossless Pi at its frequency into its load: the anode sees R_a,
// |Z_T| is sqrt(R_a R_L), the load takes the power put in, and the loaded Q
// from the stored energy is the sections' Q1 + Q2, which the total method
// asks for.
TEST(Ladder, AMatchedLosslessPiHasTheMatchsIdentities)
{
    // clang-format off
    const Matched cases[] = {
        {"typical",              {2000, 400, 12, 14.2, 75}, {}},
        {"typical, total Q",     {2000, 400, 12, 14.2, 75}, {classic_factor, QMethod::total}},
        {"handbook",             {2000, 500, 10, 7, 50},    {}},
        {"handbook, total Q",    {2000, 500, 10, 7, 50},    {classic_factor, QMethod::total}},
        {"low ratio, class AB",  {800, 300, 3, 28.5, 600},  {1.5, QMethod::classic}},
        {"R_a below R_L, total", {500, 400, 5, 3.6, 1000},  {classic_factor, QMethod::total}},
        {"at the boundary",      {50, 100, 2, 14.2, 51},    {}},
    };
    // clang-format on
    for (const Matched& c : cases) {
        const Entries& e = c.entries;
        const NetworkOutcome out = design_network(e, c.choice);
        ASSERT_EQ(out.status(), NetworkStatus::designed) << c.name;
        const Network& n = out.network;
        const double r_a = n.anode_load_resistance, r_l = e.load_resistance, p = 560;
        const LadderAnalysis a = analyse_ladder(pi_parts(n), e.frequency, r_l, p);
        EXPECT_NEAR(a.input_impedance.real(), r_a, 1e-12 * r_a) << c.name;
        EXPECT_NEAR(a.input_impedance.imag(), 0, 1e-12 * r_a) << c.name;
        EXPECT_NEAR(std::abs(a.transfer_impedance), std::sqrt(r_a * r_l),
                    1e-12 * std::sqrt(r_a * r_l))
            << c.name;
        EXPECT_NEAR(a.power_load, p, 1e-12 * p) << c.name;
        EXPECT_NEAR(std::norm(a.load_voltage) / (2 * r_l), p, 1e-12 * p) << c.name;
        const double q1_plus_q2 = r_a / n.c1_reactance + r_l / n.c2_reactance;
        EXPECT_NEAR(a.loaded_q, q1_plus_q2, 1e-12 * q1_plus_q2) << c.name;
        if (c.choice.q_method == QMethod::total) {
            EXPECT_NEAR(a.loaded_q, e.loaded_q, 1e-12 * e.loaded_q) << c.name;
        }
    }
    // The classic Q of 12 is the input section's alone: by stored energy
    // the typical network's Q is 13.83.
    const NetworkOutcome typical = design_network({2000, 400, 12, 14.2, 75});
    EXPECT_NEAR(analyse_ladder(pi_parts(typical.network), 14.2, 75, 1).loaded_q, 13.83, 0.005);
}

struct Lossy {
    std::string_view name;
    Loss loss;
    double resistance;  // ohm, what the loss is at 14.2 MHz
};

// A coil with a loss takes its share of the power: what the load gets and
// what the coil loses add up to what goes in, and the coil's share is
// |I_L|^2 R / 2, whether the loss is given as a resistance or an unloaded Q.
TEST(Ladder, ALossyCoilTakesItsShareOfThePower)
{
    const Network n = design_network({2000, 400, 12, 14.2, 75}).network;
    const double x_l = n.inductive_reactance;
    // clang-format off
    const Lossy cases[] = {
        {"2 ohm",             {LossKind::series_resistance, 2},   2},
        {"unloaded Q 200",    {LossKind::unloaded_q, 200},        x_l / 200},
        {"unloaded Q 40",     {LossKind::unloaded_q, 40},         x_l / 40},
        {"lossless",          {},                                 0},
    };
    // clang-format on
    for (const Lossy& c : cases) {
        Parts parts = pi_parts(n);
        parts[1].loss = c.loss;
        EXPECT_NEAR(loss_resistance(parts[1], 14.2), c.resistance, 1e-12 * x_l) << c.name;
        const double p = 560;
        const LadderAnalysis a = analyse_ladder(parts, 14.2, 75, p);
        const PartState& coil = a.parts[1];
        EXPECT_NEAR(coil.power_lost, std::norm(coil.current) * c.resistance / 2, 1e-12 * p)
            << c.name;
        EXPECT_NEAR(a.power_load + coil.power_lost, p, 1e-12 * p) << c.name;
        EXPECT_NEAR(a.parts[0].power_lost + a.parts[2].power_lost, 0, 0) << c.name;
        // The anode's voltage and current carry the power in, through the
        // input impedance the loss has moved off R_a.
        EXPECT_NEAR(std::real(a.anode_voltage * std::conj(a.anode_current)) / 2, p, 1e-12 * p)
            << c.name;
        EXPECT_NEAR(std::norm(a.anode_current) * a.input_impedance.real() / 2, p, 1e-12 * p)
            << c.name;
        EXPECT_EQ(c.resistance == 0, a.power_load == p) << c.name;
    }
}

}  // namespace
}  // namespace pitank::design
