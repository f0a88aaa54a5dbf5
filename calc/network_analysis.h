// A network as built, analysed by pitank-calc: the parts C1, L, C2 (and a
// Pi-L's L2) given,
// at each frequency into the load R + jX (the same at every frequency),
// what the anode sees, the loaded Q, the harmonics held back and, for a
// power into the load, the parts' voltages and currents. How a design is
// checked against its parts, and what a network does off its frequency.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/calc_design.h"
#include "calc/calc_request.h"
#include "calc/listing.h"
#include "design/portable_complex.h"
#include "design/ratings.h"

namespace pitank::calculator {

struct NetworkAnalysis {
    AnalysedParts parts;
    double frequency;  // MHz
    design::Complex load;
    std::optional<double> load_power;              // W into the load
    std::optional<design::Complex> zin;            // ohm, what the anode sees
    std::optional<double> q_loaded;                // omega W / P
    std::optional<double> h2, h3;                  // dB
    std::optional<design::LadderRatings> ratings;  // at the load power
    Status status;
    std::string message;  // why it was refused; empty when ok
};

// The parts analysed at the frequency (MHz) into the load (ohm), with the
// ratings when a power (W) is given; a frequency or a load resistance that
// is not above 0 is refused.
NetworkAnalysis analyse_network(const AnalysedParts& parts, double frequency, design::Complex load,
                                std::optional<double> load_power);

// The analyses as a listing: the parts and the load, then each frequency's
// figures, the ratings' when a power was given, then status and message;
// with a Pi-L's L2 (with_l2), its value and ratings after them.
Listing analysis_listing(const std::vector<NetworkAnalysis>& analyses, bool with_power,
                         bool with_l2 = false);

}  // namespace pitank::calculator
