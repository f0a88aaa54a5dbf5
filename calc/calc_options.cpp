#include "calc/calc_options.h"

#include <array>
#include <utility>
#include <vector>

#include "calc/band_options.h"
#include "calc/calc_texts.h"
#include "calc/engineering_options.h"
#include "calc/frequency_sweep.h"
#include "calc/frequency_text.h"
#include "calc/loss_options.h"
#include "calc/pi_l_options.h"
#include "calc/text_lines.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

using Taken = std::optional<std::string>;

// A number in the program's syntax into one of the request's numbers.
template <std::optional<double> Request::*Entry>
Taken take_entry(Request& r, std::string_view value, std::string_view option)
{
    const auto number = parse_real(value);
    if (!number) return texts::not_a_number(option, value);
    r.*Entry = *number;
    return std::nullopt;
}

// An entry that refusals show beside a limit: its number and its text.
template <std::optional<double> Request::*Entry, std::string TypedEntries::*Typed>
Taken take_shown_entry(Request& r, std::string_view value, std::string_view option)
{
    Taken problem = take_entry<Entry>(r, value, option);
    if (!problem) r.typed.*Typed = std::string(value);
    return problem;
}

Taken take_frequencies(Request& r, std::string_view value, std::string_view option)
{
    using Kind = FrequencySource::Kind;
    if (value == "-") {
        r.frequency_sources.push_back({Kind::standard_input, {}, std::string(option)});
        return std::nullopt;
    }
    if (value.starts_with('@')) {
        r.frequency_sources.push_back(
            {Kind::file, std::string(value.substr(1)), std::string(option)});
        return std::nullopt;
    }
    const auto note_band = [&r](const Frequency& f) {
        if (f.band) r.band_items = true;
        return true;
    };
    if (auto problem = read_frequency_list(value, option, note_band)) return problem;
    r.frequency_sources.push_back({Kind::list, std::string(value), std::string(option)});
    return std::nullopt;
}

Taken take_sweep(Request& r, std::string_view value, std::string_view option)
{
    if (auto problem = sweep_problem(value, option)) return problem;
    r.frequency_sources.push_back(
        {FrequencySource::Kind::sweep, std::string(value), std::string(option)});
    return std::nullopt;
}

// The names of --fields, which are checked against the listing's own.
Taken take_fields(Request& r, std::string_view value, std::string_view option)
{
    for (std::size_t start = 0;;) {
        const std::size_t comma = value.find(',', start);
        const std::string_view name = value.substr(start, comma - start);
        if (name.empty()) return texts::empty_field_name(option);
        r.fields.emplace_back(name);
        if (comma == std::string_view::npos) return std::nullopt;
        start = comma + 1;
    }
}

Taken take_decimal_comma(Request& r, std::string_view, std::string_view)
{
    r.decimal_comma = true;
    return std::nullopt;
}

Taken take_bands(Request& r, std::string_view, std::string_view)
{
    r.bands = true;
    return std::nullopt;
}

Taken take_format(Request& r, std::string_view value, std::string_view)
{
    constexpr std::array<std::pair<std::string_view, Format>, 3> formats{
        {{"text", Format::text}, {"csv", Format::csv}, {"json", Format::json}}};
    for (const auto& [name, format] : formats)
        if (value == name) {
            r.format = format;
            return std::nullopt;
        }
    return texts::unknown_format(value);
}

Taken take_append(Request& r, std::string_view value, std::string_view)
{
    r.append_file = std::string(value);
    return std::nullopt;
}

Taken take_table(Request& r, std::string_view value, std::string_view)
{
    r.table_file = std::string(value);
    return std::nullopt;
}

Taken take_help(Request& r, std::string_view, std::string_view)
{
    r.help = true;
    return std::nullopt;
}

Taken take_version(Request& r, std::string_view, std::string_view)
{
    r.version = true;
    return std::nullopt;
}

