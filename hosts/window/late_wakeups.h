// SDL wakes the thread that waits for window events by sending the window an
// X event over a connection of its own. One sent as the window closes may
// reach the X server after the window is gone; the server then reports a
// missing window on that connection, and Xlib's default answer to an error
// is to end the process with status 1.
#pragma once

namespace pitank {

// From now on, an X server's report that a window sent an event is gone
// ends nothing; every other X error is handled as before. Called before SDL
// starts its video, which keeps the handler it finds and puts it back when
// it ends, just before it closes its connections.
void forgive_late_wakeups();

}  // namespace pitank
