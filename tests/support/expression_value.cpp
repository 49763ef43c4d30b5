/*
 * Works out the number that a piece of math text stands for. Each of the two notations is first
 * rewritten, character by character, into one plain form, so a single recursive-descent parser
 * serves both. The parser goes down from sums to products, signs, powers and primaries, all moving
 * one shared read position. A failure at any depth raises a flag that is checked once at the end,
 * and the caller then gets nothing instead of a number.
 */
#include "support/expression_value.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>

namespace vovevez::testing {

namespace {

// The plain form that both notations are brought to: numbers, names (a letter, with "_" and the
// digits of a subscript), + - * /, parentheses, "^" before a parenthesised power and "#" before a
// parenthesised radicand.
class Parser {
public:
    // The letters are held by reference, so the map must outlive the parser; both callers use the
    // parser up within one expression.
    Parser(std::string text, const LetterValues& letters) : t_(std::move(text)), letters_(letters) {}

    // Text left over after a complete sum also counts as unreadable: "2)" stops at the parenthesis
    // and gives nothing.
    std::optional<double> value()
    {
        const double result = sum();
        if (bad_ || p_ != t_.size()) return std::nullopt;
        return result;
    }

private:
    bool at(char c) const { return p_ < t_.size() && t_[p_] == c; }
    // Must accept the same first characters as primary(). Signs are left out, so that "2x-3" stays
    // a difference and does not become a product with -3.
    bool startsFactor() const
    {
        if (p_ >= t_.size()) return false;
        const unsigned char c = static_cast<unsigned char>(t_[p_]);
        return std::isdigit(c) || c == '.' || std::isalpha(c) || c == '(' || c == '#';
    }

    double sum()
    {
        double result = product();
        while (at('+') || at('-')) {
            const bool minus = t_[p_++] == '-';
            const double next = product();
            result = minus ? result - next : result + next;
        }
        return result;
    }

    // Written and implicit products rank alike and run from left to right: "6/2x" at x=3 is
    // (6/2)*3 = 9.
    double product()
    {
        double result = signedPower();
        while (true) {
            if (at('*')) {
                ++p_;
                result *= signedPower();
            } else if (at('/')) {
                ++p_;
                result /= signedPower();
            } else if (startsFactor()) {
                result *= power();
            } else {
                return result;
            }
        }
    }

    // The sign is applied after the power, so "-x^(2)" at x=3 is -9. Calling itself lets signs
    // repeat, and a sign may follow "*" or "/".
    double signedPower()
    {
        if (at('-')) {
            ++p_;
            return -signedPower();
        }
        if (at('+')) {
            ++p_;
            return signedPower();
        }
        return power();
    }

    double power()
    {
        const double base = primary();
        if (!at('^')) return base;
        ++p_;
        return std::pow(base, primary());
    }

    // A root takes just the primary after it, so "#(9)^(2)" is 3 squared. A negative radicand
    // gives NaN without counting as unreadable.
    double primary()
    {
        if (p_ >= t_.size()) return fail();
        const unsigned char c = static_cast<unsigned char>(t_[p_]);
        if (c == '(') {
            ++p_;
            const double inner = sum();
            if (!at(')')) return fail();
            ++p_;
            return inner;
        }
        if (c == '#') {
            ++p_;
            return std::sqrt(primary());
        }
        if (std::isdigit(c) || c == '.') {
            const std::size_t start = p_;
            while (p_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[p_])) || t_[p_] == '.')) ++p_;
            return std::stod(t_.substr(start, p_ - start));
        }
        if (std::isalpha(c)) {
            std::string name(1, static_cast<char>(c));
            ++p_;
            // Only digits after "_" join the name: "x_1" looks up "x1", while "x1" is x times 1.
            if (at('_')) {
                ++p_;
                while (p_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[p_]))) name += t_[p_++];
            }
            const auto found = letters_.find(name);
            if (found == letters_.end()) return fail();
            return found->second;
        }
        return fail();
    }

    double fail()
    {
        bad_ = true;
        // Jumping to the end makes every pending loop stop, so the 0 returned here travels up
        // unused.
        p_ = t_.size();
        return 0;
    }

    std::string t_;
    const LetterValues& letters_;
    std::size_t p_ = 0;
    bool bad_ = false;
};

