// The details window of the main menu (F2): what a builder needs beyond
// C1, L and C2.
#pragma once

namespace pitank {

// Shows, over the main screen, the output power at the default efficiency,
// the parts' ratings, the harmonic attenuation and, with a coil, its exact
// turns beside the classic ones; waits for a key and puts every cell back.
// Without a calculated design it says so in a message box instead.
void details_window();

}  // namespace pitank
