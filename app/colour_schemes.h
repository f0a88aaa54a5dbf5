// The two fixed colour schemes.
#pragma once

namespace pitank {

// Fills the ColourScheme for a colour display.
void colour_scheme();
// Fills the ColourScheme for a monochrome display.
void mono_scheme();

}  // namespace pitank
