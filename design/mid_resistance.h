// The resistance a network of two sections presents between them: given in
// ohm, or the geometric mean of the resistances it matches.
#pragma once

namespace pitank::design {

// What the handbook charts of the Pi-L take between its sections.
inline constexpr double default_mid_resistance = 300;

struct MidResistance {
    bool geometric = false;                // sqrt(R_a * R_L) instead of ohms
    double ohms = default_mid_resistance;  // ohm, when not geometric
};

// The resistance (ohm) between the sections for the anode load resistance
// and the load resistance (ohm): the one given, or sqrt(R_a * R_L).
double mid_resistance(const MidResistance& mid, double anode_load_resistance,
                      double load_resistance);

}  // namespace pitank::design
