// Filling a message's format with its values, and quoting them: the same
// with or without translations.
#include "messages/messages.h"

namespace pitank {

std::string filled(std::string_view format, std::initializer_list<std::string_view> values)
{
    std::string out;
    auto value = values.begin();
    for (std::size_t at = 0; at < format.size();) {
        const std::size_t mark = format.find("%s", at);
        if (mark == std::string_view::npos || value == values.end()) {
            out += format.substr(at);
            break;
        }
        out += format.substr(at, mark - at);
        out += *value++;
        at = mark + 2;
    }
    return out;
}

std::string quoted(std::string_view text)
{
    // TRANSLATORS: the quotation marks around a text the user gave.
    return filled(tr("\"%s\""), {text});
}

std::string usage_line(std::string_view program, std::string_view problem)
{
    return filled(tr("%s: %s (see %s --help)\n"), {program, problem, program});
}

}  // namespace pitank
