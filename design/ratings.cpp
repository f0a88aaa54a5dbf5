#include "design/ratings.h"

#include <cmath>

#include "design/coil.h"

namespace pitank::design {

namespace {
// sqrt(1 + x * x) without overflow. Not std::hypot: the C libraries of
// Linux and Windows round it differently in the last bit, while the basic
// operations and sqrt are rounded exactly everywhere, so every system
// prints the same digits.
double hypot_one(double x)
{
    x = std::fabs(x);
    if (x <= 1) return std::sqrt(1 + x * x);
    const double inverse = 1 / x;
    return x * std::sqrt(1 + inverse * inverse);
}
}  // namespace

double output_power(const Entries& e, double efficiency)
{
    return efficiency * supplied_power(e);
}

Ratings component_ratings(const Entries& e, const Network& n, double efficiency)
{
    const double p = output_power(e, efficiency);
    const double r_a = n.anode_load_resistance, r_l = e.load_resistance;
    // Square roots taken one factor at a time: a product such as P * R_a
    // can overflow where its root does not.
    const double root_p = std::sqrt(p), root_2p = std::sqrt(2 * p);
    Ratings r{};
    r.power_out = p;
    r.c1_peak = root_2p * std::sqrt(r_a);
    r.c1_peak_dc = e.anode_voltage + r.c1_peak;
    r.c1_current = root_p * std::sqrt(r_a) / n.c1_reactance;
    // The coil carries the load's current and C2's, a quarter period apart.
    r.l_current = root_p / std::sqrt(r_l) * hypot_one(r_l / n.c2_reactance);
    r.l_peak = std::sqrt(2.0) * r.l_current * n.inductive_reactance;
    r.c2_peak = root_2p * std::sqrt(r_l);
    r.c2_current = root_p * std::sqrt(r_l) / n.c2_reactance;
    return r;
}

}  // namespace pitank::design
