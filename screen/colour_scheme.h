// The colours the screens draw in: attributes for boxes and fields, and the
// markup codes of the lines that colour themselves.
#pragma once

#include <cstdint>
#include <string_view>

namespace pitank {

// Ten attributes and eight markup colour codes ("$" and two hex digits).
struct ColourScheme {
    std::uint8_t menu_bar_attr;
    std::uint8_t panel_attr;
    std::uint8_t desktop_attr;
    std::uint8_t shadow_attr;
    std::uint8_t entry_attr;
    std::uint8_t circuit_attr;
    std::uint8_t result_attr;
    std::uint8_t menu_attr;
    std::uint8_t alert_attr;
    std::uint8_t alert_text_attr;
    std::string_view unit_code;
    std::string_view label_code;
    std::string_view former_end_code;
    std::string_view winding_code;
    std::string_view note_code;
    std::string_view advice_code;
    std::string_view entry_code;
    std::string_view result_code;
};

// The scheme the screens draw in, chosen at start-up (zero until then).
extern ColourScheme scheme;

}  // namespace pitank
