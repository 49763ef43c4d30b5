// Section 10.13: complex numbers in trigonometric form and DeMoivre's theorem. Level 1 asks for
// the modulus of a + bi, level 2 for its argument and level 3 for its trigonometric form; level 4
// multiplies or divides two numbers given in trigonometric form; levels 5 and 6 raise a number to
// the fourth power; levels 7 and 8 ask for one of the n-th roots of a complex or a real number.
// The exact cosine and sine of the seventeen table angles (0 to 360 by 30 and 45) stay in T and s,
// the angle texts in p; the numbers of the problem stay in the hand-over variables for the worked
// solution.
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch10/ch10.h"
#include "chapters/ch10/common.h"
#include "core/built_text.h"
#include "core/comparison_form.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/inverse_trig.h"
#include "lesson/lesson_cycle.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch10::roundedText;
using platform::Mid;
using platform::Str;
using platform::Val;
using texts::cleaned;
using texts::signedClean;
using texts::withoutBlanks;

const char* const kAngles = "  0 30 45 60 90120135150180210225240270300315330360";
const char* const kCosines[17] = {"1",      "[3]\\2", "[2]\\2",  "1\\2",    "0",      "-1\\2",
                                  "-[2]\\2", "-[3]\\2", "-1",     "-[3]\\2", "-[2]\\2", "-1\\2",
                                  "0",      "1\\2",   "[2]\\2",  "[3]\\2",  "1"};
const char* const kSines[17] = {"+0",     "+1\\2",   "+[2]\\2", "+[3]\\2", "+1",     "+[3]\\2",
                                "+[2]\\2", "+1\\2",   "+0",      "-1\\2",   "-[2]\\2", "-[3]\\2",
                                "-1",     "-[3]\\2", "-[2]\\2", "-1\\2",   "+0"};
const char* const kOrdinals = "1st2nd3rd4th5th";

std::string ordinal(std::int32_t k) { return Mid(kOrdinals, 3 * (k - 1) + 1, 3); }

// What the worked solution needs of the problem that no other routine may overwrite between the
// problem's building and the solution: the instruction box uses Amt for its own layout when it
// shows the problem, and the renderers use k1 as a work value.
struct RootHandOver {
    double rho = 0;  // levels 7 and 8: the n-th root of the modulus
};
RootHandOver handOver;

void setUpTables()
{
    p = kAngles;
    for (int n = 0; n < 17; ++n) {
        T(n + 1) = kCosines[n];
        s(n + 1) = kSines[n];
    }
}

// The problem text of levels 1 to 3: z = a + bi, the real part left out when it is 0.
void complexProblem()
{
    std::string text = (X8 == 0 ? "" : Str(X8)) + Str(Y8) + "i";
    PROBLEM = "z=" + signedClean(text);
}

// The modulus of a + bi as a root, its square factor put in front; a root that leaves 1 is the
// whole number alone. Returns false when the type asks for the other kind of modulus.
bool modulus()
{
    const auto sum = static_cast<std::int32_t>(X8 * X8 + Y8 * Y8);
    Amt = sum;
    ANS = cleaned("[" + Str(sum) + "]");
    CPT = cleaned("sqr[" + Str(sum) + "]");
    for (std::int32_t f = 10; f >= 2; --f) {
        if (sum % (f * f) != 0) continue;
        REMAINDER = static_cast<std::int16_t>(sum / (f * f));
        if (REMAINDER == 1) {
            ANS = texts::bare(f);
            CPT = ANS;
        } else {
            ANS = cleaned(Str(f) + "[" + Str(REMAINDER) + "]");
            CPT = cleaned(Str(f) + "sqr[" + Str(REMAINDER) + "]");
        }
        if (TIPE == 1) return false;
        break;
    }
    return !(TIPE == 2 && ANS.rfind('[', 0) == 0);
}

// a and b of types 1, 2 and 5: both parts non-zero, in quadrant II or IV for type 5.
bool partsDrawn()
{
    if (TIPE == 5) {
        if (platform::Rnd() < 0.5) X8 = -X8;
        if (platform::Rnd() < 0.5) Y8 = -Y8;
        if (X8 * Y8 > 0) return false;
    }
    return X8 != 0 && Y8 != 0;
}

