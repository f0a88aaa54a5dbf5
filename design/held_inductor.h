// The Pi-network matched with its coil held fixed: for a frequency, a load
// R + jX and the inductance of a coil already wound (or a roller
// inductor's setting), the capacitors C1 and C2 that present R_a to the
// valve, lossless.
//
// In closed form: with the load's admittance G + jB, X_L = 2 pi f L and
// B' the susceptance at the load's node (B plus C2's), the anode sees R_a
// exactly when (1 - X_L B')^2 = G R_a - (X_L G)^2. With
// s = sqrt(G R_a - (X_L G)^2) the two pairs are B' = (1 + s) / X_L,
// B_C1 = (1 + s / (G R_a)) / X_L and the same with -s; they meet where s
// is zero, at X_L = sqrt(R_a / G), and do not exist beyond. The pair with
// the larger C2 has the higher loaded Q; the other is near a Q of 1 and
// filters poorly.
#pragma once

#include <array>
#include <optional>

#include "design/ladder.h"
#include "design/portable_complex.h"

namespace pitank::design {

// The two capacitors of a match, in pF.
struct CapacitorPair {
    double c1;
    double c2;
};

// The pairs that match, each when both its capacitors are positive: the
// higher-Q pair (the larger C2) first, the other second; where the two meet
// there is only the first.
using MatchPairs = std::array<std::optional<CapacitorPair>, 2>;

// The pairs with both capacitors positive that present r_a (ohm) through a
// coil of inductance (uH) at the frequency (MHz) into the load (ohm, with
// a positive resistance); none for values that are not positive and finite.
MatchPairs held_inductor_pairs(double frequency, Complex load, double inductance,
                               double anode_load_resistance);

// The largest inductance (uH) that matches the load to r_a at the
// frequency, in closed form: sqrt(R_a / G) / (2 pi f), where the two pairs
// meet, unless C2 reaches zero at a smaller coil (a capacitive load); every
// smaller coil matches; not a number for values that are not positive.
double largest_matching_inductance(double frequency, Complex load, double anode_load_resistance);

enum class HeldStatus {
    matched,    // a pair with both capacitors positive was taken
    unmatched,  // no pair has both positive: the coil is too large
    invalid,    // a value is not positive and finite
};

// The match taken, and the largest coil that matches (uH) at that
// frequency and load, which an unmatched match names.
struct HeldMatch {
    HeldStatus status;
    CapacitorPair pair;  // zero unless matched
    double largest_inductance;
};

// The coil held, R_a presented, and the C2 of the design the coil came
// from when there is one: the pair nearest it is taken; without it the
// higher-Q pair. A Pi-L holds its second coil too, in the line between C2
// and the load: the Pi then matches the load in series with it.
struct HeldCoil {
    double inductance;                   // uH
    double anode_load_resistance;        // ohm
    std::optional<double> near_c2 = {};  // pF
    double output_inductance = 0;        // uH, L2 of a Pi-L; none for a Pi
};

// What the held Pi sees at C2 (ohm): the load (ohm) in series with the
// coil's L2 at the frequency (MHz), the load itself without one.
Complex load_at_c2(const HeldCoil& coil, double frequency, Complex load);

// The lossless parts of a held match from the anode: C1, L, C2 and, for a
// Pi-L, L2.
Parts held_parts(const HeldCoil& coil, const CapacitorPair& pair);

// The pair the coil takes at the frequency (MHz) into the load (ohm), by
// that rule; for a Pi-L, the pair that matches the load through L2 and the
// largest first coil that does.
HeldMatch match_held_coil(const HeldCoil& coil, double frequency, Complex load);

// Which of the pairs the rule takes for the held coil: 0, 1, or none.
std::optional<int> chosen_pair(const HeldCoil& coil, const MatchPairs& pairs);

}  // namespace pitank::design
