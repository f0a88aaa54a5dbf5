#include "calc/design_fields.h"

#include <array>
#include <cmath>

#include "calc/calc_texts.h"
#include "calc/coil_columns.h"
#include "calc/pi_l_options.h"
#include "calc/steady_figures.h"
#include "design/coil_q.h"
#include "design/mid_resistance.h"
#include "design/network_type.h"
#include "design/pi_network.h"

namespace pitank::calculator {

namespace {

// The fields beyond a design's own come with what asks for them.
enum class Group {
    always,
    swr,      // with --swr
    band,     // with a band by its edges
    c1_min,   // with --c1-min
    pi_l,     // with --network pi-l
    l2_coil,  // with a Pi-L's --l2-diameter and --l2-length
    q0,       // with --q0
    pulses,   // with --conduction-angle
};

// When the text shows a field that csv and json always give: the text of
// a design as the program has always made it stays as it was.
enum class TextOnly {
    always,
    tube,           // with --tube-c
    beyond_design,  // with the coil held, an SWR, a band or a least C1
    pi_l,           // for a Pi-L
    losses,         // with --q0 or --conduction-angle
};

struct Field {
    Column column;
    bool coil_only;
    Value (*value)(const DesignResult& d);
    Group group = Group::always;
    TextOnly text_only = TextOnly::always;
    // Shown once above the text table, unless the coil is held: the figure
    // then changes with the frequency and takes a column.
    bool column_when_held = false;
};

// C1, L and C2: the network's first three parts, seen as the Pi's.
Value network_value(const DesignResult& d, double design::Network::*figure)
{
    if (!design::network_stands(d.design)) return {};
    return design::pi_view(d.design.network).*figure;
}

Value coil_value(const DesignResult& d, double design::Coil::*figure)
{
    if (!d.design.coil) return {};
    return (*d.design.coil).*figure;
}

// A figure beyond the range of a double is no value: it has no number to
// give in csv or json.
Value finite(double figure)
{
    return std::isfinite(figure) ? Value(figure) : Value();
}

Value rating_value(const DesignResult& d, double design::Ratings::*figure)
{
    if (!d.design.pi_ratings) return {};
    return finite((*d.design.pi_ratings).*figure);
}

Value known(const std::optional<double>& figure)
{
    return figure ? finite(*figure) : Value();
}

Value q_method_word(const DesignResult& d)
{
    const bool total = d.design.methods.network.q_method == design::QMethod::total;
    return std::string(total ? "total" : "classic");
}

Value coil_method_word(const DesignResult& d)
{
    return std::string(coil_method_name(d.design.methods.coil));
}

Value winding_value(const DesignResult& d, double design::WindingGap::*figure)
{
    if (!d.design.winding) return {};
    return finite((*d.design.winding).*figure);
}

Value blocking_value(const DesignResult& d, double design::BlockingCapacitor::*figure)
{
    if (!d.design.blocking) return {};
    return finite((*d.design.blocking).*figure);
}

Value circle_value(const DesignResult& d, double design::CircleFigures::*figure)
{
    if (!d.band_figures || !d.band_figures->circle) return {};
    return finite((*d.band_figures->circle).*figure);
}

Value band_edge(const DesignResult& d, double design::Band::*edge)
{
    if (!d.band) return {};
    return (*d.band).*edge;
}

Value edge_value(const DesignResult& d, std::optional<EdgeMatch> BandFigures::*edge,
                 double EdgeMatch::*figure)
{
    if (!d.band_figures || !((*d.band_figures).*edge)) return {};
    return finite(*((*d.band_figures).*edge).*figure);
}

Value size_value(const DesignResult& d, double design::CoilSizes::*size)
{
    if (!d.design.sizes) return {};
    return (*d.design.sizes).*size;
}

// The rating of the network's part (counted from the anode from 0): its
// peak voltage or RMS current.
Value part_rating(const DesignResult& d, std::size_t part, double design::PartRating::*figure)
{
    if (!d.design.ratings || d.design.ratings->parts.size() <= part) return {};
    return finite(d.design.ratings->parts[part].*figure);
}

// The L section's coil of a Pi-L, its fourth part.
Value l2_value(const DesignResult& d)
{
    const design::Parts& parts = d.design.network.parts;
    if (!design::network_stands(d.design) || parts.size() < 4) return {};
    return parts[3].value;
}

Value network_word(const DesignResult& d)
{
    const design::NetworkType* type = d.design.methods.network_type;
    return std::string(type ? type->name : design::network_types().front().name);
}

// R_mid of a Pi-L, known with R_a.
Value r_mid_value(const DesignResult& d)
{
    const double r_a = d.design.network.anode_load_resistance;
    if (r_a == 0) return {};
    return finite(design::mid_resistance(d.design.methods.network.mid, r_a,
                                         d.design.entries.load_resistance));
}

Value l2_coil_value(const DesignResult& d, double design::Coil::*figure)
{
    if (!d.l2_coil) return {};
    return (*d.l2_coil).*figure;
}

Value coil_q_value(const DesignResult& d, double design::CoilQ::*figure)
{
    if (!d.design.coil_q) return {};
    return finite((*d.design.coil_q).*figure);
}

Value tank_value(const DesignResult& d, double design::TunedTank::*figure)
{
    if (!d.design.tank) return {};
    return finite((*d.design.tank).*figure);
}

Value tank_loss_value(const DesignResult& d, double design::TankLoss::*figure)
{
    if (!d.design.tank) return {};
    return finite(d.design.tank->loss.*figure);
}

// The Q0 given, or the coil's estimate (the figures may use its ceiling).
Value q0_value(const DesignResult& d)
{
    const std::optional<design::CoilQChoice>& choice = d.design.methods.coil_q;
    if (choice && choice->given) return *choice->given;
    return coil_q_value(d, &design::CoilQ::estimate);
}

Value q0_source_word(const DesignResult& d)
{
    if (!d.design.tank) return {};
    switch (d.design.tank->source) {
        case design::Q0Source::given:
            return std::string("given");
        case design::Q0Source::estimate:
            return std::string("estimate");
        case design::Q0Source::ceiling:
            return std::string("ceiling");
    }
    return {};
}

// The ceiling needs only the former's diameter, the skin depth only the
// frequency: both are there whenever a design with a Q0 was made.
Value ceiling_value(const DesignResult& d)
{
    if (!d.design.sizes || !design::network_stands(d.design)) return {};
    return finite(design::q0_ceiling(d.design.sizes->former_diameter, d.design.entries.frequency));
}

Value skin_value(const DesignResult& d)
{
    if (!design::network_stands(d.design)) return {};
    return finite(design::skin_depth(d.design.entries.frequency));
}

// clang-format off
const auto fields = std::to_array<Field>({
    {{"voltage_v", texts::head_voltage, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.design.entries.anode_voltage; }},
    {{"current_ma", texts::head_current, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.design.entries.anode_current; }},
    // With the coil held the Q is the network's own, known once it matched.
    {{"q", texts::head_q, TextPlace::heading}, false,
     [](const DesignResult& d) { return known(design_q(d)); }, Group::always, TextOnly::always,
     true},
    {{"frequency_mhz", texts::head_frequency, TextPlace::column, true}, false,
     [](const DesignResult& d) -> Value { return d.design.entries.frequency; }},
    {{"load_ohm", texts::head_load, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.design.entries.load_resistance; }},
    // R_a is known before a ratio is refused, and told then too.
    {{"anode_load_ohm", texts::head_anode_load, TextPlace::column}, false,
     [](const DesignResult& d) -> Value {
         const double r_a = d.design.network.anode_load_resistance;
         return r_a != 0 ? Value(r_a) : Value();
     }},
    {{"c1_pf", texts::head_c1, TextPlace::column}, false,
     [](const DesignResult& d) { return network_value(d, &design::Network::c1); }},
    {{"l_uh", texts::head_l, TextPlace::column}, false,
     [](const DesignResult& d) { return network_value(d, &design::Network::inductance); }},
    {{"c2_pf", texts::head_c2, TextPlace::column}, false,
     [](const DesignResult& d) { return network_value(d, &design::Network::c2); }},
    {{"power_w", texts::head_power, TextPlace::column}, false,
     [](const DesignResult& d) { return known(d.design.supplied_power); }},
    {coil_columns::diameter, true,
     [](const DesignResult& d) { return size_value(d, &design::CoilSizes::former_diameter); }},
    {coil_columns::length, true,
     [](const DesignResult& d) { return size_value(d, &design::CoilSizes::winding_length); }},
    {coil_columns::turns, true,
     [](const DesignResult& d) { return coil_value(d, &design::Coil::turns); }},
    {coil_columns::wire, true,
     [](const DesignResult& d) { return coil_value(d, &design::Coil::wire_diameter); }},
    {coil_columns::wire_fits, true,
     [](const DesignResult& d) -> Value {
         if (!d.design.coil) return {};
         return design::wire_fits(*d.design.coil, *d.design.sizes);
     }},
    {{"status", "", TextPlace::hidden}, false,
     [](const DesignResult& d) -> Value { return std::string(status_word(d.status)); }},
    {{"message", "", TextPlace::hidden}, false,
     [](const DesignResult& d) -> Value { return d.message; }},
    // The figures beyond the network come after the fields above, which
    // keep their places.
    {{"efficiency", texts::head_efficiency, TextPlace::method}, false,
     [](const DesignResult& d) -> Value { return d.design.methods.efficiency; }},
    {{"factor_k", texts::head_factor, TextPlace::method}, false,
     [](const DesignResult& d) -> Value { return d.design.methods.network.factor_k; }},
    {{"q_method", texts::head_q_method, TextPlace::method}, false, q_method_word},
    {{"power_out_w", texts::head_power_out, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::power_out); }},
    {{"c1_peak_v", texts::head_c1_peak, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::c1_peak); }},
    {{"c1_peak_dc_v", texts::head_c1_peak_dc, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::c1_peak_dc); }},
    {{"c1_current_a", texts::head_c1_current, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::c1_current); }},
    {{"l_current_a", texts::head_l_current, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::l_current); }},
    {{"l_peak_v", texts::head_l_peak, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::l_peak); }},
    {{"c2_peak_v", texts::head_c2_peak, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::c2_peak); }},
    {{"c2_current_a", texts::head_c2_current, TextPlace::column}, false,
     [](const DesignResult& d) { return rating_value(d, &design::Ratings::c2_current); }},
    {{"h2_db", texts::head_h2, TextPlace::column}, false,
     [](const DesignResult& d) { return known(d.design.h2); }},
    {{"h3_db", texts::head_h3, TextPlace::column}, false,
     [](const DesignResult& d) { return known(d.design.h3); }},
    {{"tube_c_pf", texts::head_tube_c, TextPlace::heading}, false,
     [](const DesignResult& d) -> Value { return d.design.methods.tube_c; }, Group::always,
     TextOnly::tube},
    {{"c1_net_pf", texts::head_c1_net, TextPlace::column}, false,
     [](const DesignResult& d) { return known(d.design.c1_net); }, Group::always,
     TextOnly::tube},
    {coil_columns::method, true, coil_method_word},
    {coil_columns::turns_classic, true,
     [](const DesignResult& d) { return known(d.design.turns_classic); }},
    {coil_columns::turns_exact, true,
     [](const DesignResult& d) { return known(d.design.turns_exact); }},
    // The network with its coil held, across a band and into a real antenna.
    {{"q_loaded", texts::head_q_loaded, TextPlace::column}, false,
     [](const DesignResult& d) { return known(d.design.q_loaded); }, Group::always,
     TextOnly::beyond_design},
    {{"swr", texts::head_swr, TextPlace::heading}, false,
     [](const DesignResult& d) { return known(d.beyond.swr); }, Group::swr},
    {{"c1_min_pf", texts::head_c1_min, TextPlace::column}, false,
     [](const DesignResult& d) { return circle_value(d, &design::CircleFigures::c1_min); }, Group::swr},
    {{"c1_max_pf", texts::head_c1_max, TextPlace::column}, false,
     [](const DesignResult& d) { return circle_value(d, &design::CircleFigures::c1_max); }, Group::swr},
    {{"c2_min_pf", texts::head_c2_min, TextPlace::column}, false,
     [](const DesignResult& d) { return circle_value(d, &design::CircleFigures::c2_min); }, Group::swr},
    {{"c2_max_pf", texts::head_c2_max, TextPlace::column}, false,
     [](const DesignResult& d) { return circle_value(d, &design::CircleFigures::c2_max); }, Group::swr},
    {{"unmatched_deg", texts::head_unmatched, TextPlace::column}, false,
     [](const DesignResult& d) { return circle_value(d, &design::CircleFigures::unmatched_deg); }, Group::swr},
    {{"c1_current_max_a", texts::head_c1_current_max, TextPlace::column}, false,
     [](const DesignResult& d) {
         return circle_value(d, &design::CircleFigures::c1_current_max);
     }, Group::swr},
    {{"l_current_max_a", texts::head_l_current_max, TextPlace::column}, false,
     [](const DesignResult& d) { return circle_value(d, &design::CircleFigures::l_current_max); }, Group::swr},
    {{"l_peak_max_v", texts::head_l_peak_max, TextPlace::column}, false,
     [](const DesignResult& d) { return circle_value(d, &design::CircleFigures::l_peak_max); }, Group::swr},
    {{"c2_peak_max_v", texts::head_c2_peak_max, TextPlace::column}, false,
     [](const DesignResult& d) { return circle_value(d, &design::CircleFigures::c2_peak_max); }, Group::swr},
    {{"c2_current_max_a", texts::head_c2_current_max, TextPlace::column}, false,
     [](const DesignResult& d) {
         return circle_value(d, &design::CircleFigures::c2_current_max);
     }, Group::swr},
    {{"f_low_mhz", texts::head_f_low, TextPlace::column}, false,
     [](const DesignResult& d) { return band_edge(d, &design::Band::low); }, Group::band},
    {{"f_high_mhz", texts::head_f_high, TextPlace::column}, false,
     [](const DesignResult& d) { return band_edge(d, &design::Band::high); }, Group::band},
    {{"tune_mhz", texts::head_tune, TextPlace::column}, false,
     [](const DesignResult& d) { return d.band ? Value(d.design.entries.frequency) : Value(); }, Group::band},
    {{"c1_low_pf", texts::head_c1_low, TextPlace::column}, false,
     [](const DesignResult& d) { return edge_value(d, &BandFigures::low, &EdgeMatch::c1); }, Group::band},
    {{"c1_high_pf", texts::head_c1_high, TextPlace::column}, false,
     [](const DesignResult& d) { return edge_value(d, &BandFigures::high, &EdgeMatch::c1); }, Group::band},
    {{"c2_low_pf", texts::head_c2_low, TextPlace::column}, false,
     [](const DesignResult& d) { return edge_value(d, &BandFigures::low, &EdgeMatch::c2); }, Group::band},
    {{"c2_high_pf", texts::head_c2_high, TextPlace::column}, false,
     [](const DesignResult& d) { return edge_value(d, &BandFigures::high, &EdgeMatch::c2); }, Group::band},
    {{"q_low", texts::head_q_low, TextPlace::column}, false,
     [](const DesignResult& d) {
         return edge_value(d, &BandFigures::low, &EdgeMatch::q_loaded);
     }, Group::band},
    {{"q_high", texts::head_q_high, TextPlace::column}, false,
     [](const DesignResult& d) {
         return edge_value(d, &BandFigures::high, &EdgeMatch::q_loaded);
     }, Group::band},
    {{"c1_too_small", texts::head_c1_too_small, TextPlace::column}, false,
     [](const DesignResult& d) -> Value {
         if (!d.band_figures || !d.band_figures->c1_too_small) return {};
         return *d.band_figures->c1_too_small;
     }, Group::c1_min},
    {{"q_min_for_c1", texts::head_q_min_for_c1, TextPlace::column}, false,
     [](const DesignResult& d) {
         return d.band_figures ? known(d.band_figures->q_min_for_c1) : Value();
     }, Group::c1_min},
    // The tank coil's loss and the tank's efficiency.
    {{"q0", texts::head_q0, TextPlace::column}, false, q0_value, Group::q0},
    {{"q0_ceiling", texts::head_q0_ceiling, TextPlace::column}, false, ceiling_value,
     Group::q0},
    {{"skin_depth_um", texts::head_skin_depth, TextPlace::column}, false, skin_value,
     Group::q0},
    {{"coil_r_ac_ohm", texts::head_coil_r_ac, TextPlace::column}, false,
     [](const DesignResult& d) { return coil_q_value(d, &design::CoilQ::resistance); },
     Group::q0},
    {{"q0_used", texts::head_q0_used, TextPlace::column}, false, q0_source_word,
     Group::q0},
    {{"c1_tuned_pf", texts::head_c1_tuned, TextPlace::column}, false,
     [](const DesignResult& d) { return tank_value(d, &design::TunedTank::c1); },
     Group::q0},
    {{"c2_tuned_pf", texts::head_c2_tuned, TextPlace::column}, false,
     [](const DesignResult& d) { return tank_value(d, &design::TunedTank::c2); },
     Group::q0},
    {{"q_n", texts::head_q_n, TextPlace::column}, false,
     [](const DesignResult& d) { return tank_loss_value(d, &design::TankLoss::q_n); },
     Group::q0},
    {{"tank_efficiency", texts::head_tank_efficiency, TextPlace::column}, false,
     [](const DesignResult& d) { return tank_loss_value(d, &design::TankLoss::efficiency); }, Group::q0},
    {{"coil_loss_w", texts::head_coil_loss, TextPlace::column}, false,
     [](const DesignResult& d) { return tank_loss_value(d, &design::TankLoss::coil_loss); }, Group::q0},
    // The harmonics from a source of internal resistance R_a, and as levels.
    {{"h2_ra_db", texts::head_h2_ra, TextPlace::column}, false,
     [](const DesignResult& d) { return known(d.design.h2_ra); }, Group::always,
     TextOnly::losses},
    {{"h3_ra_db", texts::head_h3_ra, TextPlace::column}, false,
     [](const DesignResult& d) { return known(d.design.h3_ra); }, Group::always,
     TextOnly::losses},
    {{"h2_dbc", texts::head_h2_dbc, TextPlace::column, false, true}, false,
     [](const DesignResult& d) { return known(d.design.h2_dbc); }, Group::pulses},
    {{"h3_dbc", texts::head_h3_dbc, TextPlace::column, false, true}, false,
     [](const DesignResult& d) { return known(d.design.h3_dbc); }, Group::pulses},
    // The coil as wound, the blocking capacitor and the anode's swing: csv
    // and json, or the text table's columns when --fields asks for them.
    {coil_columns::turns_round_wire, true,
     [](const DesignResult& d) { return known(d.design.turns_round_wire); }},
    {{"turn_gap_mm", texts::head_turn_gap, TextPlace::hidden}, true,
     [](const DesignResult& d) { return winding_value(d, &design::WindingGap::gap_mm); }},
    {{"volts_per_turn_v", texts::head_volts_per_turn, TextPlace::hidden}, true,
     [](const DesignResult& d) {
         return winding_value(d, &design::WindingGap::volts_per_turn_v);
     }},
    {{"gap_fits", texts::head_gap_fits, TextPlace::hidden}, true,
     [](const DesignResult& d) -> Value {
         if (!d.design.winding) return {};
         return d.design.winding->fits;
     }},
    {{"cp_min_pf", texts::head_cp_min, TextPlace::hidden}, false,
     [](const DesignResult& d) {
         return blocking_value(d, &design::BlockingCapacitor::min_pf);
     }},
    {{"cp_current_a", texts::head_cp_current, TextPlace::hidden}, false,
     [](const DesignResult& d) {
         return blocking_value(d, &design::BlockingCapacitor::current_a);
     }},
    {{"cp_rf_v", texts::head_cp_rf, TextPlace::hidden}, false,
     [](const DesignResult& d) {
         return blocking_value(d, &design::BlockingCapacitor::rf_peak_v);
     }},
    {{"cp_dc_v", texts::head_cp_dc, TextPlace::hidden}, false,
     [](const DesignResult& d) { return blocking_value(d, &design::BlockingCapacitor::dc_v); }},
    {{"anode_swing", texts::head_anode_swing, TextPlace::hidden}, false,
     [](const DesignResult& d) { return known(d.design.anode_swing); }},
    // A Pi-L: the network, the resistance between its sections and its L2.
    {{"network", texts::head_network, TextPlace::heading}, false, network_word,
     Group::always, TextOnly::pi_l},
    {{"r_mid_ohm", texts::head_r_mid, TextPlace::heading}, false, r_mid_value,
     Group::pi_l},
    {{"l2_uh", texts::head_l2, TextPlace::column}, false, l2_value, Group::pi_l},
    {{"l2_current_a", texts::head_l2_current, TextPlace::column}, false,
     [](const DesignResult& d) { return part_rating(d, 3, &design::PartRating::current); }, Group::pi_l},
    {{"l2_peak_v", texts::head_l2_peak, TextPlace::column}, false,
     [](const DesignResult& d) { return part_rating(d, 3, &design::PartRating::peak_voltage); }, Group::pi_l},
    {{"l2_turns", texts::head_l2_turns, TextPlace::column}, false,
     [](const DesignResult& d) { return l2_coil_value(d, &design::Coil::turns); },
     Group::l2_coil},
    {{"l2_wire_mm", texts::head_l2_wire, TextPlace::column}, false,
     [](const DesignResult& d) { return l2_coil_value(d, &design::Coil::wire_diameter); }, Group::l2_coil},
    {{"l2_wire_fits", texts::head_l2_fits, TextPlace::column}, false,
     [](const DesignResult& d) -> Value {
         if (!d.l2_coil) return {};
         return design::wire_fits(*d.l2_coil, *d.l2_sizes);
     }, Group::l2_coil},
});
// clang-format on

