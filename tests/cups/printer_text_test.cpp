#include "platform/cups/printer_text.h"

#include <gtest/gtest.h>

#include "text/cp866.h"

namespace pitank {
namespace {

struct TextCase {
    std::string_view cp866;
    std::string_view utf8;
};

// Letters, box lines and signs become their Unicode characters; the codes
// that a screen shows as pictures stay control codes for the printer.
TEST(PrinterText, GivesThePrinterUtf8AndKeepsControlCodes)
{
    const TextCase cases[] = {
        {"│Напряжение│ анода, В"_cp, "│Напряжение│ анода, В"},
        {"╥═╬╡╞╪┌┐└┘├┤"_cp, "╥═╬╡╞╪┌┐└┘├┤"},
        {"мкГн Ом пФ МГц"_cp, "мкГн Ом пФ МГц"},
        // 0xF2-0xFF are the screen font's schematic symbols; printed they are
        // plain CP866 again.
        {"Ёё°∙·√№¤■"_cp, "Ёё°∙·√№¤■"},
        {"\xFF", "\u00A0"},
        {"  ──    \r\n"_cp, "  ──    \r\n"},
        {std::string_view("\x00\x01\x0C\x1B\x7F", 5), std::string_view("\x00\x01\x0C\x1B\x7F", 5)},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(printer_text(c.cp866), c.utf8);
    }
}

}  // namespace
}  // namespace pitank
