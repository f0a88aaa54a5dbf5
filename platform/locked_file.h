// A file that one output appends to while every other writer of the same
// file waits: several programs can add rows to one table at the same time
// without losing, mixing or repeating any of them. The error numbers are
// the system's own: errno, or GetLastError on Windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
    // Adds the bytes at the end; 0, or the errno of the failed write.
    int write(std::string_view bytes);
    // Lets the file and its lock go; 0, or the errno of a failed close, when
    // the file stays held so that take_back can still undo this output.
    int close();
    // Removes what this output wrote and lets the file go: the file cut back
    // to its length at the lock, or removed when this output created it and
    // nobody wrote to it first. A symbolic link of that name always stays.
    // False when the file could not be put back.
    [[nodiscard]] bool take_back();

private:
    UniqueFd fd_;
    std::string created_path_;  // the file this output made, else empty
    std::int64_t length_ = 0;
};

}  // namespace pitank
