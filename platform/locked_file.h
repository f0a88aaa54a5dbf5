// A file that one output appends to while every other writer of the same
// file waits: several programs can add rows to one table at the same time
// without losing, mixing or repeating any of them. The error numbers are
// the system's own: errno, or GetLastError on Windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/stop_hold.h"
#include "platform/unique_fd.h"

namespace pitank {

class LockedFile {
public:
    // Opens the file named for writing after its last byte, creating it when
    // it is missing (through a dangling symbolic link, its target), and waits
    // until no other writer holds it. Opens again when, meanwhile, the name
    // came to stand for another file. 0, or the errno of the failure.
    int open(std::string_view name);
    bool is_open() const { return static_cast<bool>(fd_); }
    // The file's length when the lock was taken: what others wrote before.
    std::int64_t length_at_lock() const { return length_; }
    // Up to count bytes of the file from the offset, read through a
    // descriptor of its own (none of a device or a FIFO); 0, or the error.
    int read(std::int64_t offset, std::size_t count, std::string& bytes) const;
    // Cuts the file back to the length, less than at the lock: what lay
    // beyond, no writer finished. The length at the lock becomes that length,
    // so that take_back keeps the cut. 0, or the error.
    int cut(std::int64_t length);
    // Adds the bytes at the end; 0, or the errno of the failed write. From
    // the first byte on, the stops are held back (StopHold) until the file
    // is whole again: closed, or taken back.
    int write(std::string_view bytes);
    // Lets the file and its lock go; 0, or the error of a failed close, when
    // the file stays held so that take_back can still undo this output. A
    // stop asked for during the output fails it the same way (EINTR, or
    // ERROR_OPERATION_ABORTED), so that the output is taken back first.
    int close();
    // Removes what this output wrote and lets the file go: the file cut back
    // to its length at the lock, or removed when this output created it and
    // nobody wrote to it first. A symbolic link of that name always stays.
    // False when the file could not be put back.
    [[nodiscard]] bool take_back();

private:
    std::unique_ptr<StopHold> hold_;  // let go after the file
    UniqueFd fd_;
    std::string path_;          // the name opened
    std::string created_path_;  // the file this output made, else empty
    std::int64_t length_ = 0;
};

}  // namespace pitank
