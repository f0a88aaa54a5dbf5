// Writing bytes to an open file on Windows. There is no file-size signal to
// keep off here: a write that cannot go on fails like a full disk.
#include "platform/file_write.h"

#include <io.h>
#include <windows.h>

#include <algorithm>

namespace pitank {

int write_all(int fd, std::string_view bytes)
{
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
        if (!WriteFile(h, bytes.data(), chunk, &written, nullptr))
            return static_cast<int>(GetLastError());
        bytes.remove_prefix(written);
    }
    return 0;
}

}  // namespace pitank
