// How a design is made beyond its entries: the network type and its
// choices, the anode efficiency, the valve's capacitance and the coil's
// formula. The defaults are the full-screen program's own.
#pragma once

#include <optional>

#include "design/network_type.h"
#include "design/q_methods.h"
#include "design/ratings.h"

namespace pitank::design {

enum class CoilMethod {
    classic,     // the turns formula of the full-screen program
    exact,       // the current-sheet inductance with Nagaoka's coefficient
    round_wire,  // circular turns of round wire, each pair's mutual inductance
};

// The tank coil's unloaded Q, Q0: a number given, or estimated from the coil
// as wound (of the methods' wire), which needs its sizes.
struct CoilQChoice {
    std::optional<double> given;  // none: estimated
};

struct Methods {
    double efficiency = default_efficiency;     // anode efficiency, 0 to 1
    NetworkChoice network;                      // the R_a factor and the Q definition
    const NetworkType* network_type = nullptr;  // a row of network_types(); the Pi when none
    double tube_c = 0;                          // pF across C1 from the valve
    CoilMethod coil = CoilMethod::classic;
    // uH: C1 and C2 matched to this coil, held, instead of designed from Q:
    // the Pi's coil, whatever the type (a Pi-L's coils are held only as its
    // own design made them, across a band).
    std::optional<double> held_inductance;
    // mm: the wire the coil is wound with; the least the current needs when none.
    std::optional<double> wire_diameter;
    // With a Q0 the network's capacitors are retuned for the coil's loss.
    std::optional<CoilQChoice> coil_q;
    // Degrees: the anode current as cosine pulses of this angle, for the
    // harmonics' levels at the load.
    std::optional<double> conduction_angle;
};

}  // namespace pitank::design
