// Section 3.1: linear equations in x, at eight levels: one-step equations, a fraction as the
// coefficient or the right side (with an added constant at level 3), two-step equations with x
// on both sides or a bracket, equations with brackets, three fractions, decimals rounded to
// tenths, and telling an identity from a conditional equation and a contradiction. The numbers
// stay in the section's hand-over record for the worked solution.
#include "chapters/ch03/s01_linear_equations.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"

namespace vovevez {

namespace ch03 {

std::int64_t thousandths(float decimal) { return std::llround(static_cast<double>(decimal) * 1000); }

std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator, std::int64_t scale)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t scaled = std::llabs(numerator) * scale;
    const std::int64_t units = (2 * scaled + denominator) / (2 * denominator);
    return numerator < 0 ? -units : units;
}

std::string tenthsAnswer(float coefficient, float constant, float right)
{
    const std::int64_t a = thousandths(coefficient);
    if (a == 0) return "";
    const std::int64_t tenths = roundedQuotient(thousandths(right) - thousandths(constant), a, 10);
    if (tenths == 0) return "";
    const std::int64_t size = tenths < 0 ? -tenths : tenths;
    const std::string whole = size >= 10 ? std::to_string(size / 10) : "";
    return (tenths < 0 ? "-" : "") + whole + "." + std::to_string(size % 10);
}

}  // namespace ch03

