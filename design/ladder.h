// A ladder network as a list of parts from the anode to the load, and its
// analysis at any frequency into any load: the impedances it shows, the
// voltage and current of every part for a power into it, the energy it
// stores and the power it loses. Every network the design makes is such a
// list, so everything after the design asks the analysis, never a formula
// of one network.
//
// Units as the rest of the design keeps them: pF, uH, MHz, ohm, and volts
// and amperes as peak values (amplitudes), watts and joules.
#pragma once

#include <vector>

#include "design/portable_complex.h"

namespace pitank::design {

// What a part is.
enum class Element {
    capacitor,  // value in pF
    inductor,   // value in uH
};

// Where a part sits.
enum class Placement {
    shunt,   // from a node to earth
    series,  // in the line, from one node to the next towards the load
};

// How a part's loss is given; either way it is a resistance in series with
// the part's reactance.
enum class LossKind {
    none,
    series_resistance,  // the resistance in ohm, the same at every frequency
    unloaded_q,         // the part's own Q, |X| / R, the same at every frequency
};

struct Loss {
    LossKind kind = LossKind::none;
    double value = 0;  // ohm, or the unloaded Q
};

struct Part {
    Placement placement;
    Element element;
    double value;  // pF or uH
    Loss loss{};
};

// The parts in order from the anode to the load.
using Parts = std::vector<Part>;

// A lossless capacitor of pf from a node to earth.
constexpr Part shunt_capacitor(double pf)
{
    return {Placement::shunt, Element::capacitor, pf};
}

// A coil of uh in the line, with its loss if it has one.
constexpr Part series_inductor(double uh, Loss loss = {})
{
    return {Placement::series, Element::inductor, uh, loss};
}

// The part's reactance at the frequency (MHz) in ohm: 2 pi f L for a coil,
// -1 / (2 pi f C) for a capacitor.
double reactance(const Part& part, double frequency);

// The resistance of the part's loss at the frequency (MHz) in ohm; zero for
// a lossless part.
double loss_resistance(const Part& part, double frequency);

// One part in the analysed network.
struct PartState {
    Complex node_voltage;  // V to earth at the part's anode-side terminal
    Complex voltage;       // V across the part (its node's for a shunt part)
    Complex current;       // A through the part, towards earth or towards the load
    double power_lost;     // W in its loss resistance
    double stored_energy;  // J, the average over a cycle
};

// The network driven at the anode with a power into it, into a load. The
// phases are those of the load's current.
struct LadderAnalysis {
    Complex input_impedance;       // ohm, what the anode sees
    Complex transfer_impedance;    // ohm, V_load / I_anode
    Complex anode_voltage;         // V
    Complex anode_current;         // A
    Complex load_voltage;          // V
    Complex load_current;          // A
    std::vector<PartState> parts;  // in the order of the parts
    double power_in;               // W, as asked
    double power_load;             // W into the load's resistance
    double stored_energy;          // J in all the parts, the average over a cycle
    double loaded_q;               // omega * stored energy / power in
};

// Analyses the parts at the frequency (MHz) into the load (ohm) with the
// power (W) going into the network: the impedances and the loaded Q do not
// depend on the power; the voltages, currents, losses and energies are for
// it. The power in is what the load and the parts' losses take, so a
// network and load with no resistance anywhere can take none, and its
// figures are not finite; so are those of a load with a negative
// resistance.
LadderAnalysis analyse_ladder(const Parts& parts, double frequency, Complex load, double power);

// The loaded Q of the parts at the frequency (MHz) into the load (ohm):
// omega * W / P, W the energy stored in all the parts, averaged over a
// cycle, and P the power into the network, whatever that power is.
double loaded_q(const Parts& parts, double frequency, Complex load);

}  // namespace pitank::design
