// Section 4.6: multiplying monomials. Levels 1 to 3 multiply two monomials in one, two or three
// letters, level 4 three monomials in x, y and z where each letter may be absent from a factor,
// level 5 a monomial times the square or cube of a monomial. The coefficients stay in c1 to c3,
// the exponents in X, Y and Z (entry k for factor k, Y(0) the outer power of level 5), the letters
// in BASE1 to BASE3 and the first factor of level 5 in MONO1 for the worked solution.
#include <cstdint>
#include <string>

#include "chapters/ch04/ch04.h"
#include "chapters/ch04/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch04::bare;
using ch04::cleaned;
using ch04::expo;
using ch04::num;
using ch04::signedClean;
using ch04::sup;

// The letters of factor k at levels 1 to 3, with raised exponents (display) or "^{}" exponents.
std::string factorLetters(std::int32_t factor, bool comparison)
{
    const auto power = [&](std::int32_t e) { return comparison ? expo(num(e)) : sup(num(e)); };
    std::string out = BASE1 + power(X(factor));
    if (level >= 2) out += BASE2 + power(Y(factor));
    if (level >= 3) out += BASE3 + power(Z(factor));
    return out;
}

// The product's letters at levels 1 to 3.
std::string productLetters(bool comparison)
{
    const auto power = [&](std::int32_t e) { return comparison ? expo(num(e)) : sup(num(e)); };
    std::string out = BASE1 + power(X(1) + X(2));
    if (level >= 2) out += BASE2 + power(Y(1) + Y(2));
    if (level >= 3) out += BASE3 + power(Z(1) + Z(2));
    return out;
}

void twoFactors()
{
    if (level == 1) {
        if (platform::Rnd() > 0.67) SWAPS(BASE1, BASE2);
        else if (platform::Rnd() < 0.33) SWAPS(BASE1, BASE3);
    }
    PROBLEM = cleaned("(" + num(c1) + factorLetters(1, false) + ")(" + num(c2) + factorLetters(2, false) + ")");
    ANS = cleaned(num(static_cast<std::int64_t>(c2) * c1) + productLetters(false));
    CPT = cleaned(num(static_cast<std::int64_t>(c2) * c1) + productLetters(true));
}

// Each of x, y and z with even chance in factor k: the letter and its exponent, or the exponent
// set to 0.
std::string someLetters(std::int32_t factor)
{
    std::string out;
    if (platform::Rnd() < 0.5) {
        BASE1 = "x";
        out += "x" + sup(num(X(factor)));
    } else {
        X(factor) = 0;
    }
    if (platform::Rnd() < 0.5) {
        BASE2 = "y";
        out += "y" + sup(num(Y(factor)));
    } else {
        Y(factor) = 0;
    }
    if (platform::Rnd() < 0.5) {
        BASE3 = "z";
        out += "z" + sup(num(Z(factor)));
    } else {
        Z(factor) = 0;
    }
    return out;
}

// A letter with its exponent, left out when the exponent is 0.
std::string letterPower(const std::string& letter, std::int64_t e, bool comparison)
{
    if (e == 0 || letter.empty()) return "";
    return letter + (comparison ? expo(num(e)) : sup(num(e)));
}

void threeFactors()
{
    BASE1.clear();
    BASE2.clear();
    BASE3.clear();
    std::string text;
    for (std::int32_t factor = 1; factor <= 3; ++factor) {
        text += "(" + num(factor == 1 ? c1 : factor == 2 ? c2 : c3);
        text += someLetters(factor) + ")";
    }
    PROBLEM = cleaned(text);
    const std::int64_t coefficient = static_cast<std::int64_t>(c2) * c1 * c3;
    for (bool comparison : {false, true}) {
        const std::string t = cleaned(num(coefficient) + letterPower(BASE1, X(1) + X(2) + X(3), comparison) +
                                      letterPower(BASE2, Y(1) + Y(2) + Y(3), comparison) +
                                      letterPower(BASE3, Z(1) + Z(2) + Z(3), comparison));
        (comparison ? CPT : ANS) = t;
    }
}

void powerOfMonomial()
{
    BASE1 = "x";
    BASE2 = "y";
    BASE3 = "z";
    MONO1 = "(" + signedClean(num(c1) + "x" + sup(num(X(1))) + "y" + sup(num(Y(1))) + "z" + sup(num(Z(1)))) + ")";
    PROBLEM = cleaned(MONO1 + "(" + num(c2) + someLetters(2) + ")" + sup(num(Y(0))));
    const std::int64_t coefficient = c1 * ch04::power(c2, Y(0));
    for (bool comparison : {false, true}) {
        const std::string t = cleaned(num(coefficient) + letterPower("x", X(1) + X(2) * Y(0), comparison) +
                                      letterPower("y", Y(1) + Y(2) * Y(0), comparison) +
                                      letterPower("z", Z(1) + Z(2) * Y(0), comparison));
        (comparison ? CPT : ANS) = t;
    }
}

void line(const std::string& text) { ch04::printLine(text, 1.5); }
void colourLine(const std::string& text) { ch04::printLine(text, 1.5, true); }

