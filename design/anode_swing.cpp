#include "design/anode_swing.h"

#include <cmath>

namespace pitank::design {

double anode_swing(double power, double anode_load, double anode_voltage)
{
    return std::sqrt(2 * power * anode_load) / anode_voltage;
}

}  // namespace pitank::design
