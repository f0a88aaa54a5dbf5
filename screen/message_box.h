// The message box: a framed, shadowed box over the middle of the screen with
// a warble, closed by any key, which puts back exactly what it covered.
#pragma once

#include <string_view>

namespace pitank {

// Shows the text (2 to 77 characters), sounds the warble, waits for a key and
// restores the screen.
void message_box(std::string_view text);

}  // namespace pitank
