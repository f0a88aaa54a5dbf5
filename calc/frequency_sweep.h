// --sweep START:STOP:STEP: every step of a range of frequencies, worked out
// in decimal from the texts given, so that 0.1:0.3:0.1 ends at 0.3.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/frequency_text.h"

namespace pitank::calculator {

// The usage error that the sweep's text makes (not START:STOP:STEP in the
// number syntax, with 0 <= START <= STOP and STEP above 0); none when it is
// usable.
std::optional<std::string> sweep_problem(std::string_view text, std::string_view option);

// Gives the action START + i * STEP for i = 0, 1, ... while it is not past
// STOP, each as its decimal text and the double that text reads as; stops
// when the action does. The text must be usable.
void sweep_frequencies(std::string_view text, const FrequencyAction& action);

}  // namespace pitank::calculator
