#include "design/design_run.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/harmonics.h"
#include "design/held_network.h"
#include "design/ladder.h"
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

// The figures of the network at the output power: they need no coil.
void add_figures(Design& d)
{
    const Entries& e = d.entries;
    const Parts& parts = d.network.parts;
    d.ratings = ladder_ratings(analyse_design(parts, e, d.methods.efficiency), e.anode_voltage);
    if (parts.size() >= 3) d.pi_ratings = pi_ratings(*d.ratings);
    d.h2 = harmonic_attenuation(parts, e.frequency, e.load_resistance, 2);
    d.h3 = harmonic_attenuation(parts, e.frequency, e.load_resistance, 3);
    d.q_loaded = loaded_q(parts, e.frequency, e.load_resistance);
}

// The coil by both formulas, the chosen one's turns in d.coil.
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
    if (d.methods.coil == CoilMethod::classic) return;
    if (exact.designed()) {
        d.coil->turns = exact.turns;
        return;
    }
    d.coil.reset();
    d.refusal = exact.refusal;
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
    add_figures(d);
    if (sizes) add_coil(d, *sizes, power);
    return d;
}

bool network_stands(const Design& d)
{
    return passed(d.network.refusal) && d.refusal.reason != Reason::tube_c_too_large;
}

}  // namespace pitank::design
