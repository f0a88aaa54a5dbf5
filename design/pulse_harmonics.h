// The harmonics of an anode current of cosine pulses: the valve conducts
// for a share of each cycle, the conduction angle, and its current then is
// the top of a cosine, i = I_max (cos wt - cos t) / (1 - cos t) for
// |wt| < t, t half the angle, and zero for the rest.
#pragma once

#include <optional>

namespace pitank::design {

// I_n / I_1 of such pulses for a conduction angle of above 0 and up to 360
// degrees and a harmonic n of 2 or more: the Fourier coefficients'
// 2 (sin nt cos t - n cos nt sin t) / (n (n^2 - 1) (t - sin t cos t)), as a
// magnitude; none when it is below 1e-12, a current with no such harmonic
// (the odd ones at 180 degrees, all at 360).
std::optional<double> pulse_harmonic_ratio(double conduction_angle, int harmonic);

}  // namespace pitank::design
