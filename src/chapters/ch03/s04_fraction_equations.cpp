// Section 3.4: fraction equations and proportions, at five levels: two fractions subtracted equal
// a third, a proportion, a fraction and a whole number over one denominator, two fractions over
// x + a and x + b whose difference is a fraction over their product, and a proportion that leads
// to a quadratic equation with two solutions.
#include "chapters/ch03/s04_fraction_equations.h"

#include <cstdlib>
#include <utility>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"

namespace vovevez {

namespace {

using ch03::fractionEquation;
using ch03::n;
using ch03::t;

auto& X = fractionEquation.X;
auto& Y = fractionEquation.Y;
auto& NUM = fractionEquation.NUM;
auto& den = fractionEquation.den;

// Levels 1 to 4: the answer as numerator and denominator before reducing. Kept apart from N0 and
// D0, which the reductions and the polynomial writer use as they go.
std::int32_t answerTop = 0, answerBottom = 0;

bool reducePair(std::int32_t& a, std::int32_t& b) { return ch03::divideOutCommonFactor(a, b); }

std::string binomial(std::int32_t coefficient, std::int32_t constant)
{
    return ch03::cleaned(ch03::binomial(coefficient, constant));
}

std::int32_t lcmOf(std::int32_t first, std::int32_t second)
{
    d1 = first;
    d2 = second;
    findLCD();
    return LEAST;
}

// Level 1: X(2)/Y(2) - X(4)/Y(4) = X(6)/x (type 1), X(1)x/Y(2) - X(3)x/Y(4) = X(6)/Y(2) (type 2),
// (X(1)x + X(2))/Y(2) - (X(3)x + X(4))/Y(4) = X(6)/Y(2) (type 3).
bool differenceLevel()
{
    auto& e = fractionEquation;
    maxTIPE = 3;
    getTIPE();
    if (TIPE == 1) {
        reducePair(X(2), Y(2));
        reducePair(X(4), Y(4));
        if (Y(2) == Y(4) || Y(2) == 1 || Y(4) == 1) return false;
        if (X(2) == Y(2) || X(4) == Y(4) || X(6) == 1) return false;
        e.least = lcmOf(Y(2), Y(4));
        NUM(1) = n(X(2));
        NUM(2) = n(X(4));
        NUM(3) = n(X(6));
        den(1) = n(Y(2));
        den(2) = n(Y(4));
        den(3) = "x";
        e.factor1 = ch03::cleaned(n(e.least / Y(2)) + "x");
        e.factor2 = ch03::cleaned(n(e.least / Y(4)) + "x");
        e.factor3 = ch03::cleaned(n(e.least));
        e.lcd = ch03::cleaned(n(e.least) + "x");
        answerTop = X(6) * Y(2) * Y(4);
        answerBottom = X(2) * Y(4) - X(4) * Y(2);
        return true;
    }
    if (TIPE == 2) {
        reducePair(X(1), Y(2));
        reducePair(X(2), Y(4));
        reducePair(X(6), Y(6));
        if (Y(6) == 1 || Y(2) == 1 || Y(4) == 1) return false;
        if (X(1) == Y(2) || X(3) == Y(4) || X(6) == Y(6)) return false;
        if (X(1) * Y(4) == X(3) * Y(2)) return false;
        NUM(1) = n(X(1)) + "x";
        NUM(2) = n(X(3)) + "x";
        NUM(3) = n(X(6));
        answerTop = X(6) * Y(4);
        answerBottom = X(1) * Y(4) - X(3) * Y(2);
    } else {
        Y(2) = std::abs(Y(2));
        Y(4) = std::abs(Y(4));
        reducePair(X(1), X(2));
        reducePair(X(3), X(4));
        Y(6) = Y(2);
        redrawWhile(
            RedrawRule::keepAnswerRight, [] { X(6) = randomWhole(2, 10); },
            [] {
                std::int32_t top = X(6), bottom = Y(6);
                return reducePair(top, bottom);
            });
        if (X(1) * Y(4) == X(3) * Y(2)) return false;
        if (Y(2) == 1 || Y(4) == 1 || Y(6) == 1) return false;
        if (X(2) == Y(4) && X(1) == X(3)) return false;
        NUM(1) = binomial(X(1), X(2));
        NUM(2) = binomial(X(3), X(4));
        NUM(3) = ch03::cleaned(n(X(6)));
    }
    e.least = lcmOf(Y(2), Y(4));
    Y(6) = Y(2);
    e.lcd = ch03::cleaned(n(e.least));
    den(1) = n(Y(2));
    den(2) = n(Y(4));
    den(3) = n(Y(6));
    e.factor1 = ch03::cleaned(n(e.least / Y(2)));
    e.factor2 = ch03::cleaned(n(e.least / Y(4)));
    e.factor3 = ch03::cleaned(n(e.least / Y(6)));
    if (TIPE == 3) {
        // Both sides times the LCM, in whole numbers: Y(6) = Y(2) and both divide the LCM.
        answerTop = X(6) * (e.least / Y(6)) - X(2) * (e.least / Y(2)) + X(4) * (e.least / Y(4));
        answerBottom = X(1) * (e.least / Y(2)) - X(3) * (e.least / Y(4));
    }
    return true;
}

// Level 2: (X(1)x + X(2))/(Y(1)x + Y(2)) = X(4)/Y(4) (type 1; type 2 exchanges the first numerator
// and the second denominator), (x + X(2))/(x + Y(2)) = (x + X(4))/(x + Y(4)) (type 3),
// X(1)x/Y(2) = X(4)/Y(4) (type 4).
bool proportionLevel()
{
    maxTIPE = 4;
    getTIPE();
    if (TIPE <= 2) {
        reducePair(X(4), Y(4));
        if (X(2) == Y(2) && X(1) == Y(1)) return false;
        if (X(4) == Y(4) || X(1) * Y(4) == Y(1) * X(4) || Y(4) == 1) return false;
        NUM(1) = binomial(X(1), X(2));
        den(1) = binomial(Y(1), Y(2));
        den(2) = ch03::cleaned(n(Y(4)));
        NUM(2) = n(X(4));
        if (TIPE == 2) SWAPS(NUM(1), den(2));
        answerTop = Y(2) * X(4) - X(2) * Y(4);
        answerBottom = X(1) * Y(4) - Y(1) * X(4);
    } else if (TIPE == 3) {
        X(1) = X(3) = Y(1) = Y(3) = 1;
        if (X(2) == Y(2) || X(4) == Y(4)) return false;
        NUM(1) = binomial(X(1), X(2));
        NUM(2) = binomial(X(3), X(4));
        den(1) = binomial(Y(1), Y(2));
        den(2) = binomial(Y(3), Y(4));
        answerTop = Y(2) * X(4) - Y(4) * X(2);
        answerBottom = Y(3) * X(2) + Y(4) * X(1) - Y(2) * X(3) - Y(1) * X(4);
        if (answerBottom == 0) return false;
    } else {
        reducePair(X(4), Y(4));
        if (Y(4) == 1) return false;
        reducePair(X(1), Y(2));
        if (Y(2) == 1) return false;
        NUM(1) = t(X(1)) + "x";
        den(1) = t(Y(2));
        NUM(2) = t(X(4));
        den(2) = t(Y(4));
        answerTop = Y(2) * X(4);
        answerBottom = Y(4) * X(1);
    }
    return true;
}

// Level 3: Y(1)/(X(1)x + X(2)) ± |Y(2)| = Y(3)/(X(1)x + X(2)); type 1 has X(2) = 0.
bool wholeNumberLevel()
{
    auto& e = fractionEquation;
    maxTIPE = 2;
    getTIPE();
    NUM(1) = t(Y(1));
    NUM(2) = t(std::abs(Y(2)));
    NUM(3) = t(Y(3));
    if (TIPE == 1) X(2) = 0;
    e.c1 = X(1);
    e.c0 = X(2);
    den(1) = binomial(e.c1, e.c0);
    den(3) = den(1);
    answerTop = Y(3) - Y(1) - e.c0 * Y(2);
    answerBottom = e.c1 * Y(2);
    e.lcd = den(1);
    // With Y(3) = Y(1) the answer is the zero of the denominator: no solution at all.
    return e.c1 * answerTop + e.c0 * answerBottom != 0;
}

// Level 4: X(2)/(x + Y(2)) - X(4)/(x + Y(4)) = X(6)/((x + Y(2))(x + Y(4))), the last
// denominator multiplied out.
bool productLevel()
{
    auto& e = fractionEquation;
    if (X(4) == X(2)) return false;
    Y(1) = 1;
    Y(3) = 1;
    NUM(1) = ch03::cleaned(n(X(2)));
    NUM(2) = ch03::cleaned(n(X(4)));
    NUM(3) = ch03::cleaned(n(X(6)));
    den(1) = binomial(Y(1), Y(2));
    den(2) = binomial(Y(3), Y(4));
    den(3) = ch03::polynomial(Y(3) * Y(1), Y(3) * Y(2) + Y(4) * Y(1), Y(4) * Y(2));
    e.lcd = "(" + den(1) + ")(" + den(2) + ")";
    answerTop = X(6) + Y(2) * X(4) - Y(4) * X(2);
    answerBottom = Y(3) * X(2) - Y(1) * X(4);
    // An answer of -Y(2) or -Y(4) is a zero of a denominator: the equation has no solution.
    return answerTop + Y(2) * answerBottom != 0 && answerTop + Y(4) * answerBottom != 0;
}

// -top/bottom reduced, as shown ("1\2", "-3").
std::string rootText(std::int32_t top, std::int32_t bottom)
{
    N0 = -top;
    D0 = bottom;
    REDUCEit();
    v = nd;
    w = "/";
    khr = "\\";
    changeCHR();
    return v;
}

// Level 5's own draws: X(1) and X(3) again, and the signs of X(2) and X(4).
void quadraticDraws()
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            X(1) = randomWhole(1, 5);
            X(3) = randomWhole(1, 5);
        },
        [] { return X(1) * X(3) > 15; });
    if (platform::Rnd() < 0.5) X(2) = -X(2);
    if (platform::Rnd() < 0.5) X(4) = -X(4);
}

