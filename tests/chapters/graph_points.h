// What the chapter 7 tests share: a lattice point read from its text "(x,y)" with plain
// arithmetic.
#pragma once

#include <cstdlib>
#include <string>

namespace vovevez::testing {

struct LatticePoint {
    int x, y;
};

inline LatticePoint pointOf(const std::string& text)
{
    const auto comma = text.find(',');
    return {std::atoi(text.substr(1, comma - 1).c_str()), std::atoi(text.substr(comma + 1).c_str())};
}

}  // namespace vovevez::testing
