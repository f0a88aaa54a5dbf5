// The amateur short-wave bands by their edges, as the IARU regions allocate
// them, and the frequency within a band the network is tuned at.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace pitank::design {

// One band: its name (the wavelength) and its edges in MHz.
struct Band {
    std::string_view name;
    double low;
    double high;
};

// The IARU regions whose band plans the design knows.
enum class Region {
    one,  // Europe, Africa, the Middle East and northern Asia
    two,  // the Americas
};

// Region 1's short-wave bands, the longest wave first.
inline constexpr std::array<Band, 9> region_1_bands{{
    {"160 m", 1.81, 2.0},
    {"80 m", 3.5, 3.8},
    {"40 m", 7.0, 7.2},
    {"30 m", 10.1, 10.15},
    {"20 m", 14.0, 14.35},
    {"17 m", 18.068, 18.168},
    {"15 m", 21.0, 21.45},
    {"12 m", 24.89, 24.99},
    {"10 m", 28.0, 29.7},
}};

// Region 2's: the Americas have more of 160, 80 and 40 m.
inline constexpr std::array<Band, 9> region_2_bands{{
    {"160 m", 1.8, 2.0},
    {"80 m", 3.5, 4.0},
    {"40 m", 7.0, 7.3},
    {"30 m", 10.1, 10.15},
    {"20 m", 14.0, 14.35},
    {"17 m", 18.068, 18.168},
    {"15 m", 21.0, 21.45},
    {"12 m", 24.89, 24.99},
    {"10 m", 28.0, 29.7},
}};

// The bands of the region.
constexpr std::span<const Band> band_plan(Region region)
{
    return region == Region::two ? std::span<const Band>(region_2_bands)
                                 : std::span<const Band>(region_1_bands);
}

// The region of its number (1 or 2), none for another.
constexpr std::optional<Region> region_of(int number)
{
    if (number == 1) return Region::one;
    if (number == 2) return Region::two;
    return std::nullopt;
}

// Where in a band the network is designed and its coil chosen.
enum class TunePoint { low, centre, high };

// The tuning frequency of the band's edges: an edge, or their mean.
constexpr double tuning_frequency(double low, double high, TunePoint point)
{
    if (point == TunePoint::low) return low;
    if (point == TunePoint::high) return high;
    return (low + high) / 2;
}

}  // namespace pitank::design
