/*
 * Builds text screens cell by cell and reads rendered images back as row bytes or as connected
 * groups of pixels. A test fills a blank screen, renders it with the shared font and checks the
 * result. Positions are in cells for text and cell bits, in pixels for groups.
 */
#include "tests/window/render_fixture.h"

#include "app/screen_font.h"
#include "platform/render/screen_renderer.h"

namespace pitank::test {

const DisplayFont& display_font()
{
    // Loaded on the first call; later calls return the same object.
    static const DisplayFont font{load_rom_font(), screen_font};
    return font;
}

VideoState blank_screen(std::uint8_t attr)
{
    VideoState v;
    for (int i = 0; i < screen_bytes; i += 2) {
        v.cells[i] = ' ';
        v.cells[i + 1] = attr;
    }
    v.cursor_row = screen_rows;
    v.font_loaded = true;
    return v;
}

void put_text(VideoState& v, int x, int y, std::string_view text, std::uint8_t attr)
{
    for (const char c : text) {
        // Two bytes a cell; text past the last column runs on into the next row.
        const int i = (y * screen_columns + x++) * 2;
        v.cells[i] = static_cast<std::uint8_t>(c);
        v.cells[i + 1] = attr;
    }
}

std::vector<std::uint8_t> cell_bits(const RgbImage& image, int x, int y, Rgb lit)
{
    std::vector<std::uint8_t> rows;
    for (int r = 0; r < cell_height; ++r) {
        std::uint8_t bits = 0;
        // The leftmost pixel goes to bit 7: pixels 0 and 7 lit give 0x81.
        for (int c = 0; c < cell_width; ++c)
            if (image.at(x * cell_width + c, y * cell_height + r) == lit) bits |= 0x80 >> c;
        rows.push_back(bits);
    }
    return rows;
}

std::vector<PixelGroup> pixel_groups(const RgbImage& image, Rgb colour, int x0, int y0, int x1,
                                     int y1)
{
    // Both corners are inside the rectangle, hence the + 1.
    const int w = x1 - x0 + 1;
    const int h = y1 - y0 + 1;
    std::vector<bool> seen(static_cast<std::size_t>(w) * h);
    const auto index = [&](int x, int y) {
        return static_cast<std::size_t>(y - y0) * w + (x - x0);
    };
    std::vector<PixelGroup> groups;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (seen[index(x, y)] || !(image.at(x, y) == colour)) continue;
            PixelGroup group{{x, y}};
            seen[index(x, y)] = true;
            // The group is its own work queue: pixels appended below lengthen this loop.
            for (std::size_t k = 0; k < group.size(); ++k) {
                // A copy, since emplace_back may move the group's storage.
                const auto [px, py] = group[k];
                const std::pair<int, int> next[] = {
                    {px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
                for (const auto& [nx, ny] : next) {
                    // The bounds are tested first, as index holds only inside the rectangle.
                    if (nx < x0 || nx > x1 || ny < y0 || ny > y1 || seen[index(nx, ny)]) continue;
                    if (!(image.at(nx, ny) == colour)) continue;
                    seen[index(nx, ny)] = true;
                    group.emplace_back(nx, ny);
                }
            }
            groups.push_back(std::move(group));
        }
    return groups;
}

}  // namespace pitank::test
