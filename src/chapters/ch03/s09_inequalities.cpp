// Section 3.9: linear inequalities in x. Level 1 solves one inequality (six forms, in order);
// levels 2 and 3 graph x against one number or between two on the number line; levels 4 to 7 join
// two inequalities by "or" or "and" (levels 6 and 7 with a linear side each); level 8 solves a
// double inequality c < ax + b < d. The numbers stay in X and Y, the signs in SYMBOL, oppSYMBOL,
// SYMBOL1 and SYMBOL2, the two inequalities of levels 4 to 7 in p and Q, and level 1 type 6's
// fraction form in TIPE1, LCD and LEAST, for the worked solution.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/number_line.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using ch03::n;

// The display notation's hard blank.
const std::string hardBlank = "`";

// Level 1 and the number-line levels: the signs and the numbers of one problem.
void drawFirstGroup()
{
    X(0) = ch03::randomSigned(0, 7, 0.6);
    for (int i = 1; i <= 8; ++i) {
        X(i) = ch03::randomSigned(1, 11, 0.5);
        Y(i) = ch03::randomSigned(1, 11, 0.5);
    }
    TIPE1 = randomWhole(1, 4);
    switch (TIPE1) {
    case 1:
        SYMBOL = LT;
        oppSYMBOL = GT;
        break;
    case 2:
        SYMBOL = GT;
        oppSYMBOL = LT;
        break;
    case 3:
        SYMBOL = LTE;
        oppSYMBOL = GTE;
        break;
    default:
        SYMBOL = GTE;
        oppSYMBOL = LTE;
        break;
    }
}

// Levels 4 to 8: the two boundaries Y(1) and Y(2) differ.
void drawSecondGroup()
{
    X(0) = ch03::randomSigned(1, 10, 0.5);
    Y(0) = ch03::randomSigned(1, 10, 0.5);
    X(1) = randomWhole(1, 5);
    X(2) = randomWhole(1, 5);
    Y(1) = ch03::randomSigned(0, 3, 0.5);
    redrawWhile(
        RedrawRule::keepAnswerRight, [] { Y(2) = ch03::randomSigned(0, 3, 0.5); }, [] { return Y(2) == Y(1); });
}

// The answer "x=" & the solution, its "=" turned into the problem's sign, or into the reversed
// sign when the coefficient of x is negative.
void answerWithSign(std::int32_t solution, std::int32_t coefficient)
{
    v = "x=" + ch03::cleaned(n(solution));
    w = "=";
    khr = coefficient < 0 ? oppSYMBOL : SYMBOL;
    changeCHR();
    ANS = v;
    CPT = v;
}

// Level 1 type 5: a0(X(1)x + Y(1)) = b0 - (Y(2) + X(2)x) with the solution X(0). False when the
// draw has to start over.
bool parenthesisForm()
{
    i1 = 0;
    for (;;) {
        a0 = ch03::randomSigned(2, 4, 0.4);
        b0 = ch03::randomSigned(2, 4, 0.4);
        if (X(1) * a0 == -X(2)) return false;
        if (X(1) * a0 + X(2) == 1) SWAP(X(1), X(2));
        k9 = -((X(1) * a0 * X(0) - b0) + Y(1) * a0 + X(2) * X(0));
        ++i1;
        if (i1 > 10) return false;
        if (std::fabs(k9) <= 20 && k9 != 0) break;
    }
    Y(2) = static_cast<std::int32_t>(k9);
    PROBLEM = ch03::signedAndCleaned(n(a0) + "(" + n(X(1)) + "x" + n(Y(1)) + ")=" + n(b0) + "-(" + n(Y(2)) +
                                     n(X(2)) + "x)");
    answerWithSign(X(0), X(1) * a0 + X(2));
    return true;
}

// Level 1 type 6: a fraction coefficient, with a whole number (sub-form 1) or a fraction (sub-form
// 2) on the right. False when the draw has to start over.
bool fractionForm()
{
    X(1) = std::abs(X(1));
    X(2) = std::abs(X(2));
    ch03::divideOutCommonFactor(X(1), X(2));
    if (X(1) == X(2) || X(2) == 1) return false;
    TIPE1 = randomWhole(1, 2);
    p.clear();
    if (platform::Rnd() < 0.5) {
        X(1) = -X(1);
        p = "-";
    }
    const std::string left = "\\" + p + "\\" + n(std::abs(X(1))) + "/" + n(X(2)) + "\\x\\=\\";
    if (TIPE1 == 1) {
        if ((X(1) * X(0)) % X(2) != 0) return false;
        Y(1) = X(1) * X(0) / X(2);
        PROBLEM = ch03::cleaned(left + n(Y(1)) + "\\");
    } else {
        Y(2) = std::abs(Y(2));
        if ((Y(2) * X(1) * X(0)) % X(2) != 0) return false;
        Y(1) = Y(2) * X(1) * X(0) / X(2);
        Q = Y(1) < 0 ? "-" : "";
        ch03::divideOutCommonFactor(Y(1), Y(2));
        if (Y(1) == Y(2) || Y(2) == 1) return false;
        d1 = X(2);
        d2 = Y(2);
        findLCD();
        LCD = ch03::cleaned(n(LEAST));
        PROBLEM = ch03::cleaned(left + Q + "\\" + n(std::abs(Y(1))) + "/" + n(Y(2)) + "\\");
    }
    answerWithSign(X(0), X(1));
    return true;
}

