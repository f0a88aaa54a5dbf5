// The hosts' messages where GNU gettext is not at hand (the Windows build:
// Debian has no libintl for mingw-w64): every message as it is written.
#include "messages/messages.h"

namespace pitank {

void use_messages() {}

const char* tr(const char* message)
{
    return message;
}

std::string translated(std::string_view message)
{
    return std::string(message);
}

}  // namespace pitank
