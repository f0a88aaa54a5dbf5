// Keeps the sound libraries' own messages off the terminal: SDL's log and the
// lines ALSA prints on standard error when it cannot open a device.
#pragma once

namespace pitank {

class QuietLibraries {
public:
    // From now on SDL's log goes nowhere, and so do ALSA's error lines while
    // this object lives (ALSA is loaded here only to set its error printer).
    QuietLibraries();
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    void* alsa_ = nullptr;
};

}  // namespace pitank
