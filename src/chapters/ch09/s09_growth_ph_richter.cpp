// Section 9.9: word problems on continuous growth (level 1 the population in a given year, level 2
// the years until a population, level 3 the doubling time), the pH of a solution and its
// hydrogen-ion concentration (levels 4 and 5) and the magnitude of an earthquake on the Richter
// scale (level 6). Each level is one kind of problem; the answer is a plain number, compared by
// value too. The numbers stay in pct1, AMT0, AMT1, YEARS, AMT9 and Amt for the worked solution.
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch09/ch09.h"
#include "chapters/ch09/common.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch09::cleaned;
using ch09::explain;
using ch09::log10Of;
using ch09::kHardBlank;
using ch09::num;
using ch09::numberText;
using ch09::printLine;
using ch09::rounded;
using ch09::sup;

const std::string hb(1, kHardBlank);
// The literal is split because a hex escape takes in every hex digit that follows it: written in
// one piece, the 0 would become part of \x14 instead of standing as a character of its own.
const std::string a0 = "A\x14" "0\x15";
// Uses a0, so it must stay below it: namespace-level strings of one source file are initialised in
// the order in which they are written.
const std::string growthFunction = "A=" + a0 + "e" + sup("rt");
const std::string hPlus = "H" + sup("+");

// The amplitude of the Richter problem just built. Amt hands it over too, but printing the
// instructions uses Amt as its work value, so the worked solution takes it from here.
double shownAmplitude = 0;


// The growth factor e^(rt) to four decimals, trailing zeros dropped.
std::string growthFactor() { return rounded(std::exp(YEARS * pct1), TENthousandth, true); }

// A population rounded to the nearest thousand, as the answers write it.
std::string toThousands(std::int32_t people)
{
    // THOUSAND and FILTER work on the shared v, so the number goes in first and the result is read
    // back last. Whatever v held before the call is lost.
    v = numberText(people);
    THOUSAND();
    FILTER();
    return v;
}

// Reads AMT0 and pct1, so drawPopulation has to run first. pct1 is a fraction and is multiplied by
// 100 for the sentence: .03 is shown as 3.
std::string populationOpening()
{
    return "The population of a city " + a0 + " in 1995 was " + numberText(AMT0) +
           ". Assume the population increases continuously at the rate of" + numberText(100 * pct1) + "% per year, ";
}

void drawPopulation()
{
    pct1 = randomWhole(2, 5) / 100.0;
    AMT0 = randomWhole(100, 997) * 1000.0;
    YEARS = static_cast<std::int16_t>(randomWhole(10, 19));
    // The population is built from the four-decimal factor that the worked solution prints, not
    // from the full exponential. With 200000 people, 3% and 10 years, e^.3 becomes 1.3499 and AMT1
    // becomes 269980.
    AMT1 = platform::CLng(AMT0 * platform::Val(growthFactor()));
}

void populationInYear()
{
    drawPopulation();
    PROBLEM = populationOpening() + "predict the population in " + num(YEARS + 1995) + ".\r Use the growth function " +
              growthFunction;
    INSTRUCTIONS = "Round answer to nearest thousand.";
    ANS = toThousands(AMT1);
    CPT = ANS;
    // A student who keeps every digit of e^(rt) may land in the next thousand.
    const std::string exact = toThousands(platform::CLng(AMT0 * std::exp(YEARS * pct1)));
    // The rounded factor is off by at most .00005, so below a million people the two products
    // differ by about 50 at most, which is still enough to cross a rounding limit. When both round
    // alike the alternative stays empty.
    ALT(1) = exact != ANS ? exact : "";
}

void yearsToPopulation()
{
    drawPopulation();
    // The target is brought to whole thousands before it is printed: 269980 / 1000 is 269.98, CLng
    // makes it 270, and the question asks about 270000.
    AMT1 = platform::CLng(platform::Val(numberText(AMT1 / 1000.0))) * 1000;
    PROBLEM = populationOpening() + "in how many years will the population be " + numberText(AMT1) +
              "? Use the growth function " + growthFunction;
    INSTRUCTIONS = "Round answer to nearest integer.";
    // The years are worked out again from the rounded target and replace the drawn ones, so the
    // answer belongs to the numbers in the question. ln(270000 / 200000) / .03 is about 10.003,
    // which gives 10.
    YEARS = platform::CInt(platform::Val(numberText(std::log(AMT1 / AMT0) / pct1)));
    ANS = cleaned(num(YEARS));
    CPT = ANS;
}

