// pitank-calc: Pi-network and tank coil designs from the command line, and
// the rows of a table file for spreadsheets.
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/band_plan_text.h"
#include "calc/bands.h"
#include "calc/calc_design.h"
#include "calc/calc_options.h"
#include "calc/calc_texts.h"
#include "calc/design_fields.h"
#include "calc/network_analysis.h"
#include "calc/output_formats.h"
#include "design/table_text.h"
#include "hosts/calc/coil_calculator.h"
#include "hosts/calc/table_append.h"
#include "hosts/calc/table_listing.h"
#include "hosts/common/version.h"
#include "platform/exit_status.h"
#include "platform/standard_streams.h"

namespace pitank::calculator {
namespace {

// A refused design, an unreadable table or a lost output fails the run.
constexpr int status_refused = status_failed;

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

// A region's band plan as the help lists it: each band's edges, on
// indented lines that fit a terminal of 80 columns.
std::string plan_list(design::Region region)
{
    std::string list, line = " ";
    for (const design::Band& b : design::band_plan(region)) {
        const std::string item = " " + full_precision(b.low) + "-" + full_precision(b.high);
        if (line.size() + item.size() > 78) {
            list += line + "\n";
            line = " ";
        }
        line += item;
    }
    return list + line;
}

// --table: the file's rows in the chosen format.
int list_table(const Request& r)
{
    if (const auto problem = list_table_file(*r.table_file, r.format, std::cout)) {
        complain(*problem);
        return status_refused;
    }
    return status_ok;
}

// One design for each frequency, printed, and the designed rows appended
// once the listing has gone out whole; the run's own output check.
int design_all(const Request& r)
{
    const std::vector<DesignResult> designs = request_designs(r);
    std::vector<design::TableRow> rows;
    bool refused = false;
    for (const DesignResult& d : designs) {
        if (d.status == Status::ok) {
            rows.push_back(table_row(d));
        } else {
            refused = true;
        }
    }
    const bool band_plan = r.format == Format::text &&
                           std::any_of(designs.begin(), designs.end(),
                                       [](const DesignResult& d) { return d.band.has_value(); });
    print(band_plan
              ? band_plan_text(designs, r.tune_at.value_or(design::TunePoint::centre))
              : format_listing(design_listing(designs, r.former_diameter.has_value()), r.format));
    std::cout.flush();
    const bool appending = r.append_file && !rows.empty();
    if (!std::cout) {
        // A script that runs it again must not find the rows in twice.
        complain(appending ? texts::output_failed_nothing_appended(*r.append_file)
                           : translated(texts::output_failed));
        return status_refused;
    }
    if (appending) {
        const AppendReport appended = append_rows(*r.append_file, rows);
        complain(appended.messages);
        if (!appended.appended) return status_refused;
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

// --analyse: the parts at each frequency into the load.
int analyse_all(const Request& r)
{
    const design::Complex load{*r.load_resistance, r.load_x.value_or(0)};
    std::vector<NetworkAnalysis> analyses;
    bool refused = false;
    for (double f : r.frequencies) {
        analyses.push_back(analyse_network(*r.analyse, f, load, r.load_power));
        refused = refused || analyses.back().status != Status::ok;
    }
    print(format_listing(analysis_listing(analyses, r.load_power.has_value()), r.format));
    return refused ? status_refused : status_ok;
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
        print(texts::help(options_help(), band_list(), plan_list(design::Region::one),
                          plan_list(design::Region::two)));
        return checked_output(status_ok);
    }
    if (r.version) {
        print(texts::version_line(release_version, copyright_line));
        return checked_output(status_ok);
    }
    if (r.table_file) return checked_output(list_table(r));
    if (r.inductance) return checked_output(calculate_coils(r));
    if (r.analyse) return checked_output(analyse_all(r));
    return design_all(r);
}

}  // namespace
}  // namespace pitank::calculator

int main(int argc, char** argv)
{
    pitank::use_binary_streams();
    pitank::use_messages();
    return pitank::calculator::run(argc, argv);
}