// Level 5: x/(x - X(2)X(4)/d) = d/(X(1)X(3)x + AMT1), whose solutions are -X(2)/X(1) and
// -X(4)/X(3).
bool quadraticLevel()
{
    auto& e = fractionEquation;
    const std::int32_t product = X(2) * X(4);
    if (std::abs(product) < 2) return false;
    std::int32_t d = 2;
    while (product % d != 0) ++d;
    e.amt2 = -d;
    e.amt1 = X(3) * X(2) + X(4) * X(1) - e.amt2;
    NUM(1) = "x";
    NUM(2) = ch03::cleaned(n(d));
    den(2) = ch03::signedAndCleaned(n(X(3) * X(1)) + "x" + n(e.amt1));
    den(1) = ch03::signedAndCleaned("x" + n(product / e.amt2));
    if (den(1) == den(2)) return false;
    // A root that is the zero of a denominator is no solution of the equation.
    for (const auto& [top, bottom] : {std::pair{-X(2), X(1)}, std::pair{-X(4), X(3)}}) {
        if (top * d == product * bottom) return false;               // x - X(2)X(4)/d = 0
        if (X(1) * X(3) * top + e.amt1 * bottom == 0) return false;  // X(1)X(3)x + AMT1 = 0
    }
    const std::string p = rootText(X(2), X(1));
    const std::string Q = rootText(X(4), X(3));
    ANS = p + "," + Q;
    v = ANS;
    w = "\\";
    khr = "/";
    changeCHR();
    CPT = v;
    v = Q + "," + p;
    changeCHR();
    altCPT = v;
    return true;
}

