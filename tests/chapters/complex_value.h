// An independent reader of complex-number math text for the chapter 6 tests: it evaluates a text
// of the display or comparison notation as a complex number, with the root of a negative number
// taken as i times the root of its size (the root of -18 is i times the root of 18) and i squared
// -1. Sums, products by juxtaposition, stacked fractions (a segment "a/b", or "\a/b\"), roots
// "[...]" and "sqr[...]", the raised 2 and the letters i and x are read; anything else gives
// nothing.
#pragma once

#include <cmath>
#include <complex>
#include <cstddef>
#include <optional>
#include <string>

namespace vovevez::testing {

using Complex = std::complex<double>;

class ComplexReader {
public:
    ComplexReader(std::string text, double x) : text_(std::move(text)), x_(x) {}

    std::optional<Complex> read()
    {
        std::optional<Complex> value = sum();
        if (!value || pos_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    std::optional<Complex> sum()
    {
        std::optional<Complex> total = product();
        while (total && (peek() == '+' || peek() == '-')) {
            const char sign = text_[pos_++];
            const std::optional<Complex> next = product();
            if (!next) return std::nullopt;
            total = sign == '+' ? *total + *next : *total - *next;
        }
        return total;
    }

    std::optional<Complex> product()
    {
        std::optional<Complex> total = factor();
        while (total) {
            const char next = peek();
            if (next == '/') {
                ++pos_;
                const std::optional<Complex> divisor = factor();
                if (!divisor || std::abs(*divisor) < 1e-12) return std::nullopt;
                total = *total / *divisor;
            } else if (std::isdigit(static_cast<unsigned char>(next)) || next == '(' || next == '[' || next == 'i' ||
                       next == 'x') {
                const std::optional<Complex> more = factor();
                if (!more) return std::nullopt;
                total = *total * *more;
            } else {
                break;
            }
        }
        return total;
    }

    std::optional<Complex> factor()
    {
        if (peek() == '-' || peek() == '+') {
            const char sign = text_[pos_++];
            const std::optional<Complex> inner = factor();
            if (!inner) return std::nullopt;
            return sign == '-' ? -*inner : *inner;
        }
        std::optional<Complex> base = primary();
        if (base && peek() == '\xB2') {
            ++pos_;
            base = *base * *base;
        }
        return base;
    }

    std::optional<Complex> primary()
    {
        const char next = peek();
        if (std::isdigit(static_cast<unsigned char>(next))) {
            double value = 0;
            while (std::isdigit(static_cast<unsigned char>(peek()))) value = value * 10 + (text_[pos_++] - '0');
            return Complex(value, 0);
        }
        if (next == 'i') {
            ++pos_;
            return Complex(0, 1);
        }
        if (next == 'x') {
            ++pos_;
            return Complex(x_, 0);
        }
        if (next == '(' || next == '[') {
            const char close = next == '(' ? ')' : ']';
            ++pos_;
            const std::optional<Complex> inner = sum();
            if (!inner || peek() != close) return std::nullopt;
            ++pos_;
            if (close == ')') return inner;
            // A root of a real number: of a negative one, i times the root of its size.
            if (std::abs(inner->imag()) > 1e-9) return std::nullopt;
            const double r = inner->real();
            return r < 0 ? Complex(0, std::sqrt(-r)) : Complex(std::sqrt(r), 0);
        }
        return std::nullopt;
    }

    std::string text_;
    double x_;
    std::size_t pos_ = 0;
};

// The text as a plain expression: hard blanks gone, "sqr[" read as "[", and each segment between
// "\" marks that holds "/" (or the whole text, when it has no marks) as (numerator)/(denominator).
inline std::string plainComplexText(const std::string& text)
{
    std::string cleaned;
    for (std::size_t n = 0; n < text.size(); ++n) {
        if (text[n] == '`') continue;
        if (text.compare(n, 4, "sqr[") == 0) {
            cleaned += '[';
            n += 3;
            continue;
        }
        cleaned += text[n];
    }
    std::string out, segment;
    const auto flush = [&] {
        const std::size_t slash = segment.find('/');
        out += slash == std::string::npos ? segment
                                          : "(" + segment.substr(0, slash) + ")/(" + segment.substr(slash + 1) + ")";
        segment.clear();
    };
    for (const char ch : cleaned) {
        if (ch == '\\') {
            flush();
        } else {
            segment += ch;
        }
    }
    flush();
    return out;
}

// The complex value of a display or comparison text, x taking the value `x`.
inline std::optional<Complex> complexValue(const std::string& text, double x = 2.7)
{
    return ComplexReader(plainComplexText(text), x).read();
}

inline bool sameComplex(const std::optional<Complex>& a, const std::optional<Complex>& b)
{
    return a && b && std::abs(*a - *b) < 1e-7 * (1 + std::abs(*a));
}

}  // namespace vovevez::testing
