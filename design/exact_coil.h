// The single-layer coil by the current-sheet inductance with Nagaoka's
// coefficient computed exactly, beside the classic turns formula.
#pragma once

#include "design/quantities.h"

namespace pitank::design {

// The complete elliptic integrals of the first and second kind.
struct EllipticIntegrals {
    double first;       // K(k)
    double second;      // E(k)
    double difference;  // K(k) - E(k), without the cancellation of the two
};

// K(k), E(k) and their difference for a modulus 0 <= k < 1, by the
// arithmetic-geometric mean.
EllipticIntegrals complete_elliptic_integrals(double modulus);

// Nagaoka's coefficient of a current sheet whose diameter is the given
// multiple of its length (positive and finite): 1 for an endless coil,
// falling towards 0 for a flat one.
double nagaoka_coefficient(double diameter_over_length);

// The current-sheet inductance, in uH, of a coil of the given turns on the
// two sizes (cm): pi^2 D^2 N^2 K_N / l * 1e-3, with mu_0 = 4 pi 1e-7 H/m.
double current_sheet_inductance(double turns, const CoilSizes& sizes);

enum class ExactCoilStatus {
    designed,
    no_winding_length,  // l is zero: a current sheet needs a length
    bad_sizes,          // D not positive, l negative, or a size not finite
};

// The status and, when designed, the turns.
struct ExactTurns {
    ExactCoilStatus status;
    double turns;
};

// The turns whose current-sheet inductance on the sizes is the given
// inductance (uH, positive); K_N depends on the sizes alone, so the turns
// follow in closed form.
ExactTurns exact_turns(double inductance, const CoilSizes& sizes);

}  // namespace pitank::design