// The argument of a + bi to tenths, moved into the quadrant of z.
std::string argument()
{
    v = withoutBlanks(Str(Y8 / X8));
    ARCTAN();
    double degrees = Val(v);
    if (X8 < 0) degrees += 180;
    else if (Y8 < 0) degrees += 360;
    return roundedText(degrees, tenTH);
}

// The angles of this section run from 0 to 360 degrees, and 0 and 360 end the same turn: an
// answer in trigonometric form keyed at one end of the turn is right at the other end too (the
// quotient of 360 by 0 keyed at 360 is right at 0, a product or a real number keyed at 0 is
// right at 360). Each such form of CPT and altCPT goes into the first free entry of ALT.
void acceptTheOtherEndOfTheTurn()
{
    const std::string ends[2] = {"cos0" + DG + "+isin0" + DG, "cos360" + DG + "+isin360" + DG};
    for (const std::string& key : {CPT, altCPT}) {
        if (key.empty()) continue;
        for (int end = 0; end < 2; ++end) {
            const auto at = key.find(ends[end]);
            if (at == std::string::npos) continue;
            std::string other = key;
            other.replace(at, ends[end].size(), ends[1 - end]);
            int entry = 1;
            while (entry < 9 && !ALT(entry).empty() && ALT(entry) != other) ++entry;
            if (ALT(entry).empty()) ALT(entry) = other;
        }
    }
}

bool modulusLevel()
{
    maxTIPE = 5;
    getPROGtipe();
    if (TIPE == 3 || TIPE == 4) {
        if (TIPE == 3) X8 = 0;
        else Y8 = 0;
        const double part = TIPE == 3 ? Y8 : X8;
        if (part == 0) return false;
        ANS = withoutBlanks(Str(part));
        CPT = ANS;
        ANG = TIPE == 3 ? "90" : "0";
    } else {
        if (!partsDrawn()) return false;
        if (level != 2 && !modulus()) return false;
        if (level != 1) ANG = argument();
    }
    complexProblem();
    if (level == 1) {
        INSTRUCTIONS = "Find the absolute value or MODULUS r of the complex number z. ";
    } else if (level == 2) {
        ANS = ANG + DG;
        CPT = ANS;
        INSTRUCTIONS = "Find the angle " + THETA + ", the ARGUMENT (or AMPLITUDE) of the complex number z, " +
                       " to the nearest tenth.";
        CPTval = "yes";
    } else {
        Q = "(cos" + ANG + DG + "+isin" + ANG + DG + ")";
        ANS += Q;
        CPT += Q;
        // A modulus of 1 is dropped by the check's clean-up of the typed answer: that form counts too.
        if (cleaned(CPT) != CPT) altCPT = cleaned(CPT);
        acceptTheOtherEndOfTheTurn();
        INSTRUCTIONS = "Write the complex number in TRIGONOMETRIC form with each angle to the nearest tenth of a "
                       "degree. 0" + LTE + THETA + LTE + "2" + PEE;
    }
    return true;
}

// The exact a + bi of the modulus Amt at the table angle ANGLE; false when ANGLE is no table
// angle.
bool exactParts()
{
    v = texts::bare(static_cast<std::int64_t>(ANGLE));
    while (v.size() < 3) v = " " + v;
    where = 0;
    for (std::int32_t at = 1; at <= 49; at += 3)
        if (Mid(p, at, 3) == v) where = at;
    if (where == 0) return false;
    const std::int32_t row = (where - 1) / 3 + 1;
    const auto part = [](const std::string& exact, bool sine) {
        Q = exact;
        X0 = platform::InStr(Q, "\\");
        if (X0 > 0) {
            N = Q.substr(0, X0 - 1);
            D = Q.substr(X0);
        } else {
            N = Q;
            D = "1";
        }
        if (N.find('[') == std::string::npos) return Str(Amt * Val(N) / Val(D));
        NEG = N[0] == '-' ? -1 : 1;
        if (sine || N[0] == '-') N.erase(0, 1);
        return Str(NEG * Amt / Val(D)) + N;
    };
    Term(1) = T(row);
    v = part(T(row), false);
    A = v == " 0" ? "" : v;
    Term(2) = s(row);
    v = texts::plusSigned(part(s(row), true));
    B = v == " 0" ? "" : v + "i";
    ANS = cleaned(A + B);
    return true;
}

