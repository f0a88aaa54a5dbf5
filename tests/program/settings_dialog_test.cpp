// The settings dialog as the whole program starts it: the screen cell for
// cell, the key loop with its marks and tones, and Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/colour_schemes.h"
#include "app/credits.h"
#include "platform/video.h"
#include "record/globals.h"
#include "tests/support/screen_text.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_folder.h"
#include "text/cp866.h"

namespace pitank::test {
namespace {

using namespace std::string_literals;

// Expected once for each cursor move. The tests compare the whole tone list, so an extra or
// missing tone fails as well as a wrong one.
const Tone click{1000, 1};
const Tone mark_tone{1000, 30};

// One whole program run with these keys.
struct ProgramRun {
    // Must stay a member: the run reads its keys from this host, and the tests look at its tones
    // after the run has ended.
    ScriptedHost host;
    // How the run ended: status 3 when the script runs out while the program still wants a key, 0
    // after Esc in the dialog.
    ProgramStop stop;
    explicit ProgramRun(const std::string& keys) : host(keys) { stop = run_keys(host); }
    // Static because the screen is shared state, not part of a run: after two runs in one test it
    // gives the position left by the later one. The stored position counts from 0 and the tests
    // count from 1, so stored column 25, row 9 reads as (26, 10).
    static std::pair<int, int> cursor()
    {
        return {video().cursor_column + 1, video().cursor_row + 1};
    }
};

// Works in bytes, one per screen cell, so Russian text must already be converted to CP866. Text
// longer than the width is cut without notice, which is why the first test checks lengths before
// it compares the screen.
std::string padded(std::string_view text, std::size_t width = 80)
{
    std::string s(text);
    s.resize(width, ' ');
    return s;
}

// The box rows: frame characters at columns 22 and 53 around 30 cells.
std::string box_row(char left, std::string_view inside, char right)
{
    // 21 spaces put the left frame character in column 22, the 30 inner cells fill columns 23 to
    // 52, and the right one lands in column 53.
    return padded(std::string(21, ' ') + left + padded(inside, 30) + right);
}

// Codes 0x18 and 0x19 appear as the up and down arrows in the PC character set. The line takes 78
// cells, and padded adds the last two.
const std::string help{
    " Выбор  : \"\x18\",\"\x19\",    Отметить : \"Пробел\",     Расчет :\"Enter\",  Выход : \"Esc\""_cp};

// The dialog's 25 rows as they stand before the first key.
std::array<std::string, 25> dialog_rows()
{
    // Indexes run one below the screen rows: rows[9] is screen row 10, where the cursor starts.
    std::array<std::string, 25> rows;
    rows.fill(std::string(80, ' '));
    rows[0] = padded("               Расчет П-контура лампового УМ КВ передатчика "_cp);
    rows[2] = padded(credits_banner);
    rows[5] = padded(help);
    rows[7] = box_row('\xDA', std::string(30, '\xC4'), '\xBF');
    rows[8] = box_row('\xB3', "       ВЫВОД РЕЗУЛЬТАТА       "_cp, '\xB3');
    // The filled square becomes byte 0xFE in CP866. Two spaces precede the bracket, so the mark's
    // three characters stand in columns 25 to 27 with the square in column 26.
    rows[9] = box_row('\xB3', "  [■] - В файл \"RESULT.TBL\""_cp, '\xB3');
    rows[10] = box_row('\xB3', "  [ ] - На принтер"_cp, '\xB3');
    rows[11] = box_row('\xC6', std::string(30, '\xCD'), '\xB5');
    rows[12] = box_row('\xB3', "           МОНИТОР            "_cp, '\xB3');
    rows[13] = box_row('\xB3', "  [■] - Цветной"_cp, '\xB3');
    rows[14] = box_row('\xB3', "  [ ] - Монохромный"_cp, '\xB3');
    rows[15] = box_row('\xC0', std::string(30, '\xC4'), '\xD9');
    return rows;
}

// The order of the checks matters: the two headings lie inside the box and would get its 0x0F if
// the box were tested first. On row 9, columns 23 to 52 give 0x70, while the frame cells 22 and 53
// fall through to 0x0F.
std::uint8_t dialog_attr(int x, int y)
{
    if (y == 6) return 0x70;
    if ((y == 9 || y == 13) && x >= 23 && x <= 52) return 0x70;
    if (y >= 8 && y <= 16 && x >= 22 && x <= 53) return 0x0F;
    return 0x07;
}

// Text is compared as UTF-8 so that a failure prints readably. The attribute check is an ASSERT,
// so one wrong colour ends this helper instead of reporting up to 2000 cells; the calling test
// still goes on.
void expect_screen(const std::array<std::string, 25>& rows)
{
    for (int y = 1; y <= 25; ++y) {
        EXPECT_EQ(row_utf8(y), utf8(rows[y - 1])) << "row " << y;
        for (int x = 1; x <= 80; ++x) ASSERT_EQ(attr_at(x, y), dialog_attr(x, y)) << x << "," << y;
    }
}

// Columns 25 to 27 hold an option's brackets and what stands between them.
std::string marks(int row)
{
    return screen_text(25, row, 3);
}

TEST(SettingsDialog, DrawsTheDialogCellForCell)
{
    // padded would hide a help line or banner that is too long by cutting it, so the lengths are
    // settled before the screen is compared.
    ASSERT_EQ(help.size(), 78u);
    ASSERT_FALSE(credits_banner.empty());
    ASSERT_LE(credits_banner.size(), 80u);
    ProgramRun run("");
    EXPECT_EQ(run.stop.status, 3);
    expect_screen(dialog_rows());
    EXPECT_EQ(ProgramRun::cursor(), std::make_pair(26, 10)) << "on the file option's mark";
    EXPECT_FALSE(video().font_loaded);
    EXPECT_TRUE(run.host.tones.empty());
}

TEST(SettingsDialog, EnterAtOnceTakesTheDefaults)
{
    // Status 3 here means that Enter led on past the dialog and the program then ran out of keys.
    // Enter itself makes no tone.
    ProgramRun run("\r");
    EXPECT_EQ(run.stop.status, 3);
    EXPECT_EQ(output_target, 0);
    EXPECT_EQ(result_file.name, "result.tbl");
    EXPECT_FALSE(result_file.device);
    EXPECT_EQ(scheme.desktop_attr, 0x13);
    EXPECT_EQ(scheme.alert_text_attr, 0xCE);
    EXPECT_TRUE(run.host.tones.empty());
}

TEST(SettingsDialog, MovingWithoutSpaceChangesNothing)
{
    // Down puts the cursor on the printer option, yet Enter accepts what is marked, not what the
    // cursor stands on.
    ProgramRun run(down + "\r");
    EXPECT_EQ(output_target, 0);
    EXPECT_EQ(result_file.name, "result.tbl");
    EXPECT_EQ(scheme.desktop_attr, 0x13);
    EXPECT_EQ(run.host.tones, std::vector<Tone>{click});
}

TEST(SettingsDialog, DownSpaceEnterChoosesThePrinter)
{
    ProgramRun run(down + " \r");
    EXPECT_EQ(output_target, 1);
    EXPECT_EQ(result_file.name, "PRN");
    EXPECT_TRUE(result_file.device);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(run.host.tones, (std::vector<Tone>{click, mark_tone}));
}

TEST(SettingsDialog, SpaceMovesTheMarkWithinItsGroup)
{
    // No Enter follows, so the dialog is still on the screen to be compared cell for cell.
    ProgramRun run(down + " ");
    EXPECT_EQ(run.stop.status, 3);
    auto rows = dialog_rows();
    // String index 24 is screen column 25, the opening bracket.
    rows[9].replace(24, 3, "[ ]");
    rows[10].replace(24, 3, "[\xFE]");
    expect_screen(rows);
    EXPECT_EQ(ProgramRun::cursor(), std::make_pair(26, 11));
    EXPECT_EQ(run.host.tones, (std::vector<Tone>{click, mark_tone}));
}

TEST(SettingsDialog, TheCursorWrapsAcrossTheGroups)
{
    // The options stand on rows 10, 11, 14 and 15, and the cursor goes round them as one ring:
    // Down from 11 skips to 14, Down from 15 returns to 10, and Up from 10 goes to 15. "PPH"
    // therefore visits 11, 14 and 11 again.
    const struct {
        std::string keys;
        int row;
    } cases[] = {
        {down, 11},    {down + down, 14}, {down + down + down, 15},
        {up, 15},      {up + down, 10},   {down + down + down + down, 10},
        {up + up, 14}, {"P", 11},         {"PPH", 11},
        {"H", 15},     {"\0M"s, 10},      {"x", 10},
    };
    for (const auto& c : cases) {
        ProgramRun run(c.keys);
        EXPECT_EQ(ProgramRun::cursor(), std::make_pair(26, c.row)) << c.keys;
    }
}

TEST(SettingsDialog, CapitalPAndHMoveLikeDownAndUp)
{
    // P and H are the second codes of the Down and Up keys, and the dialog takes them the same
    // without the leading zero.
    ProgramRun run("P \r");
    EXPECT_EQ(output_target, 1);
    EXPECT_EQ(run.host.tones, (std::vector<Tone>{click, mark_tone}));
    ProgramRun back("HH");
    EXPECT_EQ(back.host.tones, (std::vector<Tone>{click, click}));
    // This is the position after the later run: two moves up from row 10 go by way of 15 to 14.
    EXPECT_EQ(ProgramRun::cursor(), std::make_pair(26, 14));
}

TEST(SettingsDialog, MonochromeAndBackToColour)
{
    // Without an Enter the scheme has already changed, so Space applies the choice at once.
    ProgramRun mono(up + " ");
    EXPECT_EQ(marks(14), "[ ]");
    EXPECT_EQ(marks(15), "[\xFE]");
    EXPECT_EQ(scheme.desktop_attr, 0x70);
    EXPECT_EQ(scheme.alert_text_attr, 0x8F);

    // Up reaches row 15 and Space marks monochrome; the next Up reaches row 14, where Space brings
    // colour back before Enter. The output group is never touched and keeps target 0.
    ProgramRun colour(up + " " + up + " \r");
    EXPECT_EQ(scheme.desktop_attr, 0x13);
    EXPECT_EQ(scheme.menu_bar_attr, 0x0E);
    EXPECT_EQ(scheme.label_code, "$3F");
    EXPECT_EQ(output_target, 0);
}

TEST(SettingsDialog, MovingAfterAMarkKeepsTheChoice)
{
    // The cursor returns to the file option while the mark stays on the printer, and the second
    // run shows that Enter follows the mark.
    ProgramRun run(down + " " + up);
    EXPECT_EQ(ProgramRun::cursor(), std::make_pair(26, 10));
    EXPECT_EQ(marks(10), "[ ]");
    EXPECT_EQ(marks(11), "[\xFE]");
    EXPECT_EQ(output_target, 1);
    ProgramRun enter(down + " " + up + "\r");
    EXPECT_EQ(output_target, 1);
    EXPECT_EQ(result_file.name, "PRN");
}

TEST(SettingsDialog, OtherKeysDoNothingVisible)
{
    ProgramRun plain("");
    // A copy, not a reference: the runs below redraw the same shared screen, which would otherwise
    // be compared with itself.
    const auto untouched = video().cells;
    // Lower-case h and p are here because their capitals do move the cursor. The s suffix keeps
    // the keys that start with a zero byte from ending there.
    for (const std::string& keys : {"x"s, "7"s, "\t"s, "\0;"s, "\0K"s, "h"s, "p"s}) {
        ProgramRun run(keys);
        EXPECT_EQ(video().cells, untouched) << keys;
        EXPECT_EQ(ProgramRun::cursor(), std::make_pair(26, 10)) << keys;
        EXPECT_TRUE(run.host.tones.empty()) << keys;
    }
    // After a Space a key re-applies the current option, which shows nothing new.
    ProgramRun marked(down + " ");
    const auto after_mark = video().cells;
    ProgramRun again(down + " x");
    EXPECT_EQ(video().cells, after_mark);
    EXPECT_EQ(output_target, 1);
}

TEST(SettingsDialog, AnExtendedKeyIsTakenByItsSecondCode)
{
    ProgramRun run(down + "\0 "s + "\r");  // a second code of 32 acts as Space
    EXPECT_EQ(output_target, 1);
    // A zero followed by 13 is accepted like a plain Enter; the loaded font tells this apart from
    // a run still waiting in the dialog, where none is loaded.
    ProgramRun enter("\0\r"s);
    EXPECT_EQ(enter.stop.status, 3);
    EXPECT_EQ(video().mode, 3);
    EXPECT_TRUE(video().font_loaded) << "the dialog was accepted";
}

TEST(SettingsDialog, EscLeavesABlankScreenAndEndsWithStatus0)
{
    TempFolder folder;
    // Esc is tried at once, after a mark has been set, and after moves alone.
    for (const std::string& keys : {esc, down + " " + esc, "P" + up + esc}) {
        ProgramRun run(keys);
        EXPECT_EQ(run.stop.status, 0) << keys;
        EXPECT_TRUE(run.stop.message.empty());
        EXPECT_EQ(run.host.script_done(), true);
        for (int y = 1; y <= 25; ++y) {
            EXPECT_EQ(screen_row(y), std::string(80, ' ')) << keys << " row " << y;
            EXPECT_TRUE(all_attr(1, y, 80, y, 0x07)) << keys << " row " << y;
        }
        EXPECT_FALSE(video().font_loaded);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "nothing written to any file";
}

// The two fixed schemes, field by field as their tables give them.
struct SchemeTable {
    // menu_bar, panel, desktop, shadow, entry, circuit, result, menu, alert, alert_text
    std::array<std::uint8_t, 10> attrs;
    // unit, label, former_end, winding, note, advice, entry, result
    std::array<std::string_view, 8> codes;
};

// The tables are compared by position alone, so the order here must match the lists in SchemeTable
// and the expected values in the tests below.
SchemeTable table_of(const ColourScheme& s)
{
    return {{s.menu_bar_attr, s.panel_attr, s.desktop_attr, s.shadow_attr, s.entry_attr,
             s.circuit_attr, s.result_attr, s.menu_attr, s.alert_attr, s.alert_text_attr},
            {s.unit_code, s.label_code, s.former_end_code, s.winding_code, s.note_code,
             s.advice_code, s.entry_code, s.result_code}};
}

TEST(ColourSchemes, TheColourTable)
{
    // The scheme is shared and may still hold an earlier test's values. Clearing it first makes a
    // field that the call fails to set show up.
    scheme = {};
    colour_scheme();
    const SchemeTable t = table_of(scheme);
    EXPECT_EQ(t.attrs, (std::array<std::uint8_t, 10>{0x0E, 0x3F, 0x13, 0x01, 0x1E, 0x70, 0x4F, 0x3F,
                                                     0x4E, 0xCE}));
    EXPECT_EQ(t.codes, (std::array<std::string_view, 8>{"$3B", "$3F", "$38", "$36", "$3B", "$3E",
                                                        "$31", "$34"}));
}

TEST(ColourSchemes, TheMonochromeTable)
{
    scheme = {};
    mono_scheme();
    const SchemeTable t = table_of(scheme);
    EXPECT_EQ(t.attrs, (std::array<std::uint8_t, 10>{0x70, 0x70, 0x70, 0x70, 0x0F, 0x70, 0x0F, 0x0F,
                                                     0x0F, 0x8F}));
    EXPECT_EQ(t.codes, (std::array<std::string_view, 8>{"$70", "$70", "$70", "$0F", "$70", "$7F",
                                                        "$70", "$70"}));
    // Beyond the exact table, this keeps a later edit within the monochrome values; 0x8F is 0x0F
    // with the top bit set.
    for (std::uint8_t a : t.attrs) EXPECT_TRUE(a == 0x70 || a == 0x0F || a == 0x8F) << int(a);
    for (std::string_view c : t.codes) EXPECT_TRUE(c == "$70" || c == "$0F" || c == "$7F") << c;
}

TEST(ColourSchemes, TheCircuitIsBlackOnLightGreyInBoth)
{
    colour_scheme();
    EXPECT_EQ(scheme.circuit_attr, 0x70);
    mono_scheme();
    EXPECT_EQ(scheme.circuit_attr, 0x70);
}

}  // namespace
}  // namespace pitank::test
