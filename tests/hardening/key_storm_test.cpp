// A storm of seeded random keys through the whole program, run after run:
// whatever is typed, no screen shows a number as "inf" or "nan", the table
// stays its header and whole rows, and every run either waits for a key or
// ends with status 0. PITANK_STORM_KEYS and PITANK_STORM_SEED set the
// number of keys (a million) and the seed; a failure names both, the run and
// its keys, so that it can be replayed.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "app/run.h"
#include "platform/printer_port.h"
#include "tests/hardening/checked_host.h"
#include "tests/support/temp_folder.h"

namespace pitank::hardening {
namespace {

using namespace std::string_view_literals;

// Latin letters that cannot spell "inf" or "nan", so that a typed line's
// echo is never taken for a number shown.
constexpr std::string_view letters = "bcdghjklmopqrstuvwxyzBCDGHJKLMOPQRSTUVWXYZ";

enum class Pick : std::uint8_t { fixed, digit, letter, high_byte, control };

struct KeyChoice {
    Pick pick;
    std::string_view keys;  // the codes of a fixed choice
    int weight;
};

// clang-format off
constexpr std::array<KeyChoice, 29> key_choices{{
    {Pick::digit,     {},        30},
    {Pick::fixed,     "\r"sv,    16},
    {Pick::fixed,     "\x1b"sv,   3},
    {Pick::fixed,     " "sv,      5},
    {Pick::fixed,     "\0H"sv,    4},  // Up
    {Pick::fixed,     "\0P"sv,    4},  // Down
    {Pick::fixed,     "\0K"sv,    1},  // Left
    {Pick::fixed,     "\0M"sv,    1},  // Right
    {Pick::fixed,     "\0G"sv,    1},  // Home
    {Pick::fixed,     "\0O"sv,    1},  // End
    {Pick::fixed,     "\0I"sv,    1},  // PgUp
    {Pick::fixed,     "\0Q"sv,    1},  // PgDn
    {Pick::fixed,     "\0R"sv,    1},  // Ins
    {Pick::fixed,     "\0S"sv,    1},  // Del
    {Pick::fixed,     "\0;"sv,    1},  // F1
    {Pick::fixed,     "\0D"sv,    1},  // F10
    {Pick::fixed,     "."sv,      3},
    {Pick::fixed,     "-"sv,      3},
    {Pick::fixed,     "e"sv,      3},
    {Pick::fixed,     ","sv,      3},
    {Pick::fixed,     "E"sv,      1},
    {Pick::fixed,     "+"sv,      1},
    {Pick::fixed,     "\b"sv,     2},  // Backspace
    {Pick::fixed,     "\t"sv,     1},
    {Pick::letter,    {},         3},
    {Pick::high_byte, {},         1},  // Cyrillic and the rest of CP866
    {Pick::control,   {},         1},  // any other control code but 0
    {Pick::fixed,     "\r\r"sv,   1},
    {Pick::fixed,     "1e400"sv,  1},  // an overflow
}};
// clang-format on

std::uint64_t from_environment(const char* name, std::uint64_t otherwise)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : otherwise;
}

// Exactly count random key codes (an extended key is its two codes).
std::string random_keys(std::mt19937_64& random, std::size_t count)
{
    std::array<int, key_choices.size()> weights{};
    for (std::size_t i = 0; i < key_choices.size(); ++i) weights[i] = key_choices[i].weight;
    std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
    auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::string keys;
    keys.reserve(count + 8);
    while (keys.size() < count) {
        const KeyChoice& choice = key_choices[choose(random)];
        switch (choice.pick) {
            case Pick::fixed:
                keys += choice.keys;
                break;
            case Pick::digit:
                keys += static_cast<char>('0' + below(10));
                break;
            case Pick::letter:
                keys += letters[below(letters.size())];
                break;
            case Pick::high_byte:
                keys += static_cast<char>(128 + below(128));
                break;
            case Pick::control:
                keys += static_cast<char>(1 + below(31));
                break;
        }
    }
    keys.resize(count);
    return keys;
}

// The keys as C escapes, for a failure message that can be replayed.
std::string escaped(std::string_view keys)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (const char k : keys) {
        const auto c = static_cast<std::uint8_t>(k);
        if (c >= 32 && c < 127 && c != '\\' && c != '"') {
            text += k;
        } else {
            text += "\\x";
            text += hex[c >> 4];
            text += hex[c & 15];
        }
    }
    return text;
}

TEST(KeyStorm, RandomKeysNeverShowANonFiniteNumberNorDamageTheTable)
{
    const std::size_t total = from_environment("PITANK_STORM_KEYS", 1'000'000);
    const std::uint64_t seed = from_environment("PITANK_STORM_SEED", 1957);
    std::mt19937_64 random(seed);
    const std::string keys = random_keys(random, total);
    std::uniform_int_distribution<std::size_t> chunk_length(1, 5000);

    test::TempFolder folder;
    TableFileCheck table;  // one table for the whole storm: runs append to it
    const auto start = std::chrono::steady_clock::now();
    std::size_t at = 0, runs = 0, exits = 0, printed_rows = 0;
    std::uint64_t shows = 0;
    while (at < keys.size()) {
        const std::size_t chunk_end = std::min(keys.size(), at + chunk_length(random));
        // A run that ends before its chunk does leaves the rest to the next.
        while (at < chunk_end) {
            const std::string run_keys = keys.substr(at, chunk_end - at);
            TablePrinter printer;
            attach_printer(printer);
            CheckedHost host(run_keys, table, printer);
            const ProgramStop stop = test::run_keys(host);
            detach_printer();
            ++runs;
            shows += static_cast<std::uint64_t>(host.shows);
            std::string fault = stop.status == check_failed ? stop.message : table.check();
            if (fault.empty() && !(stop.status == 0 || (stop.status == 3 && host.script_done())))
                fault =
                    "the run ended with status " + std::to_string(stop.status) + " " + stop.message;
            if (fault.empty() && host.keys_read == 0) fault = "the run read no key";
            ASSERT_TRUE(fault.empty())
                << fault << "\nseed " << seed << ", run " << runs << " from key " << at
                << ", after key " << host.keys_read << " of the run:\n\""
                << escaped(std::string_view(run_keys).substr(0, host.keys_read)) << "\"";
            if (stop.status == 0) ++exits;
            printed_rows += printer.rows();
            at += host.keys_read;
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf(
        "%zu keys (seed %llu) in %zu runs (%zu ended by the user), %llu screens, "
        "%zu rows in result.tbl, %zu printed, %.1f s\n",
        total, static_cast<unsigned long long>(seed), runs, exits,
        static_cast<unsigned long long>(shows), table.rows(), printed_rows, took.count());
    EXPECT_GT(table.rows(), 0u) << "the storm never reached an output: the keys need reweighing";
}

}  // namespace
}  // namespace pitank::hardening
