#include "coil/coil_screen.h"

#include <cmath>
#include <string>
#include <string_view>

#include "app/globals.h"
#include "pinet/value_entry.h"
#include "platform/console.h"
#include "text/cp866.h"
#include "text/numbers.h"
#include "platform/text_file.h"
#include "screen/cells.h"
#include "screen/markup.h"

namespace pitank {

namespace {
using Extended = long double;

constexpr Extended milliamperes_per_ampere = 1000;
constexpr Extended turns_addend = 0.44L;
constexpr Extended turns_factor = 10;
constexpr Extended wire_factor = 0.27L;  // mm per square root of a watt
constexpr Extended wire_frequency = 2;   // MHz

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

constexpr double mm_per_cm = 10;

// A coil needs a former and a winding that is not negative, and the table
// gives both in millimetres, which must stay finite too.
bool sizes_valid()
{
    const double d = calc.former_diameter, l = calc.winding_length;
    return d > 0 && l >= 0 && std::isfinite(d * mm_per_cm) && std::isfinite(l * mm_per_cm);
}

// Turns and wire diameter from the stored values, in extended precision;
// false, with nothing stored, when a result would not be finite.
bool compute_coil()
{
    const Extended l = calc.winding_length, d = calc.former_diameter;
    const Extended turns = std::sqrt((l / d + turns_addend) * calc.inductance / d) * turns_factor;
    const Extended wire = (std::sqrt(static_cast<Extended>(calc.input_power)) * wire_factor) *
                          std::exp(-std::sqrt(wire_frequency / calc.frequency));
    const auto stored_turns = static_cast<double>(turns);
    const auto stored_wire = static_cast<double>(wire);
    if (!std::isfinite(stored_turns) || !std::isfinite(stored_wire) || !(stored_turns > 0))
        return false;
    calc.turns = stored_turns;
    calc.wire_diameter = stored_wire;
    return true;
}

void show_value(std::int16_t y, double value, int width, int decimals)
{
    clear_box(64, y, 69, y, scheme.result_attr);
    write_text(format_real(value, width, decimals));
    io_check("coil_screen");
}
}  // namespace

double supplied_power()
{
    return static_cast<double>(static_cast<Extended>(calc.anode_voltage) *
                               (calc.anode_current / milliamperes_per_ampere));
}

bool coil_screen()
{
    calc.input_power = supplied_power();
    shadow_box(2, 2, 79, 24, scheme.panel_attr, scheme.shadow_attr);
    draw_frame(double_frame);
    draw_heading();
    draw_coil();
    read_field({65, 69, 7, 3, 1, "former_diameter"}, calc.former_diameter);
    read_field({65, 69, 9, 3, 1, "winding_length"}, calc.winding_length);
    if (!sizes_valid() || !compute_coil()) return false;
    show_value(11, calc.turns, 4, 1);
    show_value(13, calc.wire_diameter, 2, 2);
    return true;
}

}  // namespace pitank
