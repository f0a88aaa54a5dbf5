// The design's own complex arithmetic: the library's results to the last
// digits where both are plain, and no overflow, lost NaN or 0 / 0 where
// the squares of the parts would leave the range of a double.
#include "design/portable_complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pitank::design {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(PortableComplex, AgreesWithTheLibraryOnPlainNumbers)
{
    const Complex values[] = {{3, 4}, {-2.5, 0.125}, {1e-3, -7e5}, {0, 208.3}, {75, 0}, {-1, -1}};
    for (const Complex a : values)
        for (const Complex b : values) {
            EXPECT_LE(std::abs(times(a, b) - a * b), 4e-16 * std::abs(a * b)) << a << b;
            EXPECT_LE(std::abs(over(a, b) - a / b), 4e-16 * std::abs(a / b)) << a << b;
            EXPECT_EQ(scaled(a, b.real()), a * b.real()) << a << b;
        }
    for (const Complex z : values) {
        EXPECT_NEAR(magnitude(z), std::abs(z), 2e-16 * std::abs(z)) << z;
        EXPECT_NEAR(squared_magnitude(z), std::norm(z), 2e-16 * std::norm(z)) << z;
    }
}

TEST(PortableComplex, MagnitudeAtTheEndsOfTheRange)
{
    struct Case {
        Complex z;
        double magnitude;
    };
    // clang-format off
    const Case cases[] = {
        {{1e300, 1e300},    std::sqrt(2.0) * 1e300},
        {{3e-200, -4e-200}, 5e-200},
        {{0, 0},            0},
        {{-inf, 1},         inf},
        {{1, nan},          nan},
        {{nan, 1},          nan},
    };
    // clang-format on
    for (const Case& c : cases) {
        const double got = magnitude(c.z);
        if (std::isnan(c.magnitude)) {
            EXPECT_TRUE(std::isnan(got)) << c.z;
        } else {
            EXPECT_DOUBLE_EQ(got, c.magnitude) << c.z;
        }
    }
    // Smith's division keeps the quotient of huge parts finite.
    EXPECT_EQ(over({1e300, 1e300}, {1e300, 1e300}), Complex(1, 0));
}

}  // namespace
}  // namespace pitank::design
