// Section 9.3: shifted exponential graphs. Levels 1 to 4 show f(x) = b^(x+h) + k or b^(-x) + k and
// the student moves the drawn parent graph into place with the shift buttons (the answer is
// "h,k,reflection"); level 1 shifts up or down, level 2 sideways, level 3 both, level 4 shifts
// b^-x up or down. Level 5 shows the graph of b^(+-x) + k with three marked points and the
// student types the function. The correct shifts stay in cpthSHIFT, cptvSHIFT and cptREFLECT.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch09/ch09.h"
#include "chapters/ch09/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch09::baseText;
using ch09::cleaned;
using ch09::explain;
using ch09::num;
using ch09::numberText;
using ch09::printLine;
using ch09::signedClean;
using ch09::sup;

// The level's shifts and reflection (h in hSHIFT, k in vSHIFT) and its type.
void levelSettings()
{
    switch (level) {
    case 2:
        maxTIPE = 2;
        getTIPE();
        REFLECT = 1;
        vSHIFT = 0;
        if (TIPE == 2) hSHIFT = static_cast<std::int16_t>(-hSHIFT);
        return;
    case 3:
        maxTIPE = 4;
        getTIPE();
        REFLECT = 1;
        if (TIPE == 2 || TIPE == 4) vSHIFT = static_cast<std::int16_t>(-vSHIFT);
        if (TIPE == 3 || TIPE == 4) hSHIFT = static_cast<std::int16_t>(-hSHIFT);
        return;
    default:
        // Levels 1, 4 and 5 shift up or down only; level 5 chooses growth or decay first.
        if (level == 5) REFLECT = platform::Rnd() < 0.5 ? 1 : -1;
        else REFLECT = level == 4 ? -1 : 1;
        maxTIPE = 2;
        getTIPE();
        hSHIFT = 0;
        if (TIPE == 2) vSHIFT = static_cast<std::int16_t>(-vSHIFT);
        return;
    }
}

// f(x) = b^(x+h) + k with the parts that are not 0.
std::string functionText()
{
    const std::string exponent = std::string(REFLECT == -1 ? "-" : "") + "x" + (hSHIFT != 0 ? num(hSHIFT) : "");
    return signedClean("f(x) =" + baseText() + sup(exponent) + (vSHIFT != 0 ? num(vSHIFT) : ""));
}

void shiftProblem()
{
    CPT = cleaned(num(hSHIFT) + "," + num(vSHIFT) + "," + num(REFLECT));
    ANS = CPT;
    CPTplot = 9;
    cpthSHIFT = hSHIFT;
    cptvSHIFT = vSHIFT;
    cptREFLECT = REFLECT;
    PROBLEM = functionText();
    CPTgraph = REFLECT == 1 ? "exp" : "negexp";
    STUans = "shift";
    STUplot = 0;
    TOTALstuPOINTS = 0;
    // The student starts from the unshifted graph with the problem's reflection, and no point of
    // an earlier problem is marked on it.
    hSHIFT = 0;
    vSHIFT = 0;
    STUhSHIFT = 0;
    STUvSHIFT = 0;
    STUREFLECT = REFLECT;
    for (int n = 1; n <= 3; ++n) CPTxy(n) = "";
    INSTRUCTIONS = "Graph the function using the SHIFT buttons.";
    Hunit = 1;
    Vunit = 1;
}

void typedProblem()
{
    ANS = functionText();
    X(1) = 0;
    X(2) = REFLECT * 1;
    X(3) = REFLECT * 2;
    for (int n = 1; n <= 3; ++n) {
        const double y = ch09::basePower(REFLECT * X(n)) + vSHIFT;
        const auto whole = static_cast<std::int64_t>(platform::roundHalfEven(y));
        CPTxy(n) = cleaned("(" + num(X(n)) + "," + num(whole) + ")");
    }
    p = CPTxy(1);
    Q = CPTxy(2);
    R = CPTxy(3);
    CPT = signedClean("f(x) =" + baseText() + "^{" + (REFLECT == -1 ? "-" : "") + "x}" + num(vSHIFT));
    INSTRUCTIONS = "What is the function for the graph? Start your answer with f(x)=";
    CPTgraph = REFLECT == 1 ? "exp" : "negexp";
    CPTplot = 9;
    STUplot = 0;
}

}  // namespace

