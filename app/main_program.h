// The program's entry and spine: start-up, the main screen, the main loop.
#pragma once

namespace pitank {

// Runs the program; ends it through the program stop, never returns.
[[noreturn]] void main_program();

}  // namespace pitank
