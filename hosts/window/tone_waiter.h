// The sound card's waits, taken on a thread of their own so that the window
// stays responsive while a tone sounds: the host hands over a wait and goes
// on handling window events until SDL tells it the wait is over.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/sound/sound_card.h"

namespace pitank {

class ToneWaiter {
public:
    // The thread starts with every signal blocked, as the card's own do.
    explicit ToneWaiter(SoundCard& card);
    ~ToneWaiter();
    ToneWaiter(const ToneWaiter&) = delete;
    ToneWaiter& operator=(const ToneWaiter&) = delete;

    // Starts card.wait(ms) on the thread. The caller makes no other call to
    // the card until the wait is over.
    void start(std::uint32_t ms);

    // True when the event says the wait started last is over.
    bool is_done_event(const SDL_Event& event) const { return event.type == done_event_; }

private:
    void run();

    SoundCard& card_;
    const std::uint32_t done_event_;
    std::mutex mutex_;
    std::condition_variable wanted_;
    std::uint32_t ms_ = 0;
    bool pending_ = false;
    bool quitting_ = false;
    std::thread thread_;
};

}  // namespace pitank
