// What a temporary file does the same on every system: gathering the bytes
// and writing them with the platform's write of every byte.
#include "platform/temporary_file.h"

#include "platform/file_write.h"

namespace pitank {

namespace {
// Bytes gathered before they are written: few writes for many small pieces.
constexpr std::size_t gathered = 64 * 1024;
}  // namespace

bool TemporaryFile::write(std::string_view bytes)
{
    pending_ += bytes;
    return pending_.size() < gathered || flush();
}

bool TemporaryFile::flush()
{
    if (write_all(fd_.get(), pending_) != 0) return false;
    pending_.clear();
    return true;
}

}  // namespace pitank
