#include "design/held_network.h"

#include <cmath>

namespace pitank::design {

HeldNetworkOutcome design_held_network(const Entries& entries, const NetworkChoice& choice,
                                       double inductance)
{
    HeldNetworkOutcome out{HeldStatus::invalid, {}, 0};
    // R_a and the ratio come before any Q is asked for: any Q above zero
    // gives them bit for bit as a design from a Q does.
    Entries e = entries;
    e.loaded_q = 1;
    const NetworkOutcome first = design_network(e, choice);
    if (first.status == NetworkStatus::invalid) return out;
    Network& n = out.network;
    n.anode_load_resistance = first.network.anode_load_resistance;
    n.resistance_ratio = first.network.resistance_ratio;
    const double f = e.frequency, r_a = n.anode_load_resistance;
    const HeldMatch m = match_held_coil({inductance, r_a}, f, e.load_resistance);
    out.status = m.status;
    out.largest_inductance = m.largest_inductance;
    if (m.status != HeldStatus::matched) return out;
    n.c1 = m.pair.c1;
    n.c2 = m.pair.c2;
    n.inductance = inductance;
    n.c1_reactance = 1'000'000 / ((n.c1 * two_pi) * f);
    n.c2_reactance = 1'000'000 / ((n.c2 * two_pi) * f);
    n.inductive_reactance = inductance * (f * two_pi);
    return out;
}

}  // namespace pitank::design
