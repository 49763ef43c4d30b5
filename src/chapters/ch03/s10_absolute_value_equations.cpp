// Section 3.10: absolute-value equations |ax + b| + c = k, one part of the form more at each of
// the five levels. The type decides the sign of the first solution X(0); the second one comes
// from the negative right side and has to be whole. The form stays in X(1) to X(3) and k(0), the
// solutions in Y(1) and Y(2), for the worked solution.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch03::n;

bool equationAttempt()
{
    ch03::drawAbsoluteValueNumbers(true);
    switch (level) {
    case 1:
        X(1) = 1;
        X(2) = 0;
        X(3) = 0;
        break;
    case 2:
        X(1) = 1;
        X(3) = 0;
        break;
    case 3:
        X(2) = 0;
        X(3) = 0;
        break;
    case 4:
        X(3) = 0;
        break;
    default:
        break;
    }
    if (!ch03::absoluteValueProblem("=")) return false;

    altCPT.clear();
    if (k(0) - X(3) < 0) {
        CPT = "no";
    } else if (Y(1) == Y(2)) {
        CPT = ch03::cleaned(n(Y(1)));
    } else {
        CPT = ch03::cleaned(n(Y(1)) + "," + n(Y(2)));
        altCPT = ch03::cleaned(n(Y(2)) + "," + n(Y(1)));
    }
    ANS = CPT;
    return true;
}

// Two equations side by side on one row, at columns tab2 and tab3.
void twoEquations(const std::string& first, const std::string& second)
{
    ch03::line(first, "B F tab2 P");
    prevLINE();
    ch03::line(second, "B F tab3 P");
}

}  // namespace

void a310()
{
    ch03::setLevels(5);
    // Two problems in a row never have the same answer, unless the level's open types leave no
    // other; the whole second solution is kept in every draw.
    redrawWhile(
        RedrawRule::avoidRepeat, [] { retryUntil(RedrawRule::keepAnswerRight, equationAttempt); },
        [] { return CPT == prevCPT; });
    prevCPT = CPT;
    INSTRUCTIONS = std::string("Solve the absolute value equation for x. ") +
                   "If necessary, use a comma between 2 answers " + "or type 'no' if there is no solution.";
}

void howtoa310()
{
    const std::int32_t r = k(0) - X(3);
    const std::string lhs = ch03::absoluteValueInside();
    CENTER = "";
    if (level == 5) {
        ch03::line(AB + lhs + AB + "=" + n(k(0)) + n(-X(3)), "B F P");
        ch03::line(AB + lhs + AB + "=" + n(r), "B F P");
        ch03::explain("Isolate the absolute value. Transpose the " + n(X(3)) + " to the right side  and simplify.");
    }
    if (CPT == "no") {
        ch03::explain(std::string("There is no solution to this equation. ") + "The absolute value of a number CAN NOT " +
                      "be negative.");
    } else {
        ch03::explain(std::string("This absolute value is NOT equal to a negative number. ") +
                      "Therefore, there IS a solution. ");
        twoEquations(lhs + "=" + n(r), lhs + "=" + n(-r));
        ch03::explain(std::string("Remove the absolute value and rewrite ") + "the equation as 2 equations. First use " +
                      "the positive of the right side then use the " + "negative of the right side.");
        if (level >= 2) {
            const std::string ax = n(X(1)) + "x=";
            if (X(2) != 0) {
                twoEquations(ax + n(r) + n(-X(2)), ax + n(-r) + n(-X(2)));
                if (X(1) != 1) twoEquations(ax + n(r - X(2)), ax + n(-r - X(2)));
            }
            skip1line();
            twoEquations("x=" + n(Y(1)), "x=" + n(Y(2)));
            ch03::explain("Now solve each equation.");
        }
    }
    skip1line();
    ch03::line("answer: " + ANS, "tab2.5 P");
    ch03::endSolution();
}

}  // namespace vovevez
