// What the chapter 5 tests share: exact values of a problem and of its answer keys at several
// rational points, and readers of the coefficients of a factor written in the comparison notation.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/shared_state.h"
#include "support/math_text_eval.h"
#include "support/typed_answer.h"

namespace vovevez::testing {

// Every letter a to z at a rational value: numerators from -9 to 9 (not 0) over 1 to 7, so that
// two different polynomials of low degree almost never agree at several such points.
inline std::map<char, Exact> rationalPoint(std::mt19937& random)
{
    std::uniform_int_distribution<int> top(1, 9), bottom(1, 7), sign(0, 1);
    std::map<char, Exact> letters;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        letters[letter] = Exact(sign(random) ? -top(random) : top(random), bottom(random));
    return letters;
}

// The display text `problem` and every non-empty comparison text in `keys` have one exact value
// at `points` random rational points. `oneLine` reads "/" in all of them as a division of the
// factors next to it.
inline ::testing::AssertionResult sameValues(const std::string& problem, const std::vector<std::string>& keys,
                                             std::mt19937& random, int points = 3, bool oneLine = false)
{
    int misses = 0;
    for (int n = 0; n < points; ++n) {
        const auto letters = rationalPoint(random);
        const auto expected = oneLine ? exactComparisonValue(problem, letters) : exactValue(problem, letters);
        // A point where the problem divides by 0 is passed over, a few times at most.
        if (!expected && ++misses <= 10) {
            --n;
            continue;
        }
        if (!expected) return ::testing::AssertionFailure() << "the problem " << problem << " has no value";
        for (const std::string& key : keys) {
            if (key.empty()) continue;
            const auto got = oneLine ? exactComparisonValue(key, letters) : exactValue(key, letters);
            if (!got) return ::testing::AssertionFailure() << "the key " << key << " has no value";
            if (!(*got == *expected))
                return ::testing::AssertionFailure() << problem << " is " << expected->text() << " but " << key
                                                     << " is " << got->text();
        }
    }
    return ::testing::AssertionSuccess();
}

// The number before the letters of a term ("-15x^{2}" gives 15, "x" gives 1), without its sign.
inline std::int64_t coefficientOf(const std::string& term)
{
    std::size_t pos = term[0] == '+' || term[0] == '-' ? 1 : 0;
    std::int64_t value = 0;
    bool digits = false;
    while (pos < term.size() && std::isdigit(static_cast<unsigned char>(term[pos]))) {
        value = value * 10 + (term[pos++] - '0');
        digits = true;
    }
    return digits ? value : 1;
}

// The greatest common factor of the coefficients of the terms of `sum`.
inline std::int64_t contentOf(const std::string& sum)
{
    std::int64_t g = 0;
    for (const std::string& term : termsOf(sum)) g = std::gcd(g, coefficientOf(term));
    return g;
}

// The texts inside the top-level parentheses of a product such as -3x^{2}(2x^{3}+5) or
// (x+2)(x-4), in order.
inline std::vector<std::string> parenthesised(const std::string& product)
{
    std::vector<std::string> inside;
    int depth = 0;
    std::string current;
    for (char ch : product) {
        if (ch == '(' && depth++ == 0) {
            current.clear();
            continue;
        }
        if (ch == ')' && --depth == 0) {
            inside.push_back(current);
            continue;
        }
        if (depth > 0) current += ch;
    }
    return inside;
}

// The two parts of a comparison fraction "\\top\\/\\bottom\\" (a text without a bar is its own top over 1).
inline std::pair<std::string, std::string> fractionParts(const std::string& key)
{
    const auto bar = key.find("\\/\\");
    if (bar == std::string::npos) return {key, "1"};
    std::string top = key.substr(0, bar), bottom = key.substr(bar + 3);
    if (!top.empty() && top.front() == '\\') top.erase(0, 1);
    if (!bottom.empty() && bottom.back() == '\\') bottom.pop_back();
    return {top, bottom};
}

// A key that is a quotient of two expressions of degree at most 1 in x with whole coefficients
// (read by their values at x = 0, 1 and 2) is in lowest terms: numerator and denominator have no
// common number factor and no common root, and (with `positiveBelow`) the denominator's x
// coefficient is not negative.
inline ::testing::AssertionResult linearQuotientInLowestTerms(const std::string& key, bool positiveBelow = true)
{
    const auto [top, bottom] = fractionParts(key);
    std::int64_t coefficient[2][2];
    for (int part = 0; part < 2; ++part) {
        Exact at[3];
        for (int x = 0; x <= 2; ++x) {
            const auto value = exactValue(part == 0 ? top : bottom, {{'x', Exact(x)}});
            if (!value || value->den != 1)
                return ::testing::AssertionFailure() << key << ": no whole value at x = " << x;
            at[x] = *value;
        }
        if (at[2].num - 2 * at[1].num + at[0].num != 0)
            return ::testing::AssertionFailure() << key << ": a part of degree above 1";
        coefficient[part][0] = at[0].num;
        coefficient[part][1] = at[1].num - at[0].num;
    }
    const std::int64_t content = std::gcd(std::gcd(coefficient[0][0], coefficient[0][1]),
                                          std::gcd(coefficient[1][0], coefficient[1][1]));
    if (content != 1) return ::testing::AssertionFailure() << key << ": common number factor " << content;
    if (coefficient[0][1] != 0 && coefficient[1][1] != 0 &&
        coefficient[0][0] * coefficient[1][1] == coefficient[1][0] * coefficient[0][1])
        return ::testing::AssertionFailure() << key << ": a common root";
    if (positiveBelow && coefficient[1][1] < 0) return ::testing::AssertionFailure() << key << ": negative x coefficient below";
    return ::testing::AssertionSuccess();
}

// The binomial a·x + b·y in brackets as a student types it: a coefficient 1 left out, the sign of
// b between the terms (y may be empty, then b is the number term): (3x-2y), (x+5).
inline std::string binomialTyped(std::int64_t a, const std::string& x, std::int64_t b, const std::string& y)
{
    const std::string first = a == 1 ? x : std::to_string(a) + x;
    const std::string size = std::llabs(b) == 1 && !y.empty() ? "" : std::to_string(std::llabs(b));
    return "(" + first + (b < 0 ? "-" : "+") + size + y + ")";
}

// A product of two equal binomials is right as the square of the binomial, the leading factor
// `front` before it, and as the product itself; the square of another binomial, another power,
// the binomial once and the square without its leading factor stay wrong. `other` is the
// binomial with one sign turned.
inline void expectRightAsASquare(const std::string& front, const std::string& binomial, const std::string& other)
{
    struct Typed {
        std::string keys;
        const char* verdict;
    };
    const Typed typed[] = {
        {front + binomial + "{up}2{down}", "right"},
        {front + binomial + binomial, "right"},
        {front + other + "{up}2{down}", "wrong"},
        {front + binomial + "{up}3{down}", "wrong"},
        {front + binomial, "wrong"},
        {front.empty() ? binomial + other : binomial + "{up}2{down}", "wrong"},
    };
    for (const Typed& t : typed) EXPECT_EQ(typedVerdict(t.keys), t.verdict) << t.keys << " for " << PROBLEM;
}

}  // namespace vovevez::testing
