// The R_a factor and the two definitions of the loaded Q: the classic one,
// where Q is the input section's, and the total one, where Q is the sum of
// the input and output sections' Q's.
#pragma once

#include <optional>
#include <string_view>

#include "design/mid_resistance.h"
#include "design/network.h"
#include "design/quantities.h"

namespace pitank::design {

enum class QMethod {
    classic,  // Q = R_a / X_C1, the network the program has always designed
    total,    // Q = Q1 + Q2, the input and output sections' Q's added
};

// How the network is designed from the entries.
struct NetworkChoice {
    double factor_k = classic_factor;
    QMethod q_method = QMethod::classic;
    MidResistance mid{};  // between the sections, for a network that has two
};

// The factor K of a named operating class ("AB", "B", "C"), none for another
// name.
std::optional<double> class_factor(std::string_view operating_class);

// The Pi for the match by the total Q: a loaded Q that is not above least_q
// is refused for the ratio, with R_a and the ratio known.
NetworkOutcome match_total(const Match& match);

// The Pi for the match by the method: match_classic or match_total.
NetworkOutcome match_network(const Match& match, QMethod method);

// Designs the network from the entries by the choice: match_for by its
// factor K, then match_network by its method; the classic choice is
// exactly design_network(entries).
NetworkOutcome design_network(const Entries& entries, const NetworkChoice& choice);

// The loaded Q a method needs at least for a resistance ratio R_a / R_L:
// the design works only above it.
double least_q(QMethod method, double resistance_ratio);

// The input section's Q1 of the total method, from the total Q and the
// ratio R_a / R_L, in closed form; meaningful only above least_q.
double input_section_q(double loaded_q, double resistance_ratio);

}  // namespace pitank::design
