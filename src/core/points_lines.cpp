#include "core/points_lines.h"

#include <cstdint>

#include "core/filter.h"
#include "core/fractions.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez {

using platform::CInt;
using platform::CLng;
using platform::Chr;
using platform::InStr;
using platform::Len;
using platform::Mid;
using platform::Str;
using platform::Val;

namespace {

// 32-bit arithmetic of the line routines: a result beyond 32 bits is an overflow.
std::int32_t fit32(std::int64_t x) { return CLng(static_cast<double>(x)); }

// Replaces every `find` in `v` by `replacement`, resuming after the inserted text; `k1` is left
// at the position of the last replacement.
void replaceEvery(const std::string& find, const std::string& replacement)
{
    std::int32_t scan = 1;
    while (scan <= Len(v)) {
        const std::int32_t found = InStr(scan, v, find);
        if (found == 0) break;
        k1 = found;
        v = v.substr(0, static_cast<std::size_t>(found - 1)) + replacement +
            v.substr(static_cast<std::size_t>(found - 1) + find.size());
        scan = found + Len(replacement);
    }
}

// A subscripted letter of the display notation: x with subscript 1 is "x", 28, "1", 29.
std::string subscripted(const char* letter, const char* index) { return letter + Chr(28) + index + Chr(29); }

}  // namespace

void getEQaxby()
{
    i1 = fit32(static_cast<std::int64_t>(y1) - Y0);
    i2 = fit32(static_cast<std::int64_t>(X0) - x1);
    i3 = fit32(static_cast<std::int64_t>(X0) * y1 - static_cast<std::int64_t>(x1) * Y0);

    findGCD3();
    if (v == "yes") {
        a0 = i1 / GCD;
        b0 = i2 / GCD;
        c0 = i3 / GCD;
    } else {
        a0 = i1;
        b0 = i2;
        c0 = i3;
    }

    // The first coefficient that is not zero is made positive.
    if (a0 < 0) {
        a0 = -a0;
        b0 = -b0;
        c0 = -c0;
    }
    if (a0 == 0 && b0 < 0) {
        b0 = -b0;
        c0 = -c0;
    }

    v.clear();
    if (a0 != 0) v = Str(a0) + "x";
    if (b0 != 0) v += Str(b0) + "y";
    v += "=" + Str(c0);
    blank2PLUS();
    FILTER();
    EQaxby = v;
}

void getEQmxb()
{
    getEQaxby();

    if (b0 == 0) {
        // A vertical line x = c/a.
        v = "x=" + (c0 == 0 ? std::string("0") : Str(static_cast<double>(c0) / a0));
    } else if (a0 % b0 != 0) {
        // A slope that is a fraction: three segments, "y=" with the sign, the slope stacked, and
        // "x" with the intercept. a and b have no common factor, so the fraction is reduced.
        const double slope = -static_cast<double>(a0) / b0;
        v = "\\y=" + std::string(slope < 0 ? "-" : "") + "\\" + Str(a0 < 0 ? -a0 : a0) + "/" +
            Str(b0 < 0 ? -b0 : b0) + "\\x";
        delBLANKS();
        if (c0 != 0) v += Str(static_cast<double>(c0) / b0);
        blank2PLUS();
        v += "\\";
    } else {
        // A whole slope: b is 1 or -1, so the intercept is whole too.
        v = "y=";
        if (a0 != 0) v += Str(-static_cast<double>(a0) / b0) + "x";
        if (c0 != 0) {
            delBLANKS();
            v += Str(static_cast<double>(c0) / b0);
        }
        if (a0 == 0 && c0 == 0) v += "0";
        blank2PLUS();
    }

    blank2PLUS();
    FILTER();
    EQmxb = v;
}

void findSLOPEyint()
{
    if (X(2) == X(1)) {
        SLOPE = "undefined";
        CPTslope = "undefined";
    } else if (Y(2) == Y(1)) {
        SLOPE = "0";
        CPTslope = "0";
    } else {
        N0 = fit32(static_cast<std::int64_t>(Y(2)) - Y(1));
        D0 = fit32(static_cast<std::int64_t>(X(2)) - X(1));
        REDUCEit();
        deltaY = CInt(N0);
        deltaX = CInt(D0);
        SLOPE = nd;
        CPTslope = CPTv;
    }

    N0 = fit32(static_cast<std::int64_t>(Y(1)) * X(2) - static_cast<std::int64_t>(Y(2)) * X(1));
    D0 = fit32(static_cast<std::int64_t>(X(2)) - X(1));
    if (D0 != 0) {
        REDUCEit();
        Yint = "(0," + nd + ")";
        // Inside a point a fraction is written on one line ("(0,11/4)"): the two-line form is
        // only ever a whole answer, and the clean-up would split a point that held one.
        CPTyint = "(0," + nd + ")";
    } else {
        Yint = "no";
        CPTyint = "no";
    }
}

void GETxy()
{
    where = InStr(v, ",");
    Length = platform::Variant(static_cast<double>(Len(v)));
    // A text without a comma is a caller's error: Mid refuses the negative length.
    ABSCISSA = CLng(Val(Mid(v, 2, where - 2)));
    ORDINATE = CLng(Val(Mid(v, where + 1)));
}

void makepoint()
{
    v = Str(X0) + "," + Str(Y0);
    FILTER();
    v = "(" + v + ")";
    p = v;
}

void replaceXY()
{
    v = " " + v;
    replaceEvery(subscripted("x", "1"), "(" + Str(X(1)) + ")");
    replaceEvery(subscripted("y", "1"), "(" + Str(Y(1)) + ")");
    replaceEvery(subscripted("x", "2"), "(" + Str(X(2)) + ")");
    replaceEvery(subscripted("y", "2"), "(" + Str(Y(2)) + ")");
    blank2PLUS();
    FILTER();
}

}  // namespace vovevez
