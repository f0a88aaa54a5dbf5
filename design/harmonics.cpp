#include "design/harmonics.h"

#include <cmath>

namespace pitank::design {

std::complex<double> transfer_impedance(const Network& n, double r_l, double harmonic)
{
    using Z = std::complex<double>;
    const Z c1{0, -n.c1_reactance / harmonic};
    const Z l{0, n.inductive_reactance * harmonic};
    const Z c2{0, -n.c2_reactance / harmonic};
    const Z output = 1.0 / (1.0 / c2 + 1.0 / r_l);  // C2 across the load
    const Z branch = l + output;                    // what C1 sees beside it
    const Z input = 1.0 / (1.0 / c1 + 1.0 / branch);
    // The anode voltage divides between L and the output.
    return input * (output / branch);
}

double harmonic_attenuation(const Network& n, double r_l, double harmonic)
{
    return 20 * std::log10(std::abs(transfer_impedance(n, r_l, 1)) /
                           std::abs(transfer_impedance(n, r_l, harmonic)));
}

}  // namespace pitank::design
