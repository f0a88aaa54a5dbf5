// Preloaded into pitank-window (LD_PRELOAD): holds back every wake-up event
// SDL sends its window (_SDL_WAKEUP) until the connection it was to go
// through is closed. The X server then gets it after the window is gone, as
// it may on a busy machine, and reports the window missing on that
// connection.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstring>
#include <vector>

namespace {

struct Held {
    Display* display;
    Window window;
    XEvent event;
};

std::vector<Held> held;

template <class Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool is_wakeup(Display* display, const XEvent& event)
{
    if (event.type != ClientMessage) return false;
    char* name = XGetAtomName(display, event.xclient.message_type);
    const bool wakeup = name != nullptr && std::strcmp(name, "_SDL_WAKEUP") == 0;
    XFree(name);
    return wakeup;
}

}  // namespace

extern "C" Status XSendEvent(Display* display, Window window, Bool propagate, long mask,
                             XEvent* event)
{
    if (is_wakeup(display, *event)) {
        held.push_back({display, window, *event});
        return 1;
    }
    return next<decltype(&XSendEvent)>("XSendEvent")(display, window, propagate, mask, event);
}

extern "C" int XCloseDisplay(Display* display)
{
    for (auto& late : held) {
        if (late.display != display) continue;
        next<decltype(&XSendEvent)>("XSendEvent")(display, late.window, False, NoEventMask,
                                                  &late.event);
    }
    return next<decltype(&XCloseDisplay)>("XCloseDisplay")(display);
}
