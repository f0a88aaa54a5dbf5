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

}  // namespace

AppendReport append_rows(std::string_view file_name, const std::vector<design::TableRow>& rows)
{
    const TableOutput output = append_to_table(file_name, rows, TableFiles::tables);
    AppendReport report{output.outcome == TableOutcome::written,
                        torn_end_message(file_name, output.torn)};
    if (output.outcome == TableOutcome::failed) report.messages += texts::append_failed(file_name);
    if (output.outcome == TableOutcome::not_a_table)
        report.messages += texts::not_a_table(file_name, fault_text(output.fault));
    return report;
}

}  // namespace pitank::calculator
