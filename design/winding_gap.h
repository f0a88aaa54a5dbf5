// The air between the turns of a wound coil against the RF voltage across
// each turn.
#pragma once

#include "design/quantities.h"

namespace pitank::design {

// The winding of a coil: the gap between its turns and what it must stand.
struct WindingGap {
    double gap_mm;            // the pitch l / N less the wire's diameter
    double volts_per_turn_v;  // the coil's RF peak over its turns
    bool fits;                // at least 1 mm of air per kV across a turn
};

// The air a builder leaves between conductors: 1 mm for each kV of RF peak.
inline constexpr double gap_mm_per_kv = 1;

// The winding of the turns of wire (mm) on the sizes (cm) with the coil's
// RF peak (V) across them: the gap fits when it is at least gap_mm_per_kv
// for each kV across a turn.
WindingGap winding_gap(double turns, double wire_diameter, const CoilSizes& sizes,
                       double coil_peak);

}  // namespace pitank::design
