// The terminal through ncursesw. Every curses call of the host is in this
// module; the rest of the host sees cells, key events and the terminal's size.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "hosts/terminal/key_decoding.h"
#include "platform/video.h"

namespace pitank {

// The terminal cannot be used (an unknown terminal type, for one).
class TerminalUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one blocking read of the terminal gave.
struct TerminalEvent {
    enum class Kind : std::uint8_t { key, resized, ended };
    Kind kind = Kind::ended;
    TerminalKey key;
};

class CursesTerminal {
public:
    // Enters the terminal on standard input and output: the alternate
    // screen, no echo, keys one at a time (Ctrl-C stays a signal, Ctrl-S and
    // Ctrl-Q no flow control), Enter as 13, a short Esc delay, the keypad's
    // keys by name. Library messages are kept off the screen and every way
    // out gives the terminal back.
    CursesTerminal();
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;
    // Gives the terminal back.
    ~CursesTerminal();

    // Gives the terminal back exactly as it was found; later calls do nothing.
    void give_back();

    // True while the terminal has room for the 80 x 25 cells.
    bool large_enough() const;

    // Shows the cells centred in the terminal, with the cursor where the
    // display has it; only what changed since the last time is sent.
    void show(const VideoState& video);

    // Shows one line of text on an empty terminal, with no cursor.
    void show_notice(std::string_view text);

    // Rings the terminal's bell now.
    void ring_bell();

    // The terminal's size now.
    int columns() const;
    int rows() const;

    // Blocks until a key, a change of size, or the end of the input, which
    // only a terminal that is gone gives. Going on after a stop counts as a
    // change of size; an escape sequence that is no known key, Alt with a
    // key and a mouse report are read whole and skipped.
    TerminalEvent read_event();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pitank
