// The Pi-network solver and the display of its results.
#pragma once

namespace pitank {

// Designs the network from the five entries, shows R_a, L, C1 and C2, clears
// the coil design and chooses the menu item offered next; refuses entries
// the network cannot be designed for.
void solve_pi_network();

}  // namespace pitank
