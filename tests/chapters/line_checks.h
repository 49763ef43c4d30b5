// What the tests of the line sections compute with plain arithmetic: the slope and the
// y-intercept of the line through two lattice points, and a line's equation read back as whole
// coefficients a, b, c of ax+by=c.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <regex>
#include <string>

#include "graph_points.h"

namespace vovevez::testing {

// A reduced fraction with the sign on the numerator; den 0 for "undefined".
struct Ratio {
    std::int64_t num, den;
};

inline Ratio reduced(std::int64_t num, std::int64_t den)
{
    if (den == 0) return {num == 0 ? 0 : 1, 0};
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    return {num / g, den / g};
}

// The slope of the line through a and b.
inline Ratio slopeThrough(LatticePoint a, LatticePoint b) { return reduced(b.y - a.y, b.x - a.x); }

// The y-intercept b of the line through a and b (den 0 for a vertical line).
inline Ratio interceptThrough(LatticePoint a, LatticePoint b)
{
    return reduced(static_cast<std::int64_t>(a.y) * (b.x - a.x) - static_cast<std::int64_t>(b.y - a.y) * a.x, b.x - a.x);
}

// The slope as the tutor writes it: "undefined", "0", "n" or "n/d" with the sign in front.
inline std::string slopeText(Ratio r)
{
    if (r.den == 0) return "undefined";
    if (r.num == 0) return "0";
    return std::to_string(r.num) + (r.den == 1 ? "" : "/" + std::to_string(r.den));
}

struct LineCoefficients {
    std::int64_t a, b, c;
};

// One coefficient of a term as written: "" is 1, "-" is -1, "+" is 1.
inline std::int64_t coefficientOf(const std::string& written)
{
    if (written.empty() || written == "+") return 1;
    if (written == "-") return -1;
    return std::stoll(written);
}

// "ax+by=c", "ax=c" or "by=c" with whole numbers read back; nothing for any other text.
inline std::optional<LineCoefficients> standardForm(const std::string& text)
{
    static const std::regex both(R"(^(-?\d*)x([+-]\d*)y=(-?\d+)$)");
    static const std::regex onlyX(R"(^(-?\d*)x=(-?\d+)$)");
    static const std::regex onlyY(R"(^(-?\d*)y=(-?\d+)$)");
    std::smatch m;
    if (std::regex_match(text, m, both))
        return LineCoefficients{coefficientOf(m[1]), coefficientOf(m[2]), std::stoll(m[3])};
    if (std::regex_match(text, m, onlyX)) return LineCoefficients{coefficientOf(m[1]), 0, std::stoll(m[2])};
    if (std::regex_match(text, m, onlyY)) return LineCoefficients{0, coefficientOf(m[1]), std::stoll(m[2])};
    return std::nullopt;
}

// True when a·x + b·y = c holds at the point.
inline bool passesThrough(const LineCoefficients& line, LatticePoint p)
{
    return line.a * p.x + line.b * p.y == line.c;
}

// True when a >= 0 (b > 0 when a = 0) and a, b, c have no common factor above 1.
inline bool normalised(const LineCoefficients& line)
{
    if (line.a < 0 || (line.a == 0 && line.b <= 0)) return false;
    return std::gcd(std::gcd(line.a, line.b), line.c) == 1;
}

}  // namespace vovevez::testing
