// What the chapter 4 tests share: letter values at which an answer key is checked by its value
// against the problem, and the comparison of two values read by the test evaluator.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "support/expression_value.h"

namespace vovevez::testing {

// Random values for the letters of the exponent problems: the bases x, y, z, m and n fractions
// from 1.1 to 2.9 (so that a wrong exponent changes the value), a and b whole numbers from 2 to 6
// (they are also letter exponents, which must be whole).
inline LetterValues randomLetterValues(std::mt19937& random)
{
    std::uniform_int_distribution<int> tenths(11, 29);
    std::uniform_int_distribution<int> whole(2, 6);
    LetterValues values;
    for (const char* letter : {"x", "y", "z", "m", "n"}) values[letter] = tenths(random) / 10.0;
    values["a"] = whole(random);
    values["b"] = whole(random);
    return values;
}

// Both values read, and equal to within rounding.
inline ::testing::AssertionResult sameValue(const std::optional<double>& first, const std::optional<double>& second)
{
    if (!first || !second) return ::testing::AssertionFailure() << "a text did not read as a value";
    const double scale = std::max({1.0, std::fabs(*first), std::fabs(*second)});
    if (std::isfinite(*first) && std::fabs(*first - *second) <= 1e-9 * scale) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << *first << " differs from " << *second;
}

}  // namespace vovevez::testing
