// The tank coil's unloaded Q as wound: copper's resistance at the
// frequency, the skin effect and the neighbouring turns' proximity effect,
// beside the ceiling that well-made single-layer coils are found not to
// exceed.
#pragma once

#include "design/quantities.h"

namespace pitank::design {

// The resistivity of copper assumed, in ohm metres.
inline constexpr double copper_resistivity = 1.72e-8;

// The skin depth of copper at the frequency (MHz), in um:
// sqrt(rho / (pi f mu_0)), mu_0 = 4 pi 1e-7 H/m.
double skin_depth(double frequency);

// The ceiling of a single-layer coil's unloaded Q: 100 r sqrt(f), r the
// radius in cm (half the former's diameter, cm) and f in MHz.
double q0_ceiling(double former_diameter, double frequency);

// A wound coil: its turns on the sizes, of round wire of a diameter (mm).
struct WoundCoil {
    CoilSizes sizes;  // cm
    double turns;
    double wire_diameter;  // mm
};

// The coil's estimate and what it comes from.
struct CoilQ {
    double skin_depth;  // um
    double proximity;   // Medhurst's factor for l / D and the pitch l / N over the wire
    double resistance;  // ohm at the frequency: the factor times the wire's own
    double estimate;    // X_L over that resistance
    double ceiling;     // 100 r sqrt(f)
};

// The unloaded Q of a coil of the inductance (uH) as wound, at the frequency
// (MHz): the wire's length N pi D carries the current in a skin of depth
// delta, a ring of area pi delta (d - delta) (the whole wire once delta
// reaches d / 2), and the proximity factor multiplies that resistance.
CoilQ estimate_coil_q(double inductance, double frequency, const WoundCoil& coil);

}  // namespace pitank::design
