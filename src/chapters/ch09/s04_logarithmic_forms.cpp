// Section 9.4: exponential and logarithmic forms. Level 1 writes b^e = n as a logarithm, level 2
// a logarithm as b^e = n, level 3 evaluates log_b n, level 4 solves log_b x = e, levels 5 and 6
// solve log x = c and ln x = c to the nearest hundredth. The base stays in BASE, e in EXP1, n in
// AMT1, c in EXP0 and x = 10^c or e^c in AMT0 for the worked solution.
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch09/ch09.h"
#include "chapters/ch09/common.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"
#include "tools/calculator.h"

namespace vovevez {

namespace {

using ch09::baseText;
using ch09::cleaned;
using ch09::explain;
using ch09::kHardBlank;
using ch09::logOfBase;
using ch09::num;
using ch09::numberText;
using ch09::printLine;
using ch09::sup;

const std::string hardBlank(1, kHardBlank);

// Levels 1 to 4: the exponent follows the type, n = b^e.
void formLevel()
{
    maxTIPE = 5;
    getTIPE();
    EXP1 = TIPE - 1;
    AMT1 = static_cast<std::int32_t>(std::lround(std::pow(BASE, EXP1)));
    // The exponents 0 and 1 are the point of these problems (b^0 = 1, b^1 = b): the clean-up keeps
    // them in the record and in the student's answer.
    if (level != 3) {
        ONEexp = "yes";
        ZEROexp = "yes";
    }
    switch (level) {
    case 1:
        PROBLEM = cleaned(baseText() + sup(num(EXP1)) + "=" + num(AMT1));
        ANS = cleaned(logOfBase() + num(AMT1) + "=" + num(EXP1));
        CPT = cleaned("log^{" + baseText() + "}" + num(AMT1) + "=" + num(EXP1));
        INSTRUCTIONS = "Write the exponential expression in logarithmic form.";
        break;
    case 2:
        PROBLEM = cleaned(logOfBase() + num(AMT1) + "=" + num(EXP1));
        ANS = cleaned(baseText() + sup(num(EXP1)) + "=" + num(AMT1));
        CPT = cleaned(baseText() + "^{" + num(EXP1) + "}=" + num(AMT1));
        INSTRUCTIONS = "Write the logarithmic expression in exponential form.";
        break;
    case 3:
        PROBLEM = cleaned(logOfBase() + num(AMT1));
        ANS = cleaned(num(EXP1));
        CPT = ANS;
        INSTRUCTIONS = "Evaluate";
        break;
    default:
        PROBLEM = cleaned(logOfBase() + "x" + hardBlank + "=" + hardBlank + num(EXP1));
        ANS = cleaned(num(AMT1));
        CPT = ANS;
        INSTRUCTIONS = "Solve for x";
        break;
    }
}

// -value, with 0 kept as a plain 0 (no negative zero in the number text).
double negativeOf(double value) { return -value + 0.0; }

// Level 5: c for log x = c by type; false when the draw does not fit the type.
bool commonLogExponent()
{
    maxTIPE = 6;
    getTIPE();
    BASE = 10;
    switch (TIPE) {
    case 1: EXP0 = randomWhole(0, 99) / 100.0; return true;
    case 2:
        EXP0 = randomWhole(0, 99) / 10.0;
        return EXP0 > 1 && EXP0 < 2;
    case 3: EXP0 = negativeOf(randomWhole(0, 99) / 10.0); return true;
    case 4: EXP0 = randomWhole(1, 3); return true;
    case 5: EXP0 = randomWhole(0, 9) / 10.0; return true;
    default: EXP0 = 0; return true;
    }
}

// Level 6: c for ln x = c by type. Type 3 is the negative twin of type 1, as type 4 is of type 2.
bool naturalLogExponent()
{
    maxTIPE = 5;
    getTIPE();
    switch (TIPE) {
    case 1:
        EXP0 = randomWhole(0, 99) / 100.0;
        return EXP0 != 0;
    case 2: EXP0 = randomWhole(2, 4); return true;
    case 3: EXP0 = negativeOf(randomWhole(1, 99) / 100.0); return true;
    case 4: EXP0 = -randomWhole(2, 4); return true;
    default: EXP0 = 0; return true;
    }
}

// x = 10^c or e^c rounded to hundredths into ANS and CPT; false when x is so small that its number
// text takes the exponent form or that it rounds to .00 (no answer to the nearest hundredth).
bool solvedForX(const std::string& letters)
{
    AMT0 = level == 5 ? std::pow(10.0, EXP0) : std::pow(E, EXP0);
    PROBLEM = cleaned(letters + hardBlank + "x" + hardBlank + "=" + hardBlank + numberText(EXP0));
    if (needsENotation(AMT0)) return false;
    const std::string hundredths = ch09::rounded(AMT0, hundredTH);
    if (platform::Val(hundredths) == 0) return false;
    ANS = cleaned(hundredths);
    CPT = ANS;
    INSTRUCTIONS = "Solve for x. Round to the nearest hundredth.";
    return true;
}

bool formAttempt()
{
    BASE = randomWhole(2, 11);
    EXP1 = randomWhole(0, 4);
    if (level <= 4) {
        formLevel();
        return true;
    }
    if (level == 5) return commonLogExponent() && solvedForX("log");
    return naturalLogExponent() && solvedForX("ln");
}

}  // namespace

void a904()
{
    ch09::setLevels(6);
    retryUntil(RedrawRule::keepAnswerRight, formAttempt);
    CPTval = "yes";
}

namespace {

void toLogarithmicForm()
{
    printLine(cleaned("log" + hardBlank + "=" + hardBlank + num(EXP1)));
    explain("The log is the exponent. Start with log=" + num(EXP1));
    printLine(cleaned(logOfBase() + hardBlank + "=" + hardBlank + num(EXP1)));
    explain("Show the base as a subscript");
    printLine(cleaned(logOfBase() + num(AMT1) + hardBlank + "=" + hardBlank + num(EXP1)));
    explain("Insert the result after the log.");
}

void toExponentialForm()
{
    printLine(cleaned(baseText()));
    explain("Start with the base" + baseText());
    // The exponent is still open: the line ends raised.
    printLine(cleaned(baseText() + "\x1E" + num(EXP1) + "\x1E"));
    explain("For the exponent use the log:" + num(EXP1));
    printLine(cleaned(baseText() + sup(num(EXP1)) + "=" + num(AMT1)));
    explain("Finish with the result.");
}

void evaluateByEqualBases()
{
    printLine(cleaned(logOfBase() + num(AMT1) + "=x"));
    explain("Call the result x");
    printLine(cleaned(baseText()));
    explain("Change the expression to exponential form. Start with the base" + baseText());
    printLine(cleaned(baseText() + "\x1Ex\x1E"));
    explain("For the exponent use the log: x ");
    printLine(cleaned(baseText() + sup("x") + "=" + num(AMT1)));
    explain("Finish with the result.");
    printLine(cleaned(baseText() + sup("x") + "=" + baseText() + sup(ANS)));
    explain("The left side has a base=" + baseText() + ". Rewrite the right side using a base=" + baseText());
    printLine("x=" + ANS);
    explain("Since the bases are equal the exponents must also be equal.");
}

void solveByExponential()
{
    printLine(cleaned(baseText() + sup(num(EXP1)) + hardBlank + "=" + hardBlank + "x"));
    explain("Rewrite the expression as an exponential.");
    printLine(cleaned(baseText() + sup(num(EXP1)) + hardBlank + "=" + ANS));
    explain("Evaluate the exponential.");
}

// Levels 5 and 6: the exponential form, then x from the calculator, then x rounded.
void solveWithCalculator()
{
    const bool common = level == 5;
    const std::string base = common ? baseText() : "e";
    const std::string power = base + sup(numberText(EXP0)) + hardBlank;
    CENTER = "";
    printLine(cleaned(power + "=" + hardBlank + "x"));
    explain(common ? "Rewrite the expression as an exponential."
                   : "Rewrite the expression as an exponential.The base is e for ln (natural logs).");
    SHOWtheCALC();
    const std::string key = common ? "click the 10" + sup("x") + "  button. " : "click the e" + sup("x") + " button. ";
    explain("Use the calculator to evaluate the exponential. First enter the exponent" + numberText(EXP0) + " then " +
            key + "Round the result to the nearest hundredth.");
    AMT0 = common ? std::pow(10.0, EXP0) : std::pow(E, EXP0);
    printLine(cleaned(power + "=" + numberText(AMT0)));
    PAWS();
    printLine(cleaned(power + "=" + ANS));
}

}  // namespace

void howtoa904()
{
    ZEROexp = "yes";
    ONEexp = "yes";
    skip1line();
    CENTER = "tab1.5";
    switch (level) {
    case 1: toLogarithmicForm(); break;
    case 2: toExponentialForm(); break;
    case 3: evaluateByEqualBases(); break;
    case 4: solveByExponential(); break;
    case 5:
    case 6: solveWithCalculator(); break;
    default: break;
    }
    ch09::endSolution();
}

}  // namespace vovevez
