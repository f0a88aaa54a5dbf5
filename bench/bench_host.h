// A host for the benchmarks: keys from a script, tones and waits taking no
// time, nothing shown. When the script runs out the program stops with
// status 3, as pitank-batch's does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace pitank::bench {

class BenchHost final : public Host {
public:
    explicit BenchHost(std::string_view keys = {}) : keys_(keys) {}

    void show(const VideoState&) override { ++shows; }
    std::uint8_t next_key() override;
    void speaker_on(std::uint16_t) override {}
    void speaker_off() override {}
    void wait(std::uint32_t) override {}

    int shows = 0;

private:
    std::string keys_;
    std::size_t position_ = 0;
};

// The typical road of a design: the settings, the five entries, the coil,
// the output to the table file, Esc.
inline constexpr std::string_view typical_road = "\r2000\r400\r12\r14.2\r75\r\r5\r7\r \r\x1b";

}  // namespace pitank::bench
