// A small, independent reader of math text for property tests: it evaluates a text at given
// letter values, so a built text can be checked against the numbers it was built from without
// going through the clean-up. evaluateSum reads a sum of terms in floating point; exactValue
// reads whole expressions of the display and comparison notations in exact fractions.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// ---- Exact values ----------------------------------------------------------------------------

// A fraction of whole numbers in lowest terms with a positive denominator. Arithmetic that leaves
// 64 bits, or a division by 0, makes the value invalid.
struct Exact {
    std::int64_t num = 0;
    std::int64_t den = 1;
    bool valid = true;

    Exact() = default;
    Exact(std::int64_t n, std::int64_t d = 1) { set(n, d); }

    static Exact invalid()
    {
        Exact e;
        e.valid = false;
        return e;
    }
    bool operator==(const Exact& other) const
    {
        return valid && other.valid && num == other.num && den == other.den;
    }
    Exact operator-() const { return valid ? wide(-static_cast<__int128>(num), den) : invalid(); }
    friend Exact operator+(const Exact& a, const Exact& b)
    {
        if (!a.valid || !b.valid) return invalid();
        return wide(static_cast<__int128>(a.num) * b.den + static_cast<__int128>(b.num) * a.den,
                    static_cast<__int128>(a.den) * b.den);
    }
    friend Exact operator-(const Exact& a, const Exact& b) { return a + -b; }
    friend Exact operator*(const Exact& a, const Exact& b)
    {
        if (!a.valid || !b.valid) return invalid();
        return wide(static_cast<__int128>(a.num) * b.num, static_cast<__int128>(a.den) * b.den);
    }
    friend Exact operator/(const Exact& a, const Exact& b)
    {
        if (!a.valid || !b.valid || b.num == 0) return invalid();
        return wide(static_cast<__int128>(a.num) * b.den, static_cast<__int128>(a.den) * b.num);
    }
    // A whole power, negative powers included.
    Exact power(std::int64_t exponent) const
    {
        if (!valid) return invalid();
        Exact result(1);
        const Exact base = exponent < 0 ? Exact(1) / *this : *this;
        for (std::int64_t k = 0; k < (exponent < 0 ? -exponent : exponent); ++k) result = result * base;
        return result;
    }
    // Rounded to whole units of 1/scale, halves away from zero, counted in those units.
    std::int64_t roundedTo(std::int64_t scale) const
    {
        const __int128 scaled = static_cast<__int128>(num < 0 ? -num : num) * scale;
        const std::int64_t units = static_cast<std::int64_t>((2 * scaled + den) / (2 * static_cast<__int128>(den)));
        return num < 0 ? -units : units;
    }
    std::string text() const
    {
        if (!valid) return "invalid";
        return den == 1 ? std::to_string(num) : std::to_string(num) + "/" + std::to_string(den);
    }

private:
    static Exact wide(__int128 n, __int128 d)
    {
        Exact e;
        e.set(n, d);
        return e;
    }
    void set(__int128 n, __int128 d)
    {
        if (d == 0) {
            valid = false;
            return;
        }
        if (d < 0) {
            n = -n;
            d = -d;
        }
        __int128 a = n < 0 ? -n : n, b = d;
        while (b != 0) {
            const __int128 r = a % b;
            a = b;
            b = r;
        }
        if (a > 1) {
            n /= a;
            d /= a;
        }
        const __int128 limit = static_cast<__int128>(INT64_MAX);
        if (n > limit || n < -limit || d > limit) {
            valid = false;
            return;
        }
        num = static_cast<std::int64_t>(n);
        den = static_cast<std::int64_t>(d);
    }
};

// The colour spans of a display text taken out, as the renderer's colour-marker removal does:
// the first "R" and the first "D" after it, until no "R" is left. Only for a text printed with
// its colour on, whose letters R and D are markers.
inline std::string withoutColourSpans(std::string text)
{
    for (auto r = text.find('R'); r != std::string::npos; r = text.find('R')) {
        const auto d = text.find('D', r);
        if (d == std::string::npos) break;
        text.erase(d, 1);
        text.erase(r, (r + 1 < text.size() && (text[r + 1] == 'g' || text[r + 1] == 'X')) ? 2 : 1);
    }
    return text;
}

// A display or comparison text as a plain expression: a complex fraction (numerator, a part "cf",
// denominator), a two-line fraction "\a\/\b\" and each stacked-fraction segment "a/b" become
// "((a)/(b))", the other segments run on; raised text and "^{...}" become "^(...)"; the
// multiplication dot becomes "*" and the division sign "/"; blanks and hard blanks go. With
// `slashStacks` off (a comparison text written on one line, as x/3 in x^{2}-x/3+1/9) a "/" outside
// a two-line fraction divides only the factors next to it.
inline std::string plainExpression(const std::string& text, bool slashStacks = true)
{
    std::string t;
    for (char ch : text)
        if (ch != ' ' && ch != '`') t += ch;
    // A complex fraction: the part "cf" ends its numerator, the rest is its denominator.
    if (const auto cf = t.find("\\cf\\"); cf != std::string::npos)
        return "((" + plainExpression(t.substr(0, cf + 1), slashStacks) + ")/(" +
               plainExpression(t.substr(cf + 3), slashStacks) + "))";
    if (const auto bar = t.find("\\/\\"); bar != std::string::npos)
        return "((" + plainExpression(t.substr(0, bar), slashStacks) + ")/(" +
               plainExpression(t.substr(bar + 3), slashStacks) + "))";
    std::string joined;
    if (!slashStacks) {
        for (char ch : t)
            if (ch != '\\') joined += ch;
    } else if (t.find('\\') != std::string::npos || t.find('/') != std::string::npos) {
        std::size_t start = 0;
        while (start <= t.size()) {
            const auto end = t.find('\\', start);
            const std::string segment = t.substr(start, end == std::string::npos ? std::string::npos : end - start);
            const auto slash = segment.find('/');
            if (slash == std::string::npos) joined += segment;
            else joined += "((" + segment.substr(0, slash) + ")/(" + segment.substr(slash + 1) + "))";
            if (end == std::string::npos) break;
            start = end + 1;
        }
    } else {
        joined = t;
    }
    std::string out;
    for (std::size_t k = 0; k < joined.size(); ++k) {
        const char ch = joined[k];
        if (ch == '\x1E') out += "^(";
        else if (ch == '\x1F') out += ")";
        else if (ch == '^' && k + 1 < joined.size() && joined[k + 1] == '{') {
            out += "^(";
            ++k;
        } else if (ch == '}') out += ")";
        else if (ch == '\xB7') out += "*";
        else if (ch == '\xB8') out += "/";
        else out += ch;
    }
    return out;
}

namespace exact_detail {

// A recursive reader of a plain expression: sums, products (written or by juxtaposition),
// quotients, powers with whole exponents, signs, brackets, decimals and letters.
class Reader {
public:
    Reader(const std::string& text, const std::map<char, Exact>& letters) : text_(text), letters_(letters) {}

    std::optional<Exact> whole()
    {
        const Exact value = sum();
        if (!ok_ || pos_ != text_.size() || !value.valid) return std::nullopt;
        return value;
    }

private:
    char at() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool startsFactor() const
    {
        const auto c = static_cast<unsigned char>(at());
        return std::isdigit(c) || c == '.' || c == '(' || letters_.count(at()) != 0;
    }
    Exact sum()
    {
        Exact total(0);
        bool first = true;
        while (ok_) {
            bool negative = false;
            if (at() == '+' || at() == '-') negative = text_[pos_++] == '-';
            else if (!first) break;
            const Exact term = product();
            total = negative ? total - term : total + term;
            first = false;
            if (at() != '+' && at() != '-') break;
        }
        return total;
    }
    Exact product()
    {
        Exact value = signedPower();
        while (ok_) {
            if (at() == '*') {
                ++pos_;
                value = value * signedPower();
            } else if (at() == '/') {
                ++pos_;
                value = value / signedPower();
            } else if (startsFactor()) {
                value = value * power();
            } else {
                break;
            }
        }
        return value;
    }
    Exact signedPower()
    {
        if (at() == '-') {
            ++pos_;
            return -signedPower();
        }
        if (at() == '+') ++pos_;
        return power();
    }
    Exact power()
    {
        const Exact base = atom();
        if (at() != '^') return base;
        ++pos_;
        const Exact exponent = atom();
        if (!exponent.valid || exponent.den != 1) {
            ok_ = false;
            return Exact::invalid();
        }
        return base.power(exponent.num);
    }
    Exact atom()
    {
        const char c = at();
        if (c == '(') {
            ++pos_;
            const Exact inside = sum();
            if (at() != ')') ok_ = false;
            ++pos_;
            return inside;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            std::int64_t digits = 0, scale = 1;
            bool point = false, any = false;
            while (std::isdigit(static_cast<unsigned char>(at())) || (at() == '.' && !point)) {
                if (at() == '.') {
                    point = true;
                } else {
                    digits = digits * 10 + (at() - '0');
                    if (point) scale *= 10;
                    any = true;
                }
                ++pos_;
            }
            if (!any) ok_ = false;
            return Exact(digits, scale);
        }
        const auto letter = letters_.find(c);
        if (letter == letters_.end()) {
            ok_ = false;
            return Exact::invalid();
        }
        ++pos_;
        return letter->second;
    }

