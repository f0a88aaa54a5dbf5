#include "tests/hardening/checked_host.h"

#include "platform/program_stop.h"

namespace pitank::hardening {

int TablePrinter::write(std::string_view bytes)
{
    job_.append(bytes);
    return 0;
}

int TablePrinter::close()
{
    if (fault_.empty()) {
        std::string fault = table_.add(job_);
        if (fault.empty()) fault = table_.whole_lines();  // every job ends with a whole line
        if (!fault.empty()) fault_ = "printed table: " + fault;
    }
    job_.clear();
    return 0;
}

void CheckedHost::show(const VideoState& video)
{
    ScriptedHost::show(video);
    std::string fault = non_finite_on_screen(video);
    if (fault.empty()) fault = table_.check();
    if (fault.empty()) fault = printer_.fault();
    if (!fault.empty()) throw ProgramStop{check_failed, fault};
}

std::uint8_t CheckedHost::next_key()
{
    const std::uint8_t key = ScriptedHost::next_key();
    ++keys_read;
    return key;
}

}  // namespace pitank::hardening
