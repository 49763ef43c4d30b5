// Section 9.5: the rules of logarithms. Levels 1 and 2 condense sums, differences and multiples of
// logarithms into one logarithm, levels 3 to 5 expand the logarithm of a product, quotient, power
// or square root into logarithms without exponents, levels 6 and 7 evaluate log_b n by the change
// of base (common logarithms, then natural ones) to four decimals. The base stays in BASE, the
// letters in BASE1 to BASE3, the exponents and coefficients in EXP1 to EXP3 and n in AMT1 for the
// worked solution.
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
#include "platform/runtime.h"
#include "render/pbox_print.h"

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
using ch09::withoutBlanks;

// A one-character string, not a char, so it joins the string chains below by plain concatenation.
const std::string hardBlank(1, kHardBlank);

// The logarithm to the problem's base as the comparison notation writes it.
std::string typedLog() { return "log^{" + baseText() + "}"; }

// The three helpers read the shared exponents at the moment of the call. A builder that raises an
// exponent has to do so before it calls them, or the text shows the old draw.
std::string e1() { return num(EXP1); }
std::string e2() { return num(EXP2); }
std::string e3() { return num(EXP3); }

// A letter raised to a power, shown and as compared.
std::string shownPower(const std::string& letter, std::int32_t power) { return letter + sup(num(power)); }
// The braces hold the whole exponent, so x to the power 3 is compared as x^{3}, while shownPower
// gives the displayed form of the same power.
std::string typedPower(const std::string& letter, std::int32_t power) { return letter + "^{" + num(power) + "}"; }

// An exponent made odd: raised by 1, and by 1 more when that is even.
void makeOdd(std::int32_t& exponent)
{
    // Draws run from 1 to 7, so the result is 3, 5, 7 or 9: 2 becomes 3, while 3 becomes 4 and
    // then 5. An odd exponent over 2 is already in lowest terms, so the root never turns into a
    // whole coefficient.
    exponent += 1;
    if (exponent % 2 == 0) exponent += 1;
}

// Stores the three texts exactly as they come. Each caller picks the clean-up for each text,
// because the shown and the compared answer do not always get the same one.
void setRecord(const std::string& problem, const std::string& shown, const std::string& typed)
{
    PROBLEM = problem;
    ANS = shown;
    CPT = typed;
}

// Level 1. Each type pairs a rule's expanded side as the problem with its condensed side as the
// answer, once in display notation (L) and once in comparison notation (C).
void condensePlain()
{
    const std::string &a = BASE1, &b = BASE2;
    const std::string L = logOfBase(), C = typedLog();
    switch (TIPE) {
    case 1: setRecord(cleaned(L + a + "+" + L + b), withoutBlanks(L + "(" + a + b + ")"), cleaned(C + a + b)); break;
    case 2:
        setRecord(cleaned(L + a + "-" + L + b), withoutBlanks(L + "(" + a + "\\" + b + ")"), cleaned(C + a + "\\" + b));
        break;
    case 3:
        // rulesAttempt has set EXP1 to 1 at this level, so the coefficient becomes 2: 2 log x
        // condenses to log x^2. The raised value stays in EXP1, where the worked solution reads it
        // again.
        EXP1 += 1;
        setRecord(cleaned(e1() + L + a), cleaned(L + shownPower(a, EXP1)), cleaned(C + typedPower(a, EXP1)));
        break;
    // Type 4 turns the coefficient 1\2 into a square root. The doubled backslash in the source is
    // a single one in the text. The root is a bare bracket in the shown answer and carries the
    // prefix sqr in the compared one.
    default: setRecord(cleaned("1\\2" + L + a), cleaned(L + "[" + a + "]"), cleaned(C + "sqr[" + a + "]")); break;
    }
}