// The level's steps from the numbers drawn so far; false when they are rejected.
bool levelSteps()
{
    switch (level) {
    case 1: return differenceLevel();
    case 2: return proportionLevel();
    case 3: return wholeNumberLevel();
    case 4: return productLevel();
    default: return quadraticLevel();
    }
}

// One attempt: the numbers every level starts from, then the level's own draws.
bool attempt()
{
    fractionEquation = {};
    for (int m = 1; m <= 7; m += 2) {
        X(m) = randomWhole(1, 9);
        X(m + 1) = randomWhole(1, 9);
        reducePair(X(m), X(m + 1));
    }
    for (int m = 1; m <= 7; m += 2) {
        Y(m) = randomWhole(1, 9);
        Y(m + 1) = randomWhole(1, 9);
        if (level >= 3 && platform::Rnd() < 0.5) Y(m + 1) = -Y(m + 1);
        reducePair(Y(m), Y(m + 1));
    }
    if (std::abs(Y(4)) == std::abs(Y(2))) return false;
    if (level == 5) quadraticDraws();
    return levelSteps();
}

// The answer of levels 1 to 4, the instructions and the problem text.
void writeRecord()
{
    if (level <= 4) {
        N0 = answerTop;
        D0 = answerBottom;
        REDUCEit();
        if (N0 == 0) {
            ANS = "0";
            CPT = "0";
        } else if (v2 != "1") {
            ANS = ch03::cleaned(v1 + "\\" + v2);
            CPT = ch03::cleaned(v1 + "/" + v2);
        } else {
            ANS = ch03::cleaned(v1);
            CPT = ANS;
        }
    }
    INSTRUCTIONS = "Solve the equation for x. If the solution is a fraction use a slash. For example: -13/3. ";
    if (CPT.find(',') != std::string::npos) INSTRUCTIONS += "Separate the 2 answers with a comma.";

    platform::List<std::string, 0, 3> term{};
    for (int m = 1; m <= 3; ++m) term(m) = ch03::cleaned(NUM(m) + "/" + den(m));
    if (level == 3) term(2) = ch03::cleaned(NUM(2));
    if (level == 1 || level == 4) {
        PROBLEM = "\\" + term(1) + "\\-\\" + term(2) + "\\=\\" + term(3) + "\\";
    } else if (level == 2 || level == 5) {
        PROBLEM = "\\" + term(1) + "\\=\\" + term(2) + "\\";
    } else {
        PROBLEM = "\\" + term(1) + (Y(2) >= 0 ? "\\+\\" : "\\-\\") + term(2) + "\\=\\" + term(3) + "\\";
    }
    // The worked solution multiplies the numerators: each is kept in parentheses.
    for (int m = 1; m <= 3; ++m) NUM(m) = "(" + ch03::cleaned(NUM(m)) + ")";
}

}  // namespace

bool ch03::fractionEquationFromNumbers()
{
    if (!levelSteps()) return false;
    writeRecord();
    return true;
}

void a304()
{
    ch03::setLevels(5);
    // A rejected draw starts the problem over, every number and the type choice included.
    retryUntil(RedrawRule::keepAnswerRight, attempt);
    writeRecord();
}

}  // namespace vovevez
