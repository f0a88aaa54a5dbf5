// The table's text: a row's line in its two pieces, and reading back the
// header and the rows that pitank writes.
#include "design/table_text.h"

#include <gtest/gtest.h>

#include <string>

#include "design/table_reading.h"

namespace pitank::design {
namespace {

std::string whole(const TableLine& line)
{
    return line.inputs + line.results;
}

constexpr Entries entries{2000, 400, 12, 14.2, 75};
constexpr Network network{2500, 0, 0, 0, 0, 53.7988, 273.5224, 2.6726};

TEST(TableText, EveryLineIsWrittenInTwoPiecesOfTheFullWidth)
{
    for (const TableLine& line : table_header()) {
        EXPECT_EQ(line.inputs.size(), 63u);
        EXPECT_EQ(whole(line).size(), line_width);
    }
    const TableLine row = row_line(table_row(entries, network, {5, 7}, {800, 9.92, 5.25}));
    EXPECT_EQ(row.inputs.size(), 62u);  // the row's double border opens its second piece
    EXPECT_EQ(whole(row).size(), line_width);
}

TEST(TableReading, ReadsBackTheHeaderAndARow)
{
    for (std::size_t n = 0; n < table_header().size(); ++n) {
        EXPECT_TRUE(is_header_line(n, whole(table_header()[n])));
        EXPECT_FALSE(is_header_line((n + 1) % 6, whole(table_header()[n])));
    }
    const auto values = read_row_line(whole(row_line(table_row(entries, network, {}, {}))));
    ASSERT_TRUE(values.has_value());
    const RowValues expected{2000, 400,    12,           14.2,         75,           53.8,
                             2.67, 273.52, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(*values, expected);  // the coil not designed: zero marks
}

// A value too wide for its cell is cut there, sometimes right after its
// point; it still reads as the number the cell shows.
TEST(TableReading, ACutCellReadsAsWhatItShows)
{
    Entries wide = entries;
    wide.anode_voltage = 12345678.12;
    const auto values = read_row_line(whole(row_line(table_row(wide, network, {}, {}))));
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ((*values)[0], 12345678);
}

TEST(TableReading, RefusesLinesThatAreNoRow)
{
    const std::string good = whole(row_line(table_row(entries, network, {5, 7}, {0, 9.9, 5.2})));
    std::string shifted = good;
    shifted.erase(20, 1);
    shifted += ' ';
    std::string no_number = good;
    no_number.replace(2, 7, "abcdefg");
    std::string no_border = good;
    no_border[0] = ' ';
    // A cell of the right syntax whose number no double holds.
    std::string too_large = good;
    too_large.replace(2, 7, "9e99999");
    for (const std::string& bad : {good.substr(0, 152), shifted, no_number, no_border, too_large,
                                   whole(table_header()[5])}) {
        EXPECT_FALSE(read_row_line(bad).has_value()) << bad;
        EXPECT_FALSE(is_row_line(bad)) << bad;
    }
    EXPECT_TRUE(read_row_line(good).has_value());
    EXPECT_TRUE(is_row_line(good));
}

}  // namespace
}  // namespace pitank::design
