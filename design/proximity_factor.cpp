#include "design/proximity_factor.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

namespace pitank::design {

namespace {

// R. G. Medhurst, "H.F. resistance and self-capacitance of single-layer
// solenoids", Wireless Engineer, vol. 24, 1947: the ratio of a coil's
// resistance to that of its wire alone at the same frequency, measured on
// coils of many turns where the skin effect is complete. Medhurst gives the
// columns as the wire over the pitch, d / s = 1, 0.9, ... 0.2, 0.1; here
// they are its inverse, p / d. His rows end with an endless coil and his
// columns with turns far apart (a factor of 1), which this table leaves out:
// outside it the factor is held at its edge, as the design states.
// (The copies of the table in circulation differ in one entry, l / D = 10 at
// d / s = 0.7: 2.27 in some, 2.37 in others; 2.37 is the one that keeps the
// column rising with l / D from 4 on towards the endless coil's 2.51, as
// every other column does, and is taken here.)
constexpr std::array<double, 11> length_ratios{0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8, 10};
constexpr std::array<double, 10> pitch_ratios{1,   10.0 / 9, 1.25,     10.0 / 7, 10.0 / 6,
                                              2.0, 2.5,      10.0 / 3, 5.0,      10.0};

// clang-format off
constexpr std::array<std::array<double, 10>, 11> factors{{
    //  1     1.11  1.25  1.43  1.67  2     2.5   3.33  5      10    (p / d)
    {5.31, 3.73, 2.74, 2.12, 1.74, 1.44, 1.20, 1.16, 1.07,  1.02},  // l / D = 0
    {5.45, 3.84, 2.83, 2.20, 1.77, 1.48, 1.29, 1.19, 1.08,  1.02},  // 0.2
    {5.65, 3.99, 2.97, 2.28, 1.83, 1.54, 1.33, 1.21, 1.08,  1.03},  // 0.4
    {5.80, 4.11, 3.10, 2.38, 1.89, 1.60, 1.38, 1.22, 1.10,  1.03},  // 0.6
    {5.80, 4.17, 3.20, 2.44, 1.92, 1.64, 1.42, 1.23, 1.10,  1.03},  // 0.8
    {5.55, 4.10, 3.17, 2.47, 1.94, 1.67, 1.45, 1.24, 1.10,  1.03},  // 1
    {4.10, 3.36, 2.74, 2.32, 1.98, 1.74, 1.50, 1.28, 1.13,  1.04},  // 2
    {3.54, 3.05, 2.60, 2.27, 2.01, 1.78, 1.54, 1.32, 1.15,  1.04},  // 4
    {3.31, 2.92, 2.60, 2.29, 2.03, 1.80, 1.56, 1.34, 1.16,  1.04},  // 6
    {3.20, 2.90, 2.62, 2.34, 2.08, 1.81, 1.57, 1.34, 1.165, 1.04},  // 8
    {3.23, 2.93, 2.65, 2.37, 2.10, 1.83, 1.58, 1.35, 1.17,  1.04},  // 10
}};
// clang-format on

// Where x falls among the ascending points: the lower point's index and the
// share of the way to the next, held at the ends.
struct Place {
    std::size_t index;
    double share;
};

Place place_in(std::span<const double> points, double x)
{
    if (!(x > points.front())) return {0, 0};
    const std::size_t last = points.size() - 1;
    if (!(x < points[last])) return {last - 1, 1};
    std::size_t k = 0;
    while (points[k + 1] <= x) ++k;
    return {k, (x - points[k]) / (points[k + 1] - points[k])};
}

double between(double a, double b, double share)
{
    return a + (b - a) * share;
}

}  // namespace

double proximity_factor(double length_over_diameter, double pitch_over_wire)
{
    if (std::isnan(length_over_diameter) || std::isnan(pitch_over_wire))
        return std::numeric_limits<double>::quiet_NaN();
    const Place row = place_in(length_ratios, length_over_diameter);
    const Place column = place_in(pitch_ratios, pitch_over_wire);
    const auto& low = factors[row.index];
    const auto& high = factors[row.index + 1];
    const std::size_t k = column.index;
    return between(between(low[k], low[k + 1], column.share),
                   between(high[k], high[k + 1], column.share), row.share);
}

}  // namespace pitank::design
