#include "design/held_network.h"

#include <cmath>

#include "design/held_inductor.h"
#include "design/network.h"
#include "design/pi_network.h"

namespace pitank::design {

DesignedNetwork design_held_pi(const Match& m, QMethod q_method, double inductance)
{
    DesignedNetwork d{{}, m.anode_load_resistance, 0, 0, {}, {}};
    if (!store_normal(d.resistance_ratio, m.anode_load_resistance / m.load_resistance, d.refusal,
                      Quantity::resistance_ratio))
        return d;
    d.least_q = least_q(q_method, d.resistance_ratio);
    if (!(std::isfinite(inductance) && inductance > 0)) {
        d.refusal = {Reason::not_positive, Quantity::held_inductance, inductance, 0};
        return d;
    }
    const double f = m.frequency;
    const HeldMatch held =
        match_held_coil({inductance, m.anode_load_resistance}, f, m.load_resistance);
    if (held.status != HeldStatus::matched) {
        d.refusal = {Reason::coil_too_large, Quantity::held_inductance, inductance,
                     held.largest_inductance};
        return d;
    }
    Network n{};
    n.c1 = held.pair.c1;
    n.c2 = held.pair.c2;
    n.inductance = inductance;
    if (!store_normal(n.c1_reactance, 1'000'000 / ((n.c1 * two_pi) * f), d.refusal,
                      Quantity::reactance, c1_name) ||
        !store_normal(n.c2_reactance, 1'000'000 / ((n.c2 * two_pi) * f), d.refusal,
                      Quantity::reactance, c2_name) ||
        !store_normal(n.inductive_reactance, inductance * (f * two_pi), d.refusal,
                      Quantity::reactance, l_name))
        return d;
    d.parts = pi_parts(n);
    d.reactances = {n.c1_reactance, n.inductive_reactance, n.c2_reactance};
    return d;
}

HeldCoil held_coils_of(const DesignedNetwork& d)
{
    const Network n = pi_view(d);
    HeldCoil coil{n.inductance, n.anode_load_resistance, n.c2};
    if (d.parts.size() >= 4) {
        const Part& l2 = d.parts[3];
        if (l2.placement == Placement::series && l2.element == Element::inductor)
            coil.output_inductance = l2.value;
    }
    return coil;
}

double own_q(const DesignedNetwork& d, QMethod q_method, double load_resistance)
{
    const Network n = pi_view(d);
    const double q1 = n.anode_load_resistance / n.c1_reactance;
    return q_method == QMethod::total ? q1 + load_resistance / n.c2_reactance : q1;
}

}  // namespace pitank::design
