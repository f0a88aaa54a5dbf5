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
#include "calc/text_lines.h"
#include "design/table_text.h"
#include "hosts/calc/coil_calculator.h"
#include "hosts/calc/frequency_feed.h"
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

// Standard output gathered into large writes; false once it has failed.
class StreamOutput {
public:
    bool write(std::string_view text)
    {
        pending_ += text;
        return pending_.size() < gathered || flush();
    }

    bool flush()
    {
        std::cout << pending_;
        std::cout.flush();
        pending_.clear();
        return static_cast<bool>(std::cout);
    }

private:
    static constexpr std::size_t gathered = 64 * 1024;
    std::string pending_;
};

// What of the listing the request gives; the usage error when --fields
// names a field it has not.
std::optional<std::string> choose(const std::vector<Column>& columns, const Request& r,
                                  Choice& choice)
{
    choice.decimal_comma = r.decimal_comma;
    return choose_fields(columns, r.fields, choice.fields);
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
    Choice choice;
    if (auto problem = choose(table_listing_columns(), r, choice)) {
        complain(texts::usage_error(*problem));
        return status_usage;
    }
    if (const auto problem = list_table_file(*r.table_file, r.format, choice, std::cout)) {
        complain(*problem);
        return status_refused;
    }
    return status_ok;
}

// One design for each frequency, printed, and the designed rows appended
// once the listing has gone out whole; the run's own output check.
int design_all(const Request& r)
{
    std::optional<design::CoilSizes> sizes;
    if (r.former_diameter) sizes = design::CoilSizes{*r.former_diameter, *r.winding_length};
    FrequencyFeed feed(r);
    auto problem = feed.check();
    if (!problem && r.tune_at && !feed.any_band()) problem = std::string(texts::tune_needs_band);
    // What is shown follows from the options and the bands asked for, so
    // that every format can stream.
    const DesignShape shape = design_shape(r, feed.any_band());
    Choice choice;
    if (!problem) problem = choose(design_columns(shape), r, choice);
    if (problem) {
        complain(texts::usage_error(*problem));
        return status_usage;
    }

    // A band plan in text is laid out as a whole; every other listing goes
    // out as the designs are made.
    const bool band_plan = r.format == Format::text && shape.band && r.fields.empty();
    std::vector<DesignResult> designs;  // the band plan's
    // The table's rows wait in a temporary file until the listing is whole.
    PendingRows rows;
    if (r.append_file && !rows.open()) {
        complain(texts::rows_not_kept(*r.append_file));
        return status_refused;
    }
    bool refused = false;
    ListingFormatter listing(design_columns(shape), r.format, choice);
    StreamOutput out;
    out.write(listing.opening());
    const auto failure = feed.each([&](const Frequency& f) {
        DesignResult d = request_design(r, f, sizes);
        if (d.status != Status::ok)
            refused = true;
        else if (r.append_file)  // the table's rows only when they are asked for
            rows.add(table_row(d));
        if (band_plan) {
            designs.push_back(std::move(d));
            return true;
        }
        return out.write(listing.row(design_row(d, shape)));
    });
    if (band_plan)
        out.write(band_plan_text(designs, r.tune_at.value_or(design::TunePoint::centre)));
    else
        out.write(listing.closing());
    out.flush();
    if (failure) {
        complain(*failure);
        return status_refused;
    }
    const bool appending = r.append_file && (rows.count() > 0 || !rows.kept());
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
    Choice choice;
    FrequencyFeed feed(r);
    auto problem = choose(coil_listing({}, r.power.has_value()).columns, r, choice);
    if (!problem) problem = feed.check();
    if (problem) {
        complain(texts::usage_error(*problem));
        return status_usage;
    }
    std::vector<CoilCalculation> coils;
    std::optional<std::string> failure;
    if (r.power) {
        failure = feed.each([&](const Frequency& f) {
            coils.push_back(calculate_coil(*r.inductance, sizes, r.methods.coil, r.power, f.value,
                                           r.typed, r.methods.wire_diameter));
            return true;
        });
    } else {
        coils.push_back(calculate_coil(*r.inductance, sizes, r.methods.coil, std::nullopt,
                                       std::nullopt, r.typed, r.methods.wire_diameter));
    }
    print(format_listing(coil_listing(coils, r.power.has_value()), r.format, choice));
    if (failure) {
        complain(*failure);
        return status_refused;
    }
    for (const CoilCalculation& c : coils)
        if (c.status != Status::ok) return status_refused;
    return status_ok;
}

// --analyse: the parts at each frequency into the load.
int analyse_all(const Request& r)
{
    const bool with_power = r.load_power.has_value();
    Choice choice;
    FrequencyFeed feed(r);
    auto problem =
        choose(analysis_listing({}, with_power, r.analyse->l2.has_value()).columns, r, choice);
    if (!problem) problem = feed.check();
    if (problem) {
        complain(texts::usage_error(*problem));
        return status_usage;
    }
    const design::Complex load{*r.load_resistance, r.load_x.value_or(0)};
    std::vector<NetworkAnalysis> analyses;
    bool refused = false;
    const auto failure = feed.each([&](const Frequency& f) {
        analyses.push_back(analyse_network(*r.analyse, f.value, load, r.load_power));
        refused = refused || analyses.back().status != Status::ok;
        return true;
    });
    print(format_listing(analysis_listing(analyses, with_power, r.analyse->l2.has_value()),
                         r.format, choice));
    if (failure) {
        complain(*failure);
        return status_refused;
    }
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
        // Translated lines may be longer than the English: each is fitted.
        print(wrapped_lines(texts::help(options_help(), band_list(), plan_list(design::Region::one),
                                        plan_list(design::Region::two)),
                            terminal_columns, 2));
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
