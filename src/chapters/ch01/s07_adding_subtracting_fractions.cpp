// Section 1.7: adding and subtracting fractions. Five levels: two fractions, a fraction and a
// second one with its own sign in parentheses, three fractions, a fraction and two signed ones in
// parentheses, and two mixed numbers (with carrying, borrowing or neither, or a whole number minus
// a mixed number). The type fixes how the denominators relate: like, unlike (neither divides the
// other) or multiple. A draw that breaks a rule starts over, type included. The numbers stay in
// X, Y, k, c, SIGNe, G, LEAST and LCD for the worked solution.
#include <cstdint>
#include <string>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/fraction_forms.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch01::digitsText;

// The denominators of a type: all equal, neither dividing the other, or one a multiple of the other.
enum class Denominators { like, unlike, multiple };

Denominators denominatorsOf(std::int32_t type)
{
    static const Denominators kinds[] = {Denominators::like, Denominators::unlike, Denominators::multiple};
    return kinds[(type - 1) % 3];
}

// The signs written in the problem, by type: the operation before the second fraction and the
// sign in its parentheses, then the same for the third.
void setWrittenSigns()
{
    static const char* const written[9][4] = {
        {"+", "-", "+", "-"}, {"+", "+", "-", "+"}, {"+", "-", "-", "-"},
        {"-", "-", "-", "+"}, {"-", "+", "+", "-"}, {"-", "-", "-", "-"},
        {"+", "-", "+", "+"}, {"+", "-", "+", "+"}, {"-", "+", "-", "-"},
    };
    for (int n = 1; n <= 9; ++n) {
        SIGNe(n) = "+";
        c(n) = 1;
    }
    const auto& row = written[TIPE - 1];
    SIGNe(4) = row[0];
    SIGNe(5) = row[1];
    SIGNe(7) = row[2];
    SIGNe(8) = row[3];
    for (int n = 1; n <= 9; ++n)
        if (SIGNe(n) == "-") c(n) = -1;
    // The third entry of each triple is the sign with which the fraction is really added.
    for (int first : {1, 4, 7}) {
        const bool negative = c(first) * c(first + 1) == -1;
        SIGNe(first + 2) = negative ? "-" : "+";
        c(first + 2) = negative ? -1 : 1;
    }
}

bool setDenominators()
{
    switch (denominatorsOf(TIPE)) {
    case Denominators::like:
        Y(2) = Y(1);
        Y(3) = Y(1);
        LCD = digitsText(Y(1));
        return true;
    case Denominators::unlike: return Y(1) % Y(2) != 0 && Y(2) % Y(1) != 0;
    default:
        Amt = randomWhole(2, 6);
        if (Y(1) <= Y(2))
            Y(2) = Y(1) * static_cast<std::int32_t>(Amt);
        else
            Y(1) = Y(2) * static_cast<std::int32_t>(Amt);
        return true;
    }
}

// Level 5: proper fraction parts, the larger whole part first, and the carry or borrow that the
// type asks for. Type 1 drops the first fraction: a whole number minus a mixed number.
bool mixedNumbersFitType()
{
    if (X(1) >= Y(1) || X(2) >= Y(2)) return false;
    if (k(1) <= k(2)) return false;
    const std::int32_t first = X(1) * Y(2);   // the fraction parts over the product of the denominators
    const std::int32_t second = X(2) * Y(1);
    switch (TIPE) {
    case 1: X(1) = 0; return true;
    case 2:
    case 4: return first + second > Y(1) * Y(2);  // an addition that carries
    case 6:
    case 8: return second < first;                // the first fraction part is the larger
    default: return second > first;               // a subtraction that borrows
    }
}

bool applyLevelRules()
{
    const bool parentheses = level == 2 || level == 4;
    const bool third = level == 3 || level == 4;
    if (!parentheses) SIGNe(4).clear();
    if (!third) {
        SIGNe(9).clear();
        c(9) = 0;
    }
    if (level != 5) {
        k(1) = 0;
        k(2) = 0;
        k(3) = 0;
        return true;
    }
    return mixedNumbersFitType();
}

bool drawProblem()
{
    for (int n = 1; n <= 3; ++n) X(n) = randomWhole(1, 10);
    for (int n = 1; n <= 3; ++n) Y(n) = randomWhole(2, 11);
    for (int n = 1; n <= 3; ++n) k(n) = randomWhole(1, 8);
    if (k(1) < k(2)) SWAP(k(1), k(2));
    maxTIPE = 9;
    getTIPE();
    setWrittenSigns();
    if (!setDenominators()) return false;
    if (!applyLevelRules()) return false;
    // Every fraction in lowest terms (the third from level 4 on; at level 5 it is not shown).
    if (X(1) != 0 && !ch01::inLowestTerms(X(1), Y(1))) return false;
    if (!ch01::inLowestTerms(X(2), Y(2))) return false;
    if (level >= 4 && !ch01::inLowestTerms(X(3), Y(3))) return false;
    d1 = Y(1);
    d2 = Y(2);
    findLCD();
    if (level == 3 || level == 4) {
        d1 = Y(1);
        d2 = Y(2);
        d3 = Y(3);
        FindLCD3();
    }
    return LEAST <= 100;
}

