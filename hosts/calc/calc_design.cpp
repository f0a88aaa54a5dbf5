#include "hosts/calc/calc_design.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "hosts/calc/calc_texts.h"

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

}  // namespace

DesignResult design_for(const design::Entries& e, const std::optional<design::CoilSizes>& sizes)
{
    DesignResult r{e, sizes, design::design_network(e), std::nullopt, std::nullopt, Status::ok, {}};
    const design::Network& n = r.network.network;
    switch (r.network.status) {
        case design::NetworkStatus::invalid:
            refuse(r, Status::invalid, entry_problem(e).value_or(invalid_result(e, n)));
            return r;
        case design::NetworkStatus::ratio_too_large:
            refuse(r, Status::ratio,
                   texts::ratio_too_large(n.resistance_ratio, n.anode_load_resistance,
                                          e.load_resistance,
                                          design::least_loaded_q(n.resistance_ratio), e.loaded_q));
            return r;
        case design::NetworkStatus::designed:
            break;
    }
    const double power = design::supplied_power(e);
    // The coil screen refuses a power it cannot compute with, as a design
    // not yet made; here it is a refused design of its own.
    if (!std::isfinite(power)) {
        refuse(r, Status::invalid, texts::power_too_large(e.anode_voltage, e.anode_current));
        return r;
    }
    r.power = power;
    if (!sizes) return r;
    r.coil = design::design_coil(e, n, *sizes);
    if (r.coil->status != design::CoilStatus::designed)
        refuse(r, Status::coil_size,
               design::sizes_valid(*sizes)
                   ? texts::no_coil_from_sizes(sizes->former_diameter, sizes->winding_length)
                   : texts::bad_coil_sizes(sizes->former_diameter, sizes->winding_length));
    return r;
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
    }
    return "";
}

}  // namespace pitank::calculator
