#include "hosts/batch/batch_host.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "messages/messages.h"
#include "platform/program_stop.h"
#include "platform/screen_dump.h"
#include "platform/standard_streams.h"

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
    return write_text(out, screen_dump(video));
}

}  // namespace pitank::batch
