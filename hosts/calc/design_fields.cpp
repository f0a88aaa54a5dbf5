#include "hosts/calc/design_fields.h"

#include <array>
#include <cmath>

#include "design/pi_network.h"
#include "hosts/calc/calc_texts.h"

namespace pitank::calculator {

namespace {

struct Field {
    Column column;
    bool coil_only;
    Value (*value)(const DesignResult& d);
    bool text_needs_tube = false;  // a column of the text table only with --tube-c
};

// C1, L and C2: the network's first three parts, seen as the Pi's.
Value network_value(const DesignResult& d, double design::Network::*figure)
{
    if (!design::network_stands(d.design)) return {};
    return design::pi_view(d.design.network).*figure;
}

Value coil_value(const DesignResult& d, double design::Coil::*figure)
{
    if (!d.design.coil) return {};
    return (*d.design.coil).*figure;
}

// A figure beyond the range of a double is no value: it has no number to
// give in csv or json.
Value finite(double figure)
{
    return std::isfinite(figure) ? Value(figure) : Value();
}

Value rating_value(const DesignResult& d, double design::Ratings::*figure)
{
    if (!d.design.pi_ratings) return {};
    return finite((*d.design.pi_ratings).*figure);
}

Value known(const std::optional<double>& figure)
{
    return figure ? finite(*figure) : Value();
}

Value q_method_word(const DesignResult& d)
{
    const bool total = d.design.methods.network.q_method == design::QMethod::total;
    return std::string(total ? "total" : "classic");
}

Value coil_method_word(const DesignResult& d)
{
    return std::string(d.design.methods.coil == design::CoilMethod::exact ? "exact" : "classic");
}

Value size_value(const DesignResult& d, double design::CoilSizes::*size)
{
    if (!d.design.sizes) return {};
    return (*d.design.sizes).*size;
}

// clang-format off
const auto fields = std::to_array<Field>({
    {{"voltage_v", texts::head_voltage, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.design.entries.anode_voltage; }},
    {{"current_ma", texts::head_current, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.design.entries.anode_current; }},
    {{"q", texts::head_q, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.design.entries.loaded_q; }},
    {{"frequency_mhz", texts::head_frequency, TextPlace::column, true}, false,
     [](const DesignResult& d) -> Value { return d.design.entries.frequency; }},
    {{"load_ohm", texts::head_load, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.design.entries.load_resistance; }},
    // R_a is known before a ratio is refused, and told then too.
    {{"anode_load_ohm", texts::head_anode_load, TextPlace::column}, false,
     [](const DesignResult& d) -> Value {
         const double r_a = d.design.network.anode_load_resistance;
         return r_a != 0 ? Value(r_a) : Value();
     }},
    {{"c1_pf", texts::head_c1, TextPlace::column}, false,
     [](const DesignResult& d) { return network_value(d, &design::Network::c1); }},
    {{"l_uh", texts::head_l, TextPlace::column}, false,
     [](const DesignResult& d) { return network_value(d, &design::Network::inductance); }},
    {{"c2_pf", texts::head_c2, TextPlace::column}, false,
     [](const DesignResult& d) { return network_value(d, &design::Network::c2); }},
    {{"power_w", texts::head_power, TextPlace::column}, false,
     [](const DesignResult& d) { return known(d.design.supplied_power); }},
    {{"diameter_cm", texts::head_diameter_cm, TextPlace::heading}, true,
     [](const DesignResult& d) { return size_value(d, &design::CoilSizes::former_diameter); }},
    {{"length_cm", texts::head_length_cm, TextPlace::heading}, true,
     [](const DesignResult& d) { return size_value(d, &design::CoilSizes::winding_length); }},
    {{"turns", texts::head_turns, TextPlace::column}, true,
     [](const DesignResult& d) { return coil_value(d, &design::Coil::turns); }},
    {{"wire_mm", texts::head_wire, TextPlace::column}, true,
     [](const DesignResult& d) { return coil_value(d, &design::Coil::wire_diameter); }},
    {{"wire_fits", texts::head_fits, TextPlace::column}, true,
     [](const DesignResult& d) -> Value {
         if (!d.design.coil) return {};
         return design::wire_fits(*d.design.coil, *d.design.sizes);
     }},
    {{"status", "", TextPlace::hidden}, false,
     [](const DesignResult& d) -> Value { return std::string(status_word(d.status)); }},
    {{"message", "", TextPlace::hidden}, false,
     [](const DesignResult& d) -> Value { return d.message; }},
    // The figures beyond the network come after the fields above, which
    // keep their places.
    {{"efficiency", texts::head_efficiency, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.design.methods.efficiency; }},
    {{"factor_k", texts::head_factor, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.design.methods.network.factor_k; }},
    {{"q_method", texts::head_q_method, TextPlace::heading}, false, q_method_word},
    {{"power_out_w", texts::head_power_out, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::power_out); }},
    {{"c1_peak_v", texts::head_c1_peak, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::c1_peak); }},
    {{"c1_peak_dc_v", texts::head_c1_peak_dc, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::c1_peak_dc); }},
    {{"c1_current_a", texts::head_c1_current, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::c1_current); }},
    {{"l_current_a", texts::head_l_current, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::l_current); }},
    {{"l_peak_v", texts::head_l_peak, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::l_peak); }},
    {{"c2_peak_v", texts::head_c2_peak, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::c2_peak); }},
    {{"c2_current_a", texts::head_c2_current, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::c2_current); }},
    {{"h2_db", texts::head_h2, TextPlace::column}, false,
     [](const DesignResult& d) { return known(d.design.h2); }},
    {{"h3_db", texts::head_h3, TextPlace::column}, false,
     [](const DesignResult& d) { return known(d.design.h3); }},
    {{"tube_c_pf", texts::head_tube_c, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.design.methods.tube_c; }, true},
    {{"c1_net_pf", texts::head_c1_net, TextPlace::column}, false,
     [](const DesignResult& d) { return known(d.design.c1_net); }, true},
    {{"coil_method", texts::head_coil_method, TextPlace::heading}, true, coil_method_word},
    {{"turns_classic", texts::head_turns_classic, TextPlace::column}, true,
     [](const DesignResult& d) { return known(d.design.turns_classic); }},
    {{"turns_exact", texts::head_turns_exact, TextPlace::column}, true,
     [](const DesignResult& d) { return known(d.design.turns_exact); }},
});
// clang-format on

}  // namespace

Listing design_listing(const std::vector<DesignResult>& designs, bool with_coil)
{
    // Without a valve's capacitance C1 net is C1 itself: the text table
    // does not show it twice.
    const bool tube = !designs.empty() && designs.front().design.methods.tube_c > 0;
    Listing listing{design_columns(with_coil, tube), {}};
    for (const DesignResult& d : designs) listing.rows.push_back(design_row(d, with_coil));
    return listing;
}

std::vector<Column> design_columns(bool with_coil, bool tube)
{
    std::vector<Column> columns;
    for (const Field& f : fields) {
        if (!with_coil && f.coil_only) continue;
        Column column = f.column;
        if (f.text_needs_tube && !tube) column.place = TextPlace::hidden;
        columns.push_back(column);
    }
    return columns;
}

ListingRow design_row(const DesignResult& d, bool with_coil)
{
    ListingRow row{{}, d.message};
    for (const Field& f : fields)
        if (with_coil || !f.coil_only) row.values.push_back(f.value(d));
    return row;
}

}  // namespace pitank::calculator