    std::string text_;
    const std::map<char, Exact>& letters_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace exact_detail

// The exact value of an expression in the display or comparison notation at the given letter
// values; nothing when the text is not such an expression, names another letter, or divides by 0.
inline std::optional<Exact> exactValue(const std::string& text, const std::map<char, Exact>& letters = {})
{
    return exact_detail::Reader(plainExpression(text), letters).whole();
}

// The same for a comparison text written on one line, where "/" divides the factors next to it
// (1/9 and x/3 in (x+1/3)(x^{2}-x/3+1/9)); a two-line fraction "\a\/\b\" still divides a by b.
inline std::optional<Exact> exactComparisonValue(const std::string& text, const std::map<char, Exact>& letters = {})
{
    return exact_detail::Reader(plainExpression(text, false), letters).whole();
}

// The exact values of the two sides of an equation ("left=right"); nothing when either side has
// none or the text holds no "=".
inline std::optional<std::pair<Exact, Exact>> exactSides(const std::string& text,
                                                         const std::map<char, Exact>& letters = {})
{
    const std::string plain = plainExpression(text);
    const auto equals = plain.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const auto left = exact_detail::Reader(plain.substr(0, equals), letters).whole();
    const auto right = exact_detail::Reader(plain.substr(equals + 1), letters).whole();
    if (!left || !right) return std::nullopt;
    return std::make_pair(*left, *right);
}

// A linear equation in x as coefficient and constant of left minus right (a·x + b = 0), read by
// putting x = 0 and x = 1 into both sides.
inline std::optional<std::pair<Exact, Exact>> linearInX(const std::string& text, std::map<char, Exact> letters = {})
{
    letters['x'] = Exact(0);
    const auto atZero = exactSides(text, letters);
    letters['x'] = Exact(1);
    const auto atOne = exactSides(text, letters);
    if (!atZero || !atOne) return std::nullopt;
    const Exact constant = atZero->first - atZero->second;
    const Exact coefficient = (atOne->first - atOne->second) - constant;
    return std::make_pair(coefficient, constant);
}


// Letter values for texts in one of the usual pairs of letters: x, a and m take `first`; y, b and
// n take `second`.
inline std::map<char, Exact> twoLetterPoint(std::int64_t first, std::int64_t second)
{
    return {{'x', Exact(first)}, {'a', Exact(first)}, {'m', Exact(first)},
            {'y', Exact(second)}, {'b', Exact(second)}, {'n', Exact(second)}};
}

// ---- Signed-number texts (chapters 2 and 3) --------------------------------------------------

// The exact value of a display or comparison text that may also hold absolute-value bars
// "|...|" (not nested), square brackets written "{" ... "}", tall parentheses "(!" ... ")!",
// hard blanks, and a raised exponent left open at the end of the text, at the given letter
// values. Nothing when the text is no such expression or divides by 0.
inline std::optional<Exact> signedExpressionValue(const std::string& text, const std::map<char, Exact>& letters = {})
{
    std::string t;
    int openRaises = 0;
    for (std::size_t n = 0; n < text.size(); ++n) {
        const char ch = text[n];
        if (ch == '`' || ch == '#') continue;
        // The "!" of a tall parenthesis.
        if (ch == '!' && !t.empty() && (t.back() == '(' || t.back() == ')')) continue;
        if (ch == '{' && (t.empty() || t.back() != '^')) {
            t += '(';
            continue;
        }
        if (ch == '\x1E') ++openRaises;
        if (ch == '\x1F') --openRaises;
        t += ch;
    }
    while (openRaises-- > 0) t += '\x1F';
    // Each |inside| becomes its value in parentheses.
    for (auto open = t.find('|'); open != std::string::npos; open = t.find('|')) {
        const auto close = t.find('|', open + 1);
        if (close == std::string::npos) return std::nullopt;
        const auto inside = exactValue(t.substr(open + 1, close - open - 1), letters);
        if (!inside || inside->den != 1) return std::nullopt;
        t.replace(open, close - open + 1, "(" + std::to_string(inside->num < 0 ? -inside->num : inside->num) + ")");
    }
    return exactValue(t, letters);
}

// ---- Terms of a polynomial -------------------------------------------------------------------

// The terms of a sum written in the comparison notation, split at the signs outside brackets
// and exponents; each keeps its sign.
inline std::vector<std::string> termsOf(const std::string& sum)
{
    std::vector<std::string> terms;
    int depth = 0;
    std::string term;
    for (char ch : sum) {
        if (ch == '(' || ch == '{') ++depth;
        if (ch == ')' || ch == '}') --depth;
        if ((ch == '+' || ch == '-') && depth == 0 && !term.empty()) {
            terms.push_back(term);
            term.clear();
        }
        term += ch;
    }
    if (!term.empty()) terms.push_back(term);
    return terms;
}

// The power of `letter` in one term: 0 when the letter is absent, 1 when it stands alone, n when
// it carries "^{n}" or a raised n (characters 30 and 31). -1 when the power cannot be read.
inline int powerOf(const std::string& term, char letter)
{
    const std::size_t at = term.find(letter);
    if (at == std::string::npos) return 0;
    const std::size_t next = at + 1;
    std::size_t digits = std::string::npos;
    if (term.compare(next, 2, "^{") == 0) digits = next + 2;
    else if (next < term.size() && term[next] == '\x1E') digits = next + 1;
    if (digits == std::string::npos) return 1;
    while (digits < term.size() && term[digits] == ' ') ++digits;
    int power = 0;
    bool any = false;
    while (digits < term.size() && std::isdigit(static_cast<unsigned char>(term[digits]))) {
        power = power * 10 + (term[digits++] - '0');
        any = true;
    }
    return any ? power : -1;
}

// A quadratic equation in `letter` as the coefficients a, b, c of left minus right
// (a·g² + b·g + c = 0), read by putting -1, 0 and 1 into both sides; nothing when the sides have
// no value there or the equation is not of degree 2 at most (checked at 2 and 3).
struct Quadratic {
    Exact a, b, c;
};
inline std::optional<Quadratic> quadraticIn(const std::string& text, char letter, std::map<char, Exact> letters = {})
{
    const auto at = [&](std::int64_t value) -> std::optional<Exact> {
        letters[letter] = Exact(value);
        const auto sides = exactSides(text, letters);
        if (!sides) return std::nullopt;
        return sides->first - sides->second;
    };
    const auto minusOne = at(-1), zero = at(0), one = at(1), two = at(2), three = at(3);
    if (!minusOne || !zero || !one || !two || !three) return std::nullopt;
    Quadratic q;
    q.c = *zero;
    q.a = (*one + *minusOne) / Exact(2) - q.c;
    q.b = (*one - *minusOne) / Exact(2);
    for (std::int64_t x : {2, 3}) {
        const Exact value = q.a * Exact(x * x) + q.b * Exact(x) + q.c;
        if (!(value == (x == 2 ? *two : *three))) return std::nullopt;
    }
    if (!q.a.valid || !q.b.valid || !q.c.valid) return std::nullopt;
    return q;
}

// ---- Keys of two roots written with a plus-minus sign ----------------------------------------

// The two roots centre ± spread·√radicand (times i when `imaginary`) of a key such as
// «-7±3sqr[5]», «±7i/2», «-4±7isqr[3]» or «\-1±2sqr[2]\/\3\» (the display form with "[" for
// "sqr[" is read too). Their sum is 2·centre; their product centre² − spread²·radicand, or
// centre² + spread²·radicand when they are imaginary.
struct PlusMinusRoots {
    Exact centre, spread;
    std::int64_t radicand = 1;
    bool imaginary = false;

