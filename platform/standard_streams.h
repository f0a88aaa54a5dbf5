// Standard input, output and error as the programs use them: bytes exactly as
// they are, so that key codes, screen dumps and tables are the same on every
// system; and text that goes to a console shows as its characters there.
#pragma once

#include <cstdio>
#include <string_view>

namespace pitank {

// Makes the three standard streams pass every byte unchanged (no line-end
// translation), and what std::cout and std::cerr write to a console go out
// as write_text sends it; call it first in main.
void use_binary_streams();

// Writes UTF-8 text to the stream and flushes it: to a console through the
// console's own characters, so that each shows whatever the console's code
// page (a Windows console takes bytes in its code page); to a file or a pipe
// as the bytes they are. 0, or the error number when the text was not
// written whole.
int write_text(std::FILE* stream, std::string_view text);

}  // namespace pitank
