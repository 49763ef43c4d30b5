/*
 * Draws problem numbers, turns them into display text and prints solution steps for the chapter's
 * generators and worked solutions. Much of it wraps toolkit routines that take no arguments: a
 * helper loads shared variables such as v, N0, D0, c or k, makes the call and reads the result
 * back from shared state. Nearly every text helper therefore overwrites v, so a caller must copy
 * out whatever it still needs there first.
 */
#include "chapters/ch03/common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "boxes/box_renderers.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez::ch03 {

void setLevels(std::int32_t top)
{
    // Stored before the clamp, which uses it as the upper bound; a top below 1 would give
    // std::clamp an invalid range.
    TOPlevel = top;
    level = std::clamp(level, std::int32_t{1}, TOPlevel);
}

std::string n(std::int32_t value) { return platform::Str(value); }
std::string n(std::int64_t value) { return platform::Str(static_cast<double>(value)); }
std::string n(double value) { return platform::Str(value); }
std::string nSingle(float value) { return platform::StrSingle(value); }
std::string t(std::int32_t value) { return platform::CStr(value); }
std::string t(std::int64_t value) { return platform::CStr(static_cast<double>(value)); }

std::string signOf(std::int64_t value) { return value < 0 ? "-" : value == 0 ? " " : "+"; }
std::string minusOrBlank(std::int64_t value) { return value < 0 ? "-" : " "; }

std::string signedAndCleaned(const std::string& text)
{
    v = text;
    blank2PLUS();
    FILTER();
    return v;
}

std::string cleaned(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance)
{
    const std::int32_t value = randomWhole(lowest, highest);
    return platform::Rnd() < chance ? -value : value;
}

bool shareAFactor(std::int32_t first, std::int32_t second)
{
    N0 = first;
    D0 = second;
    nocf();
    return v == "yes";
}

std::string reducedWithBar(std::int32_t numerator, std::int32_t denominator)
{
    N0 = numerator;
    D0 = denominator;
    REDUCEit();
    return replacedAll(v, '/', "\\");
}

std::string replacedAll(const std::string& text, char from, const std::string& to)
{
    std::string out;
    for (char ch : text) out += ch == from ? to : std::string(1, ch);
    return out;
}

// Rounds instead of truncating, so a root computed a hair under a whole number still comes out
// right; the argument must not be negative.
std::int32_t wholeRoot(double square) { return static_cast<std::int32_t>(std::lround(std::sqrt(square))); }

bool squareAndShiftDraw()
{
    c(1) = randomWhole(2, 7);
    c(2) = randomWhole(1, 10);
    c(3) = c(1);
    c(4) = -c(2);
    c(5) = randomSigned(1, 10, 0.5);
    // The test comes last, so a rejected draw has already overwritten c(1) to c(5).
    return !shareAFactor(c(1), c(2));
}

bool divideOutCommonFactor(std::int32_t& a, std::int32_t& b)
{
    N0 = a;
    D0 = b;
    nocf();
    a = N0;
    b = D0;
    return GCD != 1;
}

std::string binomial(std::int32_t coefficient, std::int32_t constant)
{
    // Replaces c(0) and c(1), including a c(1) left by squareAndShiftDraw.
    c(1) = coefficient;
    c(0) = constant;
    makebino();
    return v;
}

std::string polynomial(std::int32_t square, std::int32_t linear, std::int32_t constant)
{
    B = "x";
    // Overwrites k(0), where absoluteValueProblem also leaves its right-hand side.
    k(2) = square;
    k(1) = linear;
    k(0) = constant;
    makepoly();
    return POLY;
}

namespace {

bool compactRows = false;

}  // namespace

// The old flag is saved before the new one is set, so nested scopes unwind to the outer setting.
CompactRows::CompactRows(bool compact) : before_(compactRows) { compactRows = compact; }
CompactRows::~CompactRows() { compactRows = before_; }

void skipRow()
{
    if (!compactRows) skip1line();
}

void skipHalfRow()
{
    if (!compactRows) skipHALFline();
}

std::string line(const std::string& text, const std::string& recipe)
{
    v = text;
    std::istringstream calls(recipe);
    std::string call;
    while (calls >> call) {
        // Settings act only on later calls, so a column or colour word must precede "P". A
        // misspelt word raises no error and lands in CENTER.
        if (call == "B") blank2PLUS();
        else if (call == "F") FILTER();
        else if (call == "K") delBLANKS();
        else if (call == "C") Color = "yes";
        else if (call == "U") DoUnderLine = 1;
        else if (call == "Z") FSF = 0.9;
        else if (call == "S") skipRow();
        else if (call == "H") skipHalfRow();
        else if (call == "P") PBOXprint();
        else CENTER = call;
    }
    return v;
}

void explain(const std::string& text)
{
    v = text;
    MBOXprint();
}

void explainSigned(const std::string& text)
{
    v = text;
    blank2PLUS();
    MBOXprint();
}

void halfAndSquareSteps()
{
    const std::int32_t half = AMT1 / 2;
    line(n(AMT1) + "\\2=" + n(half), "F =tab2 P");
    explain(" Start with 1\\2 of the coefficient of x.");
    AMT2 = half * half;
    v = n(AMT2);
    blank2PLUS();
    // Saved in p because v is rebuilt next. With AMT1 = 6, half is 3 and the square held here is
    // 9.
    p = "R" + v + "D";
    v = "(" + n(half) + ")" + SQUARE + "=";
    blank2PLUS();
    line(v + p, "C =tab2 P");
    explain(" Square the result.");
}

void endSolution() { LFface->SeeSOLUTION.setVisible(false); }

void drawAbsoluteValueNumbers(bool zeroAtTypeOne)
{
    X(0) = randomSigned(1, 8, 0.6);
    X(1) = randomSigned(2, 3, 0.6);
    X(2) = randomSigned(1, 8, 0.6);
    X(3) = randomSigned(1, 8, 0.6);
    maxTIPE = 4;
    getTIPE();
    // With zeroAtTypeOne off, type 1 matches no branch and keeps the drawn sign.
    if (TIPE == 1 && zeroAtTypeOne) X(0) = 0;
    else if (TIPE == 2) X(0) = -std::abs(X(0));
    else if (TIPE == 3) X(0) = std::abs(X(0));
}

std::string absoluteValueInside()
{
    return signedAndCleaned(n(X(1)) + "x" + (X(2) != 0 ? n(X(2)) : std::string()));
}

bool absoluteValueProblem(const std::string& relation)
{
    k(0) = X(1) * X(0) + X(2) + X(3);
    Y(1) = X(0);
    // Solves -(ax + b) + c = k. With X(0) = 4, a = 2, b = 3, c = 5, k(0) is 16 and this gives -7:
    // |-14 + 3| + 5 = 16.
    AMT9 = static_cast<double>(X(3) - X(2) - k(0)) / X(1);
    // The quotient equals -X(0) - 2b/a, so a = 2 or -2 passes, while a = 3 or -3 needs b divisible
    // by 3. On failure PROBLEM is untouched, but k(0) and Y(1) have changed.
    if (AMT9 != std::floor(AMT9)) return false;
    Y(2) = static_cast<std::int32_t>(AMT9);
    v = AB + absoluteValueInside() + AB;
    if (X(3) != 0) v += n(X(3));
    v = signedAndCleaned(v);
    PROBLEM = signedAndCleaned(v + relation + n(k(0)));
    return true;
}

}  // namespace vovevez::ch03
