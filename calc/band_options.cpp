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
// More frequencies than this from one --sweep are a mistake in its step.
constexpr double most_swept = 10000;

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
           r.beyond.c1_min ||
           std::any_of(r.band_of.begin(), r.band_of.end(), [](const auto& b) { return b; });
}

// --analyse takes the load, its reactance, the frequencies and the power;
// nothing of a design. Its band items stand for their edges and centre,
// and --sweep for its frequencies.
std::string settle_analysis(Request& r)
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
    if (!r.load_resistance || (r.frequencies.empty() && !r.sweep))
        return std::string(texts::analyse_needs);
    if (!r.frequencies.empty() && r.sweep) return std::string(texts::frequency_or_sweep);
    std::vector<double> frequencies;
    if (r.sweep) {
        const Sweep& s = *r.sweep;
        const double count = std::floor((s.last - s.first) / s.step * (1 + 1e-12)) + 1;
        if (!(count <= most_swept)) return std::string(texts::sweep_too_long);
        for (int k = 0; k < static_cast<int>(count); ++k)
            frequencies.push_back(s.first + k * s.step);
    }
    for (std::size_t i = 0; i < r.frequencies.size(); ++i) {
        if (const auto& band = r.band_of[i]) {
            frequencies.push_back(band->low);
            frequencies.push_back(
                design::tuning_frequency(band->low, band->high, design::TunePoint::centre));
            frequencies.push_back(band->high);
        } else {
            frequencies.push_back(r.frequencies[i]);
        }
    }
    r.frequencies = frequencies;
    r.band_of.assign(frequencies.size(), std::nullopt);
    r.typed_frequencies.assign(frequencies.size(), std::string());
    return {};
}

}  // namespace

std::optional<design::Band> band_item(std::string_view item)
{
    for (std::size_t dash = 1; dash < item.size(); ++dash) {
        if (item[dash] != '-' || item[dash - 1] == 'e' || item[dash - 1] == 'E') continue;
        const auto low = parse_real(item.substr(0, dash));
        const auto high = parse_real(item.substr(dash + 1));
        if (!low || !high) return std::nullopt;
        return design::Band{"", *low, *high};
    }
    return std::nullopt;
}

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
    const auto parts = number_list<3>(value);
    if (!parts) return texts::analyse_parts(option, value);
    for (const double part : *parts)
        if (!(part > 0 && part < range_end)) return texts::analyse_parts(option, value);
    r.analyse = AnalysedParts{(*parts)[0], (*parts)[1], (*parts)[2]};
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

Taken take_sweep(Request& r, std::string_view value, std::string_view option)
{
    const auto numbers = number_list<3>(value);
    if (!numbers) return texts::bad_sweep(option, value);
    const auto [first, last, step] = *numbers;
    if (!(first > 0 && first < last && last < range_end && step > 0))
        return texts::bad_sweep(option, value);
    r.sweep = Sweep{first, last, step};
    return std::nullopt;
}

std::string settle_bands(Request& r)
{
    if (r.help || r.version) return {};
    if (r.analyse) return settle_analysis(r);
    if (r.sweep) return std::string(texts::sweep_needs_analyse);
    if (r.load_x || r.load_power) return std::string(texts::load_needs_analyse);
    if (!band_options_given(r)) return {};
    if (r.inductance) return std::string(texts::coil_calculator_alone);
    if (r.table_file) return std::string(texts::table_alone);
    if (r.band_plan && (r.bands || !r.frequencies.empty()))
        return std::string(texts::band_plan_alone);
    if (r.region && !r.band_plan) return std::string(texts::region_needs_band_plan);
    if (r.methods.held_inductance && r.loaded_q) return std::string(texts::hold_l_without_q);
    if (r.band_plan) {
        for (const design::Band& band : design::band_plan(r.region.value_or(design::Region::one))) {
            r.band_of.emplace_back(band);
            r.frequencies.push_back(0);
            r.typed_frequencies.emplace_back();
        }
    }
    bool any_band = false;
    for (std::size_t i = 0; i < r.frequencies.size(); ++i) {
        if (!r.band_of[i]) continue;
        any_band = true;
        const design::Band& band = *r.band_of[i];
        r.frequencies[i] = design::tuning_frequency(band.low, band.high,
                                                    r.tune_at.value_or(design::TunePoint::centre));
        r.typed_frequencies[i].clear();
    }
    if (r.tune_at && !any_band) return std::string(texts::tune_needs_band);
    return {};
}

}  // namespace pitank::calculator
