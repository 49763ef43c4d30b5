// Section 2.4: simplifying variable expressions. Four levels: the vocabulary of a polynomial in x
// (coefficient, term, constant term, the number of terms, degree, variable part), like and unlike
// terms, combining like terms and distributing over binomials, and removing nested grouping
// symbols. The numbers stay in X and Y for the worked solution, which rewrites the expression line
// by line, colouring the part that the next step works on.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "boxes/box_renderers.h"
#include "chapters/ch02/ch02.h"
#include "chapters/ch02/common.h"
#include "core/built_text.h"
#include "core/comparison_form.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/polynomials.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch02::cleaned;
using ch02::filtered;
using ch02::negatedWithChance;
using ch02::numText;
using texts::signedCleanKeepingParentheses;
using platform::Rnd;

const std::string raiseOn = "\x1E";
const std::string raiseOff = "\x1F";

// What the worked solution needs of the problem that no other routine may overwrite between the
// problem's building and the solution: the lesson window's instruction box uses Amt for its own
// layout when it shows the problem.
struct SimplifyHandOver {
    double termCount = 0;  // level 1, type 4: the number of terms of the polynomial
};
SimplifyHandOver handOver;

// "1st", "2nd", "3rd" or "4th": the degree of the term asked about (TIPE1).
std::string ordinal() { return platform::Mid("1st2nd3rd4th", 3 * TIPE1 - 2, 3); }

// A term X(T) x^T as display text (before the clean-up).
std::string termText(std::int32_t coefficient, std::int32_t power)
{
    return numText(coefficient) + "x" + raiseOn + numText(power) + raiseOff;
}

// A polynomial of k(0..4) with its terms shuffled, each with its sign, into PROBLEM.
void shuffledPolynomialProblem()
{
    B = "x";
    for (int n = 5; n <= 9; ++n) k(n) = 0;
    makepoly();
    mixupPOLY();
    PROBLEM = v;
}

bool vocabularyLevel()
{
    for (int n = 0; n <= 4; ++n) {
        X(n) = randomWhole(0, 7);
        if (Rnd() < 0.5) X(n) = 0;
        if (Rnd() < 0.5) X(n) = -X(n);
        k(n) = X(n);
    }
    // All five coefficients differ, so each term's text occurs once in the polynomial.
    for (int n = 0; n <= 4; ++n)
        for (int m = n + 1; m <= 4; ++m)
            if (X(n) == X(m)) return false;
    shuffledPolynomialProblem();
    maxTIPE = 6;
    getTIPE();
    if (TIPE == 1 || TIPE == 2 || TIPE == 6) {
        TIPE1 = randomWhole(1, 4);
        if (X(TIPE1) == 0) return false;
    }
    switch (TIPE) {
    case 1:
        ANS = filtered(numText(X(TIPE1)));
        INSTRUCTIONS = "What is the numerical coefficient of the " + ordinal() + " degree term?";
        break;
    case 2:
        ANS = filtered(termText(X(TIPE1), TIPE1));
        INSTRUCTIONS = "What is the " + ordinal() + " degree term?";
        break;
    case 3:
        if (X(0) == 0) return false;
        ANS = filtered(numText(X(0)));
        INSTRUCTIONS = "What is the constant term?";
        break;
    case 4:
    case 5: {
        // A new polynomial: the constant always there, each higher power with chance 0.2.
        for (int n = 0; n <= 4; ++n) {
            k(n) = randomWhole(1, 8);
            if (n >= 1 && Rnd() < 0.8) k(n) = 0;
            X(n) = k(n);
        }
        shuffledPolynomialProblem();
        Amt = 0;
        for (int n = 0; n <= 4; ++n)
            if (X(n) != 0) Amt += 1;
        handOver.termCount = Amt;
        G(1) = "monomial";
        G(2) = "binomial";
        G(3) = "trinomial";
        G(4) = "polynomial";
        G(5) = "polynomial";
        if (TIPE == 4) {
            ANS = filtered(G(static_cast<int>(Amt)));
            INSTRUCTIONS = "Is the expression a monomial, binomial, trinomial? If none of these type: polynomial";
        } else {
            if (DEGREE < 2) return false;
            ANS = filtered(numText(DEGREE));
            INSTRUCTIONS = "What is the degree of the expression?";
        }
        break;
    }
    default:
        ANS = filtered("x" + raiseOn + numText(TIPE1) + raiseOff);
        INSTRUCTIONS = "What is the variable part of the " + ordinal() + " degree term?";
        break;
    }
    CPT = ANS;
    return true;
}

