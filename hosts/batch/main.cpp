// pitank-batch: the whole program driven by key codes on standard input.
#include <span>

#include "app/run.h"
#include "hosts/batch/batch_host.h"
#include "hosts/common/command_line.h"
#include "messages/messages.h"
#include "platform/printer/system_printer.h"
#include "platform/standard_streams.h"

namespace {

// The doubled backslashes print as single ones, so the sample printf line can be copied into a
// shell as shown. The exit statuses listed here must agree with the code: 3, and 1 for a failed
// dump, are set in BatchHost::next_key.
constexpr const char* help_text = pitank::translatable(
    "Usage: pitank-batch < KEYS\n"
    "       pitank-batch --help | --version\n"
    "\n"
    "Runs pitank's full-screen program on key codes read from standard input,\n"
    "for scripts and tests; the table goes to result.tbl in the current folder.\n"
    "\n"
    "Key codes: \\r Enter, \\x1b Esc, \\b Backspace, a space, digits and letters\n"
    "as themselves, \\0H Up and \\0P Down. The typical design:\n"
    "  printf '\\r2000\\r400\\r12\\r14.2\\r75\\r\\r5\\r7\\r \\r\\x1b' | pitank-batch\n"
    "\n"
    "When the input ends while the program waits for a key, the screen goes to\n"
    "standard output: 25 lines of text, an empty line, 25 lines of attribute\n"
    "bytes in hexadecimal, and \"cursor C R\". Each tone goes to standard error\n"
    "as \"tone HZ MS\".\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 at the end of a run; 1 when the screen cannot be written;\n"
    "2 for a bad argument; 3 when the input ends while the program waits for a\n"
    "key; 128+N after signal N.\n");

}  // namespace

int main(int argc, char** argv)
{
    // Comes before the first byte is read or written: a key code such as \r must arrive unchanged,
    // and a text-mode stream may translate it.
    pitank::use_binary_streams();
    pitank::use_messages();
    // The span leaves out argv[0]: with argc 3 it holds two arguments.
    const pitank::CommandLine line = pitank::read_command_line(
        std::span(argv + 1, static_cast<std::size_t>(argc - 1)), "pitank-batch", help_text, {});
    // A status set here ends the run before a host exists or a key is read.
    if (line.end_status) return *line.end_status;
    pitank::batch::BatchHost host;
    const pitank::SystemPrinter printer;
    const pitank::ProgramStop stop = pitank::run_program(host);
    // The message comes after the run, when any screen dump has already been written by the host.
    pitank::print_stop_message(stop);
    return stop.status;
}
