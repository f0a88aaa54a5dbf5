#include "hosts/calc/frequency_feed.h"

#include <array>
#include <cstdio>
#include <vector>

#include "calc/calc_texts.h"
#include "calc/frequency_order.h"
#include "calc/frequency_sweep.h"
#include "calc/output_formats.h"
#include "platform/regular_file.h"

namespace pitank::calculator {

namespace {

// Bytes read at a time: many frequencies, for few reads.
constexpr std::size_t piece = 64 * 1024;

// Feeds the list everything the reader gives; false when reading failed.
template <class Reader>
bool read_all(Reader& reader, FrequencyText& list)
{
    std::vector<char> buffer(piece);
    for (;;) {
        const auto got = reader.read(buffer);
        if (!got) return false;
        if (*got == 0) break;
        if (!list.feed({buffer.data(), *got})) return true;
    }
    list.finish();
    return true;
}

// Standard input read whole into the file, which is then at its start.
bool keep_standard_input(TemporaryFile& file)
{
    if (!file.open()) return false;
    std::array<char, piece> buffer{};
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stdin);
        if (got > 0 && !file.write({buffer.data(), got})) return false;
        if (got < buffer.size()) break;
    }
    return !std::ferror(stdin) && file.rewind();
}

}  // namespace

FrequencyFeed::FrequencyFeed(const Request& request) : request_(request) {}

std::optional<std::string> FrequencyFeed::check()
{
    const FrequencyAction note_band = [this](const Frequency& f) {
        if (f.band) any_band_ = true;
        return true;
    };
    any_band_ = request_.band_plan || request_.band_items;
    // A list and a sweep were checked as the command line was read.
    for (const FrequencySource& source : request_.frequency_sources)
        if (source.kind == FrequencySource::Kind::file ||
            source.kind == FrequencySource::Kind::standard_input)
            if (auto problem = read_source(source, note_band, true)) return problem;
    return std::nullopt;
}

std::optional<std::string> FrequencyFeed::each(const FrequencyAction& action)
{
    return each_frequency(request_, action,
                          [this](const FrequencySource& source, const FrequencyAction& given) {
                              return read_source(source, given, false);
                          });
}

std::optional<std::string> FrequencyFeed::read_source(const FrequencySource& source,
                                                      const FrequencyAction& action, bool checking)
{
    switch (source.kind) {
        case FrequencySource::Kind::list:
            return read_frequency_list(source.text, source.option, action);
        case FrequencySource::Kind::sweep:
            sweep_frequencies(source.text, action);
            return std::nullopt;
        case FrequencySource::Kind::standard_input: {
            if (!input_kept_) {
                if (!keep_standard_input(input_)) return texts::list_unreadable(source.option, "-");
                input_kept_ = true;
            } else if (!input_.rewind()) {
                return texts::list_unreadable(source.option, "-");
            }
            FrequencyText list(source.option + " -", true, action);
            if (!read_all(input_, list)) return texts::list_unreadable(source.option, "-");
            return list.problem();
        }
        case FrequencySource::Kind::file:
            break;
    }
    RegularFile file;
    switch (file.open(source.text)) {
        case FileOpening::opened:
            break;
        case FileOpening::unreadable:
            return texts::list_unreadable(source.option, source.text);
        case FileOpening::not_regular:
            return texts::list_not_regular(source.option, source.text);
    }
    FrequencyText list(source.option + " @" + source.text, true, action);
    if (!read_all(file, list)) return texts::list_unreadable(source.option, source.text);
    if (list.problem() && !checking) return texts::list_changed(source.text);
    return list.problem();
}

}  // namespace pitank::calculator
