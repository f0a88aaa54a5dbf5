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

// The listing in the format: in text the values that are the same in every
// row once above the table, the others in columns as wide as their heads
// and formats; numbers there as the table file gives them (two decimals,
// the zero mark for zero; above the table zero is 0.00) or, in the columns
// that say so, with the digits they need; in csv and json at full
// precision, the shortest text that reads back to the same double, with a
// point as the decimal sign whatever the locale (a comma with the decimal
// comma).
std::string format_listing(const Listing& listing, Format format, const Choice& choice = {});

// A listing written a row at a time, byte for byte as format_listing writes
// it whole, holding no row beyond the one it is given, but in text the
// refused rows (a few hundred at most) that come before the first made one:
// the values above the table are that row's.
class ListingFormatter {
public:
    // The columns of the listing, in the format.
    ListingFormatter(std::vector<Column> columns, Format format, Choice choice = {});

    // What comes before the rows: the csv header line or json's opening
    // bracket; the text table's comes with its first made row.
    std::string opening() const;

    // The row, after those already written (in text, what of them waited).
    std::string row(const ListingRow& row);

    // What comes after the last row (in text, what still waited).
    std::string closing();

private:
    // The text above the rows, from the made row (none: from those waiting)
    // and the rows that waited for it.
    std::string text_opening(const ListingRow* made);

    std::vector<Column> columns_;
    Format format_;
    Choice choice_;
    std::vector<std::size_t> shown_;   // text: the columns shown as columns
    std::vector<std::size_t> widths_;  // text: the width of each shown column
    std::vector<ListingRow> waiting_;  // text: refused rows before the first made one
    bool opened_ = false;              // text: the heads are written
    std::size_t rows_ = 0;             // rows written
};

// The text table's columns: each as wide as its head and at least as a
// number of four whole digits and two decimals.
inline constexpr std::size_t number_width = 7;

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
