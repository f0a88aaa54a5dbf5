// The blocking capacitor of the shunt-fed anode: it carries the supply's DC
// between the anode and the network, which then takes RF alone, and stands
// in series with what the network presents beyond it.
#pragma once

namespace pitank::design {

// What the blocking capacitor Cp must be and stand.
struct BlockingCapacitor {
    double min_pf;     // the least Cp: its reactance 5 % of the impedance beyond it
    double current_a;  // RMS RF current through Cp
    double rf_peak_v;  // peak RF voltage across the least Cp
    double dc_v;       // the supply's DC across Cp
};

// Cp's reactance at most this part of the impedance beyond it.
inline constexpr double blocking_reactance_share = 0.05;

// The impedance (ohm) the network presents beyond Cp: R_a with the valve's
// capacitance (pF) taken from C1, |1 / (1 / R_a - j omega C_tube)|.
double beyond_blocking(double anode_load, double frequency, double tube_c);

// Cp for the output power (W) into R_a (ohm) at the frequency (MHz), with
// the valve's capacitance (pF) and the supply (V): the least Cp, the current
// sqrt(P / R_a) sqrt(1 + (omega C_tube R_a)^2), the RF peak across the
// least Cp, and the supply's voltage.
BlockingCapacitor blocking_capacitor(double power, double anode_load, double frequency,
                                     double tube_c, double anode_voltage);

}  // namespace pitank::design
