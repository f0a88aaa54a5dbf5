#include "pinet/solver.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "app/globals.h"
#include "platform/console.h"
#include "text/cp866.h"
#include "text/numbers.h"
#include "platform/text_file.h"
#include "screen/cells.h"
#include "screen/message_box.h"

namespace pitank {

namespace {
constexpr double two_pi = 6.283185307179586477;

constexpr std::string_view ratio_message =
    " Слишком большое отношение анодной и выходной нагрузок !  "_cp;
constexpr std::string_view invalid_message = " Недопустимые исходные данные для расчета !  "_cp;

// Stores a result that is finite; false (nothing stored) when it is not.
bool store(double& field, double value)
{
    if (!std::isfinite(value)) return false;
    field = value;
    return true;
}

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

bool entries_valid()
{
    const CalcState& c = calc;
    return c.anode_voltage > 0 && c.anode_current > 0 && c.loaded_q > 0 && c.frequency > 0 &&
           c.load_resistance > 0;
}

void refuse(std::string_view message, std::int16_t next_item)
{
    message_box(message);
    default_menu_item = next_item;
    design_calculated = false;
}

// Steps 6 to 10 of the design equations; false at the first result that is
// not finite.
bool solve_network(double q_squared_plus_one)
{
    CalcState& c = calc;
    const double q = c.loaded_q, r_l = c.load_resistance, r_a = c.anode_load_resistance;
    const double m = c.resistance_ratio, f = c.frequency;
    return store(c.c2_reactance, r_l * std::sqrt(m / (q_squared_plus_one - m))) &&
           store(c.inductive_reactance,
                 (q * r_a + (r_a * r_l) / c.c2_reactance) / q_squared_plus_one) &&
           store(c.c1, 1'000'000 / ((c.c1_reactance * two_pi) * f)) &&
           store(c.c2, 1'000'000 / ((c.c2_reactance * two_pi) * f)) &&
           store(c.inductance, c.inductive_reactance / (f * two_pi));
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
    CalcState& c = calc;
    if (!entries_valid()) return refuse(invalid_message, 4);
    if (!store(c.anode_load_resistance, (c.anode_voltage * 500) / c.anode_current))
        return refuse(invalid_message, 4);
    show_result(61, 71, 7, "  ", c.anode_load_resistance, "");
    if (!store(c.c1_reactance, c.anode_load_resistance / c.loaded_q) ||
        !store(c.resistance_ratio, c.anode_load_resistance / c.load_resistance))
        return refuse(invalid_message, 4);
    const double q_squared_plus_one = c.loaded_q * c.loaded_q + 1;
    if (!std::isfinite(q_squared_plus_one)) return refuse(invalid_message, 4);
    // A ratio of Q * Q + 1 or more cannot be matched (at equality the
    // load-side reactance would divide by zero).
    if (c.resistance_ratio >= q_squared_plus_one) {
        clear_box(63, 5, 71, 5, scheme.entry_attr);
        return refuse(ratio_message, 3);
    }
    if (!solve_network(q_squared_plus_one)) return refuse(invalid_message, 4);
    show_network();
    c.former_diameter = 0;
    c.winding_length = 0;
    c.turns = 0;
    c.wire_diameter = 0;
    design_calculated = true;
    default_menu_item = 1;
}

}  // namespace pitank
