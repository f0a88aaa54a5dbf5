#include "hosts/window/screen_window.h"

#include <algorithm>

#include "platform/render/screen_renderer.h"

namespace pitank {

namespace {

constexpr int largest_scale = 2;

[[noreturn]] void fail(const std::string& what)
{
    throw WindowError(what + ": " + SDL_GetError());
}

int scale_for_display(SDL_Window* window)
{
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 1;
    return window_scale(usable.w, usable.h);
}

}  // namespace

int window_scale(int usable_width, int usable_height)
{
    const int fits = std::min(usable_width / screen_width, usable_height / screen_height);
    return std::clamp(fits, 1, largest_scale);
}

SdlVideo::SdlVideo()
{
    // Signals keep their usual meaning; SDL would turn them into a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a window");
}

SdlVideo::~SdlVideo()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

ScreenWindow::ScreenWindow()
{
    window_.reset(SDL_CreateWindow("pitank", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   screen_width, screen_height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
    if (!window_) fail("cannot open a window");
    const int scale = scale_for_display(window_.get());
    SDL_SetWindowSize(window_.get(), screen_width * scale, screen_height * scale);
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_SetWindowMinimumSize(window_.get(), screen_width, screen_height);

    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) fail("cannot draw in the window");
    // Whole multiples only, with black bars where the window's shape differs.
    SDL_RenderSetLogicalSize(renderer_.get(), screen_width, screen_height);
    SDL_RenderSetIntegerScale(renderer_.get(), SDL_TRUE);

    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB24,
                                     SDL_TEXTUREACCESS_STREAMING, screen_width, screen_height));
    if (!texture_) fail("cannot draw in the window");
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
