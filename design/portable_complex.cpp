#include "design/portable_complex.h"

#include <algorithm>
#include <cmath>

namespace pitank::design {

Complex times(Complex a, Complex b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

Complex scaled(Complex a, double k)
{
    return {a.real() * k, a.imag() * k};
}

Complex over(Complex a, Complex b)
{
    const double ar = a.real(), ai = a.imag(), br = b.real(), bi = b.imag();
    if (std::fabs(br) >= std::fabs(bi)) {
        const double r = bi / br, d = br + bi * r;
        return {(ar + ai * r) / d, (ai - ar * r) / d};
    }
    const double r = br / bi, d = bi + br * r;
    return {(ar * r + ai) / d, (ai * r - ar) / d};
}

double magnitude(Complex z)
{
    const double x = std::fabs(z.real()), y = std::fabs(z.imag());
    // A part that is not a number makes the whole none (std::max would
    // drop it).
    if (std::isnan(x + y)) return x + y;
    const double larger = std::max(x, y), smaller = std::min(x, y);
    // Zero and infinity are their own magnitude; the ratio would be 0 / 0
    // or inf / inf.
    if (larger == 0 || std::isinf(larger)) return larger;
    const double ratio = smaller / larger;
    return larger * std::sqrt(1 + ratio * ratio);
}

double squared_magnitude(Complex z)
{
    return z.real() * z.real() + z.imag() * z.imag();
}

}  // namespace pitank::design