void a903()
{
    LFface->ReflectXaxis.setEnabled(false);
    ch09::setLevels(5);
    BASE = randomWhole(2, 3);
    vSHIFT = static_cast<std::int16_t>(randomWhole(1, 5));
    hSHIFT = static_cast<std::int16_t>(randomWhole(1, 5));
    levelSettings();
    STUans.clear();
    if (level <= 4) shiftProblem();
    else typedProblem();
    CENTER = "tab3";
    PREV = CPT;
}

namespace {

// The curve of the problem's kind with the current shifts, in the pen word `pen`; names the kind
// in Q.
void drawTheCurve(const std::string& pen)
{
    v = pen;
    if (CPTgraph == "exp") {
        Q = "exponential growth ";
        drawEXP();
    } else {
        Q = "exponential decay ";
        drawNEGEXP();
    }
}

void shiftSteps()
{
    const std::int16_t h = cpthSHIFT, k = cptvSHIFT;
    drawTheCurve("erase");
    // The student's shifts are gone with the erased curve; from here only the correct shifts move
    // the graph, also where a correct shift is 0.
    hSHIFT = 0;
    vSHIFT = 0;
    drawTheCurve("black");
    explain("Start with the basic " + Q + " graph.");
    if (h != 0) {
        hSHIFT = h;
        drawshiftedGRAPH();
    }
    if (h == 0)
        explain("There is NO horizontal shift because the exponent is just x with a constant after it.");
    else
        explain("The constant " + num(h) + " in the exponent after the x means that the graph is shifted to the " +
                (h > 0 ? "LEFT" : "RIGHT") + num(std::abs(h)) + ".");
    if (k != 0) {
        vSHIFT = k;
        drawshiftedGRAPH();
    }
    if (k == 0)
        explain("There is NO vertical shift because there is no constant after the exponential.");
    else
        explain("The constant " + num(k) + " at the end means the graph is shifted " + (k > 0 ? "UP" : "DOWN") +
                num(std::abs(k)) + ".");
    drawTheCurve("red");
    PAWS();
}

void readingSteps()
{
    const std::int16_t k = vSHIFT;
    const std::string s = numberText(BASE + k);
    drawTheCurve("black");
    explain("Start with the basic " + Q + " graph.");
    const std::string exponent = REFLECT == 1 ? "x" : "-x";
    printLine("f(x)=base" + sup(exponent));
    if (REFLECT == 1)
        explain("As x increases the function increases. Therefore, it is a function of exponential GROWTH: f(x)=base" +
                sup(exponent));
    else
        explain("As x increases the function decreases. Therefore, it is a function of exponential DECAY: f(x)=base" +
                sup(exponent));
    printLine(signedClean("f(x)=base" + sup(exponent) + num(k)));
    X(1) = -3;
    Y(1) = k;
    X(2) = 4;
    Y(2) = k;
    drawLINE();
    explain("The graph is asymptotic to the line y=" + num(k) + ". Therefore, it was shifted " +
            (k < 0 ? "DOWN " : "UP ") + num(std::abs(k)));
    p = "(" + num(REFLECT) + "," + s + ")";
    quickPOINT();
    skip1line();
    printLine(signedClean("base=" + s + "-(" + num(k) + ")"));
    printLine(signedClean("base=" + s + num(-k) + "=" + baseText()));
    explain("When x=" + num(REFLECT) + " the value of the function is " + s + ". Subtract the shift " + num(k) +
            " to get the base. The result is the base.");
    printLine(ANS);
    PAWS();
}

}  // namespace

void howtoa903()
{
    CENTER = "tab3";
    if (level >= 1 && level <= 4) shiftSteps();
    else if (level == 5) readingSteps();
    ch09::endSolution();
}

}  // namespace vovevez
