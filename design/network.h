// Designing the Pi-network from the five entries.
#pragma once

#include "design/quantities.h"

namespace pitank::design {

// 2 pi as the network's formulas use it, in double precision.
inline constexpr double two_pi = 6.283185307179586477;

enum class NetworkStatus {
    designed,         // every part of the network is known
    ratio_too_large,  // R_a / R_L is Q * Q + 1 or more: no network matches it
    invalid,          // an entry is not positive, or a result is not a normal number
};

// The status and the network as far as it was designed: the fields the
// design did not reach are zero, so a refused design shows what it knew
// (R_a is known before the ratio is refused).
struct NetworkOutcome {
    NetworkStatus status;
    Network network;
};

// Designs the network: the entries checked, R_a, the reactances and the
// three parts in the order and precision the program has always used,
// stopping at the first refusal.
NetworkOutcome design_network(const Entries& entries);

// Every entry is above zero: what any design of a network starts from.
bool entries_valid(const Entries& entries);

// R_a (ohm), the load the anode works into, from the anode voltage and
// current: V / (K * I) with the classic K = 2 and I in mA, (V * 500) / I,
// rounded as the program has always rounded it.
double anode_load(const Entries& entries);

// Stores value into field when it is a normal number and says so; a result
// that is not finite, zero or subnormal would show as "0.0" or garbage and
// make every later figure meaningless, so it is kept out (field unchanged).
bool store_normal(double& field, double value);

// C1, C2 (pF) and L (uH) from the network's reactances at the frequency
// (MHz), stored while they are normal numbers; false at the first that is
// not.
bool store_parts(Network& network, double frequency);

// The least loaded Q that matches a resistance ratio: sqrt(ratio - 1),
// zero for a ratio of 1 or less.
double least_loaded_q(double resistance_ratio);

}  // namespace pitank::design
