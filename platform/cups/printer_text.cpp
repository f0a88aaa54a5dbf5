#include "platform/cups/printer_text.h"

#include <cstdint>

#include "text/cp866.h"

namespace pitank {

std::string printer_text(std::string_view cp866)
{
    std::string utf8;
    utf8.reserve(cp866.size() * 3);
    for (const char byte : cp866) {
        const auto code = static_cast<std::uint8_t>(byte);
        // The table's pictures for 1-31 and 127 are what a screen shows; a
        // printer must get the codes themselves.
        if (code < 0x80)
            utf8.push_back(byte);
        else
            append_utf8(utf8, cp866_unicode[code]);
    }
    return utf8;
}

}  // namespace pitank
