// The input panel: its markup lines, the five fields and their echoes.
#include <gtest/gtest.h>

#include "record/globals.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "text/cp866.h"

namespace pitank::test {
namespace {

// Runs the program with the settings accepted and these keys typed.
ProgramStop run_typed(ScriptedHost& host, const std::string& keys)
{
    host.type(enter + keys);
    return run_keys(host);
}

TEST(InputForm, PanelLinesLieInTheirColumnsAndColours)
{
    ScriptedHost host;
    ASSERT_EQ(run_typed(host, "").status, 3);
    EXPECT_EQ(screen_text(33, 2, 13), "[  ВВЕДИТЕ  ]"_cp);
    EXPECT_TRUE(all_attr(4, 3, 27, 3, 0x3F));
    EXPECT_TRUE(all_attr(28, 3, 29, 3, 0x31));  // the two blocks left of the voltage field
    EXPECT_TRUE(all_attr(30, 3, 38, 3, 0x1E));  // the field being read
    EXPECT_TRUE(all_attr(40, 3, 48, 3, 0x3B));
    EXPECT_TRUE(all_attr(49, 3, 60, 3, 0x3F));
    EXPECT_TRUE(all_attr(61, 3, 72, 3, 0x31));
    EXPECT_TRUE(all_attr(73, 3, 76, 3, 0x3B));
    EXPECT_EQ(screen_text(4, 5, 24), " Суммарный анодный ток :"_cp);
    EXPECT_EQ(screen_text(44, 5, 17), "  Сопр. нагрузки:"_cp);
    EXPECT_EQ(screen_text(73, 5, 3), "Ом "_cp);
    EXPECT_EQ(screen_text(40, 7, 21), " Сопр.анод. нагрузки:"_cp);
    EXPECT_TRUE(all_attr(70, 7, 74, 7, 0x3B));
    EXPECT_EQ(screen_text(4, 8, 23), "( обычно Q = 10 ..20 ) "_cp);
    // The shadow: column 79 of rows 3-10 and row 10 of columns 4-79.
    EXPECT_TRUE(all_attr(79, 3, 79, 10, 0x01));
    EXPECT_TRUE(all_attr(4, 10, 79, 10, 0x01));
    EXPECT_EQ(char_at(79, 3), 0xB1);  // the shade keeps its character
}

TEST(InputForm, EchoesEachValueFormattedInItsField)
{
    ScriptedHost host;
    ASSERT_EQ(run_typed(host, "2000\r400\r12\r7\r75\r").status, 3);
    EXPECT_EQ(screen_text(30, 3, 9), "2000.0   ");
    EXPECT_EQ(screen_text(30, 5, 9), "400.0    ");
    EXPECT_EQ(screen_text(30, 7, 9), "12.0     ");
    EXPECT_EQ(screen_text(63, 3, 9), "7.000    ");
    EXPECT_EQ(screen_text(63, 5, 9), "75.0     ");
    EXPECT_EQ(calc.anode_voltage, 2000);
    EXPECT_EQ(calc.frequency, 7);
    EXPECT_EQ(calc.load_resistance, 75);
}

TEST(InputForm, TextAfterABlankIsDiscardedAndBlankLinesWait)
{
    ScriptedHost host;
    ASSERT_EQ(run_typed(host, "\r  \r2000 V\r").status, 3);
    EXPECT_EQ(calc.anode_voltage, 2000);
    EXPECT_EQ(screen_text(30, 3, 6), "2000.0");
}

TEST(InputForm, ALongEchoWrapsAwayInItsNineColumnWindow)
{
    ScriptedHost host;
    ASSERT_EQ(run_typed(host, "1000000\r").status, 3);
    EXPECT_EQ(calc.anode_voltage, 1000000);
    EXPECT_EQ(screen_text(30, 3, 9), "         ");
}

// Mend: a typo sounds an error tone and the same field is read again; the
// design would have stopped the program with run-time error 106.
TEST(InputForm, AValueThatIsNoNumberIsReadAgain)
{
    ScriptedHost host;
    ASSERT_EQ(run_typed(host, "12,5\r2000\r").status, 3);
    EXPECT_EQ(calc.anode_voltage, 2000);
    EXPECT_EQ(screen_text(30, 3, 9), "2000.0   ");
    EXPECT_EQ(host.tones, (std::vector<Tone>{{200, 150}}));
    // Now the current field waits, empty, in its window.
    EXPECT_EQ(screen_text(30, 5, 9), "         ");
    EXPECT_TRUE(all_attr(30, 5, 38, 5, 0x1E));
}

TEST(InputForm, ANumberFollowedByALetterIsNoNumber)
{
    ScriptedHost host;
    ASSERT_EQ(run_typed(host, "2000V\r").status, 3);
    EXPECT_EQ(calc.anode_voltage, 0);
    EXPECT_EQ(host.tones, (std::vector<Tone>{{200, 150}}));
    EXPECT_EQ(screen_text(30, 3, 9), "         ");  // cleared, read again
}

// Mend: only 64 characters of a word are read, and a longer word is a typo
// rather than its first 64 characters ("75" here).
TEST(InputForm, AWordLongerThanTheReadIsNoNumber)
{
    ScriptedHost host;
    ASSERT_EQ(run_typed(host, std::string(62, '0') + "75xyz\r2000\r").status, 3);
    EXPECT_EQ(calc.anode_voltage, 2000);
    EXPECT_EQ(screen_text(30, 3, 9), "2000.0   ");
    EXPECT_EQ(host.tones, (std::vector<Tone>{{200, 150}}));
}

TEST(InputForm, ReadLoadTouchesOnlyItsOwnField)
{
    ScriptedHost host;
    // The typical design, then item 3 (other load) from the menu.
    host.type(typical_entries() + down + down + enter + "51");
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_EQ(screen_text(30, 3, 6), "2000.0");
    EXPECT_EQ(screen_text(30, 5, 5), "400.0");
    EXPECT_EQ(screen_text(30, 7, 4), "12.0");
    EXPECT_EQ(screen_text(63, 3, 6), "14.200");
    EXPECT_EQ(screen_text(61, 7, 8), "  2500.0");
    EXPECT_EQ(screen_text(63, 5, 9), "51       ");  // being typed
}

}  // namespace
}  // namespace pitank::test