void doublingTime()
{
    pct1 = randomWhole(1, 6) / 100.0;
    PROBLEM = "A population is increasing at a rate of" + numberText(100 * pct1) +
              "% per year. Find the doubling time (the amount of years it takes the population to double). \r Use "
              "the formula " +
              growthFunction;
    // Solving 2 = e^(rt) gives t = ln 2 / r, whatever the starting population is. At 3% that is
    // .6931 / .03, or 23.1 years.
    ANS = rounded(std::log(2.0) * (1 / pct1), tenTH);
    CPT = ANS;
    INSTRUCTIONS = "Round answer to nearest tenth.";
}

// The pH and concentration of levels 4 and 5; false when the concentration shows as zero.
bool drawAcidity()
{
    AMT9 = platform::Val(rounded(platform::Rnd() * 10, tenTH));
    // 10^-pH is computed as e^(-pH ln 10), turned into text and passed through TRUNKexp. AMT0 is
    // then read back from that text, so later steps calculate with the same concentration that is
    // printed.
    v = numberText(std::exp(-AMT9 * std::log(10.0)));
    TRUNKexp();
    AMT0 = platform::Val(v);
    // Zero has no logarithm, so such a draw is refused. The callers return false at once, before
    // they touch the problem text or the answer.
    return AMT0 > 0;
}

bool phFromConcentration()
{
    if (!drawAcidity()) return false;
    // The pH is worked out again from the printed concentration and replaces the drawn value, so
    // that question and answer agree. A concentration of .005 gives 2.30103, which is rounded to
    // 2.3.
    AMT9 = -std::log(AMT0) / std::log(10.0);
    PROBLEM = "Find the pH of a solution whose " + hPlus + " or hydrogen ion concentration is " + numberText(AMT0) +
              "\r Use the formula pH=-log{" + hPlus + "}";
    ANS = rounded(AMT9, tenTH);
    CPT = ANS;
    INSTRUCTIONS = "Round answer to nearest tenth.";
    return true;
}

bool concentrationFromPh()
{
    if (!drawAcidity()) return false;
    PROBLEM = "The pH of a solution is " + numberText(AMT9) + ". What is " + hPlus +
              " its hydrogen ion concentration? \r  Use the formula pH=-log{" + hPlus + "}";
    ANS = rounded(AMT0, TENthousandth);
    CPT = ANS;
    const std::string exact = rounded(std::pow(10.0, -AMT9), TENthousandth);
    // ANS comes from the concentration as drawAcidity left it, while the full power may round to
    // another fourth decimal. Only then is it stored as an alternative.
    ALT(1) = exact != ANS ? exact : "";
    INSTRUCTIONS = "Round answer to nearest tenthousandth.";
    return true;
}

// log(a / T) + 4.2 rounded to tenths.
std::string magnitude() { return rounded(std::log(Amt / AMT9) / std::log(10.0) + 4.2, tenTH); }

void richterMagnitude()
{
    Amt = randomWhole(1, 8) * 100;
    redrawWhile(
        RedrawRule::keepAnswerRight, [] { AMT0 = platform::Val(rounded(platform::Rnd() * 10, tenTH)); },
        [] { return AMT0 < 3.5 || AMT0 > 8.5; });
    const double l = log10Of(Amt) - AMT0 + 4.2;
    AMT9 = platform::Val(rounded(std::exp(l) * std::log(10.0), tenTH));
    PROBLEM = "Find the magnitude R of an earthquake {on the Richter scale} with an amplitude a=" + numberText(Amt) +
              " micrometers and T=" + numberText(AMT9) + " seconds between waves. Use the formula R=log{a\\T)+4.2";
    // The answer is worked out from the printed a and T, because rounding T to a tenth shifts the
    // result. For a = 300 and T = 1.5 it is log 200 + 4.2, or 6.5. AMT0 then holds this answer
    // instead of the drawn value.
    ANS = magnitude();
    AMT0 = platform::Val(ANS);
    CPT = ANS;
    INSTRUCTIONS = "Round answer to nearest tenth.";
    shownAmplitude = Amt;
}

