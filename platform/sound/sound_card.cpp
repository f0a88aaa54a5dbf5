#include "platform/sound/sound_card.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

#include "platform/sound/lead_estimator.h"
#include "platform/sound/quiet_libraries.h"
#include "platform/sound/sdl_audio.h"
#include "platform/sound/tone_renderer.h"

namespace pitank {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Samples the card asks for at a time: 5 ms.
constexpr std::uint16_t request_samples = sample_rate / 200;
// An unused device is closed after this: long enough for the clicks of keys
// typed in a row, short enough that a waiting program soon stops waking.
constexpr auto keep_open = 500ms;
// Time for a new device to fill its buffers before the first tone is timed,
// so that its opening burst is measured and not mistaken for a tone's lead.
constexpr auto settle_time = 30ms;
// The longest a tone waits for the device to open before it goes silent.
constexpr auto open_patience = 2s;
// A silent wait that starts within this of the previous one's end follows it.
constexpr auto follow_slack = 10ms;

std::uint64_t samples_for(std::uint32_t ms)
{
    return std::uint64_t{ms} * (sample_rate / 1000);
}

// Runs the function on a new thread that blocks every signal from its first
// instruction (and so do the threads it starts).
template <class Function>
std::thread start_deaf_thread(Function function)
{
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    std::thread thread(std::move(function));
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
}

}  // namespace

struct SoundCard::Device {
    enum class State { closed, opening, open, closing, failed };

    ~Device() { stop(); }

    // The device is wanted: opens it unless it is open or failed for good.
    void want(std::unique_lock<std::mutex>& lock);
    // Waits until the device is open or known to be missing.
    void await(std::unique_lock<std::mutex>& lock);
    void stop();

    void run();
    void serve(const SdlAudio& sdl);
    SDL_AudioDeviceID open_device(const SdlAudio& sdl);
    static void close_device(const SdlAudio& sdl, SDL_AudioDeviceID id);
    static void feed(void* self, Uint8* stream, int bytes);

    std::mutex mutex;
    std::condition_variable changed;
    State state = State::closed;
    bool wanted = false;
    bool quitting = false;
    Clock::time_point keep_until{};
    ToneRenderer renderer;
    LeadEstimator lead;
    Clock::time_point run_end{};  // when the sound queued so far ends by the clock
    std::thread worker;
};

void SoundCard::Device::want(std::unique_lock<std::mutex>&)
{
    if (state == State::failed) return;
    wanted = true;
    keep_until = std::max(keep_until, Clock::now() + keep_open);
    if (!worker.joinable()) worker = start_deaf_thread([this] { run(); });
    changed.notify_all();
}

void SoundCard::Device::await(std::unique_lock<std::mutex>& lock)
{
    want(lock);
    changed.wait_for(lock, open_patience,
                     [this] { return state == State::open || state == State::failed; });
}

