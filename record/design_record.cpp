#include "record/design_record.h"

#include "record/globals.h"

namespace pitank {

design::Entries calc_entries()
{
    const CalcState& c = calc;
    return {c.anode_voltage, c.anode_current, c.loaded_q, c.frequency, c.load_resistance};
}

design::Network calc_network()
{
    const CalcState& c = calc;
    return {c.anode_load_resistance, c.c1_reactance, c.c2_reactance, c.inductive_reactance,
            c.resistance_ratio,      c.c1,           c.c2,           c.inductance};
}

design::CoilSizes calc_coil_sizes()
{
    return {calc.former_diameter, calc.winding_length};
}

design::Coil calc_coil()
{
    return {calc.input_power, calc.turns, calc.wire_diameter};
}

void store_network(const design::Network& n)
{
    CalcState& c = calc;
    const auto keep = [](double& field, double value) {
        if (value != 0) field = value;
    };
    keep(c.anode_load_resistance, n.anode_load_resistance);
    keep(c.c1_reactance, n.c1_reactance);
    keep(c.c2_reactance, n.c2_reactance);
    keep(c.inductive_reactance, n.inductive_reactance);
    keep(c.resistance_ratio, n.resistance_ratio);
    keep(c.c1, n.c1);
    keep(c.c2, n.c2);
    keep(c.inductance, n.inductance);
}

void store_coil(const design::Coil& coil)
{
    calc.input_power = coil.input_power;
    calc.turns = coil.turns;
    calc.wire_diameter = coil.wire_diameter;
}

}  // namespace pitank
