// The tank with a lossy coil: with the coil held, the capacitor at the
// anode and the one after the coil retuned so that the network, the coil's
// series resistance X_L / Q0 in it, still presents R_a; and what the loss
// then costs. Any network of parts whose first part is a capacitor to earth
// and whose tank coil, the first coil in the line, has a capacitor to earth
// after it.
#pragma once

#include <optional>

#include "design/ladder.h"

namespace pitank::design {

// Where the tuning works in a list of parts: the anode's capacitor, the
// tank coil and the capacitor to earth after it.
struct TankPlaces {
    std::size_t anode_capacitor, coil, load_capacitor;
};

// The places in the parts, none when the network has no such three.
std::optional<TankPlaces> tank_places(const Parts& parts);

// The parts with the tank coil given the series resistance (ohm), every
// other coil in the line the resistance of the same Q0, and the
// two capacitors retuned from their lossless values so that the network
// presents r_a (ohm) at the frequency (MHz) into the load, within 1e-12 of
// it: Newton's method on the two values, the loss brought in by steps from
// the parts as they are, so that the match stays on their branch; none when
// the network has no such places or the tuning reaches no positive
// capacitors that match.
std::optional<Parts> retune_for_coil_loss(const Parts& parts, double frequency, Complex load,
                                          double anode_load_resistance, double coil_resistance);

// What the coil's loss costs a tuned tank at the frequency into the load,
// for the output power into the network.
struct TankLoss {
    double q_n;         // X_L / (r + Re Z2), Z2 what the coil looks into
    double efficiency;  // power into the load over power into the network
    double coil_loss;   // W in the coils: P (1 - efficiency)
};

// The tank's loss figures of the parts (their tank coil at its place) at
// the frequency (MHz) into the load (ohm), with the power (W) into them.
TankLoss tank_loss(const Parts& parts, std::size_t coil, double frequency, Complex load,
                   double power);

}  // namespace pitank::design
