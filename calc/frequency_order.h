// Every frequency a request asks designs for, in order: the bands, the
// band plan's bands, the lists and the sweeps of the command line, each
// band given by its edges at its tuning frequency.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "calc/calc_request.h"
#include "calc/frequency_text.h"

namespace pitank::calculator {

// Reads a source of frequencies that is no text of the command line (a file,
// standard input), giving each to the action; the failure, or none.
using SourceReader =
    std::function<std::optional<std::string>(const FrequencySource&, const FrequencyAction&)>;

// Gives the action every frequency of the request in order until it stops:
// a band's with no text typed, at its tuning frequency, or for --analyse as
// its low edge, centre and high edge; a file or standard input through the
// reader (skipped without one); the failure the reader reports, or none.
std::optional<std::string> each_frequency(const Request& request, const FrequencyAction& action,
                                          const SourceReader& read_other = {});

}  // namespace pitank::calculator
