#include "design/harmonics.h"

#include <cmath>

#include "design/decibels.h"

namespace pitank::design {

namespace {
// The transfer impedance does not depend on the power: any will do.
double transfer_magnitude(const Parts& parts, double frequency, Complex load)
{
    return magnitude(analyse_ladder(parts, frequency, load, 1).transfer_impedance);
}

// |V_load / V_source| for a source of the resistance driving the parts.
double source_transfer_magnitude(const Parts& parts, double frequency, Complex load,
                                 double source_resistance)
{
    const LadderAnalysis a = analyse_ladder(parts, frequency, load, 1);
    return magnitude(over(a.transfer_impedance, a.input_impedance + source_resistance));
}
}  // namespace

double harmonic_attenuation(const Parts& parts, double frequency, Complex load, double harmonic)
{
    return decibels(transfer_magnitude(parts, frequency, load) /
                    transfer_magnitude(parts, frequency * harmonic, load));
}

Parts parts_at_harmonic(const Parts& parts, double frequency, double harmonic)
{
    Parts at_n = parts;
    for (Part& p : at_n)
        if (p.loss.kind != LossKind::none)
            p.loss = {LossKind::series_resistance,
                      loss_resistance(p, frequency) * std::sqrt(harmonic)};
    return at_n;
}

double skin_harmonic_attenuation(const Parts& parts, double frequency, Complex load,
                                 double harmonic)
{
    return decibels(transfer_magnitude(parts, frequency, load) /
                    transfer_magnitude(parts_at_harmonic(parts, frequency, harmonic),
                                       frequency * harmonic, load));
}

double source_harmonic_attenuation(const Parts& parts, double frequency, Complex load,
                                   double harmonic, double source_resistance)
{
    const Parts at_n = parts_at_harmonic(parts, frequency, harmonic);
    return decibels(source_transfer_magnitude(parts, frequency, load, source_resistance) /
                    source_transfer_magnitude(at_n, frequency * harmonic, load, source_resistance));
}

}  // namespace pitank::design
