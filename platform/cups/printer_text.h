// The table's CP866 text as the print service reads it: UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace pitank {

// The UTF-8 form of CP866 bytes for a printer: letters, lines and signs as
// their Unicode characters; control codes (CR, LF, ...) and DEL stay the
// control codes they are, so line ends keep their CR LF.
std::string printer_text(std::string_view cp866);

}  // namespace pitank
