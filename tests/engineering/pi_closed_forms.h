// The Pi's ratings and transfer impedance in closed form, from its designed
// reactances: the program computed them so before it analysed the parts,
// and they stay here as the references the analysis is held to.
#pragma once

#include <complex>

#include "design/network.h"
#include "design/ratings.h"

namespace pitank::design::closed_form {

// The ratings of a matched lossless Pi at the output power for the
// efficiency: P into R_a at the anode and into R_L at the load.
Ratings pi_ratings(const Entries& entries, const Network& network, double efficiency);

// V_load / I_anode at the harmonic n of the design frequency, from the
// reactances scaled by n.
std::complex<double> pi_transfer_impedance(const Network& network, double load_resistance,
                                           double harmonic);

// 20 log10(|Z_T(f)| / |Z_T(n f)|), in dB.
double pi_harmonic_attenuation(const Network& network, double load_resistance, double harmonic);

}  // namespace pitank::design::closed_form
