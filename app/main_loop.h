// The main loop: the menu, its actions, and the item offered next.
#pragma once

namespace pitank {

// Runs the menu and its actions until the exit item; then restores the
// video mode and ends the program with status 0.
[[noreturn]] void main_loop();

}  // namespace pitank
