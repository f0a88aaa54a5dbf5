#include "design/pi_network.h"

namespace pitank::design {

Parts pi_parts(const Network& n)
{
    return {shunt_capacitor(n.c1), series_inductor(n.inductance), shunt_capacitor(n.c2)};
}

DesignedNetwork design_pi(const Entries& entries, const NetworkChoice& choice)
{
    const NetworkOutcome out = design_network(entries, choice);
    const Network& n = out.network;
    DesignedNetwork d{out.status, n.anode_load_resistance, n.resistance_ratio, 0, {}, {}};
    if (n.resistance_ratio != 0) d.least_q = least_q(choice.q_method, n.resistance_ratio);
    if (out.status != NetworkStatus::designed) return d;
    d.parts = pi_parts(n);
    d.reactances = {n.c1_reactance, n.inductive_reactance, n.c2_reactance};
    return d;
}

DesignedNetwork design_pi_classic(const Entries& entries, double factor_k)
{
    return design_pi(entries, {factor_k, QMethod::classic});
}

DesignedNetwork design_pi_total(const Entries& entries, double factor_k)
{
    return design_pi(entries, {factor_k, QMethod::total});
}

}  // namespace pitank::design
