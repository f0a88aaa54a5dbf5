// How the Windows console's key events become the program's key codes. The
// host reads the events; this table alone decides what each one means, so it
// can be checked on any system.
#pragma once

#include <array>
#include <cstdint>

namespace pitank::console {

// The parts of a console key event (KEY_EVENT_RECORD) that matter here.
struct KeyEvent {
    bool down = true;
    char16_t character = 0;          // uChar.UnicodeChar, 0 for none
    std::uint16_t virtual_key = 0;   // wVirtualKeyCode
    std::uint32_t control_keys = 0;  // dwControlKeyState
};

// The console's control-key bits, as dwControlKeyState has them.
inline constexpr std::uint32_t right_alt = 0x0001;
inline constexpr std::uint32_t left_alt = 0x0002;
inline constexpr std::uint32_t right_ctrl = 0x0004;
inline constexpr std::uint32_t left_ctrl = 0x0008;

// What a key means to the program: codes (none, one, or 0 and a scan code),
// or the user's Ctrl-C, which stops the program.
struct KeyMeaning {
    bool interrupt = false;
    std::uint8_t count = 0;
    std::array<std::uint8_t, 2> codes{};
};

// The program's codes for a key event; none for a key release, Alt with a
// key, and keys the program does not know.
KeyMeaning key_meaning(const KeyEvent& event);

}  // namespace pitank::console
