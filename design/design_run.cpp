#include "design/design_run.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "design/anode_swing.h"
#include "design/decibels.h"
#include "design/harmonics.h"
#include "design/held_network.h"
#include "design/ladder.h"
#include "design/pulse_harmonics.h"
#include "design/round_wire_coil.h"
#include "design/tube_capacitance.h"

namespace pitank::design {

namespace {

// The capacitor from the anode to earth that the valve's own capacitance
// stands across: the first part, when it is one.
const Part* anode_capacitor(const Parts& parts)
{
    if (parts.empty()) return nullptr;
    const Part& first = parts.front();
    const bool to_earth = first.placement == Placement::shunt;
    return to_earth && first.element == Element::capacitor ? &first : nullptr;
}

// The tank coil: the first inductor in the line.
const Part* tank_coil(const Parts& parts)
{
    // std::find_if, not std::ranges::find_if: the web build's library has no ranges yet.
    const auto coil = std::find_if(parts.begin(), parts.end(), [](const Part& p) {
        return p.placement == Placement::series && p.element == Element::inductor;
    });
    return coil != parts.end() ? &*coil : nullptr;
}

const NetworkType& chosen_type(const Methods& m)
{
    return m.network_type ? *m.network_type : network_types().front();
}

// The network of the methods' type for the entries; the match's refusal
// when R_a is not known.
DesignedNetwork design_network_of(const Entries& e, const Methods& m)
{
    const MatchOutcome start = match_for(e, m.network.factor_k);
    if (!passed(start.refusal)) return {start.refusal, 0, 0, 0, {}, {}};
    if (m.held_inductance)
        return design_held_pi(start.match, m.network.q_method, *m.held_inductance);
    return chosen_type(m).design(start.match, m.network);
}

// The valve's capacitance leaves a capacitor to fit at the anode: the net
// capacitor when it does, the refusal when not.
bool fit_valve(Design& d)
{
    const Part* c1 = anode_capacitor(d.network.parts);
    if (!c1) return true;
    const double net = net_c1(c1->value, d.methods.tube_c);
    if (net > 0) {
        d.c1_net = net;
        return true;
    }
    d.refusal = {Reason::tube_c_too_large, Quantity::tube_c, d.methods.tube_c, c1->value};
    return false;
}

// The valve can swing its anode no further than the supply: a power that
// asks for more is refused. A swing beyond the range of a double belongs to
// entries the network screen designs all the same, and is not refused.
bool within_swing(Design& d)
{
    const Entries& e = d.entries;
    const double swing = anode_swing(output_power(e, d.methods.efficiency),
                                     d.network.anode_load_resistance, e.anode_voltage);
    d.anode_swing = swing;
    if (!(std::isfinite(swing) && swing > 1)) return true;
    d.refusal = {Reason::swing_too_large, Quantity::anode_swing, swing, 1};
    return false;
}

// The level of a harmonic at the load relative to the carrier for the
// conduction angle: the current's own ratio less the network's attenuation.
std::optional<double> harmonic_level(double angle, int harmonic, double attenuation)
{
    const std::optional<double> ratio = pulse_harmonic_ratio(angle, harmonic);
    if (!ratio) return std::nullopt;
    return decibels(*ratio) - attenuation;
}

// The figures of the parts at the output power: they need no coil.
void add_figures(Design& d, const Parts& parts)
{
    const Entries& e = d.entries;
    const double f = e.frequency, r_l = e.load_resistance;
    d.ratings = ladder_ratings(analyse_design(parts, e, d.methods.efficiency), e.anode_voltage);
    if (parts.size() >= 3) d.pi_ratings = pi_ratings(*d.ratings);
    d.h2 = skin_harmonic_attenuation(parts, f, r_l, 2);
    d.h3 = skin_harmonic_attenuation(parts, f, r_l, 3);
    d.q_loaded = loaded_q(parts, f, r_l);
    const double r_a = d.network.anode_load_resistance;
    d.h2_ra = source_harmonic_attenuation(parts, f, r_l, 2, r_a);
    d.h3_ra = source_harmonic_attenuation(parts, f, r_l, 3, r_a);
    if (const std::optional<double> angle = d.methods.conduction_angle) {
        d.h2_dbc = harmonic_level(*angle, 2, *d.h2);
        d.h3_dbc = harmonic_level(*angle, 3, *d.h3);
    }
    d.blocking =
        blocking_capacitor(d.ratings->power_out, r_a, f, d.methods.tube_c, e.anode_voltage);
}

// The winding of the chosen turns of the wire, with the tank coil's RF peak
// across them.
void add_winding(Design& d, std::size_t index, const CoilSizes& sizes)
{
    const double peak = d.ratings->parts[index].peak_voltage;
    d.winding = winding_gap(d.coil->turns, *d.wire_wound, sizes, peak);
}

// The turns of the methods' coil, or the refusal of its method.
ExactTurns chosen_turns(CoilMethod method, const Coil& classic, const ExactTurns& exact,
                        const RoundWireTurns& round)
{
    switch (method) {
        case CoilMethod::exact:
            return exact;
        case CoilMethod::round_wire:
            return {round.refusal, round.turns};
        case CoilMethod::classic:
            break;
    }
    return {{}, classic.turns};
}

// The coil by every formula, the chosen one's turns in d.coil, and the
// winding of those turns.
void add_coil(Design& d, const CoilSizes& sizes, double power)
{
    const Part* coil = tank_coil(d.network.parts);
    if (!coil) return;
    const CoilOutcome classic = design_coil(coil->value, power, d.entries.frequency, sizes);
    if (!classic.designed()) {
        d.refusal = classic.refusal;
        return;
    }
    d.coil = classic.coil;
    d.turns_classic = classic.coil.turns;
    const ExactTurns exact = exact_turns(coil->value, sizes);
    d.exact_refusal = exact.refusal;
    if (exact.designed()) d.turns_exact = exact.turns;
    d.wire_wound = d.methods.wire_diameter.value_or(classic.coil.wire_diameter);
    const RoundWireTurns round = round_wire_turns(coil->value, sizes, *d.wire_wound);
    d.round_wire_refusal = round.refusal;
    if (round.designed()) d.turns_round_wire = round.turns;
    const ExactTurns chosen = chosen_turns(d.methods.coil, classic.coil, exact, round);
    if (!chosen.designed()) {
        d.coil.reset();
        d.refusal = chosen.refusal;
        return;
    }
    d.coil->turns = chosen.turns;
    add_winding(d, static_cast<std::size_t>(coil - d.network.parts.data()), sizes);
}

// The Q0 the tank uses: the one given, or the coil's estimate held to its
// ceiling; none when it is to be estimated and there is no coil.
std::optional<std::pair<double, Q0Source>> chosen_q0(Design& d, const Part& coil)
{
    const CoilQChoice& choice = *d.methods.coil_q;
    if (choice.given) return std::pair(*choice.given, Q0Source::given);
    if (!d.coil || !d.sizes) return std::nullopt;
    // The coil is wound of the wire the winding is figured with.
    d.coil_q =
        estimate_coil_q(coil.value, d.entries.frequency, {*d.sizes, d.coil->turns, *d.wire_wound});
    if (d.coil_q->estimate <= d.coil_q->ceiling)
        return std::pair(d.coil_q->estimate, Q0Source::estimate);
    return std::pair(d.coil_q->ceiling, Q0Source::ceiling);
}

// The network retuned for the coil's loss at the Q0, its figures in place of
// the lossless network's; the refusal when no capacitors match.
void add_tank(Design& d)
{
    const Parts& parts = d.network.parts;
    const std::optional<TankPlaces> at = tank_places(parts);
    if (!at) return;
    const std::optional<std::pair<double, Q0Source>> q0 = chosen_q0(d, parts[at->coil]);
    if (!q0) return;
    const Entries& e = d.entries;
    const double r = reactance(parts[at->coil], e.frequency) / q0->first;
    std::optional<Parts> tuned = retune_for_coil_loss(parts, e.frequency, e.load_resistance,
                                                      d.network.anode_load_resistance, r);
    if (!tuned) {
        d.refusal = {Reason::out_of_range, Quantity::unloaded_q, q0->first, 0};
        return;
    }
    const double power = output_power(e, d.methods.efficiency);
    const TankLoss loss = tank_loss(*tuned, at->coil, e.frequency, e.load_resistance, power);
    const double c1 = (*tuned)[at->anode_capacitor].value;
    const double c2 = (*tuned)[at->load_capacitor].value;
    d.tank = TunedTank{q0->first, q0->second, std::move(*tuned), c1, c2, loss};
    add_figures(d, d.tank->parts);
    if (d.winding) add_winding(d, at->coil, *d.sizes);
}

}  // namespace

Design design_run(const Entries& entries, const Methods& methods,
                  const std::optional<CoilSizes>& sizes)
{
    Design d{};
    d.entries = entries;
    d.methods = methods;
    d.sizes = sizes;
    d.network = design_network_of(entries, methods);
    if (!passed(d.network.refusal)) {
        d.refusal = d.network.refusal;
        return d;
    }
    const double power = supplied_power(entries);
    // The network screen designs whatever the power, and its row is written;
    // only the coil screen refuses a power it cannot compute with, as a
    // design not yet made: with the sizes asked, the design is refused.
    if (!std::isfinite(power) && sizes) {
        d.refusal = {Reason::too_large, Quantity::supplied_power, power,
                     std::numeric_limits<double>::max()};
        return d;
    }
    if (!fit_valve(d)) return d;
    if (std::isfinite(power)) d.supplied_power = power;
    if (!within_swing(d)) return d;
    add_figures(d, d.network.parts);
    if (sizes) add_coil(d, *sizes, power);
    if (methods.coil_q && passed(d.refusal)) add_tank(d);
    return d;
}

bool network_stands(const Design& d)
{
    return passed(d.network.refusal) && d.refusal.reason != Reason::tube_c_too_large;
}

}  // namespace pitank::design