bool levelOneAttempt()
{
    drawFirstGroup();
    maxTIPE = 6;
    getPROGtipe();
    switch (TIPE) {
    case 1:
        PROBLEM = ch03::signedAndCleaned("x" + n(X(1)) + "=" + n(Y(1)));
        ANS = "x" + SYMBOL + ch03::cleaned(n(Y(1) - X(1)));
        CPT = ANS;
        return true;
    case 2:
        if (X(1) == 1) X(1) = -1;
        if (platform::Rnd() < 0.3) Y(1) = 0;
        Y(1) = X(1) * Y(1);
        PROBLEM = ch03::signedAndCleaned(n(X(1)) + "x=" + n(Y(1)));
        answerWithSign(Y(1) / X(1), X(1));
        return true;
    case 3:
        if (X(1) == 1) X(1) = -1;
        Y(2) = X(1) * X(0) + Y(1);
        PROBLEM = ch03::signedAndCleaned(n(X(1)) + "x" + n(Y(1)) + "=" + n(Y(2)));
        answerWithSign(X(0), X(1));
        return true;
    case 4:
        if (X(1) - X(2) == 1) SWAP(X(1), X(2));
        if (X(1) == X(2)) return false;
        Y(2) = X(1) * X(0) - X(2) * X(0) + Y(1);
        PROBLEM = ch03::signedAndCleaned(n(X(1)) + "x" + n(Y(1)) + "=" + n(Y(2)) + n(X(2)) + "x");
        answerWithSign(X(0), X(1) - X(2));
        return true;
    case 5:
        return parenthesisForm();
    default:
        return fractionForm();
    }
}

void levelOne()
{
    // The fraction form never gives the same answer twice in a row.
    redrawWhile(
        RedrawRule::avoidRepeat, [] { retryUntil(RedrawRule::keepAnswerRight, levelOneAttempt); },
        [] { return TIPE == 6 && ANS == prevCPT; });
    if (TIPE == 6) prevCPT = ANS;
    v = PROBLEM;
    w = "=";
    khr = SYMBOL;
    changeCHR();
    PROBLEM = v;
    INSTRUCTIONS = "Solve the inequality.";
}

// The number-line answer code: 29 "x" with `code` at the place of `number`.
void mark(std::string& line, std::int32_t number, char code) { line[static_cast<std::size_t>(number + 14)] = code; }

void levelTwo()
{
    drawFirstGroup();
    X(0) = ch03::randomSigned(0, 7, 0.6);
    for (int i = 1; i <= 4; ++i) {
        X(i) = ch03::randomSigned(1, 4, 0.5);
        Y(i) = ch03::randomSigned(1, 4, 0.5);
    }
    maxTIPE = 4;
    getTIPE();
    static const char codes[] = {'1', '2', '3', '4'};
    const std::string* signs[] = {&GT, &LT, &GTE, &LTE};
    SYMBOL = *signs[TIPE - 1];
    PROBLEM = ch03::cleaned("x" + SYMBOL + n(X(1)));
    CPT = emptyNumberLine;
    mark(CPT, X(1), codes[TIPE - 1]);
    ANS = CPT;
}

void levelThree()
{
    redrawWhile(RedrawRule::keepAnswerRight, drawFirstGroup, [] { return X(2) == X(1); });
    if (X(1) > X(2)) SWAP(X(1), X(2));
    maxTIPE = 4;
    getTIPE();
    SYMBOL1 = TIPE == 1 || TIPE == 3 ? LT : LTE;
    SYMBOL2 = TIPE == 1 || TIPE == 4 ? LT : LTE;
    PROBLEM = ch03::cleaned(n(X(1)) + SYMBOL1 + "x" + SYMBOL2 + n(X(2)));
    CPT = emptyNumberLine;
    mark(CPT, X(1), SYMBOL1 == LT ? '1' : '3');
    mark(CPT, X(2), SYMBOL2 == LT ? '2' : '4');
    ANS = CPT;
}

