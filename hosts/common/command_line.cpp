#include "hosts/common/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "hosts/common/version.h"
#include "messages/messages.h"
#include "platform/standard_streams.h"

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

std::string joined(std::span<const std::string_view> words)
{
    std::string out;
    for (const auto word : words) out += (out.empty() ? "" : ", ") + std::string(word);
    return out;
}

// What is wrong with an argument that sets no choice: the words of
// pitank-calc's usage errors.
std::string problem_with(std::string_view argument, std::span<const ChoiceOption> options)
{
    for (const ChoiceOption& option : options) {
        const std::string name = "--" + std::string(option.name);
        if (argument == name) return filled(tr("%s needs a value"), {name});
        if (const auto value = value_of(argument, option.name))
            return filled(tr("%s: %s is none of %s"),
                          {name, quoted(*value), joined(option.values)});
    }
    const bool flag_with_value =
        argument.starts_with("--help=") || argument.starts_with("--version=");
    if (argument.starts_with("-") && argument.size() > 1 && !flag_with_value)
        return filled(tr("unknown option %s"), {quoted(argument)});
    return filled(tr("unexpected argument %s"), {quoted(argument)});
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
            write_text(stdout, tr(help));
            line.end_status = status_ok;
        } else if (argument == "--version") {
            print_version(program);
            line.end_status = status_ok;
        } else if (!take_choice(argument, options, line.choices)) {
            write_text(stderr, usage_line(program, problem_with(argument, options)));
            line.end_status = status_usage;
        }
        if (line.end_status) return line;
    }
    return line;
}

void print_version(std::string_view program)
{
    write_text(stdout, std::string(program) + " " + std::string(release_version) + "\n" +
                           std::string(copyright_line) + "\n");
}

}  // namespace pitank