// Which groups of fields the shape asks for.
bool group_wanted(Group group, const DesignShape& shape)
{
    switch (group) {
        case Group::swr:
            return shape.swr;
        case Group::c1_min:
            return shape.c1_min;
        case Group::band:
            return shape.band;
        case Group::pi_l:
            return shape.pi_l;
        case Group::l2_coil:
            return shape.l2_coil;
        case Group::q0:
            return shape.q0;
        case Group::pulses:
            return shape.pulses;
        case Group::always:
            break;
    }
    return true;
}

// A design beyond today's: its coil held, an SWR, a band or a least C1.
bool beyond_design(const DesignShape& shape)
{
    return shape.held || shape.swr || shape.c1_min || shape.band;
}

bool text_shows(TextOnly only, const DesignShape& shape)
{
    switch (only) {
        case TextOnly::always:
            return true;
        case TextOnly::tube:
            return shape.tube;
        case TextOnly::beyond_design:
            return beyond_design(shape);
        case TextOnly::pi_l:
            return shape.pi_l;
        case TextOnly::losses:
            return shape.q0 || shape.pulses;
    }
    return true;
}

bool field_taken(const Field& f, const DesignShape& shape)
{
    return (shape.with_coil || !f.coil_only) && group_wanted(f.group, shape);
}

}  // namespace

