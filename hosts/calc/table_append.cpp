#include "hosts/calc/table_append.h"

#include "platform/host.h"
#include "platform/text_file.h"
#include "record/globals.h"
#include "report/table_writer.h"

namespace pitank::calculator {

namespace {
// The table writer confirms a row with tones and tells a failure in a
// message box that waits for a key: here nobody hears or reads them, so the
// tones go nowhere and the box is closed at once.
class QuietHost final : public Host {
public:
    void show(const VideoState&) override {}
    std::uint8_t next_key() override { return ' '; }
    void speaker_on(std::uint16_t) override {}
    void speaker_off() override {}
    void wait(std::uint32_t) override {}
};

// What the writer offers next after a row it confirmed (a failed one leaves
// the output item offered, to try again).
constexpr std::int16_t item_after_a_written_row = 2;
}  // namespace

bool append_rows(std::string_view file_name, const std::vector<design::TableRow>& rows)
{
    static QuietHost quiet;
    attach_host(quiet);
    assign(result_file, file_name);
    default_menu_item = 0;
    output_rows_to_file(rows);
    return default_menu_item == item_after_a_written_row;
}

}  // namespace pitank::calculator
