// One design run: each refusal with the quantity that stopped it and its
// limit, what a refused design still knows, and a made design that is its
// pieces digit for digit.
#include "design/design_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "design/coil.h"
#include "design/exact_coil.h"
#include "design/harmonics.h"
#include "design/network.h"
#include "design/pi_network.h"
#include "design/q_methods.h"
#include "design/ratings.h"
#include "design/round_wire_coil.h"
#include "design/tube_capacitance.h"

namespace pitank::design {
namespace {

constexpr double max = std::numeric_limits<double>::max();
constexpr double least_normal = std::numeric_limits<double>::min();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr Entries typical{2000, 400, 12, 14.2, 75};

// The methods of a case: the program's own but for what the case names.
struct Asked {
    QMethod q_method = QMethod::classic;
    double factor_k = classic_factor;
    double tube_c = 0;
    CoilMethod coil = CoilMethod::classic;
};

Methods methods_of(const Asked& a)
{
    Methods m;
    m.network = {a.factor_k, a.q_method};
    m.tube_c = a.tube_c;
    m.coil = a.coil;
    return m;
}

struct Refused {
    std::string_view name;
    Entries entries;
    Asked asked;
    std::optional<CoilSizes> sizes;
    Reason reason;
    Quantity quantity;
    PartName part;
    double limit;  // NaN: a value refused as none has no limit
};

using R = Reason;
using Q = Quantity;
constexpr PartName no_part{};
constexpr QMethod total = QMethod::total;
constexpr CoilMethod exact = CoilMethod::exact;
constexpr CoilMethod round_wire = CoilMethod::round_wire;

// clang-format off
const Refused refusals[] = {
    {"ZeroVoltage",        {0, 400, 12, 14.2, 75},            {},              {},                R::not_positive,     Q::anode_voltage,         no_part, 0},
    {"NegativeCurrent",    {2000, -400, 12, 14.2, 75},        {},              {},                R::not_positive,     Q::anode_current,         no_part, 0},
    {"ZeroQ",              {2000, 400, 0, 14.2, 75},          {},              {},                R::not_positive,     Q::loaded_q,              no_part, 0},
    {"NoneFrequency",      {2000, 400, 12, NAN, 75},          {},              {},                R::not_positive,     Q::frequency,             no_part, 0},
    {"NegativeLoad",       {2000, 400, 12, 14.2, -75},        {},              {},                R::not_positive,     Q::load_resistance,       no_part, 0},
    {"ZeroFactor",         typical,                           {.factor_k = 0}, {},                R::not_positive,     Q::factor_k,              no_part, 0},
    {"EndlessFactor",      typical,                           {.factor_k = inf}, {},              R::too_large,        Q::factor_k,              no_part, max},
    {"AnodeLoadOverflows", {1e150, 1e-300, 12, 14.2, 75},     {},              {},                R::out_of_range,     Q::anode_load_resistance, no_part, max},
    {"AnodeLoadVanishes",  {1e-300, 1e12, 12, 14.2, 75},      {},              {},                R::out_of_range,     Q::anode_load_resistance, no_part, least_normal},
    {"TinyFactorOverflows", typical,                          {.factor_k = 1e-306}, {},           R::out_of_range,     Q::anode_load_resistance, no_part, max},
    {"C1ReactanceOverflows", {1e100, 400, 1e-300, 14.2, 75},  {},              {},                R::out_of_range,     Q::reactance,             c1_name, max},
    {"RatioOverflows",     {1e100, 400, 12, 14.2, 1e-300},    {},              {},                R::out_of_range,     Q::resistance_ratio,      no_part, max},
    // The ratio's overflow is the ratio's, whichever Q is defined: it was
    // once blamed on the reactance of C1, which the total Q has not reached.
    {"TotalRatioOverflows", {2000, 400, 12, 14.2, 1e-310},    {.q_method = total}, {},            R::out_of_range,     Q::resistance_ratio,      no_part, max},
    {"QSquaredOverflows",  {2000, 400, 1e200, 14.2, 75},      {},              {},                R::too_large,        Q::loaded_q,              no_part, std::sqrt(max)},
    {"Ratio",              {2000, 400, 5, 14.2, 75},          {},              {},                R::ratio_too_large,  Q::loaded_q,              no_part, std::sqrt(2500.0 / 75 - 1)},
    {"RatioEqualToQ2Plus1", {50, 100, 2, 14.2, 50},           {},              {},                R::ratio_too_large,  Q::loaded_q,              no_part, 2},
    {"TotalRatio",         {2000, 400, 5, 14.2, 75},          {.q_method = total}, {},            R::ratio_too_large,  Q::loaded_q,              no_part, std::sqrt(2500.0 / 75 - 1)},
    {"TotalRatioBelowOne", {200, 400, 1, 14.2, 750},          {.q_method = total}, {},            R::ratio_too_large,  Q::loaded_q,              no_part, std::sqrt(750 / 250.0 - 1)},
    {"C2ReactanceVanishes", {2000, 1e150, 1e150, 14.2, 75},   {},              {},                R::out_of_range,     Q::reactance,             c2_name, least_normal},
    {"LReactanceVanishes", {2000, 1e-100, 12, 14.2, 1e300},   {},              {},                R::out_of_range,     Q::reactance,             l_name,  max},
    {"C1Vanishes",         {2000, 400, 12, 1e308, 75},        {},              {},                R::out_of_range,     Q::part_value,            c1_name, least_normal},
    {"C2Vanishes",         {2000, 400, 12, 1e300, 1e300},     {},              {},                R::out_of_range,     Q::part_value,            c2_name, least_normal},
    {"LVanishes",          {2000, 1e100, 12, 1e300, 75},      {},              {},                R::out_of_range,     Q::part_value,            l_name,  least_normal},
    {"PowerOverflowsWithACoil", {1e200, 1e200, 12, 14.2, 75}, {},              CoilSizes{5, 7},   R::too_large,        Q::supplied_power,        no_part, max},
    // C1 is 39.999 pF: the valve must stay below it.
    {"Valve",              {2000, 500, 3.5185, 7, 600},       {.tube_c = 40},  {},                R::tube_c_too_large, Q::tube_c,                no_part, 39.99904766205955},
    {"ValveTotal",         {2500, 1000, 12.5, 14, 50},        {.q_method = total, .tube_c = 200}, {}, R::tube_c_too_large, Q::tube_c,          no_part, 96.55084667297675},
    {"NoDiameter",         typical,                           {},              CoilSizes{0, 7},   R::not_positive,     Q::former_diameter,       no_part, 0},
    {"NegativeLength",     typical,                           {},              CoilSizes{5, -1},  R::negative,         Q::winding_length,        no_part, 0},
    {"DiameterBeyondMm",   typical,                           {},              CoilSizes{2e307, 7}, R::too_large,      Q::former_diameter,       no_part, max / 10},
    {"LengthBeyondMm",     typical,                           {},              CoilSizes{5, 2e307}, R::too_large,      Q::winding_length,        no_part, max / 10},
    {"TurnsOverflow",      typical,                           {},              CoilSizes{1e-300, 1e300}, R::out_of_range, Q::turns,              no_part, max},
    {"ExactWithoutLength", typical,                           {.coil = exact}, CoilSizes{5, 0},   R::not_positive,     Q::winding_length,        no_part, 0},
    {"ExactTooShort",      typical,                           {.coil = exact}, CoilSizes{1, 1e-160}, R::out_of_range,  Q::nagaoka_coefficient,   no_part, std::nan("")},
    {"ExactTooSmall",      typical,                           {.coil = exact}, CoilSizes{1e-170, 1e-170}, R::out_of_range, Q::inductance_per_turn, no_part, least_normal},
    // The least wire of 5.25 mm on a former of 4 mm: no turn of it has an inductance.
    {"RoundWireTooThick",  typical,                           {.coil = round_wire}, CoilSizes{0.4, 7}, R::too_large, Q::wire_diameter, no_part, 32 / (M_E * M_E)},
    {"RoundWireWithoutLength", typical,                       {.coil = round_wire}, CoilSizes{5, 0}, R::not_positive, Q::winding_length, no_part, 0},
    // sqrt(2 * 0.7 / 1.25) of the supply.
    {"AnodeSwingsBeyondTheSupply", typical,                   {.factor_k = 1.25}, {},             R::swing_too_large,  Q::anode_swing,           no_part, 1},
};
// clang-format on

class DesignRunRefusal : public testing::TestWithParam<Refused> {};

TEST_P(DesignRunRefusal, NamesTheQuantityAndItsLimitWhereItStopped)
{
    const Refused& c = GetParam();
    const Design d = design_run(c.entries, methods_of(c.asked), c.sizes);
    const Refusal& r = d.refusal;
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_EQ(r.quantity, c.quantity);
    EXPECT_EQ(r.part.element, c.part.element);
    EXPECT_EQ(r.part.number, c.part.number);
    if (std::isnan(c.limit)) {
        EXPECT_TRUE(std::isnan(r.limit)) << r.limit;
    } else {
        EXPECT_NEAR(r.limit, c.limit, 1e-15 * c.limit);
    }
}

INSTANTIATE_TEST_SUITE_P(EachReason, DesignRunRefusal, testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

// What a refused design still knows, and nothing it did not reach.
TEST(DesignRun, ARefusedDesignKeepsWhatItKnewBeforeTheStop)
{
    const Design ratio = design_run({2000, 400, 5, 14.2, 75});
    EXPECT_EQ(ratio.refusal.value, 5);
    EXPECT_EQ(ratio.network.anode_load_resistance, 2500);
    EXPECT_EQ(ratio.network.resistance_ratio, 2500.0 / 75);
    EXPECT_TRUE(ratio.network.parts.empty());
    EXPECT_FALSE(ratio.supplied_power || ratio.pi_ratings || ratio.h2 || ratio.c1_net);

    // The valve's refusal stands on a designed network, and drops its figures.
    Methods valve;
    valve.tube_c = 40;
    const Design tube = design_run({2000, 500, 3.5185, 7, 600}, valve, CoilSizes{5, 7});
    EXPECT_EQ(tube.refusal.value, 40);
    EXPECT_EQ(tube.network.parts.size(), 3u);
    EXPECT_FALSE(network_stands(tube));
    EXPECT_FALSE(tube.supplied_power || tube.ratings || tube.h3 || tube.c1_net || tube.coil);

    // A coil refused keeps the network and its figures; an exact one the
    // classic turns beside it.
    const Design coil = design_run(typical, {}, CoilSizes{0, 7});
    EXPECT_TRUE(network_stands(coil));
    EXPECT_TRUE(coil.supplied_power && coil.pi_ratings && coil.h2);
    EXPECT_FALSE(coil.coil || coil.turns_classic);
    Methods exact_coil;
    exact_coil.coil = CoilMethod::exact;
    const Design flat = design_run(typical, exact_coil, CoilSizes{5, 0});
    EXPECT_FALSE(flat.coil);
    EXPECT_TRUE(flat.turns_classic);
    EXPECT_EQ(flat.exact_refusal.quantity, Quantity::winding_length);

    // Without a coil, a power beyond a double refuses nothing.
    const Design power = design_run({1e200, 1e200, 12, 14.2, 75});
    EXPECT_TRUE(passed(power.refusal));
    EXPECT_FALSE(power.supplied_power);
    EXPECT_FALSE(std::isfinite(power.pi_ratings->power_out));
}

// A made design is its pieces, each as the program computes it alone.
TEST(DesignRun, AMadeDesignIsItsPiecesDigitForDigit)
{
    struct Made {
        Entries entries;
        Asked asked;
        CoilSizes sizes;
    };
    // clang-format off
    const Made cases[] = {
        {typical,                    {},                                 {5, 7}},
        {{3000, 250, 12, 3.65, 50},  {.factor_k = 2.5}, {3, 0}},
        {{2000, 500, 10, 7, 50},     {.q_method = total, .tube_c = 10},  {4, 6}},
        {{500, 400, 5, 3.6, 1000},   {.q_method = total, .coil = exact}, {2.5, 4}},
        {typical,                    {.coil = round_wire},               {5, 7}},
        {{2000, 500, 10, 7, 50},     {.q_method = total, .coil = round_wire}, {6, 12}},
    };
    // clang-format on
    for (const Made& c : cases) {
        const Methods m = methods_of(c.asked);
        const Design d = design_run(c.entries, m, c.sizes);
        const double f = c.entries.frequency;
        ASSERT_TRUE(passed(d.refusal)) << f;
        const Network n = design_network(c.entries, m.network).network;
        EXPECT_EQ(d.network.anode_load_resistance, n.anode_load_resistance) << f;
        ASSERT_EQ(d.network.parts.size(), 3u) << f;
        EXPECT_EQ(d.network.parts[0].value, n.c1) << f;
        EXPECT_EQ(d.network.parts[1].value, n.inductance) << f;
        EXPECT_EQ(d.network.parts[2].value, n.c2) << f;
        EXPECT_EQ(*d.supplied_power, supplied_power(c.entries)) << f;
        const Ratings r = component_ratings(c.entries, n, m.efficiency);
        EXPECT_EQ(d.pi_ratings->power_out, r.power_out) << f;
        EXPECT_EQ(d.pi_ratings->c1_peak_dc, r.c1_peak_dc) << f;
        EXPECT_EQ(d.pi_ratings->l_current, r.l_current) << f;
        EXPECT_EQ(d.pi_ratings->c2_peak, r.c2_peak) << f;
        const Parts parts = pi_parts(n);
        EXPECT_EQ(*d.h2, harmonic_attenuation(parts, f, c.entries.load_resistance, 2)) << f;
        EXPECT_EQ(*d.h3, harmonic_attenuation(parts, f, c.entries.load_resistance, 3)) << f;
        EXPECT_EQ(*d.c1_net, net_c1(n.c1, m.tube_c)) << f;
        const CoilOutcome classic =
            design_coil(n.inductance, supplied_power(c.entries), f, c.sizes);
        const ExactTurns exact_turns_of = exact_turns(n.inductance, c.sizes);
        EXPECT_EQ(*d.turns_classic, classic.coil.turns) << f;
        EXPECT_EQ(d.turns_exact.has_value(), exact_turns_of.designed()) << f;
        const double wire = classic.coil.wire_diameter;
        const RoundWireTurns round = round_wire_turns(n.inductance, c.sizes, wire);
        EXPECT_EQ(d.turns_round_wire.has_value(), round.designed()) << f;
        const double chosen = m.coil == CoilMethod::exact        ? exact_turns_of.turns
                              : m.coil == CoilMethod::round_wire ? round.turns
                                                                 : classic.coil.turns;
        EXPECT_EQ(d.coil->turns, chosen) << f;
        EXPECT_EQ(d.coil->wire_diameter, wire) << f;
        // The winding of the chosen turns of the least wire, the coil's peak across them.
        EXPECT_EQ(d.winding->gap_mm, c.sizes.winding_length * 10 / chosen - wire) << f;
        EXPECT_EQ(d.winding->volts_per_turn_v, r.l_peak / chosen) << f;
    }
}

}  // namespace
}  // namespace pitank::design
