// A host for tests: keys from a script, tones recorded, waits counted but
// never slept. When the script runs out while the program waits for a key,
// the run ends as the batch host's does: status 3.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/program_stop.h"
#include "platform/tone_meter.h"

namespace pitank::test {

// The tones a run sounded, as the tests name them.
using pitank::Tone;

class ScriptedHost : public Host {
public:
    explicit ScriptedHost(std::string keys = {}) : keys_(std::move(keys)) {}

    void show(const VideoState&) override { ++shows; }
    std::uint8_t next_key() override;
    void speaker_on(std::uint16_t hz) override;
    void speaker_off() override;
    void wait(std::uint32_t ms) override;

    // Adds keys to the end of the script.
    void type(const std::string& keys) { keys_ += keys; }
    bool script_done() const { return position_ >= keys_.size(); }

    // Every tone that ended, in order.
    std::vector<Tone> tones;
    std::uint64_t waited_ms = 0;
    int shows = 0;

private:
    std::string keys_;
    std::size_t position_ = 0;
    ToneMeter speaker_;
};

// A fresh program run with these keys: every global reset first.
ProgramStop run_keys(ScriptedHost& host);

// The keys of a typical design up to the menu: Enter in the settings dialog
// and the five values of the input panel.
std::string typical_entries();

// Key codes as the program reads them.
inline const std::string up("\0H", 2);
inline const std::string down("\0P", 2);
inline const std::string left_key("\0K", 2);
inline const std::string enter = "\r";
inline const std::string esc = "\x1b";

}  // namespace pitank::test