// The signed numerator of term n over LEAST, whole part included (0 for a missing third term).
std::int32_t signedNumerator(int n)
{
    const int sign = c(3 * n);
    if (sign == 0) return 0;
    return (X(n) * (LEAST / Y(n)) + k(n) * LEAST) * sign;
}

std::string fractionText(int n) { return n == 1 && X(1) == 0 ? "" : digitsText(X(n)) + "/" + digitsText(Y(n)); }

void setProblem()
{
    const std::string first = "\\" + G(1) + "\\";
    switch (level) {
    case 1: PROBLEM = first + SIGNe(6) + "\\" + G(2) + "\\"; break;
    case 2: PROBLEM = first + "\\" + SIGNe(4) + "\\(!\\" + SIGNe(5) + "\\" + G(2) + "\\)!\\"; break;
    case 3: PROBLEM = first + SIGNe(6) + "\\" + G(2) + "\\" + SIGNe(9) + "\\" + G(3) + "\\"; break;
    case 4:
        PROBLEM = first + "\\" + SIGNe(4) + "\\(!\\" + SIGNe(5) + "\\" + G(2) + "\\)!\\" + "\\" + SIGNe(7) + "\\(!\\" +
                  SIGNe(8) + "\\" + G(3) + "\\)!\\";
        break;
    default:
        PROBLEM = "\\" + digitsText(k(1)) + first + SIGNe(6) + "\\" + digitsText(k(2)) + "\\" + G(2) + "\\";
        break;
    }
}

}  // namespace

void a107()
{
    ch01::setLevels(5);
    retryUntil(RedrawRule::keepAnswerRight, drawProblem);
    AMT1 = signedNumerator(1);
    AMT2 = signedNumerator(2);
    amt3 = signedNumerator(3);
    N0 = AMT1 + AMT2 + amt3;
    D0 = LEAST;
    REDUCEit();
    ch01::setANSWER();
    INSTRUCTIONS = "Combine. If your answer is a fraction then use a slash. Example: 1/3. If possible, change to a "
                   "whole number or a mixed number.";
    for (int n = 1; n <= 3; ++n) G(n) = fractionText(n);
    setProblem();
}

}  // namespace vovevez

