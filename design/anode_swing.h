// How far the anode's RF voltage swings against the supply: the valve can
// deliver the power into R_a only while the peak stays below the supply.
#pragma once

namespace pitank::design {

// The anode's RF peak sqrt(2 P R_a) for the output power (W) into R_a
// (ohm) over the supply (V); above 1 the power cannot be delivered.
double anode_swing(double power, double anode_load, double anode_voltage);

}  // namespace pitank::design