void likeTermsLevel()
{
    maxTIPE = 10;
    getPROGtipe();
    const std::int32_t sum = X(1) + X(2);
    // Types 1 to 6: one variable part in display and comparison notation.
    static const char* const parts[][2] = {{"", ""},
                                           {"x\x1E" "2\x1F", "x^{2}"},
                                           {"y\x1E" "3\x1F", "y^{3}"},
                                           {"a\x1E" "2\x1F" "b\x1E" "2\x1F", "a^{2}b^{2}"},
                                           {"xy\x1E" "2\x1F", "xy^{2}"},
                                           {"x\x1E" "2\x1F" "y", "x^{2}y"}};
    if (TIPE <= 6) {
        std::string display = parts[TIPE - 1][0];
        std::string comparison = parts[TIPE - 1][1];
        if (TIPE == 1) {
            display = Rnd() < 0.5 ? "x" : "ab";
            comparison = display;
        }
        p = display;
        Q = comparison;
        PROBLEM = cleaned(numText(X(1)) + p + numText(X(2)) + p);
        if (sum == 0) {
            ANS = "0";
            CPT = "0";
        } else {
            ANS = filtered(numText(sum) + p);
            CPT = filtered(numText(sum) + Q);
        }
        return;
    }
    switch (TIPE) {
    case 7:
        PROBLEM = cleaned(numText(X(1)) + "xy" + numText(X(2)) + "yx");
        if (sum == 0) break;
        ANS = filtered(numText(sum) + "xy");
        CPT = ANS;
        altANS = filtered(numText(sum) + "yx");
        altCPT = altANS;
        return;
    case 8:
        PROBLEM = cleaned(numText(X(1)) + "x" + SQUARE + "y" + numText(X(2)) + "yx" + SQUARE);
        if (sum == 0) break;
        ANS = filtered(numText(sum) + "x" + SQUARE + "y");
        altANS = filtered(numText(sum) + "yx" + SQUARE);
        CPT = filtered(numText(sum) + "x^{2}y");
        altCPT = filtered(numText(sum) + "yx^{2}");
        return;
    case 9:
        PROBLEM = cleaned(numText(X(1)) + "x" + SQUARE + numText(X(2)) + "x" + CUBE);
        ANS = "no";
        CPT = ANS;
        return;
    default:
        PROBLEM = cleaned(numText(X(1)) + "x" + SQUARE + "y" + numText(X(2)) + "xy" + SQUARE);
        ANS = "no";
        CPT = ANS;
        return;
    }
    // Types 7 and 8 whose coefficients cancel.
    ANS = "0";
    CPT = "0";
}

// A term of an answer: its coefficient's text and its letters, or nothing when the coefficient
// is 0.
std::string answerTerm(std::int32_t coefficient, const std::string& letters)
{
    return coefficient != 0 ? numText(coefficient) + letters : "";
}

// The answer of two terms k1 `first` + k2 `second`, and the same sum with the second term first.
// An alternative that holds raised exponents is kept in comparison notation, where a typed answer
// can match it.
void twoTermAnswer(const std::string& first, const std::string& second)
{
    v1 = answerTerm(k1, first);
    v2 = answerTerm(k2, second);
    if (v1.empty() && v2.empty()) v1 = "0";
    ANS = cleaned(v1 + v2);
    CPT = ANS;
    if (!v1.empty() && !v2.empty()) {
        altANS = cleaned(v2 + v1);
        v = altANS;
        ToCPT();
        altCPT = v;
    }
}

