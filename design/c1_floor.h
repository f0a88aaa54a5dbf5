// The least C1 a build can reach (the tuning capacitor's minimum and the
// strays, with the valve's capacitance on top) against what a design with
// its coil held asks for over a band and its loads, and the least Q at
// which it asks for no less.
#pragma once

#include <optional>
#include <vector>

#include "design/held_inductor.h"
#include "design/network_type.h"
#include "design/q_methods.h"
#include "design/quantities.h"

namespace pitank::design {

// What a design with its coil held must cover: the frequencies (a band's
// edges, or the design's own), into the load resistance or, with an SWR,
// every load of its circle around it.
struct HeldSpan {
    std::vector<double> frequencies;  // MHz
    double load_resistance;           // ohm
    std::optional<double> swr;
};

// The designed network's coil held: its L and R_a, and its C2 to choose
// the pair nearest.
HeldCoil held_coil_of(const Network& network);

// The least C1 (pF) the held coil's matches ask for over the span; not a
// number when no load of it matches.
double least_c1(const HeldCoil& coil, const HeldSpan& span);

// The least loaded Q (by the choice's definition), rounded up to a
// hundredth, at which the network designed for the entries with its coil
// held asks for no C1 below floor (pF) over the span: found by bisection
// over Q on the design itself, and the rounded Q checked so that it works;
// none when no Q up to 10000 does. The network is of the type, the Pi when
// none is given.
std::optional<double> q_min_for_c1(const Entries& entries, const NetworkChoice& choice,
                                   const HeldSpan& span, double floor,
                                   const NetworkType* type = nullptr);

}  // namespace pitank::design
