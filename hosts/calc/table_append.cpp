#include "hosts/calc/table_append.h"

#include "calc/calc_texts.h"
#include "table/table_append.h"

namespace pitank::calculator {

namespace {

std::string torn_end_message(std::string_view file_name, design::TornEnd torn)
{
    switch (torn) {
        case design::TornEnd::row:
            return texts::torn_row_cut(file_name);
        case design::TornEnd::header:
            return texts::torn_header_cut(file_name);
        case design::TornEnd::unended_row:
            return texts::unended_row_ended(file_name);
        case design::TornEnd::none:
            break;
    }
    return {};
}

std::string_view fault_text(design::TableFault fault)
{
    return fault == design::TableFault::no_line_end ? texts::table_no_line_end
                                                    : texts::table_no_header;
}

// What the output to the named file tells the user.
AppendReport report_of(std::string_view file_name, const TableOutput& output)
{
    AppendReport report{output.outcome == TableOutcome::written,
                        torn_end_message(file_name, output.torn)};
    if (output.outcome == TableOutcome::failed) report.messages += texts::append_failed(file_name);
    if (output.outcome == TableOutcome::not_a_table)
        report.messages += texts::not_a_table(file_name, fault_text(output.fault));
    return report;
}

}  // namespace

AppendReport append_rows(std::string_view file_name, PendingRows& rows)
{
    if (!rows.kept()) return {false, texts::rows_not_kept(file_name)};
    return report_of(file_name, append_to_table(file_name, rows, TableFiles::tables));
}

}  // namespace pitank::calculator
