// What the chapter 6 tests share: letter values at which a radical answer key is checked by value
// against its problem, the radicands of a comparison text, and whether a radicand is left in its
// simplest form.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/expression_value.h"

namespace vovevez::testing {

// Random positive values for x and y, x above 10 so that a binomial x + a with a from -10 to 10
// stays positive, as the course takes it (the root of (x-3)^2 is x-3).
inline LetterValues radicalLetterValues(std::mt19937& random)
{
    std::uniform_int_distribution<int> tenthsX(101, 199);
    std::uniform_int_distribution<int> tenthsY(11, 29);
    return {{"x", tenthsX(random) / 10.0}, {"y", tenthsY(random) / 10.0}};
}

// The radicands of a comparison text, in order: what stands between each "sqr[" and its "]".
inline std::vector<std::string> radicandsOf(const std::string& comparison)
{
    std::vector<std::string> out;
    for (auto at = comparison.find("sqr["); at != std::string::npos; at = comparison.find("sqr[", at + 1)) {
        const auto close = comparison.find(']', at);
        out.push_back(comparison.substr(at + 4, close == std::string::npos ? std::string::npos : close - at - 4));
    }
    return out;
}

// A radicand in simplest form: a number (1 when left out) without a square factor above 1,
// followed by distinct letters, each to the first power.
inline ::testing::AssertionResult simplestRadicand(const std::string& radicand)
{
    std::size_t n = 0;
    std::int64_t number = 0;
    while (n < radicand.size() && std::isdigit(static_cast<unsigned char>(radicand[n])))
        number = number * 10 + (radicand[n++] - '0');
    if (n == 0) number = 1;
    for (std::int64_t f = 2; f * f <= number; ++f)
        if (number % (f * f) == 0) return ::testing::AssertionFailure() << radicand << " keeps the square " << f * f;
    std::set<char> letters;
    for (; n < radicand.size(); ++n) {
        if (!std::isalpha(static_cast<unsigned char>(radicand[n])) || !letters.insert(radicand[n]).second)
            return ::testing::AssertionFailure() << radicand << " is not a number and distinct letters";
    }
    if (number == 1 && letters.empty()) return ::testing::AssertionFailure() << "the radicand " << radicand << " is 1";
    return ::testing::AssertionSuccess();
}

}  // namespace vovevez::testing
