#include "calc/calc_design.h"

#include <string>

#include "calc/calc_options.h"
#include "calc/calc_texts.h"
#include "calc/frequency_order.h"
#include "calc/output_formats.h"
#include "calc/refusal_limits.h"
#include "design/exact_coil.h"
#include "design/held_network.h"
#include "design/pi_l_network.h"
#include "design/pi_network.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

using design::Quantity;
using design::Reason;
using design::Refusal;

// An entered number as a refusal shows it: as it was typed, so that it is
// never rounded onto the limit beside it. One read as zero is shown as the
// zero the design took, since a text too small to tell from zero (1e-400)
// would seem to meet the "above 0" it is refused for; one not typed, a
// band's frequency, in full.
std::string entered(std::string_view typed, double value)
{
    return typed.empty() || value == 0 ? full_precision(value) : std::string(typed);
}

// A part as the schematic names it: C1, C2, ... for the capacitors from the
// anode, L for the tank coil and L2, ... for the coils after it.
std::string part_symbol(const design::PartName& part)
{
    if (part.element == design::Element::capacitor) return "C" + std::to_string(part.number);
    return part.number == 1 ? std::string("L") : "L" + std::to_string(part.number);
}

// The name of a result of the network, in the user's language.
std::string result_name(const Refusal& r)
{
    switch (r.quantity) {
        case Quantity::anode_load_resistance:
            return translated(texts::result_anode_load);
        case Quantity::resistance_ratio:
            return translated(texts::result_ratio);
        case Quantity::reactance:
            return texts::result_reactance(part_symbol(r.part));
        case Quantity::part_value:
            return r.part.element == design::Element::capacitor
                       ? texts::result_capacitance(part_symbol(r.part))
                       : texts::result_inductance(part_symbol(r.part));
        default:
            return translated(texts::result_unnamed);
    }
}

// An entry that is not above zero, named with its unit.
std::string entry_refusal(const Refusal& r)
{
    switch (r.quantity) {
        case Quantity::anode_voltage:
            return texts::entry_not_positive(texts::entry_voltage, r.value, texts::unit_v);
        case Quantity::anode_current:
            return texts::entry_not_positive(texts::entry_current, r.value, texts::unit_ma);
        case Quantity::loaded_q:
            return texts::entry_not_positive(texts::entry_q, r.value, texts::unit_none);
        case Quantity::frequency:
            return texts::entry_not_positive(texts::entry_frequency, r.value, texts::unit_mhz);
        default:
            return texts::entry_not_positive(texts::entry_load, r.value, texts::unit_ohm);
    }
}

bool coil_quantity(Quantity q)
{
    return q == Quantity::former_diameter || q == Quantity::winding_length ||
           q == Quantity::turns || q == Quantity::wire_diameter ||
           q == Quantity::nagaoka_coefficient || q == Quantity::inductance_per_turn;
}

std::string ratio_refusal(const design::Design& d, const TypedEntries& typed)
{
    const design::Entries& e = d.entries;
    return texts::ratio_too_large(d.network.resistance_ratio, d.network.anode_load_resistance,
                                  entered(typed.load_resistance, e.load_resistance),
                                  limit_text(least_q_for_ratio(d), Rounding::up, e.loaded_q),
                                  entered(typed.loaded_q, e.loaded_q));
}

std::string valve_refusal(const design::Design& d, const TypedEntries& typed)
{
    const design::Entries& e = d.entries;
    const double tube_c = d.methods.tube_c;
    // A held coil has no Q to raise: a smaller coil is what gives more C1.
    if (d.methods.held_inductance)
        return texts::tube_c_too_large_held(limit_text(greatest_tube_c(d), Rounding::down, tube_c),
                                            entered(typed.tube_c, tube_c));
    return texts::tube_c_too_large(limit_text(greatest_tube_c(d), Rounding::down, tube_c),
                                   entered(typed.tube_c, tube_c),
                                   entered(typed.frequency, e.frequency),
                                   limit_text(least_q_for_valve(d), Rounding::up, e.loaded_q),
                                   entered(typed.loaded_q, e.loaded_q));
}

// The limits are the run's own, quoted beside the values the design had.
std::string swing_refusal(const design::Design& d)
{
    const double efficiency = d.methods.efficiency, k = d.methods.network.factor_k;
    const double voltage = d.entries.anode_voltage;
    return texts::swing_too_large(
        d.refusal.value, d.refusal.value * voltage, voltage,
        limit_text(greatest_efficiency_for_swing(d), Rounding::down, efficiency),
        full_precision(efficiency), limit_text(least_factor_for_swing(d), Rounding::up, k),
        full_precision(k));
}

