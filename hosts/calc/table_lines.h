// The lines of a table file, read from where the file stands a piece at a
// time: what is held is one piece, whatever the file's size or the length
// of its lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/regular_file.h"

namespace pitank::calculator {

struct FileLine {
    enum class Kind : std::uint8_t {
        line,        // text holds it
        too_long,    // longer than any line of a table
        end,         // the file has no more lines
        unreadable,  // reading failed
    };
    Kind kind = Kind::end;
    std::string_view text;  // a line without its line end, until the next line is read
};

class TableLines {
public:
    // The lines of the file from where it stands.
    explicit TableLines(RegularFile& file);

    // The next line without its line end (LF, or CR LF; the last line may
    // have none); a line longer than a table line with its CR LF is too long
    // as soon as that many bytes are read, and the lines end there.
    FileLine next();

private:
    RegularFile& file_;
    std::vector<char> buffer_;
    std::size_t start_ = 0;  // the first byte not yet given as a line
    std::size_t end_ = 0;    // after the last byte read
    bool at_end_ = false;
};

}  // namespace pitank::calculator
