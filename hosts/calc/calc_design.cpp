#include "hosts/calc/calc_design.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "design/harmonics.h"
#include "design/held_network.h"
#include "design/ladder.h"
#include "design/pi_network.h"
#include "design/tube_capacitance.h"
#include "hosts/calc/calc_texts.h"
#include "hosts/calc/output_formats.h"
#include "hosts/calc/refusal_limits.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

// The first entry that is not above zero, named with its unit.
std::optional<std::string> entry_problem(const design::Entries& e)
{
    const std::array<std::tuple<double, std::string_view, std::string_view>, 5> entries{{
        {e.anode_voltage, texts::entry_voltage, texts::unit_v},
        {e.anode_current, texts::entry_current, texts::unit_ma},
        {e.loaded_q, texts::entry_q, texts::unit_none},
        {e.frequency, texts::entry_frequency, texts::unit_mhz},
        {e.load_resistance, texts::entry_load, texts::unit_ohm},
    }};
    for (const auto& [value, name, unit] : entries)
        if (!(value > 0)) return texts::entry_not_positive(name, value, unit);
    return std::nullopt;
}

// Why entries that are all positive were refused: the network stops at its
// first result out of range, which is the first it left at zero.
std::string invalid_result(const design::Entries& e, const design::Network& n)
{
    if (n.anode_load_resistance == 0) return texts::result_out_of_range(texts::result_anode_load);
    if (n.c1_reactance == 0) return texts::result_out_of_range(texts::result_c1_reactance);
    if (n.resistance_ratio == 0) return texts::result_out_of_range(texts::result_ratio);
    if (!std::isfinite(e.loaded_q * e.loaded_q + 1)) return texts::q_too_large(e.loaded_q);
    const std::array<std::pair<double, std::string_view>, 5> results{{
        {n.c2_reactance, texts::result_c2_reactance},
        {n.inductive_reactance, texts::result_inductive_reactance},
        {n.c1, texts::result_c1},
        {n.c2, texts::result_c2},
        {n.inductance, texts::result_inductance},
    }};
    for (const auto& [value, name] : results)
        if (value == 0) return texts::result_out_of_range(name);
    return texts::result_out_of_range(texts::result_inductance);
}

void refuse(DesignResult& r, Status status, std::string message)
{
    r.status = status;
    r.message = std::move(message);
}

// An entered number as a refusal shows it: as it was typed, so that it is
// never rounded onto the limit beside it. One read as zero is shown as the
// zero the design took, since a text too small to tell from zero (1e-400)
// would seem to meet the "above 0" it is refused for; one not typed, a
// band's frequency, in full.
std::string entered(std::string_view typed, double value)
{
    return typed.empty() || value == 0 ? full_precision(value) : std::string(typed);
}

// The figures of a designed network beyond its parts; false when the
// valve's own capacitance leaves no capacitor to fit at the anode, and
// then the design keeps no figure of the refused network.
bool add_figures(DesignResult& r, const TypedEntries& typed)
{
    const design::Entries& e = r.entries;
    const design::Network& n = r.network.network;
    const Methods& m = r.methods;
    r.ratings = design::component_ratings(e, n, m.efficiency);
    const design::Parts parts = design::pi_parts(n);
    r.h2 = design::harmonic_attenuation(parts, e.frequency, e.load_resistance, 2);
    r.h3 = design::harmonic_attenuation(parts, e.frequency, e.load_resistance, 3);
    r.q_loaded = design::loaded_q(parts, e.frequency, e.load_resistance);
    r.c1_net = design::net_c1(n, m.tube_c);
    if (*r.c1_net > 0) return true;
    const double least_q = least_q_for_valve(e, m.network, m.tube_c);
    refuse(r, Status::tube_c,
           texts::tube_c_too_large(
               limit_text(greatest_tube_c(n), Rounding::down, m.tube_c),
               entered(typed.tube_c, m.tube_c), entered(typed.frequency, e.frequency),
               limit_text(least_q, Rounding::up, e.loaded_q), entered(typed.loaded_q, e.loaded_q)));
    r.power.reset();
    r.ratings.reset();
    r.h2.reset();
    r.h3.reset();
    r.q_loaded.reset();
    r.c1_net.reset();
    return false;
}

// The network from the entries' Q; false when it was refused.
bool design_from_q(DesignResult& r, const TypedEntries& typed)
{
    const design::Entries& e = r.entries;
    r.network = design::design_network(e, r.methods.network);
    const design::Network& n = r.network.network;
    switch (r.network.status) {
        case design::NetworkStatus::invalid:
            refuse(r, Status::invalid, entry_problem(e).value_or(invalid_result(e, n)));
            return false;
        case design::NetworkStatus::ratio_too_large:
            refuse(r, Status::ratio,
                   texts::ratio_too_large(n.resistance_ratio, n.anode_load_resistance,
                                          entered(typed.load_resistance, e.load_resistance),
                                          limit_text(least_q_for_ratio(e, r.methods.network),
                                                     Rounding::up, e.loaded_q),
                                          entered(typed.loaded_q, e.loaded_q)));
            return false;
        case design::NetworkStatus::designed:
            break;
    }
    return true;
}