// The resistance between a Pi-L's sections is at most the load's, or at
// most the least the Pi section reaches at the Q.
std::string mid_refusal(const design::Design& d, const TypedEntries& typed)
{
    const Refusal& r = d.refusal;
    const design::Entries& e = d.entries;
    if (r.limit == e.load_resistance)
        return texts::mid_below_load(r.value, entered(typed.load_resistance, e.load_resistance));
    return texts::mid_below_pi(r.value, r.limit,
                               limit_text(least_q_for_mid(d), Rounding::up, e.loaded_q),
                               entered(typed.loaded_q, e.loaded_q));
}

// The words of the run's refusal: the reason and the quantity it names.
std::string refusal_message(const design::Design& d, const TypedEntries& typed)
{
    const Refusal& r = d.refusal;
    if (r.reason == Reason::ratio_too_large) return ratio_refusal(d, typed);
    if (r.reason == Reason::swing_too_large) return swing_refusal(d);
    if (r.reason == Reason::tube_c_too_large) return valve_refusal(d, typed);
    if (r.reason == Reason::mid_too_low) return mid_refusal(d, typed);
    if (r.reason == Reason::coil_too_large)
        return texts::coil_unmatched(d.entries.frequency, r.value,
                                     limit_text(r.limit, Rounding::down, r.value));
    if (coil_quantity(r.quantity)) return coil_refusal(r, *d.sizes, typed, d.methods.coil);
    switch (r.quantity) {
        case Quantity::unloaded_q:
            return texts::q0_unmatched(r.value);
        case Quantity::factor_k:
            return texts::factor_not_usable(r.value);
        case Quantity::supplied_power:
            return texts::power_too_large(d.entries.anode_voltage, d.entries.anode_current);
        case Quantity::loaded_q:
            if (r.reason == Reason::too_large) return texts::q_too_large(r.value);
            break;
        default:
            break;
    }
    if (r.reason == Reason::not_positive) return entry_refusal(r);
    return texts::result_out_of_range(result_name(r));
}

}  // namespace

DesignResult design_for(const design::Entries& e, const std::optional<design::CoilSizes>& sizes,
                        const design::Methods& methods, const TypedEntries& typed)
{
    DesignResult r{design::design_run(e, methods, sizes), Status::ok, {}, {}, {}, {}};
    r.status = status_of(r.design.refusal);
    if (r.status != Status::ok) r.message = refusal_message(r.design, typed);
    return r;
}

DesignResult request_design(const Request& r, const Frequency& f,
                            const std::optional<design::CoilSizes>& sizes)
{
    // With the coil held the design finds its own Q.
    const design::Entries entries{*r.anode_voltage, *r.anode_current, r.loaded_q.value_or(1),
                                  f.value, *r.load_resistance};
    const TypedEntries typed = typed_entries(r, f.typed);
    DesignResult d = design_for(entries, sizes, r.methods, typed);
    if (r.l2_former_diameter) add_l2_coil(d, {*r.l2_former_diameter, *r.l2_winding_length}, typed);
    add_band_figures(d, f.band, r.beyond);
    return d;
}

std::vector<DesignResult> request_designs(const Request& r)
{
    std::optional<design::CoilSizes> sizes;
    if (r.former_diameter) sizes = design::CoilSizes{*r.former_diameter, *r.winding_length};
    std::vector<DesignResult> designs;
    each_frequency(r, [&](const Frequency& f) {
        designs.push_back(request_design(r, f, sizes));
        return true;
    });
    return designs;
}

void add_l2_coil(DesignResult& d, const design::CoilSizes& sizes, const TypedEntries& typed)
{
    d.l2_sizes = sizes;
    const design::Design& design = d.design;
    const design::Parts& parts = design.network.parts;
    if (!design::network_stands(design) || parts.size() < 4 || !design.supplied_power) return;
    const double l2 = parts[3].value;
    design::CoilOutcome coil =
        design::design_coil(l2, *design.supplied_power, design.entries.frequency, sizes);
    Refusal refusal = coil.refusal;
    if (coil.designed() && design.methods.coil == design::CoilMethod::exact) {
        const design::ExactTurns exact = design::exact_turns(l2, sizes);
        refusal = exact.refusal;
        coil.coil.turns = exact.turns;
    }
    if (design::passed(refusal)) {
        d.l2_coil = coil.coil;
        return;
    }
    if (d.status != Status::ok) return;
    d.status = Status::coil_size;
    d.message = coil_refusal(refusal, sizes, typed);
}