DesignShape design_shape(const Request& r, bool any_band)
{
    return DesignShape{.with_coil = r.former_diameter.has_value(),
                       .tube = r.methods.tube_c > 0,
                       .held = r.methods.held_inductance.has_value(),
                       .swr = r.beyond.swr.has_value(),
                       .c1_min = r.beyond.c1_min.has_value(),
                       .band = any_band,
                       .pi_l = pi_l_asked(r),
                       .l2_coil = pi_l_asked(r) && r.l2_former_diameter.has_value(),
                       .q0 = r.methods.coil_q.has_value(),
                       .q0_estimated = r.methods.coil_q && !r.methods.coil_q->given,
                       .pulses = r.methods.conduction_angle.has_value()};
}

Listing design_listing(const std::vector<DesignResult>& designs, const DesignShape& shape)
{
    Listing listing{design_columns(shape), {}};
    for (const DesignResult& d : designs) listing.rows.push_back(design_row(d, shape));
    return listing;
}

std::vector<Column> design_columns(const DesignShape& shape)
{
    std::vector<Column> columns;
    for (const Field& f : fields) {
        if (!field_taken(f, shape)) continue;
        Column column = f.column;
        if (f.column_when_held && shape.held) column.place = TextPlace::column;
        // What the options keep the same at every frequency is shown once.
        if (column.place == TextPlace::column && steady_at_every_frequency(column.name, shape))
            column.place = TextPlace::block;
        if (!text_shows(f.text_only, shape)) column.place = TextPlace::hidden;
        columns.push_back(column);
    }
    return columns;
}

ListingRow design_row(const DesignResult& d, const DesignShape& shape)
{
    ListingRow row{{}, d.message};
    for (const Field& f : fields)
        if (field_taken(f, shape)) row.values.push_back(f.value(d));
    return row;
}

}  // namespace pitank::calculator
