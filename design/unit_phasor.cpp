#include "design/unit_phasor.h"

#include <cmath>
#include <limits>

namespace pitank::design {

namespace {
constexpr double radians_per_degree = 0.017453292519943295769236907684886127;

// cos x and sin x for x in [0, pi/4] by their Taylor series to x^24 and
// x^25, whose next terms are below a unit in the last place there.
Complex phasor_near_zero(double x)
{
    const double x2 = x * x;
    double c = 0, s = 0;
    for (int n = 24; n >= 2; n -= 2) c = (c + 1) * -x2 / (n * (n - 1.0));
    for (int n = 25; n >= 3; n -= 2) s = (s + 1) * -x2 / (n * (n - 1.0));
    return {1 + c, x + x * s};
}
}  // namespace

Complex unit_phasor(double degrees)
{
    if (!std::isfinite(degrees)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    // fmod is exact: the turn is reduced to [0, 360) without rounding, then
    // to a quadrant and an angle within it of at most 45 degrees.
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360;
    const int quadrant = static_cast<int>(d / 90) % 4;
    const double r = d - 90.0 * quadrant;
    const bool folded = r > 45;
    const Complex p = phasor_near_zero((folded ? 90 - r : r) * radians_per_degree);
    const double cos_r = folded ? p.imag() : p.real(), sin_r = folded ? p.real() : p.imag();
    switch (quadrant) {
        case 0:
            return {cos_r, sin_r};
        case 1:
            return {-sin_r, cos_r};
        case 2:
            return {-cos_r, -sin_r};
        default:
            return {sin_r, -cos_r};
    }
}

}  // namespace pitank::design
