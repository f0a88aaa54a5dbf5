// The R_a factor and the two definitions of the loaded Q: the classic one,
// where Q is the input section's, and the total one, where Q is the sum of
// the input and output sections' Q's.
#pragma once

#include <optional>
#include <string_view>

#include "design/network.h"
#include "design/quantities.h"

namespace pitank::design {

enum class QMethod {
    classic,  // Q = R_a / X_C1, the network the program has always designed
    total,    // Q = Q1 + Q2, the input and output sections' Q's added
};

// K of R_a = V / (K * I) that gives the classic anode_load, (V * 500) / I(mA).
inline constexpr double classic_factor = 2;

// How the network is designed from the entries.
struct NetworkChoice {
    double factor_k = classic_factor;
    QMethod q_method = QMethod::classic;
};

// The factor K of a named operating class ("AB", "B", "C"), none for another
// name.
std::optional<double> class_factor(std::string_view operating_class);

// Designs the network by the choice: the classic choice is exactly
// design_network(entries); a factor K that is not positive and finite is
// invalid; a loaded Q at or below least_q is ratio_too_large, with R_a and
// the ratio known.
NetworkOutcome design_network(const Entries& entries, const NetworkChoice& choice);

// The loaded Q a method needs at least for a resistance ratio R_a / R_L:
// the design works only above it.
double least_q(QMethod method, double resistance_ratio);

// The input section's Q1 of the total method, from the total Q and the
// ratio R_a / R_L, in closed form; meaningful only above least_q.
double input_section_q(double loaded_q, double resistance_ratio);

}  // namespace pitank::design
