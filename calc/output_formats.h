// A listing as text (an aligned UTF-8 table), csv (RFC 4180) or json (an
// array of objects).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_request.h"
#include "calc/listing.h"

namespace pitank::calculator {

// What of a listing is given, beyond its format: the fields, by their
// places among the columns, in their order (empty: every one as it comes),
// and for csv the decimal comma (';' between the fields).
struct Choice {
    std::vector<std::size_t> fields;
    bool decimal_comma = false;
};

// The fields named, in their order, as places among the columns; or the
// usage error for a name that is none of theirs, listing theirs.
std::optional<std::string> choose_fields(const std::vector<Column>& columns,
                                         const std::vector<std::string>& names,
                                         std::vector<std::size_t>& fields);

// The listing in the format: numbers in text as the table file gives them
// (two decimals, the zero mark for zero) or, in the columns that say so,
// with the digits they need; in csv and json at full precision, the
// shortest text that reads back to the same double, with a point as the
// decimal sign whatever the locale (a comma with the decimal comma).
std::string format_listing(const Listing& listing, Format format, const Choice& choice = {});

// A listing written a piece at a time, byte for byte as format_listing
// writes it whole: first every row is shown to widen, then the opening, each
// row in turn and the closing are written.
class ListingFormatter {
public:
    // The columns of the listing, in the format.
    ListingFormatter(std::vector<Column> columns, Format format, Choice choice = {});

    // Makes the text table's columns as wide as the row's values need.
    void widen(const ListingRow& row);

    // What comes before the rows (given the first row, when there is one):
    // the text table's heading line and column heads, the csv header line, or
    // json's opening bracket.
    std::string opening(const ListingRow* first) const;

    // The row, after those already written.
    std::string row(const ListingRow& row);

    // What comes after the last row.
    std::string closing() const;

private:
    std::vector<Column> columns_;
    Format format_;
    Choice choice_;
    std::vector<std::size_t> shown_;   // text: the columns shown as columns
    std::vector<std::size_t> widths_;  // text: the width of each shown column
    std::size_t rows_ = 0;             // rows written
};

// The text as a JSON string: quoted, with its quotes, backslashes and
// control characters escaped.
std::string json_string(std::string_view s);

// A value as csv writes it before the quotes a comma or a quote would need:
// a number at full precision, true or false, the word; empty for none.
std::string csv_text(const Value& v);

// A value as the text table shows it: a number as the table file gives it,
// yes or no in the user's language, the word; empty for none.
std::string shown_value(const Value& v);

// A number at full precision: the shortest text that reads back to it.
std::string full_precision(double x);

// A number as the table file gives it: two decimals, "──" for zero.
std::string table_precision(double x);

}  // namespace pitank::calculator
