#include "design/coil_alone.h"

namespace pitank::design {

CoilOutcome design_coil_alone(double inductance, const CoilSizes& sizes, double power,
                              double frequency)
{
    // The supplied power is V * (I / 1000): a current of 1000 mA makes it
    // the power itself, exactly, so the coil comes from the one formula.
    const Entries entries{power, 1000, 0, frequency, 0};
    Network network{};
    network.inductance = inductance;
    return design_coil(entries, network, sizes);
}

}  // namespace pitank::design
