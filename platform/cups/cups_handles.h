// Owners of the libcups objects the printer holds, so that each is released
// on every path. They exist only once libcups is loaded: libcups made them.
#pragma once

#include <cups/cups.h>

#include <memory>

#include "platform/cups/cups_library.h"

namespace pitank::cups {

struct HttpCloser {
    void operator()(http_t* http) const { cups_library()->http_close(http); }
};
// A connection to a CUPS server.
using Http = std::unique_ptr<http_t, HttpCloser>;

struct DestFreer {
    void operator()(cups_dest_t* dest) const { cups_library()->free_dests(1, dest); }
};
// One destination, as cupsGetNamedDest gives it.
using Dest = std::unique_ptr<cups_dest_t, DestFreer>;

// A list of job options, as cupsAddOption builds it.
class Options {
public:
    Options() = default;
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    ~Options()
    {
        if (options_ != nullptr) cups_library()->free_options(count_, options_);
    }

    // Adds or replaces one option.
    void add(const char* name, const char* value)
    {
        count_ = cups_library()->add_option(name, value, count_, &options_);
    }
    int count() const { return count_; }
    cups_option_t* get() const { return options_; }

private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

}  // namespace pitank::cups
