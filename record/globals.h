// The program's globals: the design record, the colour scheme and the state
// that leads the user through a design. All start as zero, as in a fresh
// process; start-up gives them their start values.
#pragma once

#include <cstdint>

#include "platform/text_file.h"
#include "screen/colour_scheme.h"

namespace pitank {

// Every quantity of one design; each value is stored rounded to double and
// formulas read the stored values.
struct CalcState {
    // Entered.
    double anode_voltage;  // V
    double anode_current;  // mA
    double loaded_q;
    double frequency;        // MHz
    double load_resistance;  // ohm
    // Pi-network.
    double anode_load_resistance;  // ohm
    double c1_reactance;           // ohm
    double c2_reactance;           // ohm
    double inductive_reactance;    // ohm
    double resistance_ratio;
    double c1;          // pF
    double c2;          // pF
    double inductance;  // uH
    // Coil.
    double input_power;      // W
    double former_diameter;  // cm
    double winding_length;   // cm
    double turns;
    double wire_diameter;  // mm
};

extern CalcState calc;

extern std::uint8_t output_target;  // 0 the table file, 1 the printer
extern TextFile result_file;
extern std::int16_t default_menu_item;
extern std::int16_t menu_choice;
extern std::uint8_t saved_video_mode;
extern std::int16_t circuit_box_left;
extern std::int16_t circuit_box_top;
extern bool printer_header_done;
extern bool wire_too_thick;
extern std::int16_t field_column;
extern std::int16_t field_row;
// The results on the screen belong to the entries: false after a refused
// calculation, until the next one succeeds.
extern bool design_calculated;

// Every global back to zero.
void reset_globals();

}  // namespace pitank
