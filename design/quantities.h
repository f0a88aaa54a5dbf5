// The quantities of one design, as plain values: what the user enters, what
// a network matches, the Pi-network designed from it, the coil's two sizes
// and the coil itself.
#pragma once

namespace pitank::design {

// The five entries of the input panel.
struct Entries {
    double anode_voltage;    // V
    double anode_current;    // mA
    double loaded_q;         // the network's loaded Q
    double frequency;        // MHz
    double load_resistance;  // ohm
};

// What a network matches: the anode load resistance the valve is to see, to
// the load at a loaded Q and a frequency.
struct Match {
    double anode_load_resistance;  // ohm
    double loaded_q;
    double frequency;        // MHz
    double load_resistance;  // ohm
};

// The Pi-network: its reactances on the way and the three parts.
struct Network {
    double anode_load_resistance;  // ohm
    double c1_reactance;           // ohm
    double c2_reactance;           // ohm
    double inductive_reactance;    // ohm
    double resistance_ratio;       // anode load over load resistance
    double c1;                     // pF
    double c2;                     // pF
    double inductance;             // uH
};

// The two sizes the user chooses for the tank coil.
struct CoilSizes {
    double former_diameter;  // cm
    double winding_length;   // cm
};

// The coil designed for a network and two sizes.
struct Coil {
    double input_power;    // W supplied to the valve
    double turns;          // number of turns
    double wire_diameter;  // mm, the least the current needs
};

}  // namespace pitank::design
