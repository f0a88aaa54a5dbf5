// Filling a message's format with its values: the same with or without
// translations.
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

}  // namespace pitank
