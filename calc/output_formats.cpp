#include "calc/output_formats.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "calc/calc_texts.h"
#include "calc/text_lines.h"
#include "text/numbers.h"
#include "text/plain_decimal.h"

namespace pitank::calculator {

namespace {

// The refused rows at most that wait for the first made one.
constexpr std::size_t most_waiting = 256;

// The decimal text the row's value in column c was read from; empty when
// none is known.
std::string_view written_text(const ListingRow& row, std::size_t c)
{
    return c < row.written.size() ? std::string_view(row.written[c]) : std::string_view();
}

// A number at full precision: its written text where that is the shortest
// text of the number, else converted.
std::string full_precision_of(double x, std::string_view written)
{
    if (const auto shortest = plain_shortest(written)) return std::string(*shortest);
    return full_precision(x);
}

// The value's text in its column of the text table when its written text
// is that text, to be copied; none when it has to be made.
std::optional<std::string_view> copied_text(const Value& v, const Column& column,
                                            std::string_view written)
{
    const auto* x = std::get_if<double>(&v);
    if (!x || written.empty()) return std::nullopt;
    // A plain decimal is never zero, which has a text of its own in both.
    return column.all_digits ? plain_shortest(written) : plain_two_decimals(written);
}

// A value as the text table shows it in its column; a column of all digits
// gives its numbers at full precision, and one whose none means "nothing
// there" shows a dash for it.
std::string text_value(const Value& v, const Column& column)
{
    if (const auto* x = std::get_if<double>(&v); x && column.all_digits && *x != 0)
        return full_precision(*x);
    if (column.dash_for_none && std::holds_alternative<std::monostate>(v)) return "—";
    return shown_value(v);
}

// A column's head in the text table; a field that has none there (the
// status, chosen by --fields) is headed by its name.
std::string head_of(const Column& column)
{
    return column.head.empty() ? std::string(column.name) : translated(column.head);
}

std::string padded_left(const std::string& s, std::size_t w)
{
    const std::size_t n = shown_width(s);
    return n >= w ? s : std::string(w - n, ' ') + s;
}

// A value as the text shows it once above the table: zero is a number
// there, not the table file's mark of a cell left empty.
std::string block_value(const Value& v, bool all_digits)
{
    if (const auto* x = std::get_if<double>(&v))
        return all_digits ? full_precision(*x) : format_real(*x, 0, 2);
    return shown_value(v);
}

// The value of a field that is the same in every row: the made row's, or
// the first of the refused rows before it that has one.
const Value* shared_value(std::size_t c, const ListingRow* made,
                          const std::vector<ListingRow>& waiting)
{
    if (made && !std::holds_alternative<std::monostate>(made->values[c])) return &made->values[c];
    for (const ListingRow& row : waiting)
        if (!std::holds_alternative<std::monostate>(row.values[c])) return &row.values[c];
    return nullptr;
}

// The text above the table: the entries, the methods and the figures that
// are the same in every row, each with its head and unit, on lines that fit
// a terminal.
std::string block_text(const std::vector<Column>& columns, const std::vector<std::size_t>& fields,
                       const ListingRow* made, const std::vector<ListingRow>& waiting)
{
    std::string text;
    for (TextPlace place : {TextPlace::heading, TextPlace::method, TextPlace::block}) {
        std::vector<std::string> items;
        for (std::size_t c : fields) {
            if (columns[c].place != place) continue;
            // A figure that is nothing in a design made shows a dash.
            if (const Value* v = shared_value(c, made, waiting))
                items.push_back(translated(columns[c].head) + " " +
                                block_value(*v, columns[c].all_digits));
            else if (columns[c].dash_for_none && made)
                items.push_back(translated(columns[c].head) + " —");
        }
        text += packed_lines(items, terminal_columns);
    }
    return text;
}

// The text after the line, blanks before it to fill the width; its width
// on the screen given.
void append_padded(std::string& line, std::string_view text, std::size_t shown, std::size_t width)
{
    if (shown < width) line.append(width - shown, ' ');
    line += text;
}

// A row of the text table in the columns' widths.
std::string text_row(const ListingRow& row, const std::vector<Column>& columns,
                     const std::vector<std::size_t>& shown, const std::vector<std::size_t>& widths)
{
    // Appended in place: a table of many rows spends its time here.
    std::string line;
    line.reserve(shown.size() * (number_width + 2) + 1);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::size_t c = shown[i];
        const Value& v = row.values[c];
        // A refused design shows what it knew, then why it was refused.
        if (!row.note.empty() && std::holds_alternative<std::monostate>(v)) break;
        if (i) line += "  ";
        // A copied text is a plain decimal: one byte to a column.
        if (const auto copied = copied_text(v, columns[c], written_text(row, c))) {
            append_padded(line, *copied, copied->size(), widths[i]);
        } else {
            const std::string text = text_value(v, columns[c]);
            append_padded(line, text, shown_width(text), widths[i]);
        }
    }
    if (!row.note.empty()) line += "  " + translated(texts::refused) + " " + row.note;
    line += '\n';
    return line;
}

// RFC 4180: a field with the separator, a quote or a line end goes in
// quotes, its quotes doubled.
std::string csv_field(const std::string& s, char separator)
{
    if (s.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string csv_value(const Value& v, bool decimal_comma, std::string_view written)
{
    if (const auto* x = std::get_if<double>(&v)) {
        std::string number = full_precision_of(*x, written);
        if (decimal_comma) std::replace(number.begin(), number.end(), '.', ',');
        return number;
    }
    // A spreadsheet reads only its own locale's words as yes and no (WAHR,
    // ИСТИНА): the decimal comma's csv gives the numbers.
    if (const auto* b = std::get_if<bool>(&v))
        return decimal_comma ? (*b ? "1" : "0") : (*b ? "true" : "false");
    if (const auto* s = std::get_if<std::string>(&v))
        return csv_field(*s, decimal_comma ? ';' : ',');
    return {};
}

constexpr std::string_view csv_line_end = "\r\n";

std::string csv_header(const std::vector<Column>& columns, const std::vector<std::size_t>& fields,
                       char separator)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += separator;
        out += columns[fields[i]].name;
    }
    return out + std::string(csv_line_end);
}

std::string csv_row(const ListingRow& row, const std::vector<std::size_t>& fields,
                    bool decimal_comma)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += decimal_comma ? ';' : ',';
        out += csv_value(row.values[fields[i]], decimal_comma, written_text(row, fields[i]));
    }
    return out + std::string(csv_line_end);
}

