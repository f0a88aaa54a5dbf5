// The command line every program takes: --help, --version, its own
// "--name=value" choices, and a usage error for anything else. It is read
// before any screen or window is touched.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pitank {

// The status of a usage error, as for every command-line program.
inline constexpr int status_usage = 2;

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
// end with 0; an unknown argument or value ends with a usage error.
CommandLine read_command_line(std::span<char* const> arguments, std::string_view program,
                              const char* help, std::span<const ChoiceOption> options);

// Writes "PROGRAM VERSION" and the copyright line to standard output.
void print_version(std::string_view program);

// The one line of every program's usage error, in the user's language:
// "PROGRAM: PROBLEM (see PROGRAM --help)".
std::string usage_line(std::string_view program, std::string_view problem);

}  // namespace pitank
