#include "calc/output_formats.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "calc/calc_texts.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

// Characters a UTF-8 text takes on a terminal: its code points.
std::size_t width(std::string_view s)
{
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string padded_left(const std::string& s, std::size_t w)
{
    const std::size_t n = width(s);
    return n >= w ? s : std::string(w - n, ' ') + s;
}

// The text table's heading line: the values every row shares, from the
// first row; empty when there are none.
std::string heading_line(const std::vector<Column>& columns, const ListingRow& first)
{
    std::string heading;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].place == TextPlace::heading &&
            !std::holds_alternative<std::monostate>(first.values[c])) {
            if (!heading.empty()) heading += "  ";
            heading += translated(columns[c].head) + " " + shown_value(first.values[c]);
        }
    return heading.empty() ? heading : heading + "\n";
}

// A row of the text table in the columns' widths.
std::string text_row(const ListingRow& row, const std::vector<std::size_t>& shown,
                     const std::vector<std::size_t>& widths)
{
    std::string line;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Value& v = row.values[shown[i]];
        // A refused design shows what it knew, then why it was refused.
        if (!row.note.empty() && std::holds_alternative<std::monostate>(v)) break;
        line += (i ? "  " : "") + padded_left(shown_value(v), widths[i]);
    }
    if (!row.note.empty()) line += "  " + translated(texts::refused) + " " + row.note;
    return line + "\n";
}

// RFC 4180: a field with a comma, a quote or a line end goes in quotes, its
// quotes doubled.
std::string csv_field(const std::string& s)
{
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string csv_value(const Value& v)
{
    if (const auto* s = std::get_if<std::string>(&v)) return csv_field(*s);
    return csv_text(v);
}

constexpr std::string_view csv_line_end = "\r\n";

std::string csv_header(const std::vector<Column>& columns)
{
    std::string out;
    for (std::size_t c = 0; c < columns.size(); ++c)
        out += (c ? "," : "") + std::string(columns[c].name);
    return out + std::string(csv_line_end);
}

std::string csv_row(const ListingRow& row)
{
    std::string out;
    for (std::size_t c = 0; c < row.values.size(); ++c)
        out += (c ? "," : "") + csv_value(row.values[c]);
    return out + std::string(csv_line_end);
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

std::string json_value(const Value& v)
{
    if (const auto* x = std::get_if<double>(&v)) return full_precision(*x);
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const auto* s = std::get_if<std::string>(&v)) return json_string(*s);
    return "null";
}

std::string json_object(const std::vector<Column>& columns, const ListingRow& row)
{
    std::string out = "{";
    for (std::size_t c = 0; c < columns.size(); ++c)
        out += (c ? ", " : "") + json_string(columns[c].name) + ": " + json_value(row.values[c]);
    return out + "}";
}

}  // namespace

ListingFormatter::ListingFormatter(std::vector<Column> columns, Format format)
    : columns_(std::move(columns)), format_(format)
{
    if (format_ != Format::text) return;
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].place == TextPlace::column) shown_.push_back(c);
    for (std::size_t c : shown_) widths_.push_back(width(translated(columns_[c].head)));
}

void ListingFormatter::widen(const ListingRow& row)
{
    for (std::size_t i = 0; i < shown_.size(); ++i)
        widths_[i] = std::max(widths_[i], width(shown_value(row.values[shown_[i]])));
}

std::string ListingFormatter::opening(const ListingRow* first) const
{
    switch (format_) {
        case Format::csv:
            return csv_header(columns_);
        case Format::json:
            return "[";
        case Format::text:
            break;
    }
    std::string out = first ? heading_line(columns_, *first) : std::string();
    for (std::size_t i = 0; i < shown_.size(); ++i)
        out += (i ? "  " : "") + padded_left(translated(columns_[shown_[i]].head), widths_[i]);
    return out + "\n";
}

std::string ListingFormatter::row(const ListingRow& row)
{
    const bool first = rows_++ == 0;
    switch (format_) {
        case Format::csv:
            return csv_row(row);
        case Format::json:
            return (first ? "\n  " : ",\n  ") + json_object(columns_, row);
        case Format::text:
            break;
    }
    return text_row(row, shown_, widths_);
}

std::string ListingFormatter::closing() const
{
    if (format_ != Format::json) return {};
    return rows_ == 0 ? "]\n" : "\n]\n";
}

std::string format_listing(const Listing& listing, Format format)
{
    ListingFormatter formatter(listing.columns, format);
    for (const ListingRow& row : listing.rows) formatter.widen(row);
    std::string out = formatter.opening(listing.rows.empty() ? nullptr : &listing.rows.front());
    for (const ListingRow& row : listing.rows) out += formatter.row(row);
    return out + formatter.closing();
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
