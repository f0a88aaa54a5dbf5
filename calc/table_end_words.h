// What pitank-calc tells of a table file's end when it adds rows to it, in
// the user's language: for --append, and for the page that adds them to the
// bytes of a file it was handed.
#pragma once

#include <string>
#include <string_view>

#include "design/table_reading.h"

namespace pitank::calculator {

// The line that tells how the named file's torn end was mended before the
// rows; empty when it was not torn.
std::string mended_end_words(std::string_view file, design::TornEnd torn);

// The line that tells why the named file is no table to add rows to, and
// that nothing was appended.
std::string not_a_table_words(std::string_view file, design::TableFault fault);

}  // namespace pitank::calculator