// The coil by both methods, the chosen one's turns in r.coil.
void add_coil(DesignResult& r, const design::CoilSizes& sizes, const TypedEntries& typed)
{
    r.coil = design::design_coil(r.entries, r.network.network, sizes);
    if (r.coil->status != design::CoilStatus::designed) {
        refuse(r, Status::coil_size, coil_refusal(sizes, typed));
        return;
    }
    r.turns_classic = r.coil->coil.turns;
    const design::ExactTurns exact = design::exact_turns(r.network.network.inductance, sizes);
    if (exact.status == design::ExactCoilStatus::designed) r.turns_exact = exact.turns;
    if (r.methods.coil == CoilMethod::classic) return;
    if (exact.status == design::ExactCoilStatus::designed) {
        r.coil->coil.turns = exact.turns;
        return;
    }
    r.coil.reset();
    refuse(r, Status::coil_size, exact_coil_refusal(exact.status, sizes));
}

// The network for the held coil, as a designed network with the entries'
// Q made the network's own by the method's definition; false when it was
// refused.
bool design_held(DesignResult& r, double inductance)
{
    const design::HeldNetworkOutcome held =
        design::design_held_network(r.entries, r.methods.network, inductance);
    r.network.network = held.network;
    switch (held.status) {
        case design::HeldStatus::invalid:
            refuse(r, Status::invalid,
                   entry_problem(r.entries).value_or(invalid_result(r.entries, held.network)));
            return false;
        case design::HeldStatus::unmatched:
            refuse(r, Status::unmatched,
                   texts::coil_unmatched(
                       r.entries.frequency, inductance,
                       limit_text(held.largest_inductance, Rounding::down, inductance)));
            return false;
        case design::HeldStatus::matched:
            break;
    }
    const design::Network& n = held.network;
    r.network.status = design::NetworkStatus::designed;
    r.entries.loaded_q = n.anode_load_resistance / n.c1_reactance;
    if (r.methods.network.q_method == design::QMethod::total)
        r.entries.loaded_q += r.entries.load_resistance / n.c2_reactance;
    return true;
}

}  // namespace

DesignResult design_for(const design::Entries& e, const std::optional<design::CoilSizes>& sizes,
                        const Methods& methods, const TypedEntries& typed)
{
    DesignResult r{};
    r.entries = e;
    r.sizes = sizes;
    r.network.status = design::NetworkStatus::invalid;
    r.status = Status::ok;
    r.methods = methods;
    if (methods.hold_l) {
        if (!design_held(r, *methods.hold_l)) return r;
    } else if (!design_from_q(r, typed)) {
        return r;
    }
    const double power = design::supplied_power(e);
    // The network screen designs whatever the power, and its row is written;
    // only the coil screen refuses a power it cannot compute with, as a
    // design not yet made: with the sizes asked, the design is refused.
    if (std::isfinite(power)) {
        r.power = power;
    } else if (sizes) {
        refuse(r, Status::invalid, texts::power_too_large(e.anode_voltage, e.anode_current));
        return r;
    }
    if (!add_figures(r, typed) || !sizes) return r;
    add_coil(r, *sizes, typed);
    return r;
}

void add_band_figures(DesignResult& d, const std::optional<design::Band>& band)
{
    d.band = band;
    const Methods& m = d.methods;
    if (!network_stands(d) || !d.ratings || (!band && !m.swr && !m.c1_min)) return;
    d.band_figures = band_figures(d.entries, m, d.network.network, band, d.ratings->power_out);
    if (!d.band_figures->unmatched.empty() && d.status == Status::ok)
        refuse(d, Status::unmatched, d.band_figures->unmatched);
}

bool network_stands(const DesignResult& d)
{
    return d.network.status == design::NetworkStatus::designed && d.status != Status::tube_c;
}

std::string coil_refusal(const design::CoilSizes& sizes, const TypedEntries& typed)
{
    const double d = sizes.former_diameter, l = sizes.winding_length;
    if (design::sizes_valid(sizes)) return texts::no_coil_from_sizes(d, l);
    // The greatest size is told apart from the size beyond it, if one is.
    const double greatest = greatest_coil_size();
    const std::optional<double> beyond = d > greatest   ? std::optional(d)
                                         : l > greatest ? std::optional(l)
                                                        : std::nullopt;
    return texts::bad_coil_sizes(entered(typed.former_diameter, d),
                                 entered(typed.winding_length, l),
                                 limit_text(greatest, Rounding::down, beyond));
}

std::string exact_coil_refusal(design::ExactCoilStatus status, const design::CoilSizes& sizes)
{
    return status == design::ExactCoilStatus::no_winding_length
               ? texts::exact_needs_length()
               : texts::no_coil_from_sizes(sizes.former_diameter, sizes.winding_length);
}

std::string_view status_word(Status status)
{
    switch (status) {
        case Status::ok:
            return "ok";
        case Status::invalid:
            return "invalid";
        case Status::ratio:
            return "ratio";
        case Status::coil_size:
            return "coil_size";
        case Status::tube_c:
            return "tube_c";
        case Status::unmatched:
            return "unmatched";
    }
    return "";
}

}  // namespace pitank::calculator