bool growthAttempt()
{
    // Only levels 1 and 5 write the alternative answer, so it is cleared first; otherwise one from
    // an earlier problem would stay valid for the other levels.
    ALT(1) = "";
    switch (level) {
    case 1: populationInYear(); return true;
    case 2: yearsToPopulation(); return true;
    case 3: doublingTime(); return true;
    case 4: return phFromConcentration();
    case 5: return concentrationFromPh();
    case 6: richterMagnitude(); return true;
    // An unknown level counts as done, since another attempt would change nothing.
    default: return true;
    }
}

}  // namespace

void a909()
{
    ch09::setLevels(6);
    retryUntil(RedrawRule::keepAnswerRight, growthAttempt);
    // CPT is copied after the retries, when it belongs to the problem that was kept and not to a
    // refused attempt.
    PREV = CPT;
    CPTval = "yes";
}

namespace {

std::string rate() { return numberText(pct1); }

void populationSteps()
{
    // The row is remembered so that the list of variables and the calculation can stand side by
    // side: after the list, CENTER moves to the second column and pbY goes back to this row.
    pbyLAST = static_cast<std::int16_t>(pbY);
    printLine(a0 + "=" + numberText(AMT0));
    printLine("r=" + rate());
    printLine("t=" + num(YEARS));
    explain("Identify the variables.");
    CENTER = "tab2.5";
    pbY = pbyLAST;
    printLine("A=" + numberText(AMT0) + "e" + sup("rt"));
    printLine("A=" + numberText(AMT0) + "e" + sup("{" + rate() + "}{" + num(YEARS) + "}"));
    explain("Replace the variables with their values.");
    printLine("A=" + numberText(AMT0) + "e" + sup(numberText(YEARS * pct1)));
    explain("Simplify the exponent.");
    const std::string factor = growthFactor();
    // The product below uses the factor as printed, so a student can check it by hand: 200000
    // times 1.3499 is 269980, and the next row shows the rounded 270000.
    AMT9 = platform::Val(factor);
    printLine("A=" + numberText(AMT0) + "{" + factor + "}");
    explain("Evaluate the exponential.");
    printLine("A=" + numberText(AMT0 * AMT9));
    printLine("A= " + ANS);
    explain("Multiply and round to the nearest THOUSAND.");
}

void yearsSteps()
{
    pbyLAST = static_cast<std::int16_t>(pbY);
    printLine(a0 + "=" + numberText(AMT0));
    printLine("r=" + rate());
    printLine("A=" + numberText(AMT1));
    explain("Identify the variables.");
    CENTER = "tab2.5";
    pbY = pbyLAST;
    const double small = 0.9;
    const std::string power = "e" + sup(rate() + "t");
    printLine(growthFunction, small);
    printLine(numberText(AMT1) + "=" + numberText(AMT0) + power, small);
    explain("Replace the variables with their values.");
    // Each step goes on from the rounded text of the step before, so the printed rows follow from
    // one another. 270000 / 200000 gives 1.35, its logarithm .3001, and .3001 / .03 is about
    // 10.003, hence 10 years.
    p = rounded(AMT1 / AMT0, TENthousandth, true);
    printLine(p + "=" + power, small);
    explain("Divide both sides by" + numberText(AMT0) + ".");
    printLine("ln" + hb + p + "=" + hb + "ln" + hb + power, small);
    printLine("ln" + hb + p + "=" + rate() + "t" + hb + "ln" + hb + "e", small);
    explain("Take the natural log of each side.");
    Q = rounded(std::log(platform::Val(p)), TENthousandth, true);
    printLine(Q + "=" + rate() + "t" + std::string(7, kHardBlank) + "{ln" + hb + "e = 1}", small);
    explain("Evaluate ln " + p + ". Note that ln e = 1");
    // The backslash stands between the numerator and the denominator of a quotient.
    printLine(Q + "\\" + rate() + "=t", small);
    printLine(ANS + "=t", small);
    explain("Solve for t. Round to the nearest integer.");
}

void doublingSteps()
{
    pbyLAST = static_cast<std::int16_t>(pbY);
    printLine("r=" + rate());
    explain("The only value given in the problem is r");
    CENTER = "tab2.5";
    pbY = pbyLAST;
    const double small = 0.9;
    const std::string power = "e" + sup(rate() + "t");
    printLine(growthFunction, small);
    printLine("A=" + a0 + power, small);
    explain("Replace r with " + rate());
    // No population is given at this level, so the steps keep the initial amount as a symbol; it
    // cancels in the division that follows.
    printLine("2" + a0 + "=" + a0 + power, small);
    explain("Doubling means that the final amount A will be twice the initial amount " + a0 + "\rReplace A with 2" +
            a0);
    printLine("2=" + power, small);
    explain("Divide both sides by " + a0);
    printLine(rate() + "t=ln" + hb + "2", small);
    explain("Change to log form.");
    printLine(rate() + "t= .6931", small);
    explain("Evaluate ln 2");
    printLine("t= .6931\\" + rate(), small);
    // Divides the printed .6931 rather than the full ln 2, so the row matches the one above it. At
    // 3% it shows 23.1033 before the answer 23.1.
    printLine("t=" + rounded(0.6931 / pct1, TENthousandth, true), small);
    explain("Solve for t");
    NEXTO();
    printLine("=" + ANS, small);
    explain("Solve for t. Round to the nearest tenth.");
}

void phSteps()
{
    skip1line();
    CENTER = "tab2";
    printLine("pH=-log{" + hPlus + "}");
    printLine("pH=-log{" + numberText(AMT0) + "}");
    explain("Replace " + hPlus + " with" + numberText(AMT0));
    p = rounded(log10Of(AMT0), TENthousandth);
    printLine("pH=-{" + p + "}");
    explain("Evaluate the log");
    // The logarithm of a concentration below 1 is negative, so the minus of the formula makes the
    // pH positive: .005 gives -2.3010 and then 2.301.
    printLine("pH=" + numberText(-platform::Val(p)));
    printLine("pH=" + ANS);
    explain("Simplify and round to the nearest tenth.");
}

void concentrationSteps()
{
    skip1line();
    CENTER = "tab2";
    printLine("pH=-log{" + hPlus + "}");
    printLine(numberText(AMT9) + "=-log{" + hPlus + "}");
    explain("Replace pH with" + numberText(AMT9));
    printLine(numberText(-AMT9) + "=log{" + hPlus + "}");
    explain("Divide both sides by -1.");
    // AMT9 still holds the drawn pH here, because the generator of this level, unlike that of
    // level 4, does not work it out again.
    printLine("10" + sup(numberText(-AMT9)) + "=" + hPlus);
    explain("Rewrite as an exponential.");
    printLine(ANS + "=" + hPlus);
    explain("Evaluate the exponential and round to the nearest tenthousandth.");
}

void richterSteps()
{
    Amt = shownAmplitude;
    CENTER = "tab2.5";
    skip1line();
    printLine("R=log{a\\T)+4.2");
    printLine("R=log{" + numberText(Amt) + "\\" + numberText(AMT9) + "}+4.2");
    explain("Replace a and T");
    // p carries the rounded result from row to row: 300 / 1.5 is 200, its logarithm to three
    // decimals is 2.301, and adding 4.2 gives 6.501, which rounds to 6.5.
    p = rounded(Amt / AMT9, TENthousandth, true);
    printLine("R=log{" + p + "}+4.2");
    explain("Simplify the quotient.");
    p = rounded(log10Of(platform::Val(p)), thousandTH, true);
    printLine("R=" + p + "+4.2");
    explain("Evaluate the log.");
    printLine("R=" + numberText(platform::Val(p) + 4.2));
    explain("Simplify.");
    printLine("R=" + ANS);
    explain("Round to the nearest tenth.");
    // Sets the answer variables again with the generator's own formula. This needs Amt as restored
    // at the top and AMT9 still holding T.
    ANS = magnitude();
    AMT0 = platform::Val(ANS);
    CPT = ANS;
}

}  // namespace

// Relies on level and the shared numbers being as a909 left them, since the steps print those
// values and draw nothing new. The closing call runs for every level, even one without steps.
void howtoa909()
{
    switch (level) {
    case 1: populationSteps(); break;
    case 2: yearsSteps(); break;
    case 3: doublingSteps(); break;
    case 4: phSteps(); break;
    case 5: concentrationSteps(); break;
    case 6: richterSteps(); break;
    default: break;
    }
    ch09::endSolution();
}

}  // namespace vovevez
