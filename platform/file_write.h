// Writing bytes to an open file, with the process's file-size limit taken as
// a write error like a full disk rather than as the end of the program.
#pragma once

#include <string_view>

namespace pitank {

// Writes every byte to the descriptor; 0, or the errno of the write that
// failed (EFBIG at the file-size limit). SIGXFSZ is ignored meanwhile, or,
// while it is held back, the one the write itself raised is taken back.
int write_all(int fd, std::string_view bytes);

}  // namespace pitank
