#include "design/harmonics.h"

#include "design/decibels.h"

namespace pitank::design {

namespace {
// The transfer impedance does not depend on the power: any will do.
double transfer_magnitude(const Parts& parts, double frequency, Complex load)
{
    return magnitude(analyse_ladder(parts, frequency, load, 1).transfer_impedance);
}
}  // namespace

double harmonic_attenuation(const Parts& parts, double frequency, Complex load, double harmonic)
{
    return decibels(transfer_magnitude(parts, frequency, load) /
                    transfer_magnitude(parts, frequency * harmonic, load));
}

}  // namespace pitank::design
