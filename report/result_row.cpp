#include "report/result_row.h"

#include "record/design_record.h"
#include "record/globals.h"
#include "report/table_writer.h"
#include "screen/message_box.h"
#include "text/cp866.h"

namespace pitank {

void output_results()
{
    // After a refused calculation the entries and the results on the screen
    // no longer belong together: a row would mix two designs.
    if (!design_calculated) {
        message_box(" Нет расчета для вывода !  "_cp);
        return;
    }
    const ResultRow row =
        design::table_row(calc_entries(), calc_network(), calc_coil_sizes(), calc_coil());
    if (output_target == printer_target)
        output_to_printer(row);
    else
        output_to_file(row);
}

}  // namespace pitank
