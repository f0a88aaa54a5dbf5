#include "hosts/calc/table_append.h"

#include "calc/calc_texts.h"
#include "calc/table_end_words.h"
#include "table/table_append.h"

namespace pitank::calculator {

AppendReport append_rows(std::string_view file_name, const std::vector<design::TableRow>& rows)
{
    const TableOutput output = append_to_table(file_name, rows, TableFiles::tables);
    AppendReport report{output.outcome == TableOutcome::written,
                        mended_end_words(file_name, output.torn)};
    if (output.outcome == TableOutcome::failed) report.messages += texts::append_failed(file_name);
    if (output.outcome == TableOutcome::not_a_table)
        report.messages += not_a_table_words(file_name, output.fault);
    return report;
}

}  // namespace pitank::calculator
