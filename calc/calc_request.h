// What one run of pitank-calc is asked to do, as the command line gives it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design/band_plan.h"
#include "design/methods.h"

namespace pitank::calculator {

enum class Format { text, csv, json };

// The numbers of one design as they were typed, for the refusals that show
// them beside a limit; empty for one not typed (a frequency of --bands).
struct TypedEntries {
    std::string loaded_q, frequency, load_resistance;
    std::string former_diameter, winding_length, tube_c;
};

// Where some of the frequencies are given: a list (the value of -f), a file
// of them (-f @FILE), standard input (-f -) or a sweep (--sweep).
struct FrequencySource {
    enum class Kind : std::uint8_t { list, file, standard_input, sweep };
    Kind kind = Kind::list;
    std::string text;    // the list, the file's name or START:STOP:STEP
    std::string option;  // the option as a message names it
};

// What is asked of a design beyond itself: every load of an SWR circle
// around R_L, and the least C1 the build reaches.
struct Beyond {
    std::optional<double> swr;
    std::optional<double> c1_min;  // pF
};

// The parts of a network as built, from the anode: C1 (pF), L (uH), C2 (pF).
struct AnalysedParts {
    double c1, inductance, c2;
};

struct Request {
    // The entries other than the frequency; none until given.
    std::optional<double> anode_voltage;             // V
    std::optional<double> anode_current;             // mA
    std::optional<double> loaded_q;                  //
    std::optional<double> load_resistance;           // ohm
    std::vector<FrequencySource> frequency_sources;  // MHz, one design each, in order
    std::optional<double> former_diameter;           // cm
    std::optional<double> winding_length;            // cm
    bool bands = false;                              // one design for each amateur band
    Format format = Format::text;
    std::optional<std::string> append_file;  // table file to append rows to
    std::optional<std::string> table_file;   // table file to list
    bool help = false;
    bool version = false;
    // Beyond the entries: the methods and what the coil calculator takes.
    design::Methods methods;
    std::optional<double> factor_k;      // -K, --factor
    std::optional<double> class_factor;  // --class, as its factor
    bool tube_c_given = false;           // --tube-c
    std::optional<double> inductance;    // uH: the coil calculator, no network
    std::optional<double> power;         // W, for the coil calculator's wire
    // As typed: the numbers but the frequency.
    TypedEntries typed;
    // The csv names of the fields to give, in their order; empty for all.
    std::vector<std::string> fields;
    bool decimal_comma = false;  // csv with ';' between fields and ',' as the decimal sign
    // A band and a network held or as built. A band given by its edges
    // (-f LOW-HIGH, --band-plan) is designed at its tuning frequency.
    bool band_items = false;                   // a list of -f has a band
    bool band_plan = false;                    // every band of the region
    std::optional<design::Region> region;      // --region, with --band-plan
    std::optional<design::TunePoint> tune_at;  // where a band is designed
    Beyond beyond;                             // --swr, --c1-min
    std::optional<AnalysedParts> analyse;      // a network as built
    std::optional<double> load_x;              // ohm, the load's reactance
    std::optional<double> load_power;          // W into the load, for --analyse
    // The tank coil's loss: --wire, the estimate's wire (mm); --q0 and
    // --conduction-angle are methods.
    std::optional<double> wire;
};

}  // namespace pitank::calculator
