#include "calc/text_lines.h"

#include <algorithm>

namespace pitank::calculator {

namespace {

// The place in the line after its first `columns` characters (the end when
// it has no more).
std::size_t place_after(std::string_view line, std::size_t columns)
{
    std::size_t shown = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if ((line[i] & 0xC0) != 0x80 && shown++ == columns) return i;
    return line.size();
}

// One line broken at its spaces into lines of `columns`.
std::string wrapped_line(std::string_view line, std::size_t columns, std::size_t indent)
{
    constexpr auto none = std::string_view::npos;
    std::string out;
    std::string lead;  // the indent of the lines after the first
    // The first line's own indent is no place to break it.
    std::size_t first_word = std::min(line.find_first_not_of(' '), line.size());
    while (lead.size() + shown_width(line) > columns) {
        const std::size_t limit = place_after(line, columns - std::min(columns, lead.size()));
        std::size_t cut = line.rfind(' ', limit);
        if (cut == none || cut <= first_word) cut = line.find(' ', limit);  // a word too wide
        if (cut == none) break;
        std::string_view head = line.substr(0, cut);
        while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
        out += lead + std::string(head);
        const std::size_t next = line.find_first_not_of(' ', cut);
        if (next == none) return out;
        out += "\n";
        line = line.substr(next);
        lead.assign(indent, ' ');
        first_word = 0;
    }
    return out + lead + std::string(line);
}

}  // namespace

std::size_t shown_width(std::string_view s)
{
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string packed_lines(const std::vector<std::string>& items, std::size_t columns)
{
    std::string out, line;
    for (const std::string& item : items) {
        if (!line.empty() && shown_width(line) + 2 + shown_width(item) > columns) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : "  ") + item;
    }
    return line.empty() ? out : out + line + "\n";
}

std::string wrapped_lines(std::string_view text, std::size_t columns, std::size_t indent)
{
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        out += wrapped_line(text.substr(start, end - start), columns, indent);
        if (end == std::string_view::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

}  // namespace pitank::calculator
