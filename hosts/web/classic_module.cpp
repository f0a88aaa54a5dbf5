#include "hosts/web/classic_module.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/run.h"
#include "hosts/web/web_host.h"
#include "hosts/web/web_keys.h"
#include "platform/render/rom_font.h"

namespace {

// Where the build puts the console font inside the module's files.
constexpr const char* rom_font_file = "/pitank/rom-font.psf";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Read through the C library: the streams of C++ would add their locales to
// the page, doubling its module.
pitank::RomFont read_rom_font()
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(rom_font_file, "rb"));
    std::vector<std::uint8_t> bytes(pitank::max_font_file);
    bytes.resize(file ? std::fread(bytes.data(), 1, bytes.size(), file.get()) : 0);
    return pitank::parse_rom_font(bytes);
}

}  // namespace

extern "C" {

const char* pitank_classic_key_table()
{
    static const std::string table = pitank::browser_key_table();
    return table.c_str();
}

int pitank_classic_run()
{
    static pitank::WebHost host(read_rom_font());
    pitank::reset_program_state();
    const pitank::ProgramStop stop = pitank::run_program(host);
    pitank::print_stop_message(stop);
    return stop.status;
}
}
