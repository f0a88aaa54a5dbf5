// pitank-calc: Pi-network and tank coil designs from the command line, and
// the rows of a table file for spreadsheets.
#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "design/table_text.h"
#include "hosts/calc/bands.h"
#include "hosts/calc/calc_design.h"
#include "hosts/calc/calc_options.h"
#include "hosts/calc/calc_texts.h"
#include "hosts/calc/coil_calculator.h"
#include "hosts/calc/design_fields.h"
#include "hosts/calc/output_formats.h"
#include "hosts/calc/table_append.h"
#include "hosts/calc/table_listing.h"
#include "hosts/common/version.h"
#include "platform/standard_streams.h"

namespace pitank::calculator {
namespace {

constexpr int status_ok = 0;
constexpr int status_refused = 1;
constexpr int status_usage = 2;

void print(std::string_view text)
{
    std::cout << text;
}

void complain(std::string_view text)
{
    std::cerr << text;
}

std::string band_list()
{
    std::string list;
    for (double f : band_frequencies) list += (list.empty() ? "" : ", ") + full_precision(f);
    return list;
}

// --table: the file's rows in the chosen format.
int list_table(const Request& r)
{
    std::ifstream file(*r.table_file, std::ios::binary);
    std::string contents;
    std::array<char, 65536> buffer{};
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0)
        contents.append(buffer.data(), static_cast<std::size_t>(file.gcount()));
    if (!file.is_open() || file.bad()) {
        complain(texts::table_unreadable(*r.table_file));
        return status_refused;
    }
    const auto listing = table_listing(*r.table_file, contents);
    if (const auto* problem = std::get_if<std::string>(&listing)) {
        complain(*problem);
        return status_refused;
    }
    print(format_listing(std::get<Listing>(listing), r.format));
    return status_ok;
}

// One design for each frequency, printed, and the designed rows appended.
int design_all(const Request& r)
{
    std::vector<double> frequencies = r.frequencies;
    if (r.bands) frequencies.assign(band_frequencies.begin(), band_frequencies.end());
    std::optional<design::CoilSizes> sizes;
    if (r.former_diameter) sizes = design::CoilSizes{*r.former_diameter, *r.winding_length};

    std::vector<DesignResult> designs;
    std::vector<design::TableRow> rows;
    bool refused = false;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const design::Entries entries{*r.anode_voltage, *r.anode_current, *r.loaded_q,
                                      frequencies[i], *r.load_resistance};
        DesignResult d = design_for(entries, sizes, r.methods, typed_entries(r, i));
        if (d.status == Status::ok) {
            rows.push_back(table_row(d));
        } else {
            refused = true;
        }
        designs.push_back(std::move(d));
    }
    print(format_listing(design_listing(designs, sizes.has_value()), r.format));
    std::cout.flush();
    if (r.append_file && !rows.empty() && !append_rows(*r.append_file, rows)) {
        complain(texts::append_failed(*r.append_file));
        return status_refused;
    }
    return refused ? status_refused : status_ok;
}

// --inductance: the coil alone, one calculation for each frequency (or one
// without a power).
int calculate_coils(const Request& r)
{
    const design::CoilSizes sizes{*r.former_diameter, *r.winding_length};
    std::vector<CoilCalculation> coils;
    if (r.power) {
        for (double f : r.frequencies)
            coils.push_back(
                calculate_coil(*r.inductance, sizes, r.methods.coil, r.power, f, r.typed));
    } else {
        coils.push_back(calculate_coil(*r.inductance, sizes, r.methods.coil, std::nullopt,
                                       std::nullopt, r.typed));
    }
    print(format_listing(coil_listing(coils, r.power.has_value()), r.format));
    for (const CoilCalculation& c : coils)
        if (c.status != Status::ok) return status_refused;
    return status_ok;
}

// A run whose output did not reach its reader failed, whatever it designed.
int checked_output(int status)
{
    std::cout.flush();
    if (std::cout) return status;
    complain(translated(texts::output_failed));
    return std::max(status, status_refused);
}

int run(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const Parsed parsed = parse_arguments(arguments);
    if (!parsed.error.empty()) {
        complain(texts::usage_error(parsed.error));
        return status_usage;
    }
    const Request& r = parsed.request;
    if (r.help) {
        print(texts::help(options_help(), band_list()));
        return checked_output(status_ok);
    }
    if (r.version) {
        print(texts::version_line(release_version, copyright_line));
        return checked_output(status_ok);
    }
    if (r.table_file) return checked_output(list_table(r));
    if (r.inductance) return checked_output(calculate_coils(r));
    return checked_output(design_all(r));
}

}  // namespace
}  // namespace pitank::calculator

int main(int argc, char** argv)
{
    pitank::use_binary_streams();
    pitank::use_messages();
    return pitank::calculator::run(argc, argv);
}
