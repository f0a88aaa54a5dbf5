#include "design/pi_l_network.h"

#include <cmath>
#include <limits>

#include "design/network.h"

namespace pitank::design {

namespace {
// The capacitance (pF) and the inductance (uH) of a reactance (ohm) at the
// frequency (MHz), in the order of the Pi's own arithmetic.
double capacitor_of(double reactance, double f)
{
    return 1'000'000 / ((reactance * two_pi) * f);
}

double inductor_of(double reactance, double f)
{
    return reactance / (f * two_pi);
}

// The four reactances of the match through R_mid; false at the first that
// is not a normal number.
bool solve_reactances(const Match& m, double r_mid, PiLReactances& x, Refusal& r)
{
    const double r_a = m.anode_load_resistance, r_l = m.load_resistance, q1 = m.loaded_q;
    const double r_v = r_a / (1 + q1 * q1);
    const double q2 = std::sqrt(r_mid / r_v - 1), q3 = std::sqrt(r_mid / r_l - 1);
    return store_normal(x.c1, r_a / q1, r, Quantity::reactance, c1_name) &&
           store_normal(x.l1, (q1 + q2) * r_v, r, Quantity::reactance, l_name) &&
           store_normal(x.c2, r_mid / (q2 + q3), r, Quantity::reactance, c2_name) &&
           store_normal(x.l2, q3 * r_l, r, Quantity::reactance, l2_name);
}

// The parts of the reactances; false at the first value that is not a
// normal number.
bool store_values(const PiLReactances& x, double f, Parts& parts, Refusal& r)
{
    double c1 = 0, l1 = 0, c2 = 0, l2 = 0;
    if (!store_normal(c1, capacitor_of(x.c1, f), r, Quantity::part_value, c1_name) ||
        !store_normal(l1, inductor_of(x.l1, f), r, Quantity::part_value, l_name) ||
        !store_normal(c2, capacitor_of(x.c2, f), r, Quantity::part_value, c2_name) ||
        !store_normal(l2, inductor_of(x.l2, f), r, Quantity::part_value, l2_name))
        return false;
    parts = pi_l_parts(c1, l1, c2, l2);
    return true;
}
}  // namespace

Parts pi_l_parts(double c1, double l1, double c2, double l2)
{
    return {shunt_capacitor(c1), series_inductor(l1), shunt_capacitor(c2), series_inductor(l2)};
}

double pi_l_least_q(double r_a, double r_mid)
{
    return r_a > r_mid ? std::sqrt(r_a / r_mid - 1) : 0;
}

DesignedNetwork design_pi_l(const Match& m, const NetworkChoice& choice)
{
    const double r_a = m.anode_load_resistance, r_l = m.load_resistance;
    DesignedNetwork d{{}, r_a, 0, 0, {}, {}};
    if (!store_normal(d.resistance_ratio, r_a / r_l, d.refusal, Quantity::resistance_ratio))
        return d;
    const double r_mid = mid_resistance(choice.mid, r_a, r_l);
    if (!(std::isfinite(r_mid) && r_mid > 0)) {
        d.refusal = out_of_range(Quantity::mid_resistance, r_mid);
        return d;
    }
    d.least_q = pi_l_least_q(r_a, r_mid);
    const double q1 = m.loaded_q;
    if (!std::isfinite(q1 * q1 + 1)) {
        d.refusal = {Reason::too_large, Quantity::loaded_q, q1,
                     std::sqrt(std::numeric_limits<double>::max())};
        return d;
    }
    // Equal to either, a section's Q is zero and its coil or C2 vanishes.
    const double limit = std::fmax(r_l, r_a / (1 + q1 * q1));
    if (!(r_mid > limit)) {
        d.refusal = {Reason::mid_too_low, Quantity::mid_resistance, r_mid, limit};
        return d;
    }
    PiLReactances x{};
    if (!solve_reactances(m, r_mid, x, d.refusal) ||
        !store_values(x, m.frequency, d.parts, d.refusal))
        return d;
    d.reactances = {x.c1, x.l1, x.c2, x.l2};
    return d;
}

}  // namespace pitank::design
