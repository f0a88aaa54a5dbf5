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

// The typical road of a design, in pieces. The five values of the input
// panel: 2000 V, 400 mA, Q 12, 14.2 MHz and 75 ohm, each ended with Enter.
std::string typical_design();
// The keys of a typical design up to the menu: Enter in the settings dialog
// and typical_design().
std::string typical_entries();
// From the menu standing on the coil item: Enter, a former of 5 cm and a
// winding of 7 cm, on which the wire fits, and a key that closes the screen.
std::string coil_that_fits();
// The whole road up to the table's row: typical_entries(), coil_that_fits()
// and Enter on the output item the menu then offers.
std::string typical_road();

// Key codes as the program reads them.
inline const std::string up("\0H", 2);
inline const std::string down("\0P", 2);
inline const std::string left_key("\0K", 2);
inline const std::string enter = "\r";
inline const std::string esc = "\x1b";

}  // namespace pitank::test
