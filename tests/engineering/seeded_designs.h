// Designs from seeded random entries over the program's range and beyond,
// the same on every system, for the tests that hold the design's figures
// to their properties over many networks.
#pragma once

#include <cstddef>
#include <vector>

#include "design/q_methods.h"
#include "design/quantities.h"

namespace pitank::design {

struct Designed {
    Entries entries;
    Network network;
    NetworkChoice choice;
};

// count designed networks by both Q methods and two factors, in turn.
std::vector<Designed> seeded_designs(std::size_t count);

}  // namespace pitank::design
