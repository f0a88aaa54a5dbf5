// Tables of cases for parameterised tests, one case a line. A case type
// derives from NamedCase and lists its fields after the name:
//
//   struct Refusal : NamedCase {
//       Entries entries;
//       NetworkStatus status;
//   };
//   class NetworkRefusal : public testing::TestWithParam<Refusal> {};
//   TEST_P(NetworkRefusal, ...) { const Refusal& r = GetParam(); ... }
//   INSTANTIATE_TEST_SUITE_P(Cases, NetworkRefusal, testing::Values(
//       Refusal{"ZeroVoltage", {0, 400, 12, 14.2, 75}, NetworkStatus::invalid},
//       ...), CaseName{});
//
// The name names the case's test and is what a failure prints of it.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace pitank::test {

// The name a case goes by, in words: "message box", "Alt+Up", "ZeroVoltage".
// Built from the name alone, so that a case's braces open with the name as
// if it were a field of the case's own.
struct NamedCase {
    NamedCase(const char* case_name) : name(case_name) {}
    const char* name;
};

// A case prints as its name: gtest finds this for every type derived from
// NamedCase, whatever namespace its test is in.
template <std::derived_from<NamedCase> Case>
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// The test name of a case: its name with each run of characters a test
// name cannot hold (anything but letters, digits and underscores) one
// underscore, none at either end.
struct CaseName {
    template <std::derived_from<NamedCase> Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        std::string name;
        bool gap = false;
        for (const char c : std::string_view(info.param.name)) {
            if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') {
                gap = true;
                continue;
            }
            if (gap && !name.empty()) name += '_';
            gap = false;
            name += c;
        }
        return name;
    }
};

}  // namespace pitank::test