    Exact sum() const { return centre + centre; }
    Exact product() const
    {
        const Exact square = spread * spread * Exact(radicand);
        return imaginary ? centre * centre + square : centre * centre - square;
    }
};

inline std::optional<PlusMinusRoots> plusMinusRootsOf(std::string key)
{
    Exact denominator(1);
    if (const auto bar = key.find("\\/\\"); bar != std::string::npos) {
        if (key.size() < bar + 4 || key.front() != '\\' || key.back() != '\\') return std::nullopt;
        const auto below = exactComparisonValue(key.substr(bar + 3, key.size() - bar - 4));
        if (!below || below->den != 1) return std::nullopt;
        denominator = *below;
        key = key.substr(1, bar - 1);
    }
    const auto sign = key.find('\xB1');
    if (sign == std::string::npos) return std::nullopt;
    PlusMinusRoots roots;
    if (sign > 0) {
        const auto centre = exactComparisonValue(key.substr(0, sign));
        if (!centre) return std::nullopt;
        roots.centre = *centre;
    }
    std::size_t pos = sign + 1;
    const auto whole = [&](std::int64_t& out) {
        const std::size_t start = pos;
        out = 0;
        while (pos < key.size() && std::isdigit(static_cast<unsigned char>(key[pos]))) out = out * 10 + (key[pos++] - '0');
        return pos > start;
    };
    std::int64_t spread = 1;
    if (!whole(spread)) spread = 1;
    if (pos < key.size() && key[pos] == 'i') {
        roots.imaginary = true;
        ++pos;
    }
    const bool radical = key.compare(pos, 4, "sqr[") == 0 || (pos < key.size() && key[pos] == '[');
    if (radical) {
        pos += key[pos] == '[' ? 1 : 4;
        if (!whole(roots.radicand) || pos >= key.size() || key[pos] != ']') return std::nullopt;
        ++pos;
    }
    Exact spreadValue(spread);
    if (pos < key.size() && (key[pos] == '/' || key[pos] == '\\')) {
        ++pos;
        std::int64_t below = 0;
        if (!whole(below) || below == 0) return std::nullopt;
        spreadValue = spreadValue / Exact(below);
    }
    if (pos != key.size()) return std::nullopt;
    roots.centre = roots.centre / denominator;
    roots.spread = spreadValue / denominator;
    return roots;
}

// ---- Equations with square roots ---------------------------------------------------------------

// The square root of a non-negative fraction whose numerator and denominator are perfect squares;
// nothing otherwise (a negative value, or a root that is not a fraction).
inline std::optional<Exact> exactSquareRoot(const Exact& value)
{
    if (!value.valid || value.num < 0) return std::nullopt;
    const auto wholeRoot = [](std::int64_t n) -> std::optional<std::int64_t> {
        auto r = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(n))));
        while (r > 0 && r * r > n) --r;
        while ((r + 1) * (r + 1) <= n) ++r;
        if (r * r != n) return std::nullopt;
        return r;
    };
    const auto top = wholeRoot(value.num), bottom = wholeRoot(value.den);
    if (!top || !bottom) return std::nullopt;
    return Exact(*top, *bottom);
}

