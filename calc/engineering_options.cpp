#include "calc/engineering_options.h"

#include <array>
#include <utility>

#include "calc/calc_texts.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

using Taken = std::optional<std::string>;

// Where a range has no end of its own, its numbers stay below this.
constexpr double range_end = 1e300;

// A number in the program's syntax that the test accepts and, when the
// range has no end of its own, below range_end; else the error, naming the
// end the number is beyond.
Taken take_number(std::string_view value, std::string_view option, bool (*acceptable)(double),
                  std::string_view range, double& into, bool open_range = false)
{
    const auto number = parse_real(value);
    if (!number) return texts::not_a_number(option, value);
    if (!acceptable(*number)) return texts::out_of_range(option, value, range);
    if (open_range && !(*number < range_end))
        return texts::out_of_range(option, value, texts::range_below_end);
    into = *number;
    return std::nullopt;
}

template <typename Choice, std::size_t N>
Taken take_word(std::string_view value, std::string_view option,
                const std::array<std::pair<std::string_view, Choice>, N>& words,
                std::string_view listed, Choice& into)
{
    for (const auto& [word, choice] : words)
        if (value == word) {
            into = choice;
            return std::nullopt;
        }
    return texts::unknown_word(option, value, listed);
}

bool fraction(double x)
{
    return x > 0 && x <= 1;
}
bool positive(double x)
{
    return x > 0;
}
bool not_negative(double x)
{
    return x >= 0;
}

// Any option of a design's methods was given.
bool methods_given(const Request& r)
{
    const design::Methods defaults;
    return r.factor_k || r.class_factor || r.tube_c_given ||
           r.methods.network.q_method != defaults.network.q_method ||
           r.methods.efficiency != defaults.efficiency || r.methods.coil != defaults.coil ||
           r.power || r.methods.wire_diameter;
}

// The coil calculator takes the inductance, the two sizes, the coil method
// and, together, a power and a frequency; nothing of a network.
std::string coil_calculator_problem(const Request& r)
{
    const design::Methods defaults;
    const bool network_entry = r.anode_voltage || r.anode_current || r.loaded_q ||
                               r.load_resistance || r.bands || r.append_file || r.table_file ||
                               r.factor_k || r.class_factor || r.tube_c_given ||
                               r.methods.network.q_method != defaults.network.q_method ||
                               r.methods.efficiency != defaults.efficiency;
    if (network_entry) return std::string(texts::coil_calculator_alone);
    if (!r.former_diameter || !r.winding_length) return std::string(texts::coil_calculator_sizes);
    if (r.power.has_value() != !r.frequency_sources.empty())
        return std::string(texts::coil_calculator_power);
    if (r.methods.coil == design::CoilMethod::round_wire && !r.methods.wire_diameter && !r.power)
        return std::string(texts::round_wire_needs_wire);
    return {};
}

}  // namespace

Taken take_efficiency(Request& r, std::string_view value, std::string_view option)
{
    return take_number(value, option, fraction, texts::range_fraction, r.methods.efficiency);
}

Taken take_factor(Request& r, std::string_view value, std::string_view option)
{
    double k = 0;
    if (Taken problem = take_number(value, option, positive, texts::range_positive, k, true))
        return problem;
    r.factor_k = k;
    return std::nullopt;
}

Taken take_class(Request& r, std::string_view value, std::string_view option)
{
    const auto k = design::class_factor(value);
    if (!k) return texts::unknown_word(option, value, texts::class_words);
    r.class_factor = *k;
    return std::nullopt;
}

Taken take_q_method(Request& r, std::string_view value, std::string_view option)
{
    constexpr std::array<std::pair<std::string_view, design::QMethod>, 2> words{
        {{"classic", design::QMethod::classic}, {"total", design::QMethod::total}}};
    return take_word(value, option, words, texts::method_words_q, r.methods.network.q_method);
}

Taken take_tube_c(Request& r, std::string_view value, std::string_view option)
{
    r.tube_c_given = true;
    Taken problem =
        take_number(value, option, not_negative, texts::range_not_negative, r.methods.tube_c, true);
    if (!problem) r.typed.tube_c = std::string(value);
    return problem;
}

Taken take_coil_method(Request& r, std::string_view value, std::string_view option)
{
    constexpr std::array<std::pair<std::string_view, design::CoilMethod>, 3> words{
        {{"classic", design::CoilMethod::classic},
         {"exact", design::CoilMethod::exact},
         {"round-wire", design::CoilMethod::round_wire}}};
    return take_word(value, option, words, texts::method_words_coil, r.methods.coil);
}

Taken take_wire(Request& r, std::string_view value, std::string_view option)
{
    double wire = 0;
    if (Taken problem = take_number(value, option, positive, texts::range_positive, wire, true))
        return problem;
    r.methods.wire_diameter = wire;
    return std::nullopt;
}

std::string settle_methods(Request& r)
{
    if (r.help || r.version) return {};
    if (r.inductance) return coil_calculator_problem(r);
    if (r.table_file && methods_given(r)) return std::string(texts::table_alone);
    if (r.power) return std::string(texts::power_needs_inductance);
    if (r.factor_k && r.class_factor) return std::string(texts::factor_or_class);
    if (r.factor_k) r.methods.network.factor_k = *r.factor_k;
    if (r.class_factor) r.methods.network.factor_k = *r.class_factor;
    return {};
}

}  // namespace pitank::calculator
