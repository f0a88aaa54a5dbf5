#include "calc/loss_options.h"

#include <cmath>

#include "calc/calc_texts.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

using Taken = std::optional<std::string>;

// Where a range has no end of its own, its numbers stay below this.
constexpr double range_end = 1e300;

// A number of the program's syntax above 0 and below the end, or at most
// the given end.
Taken take_positive(std::string_view value, std::string_view option, double at_most,
                    std::string_view range, double& into)
{
    const auto number = parse_real(value);
    if (!number) return texts::not_a_number(option, value);
    if (!(*number > 0 && *number <= at_most)) return texts::out_of_range(option, value, range);
    into = *number;
    return std::nullopt;
}

design::CoilQChoice& coil_q(Request& r)
{
    if (!r.methods.coil_q) r.methods.coil_q.emplace();
    return *r.methods.coil_q;
}

}  // namespace

Taken take_q0(Request& r, std::string_view value, std::string_view option)
{
    design::CoilQChoice& choice = coil_q(r);
    if (value == "auto") return std::nullopt;
    double q0 = 0;
    // Below the end a Q0 has no upper limit: a lossless coil is the default.
    if (Taken problem =
            take_positive(value, option, std::nextafter(range_end, 0), texts::range_q0, q0))
        return problem;
    choice.given = q0;
    return std::nullopt;
}

Taken take_conduction_angle(Request& r, std::string_view value, std::string_view option)
{
    double angle = 0;
    if (Taken problem = take_positive(value, option, 360, texts::range_conduction_angle, angle))
        return problem;
    r.methods.conduction_angle = angle;
    return std::nullopt;
}

std::string settle_losses(Request& r)
{
    if (r.help || r.version) return {};
    const bool any = r.methods.coil_q || r.methods.conduction_angle;
    if (!any) return {};
    if (r.inductance || r.table_file || r.analyse) return std::string(texts::losses_need_design);
    const bool estimated = r.methods.coil_q && !r.methods.coil_q->given;
    if (estimated && !(r.former_diameter && r.winding_length))
        return std::string(texts::q0_auto_needs_coil);
    return {};
}

}  // namespace pitank::calculator
