// Section 4.3's worked solution: the exponents combined step by step (levels 1 and 2), the power
// of a quotient simplified inside, raised and rearranged (levels 3, 4, 7, 8), negative exponents
// moved across the fraction bar (level 5), and numeric powers evaluated (level 6). It reads what
// a403 left: the exponents in X, the bases in p and Q (and BASE1, BASE2).
#include <algorithm>
#include <cstdint>
#include <string>

#include "chapters/ch04/ch04.h"
#include "chapters/ch04/common.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch04::bare;
using ch04::cleaned;
using ch04::explain;
using ch04::num;
using ch04::plusSigned;
using ch04::power;
using ch04::sup;
using ch04::withoutBlanks;

const std::string slashes = "\\/\\";

// Levels 1 and 2 print their worked lines through this with 1.5, where plainLine passes 1.
void line(const std::string& text) { ch04::printLine(text, 1.5); }

// Callers pass true for colour on the lines whose text holds the R...D span from markedPower, and
// leave it false elsewhere.
void plainLine(const std::string& text, bool colour = false) { ch04::printLine(text, 1, colour); }

// The note starts with a blank so that it can be appended straight to an explanation, and it is
// empty when neither exponent is 1. With m = 1 and n = 4 it is added; an exponent of -1 does not
// trigger it, since that one is written out.
std::string missingOneNote(std::int32_t m, std::int32_t n)
{
    return m == 1 || n == 1 ? " Note the missing exponent is really a 1." : "";
}

// Ends in a blank, unlike denominatorMove, because the two sentences are joined in this order when
// both exponents are negative.
const char* const numeratorMove =
    "A base with a NEGATIVE exponent in the numerator can be moved to the denominator. When making the move, "
    "the exponent becomes POSITIVE. ";
const char* const denominatorMove =
    "A base with a NEGATIVE exponent in the denominator can be moved to the numerator. When making the move, "
    "the exponent becomes POSITIVE.";

// A power whose negative exponent shows red.
std::string markedPower(const std::string& base, std::int32_t exponent)
{
    // This local text hides ch04::power for the rest of the function, so no power can be evaluated
    // here.
    const std::string power = base + sup(num(exponent));
    return exponent < 0 ? "R" + power + "D" : power;
}

// Level 1: the exponents added.
void productSolution()
{
    const std::int32_t s = X(1) + X(2);
    skip1line();
    // An ANS of "no" marks a problem where the rule does not apply. TIPE then only picks the
    // reason shown, and no worked lines follow.
    if (ANS == "no") {
        explain(std::string(" The rule for multiplying with exponents does NOT apply because ") +
                (TIPE == 7 ? "the bases " + BASE1 + " and " + BASE2 + " are DIFFERENT."
                           : "this is NOT a multiplication problem. It's addition."));
        return;
    }
    line(withoutBlanks(BASE1 + "\x1E(" + bare(X(1)) + ")+(" + bare(X(2)) + ")"));
    explain(" The bases are the same. Combine the exponents." + missingOneNote(X(1), X(2)));
    skip1line();
    // No operator is written between the two exponents: a negative X(2) brings its own minus, and
    // plusSigned supplies the sign otherwise. Exponents 3 and -5 read 3-5.
    line(plusSigned(BASE1 + "\x1E" + bare(X(1)) + num(X(2))));
    explain(" Remove parentheses.");
    skip1line();
    // PREV keeps the text just shown so that the last branch can tell whether ANS would merely
    // repeat it.
    PREV = plusSigned(BASE1 + sup(cleaned(num(s))));
    line(PREV);
    explain(" Simplify.");
    skip1line();
    // Sums of 0 and 1 get a line and a reason of their own. For the rest, ANS is printed only if
    // its text differs from PREV.
    if (s == 0) {
        line("1");
        explain(" Since the final exponent = 0, an alternate answer is just 1 because any base with a zero "
                "exponent = 1.");
    } else if (s == 1) {
        line(ANS);
        explain(" Since the final exponent = 1, the answer can be written without the exponent and without "
                "parentheses.");
    } else if (ANS != PREV) {
        skip1line();
        line(ANS);
    }
}

