#include "record/globals.h"

namespace pitank {

CalcState calc{};
std::uint8_t output_target = 0;
TextFile result_file;
std::int16_t default_menu_item = 0;
std::int16_t menu_choice = 0;
std::uint8_t saved_video_mode = 0;
std::int16_t circuit_box_left = 0;
std::int16_t circuit_box_top = 0;
bool printer_header_done = false;
bool wire_too_thick = false;
std::int16_t field_column = 0;
std::int16_t field_row = 0;
bool design_calculated = false;

void reset_globals()
{
    calc = CalcState{};
    scheme = ColourScheme{};
    output_target = 0;
    assign(result_file, "");
    default_menu_item = 0;
    menu_choice = 0;
    saved_video_mode = 0;
    circuit_box_left = 0;
    circuit_box_top = 0;
    printer_header_done = false;
    wire_too_thick = false;
    field_column = 0;
    field_row = 0;
    design_calculated = false;
}

}  // namespace pitank
