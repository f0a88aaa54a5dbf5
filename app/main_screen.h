// The main screen: the shaded background and the framed circuit drawing.
#pragma once

namespace pitank {

// Paints the main screen once; the console window is left on the circuit
// window with text_attr = circuit_attr.
void paint_main_screen();

}  // namespace pitank
