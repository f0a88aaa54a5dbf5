#include "platform/render/png_file.h"

#include <png.h>

namespace pitank {

namespace {

// Frees what libpng holds for an image, on every way out.
class PngImage {
public:
    PngImage() { image_.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image* get() { return &image_; }

    std::string error(const std::string& path) const
    {
        return path + ": " + (image_.message[0] != '\0' ? image_.message : "PNG error");
    }

private:
    png_image image_{};
};

}  // namespace

void write_png(const RgbImage& image, const std::string& path)
{
    PngImage png;
    png.get()->width = static_cast<png_uint_32>(image.width);
    png.get()->height = static_cast<png_uint_32>(image.height);
    png.get()->format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(png.get(), path.c_str(), 0, image.pixels.data(), image.width * 3,
                                nullptr) == 0)
        throw PngError(png.error(path));
}

RgbImage read_png(const std::string& path)
{
    PngImage png;
    if (png_image_begin_read_from_file(png.get(), path.c_str()) == 0)
        throw PngError(png.error(path));
    png.get()->format = PNG_FORMAT_RGB;
    RgbImage image(static_cast<int>(png.get()->width), static_cast<int>(png.get()->height));
    if (png_image_finish_read(png.get(), nullptr, image.pixels.data(), image.width * 3, nullptr) ==
        0)
        throw PngError(png.error(path));
    return image;
}

}  // namespace pitank
