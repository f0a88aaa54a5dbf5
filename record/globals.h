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

// Where output_results sends a row.
inline constexpr std::uint8_t table_file_target = 0;
inline constexpr std::uint8_t printer_target = 1;

// The main menu's items, as default_menu_item and menu_choice hold them:
// the number of each is its row in the menu, from the top.
inline constexpr std::int16_t coil_design_item = 1;
inline constexpr std::int16_t other_frequency_item = 2;
inline constexpr std::int16_t other_load_item = 3;
inline constexpr std::int16_t new_calculation_item = 4;
inline constexpr std::int16_t output_item = 5;
inline constexpr std::int16_t exit_item = 6;

extern std::uint8_t output_target;  // table_file_target or printer_target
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
