// Section 5.3: sums and differences of cubes. Levels 1 to 7 factor a^3 + b^3 = (a + b)(a^2 - ab +
// b^2) for a binomial with whole coefficients (the type fixing its shape and signs), at levels 5
// to 7 after a common number or letter factor. Level 8 has sixth powers (into four factors, or as
// a sum of two cubes of squares) and cubes whose second term is a decimal or a unit fraction.
// The binomial stays in c(1), c(2) with the letters in G, the common factor in gcf and the level 8
// factors in FACTOR1 to FACTOR4 for the worked solution.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch05/ch05.h"
#include "chapters/ch05/common.h"
#include "core/comparison_form.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch05::cleaned;
using ch05::num;
using ch05::signedClean;

// A single-precision number as the system writes it, with its sign place (" .2", "-.2").
std::string singleText(float value) { return platform::StrSingle(value); }

// The letter with `power` when the letter is there; nothing otherwise.
std::string letterWith(const std::string& letter, const std::string& power)
{
    return letter.empty() ? "" : letter + power;
}

// The comparison form of a display text.
std::string compared(const std::string& text)
{
    v = text;
    ToCPT();
    return v;
}

// The binomial of levels 1 to 7 by level and type: which letter goes, and the coefficients.
void binomialShape()
{
    const auto noX = [] { G(1).clear(); };
    const auto noY = [] { G(2).clear(); };
    if (level == 2) {
        switch (TIPE) {
        case 1: noY(); break;
        case 2: noX(); c(2) = -c(2); break;
        case 3: noY(); c(2) = -c(2); break;
        case 4: noX(); break;
        case 5: noY(); c(2) = 10; break;
        default: noY(); c(2) = -10; break;
        }
    } else if (level == 3) {
        switch (TIPE) {
        case 1: c(2) = 1; break;
        case 2: c(2) = -1; break;
        case 3: c(1) = 1; c(2) = -c(2); break;
        case 4: c(1) = 1; break;
        case 5: c(1) = 1; c(2) = 10; break;
        default: c(1) = 1; c(2) = -10; break;
        }
    } else if (level == 4) {
        switch (TIPE) {
        case 1: break;
        case 2: c(2) = -c(2); break;
        case 3:
        case 4: c(2) = 10; break;
        case 5: c(2) = -c(2); break;
        default: c(2) = -10; break;
        }
    } else {
        switch (TIPE) {
        case 1: c(1) = 1; noY(); break;
        case 2: c(2) = -1; noX(); break;
        case 3: c(1) = 1; noY(); c(2) = -c(2); break;
        case 4: c(2) = 1; noX(); break;
        case 5: c(1) = 1; c(2) = 10; noY(); break;
        default: c(1) = 1; c(2) = -10; noY(); break;
        }
    }
}

// Levels 1 to 7: the answer, then the problem. False when the binomial has a common factor or
// the comparison answer is too long to type.
bool wholeCubes()
{
    binomialShape();
    if (ch05::shareAFactor(c(1), c(2))) return false;
    switch (level) {
    case 5:
        gcf = cleaned(num(gcfk1));
        break;
    case 6:
        gcfk1 = 1;
        gcf = cleaned(G(1));
        break;
    case 7:
        gcf = cleaned(num(gcfk1) + G(1));
        break;
    default:
        gcfk1 = 1;
        gcf.clear();
        break;
    }
    ANS = signedClean(gcf + "(" + num(c(1)) + G(1) + num(c(2)) + G(2) + ")(" + num(c(1) * c(1)) +
                      letterWith(G(1), SQUARE) + num(-c(2) * c(1)) + G(1) + G(2) + num(c(2) * c(2)) +
                      letterWith(G(2), SQUARE) + ")");
    ansTOcpt();
    if (CPT.size() > 31) return false;
    FACTOR1 = "(" + signedClean(num(c(1)) + G(1) + num(c(2)) + G(2)) + ")";
    const std::int32_t k = gcfk1;
    const std::int32_t first = k * c(1) * c(1) * c(1);
    const std::int32_t second = k * c(2) * c(2) * c(2);
    if (level <= 5)
        v = num(first) + letterWith(G(1), CUBE) + num(second) + letterWith(G(2), CUBE);
    else
        v = num(first) + letterWith(G(1), FORTH) + num(second) + G(1) + letterWith(G(2), CUBE);
    return true;
}

