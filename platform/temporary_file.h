// A file of the program's own that no name leads to and that goes when it is
// closed, for what waits on its way out without being held in memory. One
// implementation for POSIX systems (platform/posix/) and one for Windows
// (platform/windows/).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/unique_fd.h"

namespace pitank {

class TemporaryFile {
public:
    // Makes a new empty file in the system's folder for temporary files;
    // false when none can be made.
    bool open();

    // Adds the bytes after those written; false when they cannot be kept.
    bool write(std::string_view bytes);

    // Goes back to the first byte, everything written kept; false when it
    // cannot.
    bool rewind();

    // Reads the next bytes into the buffer: how many, 0 at the end, none
    // when the read failed.
    std::optional<std::size_t> read(std::span<char> buffer);

private:
    bool flush();

    UniqueFd fd_;
    std::string pending_;  // written, not yet in the file
};

}  // namespace pitank
