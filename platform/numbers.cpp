#include "platform/numbers.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/text_file.h"
#include "text/numbers.h"

namespace pitank {

namespace {
std::string typed_line;
std::size_t typed_pos = 0;

constexpr std::size_t max_run = 64;
}  // namespace

double read_real()
{
    for (;;) {
        while (typed_pos < typed_line.size() &&
               static_cast<std::uint8_t>(typed_line[typed_pos]) <= 32)
            ++typed_pos;
        if (typed_pos < typed_line.size()) break;
        typed_line = read_line();
        typed_pos = 0;
    }
    const std::size_t start = typed_pos;
    while (typed_pos < typed_line.size() && static_cast<std::uint8_t>(typed_line[typed_pos]) > 32)
        ++typed_pos;
    // Only the first 64 characters of a word are read; a longer word is no
    // number at all, rather than its first 64 characters passed off as one.
    const std::size_t length = typed_pos - start;
    const auto value = length > max_run
                           ? std::nullopt
                           : parse_real(std::string_view(typed_line).substr(start, length));
    if (!value) {
        set_io_code(io_invalid_number);
        return 0;
    }
    return *value;
}

void discard_line()
{
    typed_line.clear();
    typed_pos = 0;
}

void reset_typed_input()
{
    discard_line();
}

}  // namespace pitank
