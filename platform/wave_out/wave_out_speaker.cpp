/*
 * Turns each wait into one block of 16-bit mono samples for waveOut. Switching the tone on or off
 * only notes the state; queue() then opens the device when needed, works out the sample count,
 * frees finished buffers and submits the tone, or 0 Hz for silence. Buffers stay listed until the
 * device marks them done, because it reads their memory until then.
 */
#include "platform/wave_out/wave_out_speaker.h"

#include <mmsystem.h>

#include <algorithm>
#include <cmath>

namespace pitank {

WaveOutSpeaker::~WaveOutSpeaker()
{
    if (device_ == nullptr) return;
    waveOutReset(device_);  // marks every queued buffer done
    // Has to come before the close, which fails while buffers are still queued.
    release_played();
    waveOutClose(device_);
}

void WaveOutSpeaker::on(std::uint16_t hz)
{
    on_ = true;
    hz_ = hz;
}

void WaveOutSpeaker::off()
{
    on_ = false;
}

void WaveOutSpeaker::queue(std::uint32_t ms)
{
    if (!on_ && (device_ == nullptr || !playing())) {
        owed_samples_ = 0.0;
        return;
    }
    if (!open()) return;
    // At 44100 samples a second, 15 ms is 661.5: 661 go out now and 0.5 is carried, so the next 15
    // ms gives 662 and rounding never adds up.
    const double exact = owed_samples_ + ms * (sample_rate / 1000.0);
    const auto samples = static_cast<std::uint64_t>(std::floor(exact));
    owed_samples_ = exact - static_cast<double>(samples);
    release_played();
    submit(on_ ? hz_ : 0, samples);
}

bool WaveOutSpeaker::open()
{
    if (device_ != nullptr) return true;
    if (unavailable_) return false;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = sample_rate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = sample_rate * 2;
    if (waveOutOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        device_ = nullptr;
        unavailable_ = true;  // no sound device: the run stays silent
        return false;
    }
    return true;
}

bool WaveOutSpeaker::playing()
{
    return std::any_of(buffers_.begin(), buffers_.end(),
                       [](const Buffer& b) { return (b.header.dwFlags & WHDR_DONE) == 0; });
}

void WaveOutSpeaker::release_played()
{
    // Buffers finish in the order they were queued, so the first unfinished one ends the sweep.
    while (!buffers_.empty() && (buffers_.front().header.dwFlags & WHDR_DONE) != 0) {
        waveOutUnprepareHeader(device_, &buffers_.front().header, sizeof(WAVEHDR));
        buffers_.pop_front();
    }
}

void WaveOutSpeaker::submit(std::uint16_t hz, std::uint64_t samples)
{
    if (samples == 0) return;
    std::vector<float> wave(samples);
    renderer_.push({hz, samples}, 0);
    renderer_.render(wave);
    // A list never moves its elements: the device keeps pointers to this header and its samples.
    Buffer& buffer = buffers_.emplace_back();
    buffer.samples.resize(samples);
    std::transform(wave.begin(), wave.end(), buffer.samples.begin(),
                   [](float v) { return static_cast<std::int16_t>(std::lround(v * 32767.0f)); });
    buffer.header.lpData = reinterpret_cast<LPSTR>(buffer.samples.data());
    buffer.header.dwBufferLength = static_cast<DWORD>(samples * sizeof(std::int16_t));
    if (waveOutPrepareHeader(device_, &buffer.header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR ||
        waveOutWrite(device_, &buffer.header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
        // A refused buffer would never be marked done; left listed, it would block release_played
        // and keep playing() true.
        waveOutUnprepareHeader(device_, &buffer.header, sizeof(WAVEHDR));
        buffers_.pop_back();
    }
}

}  // namespace pitank
