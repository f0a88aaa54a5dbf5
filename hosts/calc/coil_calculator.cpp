#include "hosts/calc/coil_calculator.h"

#include <array>
#include <cmath>

#include "calc/calc_texts.h"
#include "calc/coil_columns.h"
#include "design/coil.h"
#include "design/exact_coil.h"
#include "design/round_wire_coil.h"

namespace pitank::calculator {

namespace {

void refuse(CoilCalculation& c, Status status, std::string message)
{
    c.status = status;
    c.message = std::move(message);
}

Value known(const std::optional<double>& x)
{
    return x ? Value(*x) : Value();
}

struct Field {
    Column column;
    bool wire_only;
    Value (*value)(const CoilCalculation& c);
};

// clang-format off
const std::array<Field, 14> fields{{
    {{"l_uh", texts::head_inductance, TextPlace::heading}, false,
     [](const CoilCalculation& c) -> Value { return c.inductance; }},
    {coil_columns::diameter, false,
     [](const CoilCalculation& c) -> Value { return c.sizes.former_diameter; }},
    {coil_columns::length, false,
     [](const CoilCalculation& c) -> Value { return c.sizes.winding_length; }},
    {coil_columns::method, false,
     [](const CoilCalculation& c) -> Value {
         return std::string(coil_method_name(c.method));
     }},
    {coil_columns::turns, false,
     [](const CoilCalculation& c) { return known(c.turns); }},
    {coil_columns::turns_classic, false,
     [](const CoilCalculation& c) { return known(c.turns_classic); }},
    {coil_columns::turns_exact, false,
     [](const CoilCalculation& c) { return known(c.turns_exact); }},
    {{"power_w", texts::head_power, TextPlace::heading}, true,
     [](const CoilCalculation& c) { return known(c.power); }},
    {{"frequency_mhz", texts::head_frequency, TextPlace::column, true}, true,
     [](const CoilCalculation& c) { return known(c.frequency); }},
    {coil_columns::wire, true,
     [](const CoilCalculation& c) { return known(c.wire); }},
    {coil_columns::wire_fits, true,
     [](const CoilCalculation& c) { return c.fits ? Value(*c.fits) : Value(); }},
    {{"status", "", TextPlace::hidden}, false,
     [](const CoilCalculation& c) -> Value { return std::string(status_word(c.status)); }},
    {{"message", "", TextPlace::hidden}, false,
     [](const CoilCalculation& c) -> Value { return c.message; }},
    {coil_columns::turns_round_wire, false,
     [](const CoilCalculation& c) { return known(c.turns_round_wire); }},
}};
// clang-format on

}  // namespace

CoilCalculation calculate_coil(double inductance, const design::CoilSizes& sizes,
                               design::CoilMethod method, std::optional<double> power,
                               std::optional<double> frequency, const TypedEntries& typed,
                               std::optional<double> wire)
{
    CoilCalculation c{inductance, sizes, method, power, frequency, {},         {},
                      {},         {},    {},     {},    {},        Status::ok, {}};
    if (!(inductance > 0) || !std::isfinite(inductance)) {
        refuse(c, Status::invalid, texts::inductance_not_positive(inductance));
        return c;
    }
    if (power && !(*power > 0 && *frequency > 0)) {
        refuse(c, Status::invalid, texts::power_not_positive(*power, *frequency));
        return c;
    }
    // Without a power the wire is that of no power, 0, and is not shown.
    const design::CoilOutcome classic =
        design::design_coil(inductance, power.value_or(0), frequency.value_or(1), sizes);
    if (!classic.designed()) {
        refuse(c, Status::coil_size, coil_refusal(classic.refusal, sizes, typed));
        return c;
    }
    c.turns_classic = classic.coil.turns;
    const design::ExactTurns exact = design::exact_turns(inductance, sizes);
    if (exact.designed()) c.turns_exact = exact.turns;
    if (power) c.wire_wound = wire.value_or(classic.coil.wire_diameter);
    if (wire) c.wire_wound = wire;
    design::RoundWireTurns round{exact.refusal, 0};
    if (c.wire_wound) round = design::round_wire_turns(inductance, sizes, *c.wire_wound);
    if (round.designed()) c.turns_round_wire = round.turns;
    const bool is_round = method == design::CoilMethod::round_wire;
    c.turns = method == design::CoilMethod::exact ? c.turns_exact
              : is_round                          ? c.turns_round_wire
                                                  : c.turns_classic;
    if (!c.turns) {
        refuse(c, Status::coil_size,
               coil_refusal(is_round ? round.refusal : exact.refusal, sizes, typed, method));
        return c;
    }
    if (power) {
        c.wire = classic.coil.wire_diameter;
        design::Coil coil = classic.coil;
        coil.turns = *c.turns;
        c.fits = design::wire_fits(coil, sizes);
    }
    return c;
}

Listing coil_listing(const std::vector<CoilCalculation>& coils, bool with_wire)
{
    Listing listing = listing_by_fields(
        coils, fields, [with_wire](const Field& f) { return with_wire || !f.wire_only; });
    // The turns follow from L and the sizes alone: at every frequency of a
    // power the same, shown once.
    if (with_wire)
        for (Column& c : listing.columns)
            if (c.name == coil_columns::turns.name || c.name == coil_columns::turns_classic.name ||
                c.name == coil_columns::turns_exact.name)
                c.place = TextPlace::block;
    return listing;
}

}  // namespace pitank::calculator
