// The Pi-network solver on set entries, and the whole typical road of a
// design run in this process.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/colour_schemes.h"
#include "app/run.h"
#include "bench/bench_host.h"
#include "pinet/solver.h"
#include "platform/console.h"
#include "record/globals.h"

namespace pitank::bench {
namespace {

// The entries of the typical design, as the input form leaves them.
void enter_typical_design()
{
    calc.anode_voltage = 2000;
    calc.anode_current = 400;
    calc.loaded_q = 12;
    calc.frequency = 14.2;
    calc.load_resistance = 75;
}

void solve_typical_design(benchmark::State& state)
{
    BenchHost host;
    reset_program_state();
    attach_host(host);
    colour_scheme();
    circuit_box_left = 2;
    circuit_box_top = 12;
    for (auto _ : state) {
        enter_typical_design();
        solve_pi_network();
        benchmark::DoNotOptimize(calc.inductance);
    }
    if (default_menu_item != 1) state.SkipWithError("the solver refused the typical design");
}
BENCHMARK(solve_typical_design);

// A folder of its own for result.tbl, left and removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() : previous_(std::filesystem::current_path())
    {
        std::string name =
            (std::filesystem::temp_directory_path() / "pitank-bench-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) return;
        path_ = name;
        std::filesystem::current_path(path_);
    }
    ~TemporaryFolder()
    {
        std::filesystem::current_path(previous_);
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    bool made() const { return !path_.empty(); }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Start to exit, with the row appended to a new result.tbl each time.
void whole_typical_road(benchmark::State& state)
{
    const TemporaryFolder folder;
    if (!folder.made()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    int status = 0;
    for (auto _ : state) {
        BenchHost host(typical_road);
        reset_program_state();
        status = run_program(host).status;
        std::remove("result.tbl");
    }
    if (status != 0) state.SkipWithError("the typical road did not end at the exit item");
}
BENCHMARK(whole_typical_road);

}  // namespace
}  // namespace pitank::bench