// The signs of the first and the second inequality of levels 4 to 7, by type.
void signsOfType()
{
    SYMBOL1 = TIPE == 1 || TIPE == 4 ? GTE : LTE;
    SYMBOL2 = TIPE == 2 || TIPE == 4 ? GTE : LTE;
}

// Levels 4 to 7: two inequalities joined by "or" (levels 4 and 6) or "and" (5 and 7).
void joinedLevels()
{
    drawSecondGroup();
    SYMBOL = level == 4 || level == 6 ? "or" : "and";
    if (Y(1) > Y(2)) SWAP(Y(1), Y(2));
    maxTIPE = 4;
    getTIPE();
    signsOfType();
    if (level <= 5) {
        p = ch03::cleaned("x" + SYMBOL1 + n(Y(1)));
        Q = ch03::cleaned("x" + SYMBOL2 + n(Y(2)));
    } else {
        p = ch03::signedAndCleaned(n(X(1)) + "x" + n(X(0)) + SYMBOL1 + n(Y(1) * X(1) + X(0)));
        Q = ch03::signedAndCleaned(n(X(2)) + "x" + n(Y(0)) + SYMBOL2 + n(Y(2) * X(2) + Y(0)));
    }
    PROBLEM = p + hardBlank + SYMBOL + hardBlank + Q;
    const std::string between = ch03::cleaned(n(Y(1)) + LTE + "x" + LTE + n(Y(2)));
    const std::string belowFirst = ch03::cleaned("x" + LTE + n(Y(1)));
    const std::string belowSecond = ch03::cleaned("x" + LTE + n(Y(2)));
    const std::string aboveFirst = ch03::cleaned("x" + GTE + n(Y(1)));
    const std::string aboveSecond = ch03::cleaned("x" + GTE + n(Y(2)));
    if (SYMBOL == "or") {
        switch (TIPE) {
        case 1:
            ANS = "R";
            break;
        case 2:
            if (level == 4) {
                ANS = p + "or" + Q;
                altCPT = Q + "or" + p;
            } else {
                ANS = ch03::cleaned("x" + LTE + n(Y(1)) + hardBlank + "or" + hardBlank + "x" + GTE + n(Y(2)));
            }
            break;
        case 3:
            ANS = belowSecond;
            break;
        default:
            ANS = aboveFirst;
            break;
        }
    } else {
        switch (TIPE) {
        case 1:
            ANS = between;
            break;
        case 2:
            ANS = "empty";
            break;
        case 3:
            ANS = belowFirst;
            break;
        default:
            ANS = aboveSecond;
            break;
        }
    }
    CPT = ANS;
    if (level == 6 && TIPE == 2) {
        CPT.clear();
        for (char ch : ANS)
            if (ch != '`') CPT += ch;
    }
}

void levelEight()
{
    drawSecondGroup();
    if (Y(1) > Y(2)) SWAP(Y(1), Y(2));
    Y(1) = X(1) * Y(1) + X(0);
    Y(2) = X(1) * Y(2) + X(0);
    PROBLEM = ch03::signedAndCleaned(n(Y(1)) + LT + n(X(1)) + "x" + n(X(0)) + LT + n(Y(2)));
    ANS = ch03::signedAndCleaned(n((Y(1) - X(0)) / X(1)) + LT + "x" + LT + n((Y(2) - X(0)) / X(1)));
    CPT = ANS;
}

// Levels 2 and 3 are answered by clicks on the number line, which the problem sets up.
void numberLineAnswer()
{
    TOTALstuPOINTS = 2;
    STU = emptyNumberLine;
    INSTRUCTIONS = std::string("Graph the inequality. Click on a symbol, then click on the numberline.") +
                   "To erase a point, right click it. ";
    LFface->SboxFrame.setVisible(false);
    LFface->ReDo.setVisible(false);
    STUans = "xinequality";
    CPTgraph = "xinequality";
    drawnumberline();
    LFface->numberline.setEnabled(true);
}

}  // namespace

void a309()
{
    ch03::setLevels(8);
    switch (level) {
    case 1:
        levelOne();
        return;
    case 2:
        levelTwo();
        numberLineAnswer();
        return;
    case 3:
        levelThree();
        numberLineAnswer();
        return;
    case 8:
        // One form only: no type is chosen, so one right answer completes the level.
        levelEight();
        break;
    default:
        joinedLevels();
        break;
    }
    INSTRUCTIONS = std::string("Solve. ") + "If possible express the answer " + "as a single compound inequality. The " +
                   "answer might be 'empty' or 'R' " + "for all REALS";
}

}  // namespace vovevez