bool combineLevel()
{
    maxTIPE = 7;
    getTIPE();
    switch (TIPE) {
    case 1:
        PROBLEM = cleaned(numText(X(1)) + "x" + numText(Y(1)) + "y" + numText(X(2)) + "x" + numText(Y(2)) + "y");
        k1 = X(1) + X(2);
        k2 = Y(1) + Y(2);
        twoTermAnswer("x", "y");
        break;
    case 2:
    case 3:
        if (Rnd() < 0.4) X(1) = -1;
        // A factor 1 leaves nothing to distribute: the clean-up would show the binomial alone.
        if (X(1) == 1) return false;
        PROBLEM = cleaned(numText(X(1)) + "(" + numText(X(2)) + "x" + numText(X(3)) + (TIPE == 2 ? ")" : "y)"));
        k1 = X(1) * X(2);
        k2 = X(1) * X(3);
        twoTermAnswer("x", TIPE == 2 ? "" : "y");
        break;
    case 4:
        // Minus a fraction in lowest terms times a binomial whose products with it are whole.
        X(1) = std::abs(X(1));
        X(4) = std::abs(X(4));
        N0 = X(1);
        D0 = X(4);
        nocf();
        X(1) = N0;
        X(4) = D0;
        if (D0 == 1) return false;
        X(2) = X(2) * X(4);
        X(3) = X(3) * X(4);
        PROBLEM = cleaned("\\-\\" + numText(X(1)) + "/" + numText(X(4)) + "\\" + "(" + numText(X(2)) + "x" +
                          numText(X(3)) + "y)\\");
        k1 = -X(1) * X(2) / X(4);
        k2 = -X(1) * X(3) / X(4);
        twoTermAnswer("x", "y");
        break;
    case 5:
        PROBLEM = signedCleanKeepingParentheses(numText(X(1)) + "x" + numText(X(2)) + "(" + numText(X(3)) + "x" +
                                            numText(X(4)) + ")");
        k1 = X(1) + X(2) * X(3);
        k2 = X(2) * X(4);
        twoTermAnswer("x", "");
        break;
    case 6:
        PROBLEM = signedCleanKeepingParentheses(numText(X(1)) + numText(X(2)) + "(" + numText(X(3)) + numText(X(4)) + "x)");
        k1 = X(2) * X(4);
        k2 = X(1) + X(2) * X(3);
        twoTermAnswer("x", "");
        break;
    default:
        X(4) = std::abs(X(4));
        PROBLEM = cleaned(numText(X(1)) + "(" + numText(X(2)) + "x" + numText(X(3)) + ")" + numText(-X(4)) + "(" +
                          numText(X(5)) + "x" + numText(X(6)) + ")");
        k1 = X(1) * X(2) - X(4) * X(5);
        k2 = X(1) * X(3) - X(4) * X(6);
        twoTermAnswer("x", "");
        break;
    }
    return true;
}

// Level 4, type 5: three answer terms. Any order of the terms is accepted, each in comparison
// notation: the shown order in CPT, the others in altCPT and ALT(1) on.
void threeTermAnswer()
{
    v1 = answerTerm(k1, B);
    v2 = answerTerm(k2, "x");
    v3 = answerTerm(k3, "");
    ANS = cleaned(v1 + v2 + v3);
    CPT = ANS;
    std::vector<std::string> terms;
    for (const std::string* term : {&v1, &v2, &v3})
        if (!term->empty()) terms.push_back(*term);
    std::vector<std::size_t> order(terms.size());
    for (std::size_t n = 0; n < order.size(); ++n) order[n] = n;
    int alternatives = 0;
    while (std::next_permutation(order.begin(), order.end())) {
        std::string sum;
        for (std::size_t n : order) sum += terms[n];
        v = cleaned(sum);
        ToCPT();
        if (alternatives == 0) altCPT = v;
        else ALT(alternatives) = v;
        ++alternatives;
    }
}

