#include "screen/entry_field.h"

#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "screen/cells.h"
#include "screen/colour_scheme.h"
#include "screen/tone.h"
#include "text/numbers.h"

namespace pitank {

namespace {
// Reads a number in the cleared field; false when what was typed was none.
bool read_number(double& value)
{
    const double typed = read_real();
    discard_line();
    if (io_result() == io_invalid_number) return false;
    value = typed;
    return true;
}
}  // namespace

void read_field(const EntryField& field, double& value)
{
    for (;;) {
        clear_box(field.x1, field.y, field.x2, field.y, scheme.entry_attr);
        if (read_number(value)) break;
        tone(200, 150);  // a typo costs a beep, not the session
    }
    write_text(format_real(value, field.width, field.decimals));
    io_check(field.location);
}

}  // namespace pitank
