#include "hosts/terminal/escape_sequence.h"

namespace pitank {

namespace {

// Longer than any sequence a terminal sends for a key or a report: what goes
// on so long is typing, no sequence.
constexpr std::uint16_t longest_sequence = 256;

constexpr std::uint32_t bel = 0x07;
constexpr std::uint32_t esc = 0x1B;

// Parameter and intermediate bytes of a control sequence; any other byte
// ends it (its final byte from 0x40 to 0x7E, or one that breaks it off).
constexpr bool inside_control(std::uint32_t c)
{
    return c >= 0x20 && c <= 0x3F;
}

}  // namespace

EscapeSequence::EscapeSequence(Start start)
    : part_(start == Start::mouse_key ? Part::mouse_start : Part::start)
{
}

bool EscapeSequence::take(TerminalKey key)
{
    if (++taken_ >= longest_sequence) return true;
    const std::uint32_t c = key.value;
    switch (part_) {
        case Part::start:
            if (key.named) return true;  // Alt with a named key
            if (c == '[') {
                part_ = Part::control;
            } else if (c == 'O') {
                part_ = Part::single;  // SS3: one key of the keypad
            } else if (c == ']' || c == 'P' || c == '_' || c == '^') {
                part_ = Part::string;  // OSC, DCS, APC, PM: up to BEL or ESC backslash
            } else {
                return true;  // Alt with a character
            }
            return false;
        case Part::control:
            if (key.named) return true;
            if (taken_ == 2 && c == 'M') {  // a mouse report: three bytes follow
                part_ = Part::mouse;
                return false;
            }
            return !inside_control(c);
        case Part::mouse_start:
            // An SGR report goes on with its numbers up to M or m; the older
            // report is three bytes, of which this is the first. (An older
            // report of a button with Ctrl held starts with a digit too, and
            // is taken as the newer kind: the program never asks for either.)
            part_ = !key.named && c >= '0' && c <= '9' ? Part::control : Part::mouse;
            mouse_bytes_ = 1;
            return false;
        case Part::mouse:
            return ++mouse_bytes_ == 3;
        case Part::single:
            return true;
        case Part::string:
            if (c == esc) part_ = Part::string_escape;
            return !key.named && c == bel;
        case Part::string_escape:
            part_ = Part::string;
            return !key.named && c == '\\';
    }
    return true;
}

}  // namespace pitank
