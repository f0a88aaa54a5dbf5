// The messages' language of a build that carries its catalogues rather than
// finding them through the locale (the web build): its page chooses it.
#pragma once

#include <string_view>

namespace pitank {

// Takes the messages of the language ("ru"; "en" or any without a catalogue
// for the messages as written) from now on.
void use_message_language(std::string_view language);

}  // namespace pitank