// clang-format off
constexpr auto options = std::to_array<Option>({
    {'V',  "voltage",   "VOLTS", texts::help_voltage,   take_entry<&Request::anode_voltage>},
    {'I',  "current",   "MA",    texts::help_current,   take_entry<&Request::anode_current>},
    {'Q',  "q",         "Q",     texts::help_q,
     take_shown_entry<&Request::loaded_q, &TypedEntries::loaded_q>},
    {'f',  "frequency", "MHZ",   texts::help_frequency, take_frequencies},
    {'\0', "sweep",     "START:STOP:STEP", texts::help_sweep, take_sweep},
    {'R',  "load",      "OHMS",  texts::help_load,
     take_shown_entry<&Request::load_resistance, &TypedEntries::load_resistance>},
    {'D',  "diameter",  "CM",    texts::help_diameter,
     take_shown_entry<&Request::former_diameter, &TypedEntries::former_diameter>},
    {'l',  "length",    "CM",    texts::help_length,
     take_shown_entry<&Request::winding_length, &TypedEntries::winding_length>},
    {'\0', "bands",     "",      texts::help_bands,     take_bands},
    {'\0', "efficiency", "E",    texts::help_efficiency, take_efficiency},
    {'K',  "factor",    "K",     texts::help_factor,    take_factor},
    {'\0', "class",     "CLASS", texts::help_class,     take_class},
    {'\0', "q-method",  "METHOD", texts::help_q_method, take_q_method},
    {'\0', "tube-c",    "PF",    texts::help_tube_c,    take_tube_c},
    {'\0', "coil-method", "METHOD", texts::help_coil_method, take_coil_method},
    {'\0', "wire",      "MM",    texts::help_wire,      take_wire},
    {'\0', "inductance", "UH",   texts::help_inductance, take_entry<&Request::inductance>},
    {'\0', "power",     "W",     texts::help_power,     take_entry<&Request::power>},
    {'\0', "hold-l",    "UH",    texts::help_hold_l,    take_hold_l},
    {'\0', "swr",       "S",     texts::help_swr,       take_swr},
    {'\0', "band-plan", "",      texts::help_band_plan, take_band_plan},
    {'\0', "region",    "N",     texts::help_region,    take_region},
    {'\0', "tune-at",   "POINT", texts::help_tune_at,   take_tune_at},
    {'\0', "c1-min",    "PF",    texts::help_c1_min,    take_c1_min},
    {'\0', "analyse",   "C1,L,C2", texts::help_analyse, take_analyse},
    {'\0', "load-x",    "OHMS",  texts::help_load_x,    take_load_x},
    {'\0', "load-power", "W",    texts::help_load_power, take_load_power},
    {'\0', "q0",        "Q0|auto", texts::help_q0,      take_q0},
    {'\0', "conduction-angle", "DEG", texts::help_conduction_angle, take_conduction_angle},
    {'\0', "format",    "FORMAT", texts::help_format,   take_format},
    {'\0', "fields",    "LIST",  texts::help_fields,    take_fields},
    {'\0', "decimal-comma", "",  texts::help_decimal_comma, take_decimal_comma},
    {'\0', "append",    "FILE",  texts::help_append,    take_append},
    {'\0', "table",     "FILE",  texts::help_table,     take_table},
    {'\0', "network",   "NAME",  texts::help_network,   take_network},
    {'\0', "r-mid",     "OHMS",  texts::help_r_mid,     take_r_mid},
    {'\0', "l2-diameter", "CM",  texts::help_l2_diameter, take_l2_diameter},
    {'\0', "l2-length", "CM",    texts::help_l2_length, take_l2_length},
    {'h',  "help",      "",      texts::help_help,      take_help},
    {'\0', "version",   "",      texts::help_version,   take_version},
});
// clang-format on

// The option's names as a message gives them: "-V/--voltage".
std::string label(const Option& option)
{
    std::string text;
    if (option.short_name != '\0') text = std::string("-") + option.short_name + "/";
    return text + "--" + std::string(option.long_name);
}

std::string label_of(std::string_view long_name)
{
    for (const Option& option : options)
        if (option.long_name == long_name) return label(option);
    return std::string(long_name);
}

// Options that add to what the earlier ones gave.
bool repeatable(const Option& option)
{
    return option.take == take_frequencies || option.take == take_sweep;
}

bool takes_value(const Option& option)
{
    return !option.value_name.empty();
}

// The option an argument names, and the value written into it ("--x=1", "-V1").
struct Named {
    const Option* option = nullptr;
    std::optional<std::string_view> attached;
};

Named find_option(std::string_view arg)
{
    if (arg.starts_with("--")) {
        const std::string_view body = arg.substr(2);
        const std::size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        for (const Option& option : options)
            if (option.long_name == name) {
                if (equals == std::string_view::npos) return {&option, std::nullopt};
                return {&option, body.substr(equals + 1)};
            }
        return {};
    }
    if (arg.size() >= 2 && arg[0] == '-') {
        for (const Option& option : options)
            if (option.short_name == arg[1]) {
                if (arg.size() == 2) return {&option, std::nullopt};
                return {&option, arg.substr(2)};
            }
    }
    return {};
}

