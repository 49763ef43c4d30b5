// Section 3.3: systems of two linear equations in x and y, at seven levels: whether a point solves
// the system, solving by addition with a whole-number solution, telling consistent, dependent and
// inconsistent systems apart, solving by addition with a fractional solution, and three levels
// solved by substitution. Each system is built backwards from a chosen solution point.
#include "chapters/ch03/s03_linear_systems.h"

#include <cmath>
#include <cstdlib>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"

namespace vovevez {

namespace {

using ch03::linearSystem;
using ch03::n;
using ch03::randomSigned;

auto& co = linearSystem.c;  // the coefficients being drawn

std::int32_t determinant() { return co(1) * co(5) - co(2) * co(4); }

// co(4)x + co(5)y = co(6) through the chosen point, with co(4) from 1 to 7 and co(5) from -7 to 7
// (never 0).
void secondThroughPoint()
{
    co(4) = randomWhole(1, 7);
    co(5) = randomSigned(1, 7, 0.5);
    co(6) = co(4) * linearSystem.cptX1 + co(5) * linearSystem.cptY1;
}

// True when |a| and |b| have no common factor.
bool coprime(std::int32_t a, std::int32_t b)
{
    a = std::abs(a);
    b = std::abs(b);
    return !ch03::divideOutCommonFactor(a, b);
}

std::string equationText(std::int32_t a, std::int32_t b, std::int32_t right)
{
    return ch03::signedAndCleaned(n(a) + "x" + n(b) + "y=" + n(right));
}

std::string pointText(std::int32_t x, std::int32_t y) { return ch03::cleaned("(" + n(x) + "," + n(y) + ")"); }

// Levels 1 to 4: both equations from the coefficients; the problem is the system, with the point
// asked about on a row above it at level 1.
void systemProblem(const std::string& point)
{
    auto& e = linearSystem;
    e.Poly2 = equationText(co(1), co(2), co(3));
    e.Poly4 = equationText(co(4), co(5), co(6));
    const std::string system = ch03::systemIndent + e.Poly2 + "\r" + ch03::systemIndent + e.Poly4;
    PROBLEM = point.empty() ? system : point + "\r" + system;
}

// A point near the line a x + b y = right: the first x from 0 to |b| for which a x equals the
// remainder of right divided by b, and y rounded from the line; x ends at |b| + 1 when none does.
void pointNearLine(std::int32_t a, std::int32_t b, std::int32_t right)
{
    std::int32_t x = 0;
    while (x <= std::abs(b) && a * x != right % b) ++x;
    linearSystem.X1 = x;
    linearSystem.Y1 = static_cast<std::int32_t>(platform::roundHalfEven(static_cast<double>(right - a * x) / b));
}

// Level 1: is the point a solution? Types 1 and 4 ask about the solution; 2 and 5 about a point
// of the second equation, 3 and 6 about one of the first.
bool pointLevel()
{
    auto& e = linearSystem;
    secondThroughPoint();
    if (determinant() == 0) return false;
    maxTIPE = 6;
    getTIPE();
    std::string point;
    if (TIPE == 1 || TIPE == 4) {
        point = pointText(e.cptX1, e.cptY1);
        ANS = "yes";
    } else {
        if (TIPE == 2 || TIPE == 5) pointNearLine(co(4), co(5), co(6));
        else pointNearLine(co(1), co(2), co(3));
        if (e.X1 == e.cptX1 || std::abs(e.Y1) > 9 || std::abs(e.X1) > 9) return false;
        point = pointText(e.X1, e.Y1);
        ANS = "no";
    }
    CPT = ANS;
    INSTRUCTIONS = "Is " + point + " a solution to the system?";
    systemProblem(point);
    return true;
}

// Level 2: solve by addition; the y-terms are opposites (type 1), the second y-coefficient is 1
// or -1 (types 2 and 3), or both equations need a multiplier (types 4 and 5).
bool additionLevel()
{
    auto& e = linearSystem;
    maxTIPE = 5;
    getTIPE();
    if (TIPE == 1) {
        co(4) = randomWhole(1, 7);
        co(5) = -co(2);
    } else if (TIPE <= 3) {
        if (std::abs(co(2)) == 1) return false;
        co(4) = randomWhole(1, 7);
        co(5) = TIPE == 2 ? 1 : -1;
    } else {
        if (std::abs(co(2)) == 1) return false;
        redrawWhile(
            RedrawRule::keepAnswerRight,
            [&e] {
                co(4) = randomWhole(1, 7);
                co(5) = randomWhole(1, 7);
                if (TIPE == 5) co(5) = -co(5);
                co(6) = co(4) * e.cptX1 + co(5) * e.cptY1;
            },
            [] { return std::abs(co(5)) == 1 || co(5) == -co(2); });
        if (!coprime(co(2), co(5))) return false;
    }
    co(6) = co(4) * e.cptX1 + co(5) * e.cptY1;
    if (determinant() == 0) return false;
    ANS = "(" + ch03::t(e.cptX1) + "," + ch03::t(e.cptY1) + ")";
    CPT = ANS;
    INSTRUCTIONS = "Solve the system by the addition method. Give the solution as a point.";
    systemProblem("");
    return true;
}

// Level 3: a consistent system, a multiple of the first equation (dependent), or a multiple of
// its left side with another right side (inconsistent).
bool classifyLevel()
{
    auto& e = linearSystem;
    co(1) = randomWhole(1, 3);
    co(2) = randomSigned(1, 3, 0.5);
    co(3) = co(1) * e.cptX1 + co(2) * e.cptY1;
    maxTIPE = 3;
    getTIPE();
    if (TIPE == 1) {
        redrawWhile(RedrawRule::keepAnswerRight, secondThroughPoint,
                    [] { return std::abs(co(5)) == 1 || co(5) == -co(2); });
        if (!coprime(co(2), co(5)) || determinant() == 0) return false;
        ANS = "consistent";
    } else {
        const std::int32_t times = randomWhole(2, 4);
        co(4) = co(1) * times;
        co(5) = co(2) * times;
        if (TIPE == 2) {
            co(6) = co(3) * times;
            ANS = "dependent";
        } else {
            co(6) = co(3) * times + randomSigned(1, 7, 0.5);
            ANS = "inconsistent";
        }
    }
    CPT = ANS;
    INSTRUCTIONS = "Is the system  consistent, dependent or inconsistent?";
    systemProblem("");
    return true;
}

// x = n/d in lowest terms as shown with `bar` between the parts ("3\5" or "3/5").
std::string fractionText(std::int32_t numerator, std::int32_t denominator, const std::string& bar)
{
    return ch03::cleaned(n(numerator) + bar + n(denominator));
}

// Level 4: solve by addition; both coordinates of the solution are fractions.
bool fractionLevel()
{
    auto& e = linearSystem;
    co(1) = randomWhole(2, 4);
    co(2) = randomSigned(2, 4, 0.5);
    co(3) = randomSigned(1, 7, 0.5);
    co(4) = randomWhole(1, 3);
    maxTIPE = 3;
    getTIPE();
    if (TIPE == 1) {
        co(5) = 1;
    } else if (TIPE == 2) {
        co(5) = co(2) * randomWhole(2, 4);
    } else {
        co(5) = randomWhole(2, 4);
        // A further draw the level has always made; the systems it turns away are valid ones too.
        if (co(5) == randomWhole(2, 4) * co(2)) return false;
    }
    if (determinant() == 0) return false;
    co(6) = randomSigned(1, 7, 0.5);
    const std::int32_t det = determinant();
    const std::int32_t xTop = co(3) * co(5) - co(2) * co(6);
    const std::int32_t yTop = co(1) * co(6) - co(3) * co(4);
    if (xTop % det == 0 || yTop % det == 0) return false;
    N0 = xTop;
    D0 = det;
    REDUCEit();
    e.n1 = N0;
    e.d1 = D0;
    N0 = yTop;
    D0 = det;
    REDUCEit();
    e.n2 = N0;
    e.d2 = D0;
    CPT = "(" + fractionText(e.n1, e.d1, "/") + "," + fractionText(e.n2, e.d2, "/") + ")";
    e.P1 = fractionText(e.n1, e.d1, "\\");
    e.P2 = fractionText(e.n2, e.d2, "\\");
    ANS = "(" + e.P1 + "," + e.P2 + ")";
    INSTRUCTIONS = "Solve the system by the addition method.";
    systemProblem("");
    return true;
}

// Levels 5 to 7: the first equation gives x (odd types) or y (even types): directly (level 5),
// solved for it (level 6) or with a coefficient 1 (level 7). Types 3 to 6 of levels 6 and 7 make
// the second equation a multiple of the first, or of its left side.
bool substitutionLevel()
{
    auto& e = linearSystem;
    maxTIPE = 6;
    getTIPE();
    const bool givesX = TIPE % 2 == 1;
    if (level == 5) {
        co(1) = givesX ? 1 : 0;
        co(2) = givesX ? 0 : 1;
        co(3) = givesX ? e.cptX1 : e.cptY1;
        e.Poly2 = ch03::signedAndCleaned((givesX ? "x=" : "y=") + n(co(3)));
    } else {
        if (givesX) {
            co(1) = 1;
            co(2) = randomWhole(1, 5);
        } else {
            co(1) = randomWhole(1, 5);
            co(2) = 1;
        }
        co(3) = co(1) * e.cptX1 + co(2) * e.cptY1;
        if (level == 6) {
            e.Poly2 = givesX ? ch03::signedAndCleaned("x=" + n(-co(2)) + "y" + n(co(3)))
                             : ch03::signedAndCleaned("y=" + n(-co(1)) + "x" + (co(3) != 0 ? n(co(3)) : ""));
        } else {
            e.Poly2 = givesX ? ch03::signedAndCleaned("x" + n(co(2)) + "y=" + n(co(3))) : equationText(co(1), co(2), co(3));
        }
    }
    INSTRUCTIONS = "Solve the system by the addition method. Answer with a point or a word 'dependent' or "
                   "'inconsistent.'";

    co(4) = randomWhole(2, 8);
    co(5) = randomWhole(1, 7);
    if (co(5) == 1) co(5) = -1;
    else if (platform::Rnd() < 0.5) co(5) = -co(5);
    co(6) = co(4) * e.cptX1 + co(5) * e.cptY1;
    if (level >= 6 && TIPE >= 3) {
        const std::int32_t times = randomWhole(2, 5);
        co(4) = co(1) * times;
        co(5) = co(2) * times;
        co(6) = TIPE <= 4 ? co(3) * times : randomWhole(1, 7);
    }
    e.Poly4 = ch03::signedAndCleaned(n(co(4)) + "x" + n(co(5)) + "y" + "=" + n(co(6)));
    PROBLEM = ch03::systemIndent + e.Poly2 + "\r" + ch03::systemIndent + e.Poly4;
    ANS = pointText(e.cptX1, e.cptY1);
    if (determinant() == 0) ANS = co(3) * co(5) - co(2) * co(6) == 0 ? "dependent" : "inconsistent";
    CPT = ANS;
    return true;
}

}  // namespace

void a303()
{
    ch03::setLevels(7);
    // A rejected draw starts the problem over, every number and the type choice included.
    retryUntil(RedrawRule::keepAnswerRight, [] {
        auto& e = linearSystem;
        e = {};
        e.cptX1 = randomSigned(1, 7, 0.5);
        e.cptY1 = randomSigned(1, 7, 0.5);
        co(1) = randomWhole(1, 7);
        co(2) = randomSigned(1, 7, 0.5);
        co(3) = co(1) * e.cptX1 + co(2) * e.cptY1;
        switch (level) {
        case 1: return pointLevel();
        case 2: return additionLevel();
        case 3: return classifyLevel();
        case 4: return fractionLevel();
        default: return substitutionLevel();
        }
    });
}

}  // namespace vovevez
