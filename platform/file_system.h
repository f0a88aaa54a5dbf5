// What the text files ask of the operating system: opening a file by its
// name, and the I/O code of a failure. One implementation for POSIX systems
// (platform/posix/) and one for Windows (platform/windows/).
//
// An "error code" here and in the other headers of the platform is the
// system's own number for a failure: errno on POSIX systems, GetLastError's
// on Windows. Only io_code_for reads it; the program sees its I/O codes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/unique_fd.h"

namespace pitank {

enum class OpenFor : std::uint8_t {
    reading,          // an existing file
    writing_emptied,  // created, or emptied when it exists
    appending,        // an existing file, every write after its last byte
};

// Opens the named file into fd and gives its length; 0, or the error code
// of the failure. A folder is no text file: it is refused as access denied.
// Opening never waits for another program (a FIFO without a reader fails at
// once).
int open_file(const std::string& name, OpenFor how, UniqueFd& fd, std::int64_t& length);

// The error code of the system call that has just failed.
int last_error();

// The program's I/O code for an error code; otherwise for one it does not
// know, 0 for 0.
int io_code_for(int error, int otherwise);

}  // namespace pitank