std::string_view refused_option(const DesignResult& d)
{
    const Refusal& r = d.design.refusal;
    if (r.reason == Reason::ratio_too_large) return "q";
    if (r.reason == Reason::mid_too_low) return "r-mid";
    if (r.reason == Reason::tube_c_too_large) return "tube-c";
    if (r.reason == Reason::swing_too_large) return "efficiency";
    switch (r.quantity) {
        case Quantity::anode_voltage:
            return "voltage";
        case Quantity::anode_current:
            return "current";
        case Quantity::loaded_q:
            return "q";
        case Quantity::frequency:
            return "frequency";
        case Quantity::load_resistance:
            return "load";
        case Quantity::factor_k:
            return "factor";
        case Quantity::tube_c:
            return "tube-c";
        case Quantity::winding_length:
            return "length";
        case Quantity::unloaded_q:
            return "q0";
        default:
            return coil_quantity(r.quantity) ? "diameter" : "";
    }
}

void add_band_figures(DesignResult& d, const std::optional<design::Band>& band,
                      const Beyond& beyond)
{
    d.band = band;
    d.beyond = beyond;
    if (!design::network_stands(d.design) || !d.design.ratings) return;
    if (!band && !beyond.swr && !beyond.c1_min) return;
    d.band_figures = band_figures(d.design, band, beyond);
    if (!d.band_figures->unmatched.empty() && d.status == Status::ok) {
        d.status = Status::unmatched;
        d.message = d.band_figures->unmatched;
    }
}

std::optional<double> design_q(const DesignResult& d)
{
    const design::Design& design = d.design;
    if (!design.methods.held_inductance) return design.entries.loaded_q;
    if (!design::network_stands(design)) return std::nullopt;
    return design::own_q(design.network, design.methods.network.q_method,
                         design.entries.load_resistance);
}

design::TableRow table_row(const DesignResult& d)
{
    const design::Design& design = d.design;
    // A held coil's row keeps the network's own Q, from which a design
    // gives the same network back.
    design::Entries entries = design.entries;
    entries.loaded_q = design_q(d).value_or(entries.loaded_q);
    return design::table_row(entries, design::pi_view(design.network),
                             design.sizes.value_or(design::CoilSizes{}),
                             design.coil.value_or(design::Coil{}));
}

Status status_of(const Refusal& r)
{
    if (design::passed(r)) return Status::ok;
    if (r.reason == Reason::ratio_too_large) return Status::ratio;
    if (r.reason == Reason::tube_c_too_large) return Status::tube_c;
    if (r.reason == Reason::coil_too_large || r.quantity == Quantity::unloaded_q)
        return Status::unmatched;
    if (r.reason == Reason::swing_too_large) return Status::swing;
    if (r.reason == Reason::mid_too_low) return Status::r_mid;
    if (coil_quantity(r.quantity)) return Status::coil_size;
    return Status::invalid;
}

std::string coil_refusal(const Refusal& r, const design::CoilSizes& sizes,
                         const TypedEntries& typed, design::CoilMethod method)
{
    const double d = sizes.former_diameter, l = sizes.winding_length;
    if (r.reason == Reason::too_large && r.quantity == Quantity::wire_diameter)
        return texts::wire_too_thick_for_turns(r.value,
                                               limit_text(r.limit, Rounding::down, r.value));
    // Only the current sheet and the round wire ask for a winding length above 0.
    if (r.reason == Reason::not_positive && r.quantity == Quantity::winding_length)
        return method == design::CoilMethod::round_wire ? texts::round_wire_needs_length()
                                                        : texts::exact_needs_length();
    const bool bad_size = r.reason == Reason::not_positive || r.reason == Reason::negative ||
                          r.reason == Reason::too_large;
    if (!bad_size) return texts::no_coil_from_sizes(d, l);
    // The greatest size is told apart from the size beyond it, if one is.
    const double greatest = greatest_coil_size();
    const std::optional<double> beyond = d > greatest   ? std::optional(d)
                                         : l > greatest ? std::optional(l)
                                                        : std::nullopt;
    return texts::bad_coil_sizes(entered(typed.former_diameter, d),
                                 entered(typed.winding_length, l),
                                 limit_text(greatest, Rounding::down, beyond));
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
        case Status::r_mid:
            return "r_mid";
        case Status::swing:
            return "swing";
    }
    return "";
}

std::string_view coil_method_name(design::CoilMethod method)
{
    switch (method) {
        case design::CoilMethod::classic:
            return "classic";
        case design::CoilMethod::exact:
            return "exact";
        case design::CoilMethod::round_wire:
            return "round-wire";
    }
    return "";
}

}  // namespace pitank::calculator
