// A listing whose numbers come with the decimal texts they were read from
// is written byte for byte as the same listing without them, in every
// format: the texts copied are only those the formats would write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/listing.h"
#include "calc/output_formats.h"
#include "text/numbers.h"

namespace pitank::calculator::test {
namespace {

// Cells as a table file may hold them: canonical two decimals and others.
const char* const cell_texts[] = {
    "2000.00",   "254.65",   "-254.65", "0.05",   "-0.05",     "0.50",  "10.10",  "999999.99",
    "1234567.8", "12345678", "3",       "100000", "120000",    "0.001", "0.0001", "14.175",
    "1.005",     "0.1",      "-1.5",    "0.00",   "-0.00",     "0",     "007.50", "-01.00",
    "+1.50",     "1.5e2",    "1E2",     "1e-5",   "99999.995", "0.005", "12",     "12.5000",
};

Listing listing_of_texts(bool with_texts)
{
    Listing listing;
    listing.columns = {
        {"two", "two", TextPlace::column},
        {"all", "all", TextPlace::column, true},
        {"word", "word", TextPlace::column},
    };
    for (const char* text : cell_texts) {
        const double x = parse_real(text).value();
        ListingRow row{{x, x, std::string(text)}, {}};
        if (with_texts) row.written = {text, text, text};
        listing.rows.push_back(row);
    }
    return listing;
}

TEST(WrittenTexts, ListAsTheNumbersAlone)
{
    const Listing with = listing_of_texts(true), without = listing_of_texts(false);
    for (const Format format : {Format::text, Format::csv, Format::json}) {
        for (const bool comma : {false, true}) {
            const Choice choice{{}, comma};
            EXPECT_EQ(format_listing(with, format, choice), format_listing(without, format, choice))
                << static_cast<int>(format) << (comma ? " with the decimal comma" : "");
        }
    }
}

}  // namespace
}  // namespace pitank::calculator::test
