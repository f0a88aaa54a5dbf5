#include "calc/band_options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "calc/calc_texts.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

using Taken = std::optional<std::string>;

// Where a range has no end of its own, its numbers stay below this.
constexpr double range_end = 1e300;

Taken take_number(std::string_view value, std::string_view option, bool (*acceptable)(double),
                  std::string_view range, std::optional<double>& into)
{
    const auto number = parse_real(value);
    if (!number) return texts::not_a_number(option, value);
    if (!acceptable(*number)) return texts::out_of_range(option, value, range);
    if (!(std::fabs(*number) < range_end))
        return texts::out_of_range(option, value, texts::range_below_end);
    into = *number;
    return std::nullopt;
}

bool positive(double x)
{
    return x > 0;
}
bool not_negative(double x)
{
    return x >= 0;
}
bool above_one(double x)
{
    return x > 1;
}
bool any_number(double)
{
    return true;
}

// The numbers of a comma-separated list of exactly count items.
template <std::size_t count>
std::optional<std::array<double, count>> number_list(std::string_view value)
{
    std::array<double, count> numbers{};
    std::size_t start = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t comma = value.find(',', start);
        if ((comma == std::string_view::npos) != (k + 1 == count)) return std::nullopt;
        const auto number = parse_real(value.substr(start, comma - start));
        if (!number) return std::nullopt;
        numbers[k] = *number;
        start = comma + 1;
    }
    return numbers;
}

// Any option of a band or of a network held was given.
bool band_options_given(const Request& r)
{
    return r.band_plan || r.region || r.tune_at || r.methods.held_inductance || r.beyond.swr ||
           r.beyond.c1_min || r.band_items;
}

// --analyse takes the load, its reactance, the frequencies and the power;
// nothing of a design. Its band items stand for their edges and centre.
std::string settle_analysis(const Request& r)
{
    const design::Methods defaults;
    const bool design_entry =
        r.anode_voltage || r.anode_current || r.loaded_q || r.bands || r.former_diameter ||
        r.winding_length || r.append_file || r.table_file || r.inductance || r.power ||
        r.factor_k || r.class_factor || r.tube_c_given ||
        r.methods.network.q_method != defaults.network.q_method ||
        r.methods.efficiency != defaults.efficiency || r.methods.coil != defaults.coil ||
        r.band_plan || r.region || r.tune_at || r.methods.held_inductance || r.beyond.swr ||
        r.beyond.c1_min;
    if (design_entry) return std::string(texts::analyse_alone);
    if (!r.load_resistance || r.frequency_sources.empty()) return std::string(texts::analyse_needs);
    return {};
}

}  // namespace

Taken take_hold_l(Request& r, std::string_view value, std::string_view option)
{
    return take_number(value, option, positive, texts::range_positive, r.methods.held_inductance);
}

Taken take_swr(Request& r, std::string_view value, std::string_view option)
{
    return take_number(value, option, above_one, texts::range_above_one, r.beyond.swr);
}

Taken take_band_plan(Request& r, std::string_view, std::string_view)
{
    r.band_plan = true;
    return std::nullopt;
}

Taken take_region(Request& r, std::string_view value, std::string_view option)
{
    constexpr std::array<std::pair<std::string_view, design::Region>, 2> words{
        {{"1", design::Region::one}, {"2", design::Region::two}}};
    for (const auto& [word, region] : words)
        if (value == word) {
            r.region = region;
            return std::nullopt;
        }
    return texts::unknown_word(option, value, texts::region_words);
}

Taken take_tune_at(Request& r, std::string_view value, std::string_view option)
{
    constexpr std::array<std::pair<std::string_view, design::TunePoint>, 4> words{
        {{"low", design::TunePoint::low},
         {"centre", design::TunePoint::centre},
         {"center", design::TunePoint::centre},
         {"high", design::TunePoint::high}}};
    for (const auto& [word, point] : words)
        if (value == word) {
            r.tune_at = point;
            return std::nullopt;
        }
    return texts::unknown_word(option, value, texts::tune_words);
}

Taken take_c1_min(Request& r, std::string_view value, std::string_view option)
{
    return take_number(value, option, not_negative, texts::range_not_negative, r.beyond.c1_min);
}

Taken take_analyse(Request& r, std::string_view value, std::string_view option)
{
    // Three parts are a Pi's, four a Pi-L's.
    const bool four = std::count(value.begin(), value.end(), ',') == 3;
    std::array<double, 4> numbers{};
    if (four) {
        const auto parts = number_list<4>(value);
        if (!parts) return texts::analyse_parts(option, value);
        numbers = *parts;
    } else {
        const auto parts = number_list<3>(value);
        if (!parts) return texts::analyse_parts(option, value);
        std::copy(parts->begin(), parts->end(), numbers.begin());
    }
    for (std::size_t k = 0; k < (four ? 4u : 3u); ++k)
        if (!(numbers[k] > 0 && numbers[k] < range_end)) return texts::analyse_parts(option, value);
    r.analyse = AnalysedParts{numbers[0], numbers[1], numbers[2]};
    if (four) r.analyse->l2 = numbers[3];
    return std::nullopt;
}

Taken take_load_x(Request& r, std::string_view value, std::string_view option)
{
    return take_number(value, option, any_number, texts::range_below_end, r.load_x);
}

Taken take_load_power(Request& r, std::string_view value, std::string_view option)
{
    return take_number(value, option, positive, texts::range_positive, r.load_power);
}

std::string settle_bands(Request& r)
{
    if (r.help || r.version) return {};
    if (r.analyse) return settle_analysis(r);
    if (r.load_x || r.load_power) return std::string(texts::load_needs_analyse);
    if (!band_options_given(r)) return {};
    if (r.inductance) return std::string(texts::coil_calculator_alone);
    if (r.table_file) return std::string(texts::table_alone);
    if (r.band_plan && (r.bands || !r.frequency_sources.empty()))
        return std::string(texts::band_plan_alone);
    if (r.region && !r.band_plan) return std::string(texts::region_needs_band_plan);
    if (r.methods.held_inductance && r.loaded_q) return std::string(texts::hold_l_without_q);
    return {};
}

}  // namespace pitank::calculator
