#include "hosts/calc/output_formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "hosts/calc/calc_texts.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

// Characters a UTF-8 text takes on a terminal: its code points.
std::size_t width(std::string_view s)
{
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string text_value(const Value& v)
{
    if (const auto* x = std::get_if<double>(&v)) return table_precision(*x);
    if (const auto* b = std::get_if<bool>(&v)) return translated(*b ? texts::yes : texts::no);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

std::string padded_left(const std::string& s, std::size_t w)
{
    const std::size_t n = width(s);
    return n >= w ? s : std::string(w - n, ' ') + s;
}

std::string as_text(const Listing& l)
{
    std::string out;
    // The heading line: the values every row shares, from the first row.
    std::string heading;
    if (!l.rows.empty())
        for (std::size_t c = 0; c < l.columns.size(); ++c)
            if (l.columns[c].place == TextPlace::heading &&
                !std::holds_alternative<std::monostate>(l.rows[0].values[c])) {
                if (!heading.empty()) heading += "  ";
                heading += translated(l.columns[c].head) + " " + text_value(l.rows[0].values[c]);
            }
    if (!heading.empty()) out += heading + "\n";

    std::vector<std::size_t> shown;
    for (std::size_t c = 0; c < l.columns.size(); ++c)
        if (l.columns[c].place == TextPlace::column) shown.push_back(c);
    std::vector<std::size_t> widths;
    for (std::size_t c : shown) {
        std::size_t w = width(translated(l.columns[c].head));
        for (const ListingRow& row : l.rows) w = std::max(w, width(text_value(row.values[c])));
        widths.push_back(w);
    }
    std::string line;
    for (std::size_t i = 0; i < shown.size(); ++i)
        line += (i ? "  " : "") + padded_left(translated(l.columns[shown[i]].head), widths[i]);
    out += line + "\n";
    for (const ListingRow& row : l.rows) {
        line.clear();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Value& v = row.values[shown[i]];
            // A refused design shows what it knew, then why it was refused.
            if (!row.note.empty() && std::holds_alternative<std::monostate>(v)) break;
            line += (i ? "  " : "") + padded_left(text_value(v), widths[i]);
        }
        if (!row.note.empty()) line += "  " + translated(texts::refused) + " " + row.note;
        out += line + "\n";
    }
    return out;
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
    if (const auto* x = std::get_if<double>(&v)) return full_precision(*x);
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const auto* s = std::get_if<std::string>(&v)) return csv_field(*s);
    return {};
}

std::string as_csv(const Listing& l)
{
    constexpr std::string_view line_end = "\r\n";
    std::string out;
    for (std::size_t c = 0; c < l.columns.size(); ++c)
        out += (c ? "," : "") + std::string(l.columns[c].name);
    out += line_end;
    for (const ListingRow& row : l.rows) {
        for (std::size_t c = 0; c < row.values.size(); ++c)
            out += (c ? "," : "") + csv_value(row.values[c]);
        out += line_end;
    }
    return out;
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

std::string as_json(const Listing& l)
{
    std::string out = "[";
    for (std::size_t r = 0; r < l.rows.size(); ++r) {
        out += r ? ",\n  {" : "\n  {";
        for (std::size_t c = 0; c < l.columns.size(); ++c)
            out += (c ? ", " : "") + json_string(l.columns[c].name) + ": " +
                   json_value(l.rows[r].values[c]);
        out += "}";
    }
    return out + (l.rows.empty() ? "]\n" : "\n]\n");
}

}  // namespace

std::string format_listing(const Listing& listing, Format format)
{
    switch (format) {
        case Format::csv:
            return as_csv(listing);
        case Format::json:
            return as_json(listing);
        case Format::text:
            break;
    }
    return as_text(listing);
}

std::string full_precision(double x)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return std::string(buffer.data(), result.ptr);
}

std::string table_precision(double x)
{
    return x == 0 ? std::string("──") : format_real(x, 0, 2);
}

}  // namespace pitank::calculator
