// Section 3.11: absolute-value inequalities |ax + b| + c R k. Odd levels up to 5 ask "less than"
// (answered by a compound inequality, or "no"), even levels up to 6 "greater than" (a pair joined
// by "or", or "R"); levels 7 and 8 mix the four relations. The type decides the sign of the first
// boundary point X(0). When the isolated right side is 0 the two boundary points meet: then < has
// no solution, <= the single point, >= every number and > every number but that point. The
// worked solution splits the inequality into two, solves both and shades them on the number line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/number_line.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch03::explain;
using ch03::line;
using ch03::n;
using ch03::t;

const std::string hardBlank = "`";

bool lessCase() { return SYMBOL1 == LT || SYMBOL1 == LTE; }

void chooseRelation()
{
    bool less = false;
    switch (level) {
    case 1:
    case 3:
    case 5:
        less = true;
        break;
    case 2:
    case 4:
    case 6:
        less = false;
        break;
    default:
        less = platform::Rnd() < 0.5;
        break;
    }
    const bool strict = platform::Rnd() < 0.5;
    if (less) {
        SYMBOL1 = strict ? LT : LTE;
        SYMBOL2 = strict ? GT : GTE;
        ANDOR = std::string(4, '`') + "AND ";
    } else {
        SYMBOL1 = strict ? GT : GTE;
        SYMBOL2 = strict ? LT : LTE;
        ANDOR = std::string(3, '`') + "OR ";
    }
}

void answerOfRelation()
{
    const std::int32_t r = k(0) - X(3);
    altCPT.clear();
    if (lessCase()) {
        if (r < 0 || (r == 0 && SYMBOL1 == LT)) {
            ANS = CPT = "no";
            return;
        }
        if (Y(2) > Y(1)) SWAP(Y(1), Y(2));
        const std::string between = ch03::cleaned(t(Y(2)) + SYMBOL1 + "x" + SYMBOL1 + t(Y(1)));
        const std::string joined = "x" + SYMBOL2 + t(Y(2)) + "and" + "x" + SYMBOL1 + t(Y(1));
        if (r == 0) {
            // |ax + b| <= 0 holds at the one point where ax + b is 0.
            ANS = CPT = "x=" + t(Y(1));
            altCPT = t(Y(1));
            ALT(1) = between;
            ALT(2) = joined;
            return;
        }
        ANS = CPT = between;
        altCPT = joined;
        return;
    }
    if (r < 0 || (r == 0 && SYMBOL1 == GTE)) {
        ANS = CPT = "R";
        altCPT = "r";
        return;
    }
    if (Y(2) > Y(1)) SWAP(Y(1), Y(2));
    ANS = ch03::cleaned("x" + SYMBOL2 + t(Y(2)) + hardBlank + "or" + hardBlank + SYMBOL1 + t(Y(1)));
    CPT = "x" + SYMBOL2 + t(Y(2)) + "or" + SYMBOL1 + t(Y(1));
}

bool inequalityAttempt()
{
    ch03::drawAbsoluteValueNumbers(level != 1);
    if (level <= 4) X(1) = 1;
    if (level == 1 || level == 2 || level == 5 || level == 6) X(2) = 0;
    if (level <= 7) X(3) = 0;
    chooseRelation();
    if (!ch03::absoluteValueProblem(SYMBOL1)) return false;
    answerOfRelation();
    return true;
}

// One row of two inequalities joined by ANDOR: the left one without a column, the word at
// tab1.5, the right one at tab2.5.
void joinedRow(const std::string& left, const std::string& right)
{
    CENTER = "";
    line(left, "B F P");
    prevLINE();
    line(ANDOR, "tab1.5 P");
    prevLINE();
    line(right, "B F tab2.5 P");
}

// The first explanation when the answer needs no boundary points.
void openingExplanation(std::int32_t r)
{
    if (!lessCase() && CPT == "R") {
        if (r < 0)
            explain("Since the right side is negative " + n(r) + " and " + "the absolute will be positive for ANY " +
                    "value for x, the answer is R for all reals.");
        else
            explain(std::string("Since the right side is 0 and the absolute value is 0 or positive for ANY ") +
                    "value for x, the answer is R for all reals.");
    } else if (lessCase() && CPT == "no") {
        if (r < 0)
            explain(std::string("There is no solution to this inequality. ") + "The absolute value of a number CAN NOT " +
                    "be negative.");
        else
            explain(std::string("There is no solution to this inequality. ") + "The absolute value of a number CAN NOT " +
                    "be less than 0.");
    } else if (r == 0 && lessCase()) {
        explain(std::string("The absolute value of a number CAN NOT be less than 0, ") +
                "so here it can only be equal to 0. There is one solution.");
    }
}

