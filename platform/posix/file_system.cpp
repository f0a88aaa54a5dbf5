// Opening files and naming their failures on POSIX systems.
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/text_file.h"

namespace pitank {

namespace {
int flags_for(OpenFor how)
{
    switch (how) {
        case OpenFor::reading:
            return O_RDONLY;
        case OpenFor::writing_emptied:
            return O_WRONLY | O_CREAT | O_TRUNC;
        case OpenFor::appending:
            return O_WRONLY | O_APPEND;
    }
    return O_RDONLY;
}
}  // namespace

int open_file(const std::string& name, OpenFor how, UniqueFd& fd, std::int64_t& length)
{
    // Opening a FIFO of that name waits for its other end, for ever if none
    // comes: open without waiting (with no reader it fails at once), then
    // let the writes wait as on any file.
    const int opened = ::open(name.c_str(), flags_for(how) | O_CLOEXEC | O_NONBLOCK, 0666);
    if (opened < 0) return errno;
    fd.reset(opened);
    if (const int status = ::fcntl(opened, F_GETFL); status >= 0)
        (void)::fcntl(opened, F_SETFL, status & ~O_NONBLOCK);
    struct stat st {};
    if (::fstat(opened, &st) == 0 && S_ISDIR(st.st_mode)) {  // a folder is no text file
        fd.reset();
        return EISDIR;
    }
    length = st.st_size;
    return 0;
}

int last_error()
{
    return errno;
}

int io_code_for(int error, int otherwise)
{
    switch (error) {
        case 0:
            return 0;
        case ENOENT:
            return io_file_not_found;
        case ENOTDIR:
            return io_path_not_found;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return io_access_denied;
        case ENOSPC:
        case EIO:
        case EDQUOT:
        case EFBIG:
            return io_disk_write_error;
        default:
            return otherwise;
    }
}

}  // namespace pitank
