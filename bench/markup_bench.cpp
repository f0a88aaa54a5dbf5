// write_markup: the input panel and the coil screen are written through it.
#include <benchmark/benchmark.h>

#include <string>

#include "app/colour_schemes.h"
#include "platform/console.h"
#include "platform/video.h"
#include "record/globals.h"
#include "screen/markup.h"
#include "text/cp866.h"

namespace pitank::bench {
namespace {

void write_markup_line(benchmark::State& state)
{
    reset_video();
    reset_console();
    colour_scheme();
    // A full line of the coil screen: two colour changes, text, end of line.
    std::string line(scheme.note_code);
    line += "Расчет для индуктивности           мкГн. "_cp;
    line += scheme.entry_code;
    line += "Подводимая мощность           Вт#"_cp;
    for (auto _ : state) {
        goto_xy(1, 5);
        write_markup(line);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(video().cells.data());
}
BENCHMARK(write_markup_line);

}  // namespace
}  // namespace pitank::bench
