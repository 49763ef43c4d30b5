#include "core/polynomials.h"

#include <cstdint>

#include "core/filter.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez {

using platform::CLng;
using platform::Chr;
using platform::Left;
using platform::Len;
using platform::Mid;
using platform::Str;

namespace {

// A coefficient as a signed piece, "+3" or "-3" ("+1" for 1: the clean-up of the joined text
// drops it, the term texts keep it).
std::string coefficientText(std::int32_t coefficient)
{
    v = Str(coefficient);
    blank2PLUS();
    return v;
}

// `text` joined into a signed expression and cleaned; "0" when nothing is left.
std::string cleanedPolynomial(const std::string& text)
{
    v = text;
    blank2PLUS();
    FILTER();
    if (v.empty()) v = "0";
    return v;
}

// A product of 32-bit values that must itself fit in 32 bits.
std::int32_t product32(std::int64_t a, std::int64_t b, std::int64_t c)
{
    return CLng(static_cast<double>(a * b * c));
}

// Empties k(0) to k(9) with the shared loop index, which is left at 10.
void consumeCoefficients()
{
    for (i = 0; i <= 9; ++i) k(i) = 0;
}

}  // namespace

void makebino()
{
    v.clear();
    if (c(1) != 0) v = Str(c(1)) + "x";
    if (c(0) != 0) v += Str(c(0));
    blank2PLUS();
    FILTER();
    if (v.empty()) v = "0";
}

void makepoly()
{
    if (B.empty() || B == "0") B = "x";
    v1.clear();
    v2.clear();
    v3.clear();
    v4.clear();
    v5.clear();
    v6.clear();
    for (int n = 0; n <= 4; ++n) s(n).clear();
    POLY.clear();
    CPTpoly.clear();
    REVpoly.clear();
    N0 = 0;
    SUM = 0;

    for (i = 9; i >= 0; --i)
        if (k(i) != 0) {
            DEGREE = i;
            break;
        }

    for (i = 9; i >= 0; --i) Term(i).clear();

    // The leading coefficient and its power.
    x1 = 0;
    for (i = 9; i >= 0; --i) {
        SUM += static_cast<float>(k(i));
        if (k(i) != 0) {
            x1 = i;
            break;
        }
    }

    double value = 0;
    for (i = x1; i >= 0; --i) {
        if (k(i) == 0) continue;
        std::string term = coefficientText(k(i));
        std::string comparison = term;
        if (i > 0) {
            term += B;
            comparison += B;
        }
        if (i > 1) {
            term += Chr(30) + Str(i) + Chr(31);
            comparison += "^{" + Str(i) + "}";
        }
        POLY += term;
        CPTpoly += comparison;
        Term(i) = term;
        s(i) = term;
        double power = 1;  // xval^i, exact for the small values the lessons use
        for (std::int32_t n = 1; n <= i; ++n) power *= xval;
        value += static_cast<double>(k(i)) * power;
        N0 = CLng(value);
        REVpoly = term + REVpoly;
    }

    POLY = cleanedPolynomial(POLY);
    REVpoly = cleanedPolynomial(REVpoly);
    CPTpoly = cleanedPolynomial(CPTpoly);

    v5 = s(0);
    v1 = s(1);
    v2 = s(2);
    v3 = s(3);
    v4 = s(4);
    v = POLY;
    consumeCoefficients();
}

void makeTRINOMIAL()
{
    if (G(1).empty()) G(1) = "x";
    for (int n = 1; n <= 3; ++n) Term(n).clear();

    a0 = product32(c(1), gcfk1, c(3));
    Term(1) = Str(a0) + G(1) + SQUARE;

    b0 = CLng(static_cast<double>((static_cast<std::int64_t>(c(3)) * c(2) + static_cast<std::int64_t>(c(4)) * c(1)) *
                                  gcfk1));
    if (b0 != 0) {
        Term(2) = Str(b0) + G(1);
        if (!G(2).empty()) Term(2) += G(2);
    }

    c0 = product32(c(4), c(2), gcfk1);
    Term(3) = Str(c0);
    if (!G(2).empty()) Term(3) += G(2) + SQUARE;

    v = Term(1) + Term(2) + Term(3);
    blank2PLUS();
    FILTER();
}

void makeXYpoly()
{
    if (B.empty()) B = "x";
    if (D.empty()) D = "y";
    v1.clear();
    v2.clear();
    v3.clear();
    v4.clear();
    v5.clear();
    POLY.clear();
    CPTpoly.clear();
    N0 = 0;
    SUM = 0;

    for (i = 1; i <= 3; ++i) {
        Term(i).clear();
        if (k(i) == 0) continue;
        const std::string t = coefficientText(k(i));
        switch (i) {
        case 1:
            Term(1) = t + B + SQUARE;
            CPTpoly = t + B + "^{2}";
            break;
        case 2:
            Term(2) = t + B + D;
            CPTpoly += t + B + D;
            break;
        default:
            Term(3) = t + D + SQUARE;
            CPTpoly += t + D + "^{2}";
            break;
        }
    }
    POLY = Term(1) + Term(2) + Term(3);
    consumeCoefficients();
}

void mixupPOLY()
{
    firstPLUS();
    TEMPO = v + "+";  // the final "+" marks the end of the last term
    y1 = 0;
    while (!TEMPO.empty()) {
        // The first sign after the term's own sign ends the term.
        i1 = 0;
        for (std::int32_t pos = 2; pos <= Len(TEMPO); ++pos) {
            const char ch = TEMPO[static_cast<std::size_t>(pos - 1)];
            if (ch == '+' || ch == '-') {
                i1 = pos;
                break;
            }
        }
        if (i1 == 0) break;
        ++y1;
        s(y1) = Left(TEMPO, i1 - 1);
        TEMPO = Mid(TEMPO, i1);
    }

    for (i = 1; i <= 10; ++i) {
        X0 = static_cast<std::int32_t>(platform::Int(platform::Rnd() * y1)) + 1;
        Y0 = static_cast<std::int32_t>(platform::Int(platform::Rnd() * y1)) + 1;
        SWAPS(s(X0), s(Y0));
    }

    v.clear();
    for (std::int32_t n = 1; n <= y1; ++n) v += s(n);
}

}  // namespace vovevez
