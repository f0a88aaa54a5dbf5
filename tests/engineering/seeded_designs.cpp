#include "seeded_designs.h"

#include <cstdint>
#include <random>

#include "design/network.h"

namespace pitank::design {

std::vector<Designed> seeded_designs(std::size_t count)
{
    std::mt19937_64 bits(20261225);
    // mt19937_64's numbers are the same with every standard library; the
    // distributions are not.
    const auto uniform = [&bits](double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(bits() >> 11) * 0x1p-53;
    };
    std::vector<Designed> out;
    while (out.size() < count) {
        const Entries e{uniform(50, 10000), uniform(5, 2000), uniform(0.5, 50), uniform(0.1, 60),
                        uniform(5, 1000)};
        const NetworkChoice choice{out.size() % 4 < 2 ? classic_factor : 1.5,
                                   out.size() % 2 == 0 ? QMethod::classic : QMethod::total};
        const NetworkOutcome n = design_network(e, choice);
        if (n.designed()) out.push_back({e, n.network, choice});
    }
    return out;
}

}  // namespace pitank::design
