// What follows an Esc from the terminal when curses did not know the whole
// as a key: a control sequence (a key with Ctrl, Shift or Alt that the
// terminal description lacks), a mouse report, a paste marker, a string the
// terminal sends, or Alt with a key. All of it is one key the program
// ignores; only a lone Esc is the program's Esc.
#pragma once

#include <cstdint>

#include "hosts/terminal/key_decoding.h"

namespace pitank {

class EscapeSequence {
public:
    // What began the sequence: an Esc, or the start of a mouse report that
    // curses knew by name (KEY_MOUSE) and left the rest of to read.
    enum class Start : std::uint8_t { esc, mouse_key };
    explicit EscapeSequence(Start start = Start::esc);

    // Takes the next key after the start; true once the sequence is
    // complete, with this key as its last.
    bool take(TerminalKey key);

private:
    enum class Part : std::uint8_t {
        start,
        control,
        mouse_start,
        mouse,
        single,
        string,
        string_escape,
    };
    Part part_ = Part::start;
    std::uint16_t taken_ = 0;
    std::uint8_t mouse_bytes_ = 0;
};

}  // namespace pitank