namespace {

using ch03::linearEquation;
using ch03::minusOrBlank;
using ch03::n;
using ch03::signOf;
using ch03::t;

auto& X = linearEquation.X;
auto& Y = linearEquation.Y;

// N0/D0 reduced by the toolkit, the sign on the numerator; kept in the record too.
void reduce(std::int32_t numerator, std::int32_t denominator)
{
    N0 = numerator;
    D0 = denominator;
    REDUCEit();
    linearEquation.N0 = N0;
    linearEquation.D0 = D0;
    linearEquation.reduced = REDUCE;
}

// The reduced answer, shown and compared as "-12\7" or "5": the answer editor stores the "/" a
// student types as "\" when the key holds no "/".
void answerIsReducedFraction()
{
    ANS = ANSv;
    CPT = ANS;
}

// Level 1: x + a = b solved by adding the inverse or transposing, ax = b by the reciprocal or
// by dividing.
bool oneStepLevel()
{
    maxTIPE = 4;
    getTIPE();
    if (TIPE <= 2) {
        PROBLEM = ch03::signedAndCleaned("x" + n(X(1)) + "=" + n(Y(1)));
        ANS = ch03::cleaned(n(Y(1) - X(1)));
    } else {
        if (X(1) == 1) X(1) = -1;
        if (platform::Rnd() < 0.3) Y(1) = 0;
        Y(1) = X(1) * Y(1);
        PROBLEM = ch03::signedAndCleaned(n(X(1)) + "x=" + n(Y(1)));
        ANS = ch03::cleaned(n(static_cast<double>(Y(1)) / X(1)));
    }
    CPT = ANS;
    static const char* const instructions[] = {
        "Solve the equation using the ADDITION property with an additive INVERSE.",
        "Solve with transposing.",
        "Solve the equation using the MULTIPLICATION property with a multiplicative INVERSE (reciprocal).",
        "Solve with division."};
    INSTRUCTIONS = instructions[TIPE - 1];
    return true;
}

// Levels 2 and 3: a fraction as the coefficient, the right side or both, solved with the least
// common multiple or as a proportion; level 3 adds a constant to the left side.
bool fractionLevel()
{
    X(1) = ch03::randomSigned(2, 21, 0.6);
    Y(1) = ch03::randomSigned(2, 21, 0.6);
    X(2) = ch03::randomSigned(2, 21, 0.6);
    Y(2) = ch03::randomSigned(2, 21, 0.6);
    N0 = X(1);
    D0 = X(2);
    nocf();
    reduce(N0, D0);
    X(1) = N0;
    X(2) = D0;
    if (X(2) == 1 || X(1) == X(2)) return false;

    maxTIPE = 6;
    getTIPE();
    if (TIPE <= 2) {
        Y(2) = 1;
        if (TIPE == 2) Y(1) = 0;
    } else if (TIPE <= 4) {
        Y(1) = 2 * X(1);
        reduce(X(1), X(2));
        X(1) = N0;
        X(2) = D0;
        reduce(Y(1), Y(2));
        Y(1) = N0;
        Y(2) = D0;
        if (Y(1) == Y(2) || Y(2) == 1 || X(2) == Y(2)) return false;
    } else {
        X(1) = ch03::randomSigned(2, 11, 0.6);
        Y(1) = ch03::randomSigned(2, 11, 0.6);
        X(2) = ch03::randomSigned(2, 11, 0.6);
        Y(2) = ch03::randomSigned(2, 11, 0.6);
        X(2) = 1;
        reduce(Y(1), Y(2));
        Y(1) = N0;
        Y(2) = D0;
        if (Y(2) == 1 || X(1) == 1) return false;
    }
    d1 = X(2);
    d2 = Y(2);
    findLCD();
    linearEquation.least = LEAST;
    linearEquation.lcd = ch03::cleaned(n(LEAST));
    reduce(Y(1) * X(2), Y(2) * X(1));
    answerIsReducedFraction();

    auto& e = linearEquation;
    if (level == 3) {
        Y(0) = ch03::randomSigned(1, 7, 0.6);
        if (Y(1) + Y(0) == 0) return false;
        if (TIPE >= 3 && Y(1) + Y(0) == Y(2)) return false;
    }
    const std::int32_t sum = Y(0) + Y(1);
    if (level == 2) {
        if (TIPE <= 2) {
            e.p = minusOrBlank(X(1));
            e.Q = signOf(Y(1));
            v = "\\" + e.p + "\\" + n(std::abs(X(1))) + "/" + n(X(2)) + "\\x\\=\\" + e.Q + n(std::abs(Y(1))) + "\\";
        } else if (TIPE <= 4) {
            e.p = signOf(X(1));
            e.Q = signOf(Y(1));
            v = "\\" + e.p + "\\" + n(std::abs(X(1))) + "/" + n(X(2)) + "\\x\\=\\" + e.Q + "\\" + n(std::abs(Y(1))) + "/" +
                n(Y(2)) + "\\";
        } else {
            e.Q = signOf(Y(1));
            v = "\\" + n(X(1)) + "x=" + e.Q + "\\" + n(std::abs(Y(1))) + "/" + n(Y(2)) + "\\";
        }
    } else if (TIPE <= 2) {
        v = n(Y(0));
        blank2PLUS();
        e.w = v;
        e.p = X(1) < 0 ? "-" : "";
        e.Q = sum < 0 ? "-" : "";
        v = "\\" + e.p + "\\" + n(std::abs(X(1))) + "/" + n(X(2)) + "\\x" + e.w + "\\=\\" + e.Q + n(std::abs(sum)) + "\\";
    } else if (TIPE <= 4) {
        e.p = signOf(X(1));
        e.Q = signOf(Y(1));
        const std::string s = Y(0) < 1 ? "-" : "+";
        const std::string tSign = sum < 1 ? "-" : "+";
        v = "\\" + e.p + "\\" + n(std::abs(X(1))) + "/" + n(X(2)) + "\\x\\" + s + "\\" + n(std::abs(Y(0))) + "/" + n(Y(2)) +
            "\\=\\" + tSign + "\\" + n(std::abs(sum)) + "/" + n(Y(2)) + "\\";
    } else {
        e.p = signOf(Y(0));
        e.Q = signOf(sum);
        v = "\\" + n(X(1)) + "x" + e.p + "\\" + n(std::abs(Y(0))) + "/" + n(Y(2)) + "\\" + "\\=" + e.Q + "\\" +
            n(std::abs(sum)) + "/" + n(Y(2)) + "\\";
    }
    FILTER();
    PROBLEM = v;

    const std::string slashNote = "Use a slash '/' if the answer is a fraction. Example -12/7";
    if (TIPE == 4 || TIPE == 6)
        INSTRUCTIONS = "Solve the linear equation using the Proportion Property." + slashNote;
    else
        INSTRUCTIONS = "Solve the linear equation for x using the LCM or Least Common multiple." + slashNote;
    return true;
}

// Level 4: two-step equations, x on both sides, and a bracket times a number on each side. The
// answer is X(0).
bool twoStepLevel()
{
    maxTIPE = 3;
    getTIPE();
    auto& e = linearEquation;
    if (TIPE == 1) {
        if (X(1) == 1) X(1) = -1;
        Y(2) = X(1) * X(0) + Y(1);
        v = n(X(1)) + "x" + n(Y(1)) + "=" + n(Y(2));
    } else if (TIPE == 2) {
        if (X(1) - X(2) == 1) std::swap(X(1), X(2));
        Y(2) = X(0) * (X(1) - X(2)) + Y(1);
        if (Y(1) == Y(2) && X(1) == X(2)) return false;
        v = n(X(1)) + "x" + n(Y(1)) + "=" + n(Y(2)) + n(X(2)) + "x";
    } else {
        // Multipliers are drawn until the constant on the right is small and not 0; ten passes
        // without one start the problem over.
        e.passes = 0;
        std::int32_t constant = 0;
        do {
            e.k1 = ch03::randomSigned(2, 4, 0.4);
            e.k2 = ch03::randomSigned(2, 4, 0.4);
            if (e.k1 * X(1) == -X(2)) return false;
            if (e.k1 * X(1) + X(2) == 1) std::swap(X(1), X(2));
            constant = -(e.k1 * X(1) * X(0) - e.k2 + e.k1 * Y(1) + X(2) * X(0));
            if (++e.passes > 10) return false;
        } while (std::abs(constant) > 20 || constant == 0);
        Y(2) = constant;
        v = n(e.k1) + "(" + n(X(1)) + "x" + n(Y(1)) + ")=" + n(e.k2) + "-(" + n(Y(2)) + n(X(2)) + "x)";
    }
    PROBLEM = ch03::signedAndCleaned(v);
    ANS = ch03::cleaned(n(X(0)));
    CPT = ANS;
    INSTRUCTIONS = "Solve the linear equation for x.";
    return true;
}

// Level 5: brackets on one or both sides; the type decides whether the answer is whole, a
// fraction in lowest terms, a fraction that had to be reduced, or 0.
bool bracketsLevel()
{
    for (int m = 1; m <= 8; ++m) X(m) = ch03::randomSigned(1, 8, 0.6);
    maxTIPE = 8;
    getTIPE();
    std::int32_t numerator = 0, denominator = 0;
    if (TIPE % 2 == 1) {
        v = n(X(1)) + "x" + n(X(2)) + "(" + n(X(3)) + "x" + n(X(4)) + ")=" + n(X(5)) + "(" + n(X(6)) + n(X(7)) +
            "x)" + n(X(8));
        numerator = X(6) * X(5) + X(8) - X(4) * X(2);
        denominator = X(3) * X(2) + X(1) - X(7) * X(5);
    } else {
        v = n(X(1)) + "x" + n(X(2)) + "=" + n(X(3)) + n(X(4)) + "(" + t(X(5)) + n(X(6)) + "x" + ")";
        numerator = X(5) * X(4) + X(3) - X(2);
        denominator = X(1) - X(6) * X(4);
    }
    PROBLEM = ch03::signedAndCleaned(v);
    if (denominator == 0) return false;
    if (std::abs(numerator) > 50 && std::abs(denominator) > 50) return false;
    reduce(numerator, denominator);
    ANS = ch03::cleaned(ANSv);
    CPT = ANS;
    const bool fraction = ANS.find('\\') != std::string::npos;
    switch (TIPE) {
    case 1:
    case 3:
        if (fraction) return false;
        break;
    case 2:
    case 4:
        if (!fraction || REDUCE == "YES") return false;
        break;
    case 5:
    case 6:
        if (!fraction || REDUCE.empty()) return false;
        break;
    default:
        if (ANS != "0") return false;
        break;
    }
    INSTRUCTIONS = "Solve the linear equation for x. Reduce the answer if possible. Do NOT change the answer to a "
                   "mixed number. Use a slash if the answer is a fraction. For example -13/7";
    return true;
}

// Reduces X(numerator)/X(numerator + 1) in place; true when a common factor was removed.
bool reducedInPlace(int numerator)
{
    reduce(X(numerator), X(numerator + 1));
    X(numerator) = N0;
    X(numerator + 1) = D0;
    return REDUCE == "YES";
}

// Level 6: (X1/X2)x + X3/X4 = X5/X6, with one common denominator, two of them equal, or three
// different ones; the types come in order.
bool threeFractionsLevel()
{
    maxTIPE = 3;
    getPROGtipe();
    if (TIPE == 1) {
        X(4) = X(2);
        X(6) = X(2);
        if (reducedInPlace(1) || reducedInPlace(3) || reducedInPlace(5)) return false;
    } else if (TIPE == 2) {
        X(4) = X(2);
        if (X(6) == X(2)) return false;
        if (reducedInPlace(1) || reducedInPlace(3)) return false;
    } else {
        if (X(2) == X(4) || X(2) == X(6) || X(4) == X(6)) return false;
        if (reducedInPlace(1) || reducedInPlace(3) || reducedInPlace(5)) return false;
    }
    if (std::abs(X(2)) == 1 || std::abs(X(4)) == 1 || std::abs(X(6)) == 1) return false;
    d1 = X(2);
    d2 = X(4);
    d3 = X(6);
    FindLCD3();
    if (LEAST > 90) return false;
    auto& e = linearEquation;
    e.least = LEAST;
    e.lcd = LCD;
    e.p = minusOrBlank(X(1));
    e.Q = signOf(X(3));
    e.R = minusOrBlank(X(5));
    PROBLEM = ch03::signedAndCleaned("\\" + e.p + "\\" + n(std::abs(X(1))) + "/" + n(X(2)) + "\\x" + e.Q + "\\" +
                                     n(std::abs(X(3))) + "/" + n(X(4)) + "\\=" + e.R + "\\" + n(std::abs(X(5))) + "/" +
                                     n(X(6)) + "\\");
    reduce(X(5) * X(2) * X(4) - X(3) * X(2) * X(6), X(1) * X(4) * X(6));
    answerIsReducedFraction();
    INSTRUCTIONS = "Solve for x.";
    return true;
}

// A decimal drawn for level 7: a whole number, or a number rounded to tenths, hundredths or
// thousandths (the thousandths below 1).
void drawDecimal(int m)
{
    auto& e = linearEquation;
    e.Dec(m) = static_cast<float>(platform::Rnd());
    X(m) = randomWhole(0, 3);
    Y(m) = randomWhole(1, 20);
    v = platform::StrSingle(static_cast<float>(Y(m)) + e.Dec(m));
    switch (X(m)) {
    case 0:
        v = platform::CStr(randomWhole(1, 20));
        e.G(m) = "whole";
        break;
    case 1:
        tenTH();
        e.G(m) = "tenth";
        break;
    case 2:
        hundredTH();
        e.G(m) = "hundredth";
        break;
    default:
        v = platform::CStrSingle(e.Dec(m));
        thousandTH();
        e.G(m) = "thousandth";
        break;
    }
    e.Dec(m) = static_cast<float>(platform::Val(v));
}

// Level 7: Dec1·x + Dec2 = Dec3 with decimals, the answer rounded to tenths. The answer is worked
// out in whole thousandths, so that no rounding of the decimals moves a tie.
bool decimalsLevel()
{
    auto& e = linearEquation;
    for (int m = 1; m <= 10; ++m) drawDecimal(m);
    maxTIPE = 5;
    getTIPE();
    if (TIPE <= 4) e.Dec(1) = static_cast<float>(randomWhole(3, 22));
    switch (TIPE) {
    case 1:
        if (e.G(2) != "tenth" || e.G(3) != "tenth") return false;
        break;
    case 2:
        if (e.G(2) != "hundredth" || e.G(3) != "hundredth") return false;
        break;
    case 3:
        if (e.G(2) != "thousandth" || e.G(3) != "thousandth") return false;
        break;
    case 4:
        if (e.G(2) == e.G(3)) return false;
        break;
    default:
        if (e.G(1) == "whole") return false;
        break;
    }
    v = ch03::nSingle(e.Dec(1)) + "x" + ch03::nSingle(e.Dec(2)) + "=" + ch03::nSingle(e.Dec(3));
    if (v.find('.') == std::string::npos) return false;
    PROBLEM = ch03::signedAndCleaned(v);

    // A coefficient that rounded to 0 has no quotient; an answer that rounds to 0 could not be
    // typed as a number the check compares.
    ANS = ch03::tenthsAnswer(e.Dec(1), e.Dec(2), e.Dec(3));
    if (ANS.empty()) return false;
    e.Dec(0) = (e.Dec(3) - e.Dec(2)) / e.Dec(1);
    CPTval = "yes";
    CPT = ANS;
    INSTRUCTIONS = "Solve for x and round your answer to the nearest tenth.";
    return true;
}

// Level 8: an equation that is an identity, a contradiction or conditional, by its type.
bool classifyLevel()
{
    maxTIPE = 10;
    getTIPE();
    // The display forms: with x in the first bracket (types 1, 5, 6), brackets on both sides
    // (types 2 and 4), x on both sides and a bracket on the right (type 3), a number and a bracket
    // on the left (types 7 to 9), and ax = bx (type 10).
    const auto typeOne = [] {
        return n(X(1)) + "x" + n(X(2)) + "=" + n(X(3)) + n(X(4)) + "(" + n(X(5)) + "x" + n(X(6)) + ")";
    };
    const auto typeSeven = [] {
        return n(X(1)) + n(X(2)) + "(" + n(X(3)) + "x" + n(X(4)) + ")=" + n(X(5)) + n(X(6)) + "x";
    };
    switch (TIPE) {
    case 1:
        X(6) = std::abs(X(6));
        X(1) = X(5) * X(4);
        X(2) = X(6) * X(4) + X(3);
        v = typeOne();
        ANS = "identity";
        break;
    case 2:
        X(3) = 1;
        X(7) = -1;
        X(1) = X(7) * X(5) - X(2);
        X(8) = X(4) * X(2) - X(6) * X(5);
        v = n(X(1)) + "x" + n(X(2)) + "(" + n(X(3)) + "x" + n(X(4)) + ")" + "=" + n(X(5)) + "(" + n(X(6)) + n(X(7)) +
            "x)" + n(X(8));
        ANS = "identity";
        break;
    case 3:
        X(6) = 1;
        X(1) = X(6) * X(4) + X(3);
        if (X(2) == X(5) * X(4)) return false;
        v = n(X(1)) + "x" + n(X(2)) + "=" + n(X(3)) + "x" + n(X(4)) + "(" + n(X(5)) + n(X(6)) + "x)";
        ANS = "contradiction";
        break;
    case 4:
        X(8) = -1;
        X(4) = 1;
        X(3) = std::abs(X(3));
        X(6) = -(X(3) * X(2));
        if (std::abs(X(6)) > 10) return false;
        if (X(2) * X(4) + X(1) == X(7) * X(6) + X(5)) return false;
        v = n(X(1)) + n(X(2)) + "(" + n(X(3)) + "x" + n(X(4)) + ")=" + n(X(5)) + n(X(6)) + "(" + n(X(7)) + n(X(8)) +
            "x)";
        ANS = "contradiction";
        break;
    case 5:
        X(6) = std::abs(X(6));
        X(2) = X(6) * X(4) + X(3);
        if (X(1) == X(5) * X(4)) return false;
        v = typeOne();
        ANS = "conditional";
        break;
    case 6:
        X(6) = std::abs(X(6));
        if (X(4) == 1 || std::abs(X(4)) > 7) return false;
        if (X(2) == X(6) * X(4) + X(3)) return false;
        if (X(1) == X(5) * X(4)) return false;
        v = typeOne();
        ANS = "conditional";
        break;
    case 7:
        X(4) = 1;
        if (X(2) == 1) X(2) = -X(1);
        X(6) = X(3) * X(2);
        X(5) = X(4) * X(2) + X(1);
        v = typeSeven();
        ANS = "identity";
        break;
    case 8:
        X(4) = 1;
        if (X(2) == 1) X(2) = -X(1);
        if (X(6) == X(3) * X(2)) return false;
        X(5) = X(4) * X(2);
        v = typeSeven();
        ANS = "conditional";
        break;
    case 9:
        X(4) = 1;
        if (X(2) == 1) X(2) = -X(1);
        if (X(6) == X(3) * X(2)) return false;
        if (X(5) == X(4) * X(2)) return false;
        X(5) = X(4) * X(2) + X(1);
        v = typeSeven();
        ANS = "conditional";
        break;
    default:
        if (X(1) == 1) X(1) = -1;
        if (X(1) == X(2)) return false;
        v = n(X(1)) + "x=" + n(X(2)) + "x";
        ANS = "conditional";
        break;
    }
    PROBLEM = ch03::signedAndCleaned(v);
    CPT = ANS;
    INSTRUCTIONS = "Is the equation an identity, a conditional or a contradiction?";
    return true;
}

// The numbers every attempt starts from: X(0) from -7 to 7, and X(1) to X(8), Y(1) to Y(8) from
// -15 to 15 without 0, the even X positive.
void drawPrelude()
{
    linearEquation = {};
    X(0) = ch03::randomSigned(0, 7, 0.6);
    for (int m = 1; m <= 8; ++m) {
        X(m) = randomWhole(1, 15);
        Y(m) = randomWhole(1, 15);
        if (platform::Rnd() < 0.5 && m % 2 == 1) X(m) = -X(m);
        if (platform::Rnd() < 0.5) Y(m) = -Y(m);
    }
}

}  // namespace

void a301()
{
    ch03::setLevels(8);
    // A rejected draw starts the problem over, every number and the type choice included.
    retryUntil(RedrawRule::keepAnswerRight, [] {
        drawPrelude();
        switch (level) {
        case 1: return oneStepLevel();
        case 2:
        case 3: return fractionLevel();
        case 4: return twoStepLevel();
        case 5: return bracketsLevel();
        case 6: return threeFractionsLevel();
        case 7: return decimalsLevel();
        default: return classifyLevel();
        }
    });
}

}  // namespace vovevez
