#include "calc/band_plan_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/calc_texts.h"
#include "calc/output_formats.h"
#include "design/mid_resistance.h"
#include "design/pi_network.h"
#include "text/numbers.h"

namespace pitank::calculator {

namespace {

// Characters a UTF-8 text takes on a terminal: its code points.
std::size_t width(std::string_view s)
{
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A capacitor to the tenth of a picofarad is as fine as a dial is marked.
std::string pf(double x)
{
    return format_real(x, 0, 1);
}

std::string known(const std::optional<double>& x, int decimals)
{
    return x ? format_real(*x, 0, decimals) : std::string();
}

std::string range_text(const std::optional<Range>& r)
{
    return r ? pf(r->first) + "-" + pf(r->second) : std::string();
}

constexpr std::size_t columns = 10;
using Cells = std::array<std::string, columns>;
// The band's name and edges are read from the left; the numbers line up
// on the right.
constexpr std::array<bool, columns> left{true,  true,  false, false, false,
                                         false, false, false, false, false};

Cells heads()
{
    return {translated(texts::plan_band),   translated(texts::plan_edges),
            translated(texts::plan_tune),   translated(texts::head_l),
            translated(texts::plan_c1_low), translated(texts::plan_c1_high),
            translated(texts::plan_c2_low), translated(texts::plan_c2_high),
            translated(texts::plan_c1_buy), translated(texts::plan_c2_buy)};
}

Cells cells(const BandPlanLine& b)
{
    return {b.band,
            full_precision(b.low) + "-" + full_precision(b.high),
            format_real(b.tune, 0, 3),
            known(b.inductance, 2),
            known(b.c1_low, 1),
            known(b.c1_high, 1),
            known(b.c2_low, 1),
            known(b.c2_high, 1),
            range_text(b.c1_range),
            range_text(b.c2_range)};
}

std::string line_of(const Cells& c, const std::array<std::size_t, columns>& widths,
                    std::size_t count)
{
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string pad(widths[i] - std::min(widths[i], width(c[i])), ' ');
        line += (i ? "  " : "") + (left[i] ? c[i] + (i + 1 < count ? pad : "") : pad + c[i]);
    }
    return line + "\n";
}

std::string heading_text(const BandPlanHeading& h)
{
    std::string text = filled(translated(texts::plan_heading_load),
                              {format_real(h.anode_load, 0, 2), format_real(h.load, 0, 2)});
    if (h.loaded_q)
        text += "  " + filled(translated(texts::plan_heading_q),
                              {format_real(*h.loaded_q, 0, 2), h.q_method});
    else
        text += "  " + translated(texts::plan_heading_held);
    if (h.r_mid)
        text += "  " + filled(translated(texts::plan_heading_pi_l), {format_real(*h.r_mid, 0, 2)});
    if (h.swr)
        text += "  " + filled(translated(texts::plan_heading_swr), {format_real(*h.swr, 0, 2)});
    if (h.tube_c > 0)
        text += "  " + filled(translated(texts::plan_heading_tube), {format_real(h.tube_c, 0, 2)});
    if (h.c1_min)
        text +=
            "  " + filled(translated(texts::plan_heading_c1_min), {format_real(*h.c1_min, 0, 2)});
    return text + "\n" + filled(translated(texts::plan_heading_tune), {h.tune_point}) + "\n";
}

// The notes below the table: each band's unmatched arc, its C1 below the
// least, its refusal.
std::string notes(const std::vector<BandPlanLine>& lines, const BandPlanHeading& h)
{
    std::string out;
    for (const BandPlanLine& b : lines) {
        const std::string name =
            b.band.empty() ? full_precision(b.low) + "-" + full_precision(b.high) : b.band;
        if (!b.refused.empty()) {
            out += name + ": " + translated(texts::refused) + " " + b.refused + "\n";
            continue;
        }
        if (b.unmatched_deg > 0)
            out += filled(translated(texts::plan_note_unmatched),
                          {name, format_real(b.unmatched_deg, 0, 1)}) +
                   "\n";
        if (b.c1_too_small)
            out +=
                (b.q_min_for_c1
                     ? filled(translated(texts::plan_note_c1_q),
                              {name, pf(h.c1_min.value_or(0)), format_real(*b.q_min_for_c1, 0, 2)})
                     : filled(translated(texts::plan_note_c1), {name, pf(h.c1_min.value_or(0))})) +
                "\n";
    }
    return out;
}

// What the whole plan asks of the parts: the coil's span and each
// capacitor's range over every band designed.
std::string to_buy(const std::vector<BandPlanLine>& lines)
{
    std::optional<Range> l, c1, c2;
    const auto join = [](std::optional<Range>& into, const Range& r) {
        into = into ? Range{std::min(into->first, r.first), std::max(into->second, r.second)} : r;
    };
    for (const BandPlanLine& b : lines) {
        if (!b.refused.empty()) continue;
        if (b.inductance) join(l, {*b.inductance, *b.inductance});
        if (b.c1_range) join(c1, *b.c1_range);
        if (b.c2_range) join(c2, *b.c2_range);
    }
    if (!l || !c1 || !c2) return {};
    return filled(translated(texts::plan_to_buy),
                  {format_real(l->first, 0, 2), format_real(l->second, 0, 2), range_text(c1),
                   range_text(c2)}) +
           "\n";
}

std::string_view tune_word(design::TunePoint tune)
{
    switch (tune) {
        case design::TunePoint::low:
            return texts::plan_tune_low;
        case design::TunePoint::high:
            return texts::plan_tune_high;
        case design::TunePoint::centre:
            break;
    }
    return texts::plan_tune_centre;
}

// The ranges to buy: over the circle's loads with an SWR, else over the
// edges; C1 less the valve's capacitance.
void add_ranges(BandPlanLine& line, const BandFigures& b, double tube_c)
{
    if (b.circle) {
        const design::CircleFigures& c = *b.circle;
        if (std::isfinite(c.c1_min)) line.c1_range = Range{c.c1_min - tube_c, c.c1_max - tube_c};
        if (std::isfinite(c.c2_min)) line.c2_range = Range{c.c2_min, c.c2_max};
        line.unmatched_deg = c.unmatched_deg;
    } else if (b.low && b.high) {
        line.c1_range = Range{b.high->c1 - tube_c, b.low->c1 - tube_c};
        line.c2_range = Range{std::min(b.low->c2, b.high->c2), std::max(b.low->c2, b.high->c2)};
    }
}

BandPlanLine line_of(const DesignResult& d)
{
    const design::Band band =
        d.band.value_or(design::Band{"", d.design.entries.frequency, d.design.entries.frequency});
    BandPlanLine line{};
    line.band = band.name;
    line.low = band.low;
    line.high = band.high;
    line.tune = d.design.entries.frequency;
    line.refused = d.message;
    if (!design::network_stands(d.design)) return line;
    const double tube_c = d.design.methods.tube_c;
    line.inductance = design::pi_view(d.design.network).inductance;
    if (!d.band_figures) return line;
    const BandFigures& b = *d.band_figures;
    if (b.low) line.c1_low = b.low->c1 - tube_c, line.c2_low = b.low->c2;
    if (b.high) line.c1_high = b.high->c1 - tube_c, line.c2_high = b.high->c2;
    add_ranges(line, b, tube_c);
    line.c1_too_small = b.c1_too_small.value_or(false);
    line.q_min_for_c1 = b.q_min_for_c1;
    return line;
}

}  // namespace

std::string band_plan_text(const std::vector<DesignResult>& designs, design::TunePoint tune)
{
    std::vector<BandPlanLine> lines;
    for (const DesignResult& d : designs) lines.push_back(line_of(d));
    BandPlanHeading heading{};
    if (!designs.empty()) {
        const DesignResult& d = designs.front();
        const design::Methods& m = d.design.methods;
        heading.anode_load = d.design.network.anode_load_resistance;
        if (!m.held_inductance) heading.loaded_q = d.design.entries.loaded_q;
        heading.q_method = m.network.q_method == design::QMethod::total ? "total" : "classic";
        heading.load = d.design.entries.load_resistance;
        heading.swr = d.beyond.swr;
        heading.tube_c = m.tube_c;
        heading.c1_min = d.beyond.c1_min;
        if (d.design.network.parts.size() >= 4)
            heading.r_mid = design::mid_resistance(m.network.mid, heading.anode_load, heading.load);
    }
    heading.tune_point = translated(tune_word(tune));
    return band_plan_text(heading, lines);
}

std::string band_plan_text(const BandPlanHeading& heading, const std::vector<BandPlanLine>& lines)
{
    const Cells head = heads();
    std::array<std::size_t, columns> widths{};
    for (std::size_t i = 0; i < columns; ++i) widths[i] = width(head[i]);
    for (const BandPlanLine& b : lines) {
        const Cells c = cells(b);
        for (std::size_t i = 0; i < columns; ++i) widths[i] = std::max(widths[i], width(c[i]));
    }
    std::string out = heading_text(heading) + line_of(head, widths, columns);
    for (const BandPlanLine& b : lines) {
        // A refused band shows its name and edges; its note says why.
        out += line_of(cells(b), widths, b.refused.empty() ? columns : 3);
    }
    return out + notes(lines, heading) + to_buy(lines);
}

}  // namespace pitank::calculator
