#include "design/network_type.h"

#include <algorithm>
#include <array>

#include "design/pi_l_network.h"
#include "design/pi_network.h"

namespace pitank::design {

namespace {
// A new network type is a file of its own beside pi_network.cpp and one row
// here.
DesignedNetwork pi_of_choice(const Match& match, const NetworkChoice& choice)
{
    return design_pi(match, choice.q_method);
}

constexpr std::array<NetworkType, 2> types{{
    {"pi", pi_of_choice},
    {"pi-l", design_pi_l},
}};
}  // namespace

std::span<const NetworkType> network_types()
{
    return types;
}

const NetworkType* find_network_type(std::string_view name)
{
    // std::find_if, not std::ranges::find: the web build's library has no ranges yet.
    const auto* found = std::find_if(types.begin(), types.end(),
                                     [&](const NetworkType& type) { return type.name == name; });
    return found != types.end() ? found : nullptr;
}

}  // namespace pitank::design
