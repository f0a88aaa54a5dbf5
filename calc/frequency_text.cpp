#include "calc/frequency_text.h"

#include <utility>

#include "calc/calc_texts.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

// No number is this long: its text is not kept whole for the message.
constexpr std::size_t longest_item = 4096;

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool plain_digits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Two whole numbers with a comma between them ("14,2") are just as well one
// frequency with a decimal comma, the way it is written in Russian: designing
// for 14 and 2 MHz would silently answer another question, so it is refused.
bool reads_as_decimal_comma(std::string_view value)
{
    const std::size_t comma = value.find(',');
    return comma != std::string_view::npos &&
           value.find(',', comma + 1) == std::string_view::npos &&
           plain_digits(value.substr(0, comma)) && plain_digits(value.substr(comma + 1));
}

}  // namespace

FrequencyText::FrequencyText(std::string place, bool blanks_separate, FrequencyAction action)
    : place_(std::move(place)), blanks_separate_(blanks_separate), action_(std::move(action))
{
}

bool FrequencyText::feed(std::string_view piece)
{
    for (const char c : piece) {
        if (problem_ || stopped_) return false;
        if (c == ',') {
            if (!end_word()) return false;
            if (++commas_ >= 2 || !any_item_) return fail(texts::empty_list_item(where()));
            if (chunk_.size() < longest_item) chunk_ += c;
        } else if (blanks_separate_ && is_blank(c)) {
            if (!end_word() || !end_chunk()) return false;
            if (c == '\n') ++line_;
        } else {
            if (word_.size() >= longest_item) return fail(texts::not_a_number(where(), word_));
            word_ += c;
            if (chunk_.size() < longest_item)
                chunk_ += c;
            else
                chunk_long_ = true;
        }
    }
    return !problem_ && !stopped_;
}

bool FrequencyText::finish()
{
    if (problem_ || stopped_ || !end_word() || !end_chunk()) return false;
    if (commas_ > 0 || (!blanks_separate_ && !any_item_))
        return fail(texts::empty_list_item(where()));
    return true;
}

bool FrequencyText::end_word()
{
    if (word_.empty()) return true;
    Frequency frequency;
    if (const auto band = band_item(word_)) {
        if (!(band->low > 0 && band->low < band->high))
            return fail(texts::bad_band(where(), word_));
        frequency.band = band;
    } else {
        const auto number = parse_real(word_);
        if (!number) return fail(texts::not_a_number(where(), word_));
        frequency = Frequency{*number, word_, std::nullopt};
    }
    any_item_ = true;
    commas_ = 0;
    const bool going_on = action_(frequency);
    word_.clear();
    stopped_ = !going_on;
    return going_on;
}

std::optional<design::Band> band_item(std::string_view item)
{
    for (std::size_t dash = 1; dash < item.size(); ++dash) {
        if (item[dash] != '-' || item[dash - 1] == 'e' || item[dash - 1] == 'E') continue;
        const auto low = parse_real(item.substr(0, dash));
        const auto high = parse_real(item.substr(dash + 1));
        if (!low || !high) return std::nullopt;
        return design::Band{"", *low, *high};
    }
    return std::nullopt;
}

bool FrequencyText::end_chunk()
{
    const bool refused = !chunk_long_ && reads_as_decimal_comma(chunk_);
    if (refused) return fail(texts::decimal_comma(where(), chunk_));
    chunk_.clear();
    chunk_long_ = false;
    return true;
}

bool FrequencyText::fail(std::string message)
{
    problem_ = std::move(message);
    return false;
}

std::string FrequencyText::where() const
{
    return blanks_separate_ ? place_ + ":" + std::to_string(line_) : place_;
}

std::optional<std::string> read_frequency_list(std::string_view text, std::string_view option,
                                               const FrequencyAction& action)
{
    FrequencyText list{std::string(option), false, action};
    if (list.feed(text)) list.finish();
    return list.problem();
}

}  // namespace pitank::calculator
