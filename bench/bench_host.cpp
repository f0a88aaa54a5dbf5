#include "bench/bench_host.h"

#include "platform/program_stop.h"

namespace pitank::bench {

std::uint8_t BenchHost::next_key()
{
    if (position_ >= keys_.size()) throw ProgramStop{status_input_ended, {}};
    return static_cast<std::uint8_t>(keys_[position_++]);
}

}  // namespace pitank::bench
