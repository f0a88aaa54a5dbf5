// The complex arithmetic of the design, written with the basic operations
// and sqrt of doubles, which IEEE 754 rounds exactly on every system: the
// C and C++ libraries of Linux and Windows multiply, divide and take the
// magnitude of complex numbers in their own ways, and each program must
// print the same digits everywhere. Sums and differences are std::complex's
// own, which add the parts one by one.
#pragma once

#include <complex>

namespace pitank::design {

using Complex = std::complex<double>;

// a * b, the schoolbook products summed.
Complex times(Complex a, Complex b);

// a * k for a real k, part by part.
Complex scaled(Complex a, double k);

// a / b by Smith's method: the smaller part of b over the larger, so that
// no intermediate square overflows; infinite or not a number for b = 0.
Complex over(Complex a, Complex b);

// |z| without overflow or underflow on the way.
double magnitude(Complex z);

// |z|^2 as the sum of the parts' squares.
double squared_magnitude(Complex z);

}  // namespace pitank::design