namespace vovevez {

namespace {

using ch01::digitsText;
using ch01::explain;
using ch01::printAt;
using ch01::printLine;
using platform::Str;

// What the steps of the solution share: the least common denominator L, the factor m(n) that
// raises fraction n to it, the raised numerator n(n), and the size of the formula lines.
struct Raised {
    std::int32_t L = 0;
    std::string lcd;
    // One and a half times the normal size. Rows of three fractions, and fractions raised to a
    // new denominator under the problem's tall parentheses or as parts of mixed numbers (more
    // rows than the box holds at that size), are drawn at 1.2 so that they stay inside it.
    double size = 1.5;
    std::int32_t factor(int n) const { return L / Y(n); }
    std::int32_t numerator(int n) const { return X(n) * factor(n); }
};

bool hasThird() { return !SIGNe(9).empty(); }

bool likeDenominators() { return (TIPE - 1) % 3 == 0; }

// Levels 2 and 4: the problem again with each fraction's two signs made one.
void removeParentheses()
{
    std::string text = "\\" + G(1) + "\\" + SIGNe(6) + "\\" + G(2);
    if (hasThird()) text += "\\" + SIGNe(9) + "\\" + G(3);
    printLine(text + "\\");
    explain("Remove the parentheses.");
}

// The whole part of mixed number n as a segment of its own, or nothing.
std::string wholeSegment(int n) { return k(n) != 0 ? "\\" + digitsText(k(n)) : ""; }

// Fraction n with its raising factor in red after the numerator and the denominator.
std::string raisedFraction(const Raised& r, int n)
{
    const std::string factor = ch01::raisingMark(Y(n), r.L);
    return digitsText(X(n)) + factor + "/" + digitsText(Y(n)) + factor;
}

std::string raiseInstruction(const Raised& r, int n)
{
    static const char* const ordinal[] = {"", "1st", "2nd", "3rd"};
    if (Y(n) == r.L) return std::string(" The ") + ordinal[n] + " fraction has the LCD.";
    return std::string(" Multiply the ") + ordinal[n] + " denominator and its numerator by" + Str(r.factor(n));
}

void commonDenominator(const Raised& r)
{
    if (likeDenominators()) {
        if (X(1) == 0) return;  // a whole number minus a mixed number: nothing to raise
        printAt("tab.5", "The LCD=" + digitsText(r.L), r.size);
        explain(" The denominators are the same. The LCD (least common denominator)=" + digitsText(r.L));
        return;
    }
    printAt("tab.5", "The LCD=" + digitsText(r.L), r.size);
    explain(" The denominators are different. Find the LCD (least common denominator)=" + digitsText(r.L));

    const std::string both = wholeSegment(1) + "\\" + raisedFraction(r, 1) + "\\" + SIGNe(6) + wholeSegment(2) +
                             "\\" + raisedFraction(r, 2);
    printLine(hasThird() ? "\\\\" + both + "\\\\" + SIGNe(9) + "\\" + raisedFraction(r, 3) + "\\" : "\\" + both + "\\",
              r.size, true);
    std::string said = raiseInstruction(r, 1) + "\r" + raiseInstruction(r, 2) + "\r";
    if (c(9) != 0) said += raiseInstruction(r, 3);
    explain(said);

    auto over = [&r](int n) { return "\\" + digitsText(r.numerator(n)) + "/" + r.lcd + "\\"; };
    std::string simplified = wholeSegment(1) + over(1) + SIGNe(6) + wholeSegment(2) + over(2);
    if (hasThird()) simplified += "\\" + SIGNe(9) + over(3);
    printLine(simplified, r.size);
    explain(" Simplify the numerators and the denominators.");
}

// Levels 1 to 4: the signed numerators over the LCD, combined, reduced and made a mixed number.
void combineFractions(const Raised& r)
{
    AMT1 = c(3) * r.numerator(1);
    AMT2 = c(6) * r.numerator(2);
    amt3 = hasThird() ? c(9) * r.numerator(3) : 0;
    v = "\\" + Str(AMT1) + Str(AMT2) + (hasThird() ? Str(amt3) : "") + "/" + r.lcd + "\\";
    blank2PLUS();
    FILTER();
    printLine(v, r.size);
    explain(" Put the numerators together over the LCD using the  sign between the fractions.");

    const std::int32_t sum = AMT1 + AMT2 + amt3;
    NEXTO();
    printLine("\\=\\" + digitsText(sum) + "/" + r.lcd + "\\" + (sum == 0 ? "\\=0\\" : ""), r.size);
    explain(std::string(" Combine the numerators. ") + (sum == 0 ? "The numerator=0 so the entire fraction=0." : ""));
    if (ANS != "0") {
        NEXTO();
        skipHALFline();
        printLine("=" + digitsText(sum) + "\\" + digitsText(r.L), r.size);
    }
    N0 = sum;
    D0 = r.L;
    REDUCEit();
    if (REDUCE == "YES") {
        NEXTO();
        v = "=" + digitsText(N0) + "\\" + digitsText(D0);
        FILTER();
        printLine(v, r.size);
        explain(" Reduce the result.");
    }
    if (!Fraction.empty()) return;
    NEXTO();
    printLine("=" + ANS, r.size);
    explain("Change the fraction to a mixed number.");
}

// The last line of a mixed-number path: beside the previous one, half a line lower, the answer.
void endOnAnswer(const Raised& r)
{
    NEXTO();
    skipHALFline();
    printLine("=" + ANS, r.size);
}

// Level 5, a subtraction whose first fraction part is the smaller: 1 is exchanged from the first
// whole number, shown at the top of the box.
void subtractWithBorrowing(const Raised& r, std::int32_t A1, std::int32_t A2)
{
    const std::string whole = digitsText(k(1));
    const std::string less = digitsText(k(1) - 1);
    const std::string unit = digitsText(r.L) + "/" + r.lcd;
    const std::int32_t solutionRow = pbY;
    pbY = 0;
    const std::string exchange[] = {whole + "=" + less + "+1", "\\" + whole + "=\\" + less + "\\+\\" + unit + "\\",
                                    "\\" + whole + "=\\" + less + "\\" + unit + "\\"};
    // The three rows of the exchange stand wholly on one side of the bar under the statement:
    // when they do not fit beside it, they start below the bar.
    double height = PBOXTH;
    for (const std::string& row : exchange) {
        v = row;
        FSF = 1.5;
        height += PBOXrowAdvance();
    }
    FSF = 1;
    keepBlockOffTheBar(height);
    printAt("tab3", exchange[0], 1.5);
    skip1line();
    printLine(exchange[1], 1.5);
    printLine(exchange[2], 1.5);
    CENTER.clear();
    if (X(1) != 0) {
        explain("The first numerator is LESS THAN the second numerator. You can not subtract the fractions unless you "
                "exchange.");
        const std::string part = digitsText(A1) + "/" + r.lcd;
        printAt("tab3",
                "\\Rb" + whole + "D\\R" + part + "D\\=\\Rb" + less + "\\" + unit + "D\\+\\R" + part + "D\\=\\" + less +
                    "\\" + digitsText(A1 + r.L) + "/" + r.lcd + "\\",
                1.2, true);
        CENTER.clear();
    } else {
        explain("The first number has NO fraction. You can not subtract unless you exchange.");
    }
    pbY = solutionRow;
    printLine("\\" + less + "\\" + digitsText(A1 + r.L) + "/" + r.lcd + "\\" + SIGNe(6) + wholeSegment(2) + "\\" +
                  digitsText(A2) + "/" + r.lcd + "\\",
              r.size);
    explain("Exchange 1 from the first whole number.");
    printLine("\\" + digitsText(k(1) - k(2) - 1) + "\\" + digitsText(A1 + r.L - A2) + "/" + r.lcd + "\\", r.size);
    explain("Subtract the whole parts and the fractions. ");
    endOnAnswer(r);
    explain(Fraction.empty() ? "Change the answer to a mixed number using a slash." : "Use a slash in your answer.");
}

void addMixedNumbers(const Raised& r, std::int32_t A1, std::int32_t A2, std::int32_t solutionRow)
{
    const std::int32_t parts = A1 + A2;
    const std::string wholes = digitsText(k(1) + k(2));
    printLine("\\=\\" + wholes + "\\R" + digitsText(parts) + "/" + r.lcd + "D\\", r.size, true);
    explain("Combine the whole parts and the fractions. ");
    if (parts < r.L) {
        // The sum of the parts may still reduce; the path ends on the answer as the others do.
        const bool reducible = !ch01::inLowestTerms(parts, r.L);
        endOnAnswer(r);
        if (reducible) explain("Reduce the result.");
        return;
    }
    const std::string rest = digitsText(parts % r.L);
    pbY = 0;
    printAt("tab3", "\\R" + digitsText(parts) + "/" + digitsText(r.L) + "\\=\\1\\" + rest + "/" + digitsText(r.L) + "D\\",
            1.5, true);
    explain("The fraction " + digitsText(parts) + "\\" + digitsText(r.L) + " is an improper fraction. Change it to a " +
            (parts == r.L ? " whole " : " mixed ") + "number.");
    pbY = solutionRow;
    printAt("tab2", "\\=\\" + wholes + "+\\R1\\" + rest + "/" + r.lcd + "D\\", r.size, true);
    explain("Replace the fraction with the mixed number.");
    printLine("\\=\\" + digitsText(k(1) + k(2) + 1) + "\\R" + rest + "/" + r.lcd + "D\\", r.size, true);
    endOnAnswer(r);
    explain("Combine the whole numbers. Change the answer to a mixed number using a slash.");
}

// Level 5: whole parts and fraction parts apart.
void combineMixedNumbers(const Raised& r)
{
    const std::int32_t solutionRow = pbY;
    const std::int32_t A1 = r.numerator(1);
    const std::int32_t A2 = r.numerator(2);
    if (SIGNe(6) == "+") {
        addMixedNumbers(r, A1, A2, solutionRow);
    } else if (A1 < A2) {
        subtractWithBorrowing(r, A1, A2);
    } else {
        NEXTO();
        printLine("\\=\\" + digitsText(k(1) - k(2)) + "\\" + digitsText(A1 - A2) + "/" + r.lcd + "\\", r.size);
        endOnAnswer(r);
        explain("Subtract the whole parts and the fractions. ");
    }
}

}  // namespace

void howtoa107()
{
    if (!SIGNe(4).empty()) removeParentheses();
    // The least common denominator of the fractions in play, worked out again from the
    // denominators as the solution explains it.
    if (hasThird()) {
        d1 = Y(1);
        d2 = Y(2);
        d3 = Y(3);
        FindLCD3();
    } else {
        d1 = Y(1);
        d2 = Y(2);
        findLCD();
    }
    Raised r;
    r.L = LEAST;
    r.lcd = LCD;
    const bool parentheses = !SIGNe(4).empty();
    if (hasThird() || (!likeDenominators() && (parentheses || k(1) != 0))) r.size = 1.2;
    commonDenominator(r);
    if (k(1) == 0 && k(2) == 0)
        combineFractions(r);
    else
        combineMixedNumbers(r);
    LFface->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez
