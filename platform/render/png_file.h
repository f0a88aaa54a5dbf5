// RGB images as PNG files, through libpng.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/render/rgb_image.h"

namespace pitank {

class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the image as an 8-bit RGB PNG file. Throws PngError.
void write_png(const RgbImage& image, const std::string& path);

// Reads a PNG file of any colour type as 8-bit RGB. Throws PngError.
RgbImage read_png(const std::string& path);

}  // namespace pitank
