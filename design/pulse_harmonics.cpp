#include "design/pulse_harmonics.h"

#include <cmath>

#include "design/unit_phasor.h"

namespace pitank::design {

namespace {
// Below this share of the fundamental a harmonic is the rounding of a zero.
constexpr double none_below = 1e-12;
constexpr double radians_per_degree = 0.017453292519943295769236907684886127;
}  // namespace

std::optional<double> pulse_harmonic_ratio(double conduction_angle, int harmonic)
{
    const double half = conduction_angle / 2, n = harmonic;
    // The design's own cosine and sine, for the same digits everywhere.
    const Complex t = unit_phasor(half), nt = unit_phasor(n * half);
    const double fundamental = half * radians_per_degree - t.imag() * t.real();
    const double term = nt.imag() * t.real() - n * nt.real() * t.imag();
    const double ratio = std::fabs(2 * term / (n * (n * n - 1) * fundamental));
    if (!(ratio >= none_below)) return std::nullopt;
    return ratio;
}

}  // namespace pitank::design
