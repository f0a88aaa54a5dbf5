// How well the network holds back the harmonics of the anode current: the
// valve drives it as a current source, and the output voltage at n * f is
// compared with that at f, through the analysis of its parts.
#pragma once

#include "design/ladder.h"

namespace pitank::design {

// A_n = 20 log10(|Z_T(f)| / |Z_T(n f)|), in dB, of the parts into the load
// (ohm, the same at every frequency) at the harmonic n of the frequency
// (MHz): how much weaker the output voltage is at n * f than at f for the
// same anode current.
double harmonic_attenuation(const Parts& parts, double frequency, Complex load, double harmonic);

}  // namespace pitank::design
