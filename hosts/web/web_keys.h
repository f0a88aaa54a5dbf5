// How the browser's key events become the program's key codes, as the
// window host turns its keys into them: named keys through the one table of
// extended keys, typed characters through CP866.
#pragma once

#include <string>

namespace pitank {

// The page's key table as JSON: "named" maps a KeyboardEvent key name
// (Enter, ArrowUp, F2 ...) to its codes, an extended key as 0 and its scan
// code; "text" maps each character CP866 has to its code. A character the
// table lacks types nothing.
std::string browser_key_table();

}  // namespace pitank