bool productLevel()
{
    maxTIPE = 4;
    getTIPE();
    AMT1 = 2 * randomWhole(1, 5);
    redrawWhile(RedrawRule::keepAnswerRight, [] { AMT2 = 2 * randomWhole(1, 5); }, [] { return AMT2 == AMT1; });
    if (TIPE == 2 || TIPE == 4) AMT1 = randomWhole(2, 6) * 2 * AMT2;
    std::int32_t first = randomWhole(1, 17), second = randomWhole(1, 17);
    if (second > first) SWAP(first, second);
    angA = Mid(p, 3 * (first - 1) + 1, 3) + DG;
    ANGLE1 = Val(angA);
    angB = Mid(p, 3 * (second - 1) + 1, 3) + DG;
    ANGLE2 = Val(angB);
    FACTOR1 = cleaned(Str(AMT1) + "(cos" + angA + "+isin" + angA + ")");
    FACTOR2 = cleaned(Str(AMT2) + "(cos" + Str(ANGLE2) + DG + "+isin" + Str(ANGLE2) + DG + ")");
    PROBLEM = "z1=" + FACTOR1 + "\r z2=" + FACTOR2;
    const bool product = TIPE == 1 || TIPE == 3;
    if (product) {
        ANGLE = ANGLE1 + ANGLE2;
        while (ANGLE > 359) ANGLE -= 360;
        Amt = static_cast<double>(AMT1) * AMT2;
    } else {
        ANGLE = ANGLE1 - ANGLE2;
        Amt = AMT1 / AMT2;
    }
    const std::string word = product ? "PRODUCT" : "QUOTIENT";
    if (TIPE <= 2) {
        ANS = cleaned(Str(Amt) + "(cos" + Str(ANGLE) + DG + "+isin" + Str(ANGLE) + DG + ")");
        CPT = ANS;
        acceptTheOtherEndOfTheTurn();
        INSTRUCTIONS = "Find the " + word + " of the 2 numbers in Trigonometric Form.";
        return true;
    }
    if (!exactParts()) return false;
    ansTOcpt();
    INSTRUCTIONS = "Find the " + word + " of the 2 numbers. Express the answer in a+bi Form.";
    return true;
}

struct PowerRow {
    const char *a, *b, *angle, *r;
    double base, halves, a2, b2;
};
const PowerRow kPowers[6] = {
    {"3", "+[3]", "30", "[12]", 12, 2, 9, 3},   {"1", "+1", "45", "[2]", 2, 2, 1, 1},
    {"1", "+[3]", "60", "2", 2, 1, 1, 3},       {"3", "-[3]", "330", "[12]", 12, 2, 9, 3},
    {"1", "-1", "315", "[2]", 2, 2, 1, 1},      {"1", "-[3]", "300", "2", 2, 1, 1, 3},
};

bool powerLevel()
{
    EXP1 = 4;
    maxTIPE = 6;
    getTIPE();
    const PowerRow& row = kPowers[TIPE - 1];
    A = row.a;
    B = row.b;
    ANG = row.angle;
    T1 = row.r;
    T2 = withoutBlanks(Str(std::pow(row.base, EXP1 / row.halves)));
    X8 = row.a2;
    Y8 = row.b2;
    P1 = A;
    P2 = B[0] == '-' ? "(" + B + ")" : B;
    Amt = Val(T2);
    const std::string power = texts::sup(texts::bare(EXP1));
    if (level == 5) {
        PROBLEM = T2 + "(cos" + ANG + DG + "+ i sin" + ANG + DG + ")" + power;
        INSTRUCTIONS = "Evaluate the number as a complex number.";
    } else {
        PROBLEM = "z=" + signedClean("(" + A + B + "i)" + power);
        INSTRUCTIONS = "Write the complex number in TRIGONOMETRIC form then use DeMoivre's Theorem to evaluate. "
                       "Express your answer in a+bi form.";
    }
    ANGLE = EXP1 * Val(ANG);
    while (ANGLE > 359) ANGLE -= 360;
    if (!exactParts()) return false;
    ansTOcpt();
    return true;
}

// The root asked for (KONSTANT of Index) of a number at the angle ANGLE1: its angle, and its
// cosine and sine to thousandths.
void chosenRoot()
{
    KONSTANT = randomWhole(1, Index);
    dANGLE = ((KONSTANT - 1) * 360 + ANGLE1) / Index;
    x9 = Val(roundedText(std::cos(PY * dANGLE / 180), thousandTH));
    y9 = Val(roundedText(std::sin(PY * dANGLE / 180), thousandTH));
}

