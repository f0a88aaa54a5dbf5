#include "hosts/web/web_keys.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "text/cp866.h"

namespace pitank {

namespace {

struct PlainKey {
    std::string_view name;
    std::uint8_t code;
};

struct NamedKey {
    std::string_view name;
    ExtendedKey key;
};

// Tab is left to the browser, which moves the focus off the screen with it:
// no screen of the program answers it.
constexpr std::array<PlainKey, 3> plain_keys{{
    {"Enter", key_enter},
    {"Escape", key_esc},
    {"Backspace", key_backspace},
}};

// The browser names the keypad's keys without Num Lock as these too.
constexpr std::array<NamedKey, 20> extended_keys{{
    {"ArrowUp", ExtendedKey::up},     {"ArrowDown", ExtendedKey::down},
    {"ArrowLeft", ExtendedKey::left}, {"ArrowRight", ExtendedKey::right},
    {"Home", ExtendedKey::home},      {"End", ExtendedKey::end},
    {"PageUp", ExtendedKey::page_up}, {"PageDown", ExtendedKey::page_down},
    {"Insert", ExtendedKey::insert},  {"Delete", ExtendedKey::del},
    {"F1", ExtendedKey::f1},          {"F2", ExtendedKey::f2},
    {"F3", ExtendedKey::f3},          {"F4", ExtendedKey::f4},
    {"F5", ExtendedKey::f5},          {"F6", ExtendedKey::f6},
    {"F7", ExtendedKey::f7},          {"F8", ExtendedKey::f8},
    {"F9", ExtendedKey::f9},          {"F10", ExtendedKey::f10},
}};

// A character as a JSON string, escaped where JSON asks it.
void append_json_character(std::string& out, char32_t c)
{
    out += '"';
    if (c == U'"' || c == U'\\') out += '\\';
    append_utf8(out, c);
    out += '"';
}

void append_entry(std::string& out, std::string_view name, const std::vector<int>& codes)
{
    if (out.back() != '{') out += ',';
    out += '"';
    out += name;
    out += "\":[";
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(codes[i]);
    }
    out += ']';
}

}  // namespace

std::string browser_key_table()
{
    std::string json = "{\"named\":{";
    for (const PlainKey& k : plain_keys) append_entry(json, k.name, {k.code});
    for (const NamedKey& k : extended_keys) append_entry(json, k.name, {0, scan_code(k.key)});
    json += "},\"text\":{";
    // Every character the display shows types its code, as in the window
    // host; code 0 is left out, for it starts an extended key.
    for (int code = 1; code < 0x100; ++code) {
        const char32_t c = cp866_unicode[static_cast<std::size_t>(code)];
        const int typed = cp866_code(c);
        if (typed <= 0) continue;
        if (json.back() != '{') json += ',';
        append_json_character(json, c);
        json += ':' + std::to_string(typed);
    }
    json += "}}";
    return json;
}

}  // namespace pitank