bool groupingLevel()
{
    maxTIPE = 5;
    getTIPE();
    auto n = [](int index) { return numText(X(index)); };
    switch (TIPE) {
    case 1:
        PROBLEM = cleaned(n(1) + "x" + n(2) + "{" + n(3) + "(" + n(4) + n(5) + "x)" + n(6) + "(" + n(7) + "x" + n(8) + ")}");
        k1 = X(1) + X(2) * X(6) * X(7) + X(2) * X(3) * X(5);
        k2 = X(2) * X(6) * X(8) + X(2) * X(3) * X(4);
        twoTermAnswer("x", "");
        break;
    case 2:
        if (X(2) == X(4)) return false;
        PROBLEM = cleaned(n(1) + "x" + n(2) + "{" + n(3) + n(4) + "(" + n(5) + n(6) + "x)}");
        k1 = X(1) + X(2) * X(4) * X(6);
        k2 = X(2) * (X(3) + X(4) * X(5));
        twoTermAnswer("x", "");
        break;
    case 3:
        PROBLEM = cleaned(n(1) + "{" + n(2) + "x" + n(3) + "(" + n(4) + "x" + n(5) + ")}");
        k1 = X(1) * X(2) + X(1) * X(3) * X(4);
        k2 = X(1) * X(3) * X(5);
        twoTermAnswer("x", "");
        break;
    case 4:
        B = "x" + SQUARE;
        PROBLEM = cleaned(n(1) + B + n(2) + "{" + n(3) + "(" + n(4) + B + n(5) + ")" + n(6) + "(" + n(7) + B + n(8) + ")}");
        k1 = X(1) + X(2) * (X(3) * X(4) + X(6) * X(7));
        k2 = X(2) * (X(3) * X(5) + X(6) * X(8));
        twoTermAnswer(B, "");
        break;
    default:
        B = "x" + SQUARE;
        PROBLEM = cleaned(n(1) + B + n(2) + "{" + n(3) + "(" + n(4) + "x" + n(5) + ")" + n(6) + "(" + n(7) + B + n(8) + ")}");
        k1 = X(1) + X(2) * X(6) * X(7);
        k2 = X(2) * X(3) * X(4);
        k3 = X(2) * X(3) * X(5) + X(2) * X(6) * X(8);
        if (std::abs(k1) > 99 || std::abs(k2) > 99 || std::abs(k3) > 99) return false;
        threeTermAnswer();
        break;
    }
    return true;
}

}  // namespace

void a204()
{
    ch02::setLevels(4);
    // A rejected draw starts over with new numbers and a new type choice.
    retryUntil(RedrawRule::keepAnswerRight, [] {
        for (int n = 0; n <= 8; ++n) {
            X(n) = randomWhole(1, 8);
            Y(n) = randomWhole(1, 8);
            X(n) = negatedWithChance(X(n), 0.5);
            Y(n) = negatedWithChance(Y(n), 0.5);
        }
        INSTRUCTIONS = "Simplify. If not possible, type the word: no";
        switch (level) {
        case 1: return vocabularyLevel();
        case 2: likeTermsLevel(); return true;
        case 3: return combineLevel();
        case 4: return groupingLevel();
        default: return true;  // below level 1 nothing is built
        }
    });
    // Exponents shown raised are compared as "^{n}".
    if (ANS.find('\x1E') != std::string::npos && CPT.find('^') == std::string::npos) ansTOcpt();
}

}  // namespace vovevez