// The root's parts to tenths, `rho` being the n-th root of the modulus.
void rootAnswer(double rho)
{
    A = roundedText(rho * x9, tenTH);
    v = roundedText(rho * y9, tenTH);
    firstPLUS();
    B = v;
    ANS = signedClean(A + B + "i");
    CPT = ANS;
}

struct RootRow {
    std::int16_t n;
    const char *a, *b, *a2, *b2;
    double x8, y8, angle, rho;
};
const RootRow kRoots[4] = {
    {2, "1", "+[3]", "1", "3", 1, 3, 60, 1.414},
    {2, "", "-9", "0", "81", 0, 81, 270, 3},
    {3, "", "-27", "0", "729", 0, 729, 270, 3},
    {4, "-8", "-8[3]", "64", "64(3)", 64, 192, 240, 2},
};

bool complexRootLevel()
{
    maxTIPE = 4;
    getTIPE();
    const RootRow& row = kRoots[TIPE - 1];
    Index = row.n;
    A = row.a;
    B = row.b;
    T1 = TIPE == 2 || TIPE == 3 ? "0" : A;
    T2 = B;
    T3 = row.a2;
    T4 = row.b2;
    X8 = row.x8;
    Y8 = row.y8;
    angA = texts::bare(static_cast<std::int64_t>(row.angle));
    ANGLE1 = row.angle;
    Amt = row.rho;
    handOver.rho = Amt;
    chosenRoot();
    PROBLEM = A + B + "i";
    rootAnswer(Amt);
    w = Mid("1st2nd3rd4th", 3 * (KONSTANT - 1) + 1, 3);
    INSTRUCTIONS = "Find the " + w + " of the " + Mid("2 square3 cube  4 fourth", 8 * (Index - 2) + 1, 8) +
                   " roots of the complex number. Write your answer in a+bi form with each part to the nearest "
                   "TENTH.";
    return true;
}

bool realRootLevel()
{
    maxTIPE = 8;
    getTIPE();
    Index = static_cast<std::int16_t>(TIPE <= 4 ? TIPE + 1 : TIPE - 3);
    k1 = randomWhole(1, 3);
    AMT1 = static_cast<std::int32_t>(std::pow(k1, Index));
    if (TIPE > 4) AMT1 = -AMT1;
    handOver.rho = k1;
    A = withoutBlanks(Str(AMT1));
    B = "+0";
    angA = AMT1 < 0 ? "180" : "0";
    ANGLE1 = AMT1 < 0 ? 180 : 0;
    chosenRoot();
    PROBLEM = A;
    rootAnswer(k1);
    w = ordinal(static_cast<std::int32_t>(KONSTANT));
    INSTRUCTIONS = "Use DeMoivre's Theorem to find the " + w + " of the " +
                   Mid("2 square3 cube  4 fourth5 fifth ", 8 * (Index - 2) + 1, 8) +
                   " roots of the REAL number. Write your answer in a+bi form with each part to the nearest TENTH.";
    return true;
}

bool complexAttempt()
{
    X8 = randomWhole(0, 7);
    Y8 = randomWhole(0, 7);
    setUpTables();
    switch (level) {
    case 1:
    case 2:
    case 3: return modulusLevel();
    case 4: return productLevel();
    case 5:
    case 6: return powerLevel();
    case 7: return complexRootLevel();
    case 8: return realRootLevel();
    default: return true;
    }
}

}  // namespace

void a1013()
{
    // The lesson cycle holds the level within 1..8 for this section.
    TOPlevel = 8;
    retryUntil(RedrawRule::keepAnswerRight, complexAttempt);
}

// ---------------------------------------------------------------------------------------------
// The worked solution.