// Level 2: the exponents subtracted, beside the problem's fraction.
void quotientSolution()
{
    const std::int32_t d = X(1) - X(2);
    // Printing starts from the top, in the tab2 position, so that the steps stand beside the
    // fraction.
    pbY = 0;
    CENTER = "tab2";
    if (ANS == "no") {
        explain(" The rule for dividing with exponents does NOT apply because the bases " + BASE1 + " and " + BASE2 +
                " are DIFFERENT.");
        return;
    }
    skip1line();
    line(withoutBlanks(BASE1 + "\x1E(" + num(X(1)) + ")-(" + num(X(2)) + ")"));
    skip1line();
    explain(" The bases are the same. Subtract the exponents." + missingOneNote(X(1), X(2)));
    skip1line();
    // The subtraction becomes the addition of the opposite exponent, hence -X(2). With X(1) = 3
    // and X(2) = -5 the line above shows (3)-(-5), this one 3+5, and d is 8.
    line(plusSigned(BASE1 + "\x1E" + num(X(1)) + num(-X(2))));
    explain(" Remove parentheses.");
    skip1line();
    PREV = plusSigned(BASE1 + sup(cleaned(num(d))));
    line(PREV);
    explain(" Simplify.");
    // Here 1 is offered as the value if the power were evaluated, not as the expected form of the
    // answer.
    if (d == 0) {
        skip1line();
        line("1");
        explain(" Since the final exponent = 0, if you were asked to evaluate the answer would be = 1 because any "
                "base with a zero exponent = 1.");
    } else if (d == 1) {
        skip1line();
        line(ANS);
        explain(" Since the final exponent = 1, the answer can be written without the exponent and without "
                "parentheses.");
    } else if (ANS != PREV) {
        skip1line();
        line(ANS);
    }
}

// Levels 3, 4, 7 and 8: inside the parentheses first, then the power rule, then (for a negative
// outer exponent) the bases moved across the bar.
void powerOfQuotientSolution()
{
    // Replaces the values howtoa403 put in A and B; the rows below are built from these two
    // letters.
    A = BASE1;
    B = BASE2;
    const double lineHeight = LFface->pbox.TextHeight("A");
    const std::string outer = num(X(7));
    const std::string G = "``";
    // Builds the fraction in parentheses with the outer exponent attached. It serves the rows
    // before the power rule; afterwards plain takes over, because the exponent has by then been
    // distributed.
    const auto inParentheses = [&](const std::string& top, const std::string& bottom) {
        return "\\=" + G + "\\()" + top + "/" + bottom + "\\" + sup(outer) + "/\\";
    };
    const auto plain = [&](const std::string& top, const std::string& bottom) {
        return "\\=" + G + "\\" + top + "/" + bottom + "\\";
    };
    // The exponents of A and B after the quotient rule. X(1) and X(4) are the coefficients above
    // and below the bar and take no part in the subtraction. With X(2) = 2 and X(5) = 5, first is
    // -3.
    const std::int32_t first = X(2) - X(5), second = X(3) - X(6);
    const std::string bottom = num(X(4));

    // The first row starts under the problem statement's bar: a row higher up would run its
    // fractions through the bar.
    const std::int32_t firstRow = pbY;
    CENTER = "tab2";
    plainLine(withoutBlanks(inParentheses(num(X(1)) + A + sup("(" + num(X(2)) + ")-(" + num(X(5)) + ")") + B +
                                              sup("(" + num(X(3)) + ")-(" + num(X(6)) + ")"),
                                          bottom)));
    explain(" First simplify INSIDE the parentheses. Use the quotient rule (subtract the exponents) ");

    NEXTO();
    // Printing the first step and its explanation may have moved pbY, so it is put back to set the
    // second step level with the first.
    pbY = firstRow;
    const std::string top = cleaned(plusSigned(num(X(1)) + A + sup(num(X(2)) + num(-X(5))) + B +
                                               sup(num(X(3)) + num(-X(6)))));
    plainLine(cleaned(plusSigned(inParentheses(top, bottom))));
    explain("Simplify the exponents");

    CENTER = "tab2";
    // Leaves one extra text height before the new row; the cast drops any fraction because pbY is
    // a whole number.
    pbY = static_cast<std::int32_t>(pbY + lineHeight);
    plainLine(withoutBlanks(inParentheses(num(X(1)) + A + sup(num(first)) + B + sup(num(second)), bottom)));
    explain(" Simplify the exponents. ");

    NEXTO();
    // The products are only written out here, as outer(first) and outer(second). The next step
    // multiplies them, so the pupil sees the rule before its result.
    plainLine(withoutBlanks(plain(num(X(1)) + sup(outer) + A + sup(outer + "(" + num(first) + ")") + B +
                                      sup(outer + "(" + num(second) + ")"),
                                  bottom + sup(outer))));
    explain(" Use the power rule. Multiply each exponent inside by the exponent" + outer +
            ". Note that the coefficients (which had exponents of 1) now have exponents of " + outer + ".");

    NEXTO();
    plainLine(withoutBlanks(plain(num(X(1)) + sup(outer) + A + sup(num(first * X(7))) + B + sup(num(second * X(7))),
                                  bottom + sup(outer))));
    explain(" Simplify the exponents.");

    // A negative outer exponent leaves both coefficients with negative powers, so they trade
    // places: X(4) starts the numerator and X(1) the denominator, each raised to -X(7). For (2A^-3
    // B/3)^-2 the products are 6 and -2, which gives 3^2 A^6 over 2^2 B^2.
    if (X(7) < 0) {
        pbY = static_cast<std::int32_t>(pbY + lineHeight);
        CENTER = "tab2";
        N = num(X(4)) + sup(num(-X(7)));
        D = num(X(1)) + sup(num(-X(7)));
        // The sign of the multiplied exponent picks the side of the bar. A letter whose exponent
        // is 0 is added to neither side, which the notes below explain.
        for (const auto& [letter, e] : {std::pair{A, first * X(7)}, std::pair{B, second * X(7)}}) {
            X0 = e;
            if (e > 0) N += letter + sup(num(e));
            if (e < 0) D += letter + sup(num(-e));
        }
        plainLine(cleaned("\\=\\" + N + "/" + D + "\\"));
        explain(" Move bases with negative exponents.");
    }

    pbY = static_cast<std::int32_t>(pbY + lineHeight);
    CENTER = "tab2";
    plainLine("\\=\\" + ANS + "\\");
    // Collects one sentence for each letter that dropped out, so both may appear. A letter drops
    // out when its two inner exponents are equal, for example X(2) = X(5) = 4.
    std::string notes;
    for (const auto& [letter, e] : {std::pair{A, first * X(7)}, std::pair{B, second * X(7)}}) {
        if (e == 0)
            notes += "Note that " + letter + " has an exponent of 0 and is thus not written in the answer because " +
                     letter + sup("0") + "=1.";
    }
    explain(" Simplify." + notes);
}

