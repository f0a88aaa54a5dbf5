// The design page's way into the core: pitank-calc's arguments in, its
// designs out as JSON text, made by pitank-calc's own option table, design
// run, refusal words and field table (calc/). The page's script calls
// pitank_design; pitank_table adds a design's rows to a table file's bytes
// as pitank-calc --append adds them to the file; nothing here keeps anything
// from one call to the next but the text it returns and the messages'
// language.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_design.h"
#include "calc/calc_options.h"
#include "calc/design_fields.h"
#include "calc/output_formats.h"
#include "calc/table_end_words.h"
#include "design/harmonics.h"
#include "design/table_text.h"
#include "design/table_with_rows.h"
#include "messages/message_language.h"
#include "messages/messages.h"
#include "text/cp866.h"
#include "text/numbers.h"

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

// Steps of the transfer's curve in each octave: fine enough that the
// curve's notches and peaks show at a phone's width and a desktop's.
constexpr int transfer_steps_per_octave = 40;

// A number for JSON: the shortest text that reads back to it, or null for
// one that is not finite.
std::string json_number(double x)
{
    return std::isfinite(x) ? shortest_real(x) : "null";
}

// The network's output against frequency from f/2 to 4 f, relative to its
// output at f for the same anode current (dB, the harmonics' attenuation
// negated), through the analysis of its parts, a lossy coil's resistance
// grown with the frequency as the design's H2 and H3 take it; and at 2f, 3f
// and 4f.
std::string transfer_json(const design::Design& d)
{
    // With the coil's loss the figures are those of the network retuned for it.
    const design::Parts& parts = d.tank ? d.tank->parts : d.network.parts;
    const double f = d.entries.frequency;
    const double load = d.entries.load_resistance;
    const auto level = [&](double ratio) {
        return -design::skin_harmonic_attenuation(parts, f, load, ratio);
    };
    std::string out = "{\"frequency\": " + json_number(f) + ", \"points\": [";
    for (int step = -transfer_steps_per_octave; step <= 2 * transfer_steps_per_octave; ++step) {
        const double ratio = std::exp2(static_cast<double>(step) / transfer_steps_per_octave);
        out += std::string(step > -transfer_steps_per_octave ? ", " : "") + "[" +
               json_number(f * ratio) + ", " + json_number(level(ratio)) + "]";
    }
    out += "], \"harmonics\": [";
    for (int n = 2; n <= 4; ++n)
        out += std::string(n > 2 ? ", " : "") + "[" + std::to_string(n) + ", " +
               json_number(f * n) + ", " + json_number(level(n)) + "]";
    return out + "]}";
}

std::string usage_json(const calculator::Parsed& parsed)
{
    return "{\"refusal\": {\"option\": " + calculator::json_string(parsed.option) +
           ", \"message\": " + calculator::json_string(translated(parsed.error)) +
           "}, \"columns\": [], \"designs\": []}";
}

// Why the designs of the arguments make no row for a table file: the usage
// error pitank-calc gives when --append is added to them (a Pi-L has no
// columns there), in the messages' language; empty when rows can go in.
std::string table_refusal(std::vector<std::string_view> lines)
{
    lines.push_back("--append=result.tbl");
    return translated(calculator::parse_arguments(lines).error);
}

std::string designs_json(const calculator::Request& request, std::string_view table_refused)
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
    const auto first = std::find_if(designs.begin(), designs.end(), [](const DesignResult& d) {
        return !d.design.network.parts.empty();
    });
    out += "], \"transfer\": " +
           (first == designs.end() ? std::string("null") : transfer_json(first->design));
    out += ", \"table_refusal\": " + calculator::json_string(table_refused);
    out += ", \"csv\": " +
           calculator::json_string(calculator::format_listing(listing, calculator::Format::csv)) +
           ", \"designs\": [";
    for (std::size_t d = 0; d < designs.size(); ++d) {
        out +=
            std::string(d ? ", " : "") +
            "{\"option\": " + calculator::json_string(calculator::refused_option(designs[d])) +
            ", \"band\": " + calculator::json_string(designs[d].band ? designs[d].band->name : "") +
            ", \"row\": " +
            calculator::json_string(table_refused.empty() ? table_line(designs[d]) : "") +
            ", \"values\": [";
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

std::string hex_of(std::string_view bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string out;
    out.reserve(2 * bytes.size());
    for (const unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0xf];
    }
    return out;
}

