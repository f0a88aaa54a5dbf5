// Typing one value into a one-row field, and echoing it formatted.
#pragma once

#include <cstdint>
#include <string_view>

namespace pitank {

// A field: its one-row window, its echo format, and where a stop is reported.
struct EntryField {
    std::int16_t x1, x2, y;
    int width, decimals;
    std::string_view location;
};

// Clears the field in entry_attr, reads a number into value and echoes it.
// A typed value that is no number sounds an error tone and is read again.
void read_field(const EntryField& field, double& value);

}  // namespace pitank