// Level 2. Types 1 and 2 use the exponents as drawn, 1 to 7, so an exponent of 1 can occur. Type 3
// raises EXP1 to 2 to 8 and type 4 to 3 to 9, so the outer coefficient or the power under the root
// is never 1.
void condensePowers()
{
    const std::string &a = BASE1, &b = BASE2;
    const std::string L = logOfBase(), C = typedLog();
    switch (TIPE) {
    case 1:
        setRecord(cleaned(L + shownPower(a, EXP1) + "+" + L + shownPower(b, EXP2)),
                  cleaned(L + "(" + shownPower(a, EXP1) + shownPower(b, EXP2) + ")"),
                  cleaned(C + "(" + typedPower(a, EXP1) + typedPower(b, EXP2) + ")"));
        break;
    case 2:
        // The shown answer only loses its blanks: an exponent 1 stays visible there.
        setRecord(cleaned(L + shownPower(a, EXP1) + "-" + L + shownPower(b, EXP2)),
                  withoutBlanks(L + "(" + shownPower(a, EXP1) + "\\" + shownPower(b, EXP2) + ")"),
                  cleaned(C + "(" + typedPower(a, EXP1) + "\\" + typedPower(b, EXP2) + ")"));
        break;
    case 3:
        EXP1 += 1;
        // The coefficient stands before a sum, so it becomes the power of the whole product. With
        // 2 drawn, EXP1 is 3 and 3(log x + log y) gives log (xy)^3, with the parentheses needed to
        // keep both letters under the power.
        setRecord(withoutBlanks(e1() + "(" + L + a + "+" + L + b + ")"), withoutBlanks(L + "(" + a + b + ")" + sup(e1())),
                  cleaned(withoutBlanks(C + "(" + a + b + ")^{" + e1() + "}")));
        break;
    default:
        EXP1 += 2;
        setRecord(cleaned("1\\2" + L + shownPower(a, EXP1)), cleaned(L + "[" + shownPower(a, EXP1) + "]"),
                  cleaned(C + "sqr[" + typedPower(a, EXP1) + "]"));
        break;
    }
}

// Level 3, the rules of level 1 read the other way: the single logarithm is the problem and the
// sum, difference or multiple is the answer.
void expandPlain()
{
    // Types 5 to 8 put a number from 2 to 6 in place of one letter.
    if (TIPE >= 5) {
        // The number overwrites the shared letter itself, so the worked solution shows it without
        // knowing about the swap. Type 7 puts it in the denominator and types 5, 6 and 8 in the
        // first place: with 4 drawn and the letters x and y, type 5 asks for log (4y) and type 7
        // for log (x\4).
        const std::string number = withoutBlanks(num(randomWhole(2, 6)));
        if (TIPE == 7) BASE2 = number;
        else BASE1 = number;
    }
    const std::string &a = BASE1, &b = BASE2;
    const std::string L = logOfBase(), C = typedLog();
    switch (TIPE) {
    case 1:
    case 5: setRecord(withoutBlanks(L + "(" + a + b + ")"), cleaned(L + a + "+" + L + b), cleaned(C + a + "+" + C + b)); break;
    case 2:
    case 6:
    case 7:
        setRecord(withoutBlanks(L + "(" + a + "\\" + b + ")"), cleaned(L + a + "-" + L + b), cleaned(C + a + "-" + C + b));
        break;
    case 3:
        // As in level 1, EXP1 arrives as 1 and leaves as 2, so this type asks for the log of a
        // square.
        EXP1 += 1;
        setRecord(cleaned(L + shownPower(a, EXP1)), cleaned(e1() + L + a), cleaned(e1() + C + a));
        break;
    default: setRecord(cleaned(L + "[" + a + "]"), cleaned("1\\2" + L + a), cleaned("1\\2" + C + a)); break;
    }
}

