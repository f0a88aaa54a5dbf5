/*
 * Holds the attached host by address only, so it must outlive every use through host().
 */
#include "platform/host.h"

#include <stdexcept>

namespace pitank {

namespace {
Host* current_host = nullptr;
}

void attach_host(Host& h)
{
    current_host = &h;
}

Host& host()
{
    if (current_host == nullptr) throw std::logic_error("no host attached");
    return *current_host;
}

}  // namespace pitank
