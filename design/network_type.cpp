#include "design/network_type.h"

#include <algorithm>
#include <array>

#include "design/pi_network.h"

namespace pitank::design {

namespace {
// A new network type is a file of its own beside pi_network.cpp and one row
// here.
constexpr std::array<NetworkType, 1> types{{
    {"pi", design_pi},
}};
}  // namespace

std::span<const NetworkType> network_types()
{
    return types;
}

const NetworkType* find_network_type(std::string_view name)
{
    const auto* found = std::ranges::find(types, name, &NetworkType::name);
    return found != types.end() ? found : nullptr;
}

}  // namespace pitank::design
