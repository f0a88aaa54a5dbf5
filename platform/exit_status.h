// The exit statuses every program of pitank ends with, as their manual pages
// list them. A stop by the I/O check ends with its run-time error code
// instead, and a POSIX program ended by signal N with 128 + N.
#pragma once

namespace pitank {

// The run ended as asked: the exit item, Esc, the window closed.
inline constexpr int status_ok = 0;
// The program could not start or broke down on its own (no terminal, no
// display, a screen that cannot be written), or pitank-calc refused a design.
inline constexpr int status_failed = 1;
// A bad argument on the command line.
inline constexpr int status_usage = 2;
// The input of keys ended while the program waited for one.
inline constexpr int status_input_ended = 3;
// pitank.exe: the console window was closed (128 + 1, as a hangup).
inline constexpr int status_console_closed = 129;
// pitank.exe: Ctrl-C or Ctrl-Break (128 + 2, as an interrupt).
inline constexpr int status_interrupted = 130;

}  // namespace pitank
