// An RGB picture, three bytes a pixel, row after row.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/vga_palette.h"

namespace pitank {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbImage() = default;
    RgbImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 3) {}

    Rgb at(int x, int y) const
    {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    void set(int x, int y, Rgb c)
    {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        pixels[i] = c.red;
        pixels[i + 1] = c.green;
        pixels[i + 2] = c.blue;
    }

    bool operator==(const RgbImage&) const = default;
};

}  // namespace pitank
