#include "hosts/calc/table_listing.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc_texts.h"
#include "calc/listing.h"
#include "calc/output_formats.h"
#include "design/table_reading.h"
#include "hosts/calc/table_lines.h"
#include "platform/regular_file.h"
#include "text/plain_decimal.h"

namespace pitank::calculator {

namespace {

// The table's twelve cells, named as the designs name them: the sizes,
// millimetres in the file, in centimetres.
// clang-format off
constexpr std::array<Column, design::row_cells> table_columns{{
    {"voltage_v",     texts::head_voltage,     TextPlace::column},
    {"current_ma",    texts::head_current,     TextPlace::column},
    {"q",             texts::head_q,           TextPlace::column},
    {"frequency_mhz", texts::head_frequency,   TextPlace::column, true},
    {"load_ohm",      texts::head_load,        TextPlace::column},
    {"c1_pf",         texts::head_c1,          TextPlace::column},
    {"l_uh",          texts::head_l,           TextPlace::column},
    {"c2_pf",         texts::head_c2,          TextPlace::column},
    {"diameter_cm",   texts::head_diameter_cm, TextPlace::column, true},
    {"length_cm",     texts::head_length_cm,   TextPlace::column, true},
    {"turns",         texts::head_turns,       TextPlace::column},
    {"wire_mm",       texts::head_wire,        TextPlace::column},
}};
// clang-format on

constexpr std::size_t header_lines = 6;
constexpr std::size_t diameter_cell = 8, length_cell = 9;

// The number a tenth of the cell's: its shortest digits with the exponent
// lowered by one, read as a double (10.05 becomes 1.005, correctly rounded,
// where 10.05 / 10 would be 1.0050000000000001).
double tenth(double cell)
{
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    const auto written =
        std::to_chars(first, first + buffer.size(), cell, std::chars_format::scientific);
    const std::string_view text(first, static_cast<std::size_t>(written.ptr - first));
    const std::size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    // The exponent lowered in place, after the digits: no text is allocated.
    char* const digits_end = first + e + 1;
    const auto lowered = std::to_chars(digits_end, first + buffer.size(), exponent - 1).ptr;
    double value = 0;
    std::from_chars(first, lowered, value);
    return value;
}

// The row of the cells' values, each beside the text it was read from, so
// that the formats may copy it; a size in centimetres is the text of
// millimetres with its point moved. Made in the row of the line before, so
// that a long table is listed without making a row for every line.
void listing_row(const design::RowCells& cells, ListingRow& row)
{
    row.values.clear();
    row.written.resize(cells.values.size());
    for (std::size_t c = 0; c < cells.values.size(); ++c) {
        const auto& cell = cells.values[c];
        std::string& written = row.written[c];
        written.clear();
        if (!cell) {
            row.values.emplace_back();  // a zero mark: no value
        } else if (c == diameter_cell || c == length_cell) {
            auto moved = plain_tenth(cells.texts[c]);
            if (const auto value = moved ? plain_decimal_value(*moved) : std::nullopt) {
                row.values.emplace_back(*value);
                written = std::move(*moved);
            } else {
                row.values.emplace_back(tenth(*cell));
            }
        } else {
            row.values.emplace_back(*cell);
            written = cells.texts[c];
        }
    }
}

// The rows of a table file, read from where it stands: its header is
// checked on the way, and the reading stops at the first line that does not
// belong to the table.
class TableRows {
public:
    enum class Stop : std::uint8_t { none, end, bad_line, unreadable };

    TableRows(std::string_view file_name, RegularFile& file) : name_(file_name), lines_(file) {}

    // The next row, until the next is read; none when the reading stopped
    // (stop() says why).
    const ListingRow* next()
    {
        const auto line = next_line();
        if (!line) return nullptr;
        const auto cells = design::read_row_cells(*line);
        if (!cells) {
            stopped(Stop::bad_line, line_);
            return nullptr;
        }
        listing_row(*cells, row_);
        return &row_;
    }

