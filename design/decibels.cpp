#include "design/decibels.h"

#include <cmath>
#include <limits>

namespace pitank::design {

namespace {
constexpr double ln_2 = 0.69314718055994530941723212145817657;
constexpr double db_per_neper = 8.6858896380650365530225783783321016;  // 20 / ln 10
constexpr double root_half = 0.70710678118654752440084436210484904;

// ln m for m in [sqrt(1/2), sqrt(2)): 2 atanh(s) with s = (m - 1) / (m + 1),
// |s| < 0.172, whose odd powers up to s^25 leave less than a unit in the
// last place.
double log_near_one(double m)
{
    const double s = (m - 1) / (m + 1), s2 = s * s;
    double sum = 0;
    for (int k = 25; k >= 3; k -= 2) sum = (sum + 1.0 / k) * s2;
    return 2 * s + 2 * s * sum;
}
}  // namespace

double decibels(double ratio)
{
    return natural_log(ratio) * db_per_neper;
}

double natural_log(double ratio)
{
    if (std::isnan(ratio) || ratio < 0) return std::numeric_limits<double>::quiet_NaN();
    if (ratio == 0) return -std::numeric_limits<double>::infinity();
    if (std::isinf(ratio)) return ratio;
    // ratio = m 2^e exactly, m brought into [sqrt(1/2), sqrt(2)).
    int e = 0;
    double m = std::frexp(ratio, &e);
    if (m < root_half) {
        m *= 2;
        --e;
    }
    return e * ln_2 + log_near_one(m);
}

}  // namespace pitank::design
