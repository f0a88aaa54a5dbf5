// Reading a font file stands apart from parsing one: a display that carries
// its font inside needs no zlib.
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/render/rom_font.h"

namespace pitank {

namespace {

struct GzCloser {
    void operator()(gzFile_s* f) const { gzclose(f); }
};

}  // namespace

RomFont load_rom_font(const std::string& path)
{
    errno = 0;
    const std::unique_ptr<gzFile_s, GzCloser> file(gzopen(path.c_str(), "rb"));
    if (!file) {
        const char* why = errno != 0 ? std::strerror(errno) : "cannot be opened";
        throw RomFontError(path + ": " + why);
    }
    std::vector<std::uint8_t> bytes(max_font_file + 1);
    const int n = gzread(file.get(), bytes.data(), static_cast<unsigned>(bytes.size()));
    if (n < 0) throw RomFontError(path + ": cannot be read");
    if (static_cast<std::size_t>(n) > max_font_file)
        throw RomFontError(path + ": too big for a console font");
    bytes.resize(static_cast<std::size_t>(n));
    try {
        return parse_rom_font(bytes);
    } catch (const RomFontError& e) {
        throw RomFontError(path + ": " + e.what());
    }
}

}  // namespace pitank
