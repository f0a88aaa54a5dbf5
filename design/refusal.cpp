#include "design/refusal.h"

#include <cmath>
#include <limits>

namespace pitank::design {

namespace {
// The end of the normal range a value lies beyond: the greatest double for
// one that overflowed, the least normal one for one that vanished.
double range_end(double value)
{
    using limits = std::numeric_limits<double>;
    if (std::isnan(value)) return limits::quiet_NaN();
    return std::fabs(value) >= 1 ? limits::max() : limits::min();
}
}  // namespace

Refusal out_of_range(Quantity quantity, double value, PartName part)
{
    return {Reason::out_of_range, quantity, value, range_end(value), part};
}

bool store_normal(double& field, double value, Refusal& refusal, Quantity quantity, PartName part)
{
    if (!std::isnormal(value)) {
        refusal = out_of_range(quantity, value, part);
        return false;
    }
    field = value;
    return true;
}

}  // namespace pitank::design