void SoundCard::Device::stop()
{
    {
        std::lock_guard lock(mutex);
        quitting = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
}

// The card's own thread.
void SoundCard::Device::run()
{
    if (const SdlAudio* sdl = sdl_audio()) {
        serve(*sdl);
        // SDL keeps per-thread data (its error text) for threads it did not start.
        sdl->tls_cleanup();
        return;
    }
    std::lock_guard lock(mutex);
    state = State::failed;
    changed.notify_all();
}

// Opens the device when it is wanted, closes it when it has been idle for a
// while, and otherwise sleeps.
void SoundCard::Device::serve(const SdlAudio& sdl)
{
    QuietLibraries quiet(sdl);
    SDL_AudioDeviceID id = 0;
    std::unique_lock lock(mutex);
    while (!quitting) {
        const auto now = Clock::now();
        if (state == State::closed && wanted) {
            state = State::opening;
            lock.unlock();
            id = open_device(sdl);
            lock.lock();
            if (id != 0) {
                changed.wait_for(lock, settle_time, [this] { return quitting; });
                keep_until = std::max(keep_until, Clock::now() + keep_open);
            }
            state = id != 0 ? State::open : State::failed;
            changed.notify_all();
        } else if (state == State::open && renderer.idle() && now >= keep_until) {
            state = State::closing;
            wanted = false;
            lock.unlock();
            close_device(sdl, std::exchange(id, 0));
            lock.lock();
            renderer.clear();
            state = State::closed;
            changed.notify_all();
        } else if (state == State::open) {
            // A device that stops taking samples keeps the queue full; look
            // again now and then rather than at once.
            changed.wait_until(lock, std::max(keep_until, now + keep_open / 4));
        } else {
            changed.wait(lock);
        }
    }
    lock.unlock();
    if (id != 0) close_device(sdl, id);
}

SDL_AudioDeviceID SoundCard::Device::open_device(const SdlAudio& sdl)
{
    // SDL would otherwise catch SIGINT and SIGTERM, and put back the default
    // actions when the device closes, over the host's own handlers.
    sdl.set_hint_with_priority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    sdl.set_hint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "pitank");
    sdl.set_hint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "speaker");
    if (sdl.init_subsystem(SDL_INIT_AUDIO) != 0) return 0;

    SDL_AudioSpec wanted_spec{};
    wanted_spec.freq = sample_rate;
    wanted_spec.format = AUDIO_F32SYS;
    wanted_spec.channels = 1;
    wanted_spec.samples = request_samples;
    wanted_spec.callback = feed;
    wanted_spec.userdata = this;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID id = sdl.open_audio_device(nullptr, 0, &wanted_spec, &obtained, 0);
    if (id == 0) {
        sdl.quit_subsystem(SDL_INIT_AUDIO);
        return 0;
    }
    {
        std::lock_guard lock(mutex);
        lead.reset();
    }
    sdl.pause_audio_device(id, 0);
    return id;
}

void SoundCard::Device::close_device(const SdlAudio& sdl, SDL_AudioDeviceID id)
{
    sdl.close_audio_device(id);
    sdl.quit_subsystem(SDL_INIT_AUDIO);
}

// SDL's audio callback, on SDL's audio thread.
void SoundCard::Device::feed(void* self, Uint8* stream, int bytes)
{
    auto& device = *static_cast<Device*>(self);
    const std::span out(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    std::lock_guard lock(device.mutex);
    device.lead.record(Clock::now(), static_cast<std::uint32_t>(out.size()));
    device.renderer.render(out);
}

SoundCard::SoundCard() : device_(std::make_unique<Device>()) {}

SoundCard::~SoundCard() = default;

void SoundCard::open_in_background()
{
    std::unique_lock lock(device_->mutex);
    device_->want(lock);
}

bool SoundCard::device_opens()
{
    std::unique_lock lock(device_->mutex);
    device_->await(lock);
    return device_->state == Device::State::open;
}

void SoundCard::tone_on(std::uint16_t hz)
{
    on_ = true;
    hz_ = hz;
}

void SoundCard::tone_off()
{
    on_ = false;
}

void SoundCard::wait(std::uint32_t ms)
{
    if (ms == 0) return;
    Device& device = *device_;
    const auto length = std::chrono::milliseconds(ms);
    std::unique_lock lock(device.mutex);
    if (on_) device.await(lock);

    // Each wait ends where the previous one should have ended plus its own
    // length, not where the previous one happened to wake, so back-to-back
    // tones keep time. While sound is queued, silence is queued too, so that
    // what follows keeps its place.
    const auto now = Clock::now();
    const bool sounding = device.state == Device::State::open && (on_ || !device.renderer.idle());
    const bool follows = sounding ? !device.renderer.idle() : now - device.run_end <= follow_slack;
    device.run_end = (follows ? device.run_end : now) + length;
    if (sounding) {
        const std::uint32_t lead = follows ? 0 : device.lead.lead_samples(now);
        // The queue is only ever full when the card has stopped taking
        // samples; the segment is then dropped and the wait still kept.
        device.renderer.push({on_ ? hz_ : std::uint16_t{0}, samples_for(ms)}, lead);
        device.keep_until = std::max(device.keep_until, device.run_end + keep_open);
    }
    const auto deadline = device.run_end;
    lock.unlock();
    std::this_thread::sleep_until(deadline);
}

}  // namespace pitank
