// pitank-shot: pictures of the program's screens. It runs the program on key
// codes from standard input, as pitank-batch does, and when the input ends
// writes the screen as it then stands, drawn as pitank-window draws it, to
// a PNG file.
//
//   printf '\r2000\r400\r12\r14.2\r75\r' | pitank-shot main.png
//
// --blink-off draws the blink phase in which blinking text and the cursor
// are hidden.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "app/run.h"
#include "app/screen_font.h"
#include "platform/exit_status.h"
#include "platform/host.h"
#include "platform/render/png_file.h"
#include "platform/render/screen_renderer.h"

namespace {

using pitank::status_failed;

class ShotHost final : public pitank::Host {
public:
    ShotHost(const pitank::DisplayFont& font, std::string path, bool blink_on)
        : font_(font), path_(std::move(path)), blink_on_(blink_on)
    {
    }

    void show(const pitank::VideoState& video) override { shown_ = video; }

    std::uint8_t next_key() override
    {
        unsigned char code = 0;
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, &code, 1);
            if (n == 1) return code;
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        pitank::write_png(pitank::render_screen(shown_, font_, blink_on_), path_);
        throw pitank::ProgramStop{pitank::status_ok, {}};
    }

    void speaker_on(std::uint16_t) override {}
    void speaker_off() override {}
    void wait(std::uint32_t) override {}

private:
    const pitank::DisplayFont& font_;
    std::string path_;
    bool blink_on_;
    pitank::VideoState shown_{};
};

int usage()
{
    std::fputs("usage: pitank-shot [--blink-off] OUT.png < KEYS\n", stderr);
    return status_failed;
}

}  // namespace

int main(int argc, char** argv)
{
    bool blink_on = true;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--blink-off")
            blink_on = false;
        else if (path.empty() && !arg.starts_with("-"))
            path = arg;
        else
            return usage();
    }
    if (path.empty()) return usage();
    try {
        // Drawn as pitank-window draws it: the display's ROM font and the
        // program's own glyphs.
        const pitank::DisplayFont font{pitank::load_rom_font(), pitank::screen_font};
        ShotHost host(font, path, blink_on);
        const pitank::ProgramStop stop = pitank::run_program(host);
        pitank::print_stop_message(stop);
        return stop.status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pitank-shot: %s\n", e.what());
        return status_failed;
    }
}
