#include "hosts/calc/table_append.h"

#include "calc/calc_texts.h"
#include "calc/table_end_words.h"
#include "table/table_append.h"

namespace pitank::calculator {

namespace {

// What the output to the named file tells the user.
AppendReport report_of(std::string_view file_name, const TableOutput& output)
{
    AppendReport report{output.outcome == TableOutcome::written,
                        mended_end_words(file_name, output.torn)};
    if (output.outcome == TableOutcome::failed) report.messages += texts::append_failed(file_name);
    if (output.outcome == TableOutcome::not_a_table)
        report.messages += not_a_table_words(file_name, output.fault);
    return report;
}

}  // namespace

AppendReport append_rows(std::string_view file_name, PendingRows& rows)
{
    if (!rows.kept()) return {false, texts::rows_not_kept(file_name)};
    return report_of(file_name, append_to_table(file_name, rows, TableFiles::tables));
}

}  // namespace pitank::calculator