// What a request lacks or holds too much of; empty when it can run.
// A usage error and the long name of the option it is about (empty when
// it is about none).
struct Problem {
    std::string text;
    std::string_view option;
};

Problem check(const Request& r)
{
    if (r.help || r.version) return {};
    const bool any_entry = r.anode_voltage || r.anode_current || r.loaded_q || r.load_resistance ||
                           !r.frequency_sources.empty() || r.bands || r.former_diameter ||
                           r.winding_length;
    if (r.table_file)
        return {any_entry || r.append_file ? std::string(texts::table_alone) : "", {}};
    const std::pair<bool, std::string_view> required[] = {
        {r.anode_voltage.has_value(), "voltage"},
        {r.anode_current.has_value(), "current"},
        {r.loaded_q.has_value() || r.methods.held_inductance.has_value(), "q"},
        {r.load_resistance.has_value(), "load"},
    };
    for (const auto& [given, long_name] : required)
        if (!given) return {texts::missing_entry(label_of(long_name)), long_name};
    if (r.bands && !r.frequency_sources.empty())
        return {std::string(texts::frequency_or_bands), "bands"};
    if (!r.bands && !r.band_plan && r.frequency_sources.empty())
        return {std::string(texts::no_frequency), "frequency"};
    if (r.former_diameter.has_value() != r.winding_length.has_value())
        return {std::string(texts::both_sizes), r.former_diameter ? "length" : "diameter"};
    return {};
}

}  // namespace

std::span<const Option> option_table()
{
    return options;
}

std::string options_help()
{
    std::string text;
    for (const Option& option : options) {
        std::string names = option.short_name != '\0'
                                ? std::string("  -") + option.short_name + ", "
                                : std::string("      ");
        names += "--" + std::string(option.long_name);
        if (takes_value(option)) names += " " + std::string(option.value_name);
        if (names.size() < 26) names.resize(26, ' ');
        // A long help goes on under its own start.
        text += wrapped_lines(names + " " + translated(option.help), terminal_columns, 27) + "\n";
    }
    return text;
}

Parsed parse_arguments(std::span<const std::string_view> arguments)
{
    Parsed out;
    std::vector<bool> seen(options.size(), false);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        const Named named = find_option(arg);
        if (named.option == nullptr) {
            out.error = arg.starts_with("-") && arg.size() > 1 ? texts::unknown_option(arg)
                                                               : texts::unexpected_argument(arg);
            return out;
        }
        const Option& option = *named.option;
        out.option = option.long_name;
        const auto index = static_cast<std::size_t>(&option - options.data());
        if (seen[index] && !repeatable(option)) {
            out.error = texts::given_twice(label(option));
            return out;
        }
        seen[index] = true;
        std::string_view value;
        if (takes_value(option)) {
            if (named.attached) {
                value = *named.attached;
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                out.error = texts::needs_value(label(option));
                return out;
            }
        } else if (named.attached) {
            out.error = texts::unexpected_argument(arg);
            return out;
        }
        if (Taken problem = option.take(out.request, value, label(option))) {
            out.error = std::move(*problem);
            return out;
        }
    }
    if (out.request.decimal_comma && out.request.format != Format::csv) {
        out.error = texts::decimal_comma_csv;
        out.option = "decimal-comma";
        return out;
    }
    out.option = {};
    out.error = settle_methods(out.request);
    if (!out.error.empty()) {
        if (out.request.factor_k && out.request.class_factor) out.option = "class";
        return out;
    }
    out.error = settle_bands(out.request);
    if (!out.error.empty()) return out;
    out.error = settle_network(out.request);
    if (!out.error.empty()) {
        out.option = "network";
        return out;
    }
    out.error = settle_losses(out.request);
    if (!out.error.empty()) return out;
    if (!out.request.inductance && !out.request.analyse) {
        Problem problem = check(out.request);
        out.error = std::move(problem.text);
        out.option = problem.option;
    }
    return out;
}

TypedEntries typed_entries(const Request& r, std::string_view frequency)
{
    TypedEntries typed = r.typed;
    typed.frequency = std::string(frequency);
    return typed;
}

}  // namespace pitank::calculator