std::string json_value(const Value& v, std::string_view written)
{
    if (const auto* x = std::get_if<double>(&v)) return full_precision_of(*x, written);
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const auto* s = std::get_if<std::string>(&v)) return json_string(*s);
    return "null";
}

std::string json_object(const std::vector<Column>& columns, const std::vector<std::size_t>& fields,
                        const ListingRow& row)
{
    std::string out = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t c = fields[i];
        out += (i ? ", " : "") + json_string(columns[c].name) + ": " +
               json_value(row.values[c], written_text(row, c));
    }
    return out + "}";
}

// Each place among the columns once, in order.
std::vector<std::size_t> every_field(std::size_t columns)
{
    std::vector<std::size_t> fields(columns);
    for (std::size_t c = 0; c < columns; ++c) fields[c] = c;
    return fields;
}

}  // namespace

std::optional<std::string> choose_fields(const std::vector<Column>& columns,
                                         const std::vector<std::string>& names,
                                         std::vector<std::size_t>& fields)
{
    fields.clear();
    for (const std::string& name : names) {
        const auto found = std::find_if(columns.begin(), columns.end(),
                                        [&](const Column& c) { return c.name == name; });
        if (found == columns.end()) {
            std::string known;
            for (const Column& c : columns)
                known += (known.empty() ? "" : ",") + std::string(c.name);
            return texts::unknown_field(name, known);
        }
        fields.push_back(static_cast<std::size_t>(found - columns.begin()));
    }
    return std::nullopt;
}

