#include "hosts/window/screen_window.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "hosts/window/late_wakeups.h"
#include "messages/messages.h"
#include "platform/render/png_file.h"
#include "platform/render/screen_renderer.h"

namespace pitank {

namespace {

constexpr int largest_scale = 2;

[[noreturn]] void fail(const char* what)
{
    throw WindowError(std::string(tr(what)) + ": " + SDL_GetError());
}

// The scale for the display the window will open on, the first one.
int scale_for_display()
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return window_scale(usable.w, usable.h);
}

// True when SDL fell back to a video driver that shows nothing, which it
// does when no display can be reached; a driver the user chose is left be.
bool shows_nothing()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return true;
    const std::string_view name = driver;
    return SDL_getenv("SDL_VIDEODRIVER") == nullptr && (name == "offscreen" || name == "dummy");
}

// The program's icon on the window's frame and in the task bar: the
// installed one, or the source's for a program that is not installed; the
// window goes without when neither can be read.
void show_icon(SDL_Window* window)
{
    for (const char* path : {PITANK_INSTALLED_ICON, PITANK_SOURCE_ICON}) {
        try {
            RgbImage icon = read_png(path);
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 24,
                                                   icon.width * 3, SDL_PIXELFORMAT_RGB24);
            if (surface == nullptr) return;
            SDL_SetWindowIcon(window, surface);
            SDL_FreeSurface(surface);
            return;
        } catch (const PngError&) {
            continue;
        }
    }
}

}  // namespace

int window_scale(int usable_width, int usable_height)
{
    const int fits = std::min(usable_width / screen_width, usable_height / screen_height);
    return std::clamp(fits, 1, largest_scale);
}

SdlVideo::SdlVideo()
{
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    const bool x11 = SDL_getenv("DISPLAY") != nullptr;
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    if (!chosen && !x11 && !wayland)
        throw WindowError(
            tr("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"));
    // Without a Wayland display SDL's Wayland driver only complains.
    if (!chosen && !wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // A calculator has no business keeping the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Signals keep their usual meaning; SDL would turn them into a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Before SDL's video starts: SDL keeps the X error handler it finds,
    // calls it for the errors it does not handle, and puts it back at the end.
    forgive_late_wakeups();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(translatable("cannot open a window"));
    if (shows_nothing()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(tr("cannot open a window: no display found"));
    }
}

SdlVideo::~SdlVideo()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Also lets go of what SDL keeps for the whole process (its D-Bus
    // connection); the sound card has given its part back by now.
    SDL_Quit();
}

ScreenWindow::ScreenWindow()
{
    const int scale = scale_for_display();
    window_.reset(SDL_CreateWindow("pitank", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   screen_width * scale, screen_height * scale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
    if (!window_) fail(translatable("cannot open a window"));
    show_icon(window_.get());
    SDL_SetWindowMinimumSize(window_.get(), screen_width, screen_height);

    // SDL's own software renderer unless the user picks another: the image
    // is small and changes a few times a second at most, and a GPU driver
    // (or Mesa's software GL, with a thread per core) costs more to wake.
    if (SDL_getenv("SDL_RENDER_DRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Straight into the window, not through an OpenGL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) fail(translatable("cannot draw in the window"));
    // Whole multiples only, with black bars where the window's shape differs.
    SDL_RenderSetLogicalSize(renderer_.get(), screen_width, screen_height);
    SDL_RenderSetIntegerScale(renderer_.get(), SDL_TRUE);

    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB24,
                                     SDL_TEXTUREACCESS_STREAMING, screen_width, screen_height));
    if (!texture_) fail(translatable("cannot draw in the window"));
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    SDL_ShowWindow(window_.get());
}

void ScreenWindow::show(const RgbImage& image)
{
    SDL_UpdateTexture(texture_.get(), nullptr, image.pixels.data(), image.width * 3);
    present();
}

void ScreenWindow::present()
{
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace pitank