// Level 8 by type: sixth powers, a decimal cube root, or a unit fraction's.
void specialCubes()
{
    c(1) = 1;
    c(2) = TIPE % 2 == 1 ? 1 : -1;
    gcfk1 = 1;
    gcf.clear();
    // Only the sixth powers of two letters keep the second letter.
    if (TIPE >= 3) G(2).clear();
    const std::string x = G(1);
    const std::string y = G(2);
    Dec(1) = 1;
    P2.clear();
    switch (TIPE) {
    case 1:
    case 5: {
        P1 = "6";
        Dec(2) = -1;
        const std::string second = TIPE == 1 ? y : "1";
        FACTOR1 = "(" + x + "+" + second + ")";
        FACTOR2 = "(" + x + SQUARE + "-" + x + (TIPE == 1 ? y + "+" + y + SQUARE : "+1") + ")";
        FACTOR3 = "(" + x + "-" + second + ")";
        FACTOR4 = "(" + x + SQUARE + "+" + x + (TIPE == 1 ? y + "+" + y + SQUARE : "+1") + ")";
        if (TIPE == 1) P2 = "6";
        ANS = FACTOR1 + FACTOR2 + FACTOR3 + FACTOR4;
        ansTOcpt();
        ALT(1) = compared(FACTOR3 + FACTOR4 + FACTOR1 + FACTOR2);
        ALT(2) = compared(FACTOR1 + FACTOR3 + FACTOR2 + FACTOR4);
        ALT(3) = compared(FACTOR3 + FACTOR1 + FACTOR2 + FACTOR4);
        ALT(4) = compared(FACTOR3 + FACTOR1 + FACTOR4 + FACTOR2);
        ALT(5) = compared(FACTOR1 + FACTOR3 + FACTOR4 + FACTOR2);
        break;
    }
    case 2:
        P1 = "6";
        P2 = "6";
        Dec(2) = 1;
        ANS = signedClean("(" + x + SQUARE + "+" + y + SQUARE + ")(" + x + FORTH + num(-1) + x + SQUARE + y + SQUARE +
                          num(1) + y + FORTH + ")");
        ansTOcpt();
        altCPT = CPT;
        break;
    case 3: {
        P1 = "3";
        Dec(2) = static_cast<float>(randomWhole(2, 5)) / 10;
        v = singleText(Dec(2) * Dec(2));
        hundredTH();
        PLUS();
        p = v;
        if (platform::Rnd() < 0.5) Dec(2) = -Dec(2);
        ANS = signedClean("(" + x + singleText(Dec(2)) + ")(" + x + SQUARE + singleText(-Dec(2)) + x + p + ")");
        ansTOcpt();
        break;
    }
    case 4:
        P1 = "6";
        Dec(2) = 1;
        ANS = signedClean("(" + x + SQUARE + "+1)(" + x + FORTH + "-" + x + SQUARE + "+1)");
        ansTOcpt();
        altCPT = CPT;
        break;
    default: {
        P1 = "3";
        const std::int32_t n = randomWhole(2, 5);
        Dec(2) = static_cast<float>(n);
        ANS = signedClean("(" + x + "+1\\" + num(n) + ")(" + x + SQUARE + "-" + x + "\\" + num(n) + "+1\\" + num(n * n) +
                          ")");
        ansTOcpt();
        altCPT = CPT;
        v = num(1) + x + "\x1E" + P1 + "\x1F" + " 1\\" + num(n * n * n);
        return;
    }
    }
    if (TIPE == 3) {
        v = singleText(Dec(2) * Dec(2) * Dec(2));
        thousandTH();
        PLUS();
        p = v;
    } else {
        p = num(static_cast<std::int32_t>(Dec(2)));
    }
    v = singleText(Dec(1)) + x + "\x1E" + P1 + "\x1F" + p + (P2.empty() ? "" : y + "\x1E" + P2 + "\x1F");
}

