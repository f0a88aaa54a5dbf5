#include "design/winding_gap.h"

namespace pitank::design {

namespace {
constexpr double mm_per_cm = 10;
constexpr double volts_per_kv = 1000;
}  // namespace

WindingGap winding_gap(double turns, double wire_diameter, const CoilSizes& s, double coil_peak)
{
    const double gap = s.winding_length * mm_per_cm / turns - wire_diameter;
    const double per_turn = coil_peak / turns;
    return {gap, per_turn, !(gap < gap_mm_per_kv * per_turn / volts_per_kv)};
}

}  // namespace pitank::design
