// One design of pitank-calc: the design run for a set of entries, and its
// refusal, if any, as a status and in words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/band_figures.h"
#include "calc/calc_request.h"
#include "calc/frequency_text.h"
#include "design/design_run.h"
#include "design/refusal.h"
#include "design/table_text.h"

namespace pitank::calculator {

enum class Status { ok, invalid, ratio, coil_size, tube_c, unmatched, swing, r_mid };

struct DesignResult {
    design::Design design;
    Status status;
    std::string message;  // why it was refused; empty when ok
    // Beyond the design: the band it was designed for, what was asked of
    // it there, and what its coil held does across it and its loads.
    std::optional<design::Band> band;
    Beyond beyond;
    std::optional<BandFigures> band_figures;
    // The coil of a Pi-L's L section on its own sizes, when they are given.
    std::optional<design::CoilSizes> l2_sizes = {};
    std::optional<design::Coil> l2_coil = {};
};

// Designs for the entries the way the full-screen program does, refusing
// what it refuses, by the methods (the defaults are the program's own); a
// valve whose capacitance leaves no C1 and an exact coil of no length are
// refused too. A refusal that quotes a limit rounds it so that it is taken
// and shows the numbers beside it as typed.
DesignResult design_for(const design::Entries& entries,
                        const std::optional<design::CoilSizes>& sizes,
                        const design::Methods& methods = {}, const TypedEntries& typed = {});

// The design the request asks for at one of its frequencies (a band's at
// its tuning frequency), on the coil's sizes when they are given: the
// design, a Pi-L's second coil and the figures of a band or an SWR.
DesignResult request_design(const Request& request, const Frequency& frequency,
                            const std::optional<design::CoilSizes>& sizes);

// The designs the request asks for: one for each frequency of its lists and
// sweeps (a file or standard input is the host's to read and gives none
// here), or for each band's with --bands or --band-plan, on the coil's
// sizes when they are given.
std::vector<DesignResult> request_designs(const Request& request);

// The coil of a Pi-L's L2 on the sizes, for the design's supplied power at
// its frequency, by the design's coil method: refused as a coil of the
// sizes when it cannot be wound. Nothing for a design that is not a Pi-L
// or whose network does not stand.
void add_l2_coil(DesignResult& design, const design::CoilSizes& sizes,
                 const TypedEntries& typed = {});

// The long name of the option whose value the design's refusal is about
// (the loaded Q for a ratio no Q matches, the diameter for the coil's
// sizes); empty when there is none, for a network result out of range.
std::string_view refused_option(const DesignResult& design);

// The figures of the design's coil held across the band it was designed
// for, the SWR circle and the least C1 asked; an edge the coil does not
// match refuses the design as unmatched, its network standing.
void add_band_figures(DesignResult& design, const std::optional<design::Band>& band,
                      const Beyond& beyond);

// The design's loaded Q by the methods' definition: the entries' Q, or the
// network's own when its coil was held; none when a held coil matched
// nothing.
std::optional<double> design_q(const DesignResult& design);

// The table row of a design that was made: its entries, C1, L and C2, and
// the coil when one was asked.
design::TableRow table_row(const DesignResult& design);

// The status a refusal gives a design.
Status status_of(const design::Refusal& refusal);

// Why the sizes gave no coil, by the refusal of the classic, the exact or
// the round-wire coil: sizes no coil can have (shown as typed), a coil of
// the method, exact or round-wire, of no length, a wire too thick for a
// round-wire turn, or allowed sizes whose turns or wire are out of range.
std::string coil_refusal(const design::Refusal& refusal, const design::CoilSizes& sizes,
                         const TypedEntries& typed = {},
                         design::CoilMethod method = design::CoilMethod::exact);

// The word csv and json give a status.
std::string_view status_word(Status status);

// The word csv and json give a coil method, as --coil-method takes it.
std::string_view coil_method_name(design::CoilMethod method);

}  // namespace pitank::calculator
