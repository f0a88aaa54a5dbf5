// The design page's way into the core: pitank-calc's arguments in, its
// designs out as JSON text, made by pitank-calc's own option table, design
// run, refusal words and field table (calc/). The page's script calls
// pitank_design; nothing here keeps anything from one call to the next but
// the text it returns.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_design.h"
#include "calc/calc_options.h"
#include "calc/design_fields.h"
#include "calc/output_formats.h"
#include "design/table_text.h"
#include "messages/messages.h"
#include "text/cp866.h"

namespace pitank::page {

namespace {

using calculator::DesignResult;

std::vector<std::string_view> lines_of(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The design's table row, as pitank-calc --append would write it (without
// the line end); empty for a design that was refused.
std::string table_line(const DesignResult& d)
{
    if (d.status != calculator::Status::ok) return {};
    const design::TableLine line = design::row_line(calculator::table_row(d));
    return utf8_of_cp866(line.inputs + line.results);
}

std::string usage_json(const calculator::Parsed& parsed)
{
    return "{\"refusal\": {\"option\": " + calculator::json_string(parsed.option) +
           ", \"message\": " + calculator::json_string(parsed.error) +
           "}, \"columns\": [], \"designs\": []}";
}

std::string designs_json(const calculator::Request& request)
{
    // The page asks only for designs: help, the version, a table, the coil
    // calculator or the analysis of a network as built are pitank-calc's own.
    if (request.help || request.version || request.table_file || request.inductance ||
        request.analyse)
        return "{\"refusal\": null, \"columns\": [], \"designs\": []}";
    const std::vector<DesignResult> designs = calculator::request_designs(request);
    const bool any_band = std::any_of(designs.begin(), designs.end(),
                                      [](const DesignResult& d) { return d.band.has_value(); });
    const calculator::Listing listing =
        calculator::design_listing(designs, calculator::design_shape(request, any_band));
    std::string out = "{\"refusal\": null, \"columns\": [";
    for (std::size_t c = 0; c < listing.columns.size(); ++c)
        out += std::string(c ? ", " : "") +
               "{\"name\": " + calculator::json_string(listing.columns[c].name) +
               ", \"head\": " + calculator::json_string(translated(listing.columns[c].head)) + "}";
    out += "], \"csv\": " +
           calculator::json_string(calculator::format_listing(listing, calculator::Format::csv)) +
           ", \"designs\": [";
    for (std::size_t d = 0; d < designs.size(); ++d) {
        out += std::string(d ? ", " : "") +
               "{\"option\": " + calculator::json_string(calculator::refused_option(designs[d])) +
               ", \"row\": " + calculator::json_string(table_line(designs[d])) + ", \"values\": [";
        const calculator::ListingRow& row = listing.rows[d];
        for (std::size_t v = 0; v < row.values.size(); ++v)
            out +=
                std::string(v ? ", " : "") +
                "{\"csv\": " + calculator::json_string(calculator::csv_text(row.values[v])) +
                ", \"text\": " + calculator::json_string(calculator::shown_value(row.values[v])) +
                "}";
        out += "]}";
    }
    return out + "]}";
}

}  // namespace

}  // namespace pitank::page

// The designs of pitank-calc's arguments, one a line ("--voltage=2000"), as
// JSON: {"refusal": the usage error and the long name of its option, or
// null; "columns": each field's csv name and head; "csv": the designs as
// pitank-calc --format csv writes them; "designs": for each, the
// option its refusal is about, its table row and each field's value as csv
// writes it and as the text table shows it}. The text lives until the next
// call.
extern "C" const char* pitank_design(const char* arguments)
{
    static std::string answer;
    const std::vector<std::string_view> lines = pitank::page::lines_of(arguments);
    const pitank::calculator::Parsed parsed = pitank::calculator::parse_arguments(lines);
    answer = parsed.error.empty() ? pitank::page::designs_json(parsed.request)
                                  : pitank::page::usage_json(parsed);
    return answer.c_str();
}
