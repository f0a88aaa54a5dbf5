// The input panel and the entry of the five input values.
#pragma once

namespace pitank {

// Draws the panel and reads anode voltage, anode current and loaded Q, then
// the frequency and the load resistance.
void input_form();
// Reads the frequency again in its own field; touches no other cell.
void read_frequency();
// Reads the load resistance again in its own field; touches no other cell.
void read_load();

}  // namespace pitank
