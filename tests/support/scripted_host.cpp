#include "tests/support/scripted_host.h"

#include "app/run.h"

namespace pitank::test {

std::uint8_t ScriptedHost::next_key()
{
    if (position_ >= keys_.size()) throw ProgramStop{3, {}};
    return static_cast<std::uint8_t>(keys_[position_++]);
}

void ScriptedHost::speaker_on(std::uint16_t hz)
{
    if (speaker_is_on_) speaker_off();
    speaker_is_on_ = true;
    hz_ = hz;
    on_ms_ = 0;
}

void ScriptedHost::speaker_off()
{
    if (!speaker_is_on_) return;
    tones.push_back({hz_, on_ms_});
    speaker_is_on_ = false;
}

void ScriptedHost::wait(std::uint32_t ms)
{
    waited_ms += ms;
    if (speaker_is_on_) on_ms_ += ms;
}

ProgramStop run_keys(ScriptedHost& host)
{
    reset_program_state();
    return run_program(host);
}

std::string typical_entries()
{
    return "\r2000\r400\r12\r14.2\r75\r";
}

}  // namespace pitank::test
