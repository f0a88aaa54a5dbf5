#include "design/tube_capacitance.h"

#include <algorithm>
#include <cmath>

#include "design/network.h"

namespace pitank::design {

double net_c1(double c1, double tube_c)
{
    return c1 - tube_c;
}

double least_q_for_tube(QMethod method, const Match& match, double tube_c)
{
    // C1 = Q1 / (2 pi f R_a): the input section's Q at which C1 is C_tube.
    const double r_a = match.anode_load_resistance;
    const double q1 = tube_c * 1e-6 * two_pi * match.frequency * r_a;
    const double m = r_a / match.load_resistance;
    const double ratio_least = least_q(method, m);
    if (method == QMethod::classic) return std::max(q1, ratio_least);
    // The total Q grows with Q1: add the output section's Q at that Q1.
    const double q2_squared = (1 + q1 * q1) / m - 1;
    if (!(q2_squared > 0)) return ratio_least;
    return std::max(q1 + std::sqrt(q2_squared), ratio_least);
}

}  // namespace pitank::design