// Level 5: the bases with negative exponents moved across the bar.
void monomialSolution()
{
    CENTER = "tab2";
    const std::string P1 = markedPower(BASE1, X(1));
    const std::string P2 = markedPower(BASE2, X(2));
    // Types up to 3 have both bases in the numerator and need a denominator of 1 to move them
    // into. The other types already are a quotient, BASE1 over BASE2.
    if (TIPE <= 3) {
        plainLine("\\=\\" + cleaned(num(X(0)) + P1 + P2) + "/1\\", true);
        explain(" Rewrite the monomial as a fraction with a denominator = 1");
        plainLine("\\=\\" + ANS + "\\");
        explain(std::string(" Use the definition of a negative exponent. ") +
                "A base with a NEGATIVE exponent in the numerator can be moved to the denominator. When making the "
                "move, the exponent becomes POSITIVE.");
    } else {
        // A coefficient of 1 is left out of the fraction, matching the final note, which is also
        // skipped for 1.
        const std::string C = X(0) == 1 ? "" : num(X(0));
        plainLine(cleaned("\\=\\#" + C + P1 + "/" + P2 + "\\"), true);
        explain(" Each base with a negative exponent will be moved. ");
        plainLine("\\=\\" + ANS + "\\");
        explain(std::string(" Use the definition of a negative exponent. ") + (X(1) < 0 ? numeratorMove : "") +
                (X(2) < 0 ? denominatorMove : ""));
    }
    if (X(0) != 1) explain(" Note that the coefficient " + num(X(0)) + " remains in the numerator.");
}

