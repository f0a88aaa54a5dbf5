// The keyboard's codes as the program reads them. Every host turns its own
// key events into these through one table, so all hosts type alike.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace pitank {

inline constexpr std::uint8_t key_backspace = 8;
inline constexpr std::uint8_t key_tab = 9;
inline constexpr std::uint8_t key_enter = 13;
inline constexpr std::uint8_t key_esc = 27;
inline constexpr std::uint8_t key_space = 32;

// The keys that send 0 and then a scan code.
enum class ExtendedKey : std::uint8_t {
    up,
    down,
    left,
    right,
    home,
    end,
    page_up,
    page_down,
    insert,
    del,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
};

struct ScanCode {
    ExtendedKey key;
    std::uint8_t code;
};

inline constexpr std::array<ScanCode, 20> scan_codes{{
    {ExtendedKey::up, 72},      {ExtendedKey::down, 80},      {ExtendedKey::left, 75},
    {ExtendedKey::right, 77},   {ExtendedKey::home, 71},      {ExtendedKey::end, 79},
    {ExtendedKey::page_up, 73}, {ExtendedKey::page_down, 81}, {ExtendedKey::insert, 82},
    {ExtendedKey::del, 83},     {ExtendedKey::f1, 59},        {ExtendedKey::f2, 60},
    {ExtendedKey::f3, 61},      {ExtendedKey::f4, 62},        {ExtendedKey::f5, 63},
    {ExtendedKey::f6, 64},      {ExtendedKey::f7, 65},        {ExtendedKey::f8, 66},
    {ExtendedKey::f9, 67},      {ExtendedKey::f10, 68},
}};

// The scan code that follows the 0 of an extended key.
constexpr std::uint8_t scan_code(ExtendedKey key)
{
    for (const ScanCode& s : scan_codes)
        if (s.key == key) return s.code;
    return 0;
}

// The scan codes the screens answer: Up and Down move the dialog's and the
// menu's bar, F2 opens the details window.
inline constexpr std::uint8_t scan_up = scan_code(ExtendedKey::up);
inline constexpr std::uint8_t scan_down = scan_code(ExtendedKey::down);
inline constexpr std::uint8_t scan_f2 = scan_code(ExtendedKey::f2);

}  // namespace pitank
