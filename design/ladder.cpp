#include "design/ladder.h"

#include <cmath>

#include "design/network.h"

namespace pitank::design {

namespace {
// Picofarads and microhenries at megahertz give ohms with this factor:
// X_C = 10^6 / (2 pi f C) and X_L = 2 pi f L.
constexpr double pf_at_mhz = 1'000'000;
constexpr double hz_per_mhz = 1'000'000;

// The part's impedance, its loss resistance and its reactance.
Complex impedance(const Part& part, double frequency)
{
    return {loss_resistance(part, frequency), reactance(part, frequency)};
}

// The sweep from the load to the anode at one ampere in the load: every
// voltage and current comes out of sums and products, with no division but
// a shunt part's current; the power and the stored energy are in the same
// unit, omega times the energy.
struct Sweep {
    LadderAnalysis a;
    double dissipated;  // W at one ampere in the load
    double reactive;    // omega * J at one ampere in the load
};

Sweep sweep_from_load(const Parts& parts, double frequency, Complex load)
{
    Sweep s{{}, load.real() / 2, 0};
    s.a.parts.resize(parts.size());
    Complex v = load, i = 1;
    for (std::size_t k = parts.size(); k-- > 0;) {
        const Complex z = impedance(parts[k], frequency);
        PartState& state = s.a.parts[k];
        if (parts[k].placement == Placement::shunt) {
            state.voltage = v;
            state.current = over(v, z);
            i += state.current;
        } else {
            state.current = i;
            state.voltage = times(z, i);
            v += state.voltage;
        }
        state.node_voltage = v;
        // With peak values the average power is |I|^2 R / 2, and the
        // average energy in a capacitor or a coil |I|^2 |X| / (4 omega).
        const double i_squared = squared_magnitude(state.current);
        state.power_lost = i_squared * z.real() / 2;
        state.stored_energy = i_squared * std::fabs(z.imag()) / 4;
        s.dissipated += state.power_lost;
        s.reactive += state.stored_energy;
    }
    s.a.anode_voltage = v;
    s.a.anode_current = i;
    s.a.load_voltage = load;
    s.a.load_current = 1;
    s.a.input_impedance = over(v, i);
    s.a.transfer_impedance = over(load, i);
    return s;
}
}  // namespace

double reactance(const Part& part, double frequency)
{
    if (part.element == Element::inductor) return part.value * (frequency * two_pi);
    return -pf_at_mhz / ((part.value * two_pi) * frequency);
}

double loss_resistance(const Part& part, double frequency)
{
    switch (part.loss.kind) {
        case LossKind::none:
            return 0;
        case LossKind::series_resistance:
            return part.loss.value;
        case LossKind::unloaded_q:
            return std::fabs(reactance(part, frequency)) / part.loss.value;
    }
    return 0;
}

LadderAnalysis analyse_ladder(const Parts& parts, double frequency, Complex load, double power)
{
    Sweep s = sweep_from_load(parts, frequency, load);
    LadderAnalysis& a = s.a;
    // Every voltage and current grows with the square root of the power;
    // the roots are taken one at a time, as a product could overflow where
    // the root does not. Powers and energies are shares of the power.
    const double scale = std::sqrt(power) / std::sqrt(s.dissipated);
    const double omega = two_pi * frequency * hz_per_mhz;
    for (PartState& state : a.parts) {
        state.node_voltage = scaled(state.node_voltage, scale);
        state.voltage = scaled(state.voltage, scale);
        state.current = scaled(state.current, scale);
        state.power_lost = state.power_lost / s.dissipated * power;
        state.stored_energy = state.stored_energy / s.dissipated * power / omega;
    }
    a.anode_voltage = scaled(a.anode_voltage, scale);
    a.anode_current = scaled(a.anode_current, scale);
    a.load_voltage = scaled(a.load_voltage, scale);
    a.load_current = scaled(a.load_current, scale);
    a.power_in = power;
    a.power_load = load.real() / 2 / s.dissipated * power;
    a.loaded_q = s.reactive / s.dissipated;
    a.stored_energy = a.loaded_q * power / omega;
    return a;
}

double loaded_q(const Parts& parts, double frequency, Complex load)
{
    const Sweep s = sweep_from_load(parts, frequency, load);
    return s.reactive / s.dissipated;
}

}  // namespace pitank::design
