// One design run: from the entries, the methods and, when asked, the coil's
// sizes to the whole design as one value, with the one refusal where the
// calculation stopped. Every front end draws a Design.
#pragma once

#include <optional>

#include "design/blocking_capacitor.h"
#include "design/coil.h"
#include "design/coil_q.h"
#include "design/exact_coil.h"
#include "design/lossy_tank.h"
#include "design/methods.h"
#include "design/network_type.h"
#include "design/quantities.h"
#include "design/ratings.h"
#include "design/refusal.h"
#include "design/winding_gap.h"

namespace pitank::design {

// Where the Q0 that the tank's figures use comes from.
enum class Q0Source {
    given,
    estimate,  // the coil's estimate, at most its ceiling
    ceiling,   // the ceiling, below the estimate
};

// The network retuned for its coil's loss, and what the loss costs.
struct TunedTank {
    double q0;        // the one used
    Q0Source source;  // where it comes from
    Parts parts;      // with the coil's series resistance X_L / Q0 and the capacitors retuned
    double c1, c2;    // pF, the retuned anode capacitor and the one after the coil
    TankLoss loss;    // at the output power
};

// A design as far as it was made. A figure the run did not reach, or one it
// dropped with a refused valve, is none.
struct Design {
    Entries entries;
    Methods methods;
    std::optional<CoilSizes> sizes;
    DesignedNetwork network;                 // R_a, the ratio, the least Q; the parts if designed
    std::optional<double> supplied_power;    // W, V * I, with a network and a finite product
    std::optional<LadderRatings> ratings;    // the parts at the output power
    std::optional<Ratings> pi_ratings;       // the same as a Pi's C1, L and C2
    std::optional<double> h2, h3;            // dB, the harmonics' attenuation
    std::optional<double> q_loaded;          // omega W / P of the network into its load
    std::optional<double> c1_net;            // pF, the anode's capacitor less the valve's
    std::optional<Coil> coil;                // by the chosen method's turns, with sizes
    std::optional<double> turns_classic;     // with a classic coil
    std::optional<double> turns_exact;       // with a classic coil that the exact one matches
    Refusal exact_refusal;                   // why there are no exact turns beside the classic
    std::optional<double> turns_round_wire;  // with a classic coil that round wire matches
    Refusal round_wire_refusal;              // why there are no round-wire turns beside it
    std::optional<double> wire_wound;        // mm, the wire the winding is figured with
    std::optional<WindingGap> winding;       // the chosen method's turns of that wire
    std::optional<BlockingCapacitor> blocking;  // Cp of the shunt feed, with the figures
    std::optional<double> anode_swing;          // the anode's RF peak over the supply
    std::optional<CoilQ> coil_q;                // the coil's Q0 estimated, when asked
    std::optional<TunedTank> tank;              // with a Q0; the figures above are then its parts'
    std::optional<double> h2_ra, h3_ra;         // dB, the attenuation from a source of R_a
    std::optional<double> h2_dbc, h3_dbc;       // dB, the levels at the load for cosine pulses
    Refusal refusal;                            // where the run stopped, none when all was made
};

// The design of the entries by the methods, with the coil on the sizes when
// they are given, in this order: the match (the entries, K and R_a); the
// network of the methods' type, or the Pi for the held coil when there is
// one (the entries' Q then unused); the supplied power, refused as too large
// only when a coil is asked, since the network does not need it; the
// valve's capacitance against the capacitor from the anode to earth, when
// the first part is one; the anode's swing, refused when it is finite and
// above 1; the ratings, the attenuation of the 2nd and 3rd harmonic, the
// loaded Q by stored energy and the blocking capacitor; the classic coil of
// the tank coil, the first inductor in the line, the exact and round-wire
// turns beside it (the wire the methods give, or the classic coil's), and
// the winding of the chosen method's turns; with a Q0, given or estimated
// from that coil (then at most its ceiling), the network retuned for the
// coil's loss, whose ratings, harmonics, loaded Q and winding then replace
// the lossless ones, refused as unloaded_q when no capacitors match; the
// harmonics from a source of R_a, and with a conduction angle their levels
// at the load. The first refusal stops the run; an exact or round-wire coil
// that fails is a refusal only when it is the method.
Design design_run(const Entries& entries, const Methods& methods = {},
                  const std::optional<CoilSizes>& sizes = std::nullopt);

// The network's parts are the design's: designed, and not refused for the
// valve's capacitance.
bool network_stands(const Design& design);

}  // namespace pitank::design
