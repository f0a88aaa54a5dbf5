#include "design/lossy_tank.h"

#include <algorithm>
#include <cmath>

namespace pitank::design {

namespace {

// Newton's method gains about twice the digits a step; from the values of
// a nearby loss a handful of steps reach the last place, the rest is margin.
constexpr int most_steps = 40;
// The smallest share of the loss a step of the tuning may bring in.
constexpr double least_stride = 1e-9;
// A match within this share of R_a is one.
constexpr double matched_within = 1e-12;
// The share of a capacitor by which the slope is taken on each side.
constexpr double slope_share = 1e-6;

bool is_shunt_capacitor(const Part& p)
{
    return p.placement == Placement::shunt && p.element == Element::capacitor;
}

bool is_series_coil(const Part& p)
{
    return p.placement == Placement::series && p.element == Element::inductor;
}

// Z_in / R_a - 1 of the parts: zero where they present R_a.
Complex mismatch(const Parts& parts, double frequency, Complex load, double r_a)
{
    const Complex z = analyse_ladder(parts, frequency, load, 1).input_impedance;
    return {z.real() / r_a - 1, z.imag() / r_a};
}

// The two capacitors the tuning moves, pF.
struct Values {
    double c1, c2;
};

struct Tuner {
    Parts parts;
    TankPlaces at;
    double frequency;
    Complex load;
    double r_a;

    Complex mismatch_with(double c1, double c2)
    {
        parts[at.anode_capacitor].value = c1;
        parts[at.load_capacitor].value = c2;
        return mismatch(parts, frequency, load, r_a);
    }

    // The slope of the mismatch along one capacitor, by central difference.
    Complex slope(double c1, double c2, bool along_c1)
    {
        const double h = (along_c1 ? c1 : c2) * slope_share;
        const Complex up = along_c1 ? mismatch_with(c1 + h, c2) : mismatch_with(c1, c2 + h);
        const Complex down = along_c1 ? mismatch_with(c1 - h, c2) : mismatch_with(c1, c2 - h);
        return {(up.real() - down.real()) / (2 * h), (up.imag() - down.imag()) / (2 * h)};
    }

    // The capacitors that match with the parts' loss as it stands, by
    // Newton's method from the given ones; none when it does not reach a
    // match with both positive.
    std::optional<Values> solve(Values from)
    {
        double c1 = from.c1, c2 = from.c2;
        for (int step = 0; step < most_steps; ++step) {
            const Complex f = mismatch_with(c1, c2);
            if (!(magnitude(f) > 0)) break;
            const Complex a = slope(c1, c2, true), b = slope(c1, c2, false);
            // Solve [a b] (dc1, dc2) = -f, the real and imaginary parts two rows.
            const double det = a.real() * b.imag() - b.real() * a.imag();
            if (!(std::isfinite(det) && det != 0)) return std::nullopt;
            const double d1 = -(f.real() * b.imag() - b.real() * f.imag()) / det;
            const double d2 = -(a.real() * f.imag() - f.real() * a.imag()) / det;
            if (!(c1 + d1 > 0 && c2 + d2 > 0)) return std::nullopt;
            if (c1 + d1 == c1 && c2 + d2 == c2) break;
            c1 += d1;
            c2 += d2;
        }
        if (!(magnitude(mismatch_with(c1, c2)) < matched_within)) return std::nullopt;
        return Values{c1, c2};
    }
};

// Every coil in the line the loss of the tank coil's resistance: the same
// Q0, each coil's resistance its reactance over it (a Pi-L's L2 too).
void give_coils_loss(Parts& parts, std::size_t tank_coil, double frequency, double resistance)
{
    const double tank_reactance = reactance(parts[tank_coil], frequency);
    for (Part& p : parts)
        if (is_series_coil(p))
            p.loss = {LossKind::series_resistance,
                      &p == &parts[tank_coil]
                          ? resistance
                          : resistance * (reactance(p, frequency) / tank_reactance)};
}

}  // namespace

std::optional<TankPlaces> tank_places(const Parts& parts)
{
    if (parts.empty() || !is_shunt_capacitor(parts.front())) return std::nullopt;
    // std::find_if, not std::ranges::find_if: the web build's library has no ranges yet.
    const auto coil = std::find_if(parts.begin(), parts.end(), is_series_coil);
    if (coil == parts.end()) return std::nullopt;
    const auto after = std::find_if(coil + 1, parts.end(), is_shunt_capacitor);
    if (after == parts.end()) return std::nullopt;
    return TankPlaces{0, static_cast<std::size_t>(coil - parts.begin()),
                      static_cast<std::size_t>(after - parts.begin())};
}

std::optional<Parts> retune_for_coil_loss(const Parts& parts, double frequency, Complex load,
                                          double r_a, double coil_resistance)
{
    const std::optional<TankPlaces> at = tank_places(parts);
    if (!at) return std::nullopt;
    Tuner t{parts, *at, frequency, load, r_a};
    Values c{parts[at->anode_capacitor].value, parts[at->load_capacitor].value};
    // The loss is brought in by steps, each solved from the one before, so
    // that the capacitors follow the lossless design's branch even where
    // the lossy match lies far from it; a step that fails is halved.
    double reached = 0, stride = coil_resistance;
    while (reached < coil_resistance) {
        const double next = std::fmin(coil_resistance, reached + stride);
        give_coils_loss(t.parts, at->coil, frequency, next);
        if (const std::optional<Values> solved = t.solve(c)) {
            c = *solved;
            reached = next;
            stride *= 2;
        } else {
            stride /= 2;
            if (!(stride > coil_resistance * least_stride)) return std::nullopt;
        }
    }
    give_coils_loss(t.parts, at->coil, frequency, coil_resistance);
    t.mismatch_with(c.c1, c.c2);
    return t.parts;
}

TankLoss tank_loss(const Parts& parts, std::size_t coil, double frequency, Complex load,
                   double power)
{
    const LadderAnalysis a = analyse_ladder(parts, frequency, load, power);
    const PartState& state = a.parts[coil];
    // What the coil looks into: the voltage at its load side over its current.
    const Complex beyond = over(state.node_voltage - state.voltage, state.current);
    const double r = loss_resistance(parts[coil], frequency);
    TankLoss t{};
    t.q_n = reactance(parts[coil], frequency) / (r + beyond.real());
    t.efficiency = a.power_load / a.power_in;
    t.coil_loss = power * (1 - t.efficiency);
    return t;
}

}  // namespace pitank::design
