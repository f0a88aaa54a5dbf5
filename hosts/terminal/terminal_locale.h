// The locale that lets the terminal show the program's characters.
#pragma once

namespace pitank {

// Takes the user's locale; when it is not UTF-8 (no LANG at all, for one),
// characters are handled as UTF-8 anyway, so that Cyrillic letters and box
// lines still reach the terminal.
void use_terminal_locale();

}  // namespace pitank
