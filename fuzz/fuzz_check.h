// How a fuzz target reports what it found: the finding on standard error,
// then an abort, so that libFuzzer keeps the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pitank::fuzz {

// Stops the fuzzer with the finding unless the condition holds.
inline void require(bool holds, const std::string& finding)
{
    if (holds) return;
    std::fprintf(stderr, "pitank fuzz finding: %s\n", finding.c_str());
    std::abort();
}

}  // namespace pitank::fuzz