// What pitank-calc --append tells before the rows go in, or why they did not.
std::string table_words(std::string_view name, const design::TableEnd& end)
{
    if (end.fault != design::TableFault::none)
        return calculator::not_a_table_words(name, end.fault);
    return calculator::mended_end_words(name, end.torn);
}

std::string table_json(const calculator::Request& request, std::string_view table_refused,
                       std::string_view name, std::string_view file)
{
    if (!table_refused.empty())
        return "{\"file\": null, \"message\": " + calculator::json_string(table_refused) + "}";
    std::vector<design::TableRow> rows;
    for (const DesignResult& d : calculator::request_designs(request))
        if (d.status == calculator::Status::ok) rows.push_back(calculator::table_row(d));
    // Like pitank-calc, a run with no row to add leaves the file as it was.
    if (rows.empty()) return "{\"file\": null, \"message\": \"\"}";
    const design::TableWithRows table = design::table_with_rows(file, rows);
    return "{\"file\": " +
           (table.end.fault == design::TableFault::none ? "\"" + hex_of(table.text) + "\""
                                                        : std::string("null")) +
           ", \"message\": " + calculator::json_string(table_words(name, table.end)) + "}";
}

}  // namespace

}  // namespace pitank::page

// The designs of pitank-calc's arguments, one a line ("--voltage=2000"), as
// JSON: {"refusal": the usage error and the long name of its option, or
// null; "columns": each field's csv name and head; "csv": the designs as
// pitank-calc --format csv writes them; "designs": for each, the
// option its refusal is about, the name of the band it was designed for,
// its table row (none where the rows can go into no table file: then
// "table_refusal" says why, as pitank-calc --append does) and each field's value as csv writes it
// and as the text table shows it; "transfer": the first network's output from f/2 to 4 f relative
// to f, in dB, as [MHz, dB] points, and at the harmonics as [n, MHz, dB], or null}. The text lives
// until the next call.
extern "C" const char* pitank_design(const char* arguments)
{
    static std::string answer;
    const std::vector<std::string_view> lines = pitank::page::lines_of(arguments);
    const pitank::calculator::Parsed parsed = pitank::calculator::parse_arguments(lines);
    answer = parsed.error.empty()
                 ? pitank::page::designs_json(parsed.request, pitank::page::table_refusal(lines))
                 : pitank::page::usage_json(parsed);
    return answer.c_str();
}

// The table file's bytes (CP866; none for a new file) with the designed rows
// of pitank-calc's arguments added, as pitank-calc --append adds them, as
// JSON: {"file": the whole new file as hex digits, or null when it is no
// table or no design was made; "message": what pitank-calc tells of the file
// named so}. The text lives until the next call.
extern "C" const char* pitank_table(const char* arguments, const char* name,
                                    const unsigned char* file, std::size_t length)
{
    static std::string answer;
    const std::vector<std::string_view> lines = pitank::page::lines_of(arguments);
    const pitank::calculator::Parsed parsed = pitank::calculator::parse_arguments(lines);
    const std::string_view bytes(reinterpret_cast<const char*>(file), length);
    answer = parsed.error.empty()
                 ? pitank::page::table_json(parsed.request, pitank::page::table_refusal(lines),
                                            name, bytes)
                 : "{\"file\": null, \"message\": \"\"}";
    return answer.c_str();
}

// Takes the messages and the fields' heads in the language ("ru", or "en"
// for them as written) from the next call on.
extern "C" void pitank_language(const char* language)
{
    pitank::use_message_language(language);
}