// One side of an equation in x written in the display notation as a sum of square roots of linear
// expressions ("[3x-4]", "-[x+5]", "2[x]") and a linear rest ("x+5", "-3"): each root as its
// factor and the slope and constant of its radicand, and the rest as slope and constant.
struct RootOfLinear {
    Exact factor, slope, constant;
};
struct RadicalSide {
    std::vector<RootOfLinear> roots;
    Exact slope{0}, constant{0};
};

// The slope and constant of a linear expression in x, read at x = 0 and x = 1 (an empty text is 0).
inline std::optional<std::pair<Exact, Exact>> linearPartsOf(const std::string& text)
{
    if (text.empty() || text == "+") return std::make_pair(Exact(0), Exact(0));
    const auto atZero = exactValue(text, {{'x', Exact(0)}});
    const auto atOne = exactValue(text, {{'x', Exact(1)}});
    if (!atZero || !atOne) return std::nullopt;
    return std::make_pair(*atOne - *atZero, *atZero);
}

inline std::optional<RadicalSide> radicalSideOf(const std::string& side)
{
    RadicalSide out;
    std::string rest;
    std::size_t pos = 0;
    while (pos < side.size()) {
        const auto open = side.find('[', pos);
        if (open == std::string::npos) {
            rest += side.substr(pos);
            break;
        }
        const auto close = side.find(']', open);
        if (close == std::string::npos) return std::nullopt;
        // The factor written right before the radical: digits, then a sign.
        std::size_t start = open;
        while (start > pos && std::isdigit(static_cast<unsigned char>(side[start - 1]))) --start;
        std::int64_t factor = start == open ? 1 : std::stoll(side.substr(start, open - start));
        if (start > pos && (side[start - 1] == '-' || side[start - 1] == '+')) {
            if (side[start - 1] == '-') factor = -factor;
            --start;
        }
        rest += side.substr(pos, start - pos);
        const auto radicand = linearPartsOf(side.substr(open + 1, close - open - 1));
        if (!radicand) return std::nullopt;
        out.roots.push_back({Exact(factor), radicand->first, radicand->second});
        pos = close + 1;
    }
    const auto linear = linearPartsOf(rest);
    if (!linear) return std::nullopt;
    out.slope = linear->first;
    out.constant = linear->second;
    return out;
}

