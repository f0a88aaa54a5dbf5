// The command line every program takes: --help, --version, its own
// "--name=value" choices, and a usage error for anything else. It is read
// before any screen or window is touched.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exit_status.h"

namespace pitank {

// A "--name=value" option with the values it allows; the first is the default.
struct ChoiceOption {
    std::string_view name;
    std::span<const std::string_view> values;
};

// What the command line asked for: the chosen value of each choice option,
// in the order given, or the status to end with at once (after --help,
// --version or a usage error).
struct CommandLine {
    std::optional<int> end_status;
    std::vector<std::string_view> choices;
};

// Reads the arguments after the program's name. --help writes the help text
// (a message for tr) and --version the version lines to standard output and
// end with status_ok; an unknown argument or value ends with a usage error.
CommandLine read_command_line(std::span<char* const> arguments, std::string_view program,
                              const char* help, std::span<const ChoiceOption> options);

// Writes "PROGRAM VERSION" and the copyright line to standard output.
void print_version(std::string_view program);

}  // namespace pitank
