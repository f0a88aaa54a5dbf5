#include "calc/pi_l_options.h"

#include <cmath>

#include "calc/calc_texts.h"
#include "design/network_type.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

using Taken = std::optional<std::string>;

// Where a range has no end of its own, its numbers stay below this.
constexpr double range_end = 1e300;

Taken take_size(std::string_view value, std::string_view option, std::optional<double>& into)
{
    const auto number = parse_real(value);
    if (!number) return texts::not_a_number(option, value);
    into = *number;
    return std::nullopt;
}

bool l2_sizes_given(const Request& r)
{
    return r.l2_former_diameter || r.l2_winding_length;
}

}  // namespace

Taken take_network(Request& r, std::string_view value, std::string_view option)
{
    const design::NetworkType* type = design::find_network_type(value);
    if (!type) return texts::unknown_word(option, value, texts::network_words);
    r.methods.network_type = type;
    return std::nullopt;
}

Taken take_r_mid(Request& r, std::string_view value, std::string_view option)
{
    r.r_mid_given = true;
    if (value == "geometric") {
        r.methods.network.mid.geometric = true;
        return std::nullopt;
    }
    const auto number = parse_real(value);
    if (!number) return texts::r_mid_not_usable(option, value);
    if (!(*number > 0)) return texts::out_of_range(option, value, texts::range_positive);
    if (!(*number < range_end)) return texts::out_of_range(option, value, texts::range_below_end);
    r.methods.network.mid.ohms = *number;
    return std::nullopt;
}

Taken take_l2_diameter(Request& r, std::string_view value, std::string_view option)
{
    return take_size(value, option, r.l2_former_diameter);
}

Taken take_l2_length(Request& r, std::string_view value, std::string_view option)
{
    return take_size(value, option, r.l2_winding_length);
}

bool pi_l_asked(const Request& r)
{
    return r.methods.network_type == design::find_network_type("pi-l");
}

std::string settle_network(const Request& r)
{
    if (r.help || r.version) return {};
    const bool pi_l = pi_l_asked(r);
    const bool network_given = r.methods.network_type || r.r_mid_given || l2_sizes_given(r);
    if (network_given && r.inductance) return std::string(texts::coil_calculator_alone);
    if (network_given && r.table_file) return std::string(texts::table_alone);
    if (r.analyse) {
        if (r.r_mid_given || l2_sizes_given(r)) return std::string(texts::analyse_alone);
        const bool four = r.analyse->l2.has_value();
        if (r.methods.network_type && four != pi_l) return std::string(texts::analyse_network);
        return {};
    }
    if (!pi_l && (r.r_mid_given || l2_sizes_given(r))) return std::string(texts::pi_l_options);
    if (!pi_l) return {};
    if (r.methods.network.q_method == design::QMethod::total)
        return std::string(texts::pi_l_total_q);
    if (r.append_file) return std::string(texts::pi_l_append);
    if (r.methods.held_inductance) return std::string(texts::pi_l_hold_l);
    if (r.l2_former_diameter.has_value() != r.l2_winding_length.has_value())
        return std::string(texts::l2_both_sizes);
    return {};
}

}  // namespace pitank::calculator
