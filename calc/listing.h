// What pitank-calc prints, before it is given a format: named columns and
// rows of values, each row with the note the text table shows after it.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pitank::calculator {

// A value of a field: none (undefined), a number, a yes/no or a word.
using Value = std::variant<std::monostate, double, bool, std::string>;

// Where a column goes in the text table.
enum class TextPlace {
    column,   // a column of its own
    heading,  // once, in the line above the table (the same in every row)
    hidden,   // csv and json only
};

struct Column {
    std::string_view name;  // csv and json
    std::string_view head;  // text, with its unit
    TextPlace place;
    bool all_digits = false;  // text: the digits the value needs, not two decimals
};

struct ListingRow {
    std::vector<Value> values;  // one for each column
    std::string note;           // a refusal; the text table shows it in place
                                // of the values the refusal left undefined
};

struct Listing {
    std::vector<Column> columns;
    std::vector<ListingRow> rows;
};

}  // namespace pitank::calculator
