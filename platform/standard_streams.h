// Standard input, output and error as the programs use them: bytes exactly as
// they are, so that key codes, screen dumps and tables are the same on every
// system.
#pragma once

namespace pitank {

// Makes the three standard streams pass every byte unchanged (no line-end
// translation); call it first in main.
void use_binary_streams();

}  // namespace pitank