// Level 4. Types 1 and 2 differ only in the operator inside the logarithm and the sign between the
// two results, so they share one build.
void expandTwoPowers()
{
    const std::string &a = BASE1, &b = BASE2;
    const std::string L = logOfBase(), C = typedLog();
    switch (TIPE) {
    case 1:
    case 2: {
        // The exponents become 3 to 9, so both terms of the answer have a visible coefficient.
        // Draws of 1 and 4 give log (x^3 y^6) and the answer 3 log x + 6 log y.
        EXP1 += 2;
        EXP2 += 2;
        const std::string sign = TIPE == 1 ? "+" : "-";
        const std::string between = TIPE == 1 ? "" : "\\";
        setRecord(withoutBlanks(L + "(" + shownPower(a, EXP1) + between + shownPower(b, EXP2) + ")"),
                  cleaned(e1() + L + a + sign + e2() + L + b), cleaned(e1() + C + a + sign + e2() + C + b));
        break;
    }
    case 3:
        EXP1 += 1;
        // One power covers the product, so both terms get the same coefficient. EXP2 plays no part
        // in this type.
        setRecord(withoutBlanks(L + "(" + a + b + ")" + sup(e1())), cleaned(e1() + L + a + "+" + e1() + L + b),
                  cleaned(e1() + C + a + "+" + e1() + C + b));
        break;
    default:
        makeOdd(EXP1);
        setRecord(cleaned(L + "[" + shownPower(a, EXP1) + "]"), cleaned(e1() + "\\2" + L + a),
                  cleaned(e1() + "\\2" + C + a));
        break;
    }
}

// Level 5. Types 1 to 3 use three letters with a power each. Types 4 and 5 take the square root of
// a product or a quotient of two powers and leave BASE3 and EXP3 alone.
void expandThreeOrRoot()
{
    const std::string &a = BASE1, &b = BASE2, &c = BASE3;
    const std::string L = logOfBase(), C = typedLog();
    if (TIPE <= 3) {
        EXP1 += 2;
        EXP2 += 2;
        EXP3 += 2;
        // A factor in the denominator is subtracted: no letter for type 1, only c for type 2, both
        // b and c for type 3. With the exponents 3, 4 and 5, type 3 answers 3 log a - 4 log b - 5
        // log c.
        const std::string s2 = TIPE == 3 ? "-" : "+";
        const std::string s3 = TIPE == 1 ? "+" : "-";
        const std::string shown = cleaned(e1() + L + a + s2 + e2() + L + b + s3 + e3() + L + c);
        const std::string typed = cleaned(e1() + C + a + s2 + e2() + C + b + s3 + e3() + C + c);
        const std::string pa = shownPower(a, EXP1), pb = shownPower(b, EXP2), pc = shownPower(c, EXP3);
        if (TIPE == 1) setRecord(withoutBlanks(L + "(" + pa + pb + pc + ")"), shown, typed);
        else if (TIPE == 2) setRecord(withoutBlanks(L + "(" + pa + pb + "\\" + pc + ")"), shown, typed);
        else setRecord(cleaned(L + "{" + pa + "\\(" + pb + pc + ")}"), shown, typed);
        return;
    }
    // Each exponent is made odd separately, because each is put over 2 in its own term. Draws of 2
    // and 5 become 3 and 7, which gives the coefficients 3\2 and 7\2.
    makeOdd(EXP1);
    makeOdd(EXP2);
    const std::string sign = TIPE == 4 ? "+" : "-";
    const std::string between = TIPE == 4 ? "" : "\\";
    setRecord(cleaned(L + "[" + shownPower(a, EXP1) + between + shownPower(b, EXP2) + "]"),
              cleaned(e1() + "\\2" + L + a + sign + e2() + "\\2" + L + b),
              cleaned(e1() + "\\2" + C + a + sign + e2() + "\\2" + C + b));
}

// Levels 6 and 7: log_b n to four decimals; false for log_b 1 and log_b b, whose values are the
// rules themselves rather than a change of base.
bool changeOfBase()
{
    PROBLEM = cleaned(logOfBase() + num(AMT1));
    // The quotient is the same for every base of logarithm, so natural logarithms serve both
    // levels. For n = 3 and base 2 it is 1.0986 / 0.6931, about 1.585. BASE is at least 2, so the
    // divisor is never zero.
    ANS = ch09::rounded(std::log(static_cast<double>(AMT1)) / std::log(BASE), TENthousandth);
    CPT = ANS;
    // Set only in this branch, since levels 1 to 5 ask for an expression and not for a number.
    CPTval = "yes";
    const double value = platform::Val(ANS);
    // The test rejects exactly the draws n = 1 and n = BASE. Other whole results stay, such as
    // log_2 4 = 2.
    if (value == 0 || value == 1) return false;
    INSTRUCTIONS = "Use the change of base formula to evaluate to the nearest tenthousandth.";
    INSTRUCTIONS += level == 6 ? "Use common logs." : "Use natural logs.";
    return true;
}

