// Owners of the libcups objects the printer holds, so that each is released
// on every path.
#pragma once

#include <cups/cups.h>

#include <memory>

namespace pitank::cups {

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
// A connection to a CUPS server.
using Http = std::unique_ptr<http_t, HttpCloser>;

struct DestFreer {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
// One destination, as cupsGetNamedDest gives it.
using Dest = std::unique_ptr<cups_dest_t, DestFreer>;

// A list of job options, as cupsAddOption builds it.
class Options {
public:
    Options() = default;
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    ~Options() { cupsFreeOptions(count_, options_); }

    // Adds or replaces one option.
    void add(const char* name, const char* value)
    {
        count_ = cupsAddOption(name, value, count_, &options_);
    }
    int count() const { return count_; }
    cups_option_t* get() const { return options_; }

private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

}  // namespace pitank::cups
