// How well the network holds back the harmonics of the anode current: the
// valve drives it as a current source, and the output voltage at n * f is
// compared with that at f.
#pragma once

#include <complex>

#include "design/quantities.h"

namespace pitank::design {

// The transfer impedance V_load / I_anode, in ohm, at the harmonic n of the
// design frequency (n = 1 is the frequency itself) of the ideal network: C1
// to earth, L in series, C2 to earth across the load resistance.
std::complex<double> transfer_impedance(const Network& network, double load_resistance,
                                        double harmonic);

// A_n = 20 log10(|Z_T(f)| / |Z_T(n f)|), in dB: how much weaker the output
// voltage is at n * f than at f for the same anode current.
double harmonic_attenuation(const Network& network, double load_resistance, double harmonic);

}  // namespace pitank::design
