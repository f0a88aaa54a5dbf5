#include "hosts/window/window_host.h"

#include "app/screen_font.h"
#include "hosts/window/key_mapping.h"
#include "platform/program_stop.h"

namespace pitank {

// The sound device is opened by the first tone, long after video has
// started: opened at start it would wake the process hundreds of times a
// second while the program waits for the first keys. The glyphs the
// program's font load shows are the program's own.
WindowHost::WindowHost(bool silent) : silent_(silent), font_{load_rom_font(), screen_font}
{
    repaint();
}

void WindowHost::show(const VideoState& video)
{
    shown_ = video;
    repaint();
}

std::uint8_t WindowHost::next_key()
{
    while (keys_.empty())
        // Closing the window ends the run as the exit item does.
        if (handle(next_event()) == Outcome::quit) throw ProgramStop{status_ok, {}};
    const std::uint8_t code = keys_.front();
    keys_.pop_front();
    return code;
}

void WindowHost::wait(std::uint32_t ms)
{
    if (ms == 0) return;
    tones_.start(ms);
    bool closed = false;
    for (;;) {
        const SDL_Event event = next_event();
        if (tones_.is_done_event(event)) break;
        if (handle(event) == Outcome::quit) closed = true;
    }
    if (closed) {
        sound_.tone_off();
        throw ProgramStop{status_ok, {}};
    }
}

bool WindowHost::blink_on(Clock::time_point now) const
{
    return (now - blink_epoch_) / blink_phase % 2 == 0;
}

WindowHost::Clock::time_point WindowHost::next_blink_change(Clock::time_point now) const
{
    return blink_epoch_ + ((now - blink_epoch_) / blink_phase + 1) * blink_phase;
}

SDL_Event WindowHost::next_event()
{
    SDL_Event event{};
    for (;;) {
        repaint();
        if (!has_blinking(shown_)) {
            if (SDL_WaitEvent(&event) != 0) return event;
            throw ProgramStop{status_failed,
                              std::string("pitank-window: ") + SDL_GetError() + "\n"};
        }
        const auto now = Clock::now();
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(next_blink_change(now) - now);
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<long>(1, left.count()))) != 0)
            return event;
    }
}

WindowHost::Outcome WindowHost::handle(const SDL_Event& event)
{
    decoded_.clear();
    switch (event.type) {
        case SDL_QUIT:
            return Outcome::quit;
        case SDL_KEYDOWN:
            append_key_codes(event.key.keysym, decoded_);
            break;
        case SDL_TEXTINPUT:
            append_text_codes(event.text.text, decoded_);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                window_.present();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            window_.show(painter_.image());
            break;
        default:
            break;
    }
    keys_.insert(keys_.end(), decoded_.begin(), decoded_.end());
    return Outcome::handled;
}

void WindowHost::repaint()
{
    if (painter_.update(shown_, blink_on(Clock::now()))) window_.show(painter_.image());
}

}  // namespace pitank
