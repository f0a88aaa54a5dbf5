// read_real fed through line entry: the fuzz input is typed key by key, then
// a number is read, the rest of its line discarded and the I/O code taken.
// Whatever was typed, the value is finite, and the typed run is accepted
// exactly when it is a number of the program's syntax that a double holds.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "app/run.h"
#include "fuzz/fuzz_check.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "tests/support/scripted_host.h"

namespace {

using pitank::fuzz::require;

constexpr std::size_t line_room = 126;
constexpr std::size_t longest_run = 64;

// The run of characters above 32 that read_real must take from the typed
// keys, edited as line entry edits them (a run longer than longest_run is no
// number); none when the keys end first.
std::optional<std::string> typed_run(std::string_view keys)
{
    std::string line;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto key = static_cast<std::uint8_t>(keys[i]);
        if (key == 0) {
            ++i;  // an extended key, its scan code with it
        } else if (key == '\r') {
            std::size_t start = 0;
            while (start < line.size() && static_cast<std::uint8_t>(line[start]) <= 32) ++start;
            if (start < line.size()) {
                std::size_t end = start;
                while (end < line.size() && static_cast<std::uint8_t>(line[end]) > 32) ++end;
                return line.substr(start, end - start);
            }
            line.clear();
        } else if (key == 8) {
            if (!line.empty()) line.pop_back();
        } else if (key == 27) {
            line.clear();
        } else if (key >= 32 && line.size() < line_room) {
            line.push_back(static_cast<char>(key));
        }
    }
    return std::nullopt;
}

const std::regex number_syntax("[+-]?[0-9]+(\\.[0-9]+)?([eE][+-]?[0-9]+)?");

std::string shown(const std::string& run)
{
    return "\"" + run + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string keys(reinterpret_cast<const char*>(data), size);
    pitank::reset_program_state();
    pitank::test::ScriptedHost host(keys);
    pitank::attach_host(host);
    const std::optional<std::string> run = typed_run(keys);
    double value = 0;
    try {
        value = pitank::read_real();
    } catch (const pitank::ProgramStop& stop) {
        require(stop.status == 3, "read_real stopped the program with " + stop.message);
        require(!run, "the keys ran out before read_real took " + shown(run.value_or("")));
        return 0;
    }
    pitank::discard_line();
    const int code = pitank::io_result();
    require(run.has_value(), "read_real took a number where line entry gives none");
    require(std::isfinite(value), "read_real gave a value that is not finite for " + shown(*run));

    const double exact = std::strtod(run->c_str(), nullptr);  // C locale: the point is "."
    const bool accepted =
        run->size() <= longest_run && std::regex_match(*run, number_syntax) && !std::isinf(exact);
    if (accepted) {
        require(code == 0, "a number was refused: " + shown(*run));
        require(std::memcmp(&value, &exact, sizeof value) == 0,
                "read a different value for " + shown(*run));
    } else {
        require(code == pitank::io_invalid_number, "no number was taken: " + shown(*run));
        require(value == 0 && !std::signbit(value), "a refused number did not give 0");
    }
    require(pitank::io_result() == 0, "io_result did not clear the code");
    return 0;
}
