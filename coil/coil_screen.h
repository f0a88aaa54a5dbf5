// The coil design screen: inductance and supplied power, a side view of the
// coil, the former diameter and winding length typed in, turns and wire out.
#pragma once

namespace pitank {

// Draws the coil screen over the main screen, reads D and l, computes and
// shows the turns and the wire diameter. Returns false, with neither
// computed nor shown, when the sizes admit no coil (D zero or negative, l
// negative, or a result that would not be finite).
bool coil_screen();

}  // namespace pitank
