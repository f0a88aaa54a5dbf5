// The hosts' own messages in the user's language, through GNU gettext; the
// web build looks them up in the catalogues it carries (message_language.h),
// and the Windows build shows every message as it is written. The program's
// screens are not translated: they stay as they are.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace pitank {

// With gettext: takes the messages' language from the locale (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) and finds the translations of the installed
// program, or those in TEXTDOMAINDIR when it is set. Without: does nothing.
// Only the message category is taken from the locale, and the messages are
// UTF-8; numbers are written as the program always wrote them.
void use_messages();

// The message in the user's language; the message itself when there is no
// translation.
const char* tr(const char* message);

// The same for a message held as a view (it need not end in a NUL).
std::string translated(std::string_view message);

// The format with each "%s" replaced by the next value, in order.
std::string filled(std::string_view format, std::initializer_list<std::string_view> values);

// A text the user gave (an argument, a value), in the quotation marks of the
// user's language.
std::string quoted(std::string_view text);

// The one line of every program's usage error, in the user's language:
// "PROGRAM: PROBLEM (see PROGRAM --help)".
std::string usage_line(std::string_view program, std::string_view problem);

// Marks a text that is translated later, with tr, for the message catalogue.
constexpr const char* translatable(const char* text)
{
    return text;
}

}  // namespace pitank
