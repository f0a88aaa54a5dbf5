// The options of pitank-calc for the tank coil's loss and the harmonics'
// levels: the coil's unloaded Q, given or estimated from its wire (--wire, the coil's option), and
// the anode current's conduction angle; how they go together with the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_request.h"

namespace pitank::calculator {

// Each takes an option's value into the request, or gives the usage error
// naming the option as given.
std::optional<std::string> take_q0(Request& r, std::string_view value, std::string_view option);
std::optional<std::string> take_conduction_angle(Request& r, std::string_view value,
                                                 std::string_view option);

// The usage error when these options do not go together (empty when they
// do): an estimated Q0 needs the coil's sizes, and neither is for the coil
// calculator, a table listed or a network as built.
std::string settle_losses(Request& r);

}  // namespace pitank::calculator