// Every attempt draws the base, letters and exponents again before a builder runs. The builders
// raise the exponents in place, so without fresh draws the increases would pile up from one
// attempt to the next.
bool rulesAttempt()
{
    BASE = randomWhole(2, 9);
    G(1) = "xyz";
    G(2) = "jkm";
    G(3) = "rst";
    G(4) = "tuv";
    // AMT1 has two uses: it picks one of the four letter groups here, and at levels 6 and 7 it is
    // the number n. A change to its range affects both, and each group needs three letters for the
    // cuts below.
    AMT1 = randomWhole(1, 4);
    BASE1 = G(AMT1).substr(0, 1);
    BASE2 = G(AMT1).substr(1, 1);
    BASE3 = G(AMT1).substr(2, 1);
    EXP1 = randomWhole(1, 7);
    EXP2 = randomWhole(1, 7);
    EXP3 = randomWhole(1, 7);
    // Levels 6 and 7 leave before a type is drawn. This also keeps the index into the five-entry
    // table below within its bounds.
    if (level >= 6) return changeOfBase();
    // The number of types for levels 1 to 5, in order. Each entry has to match the cases of that
    // level's builder and of its worked solution.
    const std::int32_t types[] = {4, 4, 8, 4, 5};
    if (level == 1 || level == 3) {
        // The plain levels have no powers of their own. Starting from 1 makes the single increase
        // in their type 3 give exactly 2.
        EXP1 = 1;
        EXP2 = 1;
    }
    maxTIPE = types[level - 1];
    getTIPE();
    if (level <= 2) INSTRUCTIONS = "Express as a single logarithm with a coefficient of 1.";
    else INSTRUCTIONS = "Express as sum or difference of logs without exponents.";
    switch (level) {
    case 1: condensePlain(); break;
    case 2: condensePowers(); break;
    case 3: expandPlain(); break;
    case 4: expandTwoPowers(); break;
    default: expandThreeOrRoot(); break;
    }
    return true;
}

}  // namespace

// The level limit of 7 matches the highest level handled by rulesAttempt and by howtoa905, so a
// new level has to be added in all three places.
void a905()
{
    ch09::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, rulesAttempt);
}

