// The first screen of every run: where results go and what display is used.
#pragma once

namespace pitank {

// Draws the dialog and reads keys until Enter; Esc ends the program.
void settings_dialog();

}  // namespace pitank