bool cubesAttempt()
{
    maxTIPE = 6;
    getTIPE();
    c(1) = randomWhole(2, 6);
    c(2) = randomWhole(2, 6);
    gcfk1 = randomWhole(2, 3);
    x1 = randomWhole(1, 16);
    G(1) = platform::Mid("defhjkmnpstuvwxy", x1, 1);
    G(2) = platform::Mid("defhjkmnpstuvwxyz", x1 + 1, 1);
    if (level <= 7) return wholeCubes();
    specialCubes();
    return true;
}

const double kWholeSize = 1.3;
const double kSpecialSize = 1.5;

void line(const std::string& text, bool colour = false)
{
    ch05::printLine(text, level == 8 ? kSpecialSize : kWholeSize, colour);
}

// Levels 1 to 7: the common factor out, the problem as cubes, then the template filled term by
// term.
void wholeCubesSolution()
{
    WORD = c(2) > 0 ? "sum" : "difference";
    if (!gcf.empty()) {
        const std::int32_t keptRow = pbY;
        CENTER = "tab2";
        line(gcf);
        ch05::explain("Remove the GCF from each term.");
        v = "(" + signedClean(num(c(1) * c(1) * c(1)) + letterWith(G(1), CUBE) + num(c(2) * c(2) * c(2)) +
                              letterWith(G(2), CUBE)) +
            ")";
        const std::string rest = v;
        pbY = keptRow;
        line(gcf + rest);
    }
    std::string cubes;
    if (!(c(1) == 1 && !G(1).empty())) cubes += num(c(1)) + CUBE;
    if (!G(1).empty()) cubes += G(1) + CUBE;
    if (c(2) > 0) cubes += "+";
    if (!G(2).empty() && c(2) == -1) cubes += "-";
    if (!(std::abs(c(2)) == 1 && !G(2).empty())) cubes += num(c(2)) + CUBE;
    if (!G(2).empty()) cubes += G(2) + CUBE;
    line(gcf + "(" + cleaned(cubes) + ")");
    ch05::explain(std::string(gcf.empty() ? "The expression is " : "The other factor is ") + "a BINOMIAL which is the " +
                  WORD + " of two cubes");
    v = signedClean(num(c(1)) + G(1) + num(c(2)) + G(2));
    FACTOR1 = "(" + v + ")";
    line(gcf + FACTOR1);
    ch05::explain("To factor the " + WORD + " of cubes start the cube ROOTS of each term.");
    line(gcf + FACTOR1 + "(? + ? + ?)");
    ch05::explain("The next factor is a trinomial.");
    line(signedClean(gcf + "(R" + num(c(1)) + G(1) + "D" + num(c(2)) + G(2) + ")(R" + num(c(1) * c(1)) +
                     letterWith(G(1), SQUARE) + "D`?``+``?)"),
         true);
    ch05::explain("Square the first term of the binomial.");
    line(signedClean(gcf + "(R" + num(c(1)) + G(1) + num(c(2)) + G(2) + "D)(" + num(c(1) * c(1)) +
                     letterWith(G(1), SQUARE) + "R" + num(-c(2) * c(1)) + G(1) + G(2) + "D+``?)"),
         true);
    ch05::explain("Multiply both terms of the binomial and CHANGE the sign.");
    line(signedClean(gcf + "(" + num(c(1)) + G(1) + "R" + num(c(2)) + G(2) + "D)(" + num(c(1) * c(1)) +
                     letterWith(G(1), SQUARE) + num(-c(2) * c(1)) + G(1) + G(2) + "R" + num(c(2) * c(2)) +
                     letterWith(G(2), SQUARE) + "D)"),
         true);
    ch05::explain("Square the second term of the binomial.");
}

