// The whole main screen after the first worked example, pixel for pixel,
// against a picture that was looked at and found right.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/png_file.h"
#include "platform/render/screen_renderer.h"
#include "tests/support/scripted_host.h"
#include "tests/window/render_fixture.h"

namespace pitank {
namespace {

TEST(MainScreenImage, MatchesTheReferenceAfterTheFirstWorkedExample)
{
    // V 2000, I 400, Q 12, f 14.2, R 75: the menu waits on the coil item.
    test::ScriptedHost host(test::typical_entries());
    test::run_keys(host);
    const RgbImage shown = render_screen(video(), test::display_font());
    const RgbImage reference = read_png(PITANK_WINDOW_TEST_DATA "/main_screen.png");
    ASSERT_EQ(reference.width, screen_width);
    ASSERT_EQ(reference.height, screen_height);

    int differing = 0;
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x)
            if (!(shown.at(x, y) == reference.at(x, y))) ++differing;
    if (differing != 0) {
        const auto path = std::filesystem::current_path() / "main_screen.actual.png";
        write_png(shown, path.string());
        FAIL() << differing << " pixels differ from the reference; the screen is in " << path;
    }
}

}  // namespace
}  // namespace pitank
