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
    // reactances are again the same) and the loaded Q; so too a Pi-L's
    // (its R_mid fixes the L section's reactance) and a lossy network's
    // with a Q0 given (the coil's resistance is X_L / Q0, retuned to the
    // same reactances). A coil held makes the Q, and with it all of them,
    // change with the frequency, and so does a Q0 estimated from the coil.
    q_given,
    // What only the power and R_a fix, with no valve's capacitance, whose
    // reactance across the anode changes with the frequency: the blocking
    // capacitor's current and RF voltage.
    no_valve,
    // The voltage across the load, which the load's power fixes: P out
    // less the coil's loss, the same at every frequency unless the Q0 is
    // estimated from the coil.
    load_end,
    // A Q0 given, the same in every design.
    q0_given,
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
    {"c2_peak_v",        Steady::load_end},
    {"c1_current_a",     Steady::q_given},
    {"l_current_a",      Steady::q_given},
    {"l_peak_v",         Steady::q_given},
    {"c2_current_a",     Steady::q_given},
    {"h2_db",            Steady::q_given},
    {"h3_db",            Steady::q_given},
    {"q_loaded",         Steady::q_given},
    {"h2_ra_db",         Steady::q_given},
    {"h3_ra_db",         Steady::q_given},
    {"h2_dbc",           Steady::q_given},
    {"h3_dbc",           Steady::q_given},
    {"q_n",              Steady::q_given},
    {"tank_efficiency",  Steady::q_given},
    {"coil_loss_w",      Steady::q_given},
    {"l2_current_a",     Steady::q_given},
    {"l2_peak_v",        Steady::q_given},
    {"q0",               Steady::q0_given},
    {"q0_used",          Steady::q0_given},
    {"cp_current_a",     Steady::no_valve},
    {"cp_rf_v",          Steady::no_valve},
    {"cp_dc_v",          Steady::always},
    {"anode_swing",      Steady::always},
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
            return !shape.held && !shape.q0_estimated;
        case Steady::load_end:
            return !shape.q0_estimated;
        case Steady::no_valve:
            return !shape.tube;
        case Steady::q0_given:
            return shape.q0 && !shape.q0_estimated;
        case Steady::on_circle:
            return !shape.held && !shape.band && !shape.q0_estimated;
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