namespace {

// The choice matters where the full clean-up would change something the step should show. noBlanks
// leaves an exponent of 1 visible, and asBuilt suits text that is already final, such as ANS.
enum class Clean { filtered, noBlanks, asBuilt };

// One line of the solution: cleaned as asked, with its "R".."D" spans red unless `red` is off.
void line(const std::string& text, Clean how, bool red = true)
{
    // Color and the flag passed to printLine come from the same argument, so they cannot disagree.
    // With red on, a capital R or D in the text is a marker, and the lower-case problem letters do
    // not collide with it.
    Color = red ? "yes" : "";
    std::string built = text;
    if (how == Clean::filtered) built = cleaned(text);
    else if (how == Clean::noBlanks) built = withoutBlanks(text);
    printLine(built, 1, red);
}

const char* const kSumOfLogs = "The problem shows the SUM of logs.";
const char* const kDifferenceOfLogs = "The problem shows the DIFFERENCE of logs.";
const char* const kProductRule = "The log of a PRODUCT is the SUM of the logs. Rewrite the sum as a product.";
const char* const kQuotientRule =
    "The log of a QUOTIENT is the DIFFERENCE of the logs. Rewrite the difference as a quotient.";
const char* const kPowerRule = "The log of a POWER is the power times the log. ";
const char* const kCoefficientAsPower = "Rewrite the expression. Use the coefficient as the power.";
const char* const kHalfPower =
    "The coefficient =1\\2. The 1\\2 power is the square root.Rewrite the expression. Use the square root symbol.";
const char* const kRootAsPower = "The expression can be written as a power. The square root is the 1\\2 power.";
const char* const kPowerTimesLog = "Rewrite the expression as the power times the log.";
const char* const kEachTermPower = "Each term has an exponent. Rewrite each as the power times the log.";
const char* const kMultiplyExponents = "Multiply the exponents.";

// Levels 1 and 2: sums, differences and multiples condensed.
void condenseSteps()
{
    // The steps are rebuilt from the shared base, letters, exponents and TIPE that the builder
    // left. The exponents are already raised at this point, so they must not be raised again.
    const std::string L = logOfBase();
    const std::string &a = BASE1, &b = BASE2;
    const bool powers = level == 2;
    // Level 1 uses the bare letters and level 2 their powers, which lets types 1, 2 and 4 share
    // one set of lines for both levels.
    const std::string pa = powers ? shownPower(a, EXP1) : a, pb = powers ? shownPower(b, EXP2) : b;
    switch (TIPE) {
    case 1:
        line(L + "R" + pa + "+D" + L + "R" + pb + "D", Clean::filtered);
        explain(kSumOfLogs);
        // This line is the answer itself, so it gets the same clean-up as the shown answer of its
        // level: blanks only at level 1, the full one at level 2.
        line(L + "R(" + pa + pb + ")D", powers ? Clean::filtered : Clean::noBlanks);
        explain(kProductRule);
        break;
    case 2:
        line(L + "R" + pa + "-D" + L + "R" + pb + "D", Clean::filtered);
        explain(kDifferenceOfLogs);
        line(L + "R(" + pa + "\\" + pb + ")D", powers ? Clean::filtered : Clean::noBlanks);
        explain(kQuotientRule);
        break;
    case 3:
        if (powers) {
            // Level 2 needs two rules in turn. The sum inside the parentheses becomes a product
            // first, and only then does the coefficient move up: 3(log x + log y), 3 log (xy), log
            // (xy)^3.
            line(e1() + "(" + L + "R" + a + "+D" + L + "R" + b + "D)", Clean::noBlanks);
            explain(kSumOfLogs);
            line(e1() + L + "R(" + a + b + ")D", Clean::noBlanks);
            explain(kProductRule);
            line("R" + e1() + "D" + L + "(" + a + b + ")", Clean::noBlanks);
            explain(kPowerRule);
            line(L + "(" + a + b + ")" + sup("R" + e1() + "D"), Clean::noBlanks);
        } else {
            // The red mark follows the same number from one line to the next, first as the
            // coefficient and then as the exponent.
            line("R" + e1() + "D" + L + a, Clean::filtered);
            explain(kPowerRule);
            line(L + a + sup("R" + e1() + "D"), Clean::filtered);
        }
        explain(kCoefficientAsPower);
        break;
    case 4:
        line("R1\\2D" + L + pa, Clean::filtered);
        explain("The log of a POWER is the power times the log.");
        skip1line();
        // The radical has no closing bracket: its bar runs to the end of the line.
        line(L + "R[" + pa + "D", Clean::filtered);
        explain(kHalfPower);
        break;
    default: break;
    }
}

// The cases are grouped as in expandPlain. A number that replaced a letter needs no case of its
// own, because a and b already hold it.
void expandPlainSteps()
{
    const std::string L = logOfBase();
    const std::string &a = BASE1, &b = BASE2;
    switch (TIPE) {
    case 1:
    case 5:
        line(L + "R(" + a + b + ")D", Clean::noBlanks);
        explain("The expression is the log of a product. The log of a product is the sum of the logs.");
        line(L + a + "R+D" + L + b, Clean::filtered);
        explain("Rewrite the product as a sum.");
        break;
    case 2:
    case 6:
    case 7:
        line(L + "R(" + a + "\\" + b + ")D", Clean::filtered);
        explain("The expression is the log of a quotient. The log of a quotient is the difference of the logs.");
        line(L + a + "R-D" + L + b, Clean::filtered);
        explain("Rewrite the quotient as a difference.");
        break;
    case 3:
        line(L + a + sup("R" + e1() + "D"), Clean::filtered);
        explain("The expression is the log of a power. The log of a power is the power times the log.");
        line("R" + e1() + "Dlog\x14" + baseText() + "\x15" + a, Clean::filtered);
        explain(kPowerTimesLog);
        break;
    default:
        // This line states an equality, the root on the left and the 1\2 power on the right, so
        // that the power rule can be applied to it in the next step.
        line(L + "[" + a + "]" + hardBlank + "=" + hardBlank + L + a + sup("R1\\2D"), Clean::filtered);
        explain(kRootAsPower);
        line("R1\\2D" + L + a, Clean::filtered);
        explain(kPowerTimesLog);
        break;
    }
}

void expandTwoPowersSteps()
{
    const std::string L = logOfBase();
    const std::string &a = BASE1, &b = BASE2;
    switch (TIPE) {
    case 1:
    case 2: {
        const std::string sign = TIPE == 1 ? "+" : "-";
        // The logarithm is split before the powers come down, because each exponent belongs to one
        // letter only.
        line(L + shownPower(a, EXP1) + "R" + sign + "D" + L + shownPower(b, EXP2), Clean::filtered);
        explain(TIPE == 1 ? "Rewrite the log as a sum of logs." : "Rewrite the log as a difference of logs.");
        line("R" + e1() + "D" + L + a + sign + "R" + e2() + "D" + L + b, Clean::filtered);
        explain(kEachTermPower);
        break;
    }
    case 3:
        // Here the power covers the whole product, so it comes down first. For the power 3 the
        // lines read 3 log (xy), 3(log x + log y) and then the stored answer 3 log x + 3 log y.
        // They carry no colour marks, hence the false.
        line(e1() + L + "(" + a + b + ")", Clean::noBlanks, false);
        explain(kPowerTimesLog);
        line(e1() + "(" + L + a + "+" + L + b + ")", Clean::noBlanks, false);
        explain("Rewrite the log of the product as a sum of logs.");
        line(ANS, Clean::filtered, false);
        explain("Distribute. Remove parentheses.");
        break;
    default:
        // The power stays in parentheses under the outer 1\2, so that the next line can multiply
        // the two exponents: with EXP1 = 5, the square root of x^5 becomes x to the power 5\2.
        line(L + "(" + shownPower(a, EXP1) + ")" + sup("R1\\2D"), Clean::noBlanks);
        explain(kRootAsPower);
        line(L + a + "\x1F" + sup("R" + e1() + "\\2D"), Clean::filtered);
        explain(kMultiplyExponents);
        line("R" + e1() + "\\2D" + L + a, Clean::filtered);
        explain(kPowerTimesLog);
        break;
    }
}

void expandThreeOrRootSteps()
{
    const std::string L = logOfBase();
    const std::string &a = BASE1, &b = BASE2, &c = BASE3;
    const std::string pa = shownPower(a, EXP1), pb = shownPower(b, EXP2), pc = shownPower(c, EXP3);
    switch (TIPE) {
    case 1:
        line(L + pa + "R+D" + L + pb + "R+D" + L + pc, Clean::filtered);
        explain("Rewrite the log as a sum of logs.");
        line("R" + e1() + "D" + L + a + "+R" + e2() + "D" + L + b + "+R" + e3() + "D" + L + c, Clean::filtered);
        explain(kEachTermPower);
        break;
    case 2:
        // The quotient is split first while the product stays in parentheses. The product then
        // becomes a sum in the following line.
        line(L + "(" + pa + pb + ")R-D" + L + pc, Clean::noBlanks);
        explain("Rewrite the quotient as a difference of logs.");
        line(L + pa + "R+D" + L + pb + "R-D" + L + pc, Clean::filtered);
        explain("Rewrite the product as a sum of logs.");
        line("R" + e1() + "D" + L + a + "+R" + e2() + "D" + L + b + "-R" + e3() + "D" + L + c, Clean::filtered);
        explain(kEachTermPower);
        break;
    case 3:
        line(L + pa + "R-D" + L + "(" + pb + pc + ")", Clean::filtered);
        explain("Rewrite the quotient as a difference of logs.");
        // The parentheses hold the sum that is subtracted as a whole. Without them the minus would
        // reach only the first of the two logarithms.
        line(L + pa + "R-D(" + L + pb + "R+D" + L + pc + ")", Clean::noBlanks);
        explain("Rewrite the product as a sum of logs.");
        line("R" + e1() + "D" + L + a + "-(R" + e2() + "D" + L + b + "+R" + e3() + "D" + L + c + ")", Clean::noBlanks);
        explain(kEachTermPower);
        // Removing the parentheses turns the inner plus into a minus, which is how the builder
        // wrote this answer. ANS was cleaned when it was stored, so it is printed untouched.
        line(ANS, Clean::asBuilt, false);
        explain("Remove parentheses");
        break;
    case 4:
    case 5: {
        const bool product = TIPE == 4;
        const std::string between = product ? "" : "\\";
        const std::string sign = product ? "+" : "-";
        // Each half exponent is the odd exponent over 2, left as a fraction. The same pieces serve
        // the next two lines, before and after the split into two logarithms.
        const std::string halfA = "\x1F" + sup("R" + e1() + "\\2D"), halfB = "\x1F" + sup("R" + e2() + "\\2D");
        line(L + "{" + pa + between + pb + "}" + sup("R1\\2D"), Clean::filtered);
        explain(kRootAsPower);
        line(L + a + halfA + between + b + halfB, Clean::filtered);
        explain(kMultiplyExponents);
        line(L + a + halfA + "R" + sign + "Dlog\x14" + baseText() + "\x15" + b + halfB, Clean::filtered);
        explain(product ? "Rewrite the product as a sum of logs." : "Rewrite the quotient as a difference of logs.");
        line("R" + e1() + "\\2D" + L + a + sign + "R" + e2() + "\\2D" + L + b, Clean::filtered);
        explain("Rewrite each term as the power times the log.");
        break;
    }
    default: break;
    }
}

// Levels 6 and 7: log_b n as a quotient of common or natural logarithms, the two logarithms with
// every digit, then the quotient rounded.
void changeOfBaseSteps()
{
    // Only the level decides between the two kinds of logarithm, since no type is drawn for these
    // levels.
    const bool common = level == 6;
    const std::string name = common ? "log" : "ln";
    line("\\" + logOfBase() + num(AMT1) + "=\\" + name + hardBlank + num(AMT1) + "/" + name + hardBlank + baseText() +
             "\\",
         Clean::asBuilt, false);
    explain(std::string("Rewrite the log as a quotient of 2 ") + (common ? "common" : "natural") +
            " logs using the numbers " + num(AMT1) + " and " + baseText() + ".");
    // Both kinds lead to the stored answer although it was computed with natural logarithms. For n
    // = 3 and base 2, 0.4771 / 0.3010 and 1.0986 / 0.6931 both come to about 1.585.
    const auto logarithm = [common](double value) { return common ? ch09::log10Of(value) : std::log(value); };
    v1 = numberText(logarithm(AMT1));
    v2 = numberText(logarithm(BASE));
    NEXTO();
    line("\\=\\" + v1 + " / " + v2 + "\\", Clean::filtered, false);
    if (common) explain("Evaluate each common log.");
    NEXTO();
    skipHALFline();
    // Prints the stored answer instead of dividing the two displayed texts again, so the last line
    // always agrees with the record.
    line("=" + ANS, Clean::asBuilt, false);
    explain("Divide and round to the nearest ten thousandth.");
}

}  // namespace

// Depends on a905 having built the current problem: it draws nothing itself and reads the level,
// type, letters and raised exponents from the shared state. endSolution closes the solution
// whichever branch ran.
void howtoa905()
{
    CENTER = "tab1";
    skip2lines();
    switch (level) {
    case 1:
    case 2: condenseSteps(); break;
    case 3: expandPlainSteps(); break;
    case 4: expandTwoPowersSteps(); break;
    case 5: expandThreeOrRootSteps(); break;
    case 6:
    case 7: changeOfBaseSteps(); break;
    default: break;
    }
    ch09::endSolution();
}

}  // namespace vovevez
