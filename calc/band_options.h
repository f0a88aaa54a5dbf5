// The options of pitank-calc for a band and for a network held or as
// built: the coil held, the SWR circle, the band plan and its region, the
// tuning point, the least C1, and the analysis of given parts; how they go
// together with the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_request.h"

namespace pitank::calculator {

// Each takes an option's value into the request, or gives the usage error
// naming the option as given.
std::optional<std::string> take_hold_l(Request& r, std::string_view value, std::string_view option);
std::optional<std::string> take_swr(Request& r, std::string_view value, std::string_view option);
std::optional<std::string> take_band_plan(Request& r, std::string_view value,
                                          std::string_view option);
std::optional<std::string> take_region(Request& r, std::string_view value, std::string_view option);
std::optional<std::string> take_tune_at(Request& r, std::string_view value,
                                        std::string_view option);
std::optional<std::string> take_c1_min(Request& r, std::string_view value, std::string_view option);
std::optional<std::string> take_analyse(Request& r, std::string_view value,
                                        std::string_view option);
std::optional<std::string> take_load_x(Request& r, std::string_view value, std::string_view option);
std::optional<std::string> take_load_power(Request& r, std::string_view value,
                                           std::string_view option);

// The usage error when these options do not go together (empty when they
// do). A request with --analyse is checked here whole.
std::string settle_bands(Request& r);

}  // namespace pitank::calculator
