// Exact fractions for the checks of the fraction sections: a value kept in lowest terms, with a
// denominator 0 standing for "undefined" through every operation, and the value of an answer as
// a generator shows it.
#pragma once

#include <numeric>
#include <optional>
#include <string>

namespace vovevez::testing {

struct Rational {
    long long n = 0, d = 1;
};

inline Rational normal(long long n, long long d)
{
    if (d == 0) return {1, 0};
    if (d < 0) n = -n, d = -d;
    const long long g = std::gcd(n, d);
    return {n / g, d / g};
}

inline Rational operator+(Rational a, Rational b)
{
    return a.d == 0 || b.d == 0 ? Rational{1, 0} : normal(a.n * b.d + b.n * a.d, a.d * b.d);
}
inline Rational operator*(Rational a, Rational b)
{
    return a.d == 0 || b.d == 0 ? Rational{1, 0} : normal(a.n * b.n, a.d * b.d);
}
inline Rational operator*(long long s, Rational a) { return a.d == 0 ? a : normal(s * a.n, a.d); }
inline Rational inverse(Rational a) { return a.d == 0 ? a : normal(a.d, a.n); }
inline bool operator==(Rational a, Rational b) { return a.n == b.n && a.d == b.d; }

inline std::string describe(Rational a)
{
    return a.d == 0 ? "undefined" : std::to_string(a.n) + "/" + std::to_string(a.d);
}

// The value of "undefined", a whole number, a fraction n\d or n/d, or a mixed number w`n\d;
// std::nullopt for any other text.
inline std::optional<Rational> shownValue(const std::string& shown)
{
    if (shown == "undefined") return Rational{1, 0};
    std::string text = shown;
    long long whole = 0;
    if (const auto gap = text.find('`'); gap != std::string::npos) {
        if (gap == 0 || text.find_first_not_of("0123456789") < gap) return std::nullopt;
        whole = std::stoll(text.substr(0, gap));
        text.erase(0, gap + 1);
    }
    const auto bar = text.find_first_of("\\/");
    if (text.empty() || bar == 0 || bar + 1 == text.size() ||
        text.find_first_not_of("0123456789\\/") != std::string::npos)
        return std::nullopt;
    if (bar == std::string::npos) return normal(whole + std::stoll(text), 1);
    return Rational{whole, 1} + normal(std::stoll(text.substr(0, bar)), std::stoll(text.substr(bar + 1)));
}

}  // namespace vovevez::testing
