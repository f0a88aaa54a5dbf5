#include "design/mid_resistance.h"

#include <cmath>

namespace pitank::design {

double mid_resistance(const MidResistance& mid, double r_a, double r_l)
{
    // The square root of each, not of the product, so that the product of
    // two large resistances cannot overflow.
    return mid.geometric ? std::sqrt(r_a) * std::sqrt(r_l) : mid.ohms;
}

}  // namespace pitank::design