ListingFormatter::ListingFormatter(std::vector<Column> columns, Format format, Choice choice)
    : columns_(std::move(columns)), format_(format), choice_(std::move(choice))
{
    // Fields chosen by name are given in every format, as columns of the
    // text table unless they are the same in every row.
    const bool chosen = !choice_.fields.empty();
    if (!chosen) choice_.fields = every_field(columns_.size());
    if (format_ != Format::text) return;
    for (std::size_t c : choice_.fields) {
        if (columns_[c].place == TextPlace::column ||
            (chosen && columns_[c].place == TextPlace::hidden))
            shown_.push_back(c);
    }
    // The widths are known before the first value, so that rows can go out
    // as they come; a wider value widens only its own cell.
    for (std::size_t c : shown_)
        widths_.push_back(std::max(number_width, shown_width(head_of(columns_[c]))));
}

std::string ListingFormatter::opening() const
{
    switch (format_) {
        case Format::csv:
            return csv_header(columns_, choice_.fields, choice_.decimal_comma ? ';' : ',');
        case Format::json:
            return "[";
        case Format::text:
            break;
    }
    return {};
}

std::string ListingFormatter::row(const ListingRow& row)
{
    const bool first = rows_++ == 0;
    switch (format_) {
        case Format::csv:
            return csv_row(row, choice_.fields, choice_.decimal_comma);
        case Format::json:
            return (first ? "\n  " : ",\n  ") + json_object(columns_, choice_.fields, row);
        case Format::text:
            break;
    }
    if (opened_) return text_row(row, columns_, shown_, widths_);
    if (!row.note.empty()) {
        // A refused row waits for a made one, whose figures stand above the
        // table; not for ever, so that refusals too go out in little memory.
        waiting_.push_back(row);
        return waiting_.size() < most_waiting ? std::string() : text_opening(nullptr);
    }
    return text_opening(&row) + text_row(row, columns_, shown_, widths_);
}

std::string ListingFormatter::closing()
{
    switch (format_) {
        case Format::json:
            return rows_ == 0 ? "]\n" : "\n]\n";
        case Format::csv:
            return {};
        case Format::text:
            break;
    }
    return opened_ ? std::string() : text_opening(nullptr);
}

std::string ListingFormatter::text_opening(const ListingRow* made)
{
    std::string out = block_text(columns_, choice_.fields, made, waiting_);
    for (std::size_t i = 0; i < shown_.size(); ++i)
        out += (i ? "  " : "") + padded_left(head_of(columns_[shown_[i]]), widths_[i]);
    out += "\n";
    for (const ListingRow& row : waiting_) out += text_row(row, columns_, shown_, widths_);
    waiting_.clear();
    opened_ = true;
    return out;
}

std::string format_listing(const Listing& listing, Format format, const Choice& choice)
{
    ListingFormatter formatter(listing.columns, format, choice);
    std::string out = formatter.opening();
    for (const ListingRow& row : listing.rows) out += formatter.row(row);
    return out + formatter.closing();
}

std::string json_string(std::string_view s)
{
    std::string out = "\"";
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            constexpr std::string_view hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string csv_text(const Value& v)
{
    if (const auto* x = std::get_if<double>(&v)) return full_precision(*x);
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

std::string shown_value(const Value& v)
{
    if (const auto* x = std::get_if<double>(&v)) return table_precision(*x);
    if (const auto* b = std::get_if<bool>(&v)) return translated(*b ? texts::yes : texts::no);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

std::string full_precision(double x)
{
    return shortest_real(x);
}

std::string table_precision(double x)
{
    return x == 0 ? std::string("──") : format_real(x, 0, 2);
}

}  // namespace pitank::calculator
