// How well the network holds back the harmonics of the anode current: the
// valve drives it as a current source, and the output voltage at n * f is
// compared with that at f, through the analysis of its parts. Beside it the
// same for a source of internal resistance R_a, and a lossy part's
// resistance at n * f grown by the skin effect.
#pragma once

#include "design/ladder.h"

namespace pitank::design {

// A_n = 20 log10(|Z_T(f)| / |Z_T(n f)|), in dB, of the parts into the load
// (ohm, the same at every frequency) at the harmonic n of the frequency
// (MHz): how much weaker the output voltage is at n * f than at f for the
// same anode current.
double harmonic_attenuation(const Parts& parts, double frequency, Complex load, double harmonic);

// The parts as they stand at n times the frequency (MHz): every lossy
// part's resistance at the frequency grown by sqrt(n), the skin effect,
// as a series resistance; lossless parts as they are.
Parts parts_at_harmonic(const Parts& parts, double frequency, double harmonic);

// A_n as harmonic_attenuation gives it, with the parts' resistance at n * f
// that of parts_at_harmonic.
double skin_harmonic_attenuation(const Parts& parts, double frequency, Complex load,
                                 double harmonic);

// The attenuation for a source of the internal resistance (ohm) instead of
// a current source: 20 log10(|V_L(f)| / |V_L(n f)|) for the same source
// voltage, V_L = V_s Z_T / (R_s + Z_in), the parts at n * f those of
// parts_at_harmonic.
double source_harmonic_attenuation(const Parts& parts, double frequency, Complex load,
                                   double harmonic, double source_resistance);

}  // namespace pitank::design
