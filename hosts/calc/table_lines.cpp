#include "hosts/calc/table_lines.h"

#include <algorithm>

#include "design/table_text.h"

namespace pitank::calculator {

namespace {

// Bytes in the longest line a table holds, with its line end.
constexpr std::size_t longest_line = design::line_width + design::table_line_end.size();
// Bytes read at a time: many lines, for few reads.
constexpr std::size_t piece = 64 * 1024;

FileLine line_of(std::string_view text)
{
    if (text.ends_with('\r')) text.remove_suffix(1);
    return {FileLine::Kind::line, text};
}

}  // namespace

TableLines::TableLines(RegularFile& file) : file_(file), buffer_(piece) {}

FileLine TableLines::next()
{
    for (;;) {
        const std::string_view held(buffer_.data() + start_, end_ - start_);
        if (const std::size_t end = held.substr(0, longest_line).find('\n');
            end != std::string_view::npos) {
            start_ += end + 1;
            return line_of(held.substr(0, end));
        }
        if (held.size() >= longest_line) return {FileLine::Kind::too_long, {}};
        if (at_end_) {
            start_ = end_;
            return held.empty() ? FileLine{} : line_of(held);
        }
        // The line begun goes to the front, and the rest of the piece is read.
        if (start_ > 0) std::copy(held.begin(), held.end(), buffer_.begin());
        start_ = 0;
        end_ = held.size();
        const auto got = file_.read(std::span(buffer_).subspan(end_));
        if (!got) return {FileLine::Kind::unreadable, {}};
        at_end_ = *got == 0;
        end_ += *got;
    }
}

}  // namespace pitank::calculator
