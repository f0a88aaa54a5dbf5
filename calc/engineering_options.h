// The options of pitank-calc beyond the entries: the efficiency, the R_a
// factor, the Q definition, the valve's capacitance, the coil method, and
// how the coil calculator's options go together.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_request.h"

namespace pitank::calculator {

// Each takes an option's value into the request, or gives the usage error
// naming the option as given.
std::optional<std::string> take_efficiency(Request& r, std::string_view value,
                                           std::string_view option);
std::optional<std::string> take_factor(Request& r, std::string_view value, std::string_view option);
std::optional<std::string> take_class(Request& r, std::string_view value, std::string_view option);
std::optional<std::string> take_q_method(Request& r, std::string_view value,
                                         std::string_view option);
std::optional<std::string> take_tube_c(Request& r, std::string_view value, std::string_view option);
std::optional<std::string> take_coil_method(Request& r, std::string_view value,
                                            std::string_view option);
std::optional<std::string> take_wire(Request& r, std::string_view value, std::string_view option);

// What the request's options beyond the entries make of it: the factor
// chosen from -K or --class; the usage error when they do not go together
// (empty when they do). A request with --inductance is the coil calculator's
// and is checked here whole.
std::string settle_methods(Request& r);

}  // namespace pitank::calculator
