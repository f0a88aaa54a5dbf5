// Ratios of amplitudes in decibels. The logarithm is the design's own, of
// the basic operations only: the C libraries of Linux and Windows round
// log10 differently in the last bit, and each program must print the same
// digits everywhere.
#pragma once

namespace pitank::design {

// 20 log10(ratio), to a few units in the last place: -inf for 0, inf for
// inf, not a number for a negative ratio or one that is not a number.
double decibels(double ratio);

// ln x by the same logarithm, to a few units in the last place: -inf for 0,
// inf for inf, not a number for a negative x or one that is not a number.
double natural_log(double x);

}  // namespace pitank::design
