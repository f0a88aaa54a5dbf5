#include "hosts/console/console_keys.h"

#include <optional>

#include "platform/keys.h"
#include "text/cp866.h"

namespace pitank::console {

namespace {

struct VirtualKey {
    std::uint16_t code;
    ExtendedKey key;
};

// The keys that send 0 and a scan code, by their Windows virtual-key codes;
// the keypad's keys with Num Lock off come as the same codes.
constexpr std::array<VirtualKey, 20> extended_keys{{
    {0x26, ExtendedKey::up},      {0x28, ExtendedKey::down},      {0x25, ExtendedKey::left},
    {0x27, ExtendedKey::right},   {0x24, ExtendedKey::home},      {0x23, ExtendedKey::end},
    {0x21, ExtendedKey::page_up}, {0x22, ExtendedKey::page_down}, {0x2D, ExtendedKey::insert},
    {0x2E, ExtendedKey::del},     {0x70, ExtendedKey::f1},        {0x71, ExtendedKey::f2},
    {0x72, ExtendedKey::f3},      {0x73, ExtendedKey::f4},        {0x74, ExtendedKey::f5},
    {0x75, ExtendedKey::f6},      {0x76, ExtendedKey::f7},        {0x77, ExtendedKey::f8},
    {0x78, ExtendedKey::f9},      {0x79, ExtendedKey::f10},
}};

struct ControlKey {
    std::uint16_t code;
    std::uint8_t program_code;
};

// Keys whose code the program knows whatever character the console gives
// them: some consoles send Esc without its character.
constexpr std::array<ControlKey, 4> control_keys{{
    {0x08, key_backspace},
    {0x09, key_tab},
    {0x0D, key_enter},
    {0x1B, key_esc},
}};

constexpr char16_t ctrl_c = 3;

constexpr KeyMeaning one(std::uint8_t code)
{
    return {false, 1, {code, 0}};
}

std::optional<ExtendedKey> extended_key(std::uint16_t virtual_key)
{
    for (const VirtualKey& k : extended_keys)
        if (k.code == virtual_key) return k.key;
    return std::nullopt;
}

// Alt held with a key, except AltGr (which Windows reports as right Alt with
// left Ctrl) when it types a character on layouts that need it.
bool alt_chord(const KeyEvent& event)
{
    if ((event.control_keys & (left_alt | right_alt)) == 0) return false;
    const bool alt_gr = (event.control_keys & right_alt) != 0 &&
                        (event.control_keys & left_ctrl) != 0 && event.character >= 0x20;
    return !alt_gr;
}

}  // namespace

KeyMeaning key_meaning(const KeyEvent& event)
{
    if (!event.down || alt_chord(event)) return {};
    if (event.character == ctrl_c) return {true, 0, {}};
    for (const ControlKey& k : control_keys)
        if (k.code == event.virtual_key) return one(k.program_code);
    if (event.character == 0) {
        if (const auto key = extended_key(event.virtual_key))
            return {false, 2, {0, scan_code(*key)}};
        return {};
    }
    const int code = cp866_code(event.character);
    if (code <= 0) return {};  // a typed 0 would read as the start of an extended key
    return one(static_cast<std::uint8_t>(code));
}

}  // namespace pitank::console