const char* const combineNote = " Multiply the coefficients but COMBINE the exponents.";

void twoFactorSolution()
{
    if (c1 == 1 || c1 == -1 || c2 == 1 || c2 == -1) {
        line("(" + bare(c1) + cleaned(factorLetters(1, false)) + ")(" + bare(c2) + cleaned(factorLetters(2, false)) +
             ")");
        ch04::explain("Each missing coefficient is 1.");
    }
    std::string text = "(" + bare(c1) + ")(" + bare(c2) + ")";
    text += BASE1 + "\x1E" + num(X(1)) + "+" + num(X(2)) + "\x1F";
    if (level >= 2) text += BASE2 + "\x1E" + num(Y(1)) + "+" + num(Y(2)) + "\x1F";
    if (level >= 3) text += BASE3 + "\x1E" + num(Z(1)) + "+" + num(Z(2)) + "\x1F";
    line(cleaned(text));
    ch04::explain(combineNote);
    line(ANS);
    ch04::explain(" Simplify.");
}

void threeFactorSolution()
{
    std::string text = "(" + num(c1) + ")(" + num(c2) + ")(" + num(c3) + ")";
    const auto exponents = [&](const std::string& letter, std::int32_t e1, std::int32_t e2, std::int32_t e3) {
        if (letter.empty()) return;
        text += letter + "\x1E";
        for (std::int32_t e : {e1, e2, e3})
            if (e != 0) text += num(e);
        text += "\x1F";
    };
    exponents(BASE1, X(1), X(2), X(3));
    exponents(BASE2, Y(1), Y(2), Y(3));
    exponents(BASE3, Z(1), Z(2), Z(3));
    line(signedClean(text));
    ch04::explain(combineNote);
    line(ANS);
    ch04::explain(" Simplify.");
}

// The inner coefficient, in its own parentheses when it is negative.
std::string innerCoefficient() { return c2 < 0 ? "(" + num(c2) + ")" : num(c2); }

void powerSolution()
{
    const std::int32_t inner[3] = {X(2), Y(2), Z(2)};
    const std::string letters[3] = {"x", "y", "z"};
    std::string text = MONO1 + "(" + innerCoefficient() + "\x1E!\x1F\x1E\x1F";
    for (int n = 0; n < 3; ++n)
        if (inner[n] != 0) text += letters[n] + sup(num(inner[n]));
    text = signedClean(text + ")" + sup(num(Y(0))));
    // The exponent 1 written out, which the clean-up would have dropped.
    const std::size_t mark = text.find('!');
    if (mark != std::string::npos) text[mark] = '1';
    line(text);
    ch04::explain(" Treat the 2nd coefficient " + num(c2) + " as a base with an exponent of 1");
    text = MONO1 + "(" + innerCoefficient() + sup(num(Y(0)));
    for (int n = 0; n < 3; ++n)
        if (inner[n] != 0) text += std::string(letters[n]) + "\x1E" "R" + bare(Y(0)) + "D(" + num(inner[n]) + ")\x1F";
    colourLine(signedClean(text + ")"));
    ch04::explain(" Use the power rule. Multiply each exponent inside the second pair of parentheses by" +
                  num(Y(0)) + " the exponent outside.");
    text = MONO1 + "(" + num(ch04::power(c2, Y(0)));
    for (int n = 0; n < 3; ++n)
        if (inner[n] != 0) text += letters[n] + sup(num(static_cast<std::int64_t>(inner[n]) * Y(0)));
    line(signedClean(text + ")"));
    ch04::explain(" Simplify the exponents.");
    line(ANS);
    ch04::explain(" Multiply the coefficients and use the Multiplication Rule for the exponents.");
}

}  // namespace

void a406()
{
    ch04::setLevels(5);
    for (std::int32_t n = 0; n <= 8; ++n) {
        X(n) = randomWhole(1, 8);
        Y(n) = randomWhole(1, 8);
        Z(n) = randomWhole(1, 8);
    }
    c1 = ch04::randomSigned(1, 3, 0.7);
    c2 = ch04::randomSigned(1, 3, 0.7);
    c3 = ch04::randomSigned(1, 3, 0.7);
    Y(0) = randomWhole(2, 3);
    const bool early = platform::Rnd() < 0.5;
    BASE1 = early ? "a" : "x";
    BASE2 = early ? "b" : "y";
    BASE3 = early ? "c" : "z";
    // Every type of a level builds the same kind of problem; the type counts towards progress.
    maxTIPE = 5;
    getTIPE();
    if (level <= 3) twoFactors();
    else if (level == 4) threeFactors();
    else powerOfMonomial();
    INSTRUCTIONS = "Simplify.";
    FSF = 1.5;
}

void howtoa406()
{
    skip1line();
    CENTER = "tab2";
    switch (level) {
    case 1:
    case 2:
    case 3: twoFactorSolution(); break;
    case 4: threeFactorSolution(); break;
    case 5: powerSolution(); break;
    default: break;
    }
    ch04::endSolution();
}

}  // namespace vovevez
