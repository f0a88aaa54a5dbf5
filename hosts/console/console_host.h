// The host for the Windows console: the cell screen through
// WriteConsoleOutputW (only the rows that changed), blinking cells blinked by
// the host, keys from ReadConsoleInputW, tones from the sound card. It blocks
// in the console's wait functions and wakes only for a key, a stop, or the
// next blink while blinking cells are shown.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>

#include "hosts/console/console_cells.h"
#include "hosts/console/console_session.h"
#include "hosts/console/stop_request.h"
#include "platform/host.h"
#include "platform/wave_out/wave_out_speaker.h"

namespace pitank::console {

class ConsoleHost final : public Host {
public:
    // Draws into the session's screen buffer and ends the program when the
    // stop request is raised.
    ConsoleHost(ConsoleSession& session, StopRequest& stop);

    // Draws the rows that differ from what the console shows.
    void show(const VideoState& video) override;
    // The next key code; a stop asked for meanwhile ends the program.
    std::uint8_t next_key() override;
    void speaker_on(std::uint16_t hz) override;
    void speaker_off() override;
    // Waits the milliseconds in real time, blinking on; a stop ends it.
    void wait(std::uint32_t ms) override;

private:
    using Clock = std::chrono::steady_clock;

    // Writes the rows and the cursor that changed since the last draw, the
    // blinking cells in the phase of now.
    void draw();
    // True while blinking cells show their text, false while they are blank.
    bool text_phase(Clock::time_point now) const;
    // When the blinking cells next change phase after now.
    Clock::time_point next_phase_change(Clock::time_point now) const;
    // Blocks until the input has events, the deadline passes or a stop is
    // asked for (then the program ends); true when input is waiting.
    bool wait_for_input(Clock::time_point deadline, bool with_input);
    // Takes the waiting console events: keys become codes, a change of the
    // window's size sets the buffer to 80 x 25 again.
    void read_events();
    // Silences the speaker and ends the program with the stop's status.
    [[noreturn]] void stop();

    ConsoleSession& session_;
    StopRequest& stop_;
    WaveOutSpeaker speaker_;
    const VideoState* shown_ = nullptr;
    std::array<ConsoleRow, screen_rows> written_{};
    bool written_valid_ = false;
    std::uint8_t cursor_column_ = 0xFF;
    std::uint8_t cursor_row_ = 0xFF;
    Clock::time_point blink_epoch_ = Clock::now();
    std::deque<std::uint8_t> keys_;
};

}  // namespace pitank::console