// Level 8, x^6 - y^6 and x^6 - 1: a difference of squares of cubes, factored by conjugates.
void sixthPowerDifference()
{
    if (TIPE == 5) G(2) = "1";
    ch05::explain("Each exponent of 6 is divisible by BOTH 2 and 3.");
    const std::string squares =
        "({R" + G(1) + CUBE + "D}" + SQUARE + "-1" + "{R" + G(2) + CUBE + "D}" + SQUARE + ")";
    skip1line();
    line(cleaned(squares + "```````" + "({R" + G(1) + SQUARE + "D}" + CUBE + "-1" + "{R" + G(2) + SQUARE + "D}" + CUBE +
                 ")"),
         true);
    ch05::explain("Thus, the expression is BOTH the difference of SQUARES and the difference of CUBES.");
    skip1line();
    line(cleaned(squares), true);
    ch05::explain("It's easier to factor if we write the expression as the difference of squares.");
    if (TIPE == 5) G(2).clear();
    line(cleaned("R(" + G(1) + CUBE + "-1" + G(2) + CUBE + ")DRb(" + G(1) + CUBE + "+1" + G(2) + CUBE + ")D"), true);
    ch05::explain("Factor the expression using conjugates.");
    ch05::explain("The first factor is the Rdifference of cubesD and the second factor is the Rsum of cubesD.", true);
    skip1line();
    line("R" + FACTOR3 + FACTOR4 + "DRb" + FACTOR1 + FACTOR2 + "D", true);
    ch05::explain("Factor the difference, then factor the sum.");
}

// Level 8, x^6 + y^6 and x^6 + 1: a sum of cubes of squares.
void sixthPowerSum()
{
    if (TIPE == 4) G(2) = "1";
    skip1line();
    line(cleaned("({R" + G(1) + SQUARE + "D}" + CUBE + "+{R" + G(2) + SQUARE + "D}" + CUBE + ")"), true);
    ch05::explain("Rewrite the expression as the SUM of CUBES.");
    PREV = "(" + G(1) + SQUARE + "+" + G(2) + SQUARE + ")";
    skip1line();
    line(PREV, true);
    ch05::explain("Start with the sum of the CUBE ROOTS.");
    v = signedClean(G(1) + FORTH + num(static_cast<std::int32_t>(-Dec(2))) + G(1) + SQUARE + G(2) + SQUARE + "+" + G(2) +
                    FORTH);
    v = PREV + "(" + v + ")";
    BACK1line();
    line(v, true);
    ch05::explain("Finish with the other factor.");
    if (TIPE == 4) {
        skip1line();
        line(ANS, true);
        ch05::explain("Simplify.");
    }
}

// Level 8, a decimal or a unit fraction: the cube root written out, then the template's terms.
void rootAsNumber()
{
    Q = Dec(2) < 0 ? "-" : "+";
    // The root without its sign place, as it is printed: .2 or 3, and 1/3 for a unit fraction.
    G(2) = TIPE == 6 ? "1\\" + ch05::bare(static_cast<std::int32_t>(Dec(2))) : singleText(std::abs(Dec(2))).substr(1);
    skip1line();
    line(cleaned("({R" + G(1) + "D}" + CUBE + Q + "{R" + G(2) + "D}" + CUBE + ")"), true);
    ch05::explain("Rewrite the expression using CUBES.");
    PREV = "(" + G(1) + Q + G(2) + ")";
    skip1line();
    line(PREV, true);
    ch05::explain("Start with the sum of the CUBE ROOTS.");
    Q = Q == "-" ? "+" : "-";
    v = signedClean(G(1) + SQUARE + Q + "{" + G(2) + "}" + G(1) + "+(" + G(2) + ")" + SQUARE);
    v = PREV + "(" + v + ")";
    BACK1line();
    line(v, true);
    ch05::explain("Finish with the other factor.");
    skip1line();
    line(ANS, true);
    ch05::explain("Simplify.");
}

}  // namespace

void a503()
{
    ch05::setLevels(8);
    retryUntil(RedrawRule::keepAnswerRight, cubesAttempt);
    PROBLEM = signedClean(v);
    INSTRUCTIONS = "Factor the expression. ";
    if (CPT.find('/') != std::string::npos)
        INSTRUCTIONS += "Important !!! For a term with a fraction, for example : -2/3 x,  you must -2x/3";
    FSF = 1.5;
}

void howtoa503()
{
    if (level <= 7) {
        wholeCubesSolution();
    } else if (TIPE == 1 || TIPE == 5) {
        sixthPowerDifference();
    } else if (TIPE == 2 || TIPE == 4) {
        sixthPowerSum();
    } else {
        rootAsNumber();
    }
    ch05::endSolution();
}

}  // namespace vovevez
