#include "core/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/filter.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez {

using platform::InStr;
using platform::Left;
using platform::Len;
using platform::Mid;
using platform::Right;
using platform::Sgn;
using platform::Str;
using platform::Val;

namespace {

// The number text of `v` (a mantissa, "E", a negative exponent) written out in plain form:
// 1.5E-05 gives .000015, -2.5E-06 gives -.0000025.
void expandENotation()
{
    where = InStr(v, "E");
    const double exponent = Val(Mid(v, where + 1));
    v = Left(v, where - 1);
    std::string digits;
    for (char ch : v)
        if (ch != '.' && ch != ' ') digits += ch;
    const auto zeroCount = static_cast<std::size_t>(std::max(0.0, std::fabs(exponent) - 1));
    const std::string zeros(zeroCount, '0');
    if (!digits.empty() && digits[0] == '-')
        v = "-." + zeros + digits.substr(1);
    else
        v = "." + zeros + digits;
}

// x + s * half, written without blanks and in plain form: the common start of the rounding
// routines. Adding half a unit of the last kept place away from zero makes the later cut round
// halves away from zero; zero stays zero.
void addHalfAwayFromZero(double half)
{
    const double x = Val(v);
    v = Str(x + Sgn(x) * half);
    delBLANKS();
    if (InStr(v, "E") > 0) expandENotation();
}

// Rounds `v` to `decimals` places and writes exactly that many.
void roundToDecimals(int decimals, double half)
{
    addHalfAwayFromZero(half);
    if (InStr(v, ".") == 0) v = (v == "0") ? ".0" : v + ".0";
    where = InStr(v, ".");
    v = Left(v, where + decimals);
    delBLANKS();
    while (Len(v) < where + decimals) v += "0";
}

// Rounds a non-negative whole number to a whole place: half the place is added and the last
// `zeros` characters are overwritten with "0".
void roundToPlace(double half, int zeros)
{
    v = Str(Val(v) + half);
    delBLANKS();
    const std::int32_t count = std::min(zeros, Len(v));
    for (std::int32_t n = Len(v) - count; n < Len(v); ++n) v[static_cast<std::size_t>(n)] = '0';
}

void dropLast() { v.pop_back(); }

}  // namespace

void tenTH() { roundToDecimals(1, 0.05); }

void hundredTH()
{
    roundToDecimals(2, 0.005);
    v1 = v;
    if (Left(v1, 1) == ".")
        v1 = "0" + v1;
    else if (Left(v1, 2) == "-.")
        v1 = "-0" + Mid(v1, 2);
}

void thousandTH() { roundToDecimals(3, 0.0005); }
void TENthousandth() { roundToDecimals(4, 0.00005); }
void MILLIONth() { roundToDecimals(6, 0.0000005); }

void WHOLE()
{
    addHalfAwayFromZero(0.5);
    where = InStr(v, ".");
    if (where > 0) v = Left(v, where - 1);
    delBLANKS();
    if (v.empty() || v == "-") v = "0";
}

void TEN() { roundToPlace(5, 1); }
void HUNDRED() { roundToPlace(50, 2); }
void THOUSAND() { roundToPlace(500, 3); }
void TenTHOUSAND() { roundToPlace(5000, 4); }
void HundredTHOUSAND() { roundToPlace(50000, 5); }

void TRUNKexp()
{
    const std::int32_t exponentMark = InStr(v, "E");
    if (exponentMark > 0) {
        // The mantissa keeps two decimals, cut, not rounded.
        where = InStr(v, ".");
        if (where > 0)
            for (std::int32_t n = where + 3; n < exponentMark; ++n) v[static_cast<std::size_t>(n - 1)] = ' ';
        delBLANKS();
    }
    TENthousandth();
}

void TRIMit()
{
    where = InStr(v, ".");
    if (where == 0) return;
    while (Right(v, 1) == "0") dropLast();
    if (Right(v, 1) == ".") dropLast();
}

void trimZEROS()
{
    delBLANKS();
    while (Right(v, 1) == "0") dropLast();
    if (Right(v, 2) == "-.")
        v += "0";
    else if (v == ".")
        v = ".0";
}

void money()
{
    FILTER();
    where = InStr(v, ".");
    if (where == 0)
        v += ".00";
    else
        while (Len(v) - where < 2) v += "0";
}

void Percent()
{
    struct Rate {
        double rate;
        std::string& decimal;
        std::string& percent;
    };
    Rate rates[] = {{pct1, rate1, P1}, {pct2, rate2, P2}, {pct3, rate3, P3}};
    for (Rate& r : rates) {
        v = Str(r.rate);
        FILTER();
        if (r.rate == 1)
            r.decimal = "1.00";
        else if (r.rate == 0)
            r.decimal = ".00";
        else
            r.decimal = Len(v) < 3 ? v + "0" : v;
        v = Str(r.rate * 100) + "%";
        FILTER();
        r.percent = " " + v + " ";
    }
}

void SCItoDEC()
{
    delBLANKS();
    where = InStr(v, "E");
    EXP1 = where > 0 ? platform::CLng(Val(Mid(v, where + 1))) : 0;
    if (where > 0) v = Left(v, where - 1);
    const bool negative = Left(v, 1) == "-";
    if (negative) v = Mid(v, 2);
    const auto point = v.find('.');
    const std::string whole = v.substr(0, point);
    const std::string decimals = point == std::string::npos ? "" : v.substr(point + 1);
    if (EXP1 < 0) {
        EXP1 = -EXP1;
        const std::string zeros(static_cast<std::size_t>(EXP1 - 1), '0');
        v = (negative ? "-." : ".") + zeros + whole + decimals;
        return;
    }
    // A positive exponent moves the point to the right, with the zeros it asks for: 1E+15 is a
    // one and fifteen zeros, 1.25E+3 is 1250, 1.2345E+2 is 123.45.
    const auto shift = static_cast<std::size_t>(EXP1);
    std::string digits = whole;
    if (decimals.size() <= shift) {
        digits += decimals + std::string(shift - decimals.size(), '0');
    } else {
        digits += decimals.substr(0, shift) + "." + decimals.substr(shift);
    }
    while (digits.size() > 1 && digits[0] == '0' && digits[1] != '.') digits.erase(0, 1);
    v = (negative ? "-" : "") + digits;
}

void ADDcommas()
{
    // A separator before every group of three digits, counted from the right, at any length.
    std::string grouped;
    for (std::int32_t p = 1; p <= Len(v); ++p) {
        if (p > 1 && (Len(v) - p + 1) % 3 == 0) grouped += ',';
        grouped += v[static_cast<std::size_t>(p - 1)];
    }
    v = grouped;
}

bool needsENotation(double value)
{
    const std::string text = Str(value);
    if (text.find('E') != std::string::npos) return true;
    if (value == 0 || std::fabs(value) >= 0.1) return false;
    const std::size_t point = text.find('.');
    return point != std::string::npos && text.size() - point - 1 > 15;
}

}  // namespace vovevez
