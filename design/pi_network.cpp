#include "design/pi_network.h"

namespace pitank::design {

Parts pi_parts(const Network& n)
{
    return {shunt_capacitor(n.c1), series_inductor(n.inductance), shunt_capacitor(n.c2)};
}

DesignedNetwork design_pi(const Match& match, QMethod q_method)
{
    const NetworkOutcome out = match_network(match, q_method);
    const Network& n = out.network;
    DesignedNetwork d{out.refusal, n.anode_load_resistance, n.resistance_ratio, 0, {}, {}};
    if (n.resistance_ratio != 0) d.least_q = least_q(q_method, n.resistance_ratio);
    if (!out.designed()) return d;
    d.parts = pi_parts(n);
    d.reactances = {n.c1_reactance, n.inductive_reactance, n.c2_reactance};
    return d;
}

Network pi_view(const DesignedNetwork& d)
{
    Network n{};
    n.anode_load_resistance = d.anode_load_resistance;
    n.resistance_ratio = d.resistance_ratio;
    if (d.parts.size() < 3 || d.reactances.size() < 3) return n;
    n.c1 = d.parts[0].value;
    n.inductance = d.parts[1].value;
    n.c2 = d.parts[2].value;
    n.c1_reactance = d.reactances[0];
    n.inductive_reactance = d.reactances[1];
    n.c2_reactance = d.reactances[2];
    return n;
}

}  // namespace pitank::design
