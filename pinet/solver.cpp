#include "pinet/solver.h"

#include <string_view>

#include "design/design_run.h"
#include "design/pi_network.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "record/design_record.h"
#include "record/globals.h"
#include "screen/cells.h"
#include "screen/message_box.h"
#include "text/cp866.h"
#include "text/numbers.h"

namespace pitank {

namespace {
constexpr std::string_view ratio_message =
    " Слишком большое отношение анодной и выходной нагрузок !  "_cp;
constexpr std::string_view invalid_message = " Недопустимые исходные данные для расчета !  "_cp;

// A value in a result field: cleared in result_attr, then the texts.
void show_result(std::int16_t x1, std::int16_t x2, std::int16_t y, std::string_view lead,
                 double value, std::string_view unit)
{
    clear_box(x1, y, x2, y, scheme.result_attr);
    write_text(lead);
    write_text(format_real(value, 5, 1));
    write_text(unit);
    io_check("solve_pi_network");
}

// A refused design leaves the results on the screen belonging to other
// entries: nothing may use them until a calculation succeeds again.
void refuse(std::string_view message, std::int16_t next_item)
{
    message_box(message);
    default_menu_item = next_item;
    design_calculated = false;
}

void show_network()
{
    const std::int16_t left = circuit_box_left, top = circuit_box_top;
    show_result(left + 25, left + 38, top + 2, " ", calc.inductance, " мкГн"_cp);
    show_result(left + 21, left + 34, top + 8, "  ", calc.c1, " пФ"_cp);
    show_result(left + 43, left + 55, top + 8, "  ", calc.c2, " пФ"_cp);
}
}  // namespace

void solve_pi_network()
{
    // The program's own methods and no coil: the network the program has
    // always designed, figure for figure.
    const design::Design design = design::design_run(calc_entries());
    store_network(design::pi_view(design.network));
    // R_a is shown as soon as it is known, even when the ratio it makes is
    // refused next: the user sees what the load must be matched to.
    if (design.network.anode_load_resistance != 0)
        show_result(61, 71, 7, "  ", calc.anode_load_resistance, "");
    switch (design::network_status(design.refusal)) {
        case design::NetworkStatus::invalid:
            return refuse(invalid_message, new_calculation_item);
        case design::NetworkStatus::ratio_too_large:
            clear_box(63, 5, 71, 5, scheme.entry_attr);  // the load field waits for another
            return refuse(ratio_message, other_load_item);
        case design::NetworkStatus::designed:
            break;
    }
    show_network();
    calc.former_diameter = 0;
    calc.winding_length = 0;
    calc.turns = 0;
    calc.wire_diameter = 0;
    design_calculated = true;
    default_menu_item = coil_design_item;
}

}  // namespace pitank
