// What the page gives the program's host: the functions of the page's
// script (browser_imports.js) that the WebAssembly calls. The two waits
// suspend the program until the page's event or timer resumes it, so the
// page stays idle meanwhile.
#pragma once

#include <cstdint>

extern "C" {

// Waits for the next key code the page hands over.
int browser_next_key();

// Waits the given milliseconds.
void browser_wait(std::uint32_t ms);

// Shows the screen: two RGB pictures of the display, in the blink phase
// with the blinking cells and the cursor lit and in the one without, whether
// they changed and whether anything blinks, and the screen as text.
void browser_show(const std::uint8_t* lit, const std::uint8_t* dark, int changed, int blinking,
                  const char* text);

// The speaker: a tone of the frequency until browser_speaker_off.
void browser_speaker_on(int hz);
void browser_speaker_off();
}
