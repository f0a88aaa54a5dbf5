// A regular file opened for reading alone, as --table reads a table: a name
// that stands for a folder, a device, a FIFO or a socket is refused, and
// nothing waits, whatever stands there. One implementation for POSIX systems
// (platform/posix/) and one for Windows (platform/windows/).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/unique_fd.h"

namespace pitank {

enum class FileOpening : std::uint8_t {
    opened,
    unreadable,   // missing, or not to be read by this user
    not_regular,  // a folder, a device, a FIFO or a socket
};

class RegularFile {
public:
    // Opens the named file for reading when it is a regular file, at its
    // first byte; anything else is refused before it is read (or opened, when
    // it can be told by its name), and opening never waits.
    FileOpening open(const std::string& name);

    // Reads the next bytes into the buffer: how many, 0 at the file's end,
    // none when the read failed.
    std::optional<std::size_t> read(std::span<char> buffer);

    // Goes back to the file's first byte; false when it cannot.
    bool rewind();

private:
    UniqueFd fd_;
};

}  // namespace pitank
