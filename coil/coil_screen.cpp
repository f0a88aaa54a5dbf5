#include "coil/coil_screen.h"

#include <string>
#include <string_view>

#include "design/coil.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "record/design_record.h"
#include "record/globals.h"
#include "screen/cells.h"
#include "screen/entry_field.h"
#include "screen/markup.h"
#include "text/cp866.h"
#include "text/numbers.h"

namespace pitank {

namespace {
std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string line;
    for (std::string_view piece : pieces) line += piece;
    return line;
}

void draw_heading()
{
    goto_xy(4, 2);
    write_markup(
        joined({scheme.note_code,
                "Расчет для индуктивности           мкГн. Подводимая мощность           Вт#"_cp}));
    clear_box(30, 3, 38, 3, scheme.entry_attr);
    write_text(" ");
    write_text(format_real(calc.inductance, 4, 2));
    io_check("coil_screen");
    clear_box(66, 3, 74, 3, scheme.entry_attr);
    write_text(" ");
    write_text(format_real(calc.input_power, 4, 1));
    io_check("coil_screen");
}

// The fourteen lines of the drawing and its labels, rows 5 to 18.
void draw_coil()
{
    const ColourScheme& s = scheme;
    const std::string_view label = s.label_code, end = s.former_end_code, winding = s.winding_code;
    const std::string_view body = "█████████████"_cp, ends = "██████"_cp;
    const std::string side = joined({end, ends, winding, body, end, ends, label});
    const std::string lines[] = {
        joined({label, "        ─┼────  l  ────┼─                        ВВЕДИТЕ #"_cp}),
        joined({label, "         │             │               #"_cp}),
        joined({label, "─┼─ "_cp, end, "▄▄▄▄▄▄"_cp, winding, body, end, "▄▄▄▄▄▄"_cp, label,
                "           Диаметр каркасса: "_cp, s.entry_code, "███████"_cp, s.note_code,
                " см.#"_cp}),
        joined({label, " │  "_cp, side, " #"}),
        joined({label, "    ", side, "           Длину намотки   : "_cp, s.entry_code, "███████"_cp,
                s.note_code, " см.#"_cp}),
        joined({label, " D  ", side, "          ────────────────────────────────── #"_cp}),
        joined({label, "    ", side, "           Число витков    : "_cp, s.result_code,
                "███████ #"_cp}),
        joined({label, " │  "_cp, side, " #"}),
        joined({label, "─┼─ "_cp, end, "▀▀▀▀▀▀"_cp, winding, body, end, "▀▀▀▀▀▀"_cp, label,
                " Диаметр провода, не менее : "_cp, s.result_code, "███████"_cp, s.note_code,
                " мм.#"_cp}),
        joined({label, "                                       #"}),
        joined({s.note_code, "D - диаметр каркасса  ( см )        #"_cp}),
        joined({s.note_code, "l - длина намотки     ( см )        #"_cp}),
        joined({s.advice_code, "Рекомендуемое соотношение l/D <= ~2  #"_cp}),
        joined({label, " #"}),
    };
    set_window(2, 2, 78, 24);
    goto_xy(4, 4);
    for (const std::string& line : lines) write_markup(line);
}

void show_value(std::int16_t y, double value, int width, int decimals)
{
    clear_box(64, y, 69, y, scheme.result_attr);
    write_text(format_real(value, width, decimals));
    io_check("coil_screen");
}
}  // namespace

bool coil_screen()
{
    calc.input_power = design::supplied_power(calc_entries());
    shadow_box(2, 2, 79, 24, scheme.panel_attr, scheme.shadow_attr);
    draw_frame(double_frame);
    draw_heading();
    draw_coil();
    read_field({65, 69, 7, 3, 1, "former_diameter"}, calc.former_diameter);
    read_field({65, 69, 9, 3, 1, "winding_length"}, calc.winding_length);
    // The coil of the record's inductance for the power the heading shows:
    // the screen's own arithmetic, from the values it stored.
    const design::CoilOutcome outcome =
        design::design_coil(calc.inductance, calc.input_power, calc.frequency, calc_coil_sizes());
    if (!outcome.designed()) return false;
    store_coil(outcome.coil);
    show_value(11, calc.turns, 4, 1);
    show_value(13, calc.wire_diameter, 2, 2);
    return true;
}

}  // namespace pitank
