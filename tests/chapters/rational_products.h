// What the tests of sections 5.5 and 5.6 share: the numbers a product of two fractions is built
// from, as a table row writes them, and the problem built from chosen numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "chapters/ch05/common.h"
#include "core/shared_state.h"
#include "generator_support.h"

namespace vovevez::testing {

// The binomials N1 to N4 (X), D1 to D4 (Y) as (a, b) pairs and k1 to k4 after the cross step.
struct ProductDraw {
    std::int32_t level = 4;
    std::array<std::int32_t, 8> x{};
    std::array<std::int32_t, 8> y{};
    std::array<std::int32_t, 4> k{};

    // Level 4: k = 2, 5, 3, 7, N1 = x+3, N2 = 2x-1, N3 = x+4, N4 = x+2, D1 = 3x+1.
    static ProductDraw levelFourExample()
    {
        return {4, {1, 3, 2, -1, 1, 4, 1, 2}, {3, 1, 1, 1, 1, 1, 1, 1}, {2, 5, 3, 7}};
    }
    // Level 2: N1 = x+3, N2 = x-1, N3 = x+4, N4 = x+2, D1 = x-2.
    static ProductDraw levelTwoExample()
    {
        return {2, {1, 3, 1, -1, 1, 4, 1, 2}, {1, -2, 1, 1, 1, 1, 1, 1}, {2, 5, 3, 7}};
    }
    // Level 1: k = 2, 5, 3, 7, N1 = x+3, D1 = x-1, N3 = x + `third`.
    static ProductDraw levelOneExample(std::int32_t third)
    {
        return {1, {1, 3, 1, 1, 1, third, 1, 1}, {1, -1, 1, 1, 1, 1, 1, 1}, {2, 5, 3, 7}};
    }
};

// The shared state set to `draw` and the problem built from it, as a problem of its level.
inline void buildProduct(const ProductDraw& draw, bool divide)
{
    resetSharedState();
    GeneratorTest::setNotationConstants();
    level = draw.level;
    for (int n = 1; n <= 8; ++n) {
        X(n) = draw.x[n - 1];
        Y(n) = draw.y[n - 1];
    }
    k1 = draw.k[0];
    k2 = draw.k[1];
    k3 = draw.k[2];
    k4 = draw.k[3];
    EXPECT_TRUE(ch05::rationalProductFromDraws(divide));
}

// The numbers drawn, as the record tables write them: N1;N2;N3;N4;D1|k1,k2,k3,k4.
inline std::string productDrawn()
{
    const auto pair = [](std::int32_t a, std::int32_t b) { return std::to_string(a) + "," + std::to_string(b); };
    return pair(X(1), X(2)) + ";" + pair(X(3), X(4)) + ";" + pair(X(5), X(6)) + ";" + pair(X(7), X(8)) + ";" +
           pair(Y(1), Y(2)) + "|" + std::to_string(k1) + "," + std::to_string(k2) + "," + std::to_string(k3) + "," +
           std::to_string(k4);
}

}  // namespace vovevez::testing
