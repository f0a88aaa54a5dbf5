// How the terminal's keys become the program's key codes. The curses module
// reads the keys; this table alone decides what each one means, so it can be
// checked without a terminal.
#pragma once

#include <array>
#include <cstdint>

namespace pitank {

// One key as the terminal delivered it: a character, or one of curses' codes
// for a named key (KEY_UP, KEY_F(1) ...).
struct TerminalKey {
    bool named = false;
    std::uint32_t value = 0;
};

// The codes the program reads for one key: none, one, or 0 and a scan code.
struct KeyCodes {
    std::uint8_t count = 0;
    std::array<std::uint8_t, 2> codes{};
};

// The program's codes for a key; none for a key the program does not know.
KeyCodes decode_key(TerminalKey key);

}  // namespace pitank
