// Section 9.8: compound interest (level 1 the final value, level 2 the years, level 3 the deposit),
// exponential decay (level 4 the age of a bone from carbon-14 or the hours until an isotope falls
// to a level) and the half-life of an element (level 5). The keys follow the taught method with
// logarithms rounded as the worked solution rounds them; where the exact computation rounds to
// another answer, that answer is accepted too (ALT(1)). Level 2's key is the exact year, which
// its worked solution reaches as well.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch09/ch09.h"
#include "chapters/ch09/common.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"
#include "tools/calculator.h"

namespace vovevez {

namespace {

using ch09::bare;
using ch09::cleaned;
using ch09::explain;
using ch09::log10Of;
using ch09::kHardBlank;
using ch09::num;
using ch09::numberText;
using ch09::printLine;
using ch09::rounded;
using ch09::signedClean;
using ch09::sup;
using ch09::withoutBlanks;

const std::string hb(1, kHardBlank);
const std::string a0 = "A\x14" "0\x15";

std::string plain(double value) { return platform::LTrim(numberText(value)); }

std::string roundedPlain(double value, void (*routine)(), bool trim = false)
{
    v = plain(value);
    routine();
    if (trim) TRIMit();
    return v;
}

// A whole number as the answers are written: rounded halves to even, cleaned.
std::string wholeText(double value) { return cleaned(num(platform::CLng(value))); }

// The exact answer when it rounds to another text than the key, else nothing.
void alternativeIf(const std::string& exact) { ALT(1) = exact != ANS ? exact : ""; }

double ratePerPeriod() { return pct1 / TIMES; }
std::int32_t periods() { return TIMES * YEARS; }

// lg(1 + i) to six decimals, the taught value of levels 1 and 3.
std::string periodLog() { return rounded(log10Of(1 + ratePerPeriod()), MILLIONth); }

// The years of level 2 as the worked solution finds them, with common logarithms to six decimals
// as levels 1 and 3 take them. Four decimals are too few: log 1.03 = .0128 makes 15.4995 years
// (31 periods less a little) come out 15.5469 and round to another year than the answer. With six,
// every problem of the level rounds to the answer.
struct YearsWorking {
    std::string logP, minusLogA, logG, difference, periodsFound, years;
};
YearsWorking yearsWorking()
{
    YearsWorking w;
    w.logP = rounded(log10Of(AMT9), MILLIONth);
    w.minusLogA = rounded(-log10Of(AMT0), MILLIONth);
    w.logG = rounded(log10Of(1 + ratePerPeriod()), MILLIONth);
    w.difference = rounded(platform::Val(w.logP) + platform::Val(w.minusLogA), MILLIONth);
    w.periodsFound = rounded(platform::Val(w.difference) / platform::Val(w.logG), MILLIONth);
    w.years = rounded(platform::Val(w.periodsFound) / TIMES, MILLIONth);
    return w;
}

std::string interestClause()
{
    return "earns " + num(platform::CLng(pct1 * 100)) + "% annual interest compounded " + how;
}

bool finalValue()
{
    PROBLEM = "You deposit $" + numberText(AMT0) + " into an account that " + interestClause() +
              ". What is the dollar value of the investment after " + num(YEARS) + " years?";
    const double s = log10Of(AMT0) + periods() * platform::Val(periodLog());
    AMT9 = platform::Val(numberText(std::pow(10.0, s)));
    ANS = wholeText(AMT9);
    CPT = ANS;
    alternativeIf(wholeText(AMT0 * std::pow(1 + ratePerPeriod(), periods())));
    INSTRUCTIONS = "Use the compound interest formula. Round answer to the nearest dollar. "
                   "Although not necessary, use logs to solve.";
    return ANS != "0";
}

bool yearsNeeded()
{
    PROBLEM = "You deposit $" + numberText(AMT0) + " into an account that " + interestClause() +
              ". In how many years will the investment be worth $" + numberText(AMT9) + "?";
    // The key from unrounded logarithms: natural logarithms cut to four decimals miss the year
    // in some settings ($1000 to $3000 at 4 % quarterly is 27.6 years, not 27). A year found from
    // coarser logarithms is another answer, so there is no alternative.
    YEARS = platform::CInt(std::log(AMT9 / AMT0) / std::log(1 + ratePerPeriod()) / TIMES);
    ANS = cleaned(num(YEARS));
    CPT = ANS;
    INSTRUCTIONS = "Use the compound interest formula. Round answer to the nearest year.";
    return ANS != "0";
}

bool depositNeeded()
{
    PROBLEM = "How much must you deposit into an account that " + interestClause() +
              " so that the value of the investment after " + num(YEARS) + " years will be $" + numberText(AMT9) +
              "?";
    const double s = log10Of(AMT9) - periods() * platform::Val(periodLog());
    AMT0 = platform::Val(plain(std::pow(10.0, s)));
    ANS = wholeText(AMT0);
    CPT = ANS;
    alternativeIf(wholeText(AMT9 / std::pow(1 + ratePerPeriod(), periods())));
    INSTRUCTIONS = "Use the compound interest formula. Round answer to the nearest dollar.";
    return ANS != "0";
}

const std::string decayFormula = "Use the exponential decay equation: A=" + a0 + "(0.5)" + sup("t\\k");

// log(A / A0) and log .5 to four decimals, trailing zeros dropped, as the decay answers use them.
std::string ratioLog() { return roundedPlain(log10Of(AMT9 / AMT0), TENthousandth, true); }
std::string halfLog() { return roundedPlain(log10Of(0.5), TENthousandth, true); }

bool decayTime()
{
    const double exactPeriods = std::log(AMT9 / AMT0) / std::log(0.5);
    if (TIPE == 1) {
        TIMES = 5570;
        PROBLEM = "Carbon-14 has a half-life of k=5570 years. A bone that originally contained" + numberText(AMT0) +
                  " mg of carbon-14 now has" + numberText(AMT9) + " mg. Find the age t of the bone." + decayFormula;
        YEARS = platform::CInt(platform::Val(ratioLog()) * 5570 / platform::Val(halfLog()));
        if (YEARS < 100) return false;
        INSTRUCTIONS = "Round your answer to the nearest year.";
    } else {
        TIMES = static_cast<std::int16_t>(randomWhole(5, 9));
        PROBLEM = "An isotope has a half-life of k=" + num(TIMES) + " hours. If a patient is injected with " +
                  numberText(AMT0) + " mg in how many hours will the level reach" + numberText(AMT9) + " mg?" +
                  decayFormula;
        YEARS = platform::CInt(TIMES * platform::Val(ratioLog()) / platform::Val(halfLog()));
        INSTRUCTIONS = "Round your answer to the nearest hour.";
    }
    ANS = bare(YEARS);
    CPT = ANS;
    const std::int32_t exact = platform::CLng(TIMES * exactPeriods);
    // Less than half an hour rounds to 0 hours, which answers nothing: draw again.
    if (YEARS == 0 || exact == 0) return false;
    alternativeIf(platform::LTrim(num(exact)));
    return true;
}

bool halfLife()
{
    ZEROexp = "yes";
    ONEexp = "yes";
    YEARS = static_cast<std::int16_t>(randomWhole(1, 5));
    PROBLEM = "A solution contains " + numberText(AMT0) + " mg of an element. " + num(YEARS) +
              " years later, the solution has only " + numberText(AMT9) +
              " mg of the element remaining. What is the half-life (to the nearest hundredth) k of the element? " +
              decayFormula;
    ANS = roundedPlain(YEARS * platform::Val(halfLog()) / platform::Val(ratioLog()), hundredTH);
    CPT = ANS;
    alternativeIf(roundedPlain(YEARS * std::log(0.5) / std::log(AMT9 / AMT0), hundredTH));
    return true;
}

bool decayAttempt()
{
    AMT0 = randomWhole(1, 20);
    redrawWhile(
        RedrawRule::keepAnswerRight, [] { AMT9 = randomWhole(1, 20); }, [] { return AMT9 == AMT0; });
    if (AMT9 > AMT0) SWAP(AMT0, AMT9);
    return level == 4 ? decayTime() : halfLife();
}

bool interestAttempt()
{
    AMT0 = 1000 * randomWhole(1, 5);
    YEARS = static_cast<std::int16_t>(randomWhole(1, 5));
    AMT9 = 1000 * randomWhole(1, 5);
    if (AMT9 < AMT0) SWAP(AMT0, AMT9);
    maxTIPE = level == 4 ? 2 : 3;
    getTIPE();
    const std::int32_t j = TIPE - 1;
    how = s(j);
    TIMES = static_cast<std::int16_t>(platform::Val(platform::Mid("020412", 2 * j + 1, 2)));
    redrawWhile(
        RedrawRule::keepAnswerRight, [] { pct1 = randomWhole(1, 6) * TIMES / 100.0; },
        [] { return pct1 > 0.25; });
    ALT(1) = "";
    switch (level) {
    case 1: return finalValue();
    case 2: return yearsNeeded();
    case 3: return depositNeeded();
    case 4:
    case 5: return decayAttempt();
    default: return true;
    }
}

}  // namespace

void a908()
{
    ch09::setLevels(5);
    s(0) = "semi-annually";
    s(1) = "quarterly";
    s(2) = "monthly";
    retryUntil(RedrawRule::keepAnswerRight, interestAttempt);
}

namespace {

// The first two steps of the compound-interest levels: the formula and what its letters mean.
void interestFormula()
{
    printLine("P=A(1+i)" + sup("n"));
    explain("The compound interest formula uses P=final value, A=initial amount, i=interest rate per period and "
            "n=total number of periods.");
}

std::string rateLine()
{
    return withoutBlanks("i=" + numberText(pct1) + "\\" + num(TIMES) + "=" + numberText(ratePerPeriod()));
}
std::string periodsLine() { return withoutBlanks("n=" + num(TIMES) + "{" + num(YEARS) + "}=" + num(periods())); }
std::string growth() { return numberText(1 + ratePerPeriod()); }
std::string logClean(const std::string& text) { return cleaned(withoutBlanks(text)); }

void antilogHint(const std::string& logarithm)
{
    explain("Find the antilog of " + logarithm + "\r" + "Calculator: enter " + logarithm + " then press 10" + sup("x"));
    SHOWtheCALC();
}

void finalValueSteps()
{
    interestFormula();
    skip1line();
    printLine("A=" + numberText(AMT0));
    printLine(how + num(TIMES) + "\\yr");
    printLine(rateLine());
    printLine("years=" + num(YEARS));
    printLine(periodsLine());
    printLine("P=?");
    explain("Identify A,n, and i");
    pbY = pbyLAST;
    CENTER = "tab2.5";
    const std::string n = num(periods());
    printLine(signedClean("P=" + numberText(AMT0) + "(1" + numberText(ratePerPeriod()) + ")" + sup(n)));
    explain("Substitute in the formula.");
    printLine(logClean("log" + hb + "P=log" + hb + numberText(AMT0) + hb + "+" + hb + "log" + hb + "(" + growth() +
                       ")" + sup(n)));
    printLine(logClean("log" + hb + "P=log" + hb + numberText(AMT0) + hb + "+" + hb + n + hb + "log" + hb + "(" +
                       growth() + ")"));
    explain("Take the log of each side and simplify.");
    CENTER = "tab2.5";
    AMT0 = log10Of(AMT0);
    p = rounded(AMT0, MILLIONth, true);
    Q = rounded(log10Of(1 + ratePerPeriod()), MILLIONth);
    printLine(logClean("log" + hb + "P=" + hb + p + hb + "+" + hb + n + "(" + Q + ")"));
    AMT8 = periods() * platform::Val(Q);
    Q = rounded(AMT8, MILLIONth);
    printLine(logClean("log" + hb + "P=" + hb + p + hb + "+" + hb + Q));
    printLine(logClean("log" + hb + "P=" + hb + p + hb + "+" + hb + Q));
    AMT9 = AMT8 + AMT0;
    Q = rounded(AMT9, MILLIONth);
    printLine(logClean("log" + hb + "P=" + hb + Q));
    explain("Simplify the logs on the right.");
    printLine("P=" + ANS);
    antilogHint(Q);
}

void yearsSteps()
{
    interestFormula();
    printLine("A=" + numberText(AMT0));
    printLine("P=" + numberText(AMT9));
    printLine(how + num(TIMES) + "\\year");
    printLine(rateLine());
    printLine("n=?");
    printLine(withoutBlanks("years=n\\" + num(TIMES)));
    explain("Identify A,n, and i\rTo find years: solve for n and divide by " + num(TIMES));
    printLine(signedClean("P=" + numberText(AMT0) + "(1" + numberText(ratePerPeriod()) + ")" + sup("n")));
    explain("Substitute in the formula.");
    const YearsWorking w = yearsWorking();
    pbY = pbyLAST;
    CENTER = "tab3";
    const std::string logP = "log" + hb + numberText(AMT9), logA = "log" + hb + numberText(AMT0);
    const std::string logG = "log" + hb + "(" + growth() + ")";
    for (const std::string& line :
         {logP + "=" + logA + hb + "+" + hb + logG + sup("n"), logP + "=" + logA + hb + "+n" + hb + logG,
          logP + "-" + logA + hb + "=n" + hb + logG, "\\" + logP + "-" + logA + "/" + hb + logG + "\\=\\" + hb + "n\\"}) {
        printLine(logClean(line), 0.8);
        PAWS();
    }
    skipHALFline();
    CENTER = "tab2.5";
    printLine(logClean("\\n=\\" + w.logP + w.minusLogA + " / " + w.logG + "\\"), 0.8);
    explain("evaluate the logs.");
    NEXTO();
    printLine("\\=\\" + w.difference + " / " + w.logG + "\\", 0.8);
    explain("Simplify.");
    NEXTO();
    skipHALFline();
    printLine("=" + w.periodsFound, 0.8);
    CENTER = "tab2.5";
    skipHALFline();
    // The periods found, divided, are the years: the years stand on the left.
    printLine("years=" + w.periodsFound + "\\" + num(TIMES) + "=" + w.years, 0.8);
    explain("Divide.");
    NEXTO();
    printLine(std::string(3, kHardBlank) + "years=" + ANS, 0.8);
    explain("Since interest is compounded " + how + ", divide n by " + num(TIMES) + " to get the years.");
}

void depositSteps()
{
    interestFormula();
    skip1line();
    printLine("A=?");
    printLine(how + num(TIMES) + "\\year");
    printLine(rateLine());
    printLine("years=" + num(YEARS));
    printLine(periodsLine());
    printLine("P=" + numberText(AMT9));
    explain("Identify A,n,i and P");
    pbY = pbyLAST;
    CENTER = "tab2.5";
    const std::string n = num(periods());
    printLine(signedClean(numberText(AMT9) + "=A(1" + numberText(ratePerPeriod()) + ")" + sup(n)));
    explain("Substitute in the formula.");
    printLine(logClean("log" + hb + numberText(AMT9) + "=log" + hb + "A+" + hb + "log" + hb + "(" + growth() + ")" +
                       sup(n)));
    printLine(logClean("log" + hb + numberText(AMT9) + "=log" + hb + "A" + hb + "+" + hb + n + hb + "log" + hb + "(" +
                       growth() + ")"));
    explain("Take the log of each side and simplify.");
    CENTER = "tab3";
    AMT9 = log10Of(AMT9);
    p = rounded(AMT9, MILLIONth, true);
    Q = rounded(log10Of(1 + ratePerPeriod()), MILLIONth);
    printLine(logClean(p + "=log" + hb + "A" + hb + hb + "+" + hb + n + "(" + Q + ")"));
    AMT8 = periods() * platform::Val(Q);
    Q = rounded(AMT8, MILLIONth);
    printLine(logClean(p + "=log" + hb + "A" + hb + hb + "+" + hb + Q));
    printLine(p + numberText(-platform::Val(Q)) + "=" + hb + "log" + hb + "A" + hb);
    AMT0 = AMT9 - AMT8;
    Q = rounded(AMT0, MILLIONth);
    printLine(logClean("log" + hb + "A=" + hb + Q));
    explain("Simplify.");
    printLine("A=" + ANS);
    antilogHint(Q);
}

// A half-life, or the time t over the half-life, in the exponent of (0.5).
std::string decayPower(const std::string& exponent) { return "(0.5)" + sup(exponent); }

// The column of the working beside the variables.
const std::string decayWorkingColumn = "tab2";

// The variables, one a row in the first column: the amounts, then the time and the half-life rows.
// Returns the row below the column when one of its rows reaches into the working column, else 0.
// Only the half-life row can ("k=5570 (1/2 life)" of the carbon-14 problems), and the working line
// beside it is the first that stands taller than a row; that line then starts below the column,
// so that the two are not drawn over one another.
std::int32_t identifyDecay(const std::string& timeRow, const std::string& halfLifeRow)
{
    double right = 0;
    for (const std::string& row : {"A=" + numberText(AMT9), a0 + "=" + numberText(AMT0), timeRow, halfLifeRow}) {
        printLine(row);
        right = std::max<double>(right, pbX0);
    }
    return right > problemBoxColumnX(decayWorkingColumn) ? pbY : 0;
}

// The substitution and the division by A0 shared by both decay levels; `exponent` is t\k or t\k
// with the given number in place.
void substituteDecay(const std::string& exponent)
{
    pbY = pbyLAST;
    CENTER = decayWorkingColumn;
    printLine(withoutBlanks(numberText(AMT9) + "=" + numberText(AMT0) + decayPower(exponent)));
    explain("Substitute for the variables.");
    printLine(withoutBlanks(numberText(AMT9) + "\\" + numberText(AMT0) + "=" + decayPower(exponent)));
    p = roundedPlain(AMT9 / AMT0, TENthousandth, true);
    printLine(withoutBlanks(p + "=" + decayPower(exponent)));
    explain("Divide both sides by" + numberText(AMT0) + " and simplify.");
}

void decayTimeSteps()
{
    const std::string k = num(TIMES);
    const std::int32_t belowVariables = identifyDecay("t=?", withoutBlanks("k=" + k) + " (1\\2 life)");
    explain("Identify the variables A and " + a0);
    substituteDecay("t\\" + k);
    pbY = std::max(pbY, belowVariables);
    printLine(withoutBlanks("\\log" + hb + p + "\\=\\t/" + k + "\\log(0.5)\\"), 0.8);
    skipHALFline();
    printLine("\\" + k + hb + "log" + hb + p + "/log(0.5)\\=\\t\\", 0.8);
    explain("Take the log of each side and simplfy.");
    pbY = pbyLAST;
    CENTER = "tab3.5";
    p = roundedPlain(log10Of(platform::Val(p)), TENthousandth, true);
    Q = roundedPlain(log10Of(0.5), TENthousandth, true);
    printLine("\\" + k + "(" + p + ")/" + Q + "\\=\\t\\", 0.8);
    explain("Evaluate the logarithms.");
    p = rounded(TIMES * platform::Val(p), TENthousandth, true);
    skip1line();
    printLine("\\" + p + "/" + Q + "\\=\\t\\", 0.8);
    skip1line();
    printLine(ANS + "=t");
    explain("Simplify.");
}

void halfLifeSteps()
{
    const std::string t = num(YEARS);
    const std::int32_t belowVariables = identifyDecay("t=" + t, "k=? (1\\2 life)");
    explain("Identify the variables A and " + a0);
    substituteDecay(t + "\\k");
    pbY = std::max(pbY, belowVariables);
    printLine(withoutBlanks("\\log" + hb + p + "\\=\\" + t + "/k\\log(0.5)\\"), 0.8);
    skipHALFline();
    printLine("\\k=\\" + t + "log(0.5)/log" + hb + p + "\\", 0.8);
    explain("Take the log of each side and simplfy.");
    p = "\\k=\\" + t + "(" + roundedPlain(log10Of(0.5), TENthousandth) + ")/";
    Q = roundedPlain(log10Of(AMT9 / AMT0), TENthousandth) + "\\";
    skipHALFline();
    printLine(p + Q, 0.8);
    explain("Evaluate the logarithms.");
    p = roundedPlain(log10Of(0.5) * YEARS, TENthousandth);
    pbY = pbyLAST;
    CENTER = "tab3.5";
    skip1line();
    printLine("\\" + p + "/" + Q + "=\\k\\", 0.8);
    skip1line();
    printLine(ANS + "=k");
    explain("Simplify.");
}

}  // namespace

void howtoa908()
{
    pbyLAST = static_cast<std::int16_t>(pbY);
    CENTER = "tab.5";
    switch (level) {
    case 1: finalValueSteps(); break;
    case 2: yearsSteps(); break;
    case 3: depositSteps(); break;
    case 4: decayTimeSteps(); break;
    case 5: halfLifeSteps(); break;
    default: break;
    }
    ch09::endSolution();
}

}  // namespace vovevez
