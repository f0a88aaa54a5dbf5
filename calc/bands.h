// The amateur short-wave bands pitank-calc designs for with --bands: one
// frequency in each, in MHz.
#pragma once

#include <array>

namespace pitank::calculator {

inline constexpr std::array<double, 9> band_frequencies{
    1.9, 3.65, 7.1, 10.125, 14.175, 18.118, 21.225, 24.94, 28.5,
};

}  // namespace pitank::calculator
