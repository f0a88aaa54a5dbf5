// The window that shows the 640x400 screen image, scaled by whole numbers
// with square pixels, through one streaming texture.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/render/rgb_image.h"

namespace pitank {

// The window cannot be had: no display, or SDL's video fails.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest whole multiple of 640x400, at most 2, that fits an area.
int window_scale(int usable_width, int usable_height);

// SDL's video, for as long as the object lives.
class SdlVideo {
public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

class ScreenWindow {
public:
    // Opens the window titled "pitank", twice the screen's size when the
    // display has room. Throws WindowError.
    ScreenWindow();

    // Puts a new screen image into the texture and shows it.
    void show(const RgbImage& image);
    // Shows the texture again, as after a resize or an expose.
    void present();

    std::uint32_t window_id() const { return SDL_GetWindowID(window_.get()); }

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };

    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
};

}  // namespace pitank
