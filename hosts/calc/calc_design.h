// One design of pitank-calc: the network for a set of entries, the supplied
// power and, with the two sizes, the coil; or the refusal, in words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "design/coil.h"
#include "design/exact_coil.h"
#include "design/network.h"
#include "design/ratings.h"
#include "hosts/calc/band_figures.h"
#include "hosts/calc/calc_request.h"

namespace pitank::calculator {

enum class Status { ok, invalid, ratio, coil_size, tube_c, unmatched };

struct DesignResult {
    design::Entries entries;
    std::optional<design::CoilSizes> sizes;
    design::NetworkOutcome network;
    std::optional<double> power;              // W, known with a designed network
                                              // whose V * I a double can hold
    std::optional<design::CoilOutcome> coil;  // tried with sizes and a designed network
    Status status;
    std::string message;  // why it was refused; empty when ok
    // Beyond the network, known with a designed network: its methods, the
    // parts' ratings and the harmonics' attenuation (dB), C1 less the
    // valve's capacitance; with a coil the turns by both methods (the coil
    // above has the chosen method's).
    Methods methods;
    std::optional<design::Ratings> ratings;
    std::optional<double> h2, h3;
    std::optional<double> c1_net;
    std::optional<double> turns_classic, turns_exact;
    // The loaded Q of the network by stored energy; the band it was
    // designed for, and what its coil held does there and on an SWR circle.
    std::optional<double> q_loaded;
    std::optional<design::Band> band;
    std::optional<BandFigures> band_figures;
};

// Designs for the entries the way the full-screen program does, refusing
// what it refuses, by the methods (the defaults are the program's own); a
// valve whose capacitance leaves no C1 and an exact coil of no length are
// refused too. With the coil held, C1 and C2 come from the match instead
// of the entries' Q, which becomes the network's own Q by the method's
// definition, and a coil too large to match is refused as unmatched. A refusal that quotes a limit
// rounds it so that it is taken and shows the numbers beside it as typed.
DesignResult design_for(const design::Entries& entries,
                        const std::optional<design::CoilSizes>& sizes, const Methods& methods = {},
                        const TypedEntries& typed = {});

// The figures of the design's coil held across the band it was designed
// for and the methods' SWR circle and least C1; an edge the coil does not
// match refuses the design as unmatched, its network standing.
void add_band_figures(DesignResult& design, const std::optional<design::Band>& band);

// The network's parts are the design's: it was designed, and not refused
// for the valve's capacitance.
bool network_stands(const DesignResult& design);

// Why the sizes gave no classic coil: sizes no coil can have (shown as
// typed), or allowed sizes whose turns or wire are out of range.
std::string coil_refusal(const design::CoilSizes& sizes, const TypedEntries& typed = {});

// Why the sizes gave no exact coil, by the status exact_turns gave.
std::string exact_coil_refusal(design::ExactCoilStatus status, const design::CoilSizes& sizes);

// The word csv and json give a status.
std::string_view status_word(Status status);

}  // namespace pitank::calculator
