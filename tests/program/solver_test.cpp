// The Pi-network solver: the worked examples, the ratio check and the
// refusals of entries that admit no network.
#include <gtest/gtest.h>

#include <string>

#include "record/globals.h"
#include "tests/support/case_table.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "text/cp866.h"

namespace pitank::test {
namespace {

using namespace std::string_literals;

// Kept as text because the values are typed as keys, so signs and exponents such as "-12" or
// "1e308" pass through the program's own number entry.
struct Entries {
    const char *voltage, *current, *q, *frequency, *load;
};

// The first Enter accepts the settings dialog with its defaults; after that each of the five
// entries is closed by its own Enter.
std::string typed(const Entries& e)
{
    return enter + e.voltage + enter + e.current + enter + e.q + enter + e.frequency + enter +
           e.load + enter;
}

struct Example : NamedCase {
    Entries entries;
    // The expected figures fit together. For the first example, 2000 V and 400 mA give R_a = 2000
    // / (2 * 0.4) = 2500, X_C1 = 2500 / 12 = 208.333 and m = 2500 / 75 = 33.333. X_C2 is 75 *
    // sqrt(33.333 / (145 - 33.333)) = 40.977, where 145 is Q * Q + 1.
    double r_a, x_c1, m, x_c2, x_l, c1, c2, l;
};

class SolverExample : public testing::TestWithParam<Example> {};

TEST_P(SolverExample, GivesTheDesignedNetwork)
{
    const Example& e = GetParam();
    ScriptedHost host(typed(e.entries));
    ASSERT_EQ(run_keys(host).status, 3);
    const CalcState& c = calc;
    EXPECT_DOUBLE_EQ(c.anode_load_resistance, e.r_a);
    // The expected values are rounded, mostly to three decimals, so half a unit of the third is
    // allowed; R_a is a whole number and is compared as a double without that margin.
    EXPECT_NEAR(c.c1_reactance, e.x_c1, 5e-4);
    EXPECT_NEAR(c.resistance_ratio, e.m, 5e-4);
    EXPECT_NEAR(c.c2_reactance, e.x_c2, 5e-4);
    EXPECT_NEAR(c.inductive_reactance, e.x_l, 5e-4);
    EXPECT_NEAR(c.c1, e.c1, 5e-4);
    EXPECT_NEAR(c.c2, e.c2, 5e-4);
    EXPECT_NEAR(c.inductance, e.l, 5e-4);
    // The menu's position tells the outcomes apart: 1 after a finished design, 3 after a refused
    // ratio, 4 after invalid entries.
    EXPECT_EQ(bar_item(), 1);
    EXPECT_TRUE(design_calculated);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkedExamples, SolverExample, testing::Values(
    //                       R_a   X_C1     m       X_C2     X_L      C1      C2       L
    Example{"First", {"2000", "400", "12", "14.2", "75"},
                             2500, 208.333, 33.333, 40.977, 238.453, 53.799, 273.522, 2.6726},
    Example{"Second", {"3000", "250", "12", "3.65", "50"},
                             6000, 500,     120,    109.545, 515.439, 87.208, 398.049, 22.475},
    Example{"BoundaryThatPasses", {"50", "100", "2", "14.2", "51"},
                             250,  125,     4.902,  360.624, 107.071, 89.665, 31.080,  1.2001}),
    CaseName{});
// clang-format on

TEST(Solver, ShowsTheResultsInTheirFields)
{
    // The fields show one decimal where the solver keeps more: 273.522 reads as 273.5 and 2.6726
    // as 2.7.
    ScriptedHost host(typical_entries());
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_EQ(screen_text(61, 7, 11), "  2500.0   ");
    EXPECT_TRUE(all_attr(61, 7, 71, 7, 0x4F));
    EXPECT_EQ(screen_text(27, 14, 14), "   2.7 мкГн   "_cp);
    EXPECT_TRUE(all_attr(27, 14, 40, 14, 0x4F));
    EXPECT_EQ(screen_text(23, 20, 14), "   53.8 пФ    "_cp);
    EXPECT_EQ(screen_text(45, 20, 13), "  273.5 пФ   "_cp);
    EXPECT_TRUE(all_attr(45, 20, 57, 20, 0x4F));
}

TEST(Solver, OnlyTheFrequencyChangedScalesTheElements)
{
    // Down and Enter pick the second menu item, which asks for the frequency alone. Halving 14.2
    // to 7.1 leaves the reactances as they were and doubles the capacitance and inductance. The
    // tolerance doubles too, since the rounding error of the expected value is multiplied by 2.
    ScriptedHost host(typical_entries() + down + enter + "7.1\r");
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_DOUBLE_EQ(calc.anode_load_resistance, 2500);
    EXPECT_NEAR(calc.inductive_reactance, 238.453, 5e-4);
    EXPECT_NEAR(calc.inductance, 2 * 2.6726, 1e-3);
    EXPECT_NEAR(calc.c1, 2 * 53.799, 1e-3);
    EXPECT_EQ(bar_item(), 1);
}

// A ratio above Q * Q + 1, and (mend) one equal to it, cannot be matched.
struct RefusedLoad : NamedCase {
    // With Q = 2 the limit is 5 and R_a is 250, so a load of 49 gives 5.102 and 50 gives exactly
    // 5. The worked example with 51 gives 4.902 and passes just below the limit.
    const char* load;
};

class RatioRefused : public testing::TestWithParam<RefusedLoad> {};

TEST_P(RatioRefused, ShowsTheMessageAndOffersAnotherLoad)
{
    // The script ends while the message box is still waiting, so the box itself can be read from
    // the screen; the second run adds the key that closes it.
    ScriptedHost host(typed({"50", "100", "2", "14.2", GetParam().load}));
    ASSERT_EQ(run_keys(host).status, 3);
    // The message box waits: columns 12-70, rows 10-14, text on row 12.
    EXPECT_EQ(screen_text(13, 12, 57),
              " Слишком большое отношение анодной и выходной нагрузок ! "_cp);
    EXPECT_EQ(char_at(12, 10), 0xC9);
    EXPECT_EQ(char_at(70, 14), 0xBC);
    EXPECT_EQ(host.tones.size(), 10u);
    EXPECT_EQ(screen_text(63, 5, 9), "         ");  // the load field blanked
    EXPECT_TRUE(all_attr(63, 5, 71, 5, 0x1E));
    EXPECT_EQ(screen_text(61, 7, 8), "  250.0 ");  // the new R_a is shown

    // A key closes the box: the screen comes back, the menu opens on 3.
    ScriptedHost closed(typed({"50", "100", "2", "14.2", GetParam().load}) + " ");
    ASSERT_EQ(run_keys(closed).status, 3);
    EXPECT_EQ(bar_item(), 3);
    EXPECT_EQ(default_menu_item, 3);
    EXPECT_EQ(screen_row(12).substr(0, 3), "\xB1\xDA\xC4");
    EXPECT_EQ(calc.inductance, 0);  // the network was not designed
    EXPECT_FALSE(design_calculated);
}

INSTANTIATE_TEST_SUITE_P(AboveAndEqual, RatioRefused,
                         testing::Values(RefusedLoad{"Above", "49"}, RefusedLoad{"Equal", "50"}),
                         CaseName{});

TEST(Solver, ARefusedRatioKeepsTheEarlierNetworkOnScreen)
{
    // After the first design the menu stands on 1, and three Downs reach item 4, a new
    // calculation. Q = 5 allows a ratio up to 26, so the 33.333 of these entries is refused, and
    // the last space closes the box. Voltage and current are unchanged, so R_a stays at 2500.
    ScriptedHost host(typical_entries() + "\0P\0P\0P\r2000\r400\r5\r14.2\r75\r "s);
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_EQ(bar_item(), 3);
    EXPECT_EQ(screen_text(61, 7, 8), "  2500.0");
    EXPECT_EQ(screen_text(27, 14, 14), "   2.7 мкГн   "_cp);
    EXPECT_NEAR(calc.inductance, 2.6726, 5e-4);
}

// Mend: entries that admit no network, or results that would not be finite,
// are refused with a message box and the menu offers a new calculation.
struct Refusal : NamedCase {
    Entries entries;
    // True when the entries themselves pass and only a later result overflows, by which time R_a
    // is already on the screen.
    bool r_a_shown;
};

class InvalidEntries : public testing::TestWithParam<Refusal> {};

TEST_P(InvalidEntries, AreRefusedBeforeAnythingNonFiniteIsShown)
{
    const Refusal& r = GetParam();
    ScriptedHost host(typed(r.entries));
    ASSERT_EQ(run_keys(host).status, 3);
    EXPECT_EQ(screen_text(19, 12, 44), " Недопустимые исходные данные для расчета ! "_cp);
    ScriptedHost closed(typed(r.entries) + " ");
    ASSERT_EQ(run_keys(closed).status, 3);
    EXPECT_EQ(bar_item(), 4);
    EXPECT_FALSE(design_calculated);
    const std::string r_a_field = screen_text(61, 7, 11);
    EXPECT_EQ(r_a_field.find("inf"), std::string::npos);
    EXPECT_EQ(r_a_field.find("nan"), std::string::npos);
    // Compares two truths: the field must be blank exactly when R_a was not to be shown.
    EXPECT_EQ(r_a_field == std::string(11, ' '), !r.r_a_shown) << r_a_field;
    for (int y = 1; y <= 25; ++y) {
        EXPECT_EQ(screen_row(y).find("inf"), std::string::npos) << y;
        EXPECT_EQ(screen_row(y).find("nan"), std::string::npos) << y;
    }
}

// Zero and negative entries are refused before R_a appears, even a negative Q, on which R_a does
// not depend. 1e308 over 1e-300 overflows R_a itself. A Q of 1e200 overflows only when squared,
// and a frequency of 1e-320 only when C1 is divided by it, so those two leave 2500 on show.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidEntries,
    testing::Values(Refusal{"ZeroVoltage", {"0", "400", "12", "14.2", "75"}, false},
                    Refusal{"ZeroCurrent", {"2000", "0", "12", "14.2", "75"}, false},
                    Refusal{"NegativeQ", {"2000", "400", "-12", "14.2", "75"}, false},
                    Refusal{"ZeroFrequency", {"2000", "400", "12", "0", "75"}, false},
                    Refusal{"NegativeLoad", {"2000", "400", "12", "14.2", "-75"}, false},
                    Refusal{"AnodeLoadOverflows", {"1e308", "1e-300", "12", "14.2", "75"}, false},
                    Refusal{"QSquaredOverflows", {"2000", "400", "1e200", "14.2", "75"}, true},
                    Refusal{"C1Overflows", {"2000", "400", "12", "1e-320", "75"}, true}),
    CaseName{});

}  // namespace
}  // namespace pitank::test
