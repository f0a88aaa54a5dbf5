#include "coil/wire_check.h"

#include <cmath>
#include <string_view>

#include "coil/coil_screen.h"
#include "design/coil.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "record/design_record.h"
#include "record/globals.h"
#include "screen/cells.h"
#include "screen/message_box.h"
#include "screen/tone.h"
#include "text/cp866.h"

namespace pitank {

namespace {
constexpr std::string_view no_network_message = " Сначала выполните расчет П-контура !  "_cp;

struct Warning {
    std::string_view first_line, second_line;
};

constexpr Warning wire_warning{
    "     СЛИШКОМ БОЛЬШОЙ ДИАМЕТР ПРОВОДА ДЛЯ ЗАДАННОЙ ДЛИНЫ НАМОТКИ  ! "_cp,
    "         УКАЖИТЕ ДРУГИЕ ГЕОМЕТРИЧЕСКИЕ РАЗМЕРЫ  КАТУШКИ  ... "_cp,
};
constexpr Warning sizes_warning{
    "     НЕДОПУСТИМЫЕ РАЗМЕРЫ КАТУШКИ  ! "_cp,
    "         УКАЖИТЕ ДРУГИЕ ГЕОМЕТРИЧЕСКИЕ РАЗМЕРЫ  КАТУШКИ  ... "_cp,
};

// A coil needs the Pi-network it belongs to: after a refused calculation
// the network in the record was designed for other entries than those on
// the screen, so a coil for it would mix two designs.
bool network_designed()
{
    const CalcState& c = calc;
    return design_calculated && c.inductance > 0 && c.frequency > 0 && c.anode_voltage > 0 &&
           c.anode_current > 0 && std::isfinite(design::supplied_power(calc_entries()));
}

// The warning box over the lower part of the coil screen, with its tones.
void show_warning(const Warning& w)
{
    shadow_box(5, 19, 75, 22, scheme.alert_attr, 0x07);
    draw_frame(double_frame);
    clear_box(6, 20, 74, 21, scheme.alert_attr);
    write_text(w.first_line);
    write_line();
    io_check("coil_design");
    write_text(w.second_line);
    io_check("coil_design");
    hide_cursor();
    tone(1200, 500);
    tone(1500, 200);
}

void forget_coil()
{
    calc.former_diameter = 0;
    calc.winding_length = 0;
    calc.turns = 0;
    calc.wire_diameter = 0;
}
}  // namespace

void coil_design()
{
    if (!network_designed()) {
        message_box(no_network_message);
        wire_too_thick = true;
        return;
    }
    set_window(2, 2, 80, 25);
    store_window(false);
    if (!coil_screen()) {
        wire_too_thick = true;
        forget_coil();
        show_warning(sizes_warning);
    } else if (design::wire_fits(calc_coil(), calc_coil_sizes())) {
        wire_too_thick = false;
        hide_cursor();
    } else {
        wire_too_thick = true;
        show_warning(wire_warning);
    }
    read_key();
    set_window(2, 2, 80, 25);
    store_window(true);
}

}  // namespace pitank
