// An independent reader of the tutor's trigonometric math text for property tests: it evaluates
// a text in the six functions (sin, cos, tan, sec, csc, cot) of the letters x and y, or of angles
// in degrees written with "*" or the degree character, so that a problem and its answer can be
// compared numerically. Both notations are read: blanks, hard blanks (`) and segment marks ("\")
// are ignored, an exponent is "^{n}" or raised between characters 30 and 31 after a function's
// name (sin^{2}x is (sin x)^2), "[n]" and "sqr[n]" are square roots, factors written side by side
// multiply, and one "/" outside parentheses divides everything before it by everything after it
// (the stacked fraction of the display notation).
#pragma once

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

namespace vovevez::testing {

class TrigTextReader {
public:
    TrigTextReader(const std::string& text, double x, double y) : x_(x), y_(y)
    {
        for (char c : text)
            if (c != ' ' && c != '`' && c != '\\') text_ += c;
    }

    std::optional<double> value()
    {
        if (text_.empty()) return std::nullopt;
        auto top = sum();
        if (!top) return std::nullopt;
        if (at() == '/') {
            ++pos_;
            const auto bottom = sum();
            if (!bottom || *bottom == 0) return std::nullopt;
            top = *top / *bottom;
        }
        if (pos_ != text_.size()) return std::nullopt;
        return top;
    }

private:
    char at(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    bool digit() const { return std::isdigit(static_cast<unsigned char>(at())) != 0; }
    bool degreeMark() const { return at() == '*' || at() == '\xBA'; }

    std::optional<double> number()
    {
        const std::size_t start = pos_;
        while (digit() || at() == '.') ++pos_;
        if (pos_ == start) return std::nullopt;
        return std::stod(text_.substr(start, pos_ - start));
    }

    std::optional<double> sum()
    {
        double total = 0;
        bool first = true;
        while (first || at() == '+' || at() == '-') {
            double sign = 1;
            if (at() == '+' || at() == '-') sign = text_[pos_++] == '-' ? -1 : 1;
            const auto t = term();
            if (!t) return std::nullopt;
            total += sign * *t;
            first = false;
        }
        return total;
    }

    std::optional<double> term()
    {
        double product = 1;
        bool any = false;
        while (pos_ < text_.size() && at() != '+' && at() != '-' && at() != '/' && at() != ')' &&
               at() != ']') {
            const auto f = factor();
            if (!f) return std::nullopt;
            product *= *f;
            any = true;
        }
        if (!any) return std::nullopt;
        return product;
    }

    // A function name at the reading position: its index 0..5, or -1.
    int functionName() const
    {
        static const char* const names[6] = {"sin", "cos", "tan", "csc", "sec", "cot"};
        for (int n = 0; n < 6; ++n)
            if (text_.compare(pos_, 3, names[n]) == 0) return n;
        return -1;
    }

    std::optional<double> root()
    {
        if (text_.compare(pos_, 4, "sqr[") == 0) pos_ += 3;
        ++pos_;  // "["
        const auto inside = sum();
        if (!inside || at() != ']' || *inside < 0) return std::nullopt;
        ++pos_;
        return std::sqrt(*inside);
    }

    std::optional<double> factor()
    {
        if (at() == '(') {
            ++pos_;
            const auto inside = sum();
            if (!inside || at() != ')') return std::nullopt;
            ++pos_;
            return inside;
        }
        if (at() == '[' || text_.compare(pos_, 4, "sqr[") == 0) return root();
        if (digit()) return number();
        if (at() == 'x' || at() == 'y') return text_[pos_++] == 'x' ? x_ : y_;
        const int function = functionName();
        if (function < 0) return std::nullopt;
        pos_ += 3;
        double power = 1;
        if (at() == '^' && at(1) == '{') {
            pos_ += 2;
            const auto n = number();
            if (!n || at() != '}') return std::nullopt;
            ++pos_;
            power = *n;
        } else if (at() == '\x1E') {
            ++pos_;
            const auto n = number();
            if (!n || at() != '\x1F') return std::nullopt;
            ++pos_;
            power = *n;
        }
        const auto angle = argument();
        if (!angle) return std::nullopt;
        const double s = std::sin(*angle), c = std::cos(*angle);
        const double values[6] = {s, c, s / c, 1 / s, 1 / c, c / s};
        return std::pow(values[function], power);
    }

    // A function's argument: a parenthesised sum, a number of degrees, or a number times a letter.
    std::optional<double> argument()
    {
        if (at() == '(') return factor();
        double times = 1;
        if (digit()) {
            times = *number();
            if (degreeMark()) {
                ++pos_;
                return times * 3.14159265358979323846 / 180;
            }
        }
        if (at() != 'x' && at() != 'y') return std::nullopt;
        return times * (text_[pos_++] == 'x' ? x_ : y_);
    }

    std::string text_;
    double x_, y_;
    std::size_t pos_ = 0;
};

// The value of `text` at x and y (radians); std::nullopt when it is not such a text.
inline std::optional<double> trigValue(const std::string& text, double x, double y = 0)
{
    return TrigTextReader(text, x, y).value();
}

}  // namespace vovevez::testing
