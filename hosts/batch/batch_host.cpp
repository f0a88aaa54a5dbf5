#include "hosts/batch/batch_host.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "messages/messages.h"
#include "platform/program_stop.h"
#include "platform/standard_streams.h"
#include "text/cp866.h"

namespace pitank::batch {

namespace {
// A tone that ended, as a line "tone HZ MS" on standard error.
void write_tone(const std::optional<Tone>& ended)
{
    if (ended)
        std::fprintf(stderr, "tone %u %llu\n", static_cast<unsigned>(ended->hz),
                     static_cast<unsigned long long>(ended->ms));
}
}  // namespace

bool BatchHost::fill()
{
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, input_.data(), input_.size());
        if (n > 0) {
            position_ = 0;
            length_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

std::uint8_t BatchHost::next_key()
{
    if (position_ >= length_ && !fill()) {
        speaker_off();
        // A script that reads the dump must not take a lost one for a good one.
        if (const int error = write_screen_dump(shown_ != nullptr ? *shown_ : video(), stdout);
            error != 0) {
            std::fprintf(stderr, "pitank-batch: %s\n",
                         filled(tr("cannot write the screen: %s"), {std::strerror(error)}).c_str());
            throw ProgramStop{status_failed, {}};
        }
        throw ProgramStop{status_input_ended, {}};
    }
    return input_[position_++];
}

void BatchHost::speaker_on(std::uint16_t hz)
{
    write_tone(speaker_.on(hz));
}

void BatchHost::speaker_off()
{
    write_tone(speaker_.off());
}

int write_screen_dump(const VideoState& video, std::FILE* out)
{
    std::string dump;
    dump.reserve(10000);
    for (int row = 0; row < screen_rows; ++row) {
        for (int column = 0; column < screen_columns; ++column)
            append_utf8(dump, display_char(video.cells[cell_offset(column + 1, row + 1)],
                                           video.font_loaded));
        dump += '\n';
    }
    dump += '\n';
    constexpr char hex[] = "0123456789ABCDEF";
    for (int row = 0; row < screen_rows; ++row) {
        for (int column = 0; column < screen_columns; ++column) {
            const std::uint8_t attribute = video.cells[cell_offset(column + 1, row + 1) + 1];
            dump += hex[attribute >> 4];
            dump += hex[attribute & 0x0F];
        }
        dump += '\n';
    }
    dump += "cursor " + std::to_string(video.cursor_column + 1) + ' ' +
            std::to_string(video.cursor_row + 1) + '\n';
    return write_text(out, dump);
}

}  // namespace pitank::batch
