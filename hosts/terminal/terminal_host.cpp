#include "hosts/terminal/terminal_host.h"

#include "hosts/terminal/key_decoding.h"
#include "platform/program_stop.h"

namespace pitank {

std::string size_notice(int columns, int rows)
{
    return "pitank needs a terminal of at least 80x25; this one is " + std::to_string(columns) +
           "x" + std::to_string(rows) + ".";
}

SoundRoute automatic_route(bool remote_terminal)
{
    return remote_terminal ? SoundRoute::bell : SoundRoute::local;
}

// The sound device is opened by the first tone, which waits for it: opened
// at start it would keep the card's clock ticking, and the process awake,
// for seconds while the program waits for the first keys.
TerminalHost::TerminalHost(SoundRoute route) : route_(route) {}

void TerminalHost::speaker_on(std::uint16_t hz)
{
    hz_ = hz;
    if (route_ == SoundRoute::local || route_ == SoundRoute::device) sound_.tone_on(hz);
}

void TerminalHost::speaker_off()
{
    hz_ = 0;
    sound_.tone_off();
}

// The card is asked only while a tone is on, as its own wait would: the
// answer costs no time the wait would not have taken anyway.
void TerminalHost::wait(std::uint32_t ms)
{
    const bool on = hz_ != 0 && route_ != SoundRoute::off;
    const bool to_bell =
        route_ == SoundRoute::bell || (route_ == SoundRoute::local && on && !sound_.device_opens());
    if (to_bell && bell_.rings(on, ms)) terminal_.ring_bell();
    sound_.wait(ms);
}

void TerminalHost::show(const VideoState& video)
{
    shown_ = video;
    redraw();
}

void TerminalHost::redraw()
{
    if (terminal_.large_enough())
        terminal_.show(shown_);
    else
        terminal_.show_notice(size_notice(terminal_.columns(), terminal_.rows()));
}

std::uint8_t TerminalHost::next_key()
{
    while (pending_.empty() || !terminal_.large_enough()) take(terminal_.read_event());
    bell_.key_read();
    const std::uint8_t code = pending_.front();
    pending_.pop_front();
    return code;
}

void TerminalHost::take(const TerminalEvent& event)
{
    switch (event.kind) {
        case TerminalEvent::Kind::resized:
            redraw();
            return;
        case TerminalEvent::Kind::ended:
            throw ProgramStop{status_input_ended, {}};
        case TerminalEvent::Kind::key: {
            const KeyCodes codes = decode_key(event.key);
            for (std::uint8_t i = 0; i < codes.count; ++i) pending_.push_back(codes.codes[i]);
            return;
        }
    }
}

}  // namespace pitank
