// The console while pitank runs: a screen buffer of its own, 80 x 25, shown
// in place of the one the program found; the title "pitank"; keys read one
// by one with no echo. Everything is given back as it was found when the
// session ends, however the program ends: the buffer the program found
// comes back with its size, contents, cursor and colours untouched.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

namespace pitank::console {

// There is no console to run in (standard input is not one).
struct ConsoleUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ConsoleSession {
public:
    // Takes the console over; throws ConsoleUnavailable when there is none.
    ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;
    // Gives the console back.
    ~ConsoleSession();

    HANDLE input() const { return input_; }
    HANDLE screen() const { return screen_; }

    // Sets the program's buffer and window to 80 x 25 again (after the user
    // resized the window); true when the size had changed.
    bool fit();
    // The title, input mode and screen buffer the program found, back in
    // place; later calls do nothing.
    void give_back();

private:
    HANDLE input_ = INVALID_HANDLE_VALUE;
    HANDLE found_screen_ = INVALID_HANDLE_VALUE;
    HANDLE screen_ = INVALID_HANDLE_VALUE;
    DWORD found_input_mode_ = 0;
    std::wstring found_title_;
    bool given_back_ = false;
};

}  // namespace pitank::console
