// Decibels by the design's own logarithm: the library's log10 to a few
// units in the last place over the whole range of a double, and the ends.
#include "design/decibels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pitank::design {
namespace {

TEST(Decibels, AgreeWithTheLibrarysLogarithm)
{
    // Ratios near 1 (where the result is near 0), at and about the powers
    // of 2 where the mantissa wraps, and across the whole range.
    for (const double ratio :
         {1.0, 1 + 1e-15, 1 - 1e-15, 1.0001, 0.9999, 10.0, 1e-3, 2.0, 0.5, 1.4142135623730951,
          1.4142135623730949, 0.70710678118654746, 0.70710678118654757, 3.0, 37.4309, 1e300, 1e-300,
          5e-324, std::numeric_limits<double>::max()}) {
        const double want = 20 * std::log10(ratio);
        EXPECT_NEAR(decibels(ratio), want, 4e-16 * std::fabs(want) + 1e-30) << ratio;
    }
    for (double ratio = 1e-12; ratio < 1e12; ratio *= 1.37) {
        const double want = 20 * std::log10(ratio);
        EXPECT_NEAR(decibels(ratio), want, 4e-16 * std::fabs(want) + 1e-30) << ratio;
    }
}

TEST(Decibels, AtTheEnds)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(decibels(1), 0);
    EXPECT_EQ(decibels(0), -inf);
    EXPECT_EQ(decibels(inf), inf);
    EXPECT_TRUE(std::isnan(decibels(-1)));
    EXPECT_TRUE(std::isnan(decibels(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace pitank::design