void closingExplanation()
{
    if (CPT == "no")
        explain(std::string("There are NO numbers which satisfy ") + "BOTH inequalities. No number has BOTH " +
                "a red and a blue point.");
    else if (CPT == "R")
        explain(std::string("All REAL numbers satisfy either the first ") + "inequality or the second inequality. " +
                "All numbers have either a red point or a blue point or both.");
    else if (lessCase() && k(0) == X(3))
        explain("Only the number " + t(Y(1)) + " has BOTH a red and a blue point. The answer is the single number " +
                ANS + ".");
    else if (SYMBOL1 == LT)
        explain(std::string("Note that the answer can be written as a ") + "single compound inequality:" + ANS);
    else
        explain("answer: " + ANS);
}

void shade(double boundary, bool toTheRight)
{
    Y0 = static_cast<std::int32_t>(platform::CLng(boundary));
    if (toTheRight) NLmoreTHAN();
    else NLlessTHAN();
}

}  // namespace

void a311()
{
    TOPlevel = 8;
    retryUntil(RedrawRule::keepAnswerRight, inequalityAttempt);
    INSTRUCTIONS = std::string("Solve the absolute value inequality for x. ") + "Type 'R' for all reals " +
                   "or type 'no' if there is no solution. " + "If possible, write your answer as a compound inequality.";
}

void howtoa311()
{
    const std::int32_t r = k(0) - X(3);
    const bool less = lessCase();
    const std::string p = ch03::absoluteValueInside();
    drawnumberline();
    openingExplanation(r);

    line(AB + "x" + AB + SYMBOL1 + "a", "tab1 P");
    line(less ? "x > -a" + ANDOR + "x < a" : "x < -a" + ANDOR + "x > a", "tab1 P");
    explain(std::string("Use the formula to change the inequality into 2 inequalities. ") +
            (less ? "For the LESS than use AND." : "For the GREATER than use OR."));

    if (level == 8) {
        line(AB + p + AB + SYMBOL1 + n(k(0)) + n(-X(3)), "B F P");
        line(AB + p + AB + SYMBOL1 + n(r), "B F P");
        explain("Isolate the absolute value. Transpose the " + n(X(3)) + " to the right side  and simplify.");
    }

    CENTER = "";
    joinedRow(p + SYMBOL2 + n(-r), p + SYMBOL1 + n(r));
    explain(std::string("When the problem has < use AND, ") + "for > use the word OR" + '\r' +
            "Rewrite the inequality as 2 inequalities " + "with the word " + ANDOR);

    if (level >= 2) {
        const std::string ax = n(X(1)) + "x";
        if (X(2) != 0) {
            joinedRow(ax + SYMBOL2 + n(-r) + n(-X(2)), ax + SYMBOL1 + n(r) + n(-X(2)));
            if (X(1) != 1) joinedRow(ax + SYMBOL2 + n(-r - X(2)), ax + SYMBOL1 + n(r - X(2)));
        }
        Y(1) = (-r - X(2)) / X(1);
        Y(2) = (r - X(2)) / X(1);
        // Dividing by a negative coefficient turns both relations.
        const bool negative = X(1) < 0;
        joinedRow("x" + (negative ? SYMBOL1 : SYMBOL2) + n(Y(1)), "x" + (negative ? SYMBOL2 : SYMBOL1) + n(Y(2)));
        explain("Now solve each equation.");
    }

    line("answer: " + ANS, "tab1 P");
    // Blue: the solutions of the left inequality; red: those of the right one.
    const bool positive = X(1) > 0;
    Color = "vbBlue";
    shade(static_cast<double>(-r - X(2)) / X(1), less == positive);
    Color = "vbred";
    shade(static_cast<double>(r - X(2)) / X(1), less != positive);
    closingExplanation();
    ch03::endSolution();
}

}  // namespace vovevez
