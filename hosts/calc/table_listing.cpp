#include "hosts/calc/table_listing.h"

#include <array>
#include <vector>

#include "design/table_reading.h"
#include "hosts/calc/calc_texts.h"

namespace pitank::calculator {

namespace {

// The table's twelve cells, in its own units: the sizes in millimetres.
// clang-format off
constexpr std::array<Column, design::row_cells> table_columns{{
    {"voltage_v",     texts::head_voltage,     TextPlace::column},
    {"current_ma",    texts::head_current,     TextPlace::column},
    {"q",             texts::head_q,           TextPlace::column},
    {"frequency_mhz", texts::head_frequency,   TextPlace::column},
    {"load_ohm",      texts::head_load,        TextPlace::column},
    {"c1_pf",         texts::head_c1,          TextPlace::column},
    {"l_uh",          texts::head_l,           TextPlace::column},
    {"c2_pf",         texts::head_c2,          TextPlace::column},
    {"diameter_mm",   texts::head_diameter_mm, TextPlace::column},
    {"length_mm",     texts::head_length_mm,   TextPlace::column},
    {"turns",         texts::head_turns,       TextPlace::column},
    {"wire_mm",       texts::head_wire,        TextPlace::column},
}};
// clang-format on

// The lines of the text without their line ends; a last line without one
// counts too.
std::vector<std::string_view> lines_of(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::variant<Listing, std::string> table_listing(std::string_view file_name,
                                                 std::string_view contents)
{
    const std::vector<std::string_view> lines = lines_of(contents);
    if (lines.empty()) return texts::table_bad_line(file_name, 1, texts::table_empty);
    constexpr std::size_t header_lines = 6;
    Listing listing{{table_columns.begin(), table_columns.end()}, {}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < header_lines) {
            if (!design::is_header_line(i, lines[i]))
                return texts::table_bad_line(file_name, i + 1, texts::table_header_expected);
            continue;
        }
        const auto values = design::read_row_line(lines[i]);
        if (!values) return texts::table_bad_line(file_name, i + 1, texts::table_row_expected);
        ListingRow row;
        for (const auto& cell : *values) {
            if (cell)
                row.values.emplace_back(*cell);
            else
                row.values.emplace_back();  // a zero mark: no value
        }
        listing.rows.push_back(std::move(row));
    }
    if (lines.size() < header_lines)
        return texts::table_bad_line(file_name, lines.size() + 1, texts::table_header_expected);
    return listing;
}

}  // namespace pitank::calculator
