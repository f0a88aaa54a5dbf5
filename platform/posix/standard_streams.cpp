// POSIX streams already carry bytes unchanged, and a terminal takes UTF-8.
#include "platform/standard_streams.h"

#include <cerrno>

namespace pitank {

void use_binary_streams() {}

int write_text(std::FILE* stream, std::string_view text)
{
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    if (std::fflush(stream) != 0 || !written || std::ferror(stream))
        return errno != 0 ? errno : EIO;
    return 0;
}

}  // namespace pitank
