// What one run of pitank-calc is asked to do, as the command line gives it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/band_plan.h"
#include "design/q_methods.h"
#include "design/ratings.h"

namespace pitank::calculator {

enum class Format { text, csv, json };

enum class CoilMethod {
    classic,  // the turns formula of the full-screen program
    exact,    // the current-sheet inductance with Nagaoka's coefficient
};

// How a design is made beyond its entries; the defaults are the full-screen
// program's own.
struct Methods {
    double efficiency = design::default_efficiency;  // anode efficiency, 0 to 1
    design::NetworkChoice network;                   // the R_a factor and the Q definition
    double tube_c = 0;                               // pF across C1 from the valve
    CoilMethod coil = CoilMethod::classic;
    // Beyond a design from a Q: the coil held instead, every load of an SWR
    // circle around R_L, the least C1 the build reaches.
    std::optional<double> hold_l;  // uH
    std::optional<double> swr;
    std::optional<double> c1_min;  // pF
};

// The numbers of one design as they were typed, for the refusals that show
// them beside a limit; empty for one not typed (a frequency of --bands).
struct TypedEntries {
    std::string loaded_q, frequency, load_resistance;
    std::string former_diameter, winding_length, tube_c;
};

// The parts of a network as built, from the anode: C1 (pF), L (uH), C2 (pF).
struct AnalysedParts {
    double c1, inductance, c2;
};

// Frequencies from the first to the last in steps, MHz.
struct Sweep {
    double first, last, step;
};

struct Request {
    // The entries other than the frequency; none until given.
    std::optional<double> anode_voltage;    // V
    std::optional<double> anode_current;    // mA
    std::optional<double> loaded_q;         //
    std::optional<double> load_resistance;  // ohm
    std::vector<double> frequencies;        // MHz, one design each
    std::optional<double> former_diameter;  // cm
    std::optional<double> winding_length;   // cm
    bool bands = false;                     // one design for each amateur band
    Format format = Format::text;
    std::optional<std::string> append_file;  // table file to append rows to
    std::optional<std::string> table_file;   // table file to list
    bool help = false;
    bool version = false;
    // Beyond the entries: the methods and what the coil calculator takes.
    Methods methods;
    std::optional<double> factor_k;      // -K, --factor
    std::optional<double> class_factor;  // --class, as its factor
    bool tube_c_given = false;           // --tube-c
    std::optional<double> inductance;    // uH: the coil calculator, no network
    std::optional<double> power;         // W, for the coil calculator's wire
    // As typed: the numbers but the frequency, and each of the frequencies.
    TypedEntries typed;
    std::vector<std::string> typed_frequencies;
    // A band and a network held or as built. Each frequency's band, when
    // it was given by its edges (-f LOW-HIGH, --band-plan): the frequency
    // is then the band's tuning frequency.
    std::vector<std::optional<design::Band>> band_of;
    bool band_plan = false;                    // every band of the region
    std::optional<design::Region> region;      // --region, with --band-plan
    std::optional<design::TunePoint> tune_at;  // where a band is designed
    std::optional<double> hold_l;              // uH: C1 and C2 for this coil
    std::optional<double> swr;                 // every load of this SWR around R_L
    std::optional<double> c1_min;              // pF the build's C1 reaches at least
    std::optional<AnalysedParts> analyse;      // a network as built
    std::optional<double> load_x;              // ohm, the load's reactance
    std::optional<double> load_power;          // W into the load, for --analyse
    std::optional<Sweep> sweep;                // MHz, the frequencies of --analyse
};

}  // namespace pitank::calculator
