// The coil design: the screen, the turns and wire formulas, the wire fit
// check, and the refusals of coils that cannot be designed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "app/colour_schemes.h"
#include "app/main_screen.h"
#include "app/run.h"
#include "coil/wire_check.h"
#include "platform/video.h"
#include "record/globals.h"
#include "tests/support/case_table.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "text/cp866.h"

namespace pitank::test {
namespace {

// The finished coil screen of the worked example, rows 2 to 18.
constexpr std::array<const char*, 17> worked_example_screen{
    " ╔════════════════════════════════════════════════════════════════════════════╗ ",  // 2
    " ║  Расчет для индуктивности  3.50     мкГн. Подводимая мощность  500.0    Вт ║ ",  // 3
    " ║                                                                            ║ ",  // 4
    " ║          ─┼────  l  ────┼─                        ВВЕДИТЕ                  ║ ",  // 5
    " ║           │             │                                                  ║ ",  // 6
    " ║  ─┼─ ▄▄▄▄▄▄█████████████▄▄▄▄▄▄           Диаметр каркасса: ██5.0   см.     ║ ",  // 7
    " ║   │  █████████████████████████                                             ║ ",  // 8
    " ║      █████████████████████████           Длину намотки   : ██7.0   см.     ║ ",  // 9
    " ║   D  █████████████████████████          ────────────────────────────────── ║ ",  // 10
    " ║      █████████████████████████           Число витков    : █11.3           ║ ",  // 11
    " ║   │  █████████████████████████                                             ║ ",  // 12
    " ║  ─┼─ ▀▀▀▀▀▀█████████████▀▀▀▀▀▀ Диаметр провода, не менее : █3.54   мм.     ║ ",  // 13
    " ║                                                                            ║ ",  // 14
    " ║  D - диаметр каркасса  ( см )                                              ║ ",  // 15
    " ║  l - длина намотки     ( см )                                              ║ ",  // 16
    " ║  Рекомендуемое соотношение l/D <= ~2                                       ║ ",  // 17
    " ║                                                                            ║ ",  // 18
};

struct Design {
    double voltage, current, inductance, frequency;
};

// Runs coil_design alone over the painted main screen with these keys; true
// when it returned, false when it still waits for a key.
bool run_coil(ScriptedHost& host, const Design& d)
{
    reset_program_state();
    colour_scheme();
    attach_host(host);
    circuit_box_left = 2;
    circuit_box_top = 12;
    paint_main_screen();
    calc.anode_voltage = d.voltage;
    calc.anode_current = d.current;
    calc.inductance = d.inductance;
    calc.frequency = d.frequency;
    design_calculated = d.inductance > 0;  // a network stands behind the inductance
    try {
        coil_design();
        return true;
    } catch (const ProgramStop&) {
        return false;
    }
}

constexpr Design worked_example{2000, 250, 3.5, 7};

TEST(CoilScreen, TheWorkedExampleLooksAsDesigned)
{
    ScriptedHost host("5\r7\r");
    ASSERT_FALSE(run_coil(host, worked_example));
    for (int row = 2; row <= 18; ++row) {
        std::string expected;
        std::size_t i = 0;
        const std::string_view utf8_row = worked_example_screen[row - 2];
        while (i < utf8_row.size())
            expected.push_back(
                static_cast<char>(cp866_code(cp866_detail::decode(utf8_row.data(), i))));
        // The picture shows characters of the box only: columns 2 to 79.
        EXPECT_EQ(screen_text(2, row, 78), expected.substr(1, 78)) << "row " << row << ":\n"
                                                                   << row_utf8(row);
    }
    EXPECT_DOUBLE_EQ(calc.input_power, 500);
    EXPECT_NEAR(calc.turns, 11.349, 5e-4);
    EXPECT_NEAR(calc.wire_diameter, 3.5376, 5e-5);
    EXPECT_FALSE(wire_too_thick);
}

TEST(CoilScreen, ColoursFollowTheScheme)
{
    ScriptedHost host("5\r7\r");
    ASSERT_FALSE(run_coil(host, worked_example));
    EXPECT_TRUE(all_attr(30, 3, 38, 3, 0x1E));   // inductance
    EXPECT_TRUE(all_attr(66, 3, 74, 3, 0x1E));   // power
    EXPECT_TRUE(all_attr(9, 7, 14, 7, 0x38));    // former end
    EXPECT_TRUE(all_attr(15, 7, 27, 13, 0x36));  // winding
    EXPECT_TRUE(all_attr(63, 7, 64, 7, 0x31));   // placeholder left of the entry
    EXPECT_TRUE(all_attr(65, 7, 69, 7, 0x1E));   // the entry
    EXPECT_EQ(attr_at(63, 11), 0x34);
    EXPECT_TRUE(all_attr(64, 11, 69, 11, 0x4F));  // turns
    EXPECT_TRUE(all_attr(70, 7, 73, 7, 0x3B));
    EXPECT_TRUE(all_attr(5, 17, 41, 17, 0x3E));  // the advice
    // The shadow on column 80 and row 25.
    EXPECT_TRUE(all_attr(80, 3, 80, 25, 0x01));
    EXPECT_TRUE(all_attr(3, 25, 80, 25, 0x01));
}

TEST(CoilDesign, AKeyRestoresTheWholeSavedArea)
{
    ScriptedHost reference_host;
    ScriptedHost host("5\r7\r ");
    std::array<std::uint8_t, screen_bytes> before{};
    {
        reset_program_state();
        colour_scheme();
        attach_host(reference_host);
        circuit_box_left = 2;
        circuit_box_top = 12;
        paint_main_screen();
        before = video().cells;
    }
    ASSERT_TRUE(run_coil(host, worked_example));
    EXPECT_EQ(video().cells, before);
    EXPECT_FALSE(wire_too_thick);
}

TEST(CoilDesign, AZeroWindingLengthIsAValidCoil)
{
    ScriptedHost host("5\r0\r");
    ASSERT_FALSE(run_coil(host, worked_example));
    EXPECT_NEAR(calc.turns, std::sqrt(0.44 * 3.5 / 5) * 10, 1e-12);
    EXPECT_NEAR(calc.wire_diameter, 3.5376, 5e-5);  // the wire does not depend on D or l
}

TEST(CoilDesign, AWireTooThickIsWarnedWithTwoTones)
{
    // 1.2 uH at 28 MHz, 1000 W, D = 3 cm, l = 2 cm: pitch 3.0 mm, wire 6.54 mm.
    ScriptedHost host("3\r2\r");
    ASSERT_FALSE(run_coil(host, {2000, 500, 1.2, 28}));
    EXPECT_NEAR(calc.turns, 6.65, 5e-3);
    EXPECT_NEAR(calc.wire_diameter, 6.54, 5e-3);
    EXPECT_TRUE(wire_too_thick);
    EXPECT_EQ(screen_text(6, 20, 67),
              "     СЛИШКОМ БОЛЬШОЙ ДИАМЕТР ПРОВОДА ДЛЯ ЗАДАННОЙ ДЛИНЫ НАМОТКИ  ! "_cp);
    EXPECT_EQ(screen_text(6, 21, 61),
              "         УКАЖИТЕ ДРУГИЕ ГЕОМЕТРИЧЕСКИЕ РАЗМЕРЫ  КАТУШКИ  ... "_cp);
    EXPECT_EQ(char_at(5, 19), 0xC9);
    EXPECT_TRUE(all_attr(5, 19, 75, 22, 0x4E));
    EXPECT_TRUE(all_attr(76, 20, 76, 23, 0x07));
    EXPECT_TRUE(all_attr(6, 23, 76, 23, 0x07));
    EXPECT_EQ(screen_text(64, 13, 6), "6.54  ");  // the results stay visible above
    EXPECT_EQ(host.tones, (std::vector<Tone>{{1200, 500}, {1500, 200}}));
}

// Mend: a coil is designed only for a designed Pi-network.
TEST(CoilDesign, WithoutANetworkAsksForTheCalculationFirst)
{
    ScriptedHost host;
    ASSERT_FALSE(run_coil(host, {2000, 250, 0, 7}));
    EXPECT_EQ(screen_text(22, 12, 38), " Сначала выполните расчет П-контура ! "_cp);
    ScriptedHost again(" ");
    ASSERT_TRUE(run_coil(again, {2000, 250, 0, 7}));
    EXPECT_TRUE(wire_too_thick);
    EXPECT_EQ(again.tones.size(), 10u);
}

// Mend: sizes that admit no coil are warned like a wire too thick.
struct TypedSizes : NamedCase {
    const char* keys;  // the former's diameter and the winding's length
};

class InvalidSizes : public testing::TestWithParam<TypedSizes> {};

TEST_P(InvalidSizes, AreWarnedAndForgotten)
{
    ScriptedHost host(GetParam().keys);
    ASSERT_FALSE(run_coil(host, worked_example));
    EXPECT_EQ(screen_text(6, 20, 37), "     НЕДОПУСТИМЫЕ РАЗМЕРЫ КАТУШКИ  ! "_cp);
    EXPECT_EQ(screen_text(6, 21, 61),
              "         УКАЖИТЕ ДРУГИЕ ГЕОМЕТРИЧЕСКИЕ РАЗМЕРЫ  КАТУШКИ  ... "_cp);
    EXPECT_EQ(host.tones, (std::vector<Tone>{{1200, 500}, {1500, 200}}));
    EXPECT_TRUE(wire_too_thick);
    EXPECT_EQ(calc.former_diameter, 0);
    EXPECT_EQ(calc.winding_length, 0);
    EXPECT_EQ(calc.turns, 0);
    EXPECT_EQ(calc.wire_diameter, 0);
    for (int y = 2; y <= 25; ++y) {
        EXPECT_EQ(screen_row(y).find("inf"), std::string::npos);
        EXPECT_EQ(screen_row(y).find("nan"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InvalidSizes,
                         testing::Values(TypedSizes{"ZeroDiameter", "0\r7\r"},
                                         TypedSizes{"NegativeDiameter", "-5\r7\r"},
                                         TypedSizes{"NegativeLength", "5\r-1\r"},
                                         TypedSizes{"TurnsOverflow", "1e-300\r1e300\r"},
                                         TypedSizes{"DiameterOverflowsInMm", "2e307\r7\r"},
                                         TypedSizes{"LengthOverflowsInMm", "5\r2e307\r"}),
                         CaseName{});

}  // namespace
}  // namespace pitank::test
