#include <libintl.h>

#include <clocale>
#include <cstdlib>

#include "messages/messages.h"

namespace pitank {

namespace {
constexpr const char* text_domain = "pitank";
}  // namespace

void use_messages()
{
    // The character category stays as the program has it: in a window
    // program it decides how SDL names the window to X11. The messages are
    // UTF-8 whatever it says, as the terminals of today are.
    std::setlocale(LC_MESSAGES, "");
    // TEXTDOMAINDIR, as gettext(1) reads it, lets a program that is not
    // installed yet find the translations of its build.
    const char* folder = std::getenv("TEXTDOMAINDIR");
    ::bindtextdomain(text_domain, folder != nullptr && *folder != '\0' ? folder : PITANK_LOCALEDIR);
    ::bind_textdomain_codeset(text_domain, "UTF-8");
    ::textdomain(text_domain);
}

const char* tr(const char* message)
{
    return ::dgettext(text_domain, message);
}

std::string translated(std::string_view message)
{
    if (message.empty()) return {};  // gettext gives the catalogue's header for ""
    return tr(std::string(message).c_str());
}

}  // namespace pitank
