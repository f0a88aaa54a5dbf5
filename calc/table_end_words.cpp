#include "calc/table_end_words.h"

#include "calc/calc_texts.h"

namespace pitank::calculator {

std::string mended_end_words(std::string_view file, design::TornEnd torn)
{
    switch (torn) {
        case design::TornEnd::row:
            return texts::torn_row_cut(file);
        case design::TornEnd::header:
            return texts::torn_header_cut(file);
        case design::TornEnd::unended_row:
            return texts::unended_row_ended(file);
        case design::TornEnd::none:
            break;
    }
    return {};
}

std::string not_a_table_words(std::string_view file, design::TableFault fault)
{
    return texts::not_a_table(file, fault == design::TableFault::no_line_end
                                        ? texts::table_no_line_end
                                        : texts::table_no_header);
}

}  // namespace pitank::calculator
