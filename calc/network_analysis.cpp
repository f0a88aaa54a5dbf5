#include "calc/network_analysis.h"

#include <array>
#include <cmath>

#include "calc/calc_texts.h"
#include "design/harmonics.h"
#include "design/ladder.h"

namespace pitank::calculator {

namespace {

design::Parts parts_of(const AnalysedParts& p)
{
    design::Parts parts{design::shunt_capacitor(p.c1), design::series_inductor(p.inductance),
                        design::shunt_capacitor(p.c2)};
    if (p.l2) parts.push_back(design::series_inductor(*p.l2));
    return parts;
}

Value finite(double x)
{
    return std::isfinite(x) ? Value(x) : Value();
}

Value known(const std::optional<double>& x)
{
    return x ? finite(*x) : Value();
}

// The rating of the part (0 C1, 1 L, 2 C2): its peak voltage or RMS current.
Value rating(const NetworkAnalysis& a, std::size_t part, double design::PartRating::*figure)
{
    if (!a.ratings || a.ratings->parts.size() <= part) return {};
    return finite(a.ratings->parts[part].*figure);
}

struct Field {
    Column column;
    bool power_only;
    Value (*value)(const NetworkAnalysis& a);
    bool l2_only = false;  // a Pi-L's L2, after the fields of a Pi
};

using design::PartRating;

// clang-format off
const std::array<Field, 23> fields{{
    {{"c1_pf", texts::head_c1, TextPlace::heading}, false,
     [](const NetworkAnalysis& a) -> Value { return a.parts.c1; }},
    {{"l_uh", texts::head_l, TextPlace::heading}, false,
     [](const NetworkAnalysis& a) -> Value { return a.parts.inductance; }},
    {{"c2_pf", texts::head_c2, TextPlace::heading}, false,
     [](const NetworkAnalysis& a) -> Value { return a.parts.c2; }},
    {{"load_ohm", texts::head_load, TextPlace::heading}, false,
     [](const NetworkAnalysis& a) -> Value { return a.load.real(); }},
    {{"load_x_ohm", texts::head_load_x, TextPlace::heading}, false,
     [](const NetworkAnalysis& a) -> Value { return a.load.imag(); }},
    {{"frequency_mhz", texts::head_frequency, TextPlace::column, true}, false,
     [](const NetworkAnalysis& a) -> Value { return a.frequency; }},
    {{"zin_r_ohm", texts::head_zin_r, TextPlace::column}, false,
     [](const NetworkAnalysis& a) { return a.zin ? finite(a.zin->real()) : Value(); }},
    {{"zin_x_ohm", texts::head_zin_x, TextPlace::column}, false,
     [](const NetworkAnalysis& a) { return a.zin ? finite(a.zin->imag()) : Value(); }},
    {{"q_loaded", texts::head_q_loaded, TextPlace::column}, false,
     [](const NetworkAnalysis& a) { return known(a.q_loaded); }},
    {{"h2_db", texts::head_h2, TextPlace::column}, false,
     [](const NetworkAnalysis& a) { return known(a.h2); }},
    {{"h3_db", texts::head_h3, TextPlace::column}, false,
     [](const NetworkAnalysis& a) { return known(a.h3); }},
    {{"load_power_w", texts::head_load_power, TextPlace::heading}, true,
     [](const NetworkAnalysis& a) { return known(a.load_power); }},
    {{"c1_peak_v", texts::head_c1_peak, TextPlace::column}, true,
     [](const NetworkAnalysis& a) { return rating(a, 0, &PartRating::peak_voltage); }},
    {{"c1_current_a", texts::head_c1_current, TextPlace::column}, true,
     [](const NetworkAnalysis& a) { return rating(a, 0, &PartRating::current); }},
    {{"l_current_a", texts::head_l_current, TextPlace::column}, true,
     [](const NetworkAnalysis& a) { return rating(a, 1, &PartRating::current); }},
    {{"l_peak_v", texts::head_l_peak, TextPlace::column}, true,
     [](const NetworkAnalysis& a) { return rating(a, 1, &PartRating::peak_voltage); }},
    {{"c2_peak_v", texts::head_c2_peak, TextPlace::column}, true,
     [](const NetworkAnalysis& a) { return rating(a, 2, &PartRating::peak_voltage); }},
    {{"c2_current_a", texts::head_c2_current, TextPlace::column}, true,
     [](const NetworkAnalysis& a) { return rating(a, 2, &PartRating::current); }},
    {{"status", "", TextPlace::hidden}, false,
     [](const NetworkAnalysis& a) -> Value { return std::string(status_word(a.status)); }},
    {{"message", "", TextPlace::hidden}, false,
     [](const NetworkAnalysis& a) -> Value { return a.message; }},
    {{"l2_uh", texts::head_l2, TextPlace::heading}, false,
     [](const NetworkAnalysis& a) { return known(a.parts.l2); }, true},
    {{"l2_current_a", texts::head_l2_current, TextPlace::column}, true,
     [](const NetworkAnalysis& a) { return rating(a, 3, &PartRating::current); }, true},
    {{"l2_peak_v", texts::head_l2_peak, TextPlace::column}, true,
     [](const NetworkAnalysis& a) { return rating(a, 3, &PartRating::peak_voltage); }, true},
}};
// clang-format on

}  // namespace

NetworkAnalysis analyse_network(const AnalysedParts& p, double frequency, design::Complex load,
                                std::optional<double> load_power)
{
    NetworkAnalysis a{p, frequency, load, load_power, {}, {}, {}, {}, {}, Status::ok, {}};
    if (!(frequency > 0)) {
        a.status = Status::invalid;
        a.message = texts::entry_not_positive(texts::entry_frequency, frequency, texts::unit_mhz);
        return a;
    }
    if (!(load.real() > 0)) {
        // A lossless network into no resistance takes no power: nothing of
        // it is defined.
        a.status = Status::invalid;
        a.message = texts::entry_not_positive(texts::entry_load, load.real(), texts::unit_ohm);
        return a;
    }
    const design::Parts parts = parts_of(p);
    // The parts are lossless: the power into the network is the load's.
    const design::LadderAnalysis analysis =
        design::analyse_ladder(parts, frequency, load, load_power.value_or(1));
    a.zin = analysis.input_impedance;
    a.q_loaded = analysis.loaded_q;
    a.h2 = design::harmonic_attenuation(parts, frequency, load, 2);
    a.h3 = design::harmonic_attenuation(parts, frequency, load, 3);
    if (load_power) a.ratings = design::ladder_ratings(analysis, 0);
    return a;
}

Listing analysis_listing(const std::vector<NetworkAnalysis>& analyses, bool with_power,
                         bool with_l2)
{
    Listing listing = listing_by_fields(analyses, fields, [with_power, with_l2](const Field& f) {
        return (with_power || !f.power_only) && (with_l2 || !f.l2_only);
    });
    // C2 stands across the load, whose power and impedance are given: its
    // voltage is the same at every frequency, shown once.
    for (Column& c : listing.columns)
        if (c.name == "c2_peak_v") c.place = TextPlace::block;
    return listing;
}

}  // namespace pitank::calculator
