// The draws that sections 4.7 and 4.8 start every problem with, queued so that a test builds the
// problem of a worked example: for each index 0 to 8 an exponent X and Y from 1 to 3, a
// coefficient from 1 to 5 and its sign, then the pair of letters.
#pragma once

#include <cstdlib>
#include <vector>

#include "generator_support.h"

namespace vovevez::testing {

// `coefficients` for c(0), c(1), ... (the rest 1), `xs` and `ys` likewise; `firstLetters` picks
// the first pair of letters ("a", "b" or "m", "n"); `more` follows.
inline void queuePolynomialDraws(const std::vector<int>& coefficients, const std::vector<int>& xs,
                                 const std::vector<int>& ys, bool firstLetters, const std::vector<double>& more)
{
    using G = GeneratorTest;
    std::vector<double> draws;
    const auto at = [](const std::vector<int>& list, std::size_t n) { return n < list.size() ? list[n] : 1; };
    for (std::size_t n = 0; n <= 8; ++n) {
        draws.push_back(G::drawOf(at(xs, n), 1, 3));
        draws.push_back(G::drawOf(at(ys, n), 1, 3));
        draws.push_back(G::drawOf(std::abs(at(coefficients, n)), 1, 5));
        draws.push_back(G::halfChance(at(coefficients, n) < 0));
    }
    draws.push_back(G::halfChance(firstLetters));
    draws.insert(draws.end(), more.begin(), more.end());
    platform::queueRnd(draws);
}

}  // namespace vovevez::testing
