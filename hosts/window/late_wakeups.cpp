#include "hosts/window/late_wakeups.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace pitank {

namespace {

XErrorHandler earlier_handler = nullptr;
bool forgiving = false;

int on_x_error(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return earlier_handler != nullptr ? earlier_handler(display, error) : 0;
}

}  // namespace

void forgive_late_wakeups()
{
    if (forgiving) return;
    forgiving = true;
    earlier_handler = XSetErrorHandler(on_x_error);
}

}  // namespace pitank
