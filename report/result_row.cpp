#include "report/result_row.h"

#include "app/globals.h"
#include "text/cp866.h"
#include "text/numbers.h"
#include "report/table_writer.h"
#include "screen/message_box.h"

namespace pitank {

namespace {
constexpr std::size_t cell_width = 10;
// What an exact zero shows instead of its number: the cell stays readable
// as "nothing there" rather than a column of 0.00.
constexpr std::string_view zero_mark = "  ──    "_cp;
}  // namespace

std::string format_cell(double value)
{
    std::string cell = " ";
    cell += value == 0.0 ? std::string(zero_mark) : format_real(value, 5, 2);
    cell.resize(cell_width, ' ');
    return cell;
}

void output_results()
{
    // After a refused calculation the entries and the results on the screen
    // no longer belong together: a row would mix two designs.
    if (!design_calculated) {
        message_box(" Нет расчета для вывода !  "_cp);
        return;
    }
    const double former_diameter_mm = calc.former_diameter * 10;
    const double winding_length_mm = calc.winding_length * 10;
    const ResultRow row{{
        format_cell(calc.anode_voltage),
        format_cell(calc.anode_current),
        format_cell(calc.loaded_q),
        format_cell(calc.frequency),
        format_cell(calc.load_resistance),
        format_cell(calc.c1),
        format_cell(calc.inductance),
        format_cell(calc.c2),
        format_cell(former_diameter_mm),
        format_cell(winding_length_mm),
        format_cell(calc.turns),
        format_cell(calc.wire_diameter),
    }};
    if (output_target == 1)
        output_to_printer(row);
    else
        output_to_file(row);
}

}  // namespace pitank