namespace vovevez {

namespace {

using ch02::explain;
using ch02::withPlusSigns;
using ch02::printLine;
using platform::InStr;
using platform::Left;
using platform::Len;
using platform::Mid;

// PROBLEM with the raised exponent `power` in red.
std::string problemWithExponentRed(double power)
{
    v1 = filtered(raiseOn + numText(power));
    v2 = filtered("R" + raiseOn + numText(power) + raiseOff + "D");
    v = PROBLEM;
    REPLACE(v1, v2);
    return v;
}

// PROBLEM with everything hidden (kept in its place) but the text from position `from` of length
// `length`, cleaned.
std::string problemShowingOnly(std::int32_t from, std::int32_t length)
{
    return cleaned("RX" + Left(PROBLEM, from - 1) + "D" + Mid(PROBLEM, from, length) + "RX" +
                   Mid(PROBLEM, from + length) + "D");
}

// The term X(TIPE1) x^TIPE1 with its sign, as PROBLEM writes it; `where` is its place there.
std::string askedTerm()
{
    v = cleaned(termText(X(TIPE1), TIPE1));
    firstPLUS();
    where = InStr(PROBLEM, v);
    return v;
}

void vocabularySteps()
{
    switch (TIPE) {
    case 1: {
        const std::string term = cleaned(termText(X(TIPE1), TIPE1));
        printLine(term);
        explain("The " + ordinal() + " degree term is:" + term);
        // The whole term, its coefficient in red.
        printLine(cleaned("R" + numText(X(TIPE1)) + "Dx" + raiseOn + numText(TIPE1) + raiseOff), true);
        explain("The constant of the term is the numerical coefficient.");
        printLine("R" + numText(X(TIPE1)) + "D is the numerical coefficient", true);
        break;
    }
    case 2:
    case 6:
        printLine(problemWithExponentRed(TIPE1), true);
        explain("The " + ordinal() + " degree term has an exponent of " + numText(TIPE1) + ".");
    {
        p = askedTerm();
        const std::int32_t at = where;
        printLine(problemShowingOnly(at, Len(p)), true);
        explain("The " + ordinal() + " degree term is:" + p);
        if (TIPE == 2) break;
        // Hide the sign and the coefficient as well: only the variable part stays.
        const std::int32_t letter = InStr(p, "x");
        printLine(cleaned("RX" + Left(PROBLEM, at - 1) + Left(p, letter - 1) + "D" + Mid(p, letter) + "RX" +
                          Mid(PROBLEM, at + Len(p)) + "D"),
                  true);
        explain("The variable part of the " + ordinal() + " degree term is:" + ANS);
        break;
    }
    case 3: {
        v = filtered(numText(X(0)));
        firstPLUS();
        const std::string constant = v;
        const std::string red = cleaned("R" + numText(X(0)) + "D");
        v = PROBLEM;
        REPLACE(constant, red);
        printLine(v, true);
        explain("The constant term has no variable part.");
        printLine(problemShowingOnly(InStr(PROBLEM, constant), Len(constant)), true);
        explain("The constant term is:" + ANS);
        break;
    }
    case 4: {
        CENTER = "tab1";
        printLine("A monomial has only one term.");
        printLine("A binomial has two terms.");
        printLine("A trinomial has three terms.");
        PAWS();
        // The terms spread apart: four blanks before every sign after the first character.
        std::string spread = Left(PROBLEM, 1);
        for (std::int32_t n = 2; n <= Len(PROBLEM); ++n) {
            const std::string ch = Mid(PROBLEM, n, 1);
            if (ch == "+" || ch == "-") spread += "    ";
            spread += ch;
        }
        BACKSKIP(2);
        printLine(spread);
        explain("Each instance of a + or a - starts a new term.");
        NEXTO();
        printLine("    has " + numText(handOver.termCount) + " terms and is a " + ANS);
        explain("This expression is a " + ANS);
        break;
    }
    default:  // type 5
        printLine(PROBLEM);
        explain("The degree of a polynomial is the value of its largest exponent.");
        printLine(problemWithExponentRed(DEGREE), true);
        explain("The largest exponent is" + numText(DEGREE) + ".");
        explain("The DEGREE of the polynomial is: " + numText(DEGREE) + ".");
        break;
    }
}

void likeTermsSteps()
{
    if (TIPE <= 6) {
        explain(" Both terms have the same literal factor(s). That is the same letters with the same exponents.");
        printLine(PROBLEM + "=" + ANS);
        explain(" To simplify, combine the coefficients and use the same literal factors in the answer.");
    } else if (TIPE <= 8) {
        explain(" Both terms have the same literal factor(s). That is, each has the same letters with the same "
                "exponents.");
        explain(" So, even though the order of the letters are different, the terms are called LIKE terms.");
        explain(" To simplify, combine the coefficients and use either combination of factors.");
        printLine(PROBLEM + "=" + ANS);
        if (!altANS.empty()) printLine(PROBLEM + "=" + altANS);
    } else {
        explain(" The terms are UNLIKE. The factors don't match. That is, the letters have different exponents.");
        explain(" UNLIKE terms can not be combined.");
    }
}

std::string n(int index) { return numText(X(index)); }

void combineSteps()
{
    CENTER = "tab2.5";
    BACKSKIP(2);
    switch (TIPE) {
    case 1: {
        p = cleaned(n(1) + "x" + n(2) + "x" + numText(Y(1)) + "y" + numText(Y(2)) + "y");
        printLine(p);
        explain("The terms can be rearranged so that the like terms are together.");
        BACKSKIP(1);
        printLine("     " + ANS);
        std::string last = " Now, combine the like terms. ";
        if (X(1) + X(2) == 0) last += "The x-terms cancel. ";
        if (Y(1) + Y(2) == 0) last += "The y-terms cancel. ";
        explain(last);
        break;
    }
    case 2:
        p = cleaned(n(1) + "(" + n(2) + "x)" + n(1) + "(" + n(3) + ")");
        printLine(p);
        explain(" Distribute. Multiply each term inside parentheses by " + n(1));
        printLine(ANS);
        break;
    case 3:
        printLine(withPlusSigns("R" + n(1) + "D(" + n(2) + "x)R" + n(1) + "D(" + n(3) + "y)"), true);
        explain(" Distribute. Multiply each term inside parentheses by " + n(1));
        BACKSKIP(1);
        printLine(ANS);
        explain("The terms are UNlike and cannot be combined.");
        break;
    case 4:
        p = " -\\" + n(1) + "/" + n(4) + "\\";
        printLine(cleaned(p + "(" + n(2) + "x)" + p + "(" + n(3) + "y)\\"));
        explain(" Distribute. Multiply each term inside parentheses by -" + n(1) + "\\" + n(4));
        skip1line();
        printLine("\\" + ANS + "\\");
        explain(" Simplify each term.");
        break;
    case 5:
    case 6:
        if (TIPE == 5) printLine(cleaned(n(1) + "x" + numText(X(3) * X(2)) + "x" + numText(X(4) * X(2))));
        else printLine(cleaned(n(1) + numText(X(3) * X(2)) + numText(X(4) * X(2)) + "x"));
        explain(" Remove the parentheses. Distribute.");
        printLine(ANS);
        explain(" Now, combine like terms.");
        break;
    default:
        // The two products side by side, then each distributed under its own.
        printLine(withPlusSigns("R" + n(1) + "D(" + n(2) + "x)R" + n(1) + "D(" + n(3) + ")"), true);
        BACKSKIP(-1);
        CENTER = "tab3.5";
        printLine(withPlusSigns("R" + numText(-X(4)) + "D(" + n(5) + "x)R" + numText(-X(4)) + "D(" + n(6) + ")"), true);
        CENTER = "tab2.5";
        printLine(withPlusSigns(numText(X(2) * X(1)) + "x" + numText(X(3) * X(1))));
        BACKSKIP(-1);
        CENTER = "tab3.5";
        printLine(withPlusSigns(numText(-(X(5) * X(4))) + "x" + numText(-(X(6) * X(4)))));
        explain("Remove both pairs of parentheses. Distribute twice. Multiply the 1st binomial by" + n(1) +
                " and the 2nd binomial by" + numText(-X(4)) + ".");
        CENTER = "tab3";
        BACKSKIP(1);
        printLine(ANS);
        explain(" Combine like terms.");
        break;
    }
}

// A coloured step: the line with its spans, the explanation, then the line drawn again plain on
// the same row.
void colouredStep(const std::string& text, const std::string& explanation)
{
    PREV = cleaned(text);
    printLine(PREV, true);
    explain(explanation);
    v = PREV;
    removeRD();
    BACKSKIP(-1);
    // The first step's line, without its colours, reads exactly like the problem; it is still a
    // line of the working and is drawn plain, not as a second problem statement (blue and ruled
    // off), which the renderer makes of a text equal to PROBLEM.
    const std::string problem = PROBLEM;
    if (v == PROBLEM) PROBLEM.clear();
    PBOXprint();
    PROBLEM = problem;
}

void groupingSteps()
{
    switch (TIPE) {
    case 1:
        colouredStep(n(1) + "x" + n(2) + "{R" + n(3) + "D(" + n(4) + n(5) + "x)R" + n(6) + "D(" + n(7) + "x" + n(8) + ")}",
                     "Distribute twice inside the brackets.");
        colouredStep(n(1) + "x" + n(2) + "{R" + numText(X(4) * X(3)) + numText(X(5) * X(3)) + "x" +
                         numText(X(7) * X(6)) + "x" + numText(X(8) * X(6)) + "D}",
                     "Combine LIKE terms inside the brackets.");
        colouredStep(n(1) + "xR" + n(2) + "D{" + numText(X(8) * X(6) + X(4) * X(3)) +
                         numText(X(7) * X(6) + X(5) * X(3)) + "x}",
                     "Distribute again, this time to remove the brackets.");
        colouredStep(n(1) + "xR" + numText(X(2) * X(6) * X(8) + X(2) * X(3) * X(4)) +
                         numText(X(2) * X(6) * X(7) + X(2) * X(3) * X(5)) + "x" + "D",
                     "Combine LIKE terms.");
        printLine(cleaned(ANS));
        explain("Combine LIKE terms.");
        break;
    case 2:
        colouredStep(n(1) + "x" + n(2) + "{" + n(3) + "R" + n(4) + "D(" + n(5) + n(6) + "x)}",
                     "Start with the INNERMOST grouping, the parentheses. Distribute with" + n(4) + ".");
        colouredStep(n(1) + "x" + n(2) + "{" + n(3) + "R" + numText(X(5) * X(4)) + numText(X(6) * X(4)) + "xD}",
                     "Distribute with" + n(4) + ".");
        colouredStep(n(1) + "x" + n(2) + "{R" + numText(X(5) * X(4) + X(3)) + "D" + numText(X(6) * X(4)) + "x}",
                     "Combine the constant terms inside the brackets.");
        colouredStep(n(1) + "xR" + numText((X(5) * X(4) + X(3)) * X(2)) + numText(X(6) * X(4) * X(2)) + "x" + "D",
                     "Distribute again, this time to remove the brackets.");
        // The terms combined are the answer's: a term whose coefficient came to 0 is left out.
        PREV = ANS;
        printLine(PREV, true);
        explain("Combine the variable terms.");
        break;
    case 3:
        printLine(cleaned(n(1) + "{" + n(2) + "x" + numText(X(4) * X(3)) + "x" + numText(X(5) * X(3)) + "}"));
        explain(" Start with the innermost grouping. Remove the parentheses.");
        printLine(cleaned(n(1) + "{" + numText(X(4) * X(3) + X(2)) + "x" + numText(X(5) * X(3)) + "}"));
        explain(" Combine the like terms inside the brackets.");
        // The distributed terms are the answer's: a term whose coefficient came to 0 is left out.
        printLine(ANS);
        explain(" Distribute.");
        break;
    case 4:
        B = "x" + SQUARE;
        colouredStep(n(1) + B + n(2) + "{R" + n(3) + "D(" + n(4) + B + n(5) + ")R" + n(6) + "D(" + n(7) + B + n(8) + ")}",
                     "Start inside the brackets. Distribute twice, with" + n(3) + " and" + n(6) + ".");
        colouredStep(n(1) + B + n(2) + "{R" + numText(X(4) * X(3)) + B + "D" + numText(X(5) * X(3)) + "R" +
                         numText(X(7) * X(6)) + B + "D" + numText(X(8) * X(6)) + "}",
                     "Combine like terms inside the brackets.");
        colouredStep(n(1) + B + "R" + n(2) + "D{" + numText(X(7) * X(6) + X(4) * X(3)) + B +
                         numText(X(8) * X(6) + X(5) * X(3)) + "}",
                     "Distribute again to remove the brackets.");
        colouredStep("R" + n(1) + B + numText((X(7) * X(6) + X(4) * X(3)) * X(2)) + B + "D" +
                         numText((X(8) * X(6) + X(5) * X(3)) * X(2)),
                     "Finally, combine LIKE terms.");
        // The terms combined are the answer's: a term whose coefficient came to 0 is left out.
        PREV = ANS;
        printLine(PREV, true);
        explain("Finally, combine LIKE terms.");
        break;
    default:
        B = "x" + SQUARE;
        colouredStep(n(1) + B + n(2) + "{R" + n(3) + "D(" + n(4) + "x" + n(5) + ")R" + n(6) + "D(" + n(7) + B + n(8) + ")}",
                     "Start inside the brackets. Distribute twice, with" + n(3) + " and" + n(6) + ".");
        colouredStep(n(1) + B + n(2) + "{" + numText(X(4) * X(3)) + "xR" + numText(X(5) * X(3)) + "D" +
                         numText(X(7) * X(6)) + B + "R" + numText(X(8) * X(6)) + "D}",
                     "Now, combine LIKE terms inside the brackets.");
        colouredStep(n(1) + B + "R" + n(2) + "D{" + numText(X(4) * X(3)) + "x" + numText(X(7) * X(6)) + B +
                         numText(X(8) * X(6) + X(5) * X(3)) + "}",
                     "Distribute once more to remove the brackets.");
        colouredStep("R" + n(1) + B + "D" + numText(X(3) * X(2) * X(4)) + "xR" + numText(X(6) * X(2) * X(7)) + B + "D" +
                         numText((X(8) * X(6) + X(5) * X(3)) * X(2)),
                     "Finally, combine LIKE terms.");
        printLine(ANS);
        explain("Although it is not necessary, we often write the answer with descending exponents.");
        break;
    }
}

}  // namespace

void howtoa204()
{
    CENTER = "tab2.5";
    BACKSKIP(4);
    switch (level) {
    case 1: vocabularySteps(); break;
    case 2: likeTermsSteps(); break;
    case 3: combineSteps(); break;
    case 4: groupingSteps(); break;
    default: break;
    }
    LFface->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez
