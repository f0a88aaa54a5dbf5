// One design of pitank-calc: the network for a set of entries, the supplied
// power and, with the two sizes, the coil; or the refusal, in words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "design/coil.h"
#include "design/network.h"

namespace pitank::calculator {

enum class Status { ok, invalid, ratio, coil_size };

struct DesignResult {
    design::Entries entries;
    std::optional<design::CoilSizes> sizes;
    design::NetworkOutcome network;
    std::optional<double> power;              // W, known with a designed network
    std::optional<design::CoilOutcome> coil;  // tried with sizes and a designed network
    Status status;
    std::string message;  // why it was refused; empty when ok
};

// Designs for the entries the way the full-screen program does, refusing
// what it refuses.
DesignResult design_for(const design::Entries& entries,
                        const std::optional<design::CoilSizes>& sizes);

// The word csv and json give a status.
std::string_view status_word(Status status);

}  // namespace pitank::calculator
