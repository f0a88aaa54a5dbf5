#include "design/blocking_capacitor.h"

#include <cmath>
#include <numbers>

namespace pitank::design {

namespace {
constexpr double hz_per_mhz = 1e6, f_per_pf = 1e-12;

// omega C_tube R_a, the valve's susceptance against R_a's conductance.
double tube_share(double anode_load, double frequency, double tube_c)
{
    return 2 * std::numbers::pi * frequency * hz_per_mhz * tube_c * f_per_pf * anode_load;
}
}  // namespace

double beyond_blocking(double anode_load, double frequency, double tube_c)
{
    const double b = tube_share(anode_load, frequency, tube_c);
    return anode_load / std::sqrt(1 + b * b);
}

BlockingCapacitor blocking_capacitor(double power, double anode_load, double frequency,
                                     double tube_c, double anode_voltage)
{
    const double b = tube_share(anode_load, frequency, tube_c);
    const double beyond = anode_load / std::sqrt(1 + b * b);
    const double reactance = blocking_reactance_share * beyond;
    const double omega = 2 * std::numbers::pi * frequency * hz_per_mhz;
    const double current = std::sqrt(power / anode_load) * std::sqrt(1 + b * b);
    return {1 / (omega * reactance * f_per_pf), current, std::numbers::sqrt2 * current * reactance,
            anode_voltage};
}

}  // namespace pitank::design
