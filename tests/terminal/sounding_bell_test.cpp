// The bell rings once for each of the program's soundings, found from the
// tones the real program makes on its roads.
#include "hosts/terminal/sounding_bell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/case_table.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_folder.h"

namespace pitank {
namespace {

using namespace test;

// A scripted host that asks the bell at every wait, as the terminal host does.
class BellHost final : public ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;
    std::uint8_t next_key() override
    {
        bell_.key_read();
        return ScriptedHost::next_key();
    }
    void speaker_on(std::uint16_t hz) override
    {
        on_ = hz != 0;
        ScriptedHost::speaker_on(hz);
    }
    void speaker_off() override
    {
        on_ = false;
        ScriptedHost::speaker_off();
    }
    void wait(std::uint32_t ms) override
    {
        if (bell_.rings(on_, ms)) ++rings;
        ScriptedHost::wait(ms);
    }
    int rings = 0;

private:
    SoundingBell bell_;
    bool on_ = false;
};

struct Road : NamedCase {
    std::string keys;
    std::uint16_t hz;  // a tone the road must sound
    int rings;
};

class SoundingBellRoads : public testing::TestWithParam<Road> {};

TEST_P(SoundingBellRoads, RingOncePerSounding)
{
    const TempFolder folder;
    BellHost host(GetParam().keys);
    run_keys(host);
    EXPECT_TRUE(
        std::ranges::any_of(host.tones, [](const Tone& t) { return t.hz == GetParam().hz; }));
    EXPECT_EQ(host.rings, GetParam().rings);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, SoundingBellRoads,
    testing::Values(
        // The clicks of the dialog and the menu answer keys; they ring nothing.
        Road{"clicks",
             down + down + " " + up + "\r" + typical_design() + down + down + up + up + esc, 1000,
             0},
        // Each typo rings, also two in a row.
        Road{"typos", "\r12,5\r2e3\r1e400\r400\r12\r14.2\r75\r" + esc, 200, 2},
        // The output's three tones are one sounding.
        Road{"output", typical_road() + esc, 2000, 1},
        // The warning's two tones are one sounding.
        Road{"warning", typical_entries() + "\r3\r1\r" + esc, 1500, 1},
        // The message box's warble of ten tones (a ratio refused) is one.
        Road{"message box", "\r50\r100\r2\r14.2\r10\r " + esc, 5000, 1}),
    CaseName{});

}  // namespace
}  // namespace pitank