// Level 6, type 4: a quotient of numeric powers.
void quotientOfPowersSolution(std::int32_t m, std::int32_t n)
{
    // The first line stands beside the problem at the top of the box; the lines after it go
    // under the problem statement's bar.
    const std::int32_t belowStatement = pbY;
    pbY = 0;
    plainLine(cleaned("#" + markedPower(num(k0), m) + "/" + markedPower(num(k1), n)), true);
    // The first line may end above or below the statement's bar; the larger value keeps the next
    // lines under both.
    pbY = std::max(pbY, belowStatement);
    explain(" Each base with a negative exponent will be moved. ");
    // The branches rely on at least one negative exponent: m > 0 takes n as negative, n > 0 takes
    // m as negative, and the last takes both so. With k0 = 5 and k1 = 2, exponents 2 and -3 give
    // (25)(8), -2 and 3 give 1/(25)(8), and -2 and -3 give 8/25.
    if (m > 0) {
        plainLine(withoutBlanks("=" + num(k0) + sup(num(m)) + num(k1) + sup(num(-n))));
        plainLine(withoutBlanks("=(" + num(power(k0, m)) + ")(" + num(power(k1, -n)) + ")"));
    } else if (n > 0) {
        plainLine(withoutBlanks("\\=\\1/" + num(k0) + sup(num(-m)) + num(k1) + sup(num(n)) + "\\"));
        plainLine(withoutBlanks("\\=\\1/(" + num(power(k0, -m)) + ")(" + num(power(k1, n)) + ")\\"));
    } else {
        plainLine(withoutBlanks("\\=\\" + num(k1) + sup(num(-n)) + "/" + num(k0) + sup(num(-m)) + "\\"));
        // Reuses p for the evaluated fraction, which is shown only when it differs from ANS, since
        // ANS is printed below anyway.
        p = cleaned(num(power(k1, -n)) + "/" + num(power(k0, -m)));
        if (ANS != p) plainLine(cleaned("\\=\\" + p + "\\"));
    }
    explain(std::string(" Use the definition of a negative exponent. ") + (m < 0 ? numeratorMove : "") +
            (n < 0 ? denominatorMove : ""));
    plainLine("\\=\\" + ANS + "\\");
    explain(" Simplify the result.");
}

// Level 6, type 6: the flip of a fraction with signed exponents.
void flipSignedSolution(std::int32_t m, std::int32_t n)
{
    CENTER = "tab3";
    plainLine(cleaned("\\=\\" + BASE2 + sup(num(n)) + "/" + BASE1 + sup(num(m)) + "\\"));
    explain(" The negative 1 means 'flip the fraction.'");
    // From here p and Q are flags, no longer the bases: "yes" in p means BASE1 moves to the
    // numerator, "yes" in Q that BASE2 moves to the denominator. The bases are still available in
    // BASE1, BASE2, k0 and k1.
    p.clear();
    Q.clear();
    const auto wrapped = [](const std::string& text) { plainLine(withoutBlanks("\\=\\" + text + "\\")); };
    std::string value;
    // After the flip BASE2 is on top, so a negative n sends it down and a negative m brings BASE1
    // up. With k0 = 2 and k1 = 3, exponents 3 and -2 give 1/72, -3 and 2 give 72, and -3 and -2
    // give 8/9.
    if (m > 0) {
        Q = "yes";
        wrapped("1/" + BASE1 + sup(num(m)) + BASE2 + sup(num(-n)));
        wrapped("1/(" + num(power(k0, m)) + ")(" + num(power(k1, -n)) + ")");
        value = "1/" + num(power(k1, -n) * power(k0, m));
    } else if (n > 0) {
        p = "yes";
        wrapped(BASE1 + sup(num(-m)) + BASE2 + sup(num(n)));
        wrapped("(" + num(power(k0, -m)) + ")(" + num(power(k1, n)) + ")");
        value = num(power(k0, -m) * power(k1, n));
    } else {
        p = "yes";
        Q = "yes";
        wrapped(BASE1 + sup(num(-m)) + "/" + BASE2 + sup(num(-n)));
        N0 = static_cast<std::int32_t>(power(k0, -m));
        D0 = static_cast<std::int32_t>(power(k1, -n));
        value = num(N0) + "/" + num(D0);
    }
    explain(" Bases with negative exponents move up or down." +
            (p == "yes" ? " Move the base " + BASE1 + " to the numerator where its exponent " + num(m) + " becomes " +
                              num(-m) + "."
                        : std::string()) +
            (Q == "yes" ? " Move the base " + BASE2 + " to the denominator where its exponent " + num(n) +
                              " becomes " + num(-n) + "."
                        : std::string()));
    PREV = cleaned(value);
    CENTER = "tab3";
    plainLine("\\=\\" + PREV + "\\");
    explain(" Evaluate the exponents.");
    // A second line appears only when the evaluated value still had to be simplified to reach ANS.
    if (ANS != PREV) {
        plainLine("\\=\\" + ANS + "\\");
        explain(" Simplify.");
    }
}

