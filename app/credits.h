// The one-line credits banner of the settings dialog.
#pragma once

#include <string_view>

#include "text/cp866.h"

namespace pitank {

inline constexpr std::string_view credits_banner =
    "pitank 1.0: расчет выходного П-контура и катушки лампового КВ передатчика"_cp;

}  // namespace pitank
