// The figures of a design that stay the same at every frequency of a
// listing, by the options that shape it: the text shows them once, above
// the table, and the table only what changes with the frequency.
#pragma once

#include <string_view>

#include "calc/design_fields.h"

namespace pitank::calculator {

// Whether the field of this csv name is, for every design of this shape,
// the same at every frequency (whatever the frequencies are).
bool steady_at_every_frequency(std::string_view field, const DesignShape& shape);

}  // namespace pitank::calculator
