// How the window's key events become the program's key codes, as the
// terminal host turns its keys into them: named keys through the one table
// of extended keys, typed text through CP866.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace pitank {

// Appends the codes of a pressed key that brings no text: Enter, Esc,
// Backspace, Tab, a control letter, or 0 and the scan code of an extended
// key. Keys that type text come as text instead and append nothing here.
void append_key_codes(const SDL_Keysym& key, std::vector<std::uint8_t>& codes);

// Appends the CP866 codes of typed text (UTF-8); characters outside CP866
// are left out.
void append_text_codes(std::string_view utf8, std::vector<std::uint8_t>& codes);

}  // namespace pitank
