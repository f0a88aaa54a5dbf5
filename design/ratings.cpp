#include "design/ratings.h"

#include <cmath>

#include "design/coil.h"
#include "design/pi_network.h"

namespace pitank::design {

namespace {
double rms(Complex peak)
{
    return magnitude(peak) / std::sqrt(2.0);
}
}  // namespace

double output_power(const Entries& e, double efficiency)
{
    return efficiency * supplied_power(e);
}

LadderAnalysis analyse_design(const Parts& parts, const Entries& e, double efficiency)
{
    return analyse_ladder(parts, e.frequency, e.load_resistance, output_power(e, efficiency));
}

LadderRatings ladder_ratings(const LadderAnalysis& a, double anode_voltage)
{
    LadderRatings r{a.power_in, magnitude(a.anode_voltage), 0, {}};
    r.anode_peak_dc = anode_voltage + r.anode_peak;
    for (const PartState& part : a.parts)
        r.parts.push_back({magnitude(part.voltage), rms(part.current)});
    return r;
}

Ratings pi_ratings(const LadderRatings& r)
{
    if (r.parts.size() < 3) return {r.power_out, r.anode_peak, r.anode_peak_dc, 0, 0, 0, 0, 0};
    const PartRating &c1 = r.parts[0], &l = r.parts[1], &c2 = r.parts[2];
    return {r.power_out, r.anode_peak,   r.anode_peak_dc, c1.current,
            l.current,   l.peak_voltage, c2.peak_voltage, c2.current};
}

Ratings component_ratings(const Entries& e, const Network& n, double efficiency)
{
    return pi_ratings(ladder_ratings(analyse_design(pi_parts(n), e, efficiency), e.anode_voltage));
}

}  // namespace pitank::design
