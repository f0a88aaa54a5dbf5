// The six-item main menu in the lower right of the main screen.
#pragma once

#include <cstdint>

namespace pitank {

// Draws the menu, lets the bar move from first_item, opens the details
// window on F2, returns the item chosen with Enter, or 6 for Esc.
std::int16_t main_menu(std::int16_t first_item);

// The click of a moving bar: 1000 Hz for 1 ms.
void key_click();

}  // namespace pitank
