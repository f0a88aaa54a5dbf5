// The single-layer coil by the current-sheet inductance with Nagaoka's
// coefficient computed exactly, beside the classic turns formula.
#pragma once

#include "design/quantities.h"
#include "design/refusal.h"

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

// The refusal where the exact coil stopped, none when designed, and the
// turns, zero unless designed.
struct ExactTurns {
    Refusal refusal;
    double turns;

    bool designed() const { return passed(refusal); }
};

// The turns whose current-sheet inductance on the sizes is the given
// inductance (uH, positive); K_N depends on the sizes alone, so the turns
// follow in closed form. Refused: sizes as check_sizes refuses them (but
// in centimetres), a winding length of 0 (a current sheet needs a length),
// and, at the step where it happens, a K_N, an inductance of one turn or
// turns that are not finite and above 0.
ExactTurns exact_turns(double inductance, const CoilSizes& sizes);

}  // namespace pitank::design
