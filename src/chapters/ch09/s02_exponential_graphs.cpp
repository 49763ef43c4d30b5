// Section 9.2: graphing an exponential function by three of its points. Level 1 b^x, levels 2
// and 3 b^-x (level 3 written (1/b)^x), level 4 b^x + c, level 5 b^-x + c, levels 6 and 7
// e^x + c and e^-x + c. The student clicks the points at x = 0, 1, 2 (0, -1, -2 for the
// reflected kinds); the values are rounded to whole numbers so that they are lattice points.
// The x values stay in X(0) to X(2) and the points in CPTxy(1) to CPTxy(3).
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch09/ch09.h"
#include "chapters/ch09/common.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch09::baseText;
using ch09::cleaned;
using ch09::explain;
using ch09::kHardBlank;
using ch09::num;
using ch09::numberText;
using ch09::printLine;
using ch09::signedClean;
using ch09::sup;
using ch09::withoutBlanks;

const std::string hardBlank(1, kHardBlank);

// Levels 4, 6 and 7: c is 1, 2, 3 for types 1 to 3 and -2, -2, -3 for types 4 to 6.
std::int16_t shiftByType()
{
    if (TIPE <= 3) return static_cast<std::int16_t>(TIPE);
    return static_cast<std::int16_t>(-platform::roundHalfEven(TIPE / 2.0));
}

void graphKind(bool growth)
{
    CPTgraph = growth ? "exp" : "negexp";
    STUans = CPTgraph;
    STUplot = growth ? 4 : 5;
    TOTALstuPOINTS = 3;
}

void reflectedXs()
{
    X(1) = -1;
    X(2) = -2;
}

void buildLevel()
{
    switch (level) {
    case 1:
        maxTIPE = 3;
        getTIPE();
        BASE = TIPE + 1;
        REFLECT = 1;
        PROBLEM = "f(x) =" + baseText() + sup("x");
        graphKind(true);
        break;
    case 2:
    case 3:
        maxTIPE = 2;
        getTIPE();
        BASE = TIPE + 1;
        REFLECT = -1;
        reflectedXs();
        PROBLEM = level == 2 ? cleaned("f(x) =" + baseText() + sup("-x"))
                             : cleaned("\\f(x)=\\()#1/" + baseText() + "\\" + sup("x") + "/\\");
        graphKind(false);
        break;
    case 4:
        REFLECT = 1;
        BASE = randomWhole(2, 3);
        maxTIPE = 6;
        getTIPE();
        vSHIFT = shiftByType();
        PROBLEM = signedClean("f(x) =" + baseText() + sup("x") + num(vSHIFT));
        graphKind(true);
        break;
    case 5:
        REFLECT = -1;
        BASE = randomWhole(2, 3);
        maxTIPE = 6;
        getTIPE();
        reflectedXs();
        vSHIFT = static_cast<std::int16_t>(ch09::randomSigned(1, 3));
        PROBLEM = signedClean("f(x) =" + baseText() + sup("-x") + num(vSHIFT));
        graphKind(false);
        break;
    default: {
        const bool growth = level == 6;
        BASE = std::exp(1.0);
        REFLECT = growth ? 1 : -1;
        maxTIPE = 6;
        getTIPE();
        vSHIFT = shiftByType();
        if (!growth) reflectedXs();
        PROBLEM = signedClean("f(x) =" + hardBlank + "e" + sup(growth ? "x" : "-x") + num(vSHIFT));
        graphKind(growth);
        break;
    }
    }
}

}  // namespace

void a902()
{
    ch09::setLevels(7);
    BASE = randomWhole(2, 3);
    X(0) = 0;
    X(1) = 1;
    X(2) = 2;
    // The problem moves nothing sideways, and only levels 4 to 7 move it up or down: shifts that an
    // earlier problem left must not move this one's window, points or curve.
    hSHIFT = 0;
    vSHIFT = 0;
    buildLevel();
    ANS.clear();
    for (int n = 0; n <= 2; ++n) {
        const double y = ch09::basePower(REFLECT * X(n)) + vSHIFT;
        const auto whole = static_cast<std::int64_t>(platform::roundHalfEven(y));
        CPTxy(n + 1) = cleaned("(" + num(X(n)) + "," + num(whole) + ")");
        ANS += CPTxy(n + 1);
    }
    CPT = ANS;
    INSTRUCTIONS = "Graph 3 points using the 3  x-values:\r" + std::string("x=") + num(X(0)) + hardBlank + hardBlank +
                   "x=" + num(X(1)) + hardBlank + hardBlank + "x=" + num(X(2));
}

namespace {

// One point of the solution: the value at X(n) worked out by the level's lines, then the point
// plotted and named.
void evaluateAt(int n, const std::string& base1)
{
    const std::int32_t x = X(n);
    const std::int32_t e = REFLECT * x;
    const std::string at = "f(" + num(x) + ")";
    double r = 0;
    switch (level) {
    case 1:
        r = std::pow(BASE, x);
        printLine(withoutBlanks(at + " =" + baseText() + sup(num(x)) + "=" + numberText(r)));
        break;
    case 2:
    case 3:
        r = std::pow(BASE, -x);
        printLine(cleaned(at + "=" + baseText() + sup("-(" + num(x) + ")") + "=" + baseText() + sup(num(-x)) + "=" +
                          numberText(r)));
        break;
    case 4:
    case 5: {
        const double q = std::pow(BASE, e);
        r = q + vSHIFT;
        printLine(signedClean(at + "=" + baseText() + sup(num(e)) + num(vSHIFT) + "=" + numberText(q) +
                              num(vSHIFT) + "=" + numberText(r)));
        break;
    }
    default: {
        const double q = std::pow(platform::Val(base1), e);
        r = q + vSHIFT;
        if (level == 6) {
            printLine(signedClean(at + " =(" + base1 + ")" + sup(num(x)) + num(vSHIFT)));
        } else {
            printLine(signedClean(at + " =(" + base1 + ")" + sup("-(" + num(x) + ")") + num(vSHIFT)));
            printLine(signedClean(at + " =(" + base1 + ")" + sup(num(-x)) + num(vSHIFT)));
        }
        printLine(signedClean(std::string(6, kHardBlank) + "=" + numberText(q) + num(vSHIFT) + "=" + numberText(r)));
        break;
    }
    }
    p = CPTxy(n + 1);
    quickPOINT();
    explain("Substitute x=" + num(x) + " into the function." + "The result is " + numberText(r) + ". Graph the " +
            "point " + CPTxy(n + 1));
}

// e rounded to thousandths as text ("2.718").
std::string roundedE()
{
    v = numberText(BASE);
    thousandTH();
    BASE1 = v;
    return BASE1;
}

}  // namespace

void howtoa902()
{
    ZEROexp = "yes";
    ONEexp = "yes";
    CENTER = "tab3";
    if (level >= 1 && level <= 7) {
        if (level == 3) {
            skip1line();
            printLine(cleaned("f(x) = (" + baseText() + sup("-1") + ")" + sup("x")));
            explain("Rewrite the fraction using an exponent of negative one.");
            printLine(cleaned("f(x) = " + baseText() + sup("-x")));
            explain("Simplify.");
        }
        for (int n = 0; n <= 2; ++n) {
            Amt = n;
            evaluateAt(n, level >= 6 ? roundedE() : "");
        }
        // The last explanation is still in v, so the curve takes the default pen.
        if (level == 1 || level == 4 || level == 6) drawEXP();
        else drawNEGEXP();
    }
    ch09::endSolution();
    ZEROexp = "";
    ONEexp = "";
}

}  // namespace vovevez
