// Why a design stopped, as a value: the reason, the quantity that failed it
// and the limit it failed, set at the step where the calculation stopped.
// The words for it belong to whoever shows it.
#pragma once

#include "design/ladder.h"

namespace pitank::design {

// How the quantity failed its limit.
enum class Reason {
    none,              // nothing failed: the design was made
    not_positive,      // it must be above the limit, 0
    negative,          // it must be the limit, 0, or more
    too_large,         // it must be at most the limit, the greatest the design computes with
    out_of_range,      // a result that is not a normal number (infinite, zero, too small or
                       // none); the limit is the end of the range it passed, none for none
    ratio_too_large,   // the loaded Q must be above the limit, the least Q that matches R_a / R_L
    tube_c_too_large,  // the valve's capacitance must be below the limit, C1
    coil_too_large,    // the held coil must be at most the limit, the largest that matches
    swing_too_large,   // the anode's RF peak over the supply must be at most the limit, 1
    mid_too_low,       // the resistance between two sections must be above the limit: the
                       // load's, or the least the input section reaches at its Q
};

// What failed.
enum class Quantity {
    none,
    // The entries.
    anode_voltage,
    anode_current,
    loaded_q,
    frequency,
    load_resistance,
    // The methods.
    factor_k,
    tube_c,
    held_inductance,  // uH, the coil held instead of a Q
    // The coil's sizes.
    former_diameter,
    winding_length,
    // The network's figures: the reactance and the value of a part are those
    // of the part named in Refusal::part.
    anode_load_resistance,
    resistance_ratio,
    reactance,
    part_value,
    // The power and the coil.
    supplied_power,
    turns,
    wire_diameter,
    nagaoka_coefficient,  // of the sizes, for the exact coil
    inductance_per_turn,  // of a current sheet on the sizes, for the exact coil
    anode_swing,          // the anode's RF peak over the supply
    // The resistance between a network's two sections.
    mid_resistance,
    unloaded_q,  // the tank coil's Q0, with which no capacitors match R_a
};

// A part as a schematic names it: its element and its number among the
// network's parts of that element, counted from the anode from 1 (C2 is the
// second capacitor).
struct PartName {
    Element element = Element::capacitor;
    int number = 0;
};

struct Refusal {
    Reason reason = Reason::none;
    Quantity quantity = Quantity::none;
    double value = 0;  // the quantity as the design had it when it stopped
    double limit = 0;  // the limit it failed
    PartName part{};   // for the reactance or value of a part
};

// The refusal was none: the design went on.
constexpr bool passed(const Refusal& refusal)
{
    return refusal.reason == Reason::none;
}

// A result that is not a normal number, with the end of the range it passed.
Refusal out_of_range(Quantity quantity, double value, PartName part = {});

// Stores value into field when it is a normal number; else leaves the field
// as it was and sets refusal to the quantity out of range. A result that is
// not finite, zero or subnormal would show as "0.0" or garbage and make
// every later figure meaningless. Returns whether it stored.
bool store_normal(double& field, double value, Refusal& refusal, Quantity quantity,
                  PartName part = {});

}  // namespace pitank::design
