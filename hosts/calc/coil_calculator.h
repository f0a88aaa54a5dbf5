// The coil calculator of pitank-calc: the turns of a tank coil for an
// inductance and two sizes, without a network, and with a power and a
// frequency the least wire and its fit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/calc_design.h"
#include "calc/calc_request.h"
#include "calc/listing.h"
#include "design/coil.h"

namespace pitank::calculator {

struct CoilCalculation {
    double inductance;  // uH
    design::CoilSizes sizes;
    design::CoilMethod method;
    std::optional<double> power, frequency;  // W, MHz: both or neither
    std::optional<double> turns;             // by the method
    std::optional<double> turns_classic, turns_exact;
    std::optional<double> wire_wound;        // mm: --wire, else the least wire with a power
    std::optional<double> turns_round_wire;  // with a wire
    std::optional<double> wire;              // mm, with a power and a frequency
    std::optional<bool> fits;                // the wire on the winding at the method's turns
    Status status;
    std::string message;  // why it was refused; empty when ok
};

// The coil for the inductance on the sizes by the method; with a power and
// a frequency also the wire; with a wire given (mm), or the least wire, the
// round-wire turns. Refuses an inductance, power or frequency not above 0,
// sizes that admit no coil (shown as typed), an exact or round-wire coil of
// no length and a round-wire coil that is the method but has no turns.
CoilCalculation calculate_coil(double inductance, const design::CoilSizes& sizes,
                               design::CoilMethod method, std::optional<double> power,
                               std::optional<double> frequency, const TypedEntries& typed = {},
                               std::optional<double> wire = std::nullopt);

// The calculations as a listing: the inductance, sizes, method and turns,
// with the wire's fields when a power was given, then status and message.
Listing coil_listing(const std::vector<CoilCalculation>& coils, bool with_wire);

}  // namespace pitank::calculator
