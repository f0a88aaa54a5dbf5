#include "calc/steady_figures.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pitank::calculator {

namespace {

// What keeps a figure the same from one frequency to the next.
enum class Steady {
    // R_a = V / (K I), the power supplied and P out, and the peak voltages
    // at the network's ends, which P out fixes across R_a and across R_L:
    // whatever the network is, once it matches.
    always,
    // For a given Q every reactance of the Pi is fixed by R_a, R_L and Q
    // alone: only the parts scale as 1/f, and with the reactances stay the
    // currents, the voltage across L, the harmonics (at 2f and 3f the
    // reactances are again the same) and the loaded Q. A coil held makes
    // the Q, and with it all of them, change with the frequency.
    q_given,
    // The SWR circle matched with the coil the Q designed has, for the same
    // reason, the same reactances at every frequency, and so the same worst
    // currents and voltages and the same unmatched arc; a band's edges hold
    // the coil across a band of its own width, which differs from band to
    // band, and a coil held changes the Q.
    on_circle,
    // The coil held is given, the same in every design that matches.
    coil_held,
};

// clang-format off
constexpr auto steady_figures = std::to_array<std::pair<std::string_view, Steady>>({
    {"anode_load_ohm",   Steady::always},
    {"power_w",          Steady::always},
    {"power_out_w",      Steady::always},
    {"c1_peak_v",        Steady::always},
    {"c1_peak_dc_v",     Steady::always},
    {"c2_peak_v",        Steady::always},
    {"c1_current_a",     Steady::q_given},
    {"l_current_a",      Steady::q_given},
    {"l_peak_v",         Steady::q_given},
    {"c2_current_a",     Steady::q_given},
    {"h2_db",            Steady::q_given},
    {"h3_db",            Steady::q_given},
    {"q_loaded",         Steady::q_given},
    {"unmatched_deg",    Steady::on_circle},
    {"c1_current_max_a", Steady::on_circle},
    {"l_current_max_a",  Steady::on_circle},
    {"l_peak_max_v",     Steady::on_circle},
    {"c2_peak_max_v",    Steady::on_circle},
    {"c2_current_max_a", Steady::on_circle},
    {"l_uh",             Steady::coil_held},
});
// clang-format on

bool holds(Steady steady, const DesignShape& shape)
{
    switch (steady) {
        case Steady::always:
            return true;
        case Steady::q_given:
            return !shape.held;
        case Steady::on_circle:
            return !shape.held && !shape.band;
        case Steady::coil_held:
            return shape.held;
    }
    return false;
}

}  // namespace

bool steady_at_every_frequency(std::string_view field, const DesignShape& shape)
{
    const auto found = std::find_if(steady_figures.begin(), steady_figures.end(),
                                    [field](const auto& f) { return f.first == field; });
    return found != steady_figures.end() && holds(found->second, shape);
}

}  // namespace pitank::calculator
