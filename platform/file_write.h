// Writing bytes to an open file, with the process's file-size limit taken as
// a write error like a full disk rather than as the end of the program.
#pragma once

#include <string_view>

namespace pitank {

// Writes every byte to the descriptor; 0, or the error code (file_system.h)
// of the write that failed. At a POSIX system's file-size limit that is
// EFBIG, a disk write error to io_code_for: SIGXFSZ is ignored meanwhile,
// or, while it is held back, the one the write itself raised is taken back.
int write_all(int fd, std::string_view bytes);

}  // namespace pitank