    // Past the next row, its cells checked but not read; false when the
    // reading stopped (stop() says why).
    bool skip()
    {
        const auto line = next_line();
        if (!line) return false;
        if (design::is_row_line(*line)) return true;
        stopped(Stop::bad_line, line_);
        return false;
    }

    Stop stop() const { return stop_; }

    // The line the reading stopped at, counted from 1: at the end, the one
    // that is not there.
    std::size_t stop_line() const { return stop_at_; }

    // Why the reading stopped, when it was not at the end of a whole table.
    std::optional<std::string> problem() const
    {
        switch (stop_) {
            case Stop::none:
            case Stop::end:
                return std::nullopt;
            case Stop::unreadable:
                return texts::table_unreadable(name_);
            case Stop::bad_line:
                break;
        }
        if (line_ == 0) return texts::table_bad_line(name_, 1, texts::table_empty);
        return texts::table_bad_line(
            name_, stop_at_,
            stop_at_ <= header_lines ? texts::table_header_expected : texts::table_row_expected);
    }

private:
    // The next line after the header, checked on the way; none when the
    // reading stopped.
    std::optional<std::string_view> next_line()
    {
        while (stop_ == Stop::none) {
            const FileLine line = lines_.next();
            if (line.kind == FileLine::Kind::end) return ended();
            if (line.kind == FileLine::Kind::unreadable)
                return stopped(Stop::unreadable, line_ + 1);
            ++line_;
            if (line.kind == FileLine::Kind::too_long) return stopped(Stop::bad_line, line_);
            if (line_ > header_lines) return line.text;
            if (!design::is_header_line(line_ - 1, line.text))
                return stopped(Stop::bad_line, line_);
        }
        return std::nullopt;
    }

    std::nullopt_t stopped(Stop why, std::size_t at)
    {
        stop_ = why;
        stop_at_ = at;
        return std::nullopt;
    }

    // The end of the file: a table's end once the header is whole; else the
    // line that is missing is the bad one.
    std::nullopt_t ended()
    {
        return stopped(line_ >= header_lines ? Stop::end : Stop::bad_line, line_ + 1);
    }

    std::string_view name_;
    TableLines lines_;
    std::size_t line_ = 0;  // lines read
    Stop stop_ = Stop::none;
    std::size_t stop_at_ = 0;
    ListingRow row_;  // the row next gave
};

// The first look: every line checked and the rows counted. None when the
// file is a table.
std::optional<std::string> check_table(std::string_view file_name, RegularFile& file,
                                       std::size_t& rows)
{
    TableRows table(file_name, file);
    while (table.skip()) ++rows;
    return table.problem();
}

// The second look, from the file's start: the rows found in the first,
// each written as it is read, until out fails.
std::optional<std::string> write_rows(std::string_view file_name, RegularFile& file,
                                      ListingFormatter& formatter, std::size_t rows,
                                      std::ostream& out)
{
    if (!file.rewind()) return texts::table_unreadable(file_name);
    TableRows table(file_name, file);
    for (std::size_t n = 0; n < rows && out; ++n) {
        const auto row = table.next();
        if (!row) {
            if (table.stop() == TableRows::Stop::unreadable) return table.problem();
            return texts::table_changed(file_name, table.stop_line());
        }
        out << formatter.row(*row);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> list_table_file(const std::string& file_name, Format format,
                                           const Choice& choice, std::ostream& out)
{
    RegularFile file;
    switch (file.open(file_name)) {
        case FileOpening::opened:
            break;
        case FileOpening::unreadable:
            return texts::table_unreadable(file_name);
        case FileOpening::not_regular:
            return texts::table_not_regular(file_name);
    }
    std::size_t rows = 0;
    if (auto problem = check_table(file_name, file, rows)) return problem;
    ListingFormatter formatter(table_listing_columns(), format, choice);
    out << formatter.opening();
    if (auto problem = write_rows(file_name, file, formatter, rows, out)) return problem;
    if (out) out << formatter.closing();
    return std::nullopt;
}

std::vector<Column> table_listing_columns()
{
    return {table_columns.begin(), table_columns.end()};
}

}  // namespace pitank::calculator
