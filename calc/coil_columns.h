// The coil's columns, the same for a design's coil and the coil calculator's:
// each field's name, head and place written once.
#pragma once

#include "calc/calc_texts.h"
#include "calc/listing.h"

namespace pitank::calculator::coil_columns {

inline constexpr Column diameter{"diameter_cm", texts::head_diameter_cm, TextPlace::heading};
inline constexpr Column length{"length_cm", texts::head_length_cm, TextPlace::heading};
inline constexpr Column method{"coil_method", texts::head_coil_method, TextPlace::method};
inline constexpr Column turns{"turns", texts::head_turns, TextPlace::column};
inline constexpr Column turns_classic{"turns_classic", texts::head_turns_classic,
                                      TextPlace::column};
inline constexpr Column turns_exact{"turns_exact", texts::head_turns_exact, TextPlace::column};
inline constexpr Column wire{"wire_mm", texts::head_wire, TextPlace::column};
inline constexpr Column wire_fits{"wire_fits", texts::head_fits, TextPlace::column};
// Beyond the columns of old, csv and json only unless --fields asks.
inline constexpr Column turns_round_wire{"turns_round_wire", texts::head_turns_round_wire,
                                         TextPlace::hidden};

}  // namespace pitank::calculator::coil_columns
