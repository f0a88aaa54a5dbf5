// store_window: the coil screen and every message box save the cells they
// cover and put them back.
#include <benchmark/benchmark.h>

#include "platform/console.h"
#include "platform/video.h"
#include "screen/cells.h"

namespace pitank::bench {
namespace {

// The coil screen's window, the largest the program saves: 78 x 23 cells.
void store_and_restore_window(benchmark::State& state)
{
    reset_video();
    reset_console();
    set_window(2, 2, 79, 24);
    for (auto _ : state) {
        store_window(false);
        store_window(true);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(screen_save_buffer.data());
}
BENCHMARK(store_and_restore_window);

}  // namespace
}  // namespace pitank::bench
