#pragma once

#include <ostream>
#include <string>

namespace support {

// Base of one case of a table of cases, named first:
//
//   struct PushCase : support::NamedCase {
//       double distance;
//   };
//   INSTANTIATE_TEST_SUITE_P(Cases, Push, ::testing::Values(PushCase{"near", 10}), support::caseName);
//
// The test names end in the case's name, and a failure prints the case by its name.
struct NamedCase {
    std::string name;
};

inline std::ostream& operator<<(std::ostream& out, const NamedCase& c) {
    return out << c.name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for cases with a name.
inline constexpr auto caseName = [](const auto& info) { return info.param.name; };

}  // namespace support
