#include "app/main_screen.h"

#include <array>
#include <string_view>

#include "platform/console.h"
#include "record/globals.h"
#include "screen/cells.h"
#include "text/cp866.h"

namespace pitank {

namespace {
constexpr std::uint8_t shade = 0xB1;  // ▒
constexpr std::uint8_t circuit_box_attr = 0x7F;
constexpr std::uint8_t anode_arrow = 0x1B;

// Rows 13-22 of the screen; the anode's row is written around its arrow.
constexpr std::string_view blank_row = "                                                   ";
constexpr std::string_view anode_label = " К аноду  "_cp;
constexpr std::string_view signal_line = "───Ў───№────ЄєЄєЄєЄєЄєЄє────№───────√"_cp;
constexpr std::array<std::string_view, 10> drawing{
    blank_row,
    "                     LЇ                       ¤\u00A0■  "_cp,
    "            Cp                                 │   "_cp,
    {},  // the signal line
    "  лампы           │                    │           "_cp,
    "                  │                    │           "_cp,
    "                 ∙·∙ CЇ               ∙·∙ Cї       "_cp,
    "                  │                    │           "_cp,
    "                  │                    │           "_cp,
    "                 ў°ў                  ў°ў          "_cp,
};
constexpr std::size_t signal_row = 3;

void draw_circuit()
{
    for (std::size_t row = 0; row < drawing.size(); ++row) {
        if (row == signal_row) {
            write_text(anode_label);
            write_char(anode_arrow);  // drawn as its character, a left arrow
            write_text(signal_line);
        } else {
            write_text(drawing[row]);
        }
        write_line();
    }
}
}  // namespace

void paint_main_screen()
{
    clear_box(1, 1, 80, 25, scheme.desktop_attr);
    fill_window(shade, scheme.desktop_attr);
    const std::int16_t left = circuit_box_left, top = circuit_box_top;
    clear_box(left, top, left + 77, top + 12, circuit_box_attr);
    draw_frame(single_frame);
    clear_box(left + 1, top + 1, left + 76, top + 11, scheme.circuit_attr);
    draw_circuit();
}

}  // namespace pitank
