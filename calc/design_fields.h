// The fields pitank-calc gives for each design, in one table: a field is
// one row of it, with its name, its text head and where its value comes from.
#pragma once

#include <vector>

#include "calc/calc_design.h"
#include "calc/listing.h"

namespace pitank::calculator {

// What the options ask of a listing of designs, known before the first is
// made: the coil, a valve's capacitance (C1 net is a column of the text
// table only with it), the coil held, an SWR, a least C1, a band by its
// edges, a Pi-L and its second coil, a Q0, a conduction angle.
struct DesignShape {
    bool with_coil = false;
    bool tube = false;
    bool held = false;
    bool swr = false;
    bool c1_min = false;
    bool band = false;
    bool pi_l = false;          // a Pi-L: its L section's fields
    bool l2_coil = false;       // the sizes of a Pi-L's second coil
    bool q0 = false;            // --q0: the coil's loss and the tank's efficiency
    bool q0_estimated = false;  // --q0 auto: a Q0 that changes with the frequency
    bool pulses = false;        // --conduction-angle: the harmonics' levels
};

// The shape the request's options ask for; `any_band` when a band given by
// its edges is among its frequencies.
DesignShape design_shape(const Request& request, bool any_band);

// The designs as a listing: every field the shape asks for (the coil's
// only with the coil), then the status and the message.
Listing design_listing(const std::vector<DesignResult>& designs, const DesignShape& shape);

// The columns of such a listing.
std::vector<Column> design_columns(const DesignShape& shape);

// One design as a row of such a listing.
ListingRow design_row(const DesignResult& design, const DesignShape& shape);

}  // namespace pitank::calculator
