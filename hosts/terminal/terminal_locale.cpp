#include "hosts/terminal/terminal_locale.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace pitank {

void use_terminal_locale()
{
    std::setlocale(LC_ALL, "");
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace pitank