// The exact value of a side at x; nothing when a radicand is negative there or its root is not a
// fraction.
inline std::optional<Exact> radicalSideAt(const RadicalSide& side, const Exact& x)
{
    Exact total = side.slope * x + side.constant;
    for (const RootOfLinear& root : side.roots) {
        const auto value = exactSquareRoot(root.slope * x + root.constant);
        if (!value) return std::nullopt;
        total = total + root.factor * *value;
    }
    return total;
}

// Whether x solves left = right exactly: every radicand is not negative there, and the sides are
// equal, taken exactly where all their roots are fractions, or, for two sides of one bare root
// each, as equal radicands. Nothing when neither decides it.
inline std::optional<bool> radicalEquationHolds(const RadicalSide& left, const RadicalSide& right, const Exact& x)
{
    for (const RadicalSide* side : {&left, &right})
        for (const RootOfLinear& root : side->roots)
            if ((root.slope * x + root.constant).num < 0) return false;
    const auto l = radicalSideAt(left, x), r = radicalSideAt(right, x);
    if (l && r) return *l == *r;
    const auto bareRoot = [](const RadicalSide& side) {
        return side.roots.size() == 1 && side.roots[0].factor == Exact(1) && side.slope == Exact(0) &&
               side.constant == Exact(0);
    };
    if (bareRoot(left) && bareRoot(right))
        return left.roots[0].slope * x + left.roots[0].constant == right.roots[0].slope * x + right.roots[0].constant;
    return std::nullopt;
}

// The same in floating point; NaN where a radicand is negative.
inline double radicalSideAt(const RadicalSide& side, double x)
{
    const auto real = [](const Exact& e) { return static_cast<double>(e.num) / static_cast<double>(e.den); };
    double total = real(side.slope) * x + real(side.constant);
    for (const RootOfLinear& root : side.roots) {
        const double radicand = real(root.slope) * x + real(root.constant);
        if (radicand < -1e-12) return std::nan("");
        total += real(root.factor) * std::sqrt(std::max(radicand, 0.0));
    }
    return total;
}

// The real solutions of left = right between `lowest` and `highest`, found in floating point:
// left - right is sampled on a fine grid and at the ends of the domain (where a radicand is 0);
// each sample where it is 0 and each sign change between neighbouring samples (narrowed by
// halving) is a solution.
inline std::vector<double> realSolutions(const RadicalSide& left, const RadicalSide& right, double lowest,
                                         double highest, double step = 1.0 / 8)
{
    const auto f = [&](double x) { return radicalSideAt(left, x) - radicalSideAt(right, x); };
    std::vector<double> samples;
    for (double x = lowest; x <= highest + 1e-12; x += step) samples.push_back(x);
    for (const RadicalSide* side : {&left, &right}) {
        for (const RootOfLinear& root : side->roots) {
            if (root.slope.num == 0) continue;
            const double edge = -(static_cast<double>(root.constant.num) / static_cast<double>(root.constant.den)) /
                                (static_cast<double>(root.slope.num) / static_cast<double>(root.slope.den));
            if (edge > lowest && edge < highest) samples.push_back(edge);
        }
    }
    std::sort(samples.begin(), samples.end());
    std::vector<double> found;
    const auto add = [&found](double x) {
        for (double seen : found)
            if (std::fabs(seen - x) < 1e-6) return;
        found.push_back(x);
    };
    double previousX = samples.front(), previous = f(previousX);
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const double x = samples[n], value = f(x);
        if (!std::isnan(value) && std::fabs(value) < 1e-12) add(x);
        if (n > 0 && !std::isnan(value) && !std::isnan(previous) && std::fabs(previous) >= 1e-12 &&
            std::fabs(value) >= 1e-12 && (previous < 0) != (value < 0)) {
            double a = previousX, b = x, fa = previous;
            for (int k = 0; k < 60; ++k) {
                const double middle = (a + b) / 2, fm = f(middle);
                if ((fm < 0) == (fa < 0)) {
                    a = middle;
                    fa = fm;
                } else {
                    b = middle;
                }
            }
            // A jump across 0 without a root would leave a large value at the narrowed point.
            if (std::fabs(f((a + b) / 2)) < 1e-6) add((a + b) / 2);
        }
        previousX = x;
        previous = value;
    }
    return found;
}

}  // namespace vovevez::testing
