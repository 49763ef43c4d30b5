/*
 * Turns text back into integers so that tests can compare values instead of wording, with
 * std::nullopt as the result for text a reader rejects. The three readers don't call each other
 * and share no changing state. One sums number words group by group, one strips commas and then
 * proves the grouping by rebuilding it, and one evaluates an expression by recursive descent over
 * a single cursor.
 */
#include "generator_support.h"

#include <functional>
#include <map>
#include <sstream>

namespace vovevez::testing {

std::optional<std::int64_t> wholeNumberOfWords(const std::string& words)
{
    static const std::map<std::string, std::int64_t> small = {
        {"zero", 0},      {"one", 1},        {"two", 2},         {"three", 3},      {"four", 4},
        {"five", 5},      {"six", 6},        {"seven", 7},       {"eight", 8},      {"nine", 9},
        {"ten", 10},      {"eleven", 11},    {"twelve", 12},     {"thirteen", 13},  {"fourteen", 14},
        {"fifteen", 15},  {"sixteen", 16},   {"seventeen", 17},  {"eighteen", 18},  {"nineteen", 19},
        {"twenty", 20},   {"thirty", 30},    {"forty", 40},      {"fifty", 50},     {"sixty", 60},
        {"seventy", 70},  {"eighty", 80},    {"ninety", 90}};
    static const std::map<std::string, std::int64_t> groups = {
        {"thousand", 1000}, {"million", 1000000}, {"billion", 1000000000}};

    // `group` collects the words since the last "thousand", "million" or "billion", which then
    // scales it into `total`. "forty-five thousand six hundred seventy-eight" makes group 45,
    // total 45000, then group 6, 600 and 678, giving 45678.
    std::int64_t total = 0, group = 0;
    bool any = false;
    std::istringstream in(words);
    std::string word;
    while (in >> word) {
        any = true;
        if (word == "hundred") {
            group *= 100;
            continue;
        }
        if (auto g = groups.find(word); g != groups.end()) {
            total += group * g->second;
            group = 0;
            continue;
        }
        // Tens and units joined by a hyphen: both parts must be number words, the first a ten.
        std::int64_t value = 0;
        std::size_t start = 0;
        // The `<=` lets a trailing hyphen produce one more, empty part, which is no number word,
        // so "forty-" is refused.
        while (start <= word.size()) {
            const std::size_t hyphen = word.find('-', start);
            const std::string part = word.substr(start, hyphen == std::string::npos ? std::string::npos : hyphen - start);
            auto s = small.find(part);
            if (s == small.end()) return std::nullopt;
            value += s->second;
            if (hyphen == std::string::npos) break;
            start = hyphen + 1;
        }
        group += value;
    }
    // Without this, blank text would give 0, the same as "zero".
    if (!any) return std::nullopt;
    return total + group;
}

std::optional<std::string> ungrouped(const std::string& numeral)
{
    std::string digits;
    for (const char ch : numeral) {
        if (ch == ',') continue;
        if (ch < '0' || ch > '9') return std::nullopt;
        digits += ch;
    }
    // The grouping rebuilt from the digits must be exactly the numeral.
    std::string regrouped;
    for (std::size_t n = 0; n < digits.size(); ++n) {
        // A comma belongs where the digits still to come are a multiple of three: for 12345 that
        // is n = 2, giving "12,345".
        if (n > 0 && (digits.size() - n) % 3 == 0) regrouped += ',';
        regrouped += digits[n];
    }
    if (digits.empty() || regrouped != numeral) return std::nullopt;
    return digits;
}

std::optional<std::int64_t> valueOfExpression(const std::string& text)
{
    std::string t;
    for (char ch : text)
        if (ch != ' ') t += ch;
    std::size_t pos = 0;
    bool bad = false;
    // Declared together and captured by reference because they call each other in a cycle: sum,
    // product, powerOf, primary, and back to sum inside parentheses or an exponent.
    std::function<std::int64_t()> sum, product, powerOf, primary;
    primary = [&]() -> std::int64_t {
        if (pos < t.size() && t[pos] == '(') {
            ++pos;
            const auto inner = sum();
            // An error only sets `bad` and parsing runs on, so `pos` can pass the end of `t`; this
            // is why each read of `t[pos]` is bounds-checked first.
            if (pos >= t.size() || t[pos] != ')') bad = true;
            ++pos;
            return inner;
        }
        const std::size_t start = pos;
        while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') ++pos;
        if (pos == start) {
            bad = true;
            return 0;
        }
        const auto value = std::stoll(t.substr(start, pos - start));
        if (pos < t.size() && t[pos] == '(') return value * primary();  // 2(x+y)
        return value;
    };
    powerOf = [&]() -> std::int64_t {
        const auto base = primary();
        if (pos >= t.size() || t[pos] != '\x1E') return base;
        ++pos;
        const auto exponent = sum();
        if (pos >= t.size() || t[pos] != '\x1F') bad = true;
        ++pos;
        std::int64_t value = 1;
        for (std::int64_t n = 0; n < exponent; ++n) value *= base;
        return value;
    };
    product = [&]() -> std::int64_t {
        auto value = powerOf();
        while (pos < t.size() && (t[pos] == '\xB7' || t[pos] == '\xB8')) {
            const bool divide = t[pos++] == '\xB8';
            const auto next = powerOf();
            if (!divide) {
                value *= next;
            } else if (next == 0 || value % next != 0) {
                bad = true;
            } else {
                value /= next;
            }
        }
        return value;
    };
    sum = [&]() -> std::int64_t {
        auto value = product();
        // Looping over products groups from the left: 8-3-2 is 5, then 3.
        while (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) {
            const bool add = t[pos++] == '+';
            value += add ? product() : -product();
        }
        return value;
    };
    const auto value = sum();
    // Text left over also fails: "2+3)" stops at the parenthesis with a value of 5.
    if (bad || pos != t.size()) return std::nullopt;
    return value;
}

}  // namespace vovevez::testing
