// Designing the Pi-network: the anode load resistance from the entries, and
// the classic Pi that matches it to the load.
#pragma once

#include "design/quantities.h"
#include "design/refusal.h"

namespace pitank::design {

// 2 pi as the network's formulas use it, in double precision.
inline constexpr double two_pi = 6.283185307179586477;

// K of R_a = V / (K * I) that gives the classic V * 500 / I(mA).
inline constexpr double classic_factor = 2;

// The Pi's parts as a schematic names them: C1 at the anode, L, C2 at the
// load.
inline constexpr PartName c1_name{Element::capacitor, 1};
inline constexpr PartName l_name{Element::inductor, 1};
inline constexpr PartName c2_name{Element::capacitor, 2};

// The three outcomes of a network as the network screen tells them.
enum class NetworkStatus {
    designed,         // every part of the network is known
    ratio_too_large,  // R_a / R_L is more than the loaded Q matches
    invalid,          // an entry is not positive, or a result is not a normal number
};

// The outcome a refusal gives a network.
NetworkStatus network_status(const Refusal& refusal);

// The refusal where the design stopped, none when designed, and the network
// as far as it was designed: the fields the design did not reach are zero,
// so a refused design shows what it knew (R_a is known before the ratio is
// refused).
struct NetworkOutcome {
    Refusal refusal;
    Network network;

    bool designed() const { return passed(refusal); }
    NetworkStatus status() const { return network_status(refusal); }
};

// The match a network is designed for, from the entries by the factor K,
// and the refusal where it stopped, none when R_a is known.
struct MatchOutcome {
    Refusal refusal;
    Match match;  // R_a zero unless known
};

// R_a = V / (K * I) in ohm, V in volts and I in mA, computed as
// ((V * (2 / K)) * 500) / I: the factor of the classic (V * 500) / I comes
// first, and K = 2 leaves the classic arithmetic bit for bit.
double anode_load_resistance(const Entries& entries, double factor_k);

// The first entry that is not above zero, in the order of the input panel;
// none when every entry is above zero: what any design starts from.
Refusal check_entries(const Entries& entries);

// The entries checked, then K (positive and finite), then R_a stored while
// it is a normal number; the match of the entries with it.
MatchOutcome match_for(const Entries& entries, double factor_k);

// The classic Pi for the match, Q = R_a / X_C1: the reactances and the three
// parts in the order and precision the program has always used, stopping at
// the first refusal.
NetworkOutcome match_classic(const Match& match);

// Designs the network from the five entries as the program always has:
// match_for by the classic factor, then match_classic.
NetworkOutcome design_network(const Entries& entries);

// C1, C2 (pF) and L (uH) from the network's reactances at the frequency
// (MHz), stored while they are normal numbers; false at the first that is
// not, with the refusal set.
bool store_parts(Network& network, double frequency, Refusal& refusal);

// The least loaded Q that matches a resistance ratio: sqrt(ratio - 1),
// zero for a ratio of 1 or less.
double least_loaded_q(double resistance_ratio);

}  // namespace pitank::design
