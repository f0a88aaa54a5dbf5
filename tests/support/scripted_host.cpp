/*
 * Plays the user and the speaker for a program run. A tone reaches the list when the meter reports
 * it ended, on a change of tone or on switching off, so one still sounding at the end is missing.
 */
#include "tests/support/scripted_host.h"

#include "app/run.h"

namespace pitank::test {

namespace {
void record(std::vector<Tone>& tones, const std::optional<Tone>& ended)
{
    if (ended) tones.push_back(*ended);
}
}  // namespace

std::uint8_t ScriptedHost::next_key()
{
    if (position_ >= keys_.size()) throw ProgramStop{status_input_ended, {}};
    return static_cast<std::uint8_t>(keys_[position_++]);
}

void ScriptedHost::speaker_on(std::uint16_t hz)
{
    record(tones, speaker_.on(hz));
}

void ScriptedHost::speaker_off()
{
    record(tones, speaker_.off());
}

void ScriptedHost::wait(std::uint32_t ms)
{
    waited_ms += ms;
    // The meter needs the time too, to measure the tone now sounding.
    speaker_.wait(ms);
}

ProgramStop run_keys(ScriptedHost& host)
{
    // The host itself is not rewound: a second run reads on where the script stopped.
    reset_program_state();
    return run_program(host);
}

std::string typical_design()
{
    return "2000\r400\r12\r14.2\r75\r";
}

std::string typical_entries()
{
    return enter + typical_design();
}

std::string coil_that_fits()
{
    return enter + "5\r7\r ";
}

std::string typical_road()
{
    return typical_entries() + coil_that_fits() + enter;
}

}  // namespace pitank::test
