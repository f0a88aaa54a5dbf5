// The options of a network of two sections, the Pi-L: the network type,
// the resistance between its sections and the sizes of its second coil,
// and how they go with the other options.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_request.h"

namespace pitank::calculator {

// Each takes an option's value into the request, or gives the usage error
// naming the option as given.
std::optional<std::string> take_network(Request& r, std::string_view value,
                                        std::string_view option);
std::optional<std::string> take_r_mid(Request& r, std::string_view value, std::string_view option);
std::optional<std::string> take_l2_diameter(Request& r, std::string_view value,
                                            std::string_view option);
std::optional<std::string> take_l2_length(Request& r, std::string_view value,
                                          std::string_view option);

// The request asks for a Pi-L.
bool pi_l_asked(const Request& r);

// The usage error of the network options that do not go with the others
// (empty when they do): --r-mid and L2's sizes only with a Pi-L, both sizes
// together; a Pi-L has no total Q, no row in the table file and no coil
// held alone; --analyse's parts are the network's.
std::string settle_network(const Request& r);

}  // namespace pitank::calculator
