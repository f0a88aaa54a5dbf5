#include "app/colour_schemes.h"

#include "screen/colour_scheme.h"

namespace pitank {

namespace {
constexpr ColourScheme colour_values{
    .menu_bar_attr = 0x0E,    // yellow on black
    .panel_attr = 0x3F,       // bright white on cyan
    .desktop_attr = 0x13,     // cyan on blue
    .shadow_attr = 0x01,      // blue on black
    .entry_attr = 0x1E,       // yellow on blue
    .circuit_attr = 0x70,     // black on light grey
    .result_attr = 0x4F,      // bright white on red
    .menu_attr = 0x3F,        // bright white on cyan
    .alert_attr = 0x4E,       // yellow on red
    .alert_text_attr = 0xCE,  // yellow on red, blinking
    .unit_code = "$3B",
    .label_code = "$3F",
    .former_end_code = "$38",
    .winding_code = "$36",
    .note_code = "$3B",
    .advice_code = "$3E",
    .entry_code = "$31",
    .result_code = "$34",
};

constexpr ColourScheme mono_values{
    .menu_bar_attr = 0x70,  // black on light grey
    .panel_attr = 0x70,
    .desktop_attr = 0x70,
    .shadow_attr = 0x70,
    .entry_attr = 0x0F,  // bright white on black
    .circuit_attr = 0x70,
    .result_attr = 0x0F,
    .menu_attr = 0x0F,
    .alert_attr = 0x0F,
    .alert_text_attr = 0x8F,  // bright white on black, blinking
    .unit_code = "$70",
    .label_code = "$70",
    .former_end_code = "$70",
    .winding_code = "$0F",
    .note_code = "$70",
    .advice_code = "$7F",
    .entry_code = "$70",
    .result_code = "$70",
};
}  // namespace

void colour_scheme()
{
    scheme = colour_values;
}
void mono_scheme()
{
    scheme = mono_values;
}

}  // namespace pitank