namespace {

using steps::explain;

void line(const std::string& text, double size = 1, bool colour = false) { steps::printLine(text, size, colour); }
void lineIn(const char* column, const std::string& text, double size = 1)
{
    CENTER = column;
    line(text, size);
}

const std::string kIdentify =
    "Identify the variables a=the coefficient of the REAL part and b= the coefficient of the imaginary part.";

void showAB()
{
    CENTER = "";
    pbX = 0;
    pbY = pbyLAST;
    line("   Ra=" + Str(X8) + "  b=" + Str(Y8) + "D", 1, true);
    explain(kIdentify);
}

void showModulus()
{
    skipHALFline();
    lineIn("tab1", "|z|=[a" + SQUARE + "+b" + SQUARE + "]");
    explain("The ABSOLUTE VALUE of a complex number z = a + bi is given by\r|a+bi| = [a" + SQUARE + "+b" + SQUARE + "]");
    skipHALFline();
    lineIn("tab1", cleaned("|z|=[(" + Str(X8) + ")" + SQUARE + "+(" + Str(Y8) + ")" + SQUARE + "]"));
    explain("Replace the variables a and b.");
    skipHALFline();
    lineIn("tab1", signedClean("|z|=[" + Str(X8 * X8) + Str(Y8 * Y8) + "]"));
    skipHALFline();
    lineIn("tab1", signedClean("|z|=[" + Str(X8 * X8 + Y8 * Y8) + "]"));
    if (TIPE == 2) steps::printBeside("=" + ANS);
    explain("Simplify.");
}

void showArgument()
{
    lineIn("tab3", "\\tan " + THETA + "\\=\\b/a\\");
    explain("Use the tan function to find " + THETA);
    steps::printBeside("\\=\\" + Str(Y8) + "/" + Str(X8) + "\\");
    explain("Replace the variables.");
    p = X8 == 0 ? "undefined" : roundedText(Y8 / X8, TENthousandth);
    NEXTO();
    skipHALFline();
    line("=" + p);
    if (X8 != 0) explain("Divide to the nearest ten thousandth");
    skip1line();
    lineIn("tab3", THETA + "=arctan " + p);
    explain("Rewrite using the inverse tan function.");
    skip1line();
    lineIn("tab3", THETA + "=" + ANG + DG);
    explain("Evaluate to the nearest tenth.");
}

void explainModulusLevels()
{
    pbyLAST = static_cast<std::int16_t>(pbY);
    if (level == 1) {
        showAB();
        showModulus();
        return;
    }
    if (level == 2) {
        showAB();
        showArgument();
        return;
    }
    pbY = 0;
    lineIn("tab3", "a+bi=|z|(cos" + THETA + "+i sin" + THETA + ")");
    explain("The trigonometric form of the complex uses the absolute value (MODULUS) and the angle " + THETA + ".");
    pbY = pbyLAST;
    pbX = 0;
    showAB();
    showModulus();
    pbY = pbyLAST;
    showArgument();
    skip1line();
    line(ANS);
    explain("Replace the answers in the formula.");
}

// The two lines that turn the trigonometric form into a + bi, with the prefix `left`.
void exactLines(const std::string& left)
{
    line(left + "(" + Term(1) + "+i(" + Term(2) + "))");
    explain("Replace the cos and sin functions with their values.");
    const bool stacked = Term(2).find_first_of("[\\") != std::string::npos;
    line(left + "(" + Term(1) + Term(2) + (stacked ? "`" : "") + "i)");
    explain("simplify");
}

void explainProductLevel()
{
    CENTER = "tab1";
    if (TIPE == 1 || TIPE == 3) {
        p = cleaned("z1z2=" + Str(AMT1) + "\xB7" + Str(AMT2));
        line(p + "(cos(" + angA + "+" + angB + ")+isin(" + angA + "+" + angB + "))");
        explain("The product of 2 complex numbers in trigonometric form is the product of their moduli and an "
                "arugument that is the sum of their arguments.");
        ANGLE = ANGLE1 + ANGLE2;
        line(p + "(cos" + Str(ANGLE) + DG + "+isin" + Str(ANGLE) + DG + ")");
        explain("Simplify.");
        if (ANGLE1 + ANGLE2 > 359) {
            const std::string sum = Str(ANGLE1 + ANGLE2);
            line(p + "(cos(" + sum + "-360)" + DG + "+isin(" + sum + "-360)" + DG + ")");
            ANGLE = ANGLE1 + ANGLE2 - 360;
            explain("Simplify. Subtract 360" + DG + " from the argument.");
        }
        if (TIPE == 3) {
            p = cleaned("z1z2=" + Str(static_cast<double>(AMT1) * AMT2));
            line(p + "(cos" + Str(ANGLE) + DG + "+isin" + Str(ANGLE) + DG + ")");
            explain("Simplify.");
            exactLines(p);
        }
        line("z1z2=" + ANS);
    } else {
        line(cleaned("z1\\z2=" + Str(AMT1) + "\xB8" + Str(AMT2)) + "(cos(" + angA + "-" + angB + ")+isin(" + angA +
             "-" + angB + "))");
        explain("The Quotient of 2 complex numbers in trigonometric form is the quotient of their moduli and an "
                "arugument that is the difference of their arguments.");
        p = cleaned("z1\\z2=" + Str(AMT1 / AMT2));
        const std::string difference = Str(ANGLE1 - ANGLE2);
        line(p + "(cos" + difference + DG + "+isin" + difference + DG + ")");
        explain("Simplify.");
        if (TIPE == 4) exactLines(p);
        line("z1\\z2=" + ANS);
    }
    explain("Simplify.");
}

void explainPowerLevels()
{
    const std::string power = texts::sup(texts::bare(EXP1));
    if (level == 6) {
        line(withoutBlanks("r" + power + "(cos" + THETA + "+i`sin" + THETA + ")" + power));
        skip1line();
        explain("Change the complex number into trigonometric form.");
        pbyLAST = static_cast<std::int16_t>(pbY);
        line("   a=" + P1 + "  b=" + P2);
        explain(kIdentify);
        line("r=[a" + SQUARE + "+b" + SQUARE + "]");
        explain("Use the formula for finding r");
        line("r" + SQUARE + "=a" + SQUARE + "+b" + SQUARE);
        explain("Square both sides.");
        const bool negative = P2.find('(') != std::string::npos;
        line("r" + SQUARE + "=" + P1 + SQUARE + (negative ? "+" : "") + P2 + SQUARE);
        PAWS();
        line(signedClean("r" + SQUARE + "=" + Str(X8) + Str(Y8)));
        line(signedClean("r" + SQUARE + "=" + Str(X8 + Y8)));
        explain("Find r" + SQUARE + ".");
        line("r" + FORTH + "=" + T2);
        explain("Square both sides to get r" + FORTH + ".");
        pbY = 0;
        skip1line();
        lineIn("tab2.5", THETA + "=arctan b\\a");
        explain("Find " + THETA + " the ARGUMENT.");
        line(THETA + "=arctan " + P2 + "\\" + P1);
        explain("Replace a and b.");
        ANG += DG;
        line(THETA + "=" + ANG);
        explain("Evaluate " + THETA);
        line(T2 + "(cos" + ANG + "+ i sin" + ANG + ")" + power);
        explain("Rewrite the complex number in trigonometric form. and apply DeMoivre's Theorem.");
    }
    // DeMoivre's theorem: the power moves onto the angle; the bracket is raised no more.
    w = cleaned("R" + Str(EXP1) + "D");
    line(T2 + "(cos " + w + "(" + ANG + ")" + "+ i sin " + w + "(" + ANG + "))", 1, true);
    ANGLE = EXP1 * Val(ANG);
    const auto angleLine = [] {
        w = cleaned("R" + Str(ANGLE) + DG + "D");
        line(T2 + "(cos " + w + "+ i sin " + w + ")", 1, true);
    };
    angleLine();
    explain("Rewrite. Multiply each angle by the power.");
    while (ANGLE > 360) {
        ANGLE -= 360;
        angleLine();
        explain("Subtract 360 from each angle.");
    }
    Term(2) = cleaned(Term(2));
    // A negative sine keeps its own sign in place of the "+".
    line(T2 + "( " + Term(1) + (Term(2).rfind('-', 0) == 0 ? "" : "+") + Term(2) + "i)");
    explain("Evaluate the trigonometric functions.");
    line(ANS);
    explain("Simplify.");
}

std::string signedPart(double value)
{
    const std::string text = Str(value);
    return text == " 0" ? "+0" : texts::plusSigned(text);
}

// The steps of the n-th root theorem down to the chosen root; `rho` is the n-th root of the
// modulus and `shown` its text in the lines.
void rootSteps(double rho, const std::string& shown)
{
    const std::string n = Str(static_cast<std::int32_t>(Index));
    const std::string k = Str(static_cast<std::int32_t>(KONSTANT - 1));
    const double small = 0.8;
    lineIn("tab2.5",
           "\\[" + Mid("@#$%", Index - 1, 1) + R + "](cos\\" + angA + "+360" + DG + "k/" + n + " \\+i sin\\" + angA +
               "+360" + DG + "k/" + n + "\\)\\",
           small);
    w = ordinal(static_cast<std::int32_t>(KONSTANT));
    explain("Use the theorem on nth roots. For the " + w + " root  k = " + k + ".");
    skipHALFline();
    if (level == 8) R = shown;
    const std::string rhoText = level == 8 ? R : shown;
    line("\\" + rhoText + "(cos\\" + angA + "+360(" + k + ")" + DG + "/" + n + " \\+i sin\\" + angA + "+360(" + k + ")" +
             DG + "/" + n + " \\)\\",
         small);
    explain("Replace k with" + k + ".");
    const std::string numerator = Str((KONSTANT - 1) * 360 + ANGLE1);
    line("\\" + rhoText + "(cos\\" + numerator + DG + "/" + n + " \\+i sin\\" + numerator + DG + "/" + n + " \\)\\",
         small);
    explain("Simplify the numerators.");
    skipHALFline();
    const std::string divided = Str(((KONSTANT - 1) * 360 + ANGLE1) / Index);
    line(rhoText + "(cos" + divided + DG + "+i sin" + divided + DG + ")", small);
    explain("Divide each numerator by" + n + ".");
    skipHALFline();
    line(rhoText + "(" + Str(x9) + signedPart(y9) + "i)", small);
    explain("Evaluate each trigonometric function.");
    line(Str(rho * x9) + signedPart(rho * y9) + "i", small);
    explain("Clear the parentheses. Multiply.");
    if (level == 7) skip1line();
    line(ANS, small);
    explain("Round each number to the nearest TENTH.");
}

void rootLabels(const char* column)
{
    for (std::int32_t label = 0; label < Index; ++label)
        lineIn(column, "k=" + Str(label) + " " + ordinal(label + 1) + " root", 0.8);
}

void explainComplexRoot()
{
    line(withoutBlanks("r(cos" + THETA + "+i`sin" + THETA + ")"));
    skip1line();
    explain("Change the complex number into trigonometric form.");
    pbyLAST = static_cast<std::int16_t>(pbY);
    line("   a=" + T1 + "  b=" + T2);
    explain(kIdentify);
    line("a" + SQUARE + "=(" + T1 + ")" + SQUARE + "=" + T3);
    line("b" + SQUARE + "=(" + T2 + ")" + SQUARE + "=" + T4);
    explain("Square a and b.");
    line("r=[a" + SQUARE + "+b" + SQUARE + "]");
    line("r=[" + T3 + "+" + T4 + "]");
    line("r=[" + Str(X8 + Y8) + "]");
    R = withoutBlanks(Str(std::sqrt(X8 + Y8)));
    line("r=" + R);
    explain("Use the formula for finding r");
    pbY = 0;
    lineIn("tab2.5", THETA + "=arctan b\\a");
    explain("Find " + THETA + " the ARGUMENT.");
    // A number on the imaginary axis has no quotient b/a: its slope is undefined, as at the
    // argument levels.
    line(THETA + "=arctan " + (T1 == "0" ? std::string("undefined") : T2 + "\\" + T1));
    explain("Replace a and b.");
    line(THETA + "=" + angA + DG);
    explain("Evaluate " + THETA);
    pbyLAST = static_cast<std::int16_t>(pbY);
    pbY = 0;
    rootLabels("tab4");
    pbY = pbyLAST;
    rootSteps(handOver.rho, Str(handOver.rho));
}

void explainRealRoot()
{
    line(withoutBlanks("r(a+bi)"));
    skip1line();
    explain("Change the real number into r(a+bi) form.");
    R = withoutBlanks(Str(std::abs(AMT1)));
    if (AMT1 < 0) {
        line(withoutBlanks(R + "(-1+0i)"));
        skip1line();
        explain("Use the absolute value of the number for r.");
    } else {
        line(withoutBlanks(R + "(1+0i)"));
        skip1line();
        explain("Use the number for r.");
    }
    line(R + "(cos" + angA + DG + "+ i sin" + angA + DG + ")");
    explain("Replace a and b with their trigonometric equivalents.");
    pbY = 0;
    rootLabels("tab3");
    rootSteps(handOver.rho, withoutBlanks(Str(handOver.rho)));
}

}  // namespace

void howtoa1013()
{
    switch (level) {
    case 1:
    case 2:
    case 3: explainModulusLevels(); break;
    case 4: explainProductLevel(); break;
    case 5:
    case 6: explainPowerLevels(); break;
    case 7: explainComplexRoot(); break;
    case 8: explainRealRoot(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
