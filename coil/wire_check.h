// The coil design from the main menu: the coil screen over a saved screen
// area, and the check that the wire fits the winding.
#pragma once

namespace pitank {

// Runs the coil screen, warns when the wire cannot fit the winding length,
// waits for a key and restores the screen; the verdict is wire_too_thick.
void coil_design();

}  // namespace pitank
