#include "hosts/calc/coil_calculator.h"

#include <array>
#include <cmath>

#include "calc/calc_texts.h"
#include "design/coil.h"
#include "design/exact_coil.h"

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
const std::array<Field, 13> fields{{
    {{"l_uh", texts::head_inductance, TextPlace::heading}, false,
     [](const CoilCalculation& c) -> Value { return c.inductance; }},
    {{"diameter_cm", texts::head_diameter_cm, TextPlace::heading}, false,
     [](const CoilCalculation& c) -> Value { return c.sizes.former_diameter; }},
    {{"length_cm", texts::head_length_cm, TextPlace::heading}, false,
     [](const CoilCalculation& c) -> Value { return c.sizes.winding_length; }},
    {{"coil_method", texts::head_coil_method, TextPlace::heading}, false,
     [](const CoilCalculation& c) -> Value {
         return std::string(c.method == design::CoilMethod::exact ? "exact" : "classic");
     }},
    {{"turns", texts::head_turns, TextPlace::column}, false,
     [](const CoilCalculation& c) { return known(c.turns); }},
    {{"turns_classic", texts::head_turns_classic, TextPlace::column}, false,
     [](const CoilCalculation& c) { return known(c.turns_classic); }},
    {{"turns_exact", texts::head_turns_exact, TextPlace::column}, false,
     [](const CoilCalculation& c) { return known(c.turns_exact); }},
    {{"power_w", texts::head_power, TextPlace::heading}, true,
     [](const CoilCalculation& c) { return known(c.power); }},
    {{"frequency_mhz", texts::head_frequency, TextPlace::column, true}, true,
     [](const CoilCalculation& c) { return known(c.frequency); }},
    {{"wire_mm", texts::head_wire, TextPlace::column}, true,
     [](const CoilCalculation& c) { return known(c.wire); }},
    {{"wire_fits", texts::head_fits, TextPlace::column}, true,
     [](const CoilCalculation& c) { return c.fits ? Value(*c.fits) : Value(); }},
    {{"status", "", TextPlace::hidden}, false,
     [](const CoilCalculation& c) -> Value { return std::string(status_word(c.status)); }},
    {{"message", "", TextPlace::hidden}, false,
     [](const CoilCalculation& c) -> Value { return c.message; }},
}};
// clang-format on

}  // namespace

CoilCalculation calculate_coil(double inductance, const design::CoilSizes& sizes,
                               design::CoilMethod method, std::optional<double> power,
                               std::optional<double> frequency, const TypedEntries& typed)
{
    CoilCalculation c{inductance, sizes, method, power, frequency,  {},
                      {},         {},    {},     {},    Status::ok, {}};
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
    c.turns = method == design::CoilMethod::exact ? c.turns_exact : c.turns_classic;
    if (!c.turns) {
        refuse(c, Status::coil_size, coil_refusal(exact.refusal, sizes, typed));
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
    Listing listing;
    for (const Field& f : fields)
        if (with_wire || !f.wire_only) listing.columns.push_back(f.column);
    for (const CoilCalculation& c : coils) {
        ListingRow row{{}, c.message};
        for (const Field& f : fields)
            if (with_wire || !f.wire_only) row.values.push_back(f.value(c));
        listing.rows.push_back(std::move(row));
    }
    return listing;
}

}  // namespace pitank::calculator
