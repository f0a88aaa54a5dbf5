// Text files and the printer device, with the pending I/O code: a failed
// operation leaves its code pending, every further file operation then does
// nothing until io_result() takes the code or the I/O check stops the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/locked_file.h"
#include "platform/unique_fd.h"

namespace pitank {

// I/O codes, as the program reports them.
inline constexpr int io_file_not_found = 2;
inline constexpr int io_path_not_found = 3;
inline constexpr int io_access_denied = 5;
inline constexpr int io_disk_write_error = 101;
inline constexpr int io_file_not_open = 103;
inline constexpr int io_file_not_open_for_output = 105;

enum class FileMode : std::uint8_t { closed, input, output };

struct TextFile {
    std::string name;
    FileMode mode = FileMode::closed;
    bool device = false;  // bound to the printer "PRN"
    UniqueFd fd;
    LockedFile shared;          // the file while append_exclusive holds it
    std::string pending_bytes;  // written, sent to the file at close
    std::int64_t length_at_open = 0;
};

// Binds the file to a name; "PRN" (in any case) is the printer.
void assign(TextFile& f, std::string_view name);
// Opens an existing file for reading; a missing one leaves code 2 pending.
void reset(TextFile& f);
// Creates or empties the file, or opens the printer, for writing.
void rewrite(TextFile& f);
// Opens an existing file for writing after its last byte.
void append(TextFile& f);
// Opens the file for writing after its last byte, creating it when missing,
// and keeps every other writer of it waiting until close or abandon.
void append_exclusive(TextFile& f);
// Up to count bytes from the offset of a file that append_exclusive holds,
// as they are now (none of a device or a FIFO); on a failure none, and the
// code is pending.
std::string read_held(TextFile& f, std::int64_t offset, std::size_t count);
// Cuts a file that append_exclusive holds back to the length, less than it
// had: file_length then gives that length, and abandon puts the file back
// as cut.
void cut_held(TextFile& f, std::int64_t length);
// Sends what was written so far to a file that append_exclusive holds, and
// keeps holding it for more: a long output goes out in pieces under one lock.
// On a failure the code is pending and the file stays held for abandon.
void send_held(TextFile& f);
// Sends what was written and closes the file; while a code is pending it
// only lets the file go. A file opened by append_exclusive whose bytes did
// not all go out stays held for abandon.
void close(TextFile& f);
// Closes the file without sending what was written. A file opened by
// append_exclusive is put back as it was before: what this output wrote is
// removed, the rows of other writers stay. The printer is only closed.
// False when the file could not be put back.
bool abandon(TextFile& f);
// The length in bytes of the file when it was opened; for append_exclusive,
// when it was locked.
std::int64_t file_length(const TextFile& f);

void write_text(TextFile& f, std::string_view text);
void write_line(TextFile& f);

// The pending code, which it clears; 0 when all is well.
int io_result();
// Leaves a code pending unless one already is.
void set_io_code(int code);
// The I/O check: a pending code stops the program with a run-time error.
void io_check(std::string_view location);

// No code pending (a fresh program).
void reset_io();

}  // namespace pitank
