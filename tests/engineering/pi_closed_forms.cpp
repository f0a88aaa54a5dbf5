#include "pi_closed_forms.h"

#include <cmath>

namespace pitank::design::closed_form {

Ratings pi_ratings(const Entries& e, const Network& n, double efficiency)
{
    const double p = output_power(e, efficiency);
    const double r_a = n.anode_load_resistance, r_l = e.load_resistance;
    const double root_p = std::sqrt(p), root_2p = std::sqrt(2 * p);
    Ratings r{};
    r.power_out = p;
    r.c1_peak = root_2p * std::sqrt(r_a);
    r.c1_peak_dc = e.anode_voltage + r.c1_peak;
    r.c1_current = root_p * std::sqrt(r_a) / n.c1_reactance;
    // The coil carries the load's current and C2's, a quarter period apart.
    r.l_current = root_p / std::sqrt(r_l) * std::hypot(1.0, r_l / n.c2_reactance);
    r.l_peak = std::sqrt(2.0) * r.l_current * n.inductive_reactance;
    r.c2_peak = root_2p * std::sqrt(r_l);
    r.c2_current = root_p * std::sqrt(r_l) / n.c2_reactance;
    return r;
}

std::complex<double> pi_transfer_impedance(const Network& n, double r_l, double harmonic)
{
    using Z = std::complex<double>;
    const Z c1{0, -n.c1_reactance / harmonic};
    const Z l{0, n.inductive_reactance * harmonic};
    const Z c2{0, -n.c2_reactance / harmonic};
    const Z output = 1.0 / (1.0 / c2 + 1.0 / r_l);  // C2 across the load
    const Z branch = l + output;                    // what C1 sees beside it
    const Z input = 1.0 / (1.0 / c1 + 1.0 / branch);
    // The anode voltage divides between L and the output.
    return input * (output / branch);
}

double pi_harmonic_attenuation(const Network& n, double r_l, double harmonic)
{
    return 20 * std::log10(std::abs(pi_transfer_impedance(n, r_l, 1)) /
                           std::abs(pi_transfer_impedance(n, r_l, harmonic)));
}

}  // namespace pitank::design::closed_form
