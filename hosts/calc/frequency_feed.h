// The frequencies of a run, from wherever the command line gives them: its
// lists, files, standard input, sweeps or the bands, read as they are
// designed so that their number costs no memory.
#pragma once

#include <optional>
#include <string>

#include "calc/calc_request.h"
#include "calc/frequency_text.h"
#include "platform/temporary_file.h"

namespace pitank::calculator {

class FrequencyFeed {
public:
    // The frequencies of the request, which outlives the feed.
    explicit FrequencyFeed(const Request& request);

    // Reads every list once, checking it, and keeps standard input's in a
    // temporary file for the designs; the usage error the first problem
    // makes, or none.
    std::optional<std::string> check();

    // Gives the action every frequency in order until it stops: a band's
    // with no text typed, at its tuning frequency, or for --analyse as its
    // low edge, centre and high edge; the failure when a file no longer reads as it
    // did when checked, or none.
    std::optional<std::string> each(const FrequencyAction& action);

    // Whether a band given by its edges is among the frequencies; known
    // once they are checked.
    bool any_band() const { return any_band_; }

private:
    std::optional<std::string> read_source(const FrequencySource& source,
                                           const FrequencyAction& action, bool checking);

    const Request& request_;
    TemporaryFile input_;  // standard input's list, once read
    bool input_kept_ = false;
    bool any_band_ = false;
};

}  // namespace pitank::calculator
