// Numbers read from what the user types, in the program's number syntax.
#pragma once

namespace pitank {

// The I/O code of a typed value that is no number.
inline constexpr int io_invalid_number = 106;

// Reads a number from typed lines: skips blanks and line ends, takes the next
// run of characters above 32. A run that is no number, or longer than 64
// characters, gives 0 and leaves code 106 pending.
double read_real();

// Discards the rest of the typed line after a read_real.
void discard_line();

// Forgets any typed input not yet read.
void reset_typed_input();

}  // namespace pitank
