// The proximity effect of a single-layer coil's neighbouring turns: how
// much more resistance its wire has at high frequency than the same wire
// stretched straight, from Medhurst's measured factors.
#pragma once

namespace pitank::design {

// Medhurst's factor for a coil of the length over diameter l / D and the
// pitch over the wire's diameter p / d: linear in both between the
// measured points, held at the table's edge outside it (l / D from 0 to
// 10, p / d from 1, close-wound, to 10); not a number for a ratio that is
// not a number.
double proximity_factor(double length_over_diameter, double pitch_over_wire);

}  // namespace pitank::design
