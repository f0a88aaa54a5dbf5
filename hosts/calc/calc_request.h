// What one run of pitank-calc is asked to do, as the command line gives it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pitank::calculator {

enum class Format { text, csv, json };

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
};

}  // namespace pitank::calculator