// Level 6: numeric powers evaluated.
void evaluationSolution()
{
    CENTER = "tab2";
    const std::int32_t m = X(1), n = X(2);
    switch (TIPE) {
    case 1:
        // Zero has to be handled first, because the steps below negate m and describe it as a
        // negative exponent.
        if (m == 0) {
            plainLine(PROBLEM + "=1");
            explain(" Any base to the zero power is equal to 1.");
            return;
        }
        plainLine("\\" + PROBLEM + "\\=\\\\1/" + BASE1 + sup(num(-m)) + "\\");
        explain(" The base " + BASE1 + " and its negative exponent drops to the denominator where the exponent "
                "becomes positive. Put a 1 in the numerator.");
        NEXTO();
        // With a base of 1 the fraction is 1/1, so ANS is added on the same line.
        plainLine("=\\1/" + num(power(k0, -m)) + "\\" + (k0 == 1 ? "\\=" + ANS + "\\" : ""));
        explain(" Simplify.");
        return;
    case 2:
        CENTER = "tab3";
        plainLine("\\=\\" + num(k0) + sup(num(-m)) + "\\");
        explain(" The base " + BASE1 + " and its negative exponent goes to the numerator where the exponent "
                "becomes positive. ");
        NEXTO();
        plainLine("\\=\\" + ANS + "\\");
        explain(" Simplify.");
        return;
    case 3: {
        const std::int32_t d = m - n;
        // Uses B, which howtoa403 filled from Q, as the common base of both powers.
        plainLine("\\" + PROBLEM + "\\=\\" + B + "\x1E" + withoutBlanks("(" + num(m) + ")-(" + num(n) + ")") + "\\");
        skip1line();
        explain(" The bases are the same. Subtract the exponents." + missingOneNote(m, n));
        plainLine(plusSigned("\\=\\" + B + "\x1E" + num(m) + num(-n) + "\\"));
        explain(" Remove parentheses.");
        // PREV holds the whole line with its fraction marks here, so it is compared with
        // answerLine, which wraps ANS in the same marks, and not with ANS itself.
        PREV = plusSigned("\\=\\" + B + sup(cleaned(num(d))) + "\\");
        plainLine(PREV);
        explain(" Simplify.");
        const std::string answerLine = "\\=\\" + ANS + "\\";
        if (d == 0) {
            plainLine("=1");
            explain(" Since the final exponent = 0, an alternate answer is just 1 because any base with a zero "
                    "exponent = 1.");
        } else if (d == 1) {
            plainLine(answerLine);
            explain(" Since the final exponent = 1, the answer can be written without the exponent and without "
                    "parentheses.");
        } else if (d > 1) {
            if (answerLine != PREV) plainLine(answerLine);
        } else {
            // A negative difference takes one more step, as a reciprocal with a positive exponent:
            // m = 2 and n = 5 give d = -3 and then 1 over B to the third.
            PREV = plusSigned("\\=\\1/" + B + sup(cleaned(num(-d))) + "\\");
            plainLine(PREV);
            plainLine(answerLine);
            explain(" Simplify.");
        }
        return;
    }
    case 4: quotientOfPowersSolution(m, n); return;
    case 5: {
        CENTER = "tab3";
        PREV = cleaned("\\=\\" + BASE2 + sup(num(n)) + "/" + BASE1 + sup(num(m)) + "\\");
        plainLine(PREV);
        explain(" The negative 1 means 'flip the fraction.'");
        // The flip has put BASE2 on top, so the numerator comes from k1 and n. With k0 = 2, m = 3,
        // k1 = 3 and n = 2 the value is 9/8.
        N0 = static_cast<std::int32_t>(power(k1, n));
        D0 = static_cast<std::int32_t>(power(k0, m));
        const std::string evaluated = "\\=\\" + cleaned(num(N0) + "/" + num(D0)) + "\\";
        // PREV follows the last line printed, so neither the evaluated fraction nor the answer is
        // shown twice in a row.
        if (evaluated != PREV) {
            plainLine(evaluated);
            PREV = evaluated;
        }
        CENTER = "tab3";
        if ("\\=\\" + ANS + "\\" != PREV) plainLine("\\=\\" + ANS + "\\");
        explain(" Now, simplify.");
        return;
    }
    default: flipSignedSolution(m, n); return;
    }
}

}  // namespace

// Copies the bases out of p and Q, then runs the solution for the current level. The copying must
// come first, because the level 6 solutions reuse p and Q for other text. Only level 6 reads the
// numeric bases k0 and k1.
void howtoa403()
{
    A = p;
    B = Q;
    k0 = static_cast<std::int32_t>(platform::Val(A));
    k1 = static_cast<std::int32_t>(platform::Val(Q));
    switch (level) {
    case 1: productSolution(); break;
    case 2: quotientSolution(); break;
    case 5: monomialSolution(); break;
    case 6: evaluationSolution(); break;
    case 3:
    case 4:
    case 7:
    case 8: powerOfQuotientSolution(); break;
    default: break;
    }
    // Reached for every level, including after a solution that returned early because the rule did
    // not apply.
    ch04::endSolution();
}

}  // namespace vovevez
