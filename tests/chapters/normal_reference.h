// Central areas under the standard normal curve computed here, independently of the tutor: the
// density integrated by Simpson's rule, written with four decimals (.3413).
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace vovevez::testing {

inline long double integratedArea(long double z)
{
    const int steps = 4000;
    const long double h = z / steps;
    const auto density = [](long double x) { return std::exp(-x * x / 2) / std::sqrt(2 * 3.14159265358979323846L); };
    long double sum = density(0) + density(z);
    for (int i = 1; i < steps; ++i) sum += density(i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

inline std::string fourPlaceArea(long double z)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.4Lf", integratedArea(z));
    return std::string(text).substr(1);
}

}  // namespace vovevez::testing
