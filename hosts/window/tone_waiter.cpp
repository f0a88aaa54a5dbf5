#include "hosts/window/tone_waiter.h"

#include <pthread.h>
#include <signal.h>

#include <stdexcept>

namespace pitank {

namespace {

std::uint32_t register_done_event()
{
    const std::uint32_t type = SDL_RegisterEvents(1);
    if (type == static_cast<std::uint32_t>(-1)) throw std::runtime_error("no SDL event left");
    return type;
}

}  // namespace

ToneWaiter::ToneWaiter(SoundCard& card) : card_(card), done_event_(register_done_event())
{
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    thread_ = std::thread([this] { run(); });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

ToneWaiter::~ToneWaiter()
{
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wanted_.notify_all();
    thread_.join();
}

void ToneWaiter::start(std::uint32_t ms)
{
    {
        std::lock_guard lock(mutex_);
        ms_ = ms;
        pending_ = true;
    }
    wanted_.notify_all();
}

void ToneWaiter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wanted_.wait(lock, [this] { return pending_ || quitting_; });
        if (quitting_) return;
        const std::uint32_t ms = ms_;
        pending_ = false;
        lock.unlock();
        card_.wait(ms);
        SDL_Event done{};
        done.type = done_event_;
        SDL_PushEvent(&done);
        lock.lock();
    }
}

}  // namespace pitank
