// Section 2.2, products, quotients and powers of signed numbers: what its generator leaves for
// its worked solution, kept where no renderer, box or check writes (the instruction box, for one,
// uses Amt as its own scratch value).
#pragma once

#include <array>
#include <cstdint>

namespace vovevez::ch02 {

struct SignedProductsRecord {
    std::array<std::int32_t, 21> x{};   // X: the numbers of the problem as the type left them
    std::array<std::int32_t, 3> cancelled{};  // c(1), c(2): levels 7 and 8, the factors that cancel
    std::array<std::int32_t, 3> sign{};       // k(1), k(2): level 8, the numerators' signs
    std::int32_t negatives = 0;  // NEGatives: levels 3 and 4
    std::int32_t factors = 0;    // AMT1: level 4, the number of factors
    std::int32_t form = 0;       // Amt: level 5, the form of the quotient (3: a minus before it)
};

// The problem just built by a202.
inline SignedProductsRecord signedProducts;

}  // namespace vovevez::ch02
