#include "calc/frequency_order.h"

#include "calc/bands.h"
#include "calc/frequency_sweep.h"

namespace pitank::calculator {

namespace {

// The frequency, or a band's at its tuning frequency (for --analyse, its
// edges and centre); false when the action stopped.
bool give(const Request& request, const Frequency& frequency, const FrequencyAction& action)
{
    if (!frequency.band) return action(frequency);
    const design::Band& band = *frequency.band;
    if (request.analyse) {
        // A network as built is seen across the band: its edges and centre.
        const double centre =
            design::tuning_frequency(band.low, band.high, design::TunePoint::centre);
        return action(Frequency{band.low, {}, {}}) && action(Frequency{centre, {}, {}}) &&
               action(Frequency{band.high, {}, {}});
    }
    const double tune = design::tuning_frequency(
        band.low, band.high, request.tune_at.value_or(design::TunePoint::centre));
    return action(Frequency{tune, {}, band});
}

}  // namespace

std::optional<std::string> each_frequency(const Request& request, const FrequencyAction& action,
                                          const SourceReader& read_other)
{
    if (request.bands) {
        for (double f : band_frequencies)
            if (!action(Frequency{f, {}, std::nullopt})) break;
        return std::nullopt;
    }
    if (request.band_plan) {
        for (const design::Band& band :
             design::band_plan(request.region.value_or(design::Region::one)))
            if (!give(request, Frequency{0, {}, band}, action)) break;
        return std::nullopt;
    }
    bool going_on = true;
    const FrequencyAction counted = [&](const Frequency& f) {
        return going_on = give(request, f, action);
    };
    for (const FrequencySource& source : request.frequency_sources) {
        std::optional<std::string> problem;
        switch (source.kind) {
            case FrequencySource::Kind::list:
                problem = read_frequency_list(source.text, source.option, counted);
                break;
            case FrequencySource::Kind::sweep:
                sweep_frequencies(source.text, counted);
                break;
            case FrequencySource::Kind::file:
            case FrequencySource::Kind::standard_input:
                if (read_other) problem = read_other(source, counted);
                break;
        }
        if (problem) return problem;
        if (!going_on) break;
    }
    return std::nullopt;
}

}  // namespace pitank::calculator
