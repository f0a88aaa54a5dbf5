// The command line of pitank-calc: one table of options, read into a request.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calc_request.h"

namespace pitank::calculator {

// One option: its names, its value's name for the help (empty for a flag),
// its help line, and how its value goes into the request (the usage error,
// naming the option as given in `option`, when the value is not usable).
struct Option {
    char short_name;  // '\0' when it has none
    std::string_view long_name;
    std::string_view value_name;
    std::string_view help;
    std::optional<std::string> (*take)(Request& request, std::string_view value,
                                       std::string_view option);
};

// Every option, in the order --help lists them.
std::span<const Option> option_table();

// The options as --help lists them, one a line.
std::string options_help();

// The request, or the usage error that the arguments (without the program's
// name) make.
struct Parsed {
    Request request;
    std::string error;        // empty when the arguments are usable
    std::string_view option;  // the long name of the option the error is about, if one
};
Parsed parse_arguments(std::span<const std::string_view> arguments);

// The texts typed for the numbers of one of the request's designs, with
// its frequency's.
TypedEntries typed_entries(const Request& request, std::string_view frequency);

}  // namespace pitank::calculator
