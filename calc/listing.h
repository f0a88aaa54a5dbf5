// What pitank-calc prints, before it is given a format: named columns and
// rows of values, each row with the note the text table shows after it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pitank::calculator {

// A value of a field: none (undefined), a number, a yes/no or a word.
using Value = std::variant<std::monostate, double, bool, std::string>;

// Where a column goes in the text table.
// Above the table stand, once, the values that are the same in every row:
// the entries, then the methods, then the figures, each on lines of their own.
enum class TextPlace {
    column,   // a column of its own
    heading,  // once, above the table: an entry
    method,   // once, above the table: a method the figures were made by
    block,    // once, above the table: a figure the same at every frequency
    hidden,   // csv and json only
};

struct Column {
    std::string_view name;  // csv and json
    std::string_view head;  // text, with its unit
    TextPlace place;
    bool all_digits = false;     // text: the digits the value needs, not two decimals
    bool dash_for_none = false;  // text: a dash for none, a figure that is nothing
};

struct ListingRow {
    std::vector<Value> values;  // one for each column
    std::string note;           // a refusal; the text table shows it in place
                                // of the values the refusal left undefined
    // Beside the values, when they were read from decimal texts: for each,
    // the text its number is the nearest double to, or empty. The formats
    // copy a text where it is provably what they would write of the number.
    std::vector<std::string> written = {};
};

struct Listing {
    std::vector<Column> columns;
    std::vector<ListingRow> rows;
};

// The listing of the items by a table of fields: the fields that keep(field)
// takes, as columns, and under them each item's values and its message.
template <typename Item, typename Fields, typename Keep>
Listing listing_by_fields(const std::vector<Item>& items, const Fields& fields, Keep keep)
{
    Listing listing;
    for (const auto& f : fields)
        if (keep(f)) listing.columns.push_back(f.column);
    for (const Item& item : items) {
        ListingRow row{{}, item.message};
        for (const auto& f : fields)
            if (keep(f)) row.values.push_back(f.value(item));
        listing.rows.push_back(std::move(row));
    }
    return listing;
}

}  // namespace pitank::calculator
