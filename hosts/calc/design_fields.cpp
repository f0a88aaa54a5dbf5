#include "hosts/calc/design_fields.h"

#include <array>

#include "hosts/calc/calc_texts.h"

namespace pitank::calculator {

namespace {

struct Field {
    Column column;
    bool coil_only;
    Value (*value)(const DesignResult& d);
};

Value network_value(const DesignResult& d, double design::Network::*figure)
{
    if (d.network.status != design::NetworkStatus::designed) return {};
    return d.network.network.*figure;
}

Value coil_value(const DesignResult& d, double design::Coil::*figure)
{
    if (!d.coil || d.coil->status != design::CoilStatus::designed) return {};
    return d.coil->coil.*figure;
}

Value size_value(const DesignResult& d, double design::CoilSizes::*size)
{
    if (!d.sizes) return {};
    return (*d.sizes).*size;
}

// clang-format off
const std::array<Field, 17> fields{{
    {{"voltage_v", texts::head_voltage, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.entries.anode_voltage; }},
    {{"current_ma", texts::head_current, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.entries.anode_current; }},
    {{"q", texts::head_q, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.entries.loaded_q; }},
    {{"frequency_mhz", texts::head_frequency, TextPlace::column}, false,
     [](const DesignResult& d) -> Value { return d.entries.frequency; }},
    {{"load_ohm", texts::head_load, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.entries.load_resistance; }},
    // R_a is known before a ratio is refused, and told then too.
    {{"anode_load_ohm", texts::head_anode_load, TextPlace::column}, false,
     [](const DesignResult& d) -> Value {
         const double r_a = d.network.network.anode_load_resistance;
         return r_a != 0 ? Value(r_a) : Value();
     }},
    {{"c1_pf", texts::head_c1, TextPlace::column}, false,
     [](const DesignResult& d) { return network_value(d, &design::Network::c1); }},
    {{"l_uh", texts::head_l, TextPlace::column}, false,
     [](const DesignResult& d) { return network_value(d, &design::Network::inductance); }},
    {{"c2_pf", texts::head_c2, TextPlace::column}, false,
     [](const DesignResult& d) { return network_value(d, &design::Network::c2); }},
    {{"power_w", texts::head_power, TextPlace::column}, false,
     [](const DesignResult& d) -> Value { return d.power ? Value(*d.power) : Value(); }},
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
         if (!d.coil || d.coil->status != design::CoilStatus::designed) return {};
         return design::wire_fits(d.coil->coil, *d.sizes);
     }},
    {{"status", "", TextPlace::hidden}, false,
     [](const DesignResult& d) -> Value { return std::string(status_word(d.status)); }},
    {{"message", "", TextPlace::hidden}, false,
     [](const DesignResult& d) -> Value { return d.message; }},
}};
// clang-format on

}  // namespace

Listing design_listing(const std::vector<DesignResult>& designs, bool with_coil)
{
    Listing listing;
    for (const Field& f : fields)
        if (with_coil || !f.coil_only) listing.columns.push_back(f.column);
    for (const DesignResult& d : designs) {
        ListingRow row{{}, d.message};
        for (const Field& f : fields)
            if (with_coil || !f.coil_only) row.values.push_back(f.value(d));
        listing.rows.push_back(std::move(row));
    }
    return listing;
}

}  // namespace pitank::calculator
