// The single-layer coil as it is wound: N circular turns of round wire at
// the pitch l / N, each turn's own inductance at high frequency and the
// mutual inductance of every pair of turns, beside the current sheet.
#pragma once

#include "design/quantities.h"
#include "design/refusal.h"

namespace pitank::design {

// The inductance (uH) of one circular turn of the given radius (cm) of
// round wire of the given radius (cm) at high frequency, where the current
// flows on the wire's surface: mu_0 a (ln(8a / rho) - 2).
double turn_self_inductance(double turn_radius, double wire_radius);

// The mutual inductance (uH) of two coaxial circular turns of the same
// radius (cm) the given distance (cm, above 0) apart, by the complete
// elliptic integrals of the Landen modulus, which keep their digits when
// the turns stand far apart.
double coaxial_mutual_inductance(double turn_radius, double distance);

// The inductance (uH) of a whole number of turns (1 or more) of round wire
// (mm) at the pitch l / N on the sizes (cm), the turns' radius D / 2: N
// times one turn's own and twice the mutual inductance of every pair.
double round_wire_inductance(int turns, const CoilSizes& sizes, double wire_diameter);

// The refusal where the round-wire coil stopped, none when designed, and
// the turns, zero unless designed.
struct RoundWireTurns {
    Refusal refusal;
    double turns;

    bool designed() const { return passed(refusal); }
};

// The greatest number of whole turns the round-wire coil is computed for.
inline constexpr int greatest_round_wire_turns = 10000;

// The turns of round wire (mm) on the sizes (cm) whose inductance is the
// given one (uH, above 0): the whole number N whose inductance is the
// given, or the turns interpolated linearly in N between the two whole
// numbers around it (between no turns and one below one turn's
// inductance). Refused: sizes as the current sheet refuses them, a wire
// not above 0 or so thick that a turn's own inductance is none (8 D / e^2,
// about the turn's diameter, or more), and an inductance beyond the
// greatest number of turns.
RoundWireTurns round_wire_turns(double inductance, const CoilSizes& sizes, double wire_diameter);

}  // namespace pitank::design
