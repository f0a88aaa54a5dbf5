// Keeps the sound libraries' own messages off the terminal: SDL's log and the
// lines ALSA prints on standard error when it cannot open a device.
#pragma once

namespace pitank {

struct SdlAudio;

class QuietLibraries {
public:
    // From now on SDL's log goes nowhere, and so do ALSA's error lines while
    // this object lives.
    explicit QuietLibraries(const SdlAudio& sdl);
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    void* alsa_ = nullptr;
};

}  // namespace pitank
