// A list of frequencies as text: items separated by commas (and, in a file,
// by blanks and line ends), read a piece at a time so that a list of any
// length is never held whole.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "design/band_plan.h"

namespace pitank::calculator {

// One frequency of a list: its value and its text as written; for a band
// given by its edges, the band (its value is then its tuning frequency,
// 0 until the feed gives it).
struct Frequency {
    double value = 0;
    std::string_view typed;
    std::optional<design::Band> band;
};

// A band item of a list, LOW-HIGH in MHz: its edges, or none when the item
// is not two numbers with a dash between them. The dash is the first that
// is neither a sign at the start nor one of an exponent.
std::optional<design::Band> band_item(std::string_view item);

// What is done with each frequency read; false stops the reading.
using FrequencyAction = std::function<bool(const Frequency&)>;

class FrequencyText {
public:
    // A list whose problems name `place` (the option, and for a file its
    // name); blanks and line ends separate its items when they may.
    FrequencyText(std::string place, bool blanks_separate, FrequencyAction action);

    // Reads the next piece of the list; false when the list has a problem
    // or the action stopped it.
    bool feed(std::string_view piece);

    // Ends the list; false when it has a problem or the action stopped it.
    bool finish();

    // The usage error that stopped the list, if one did.
    const std::optional<std::string>& problem() const { return problem_; }

private:
    bool end_word();
    bool end_chunk();
    bool fail(std::string message);
    std::string where() const;

    std::string place_;
    bool blanks_separate_;
    FrequencyAction action_;
    std::string word_;   // the item being read
    std::string chunk_;  // the text since the last blank, while it may be "14,2"
    bool chunk_long_ = false;
    std::size_t commas_ = 0;  // commas since the last item
    bool any_item_ = false;
    std::size_t line_ = 1;
    std::optional<std::string> problem_;
    bool stopped_ = false;
};

// Reads a whole list given as one text (the value of -f).
std::optional<std::string> read_frequency_list(std::string_view text, std::string_view option,
                                               const FrequencyAction& action);

}  // namespace pitank::calculator
