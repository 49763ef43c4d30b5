// A small, independent reader of the toolkit's polynomial and equation texts for property tests:
// it evaluates a sum of terms at given letter values, so a built text can be checked against the
// numbers it was built from without going through the clean-up.
#pragma once

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace vovevez::testing {

// Evaluates `text` as a sum of terms. A term is an optional sign, an optional number (digits
// with an optional point, or a fraction n/m), then letters, each with an optional exponent
// written "^{n}" or raised between characters 30 and 31. Nothing else is accepted: nullopt.
inline std::optional<double> evaluateSum(const std::string& text, const std::map<char, double>& values)
{
    std::size_t pos = 0;
    const auto at = [&](std::size_t p) { return p < text.size() ? text[p] : '\0'; };
    const auto readNumber = [&](double& number) {
        const std::size_t start = pos;
        while (std::isdigit(static_cast<unsigned char>(at(pos))) || at(pos) == '.') ++pos;
        if (pos == start) return false;
        number = std::stod(text.substr(start, pos - start));
        return true;
    };
    const auto readExponent = [&](char close, double& exponent) {
        ++pos;
        if (!readNumber(exponent) || at(pos) != close) return false;
        ++pos;
        return true;
    };

    if (text.empty()) return std::nullopt;
    double total = 0;
    while (pos < text.size()) {
        double term = 1;
        if (at(pos) == '+' || at(pos) == '-') term = at(pos++) == '-' ? -1 : 1;
        bool anything = false;
        double number = 0;
        if (readNumber(number)) {
            anything = true;
            term *= number;
            if (at(pos) == '/') {
                ++pos;
                double denominator = 0;
                if (!readNumber(denominator) || denominator == 0) return std::nullopt;
                term /= denominator;
            }
        }
        while (std::isalpha(static_cast<unsigned char>(at(pos)))) {
            const auto found = values.find(at(pos));
            if (found == values.end()) return std::nullopt;
            ++pos;
            anything = true;
            double exponent = 1;
            if (at(pos) == '^') {
                if (at(pos + 1) != '{') return std::nullopt;
                ++pos;
                if (!readExponent('}', exponent)) return std::nullopt;
            } else if (at(pos) == '\x1E') {
                if (!readExponent('\x1F', exponent)) return std::nullopt;
            }
            term *= std::pow(found->second, exponent);
        }
        if (!anything) return std::nullopt;
        if (pos < text.size() && at(pos) != '+' && at(pos) != '-') return std::nullopt;
        total += term;
    }
    return total;
}

// Whether the equation `text` ("left=right") holds at the given letter values. The "\" of a
// display text's segments are ignored.
inline bool equationHolds(std::string text, const std::map<char, double>& values)
{
    std::string plain;
    for (char ch : text)
        if (ch != '\\') plain += ch;
    const auto equals = plain.find('=');
    if (equals == std::string::npos) return false;
    const auto left = evaluateSum(plain.substr(0, equals), values);
    const auto right = evaluateSum(plain.substr(equals + 1), values);
    return left && right && std::fabs(*left - *right) < 1e-9;
}

}  // namespace vovevez::testing
