#include "design/ratings.h"

#include <cmath>

#include "design/coil.h"

namespace pitank::design {

double output_power(const Entries& e, double efficiency)
{
    return efficiency * supplied_power(e);
}

Ratings component_ratings(const Entries& e, const Network& n, double efficiency)
{
    const double p = output_power(e, efficiency);
    const double r_a = n.anode_load_resistance, r_l = e.load_resistance;
    Ratings r{};
    r.power_out = p;
    r.c1_peak = std::sqrt(2 * p * r_a);
    r.c1_peak_dc = e.anode_voltage + r.c1_peak;
    r.c1_current = std::sqrt(p * r_a) / n.c1_reactance;
    // The coil carries the load's current and C2's, a quarter period apart.
    const double load_to_c2 = r_l / n.c2_reactance;
    r.l_current = std::sqrt(p / r_l) * std::sqrt(1 + load_to_c2 * load_to_c2);
    r.l_peak = std::sqrt(2.0) * r.l_current * n.inductive_reactance;
    r.c2_peak = std::sqrt(2 * p * r_l);
    r.c2_current = std::sqrt(p * r_l) / n.c2_reactance;
    return r;
}

}  // namespace pitank::design
