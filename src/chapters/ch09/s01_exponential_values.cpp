// Section 9.1: the value of an exponential function at one x. Levels 1 and 2 b^x at x = 0..3 and
// x = 0..-3, level 3 b^-x, level 4 b^(x+c), levels 5 and 6 (1/b)^x, level 7 e^x and level 8
// e^x + c rounded to thousandths. The answer is a whole number, a unit fraction 1/n or a decimal.
// The base stays in BASE, x in X(1) and c in X(2) for the worked solution.
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch09/ch09.h"
#include "chapters/ch09/common.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"
#include "tools/calculator.h"

namespace vovevez {

namespace {

using ch09::bare;
using ch09::baseText;
using ch09::cleaned;
using ch09::explain;
using ch09::kHardBlank;
using ch09::num;
using ch09::numberText;
using ch09::printLine;
using ch09::signedClean;
using ch09::sup;

const std::string hardBlank(1, kHardBlank);

void answerOne()
{
    ANS = "1";
    CPT = "1";
}

void wholeAnswer()
{
    ANS = cleaned(num(Y(1)));
    CPT = ANS;
}

void fractionAnswer()
{
    ANS = cleaned("1/" + num(Y(1)));
    CPT = cleaned("\\1\\/\\" + num(Y(1)) + "\\");
}

std::string evaluateAt() { return cleaned("Evaluate:f(" + num(X(1)) + ")"); }

std::string evaluateRounded() { return "Evaluate f(" + bare(X(1)) + ") to the nearest thousandth."; }

std::string powerOfX() { return "f(x) =" + baseText() + sup("x"); }
std::string powerOfMinusX() { return "f(x) =" + baseText() + sup("-x"); }
std::string reciprocalPower() { return cleaned("\\f(x)=\\()#1/" + baseText() + "\\" + sup("x") + "/\\"); }
std::string eToTheX() { return "f(x)" + hardBlank + "=" + hardBlank + "e" + sup("x"); }

// b^|exponent| as a whole number.
std::int32_t wholePower(std::int32_t exponent)
{
    return static_cast<std::int32_t>(std::lround(std::pow(BASE, std::abs(exponent))));
}

// Levels 1, 2, 3, 5 and 6: x follows from the type.
void typedLevel()
{
    maxTIPE = 4;
    getTIPE();
    X(1) = TIPE - 1;
    Y(1) = wholePower(X(1));
    const bool oddType = TIPE == 1 || TIPE == 3;
    if (level == 2 || level == 5 || (level == 3 && oddType)) X(1) = -X(1);
    const bool fraction = level == 2 || level == 6 || (level == 3 && !oddType);
    if (X(1) == 0) answerOne();
    else if (fraction) fractionAnswer();
    else wholeAnswer();
    INSTRUCTIONS = evaluateAt();
    PROBLEM = level <= 2 ? powerOfX() : level == 3 ? powerOfMinusX() : reciprocalPower();
}

// Level 4: b^(x+c); false when the draw does not fit the type or the power passes 1000.
bool shiftedExponentLevel()
{
    maxTIPE = 6;
    getTIPE();
    X(2) = ch09::randomSigned(1, 3);
    const std::int32_t s = X(1) + X(2);
    Y(1) = wholePower(s);
    if (Y(1) > 1000) return false;
    PROBLEM = signedClean("f(x) =" + baseText() + sup("x" + num(X(2))));
    INSTRUCTIONS = evaluateAt();
    switch (TIPE) {
    case 1:
    case 4:
        if (s != 0) return false;
        answerOne();
        return true;
    case 2:
    case 5:
        if (s <= 0) return false;
        wholeAnswer();
        return true;
    default:
        if (s >= 0) return false;
        fractionAnswer();
        return true;
    }
}

// Levels 7 and 8 choose x by type: types 1 and 3 one sign, 2 and 4 the other, 5 zero. False when
// the draw does not fit.
bool exponentOfE()
{
    maxTIPE = 5;
    getTIPE();
    if (TIPE == 5) return X(1) == 0;
    if (X(1) == 0) return false;
    if (TIPE == 2 || TIPE == 4) X(1) = -X(1);
    return true;
}

// e^x rounded to thousandths into ANS and CPT; false when e^x cannot be written as a decimal.
bool roundedAnswer(double value)
{
    if (needsENotation(std::exp(X(1)))) return false;
    v = numberText(value);
    thousandTH();
    ANS = v;
    CPT = v;
    return true;
}

bool eLevel()
{
    if (!exponentOfE()) return false;
    if (X(1) == 0) {
        answerOne();
    } else {
        DEC1 = std::exp(X(1));
        if (!roundedAnswer(DEC1)) return false;
    }
    PROBLEM = eToTheX();
    INSTRUCTIONS = evaluateRounded();
    return true;
}

bool eShiftedLevel()
{
    X(2) = ch09::randomSigned(1, 3);
    if (!exponentOfE()) return false;
    X(1) = -X(1);
    if (X(1) == 0) {
        ANS = cleaned(num(X(2) + 1));
        CPT = ANS;
    } else {
        DEC1 = std::exp(X(1)) + X(2);
        if (!roundedAnswer(DEC1)) return false;
    }
    PROBLEM = signedClean(eToTheX() + num(X(2)));
    INSTRUCTIONS = evaluateRounded();
    return true;
}

bool valueAttempt()
{
    BASE = randomWhole(2, 6);
    X(1) = randomWhole(0, 7);
    switch (level) {
    case 4: return shiftedExponentLevel();
    case 7: return eLevel();
    case 8: return eShiftedLevel();
    default: typedLevel(); return true;
    }
}

}  // namespace

void a901()
{
    ch09::setLevels(8);
    retryUntil(RedrawRule::keepAnswerRight, valueAttempt);
    CPTval = "yes";
}

namespace {

std::string powerText(double value) { return numberText(std::pow(BASE, value)); }

// The first lines of levels 1 and 2: the function, then x replaced.
void replaceX()
{
    printLine(powerOfX());
    printLine(cleaned("f(" + num(X(1)) + ") = " + baseText() + sup(num(X(1)))));
    explain("Replace x with " + num(X(1)));
}

// 1 over b to the positive power `exponent`, then its value; `prefix` stands before the fraction.
void positiveExponentFraction(const std::string& prefix, std::int32_t exponent, const std::string& why)
{
    printLine(cleaned("\\" + prefix + "\\1/" + baseText() + sup(num(exponent)) + "\\"));
    explain(why);
    printLine(cleaned("\\" + prefix + "\\1/" + powerText(exponent) + "\\"));
}

void negativeExponentOfX()
{
    skip1line();
    printLine(powerOfMinusX());
    printLine(cleaned("f(" + num(X(1)) + ") = " + baseText() + sup("-(" + num(X(1)) + ")")));
    explain("Replace x with " + num(X(1)));
    if (TIPE == 1 || TIPE == 3) {
        printLine(cleaned("f(" + num(X(1)) + ") = " + baseText() + sup(num(-X(1)))));
        explain("Simplify the exponent.");
        printLine(cleaned("f(" + num(X(1)) + ") = " + ANS));
    } else {
        positiveExponentFraction("=", X(1), "Rewrite using a positive exponent.");
    }
}

void shiftedExponent()
{
    const std::int32_t s = X(1) + X(2);
    printLine(PROBLEM);
    printLine(signedClean("f(" + num(X(1)) + ") = " + baseText() + sup(num(X(1)) + num(X(2)))));
    explain("Replace x with " + num(X(1)));
    skip1line();
    printLine(cleaned("f(" + num(X(1)) + ") =" + baseText() + sup(num(s) + hardBlank)));
    explain("Simplify the exponent.");
    skip1line();
    if (s >= 0)
        printLine(cleaned("f(" + num(X(1)) + ")  = " + ANS));
    else
        positiveExponentFraction("f(" + num(X(1)) + ") =", -s, "Rewrite using a positive exponent.");
}

void reciprocalBase()
{
    printLine("f(x) =(" + baseText() + sup("-1") + ")" + sup("x"));
    explain("Rewrite the function using a negative exponent.");
    printLine(cleaned("f(" + num(X(1)) + ") = (" + baseText() + sup("-1") + ")" + sup(num(X(1)))));
    explain("Replace x with " + num(X(1)));
    printLine(cleaned("f(" + num(X(1)) + ") = " + baseText() + sup(num(-X(1)))));
    explain(" Multiply the exponents.");
    if (level == 5)
        printLine(cleaned("f(" + num(X(1)) + ") = " + ANS));
    else if (X(1) == 0)
        printLine(cleaned("f(" + num(X(1)) + ") =1"));
    else
        positiveExponentFraction("f(" + num(X(1)) + ") =", X(1), "Write as a fraction");
}

// Levels 7 and 8: the calculator gives e^x, the answer is that value (plus c) rounded.
std::string powerOfE()
{
    const bool shifted = level == 8;
    skip2lines();
    CENTER = "";
    const std::string at = "f(" + bare(X(1)) + ")";
    const std::string withConstant = shifted ? num(X(2)) : "";
    const std::string replaced = at + hardBlank + "=" + hardBlank + "e" + sup(num(X(1)));
    printLine(shifted ? signedClean(replaced + withConstant) : cleaned(replaced));
    explain("Replace x with " + num(X(1)));
    if (X(1) == 0) {
        const std::string one = at + hardBlank + "=" + hardBlank + "1";
        printLine(shifted ? cleaned(signedClean(one + withConstant)) : cleaned(one));
        explain("e to the zero power =1");
    } else {
        SHOWtheCALC();
        explain("Use the calculator. Enter the exponent " + num(X(1)) + " first, then click on the e" + sup("x") +
                " (exponential) button.");
        DEC1 = std::exp(X(1));
        const std::string value = at + "=" + numberText(DEC1);
        printLine(shifted ? signedClean(value + withConstant) : value);
    }
    printLine(at + "=" + ANS);
    return shifted ? "Combine. Round to the nearest thousandth." : "Round to the nearest thousandth.";
}

}  // namespace

void howtoa901()
{
    ZEROexp = "yes";
    ONEexp = "yes";
    CENTER = "tab3";
    std::string last = "Evaluate.";
    switch (level) {
    case 1:
        replaceX();
        printLine(cleaned("f(" + num(X(1)) + ") = " + ANS));
        break;
    case 2:
        replaceX();
        skip1line();
        positiveExponentFraction("=", -X(1), "Rewrite using a positive exponent.");
        break;
    case 3: negativeExponentOfX(); break;
    case 4: shiftedExponent(); break;
    case 5:
    case 6: reciprocalBase(); break;
    case 7:
    case 8: last = powerOfE(); break;
    default: last.clear(); break;
    }
    if (!last.empty()) explain(last);
    ch09::endSolution();
    ZEROexp = "";
    ONEexp = "";
}

}  // namespace vovevez
