#include "hosts/terminal/key_decoding.h"

#include <curses.h>

#include <optional>

#include "platform/keys.h"
#include "text/cp866.h"

namespace pitank {

namespace {

struct NamedKey {
    int curses_code;
    ExtendedKey key;
};

// The named keys that send 0 and a scan code. Home and End come as Find and
// Select from VT220-style keypads, and as the keypad's corners from some
// terminals with the keypad in application mode.
constexpr std::array<NamedKey, 26> extended_keys{{
    {KEY_UP, ExtendedKey::up},         {KEY_DOWN, ExtendedKey::down},
    {KEY_LEFT, ExtendedKey::left},     {KEY_RIGHT, ExtendedKey::right},
    {KEY_HOME, ExtendedKey::home},     {KEY_END, ExtendedKey::end},
    {KEY_FIND, ExtendedKey::home},     {KEY_SELECT, ExtendedKey::end},
    {KEY_A1, ExtendedKey::home},       {KEY_C1, ExtendedKey::end},
    {KEY_PPAGE, ExtendedKey::page_up}, {KEY_NPAGE, ExtendedKey::page_down},
    {KEY_A3, ExtendedKey::page_up},    {KEY_C3, ExtendedKey::page_down},
    {KEY_IC, ExtendedKey::insert},     {KEY_DC, ExtendedKey::del},
    {KEY_F(1), ExtendedKey::f1},       {KEY_F(2), ExtendedKey::f2},
    {KEY_F(3), ExtendedKey::f3},       {KEY_F(4), ExtendedKey::f4},
    {KEY_F(5), ExtendedKey::f5},       {KEY_F(6), ExtendedKey::f6},
    {KEY_F(7), ExtendedKey::f7},       {KEY_F(8), ExtendedKey::f8},
    {KEY_F(9), ExtendedKey::f9},       {KEY_F(10), ExtendedKey::f10},
}};

constexpr KeyCodes one(std::uint8_t code)
{
    return {1, {code, 0}};
}

// The named key's extended key, if it has one.
std::optional<ExtendedKey> extended_key(std::uint32_t curses_code)
{
    for (const NamedKey& k : extended_keys)
        if (static_cast<std::uint32_t>(k.curses_code) == curses_code) return k.key;
    return std::nullopt;
}

KeyCodes decode_named(std::uint32_t curses_code)
{
    if (curses_code == KEY_BACKSPACE) return one(key_backspace);
    if (curses_code == KEY_ENTER) return one(key_enter);
    if (const auto key = extended_key(curses_code)) return {2, {0, scan_code(*key)}};
    return {};
}

KeyCodes decode_character(char32_t c)
{
    // Terminals send DEL or ^H for Backspace.
    if (c == 0x7F || c == 0x08) return one(key_backspace);
    // Enter comes as a line feed when typed before the terminal left its
    // line mode, and from terminals that send LF for it.
    if (c == U'\n') return one(key_enter);
    // A typed 0 would read as the start of an extended key.
    if (c == 0) return {};
    // Ctrl-S and Ctrl-Q are the terminal's flow control, which the program
    // turns off: keys that mean nothing here.
    if (c == 0x13 || c == 0x11) return {};
    const int code = cp866_code(c);
    if (code < 0) return {};
    return one(static_cast<std::uint8_t>(code));
}

}  // namespace

KeyCodes decode_key(TerminalKey key)
{
    return key.named ? decode_named(key.value) : decode_character(key.value);
}

}  // namespace pitank
