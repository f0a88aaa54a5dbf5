#include "hosts/common/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "hosts/common/messages.h"
#include "hosts/common/version.h"

namespace pitank {

namespace {

// The value of "--name=value" when the argument is one for this option.
std::optional<std::string_view> value_of(std::string_view argument, std::string_view name)
{
    if (!argument.starts_with("--")) return std::nullopt;
    argument.remove_prefix(2);
    if (!argument.starts_with(name) || argument.size() <= name.size() ||
        argument[name.size()] != '=')
        return std::nullopt;
    return argument.substr(name.size() + 1);
}

// Finds the option the argument sets and stores its value; false when the
// argument is no option of this program or its value is not allowed.
bool take_choice(std::string_view argument, std::span<const ChoiceOption> options,
                 std::vector<std::string_view>& choices)
{
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto value = value_of(argument, options[i].name);
        if (!value) continue;
        const auto& allowed = options[i].values;
        const auto found = std::find(allowed.begin(), allowed.end(), *value);
        if (found == allowed.end()) return false;
        choices[i] = *found;
        return true;
    }
    return false;
}

}  // namespace

CommandLine read_command_line(std::span<char* const> arguments, std::string_view program,
                              const char* help, std::span<const ChoiceOption> options)
{
    CommandLine line;
    for (const ChoiceOption& option : options) line.choices.push_back(option.values.front());
    for (const char* raw : arguments) {
        const std::string_view argument(raw);
        if (argument == "--help") {
            std::fputs(tr(help), stdout);
            line.end_status = status_ok;
        } else if (argument == "--version") {
            print_version(program);
            line.end_status = status_ok;
        } else if (!take_choice(argument, options, line.choices)) {
            line.end_status = usage_error(program, argument);
        }
        if (line.end_status) return line;
    }
    return line;
}

void print_version(std::string_view program)
{
    std::printf("%.*s %.*s\n%.*s\n", static_cast<int>(program.size()), program.data(),
                static_cast<int>(release_version.size()), release_version.data(),
                static_cast<int>(copyright_line.size()), copyright_line.data());
}

int usage_error(std::string_view program, std::string_view argument)
{
    const std::string name(program);
    const std::string bad(argument);
    std::fprintf(stderr, tr("%s: unknown argument '%s'; see '%s --help'\n"), name.c_str(),
                 bad.c_str(), name.c_str());
    return status_usage;
}

}  // namespace pitank
