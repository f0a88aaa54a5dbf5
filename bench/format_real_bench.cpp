// format_real: every typed value and every result goes through it.
#include <benchmark/benchmark.h>

#include <array>

#include "text/numbers.h"

namespace pitank::bench {
namespace {

struct Case {
    double x;
    int width;
    int decimals;
};

// Values and layouts as the screens and the table write them.
constexpr std::array<Case, 8> cases{{
    {2000.0, 9, 1},
    {14.2, 9, 3},
    {2.7377645871, 6, 1},
    {273.51234, 7, 1},
    {0.000123456, 10, 6},
    {-1.5e8, 12, 2},
    {1e300, 5, 0},
    {0.125, 6, 2},
}};

void format_real_cases(benchmark::State& state)
{
    for (auto _ : state)
        for (const Case& c : cases) benchmark::DoNotOptimize(format_real(c.x, c.width, c.decimals));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * cases.size()));
}
BENCHMARK(format_real_cases);

}  // namespace
}  // namespace pitank::bench