// The search resumes behind the inserted text, so a replacement is not itself searched again.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// "left/right" as one fraction of the two whole sides. A segment that opens with "()" is a
// fraction in tall parentheses, and a raised text over nothing ("^(-1)/") is the power at their
// upper right.
std::string wholeFraction(std::string text)
{
    // "()1/2" followed by "^(-1)/" becomes "((1)/(2))^(-1)", which is 2; the outer parentheses
    // make the power apply to the whole fraction.
    const bool parenthesised = text.rfind("()", 0) == 0;
    if (parenthesised) text.erase(0, 2);
    const auto bar = text.find('/');
    if (bar == std::string::npos) return text;
    if (bar + 1 == text.size() && text.rfind("^(", 0) == 0) return text.substr(0, bar);
    return "((" + text.substr(0, bar) + ")/(" + text.substr(bar + 1) + "))";
}

}  // namespace

std::optional<double> displayValue(const std::string& text, const LetterValues& letters)
{
    // "#" is dropped from the input below, which leaves it free to mark a root in the plain form.
    std::string plain;
    int openRaises = 0;
    for (std::size_t n = 0; n < text.size(); ++n) {
        const char c = text[n];
        switch (c) {
        case ' ':
        case '#':
        case '`': break;
        case '\x1C': plain += '_'; break;
        case '\x1D': break;
        case '\x1E':
            plain += "^(";
            ++openRaises;
            break;
        case '\x1F':
            plain += ')';
            --openRaises;
            break;
        case '[': plain += "#("; break;
        case ']':
        case '}': plain += ')'; break;
        case '{': plain += '('; break;
        case '\xB7': plain += '*'; break;
        default: plain += c; break;
        }
    }
    // A raise left open is closed here: "x", character 30, "2" becomes "x^(2)". The floor of 0
    // keeps surplus closings from turning into a huge length.
    plain += std::string(static_cast<std::size_t>(std::max(openRaises, 0)), ')');
    std::string joined;
    if (plain.find('\\') == std::string::npos) {
        joined = wholeFraction(plain);
    } else {
        // Segments are joined with nothing between them, so "x+\1/2\" becomes "x+((1)/(2))"; the
        // empty piece after the last mark adds nothing.
        std::size_t start = 0;
        while (true) {
            const auto mark = plain.find('\\', start);
            joined += wholeFraction(plain.substr(start, mark == std::string::npos ? std::string::npos : mark - start));
            if (mark == std::string::npos) break;
            start = mark + 1;
        }
    }
    return Parser(joined, letters).value();
}

std::optional<double> comparisonValue(const std::string& text, const LetterValues& letters)
{
    // A two-line fraction: "\" numerator "\/\" denominator "\".
    if (const auto bar = text.find("\\/\\"); bar != std::string::npos && text.size() >= 5 && text.front() == '\\' &&
                                                 text.back() == '\\') {
        // For "\3\/\4\" the bar is found at 2, so the sides are "3" and "4". Each goes through
        // this same function.
        const auto top = comparisonValue(text.substr(1, bar - 1), letters);
        const auto bottom = comparisonValue(text.substr(bar + 3, text.size() - bar - 4), letters);
        if (!top || !bottom) return std::nullopt;
        return *top / *bottom;
    }
    // Done before the single characters, since "sqr" would otherwise be read as the letters s, q
    // and r.
    std::string plain = replaced(text, "sqr[", "#(");
    plain = replaced(plain, "^{", "^(");
    std::string out;
    for (char c : plain) {
        if (c == ' ') continue;
        if (c == ']' || c == '}') c = ')';
        // Outside the two-line form a "\" simply divides.
        if (c == '\\') c = '/';
        if (c == '\xB7') c = '*';
        out += c;
    }
    return Parser(out, letters).value();
}

LetterValues statedValues(const std::string& text)
{
    LetterValues values;
    static const std::regex stated(R"(([a-z][0-9]?) *= *(-? *[0-9.]+))");
    for (std::sregex_iterator it(text.begin(), text.end(), stated), end; it != end; ++it) {
        std::string number = (*it)[2];
        // The pattern lets blanks stand between the minus and the digits, and std::stod would
        // throw on "- 2".
        number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
        // A name stated twice keeps its last value.
        values[(*it)[1]] = std::stod(number);
    }
    return values;
}

// Either side may come back empty: "=5" gives "" and "5".
std::optional<std::pair<std::string, std::string>> sidesOf(const std::string& equation)
{
    const auto at = equation.find('=');
    if (at == std::string::npos || equation.find('=', at + 1) != std::string::npos) return std::nullopt;
    return std::make_pair(equation.substr(0, at), equation.substr(at + 1));
}

}  // namespace vovevez::testing
