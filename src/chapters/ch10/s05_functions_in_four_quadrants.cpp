// Section 10.5: the trigonometric functions in the four quadrants. Every problem starts from a
// lattice point with coordinates from 4 to 7 in size in the second, third or fourth quadrant.
// Levels 1 and 2 ask for a function's value there to the ten-thousandth, level 3 for its sign,
// level 4 for the reference angle of the angle through the point, levels 5 and 6 for the same
// function of the reference angle with its sign, and level 7 for the two angles from 0 to 360
// degrees with a given sine, cosine or tangent. The point stays in x9, y9 and POINT, the radius
// in RADIUS, the angle in AMT9 and QUADrant and the reference angle in REFangle, with the rule
// texts in Q and R, for the worked solution.
#include <cmath>
#include <cstdint>
#include <string>

#include "boxes/box_renderers.h"
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/common.h"
#include "core/built_text.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/answer_lines.h"
#include "graphing/graph_paper.h"
#include "graphing/inverse_trig.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch10::graphLabel;
using ch10::graphSegment;
using ch10::roundedText;
using platform::Str;
using platform::Val;
using texts::withoutBlanks;

std::string valueText(double x) { return roundedText(x, TENthousandth); }

// A whole number from 4 to 7, negated when a further random fraction is below one half.
double signedCoordinate()
{
    const double size = randomWhole(4, 7);
    return platform::Rnd() < 0.5 ? -size : size;
}

void drawThePoint()
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            x9 = signedCoordinate();
            y9 = signedCoordinate();
        },
        [] { return x9 > 0 && y9 > 0; });
    RADIUS = Val(valueText(std::sqrt(x9 * x9 + y9 * y9)));
    v = Str(x9) + "," + Str(y9);
    FILTER();
    POINT = "(" + v + ")";
    X(1) = platform::CLng(x9);
    Y(1) = platform::CLng(y9);
}

// The angle through the point in whole degrees (AMT9, QUADrant), then its reference angle with
// the quadrant's rule (Q, R, REFangle). Returns the angle as plain text.
std::string angleAndReference()
{
    v = withoutBlanks(Str(y9 / x9));
    ARCTAN();
    AMT9 = platform::roundHalfEven(Val(v));
    if (x9 > 0 && y9 < 0) {
        AMT9 += 360;
        QUADrant = 4;
    } else if (x9 < 0) {
        AMT9 = 180 + AMT9;
        QUADrant = y9 > 0 ? 2 : 3;
    }
    const std::string angle = withoutBlanks(Str(AMT9));
    double reference = 0;
    if (x9 > 0) {
        Q = "The reference angle for an angle A in the 4th quadrant is 360*-A";
        R = "360*-A";
        reference = 360 - AMT9;
    } else if (y9 < 0) {
        Q = "The reference angle for an angle A in the 3rd quadrant is A-180*";
        R = "A-180*";
        reference = AMT9 - 180;
    } else {
        Q = "The reference angle for an angle A in the 2nd quadrant is 180*-A";
        R = "180*-A";
        reference = 180 - AMT9;
    }
    REFangle = withoutBlanks(Str(reference));
    v = REFangle;
    return angle;
}

void functionValue()
{
    maxTIPE = 3;
    getTIPE();
    static const char* const kNames[2][3] = {{"sin", "cos", "tan"}, {"csc", "sec", "cot"}};
    THING = kNames[level - 1][TIPE - 1];
    double value = 0;
    if (level == 1) value = TIPE == 1 ? y9 / RADIUS : TIPE == 2 ? x9 / RADIUS : y9 / x9;
    else value = TIPE == 1 ? RADIUS / y9 : TIPE == 2 ? RADIUS / x9 : x9 / y9;
    ANS = valueText(value);
    CPT = ANS;
    PROBLEM = THING + "=?";
    CPTplot = 1;
    CPTxy(1) = POINT;
    INSTRUCTIONS = "Find the value of the " + THING + " function (to nearest ten-thousandth) of the angle whose "
                   "terminal side passes through the given point " + POINT;
}

void functionSign()
{
    CPTplot = 10;
    CPTxy(1) = POINT;
    maxTIPE = 6;
    getTIPE();
    static const char* const kNames[6] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    static const char* const kRules[3] = {
        "The sin and its co-function the csc are also POSITIVE in the 2nd quadrant but NEGATIVE in the other two "
        "quadrants.",
        "The cos and its co-function the sec are also POSITIVE in the 4th quadrant but NEGATIVE in the other two "
        "quadrants.",
        "The tan and its co-function the cot are also POSITIVE in the 3rd quadrant but NEGATIVE in the other two "
        "quadrants.",
    };
    const std::int32_t function = (TIPE - 1) % 3;
    THING = kNames[TIPE - 1];
    Q = std::string("ALL functions are POSITIVE in the 1st quadrant. \r") + kRules[function];
    const bool positive = function == 0   ? x9 < 0 && y9 > 0
                          : function == 1 ? x9 > 0 && y9 < 0
                                          : x9 < 0 && y9 < 0;
    v = positive ? "+" : "-";
    ANS = v;
    CPT = v;
    PROBLEM = THING + "`A=?";
    INSTRUCTIONS = "Look where the terminal side lies. Is the given trigonometric function positive or negative? "
                   "Type + or -";
    CENTER = "tab3";
}

void referenceAngle()
{
    CPTplot = 10;
    CPTxy(1) = POINT;
    PROBLEM = "A=" + angleAndReference() + "*";
    CENTER = "tab3.5";
    INSTRUCTIONS = "What is the REFERENCE angle for the given angle?";
    ANS = REFangle + "*";
    CPT = REFangle + DG;
    // Compared by its number: the angle may be given without its degree mark.
    CPTval = "yes";
}

// False when the angle does not lie in the quadrant of the chosen type.
bool sameFunctionOfReference()
{
    PROBLEM = angleAndReference() + "*";
    maxTIPE = 9;
    getTIPE();
    SYMBOL.clear();
    const std::int32_t function = (TIPE - 1) % 3;
    const std::int32_t quadrant = (TIPE - 1) / 3 + 2;
    THING = platform::Mid(level == 5 ? "sincostan" : "cscseccot", 3 * function + 1, 3);
    // The sine and cosecant are positive in quadrant 2, the tangent and cotangent in 3, the
    // cosine and secant in 4.
    static const std::int32_t kPositiveIn[3] = {2, 4, 3};
    if (kPositiveIn[function] != quadrant) SYMBOL = "-";
    if (QUADrant != quadrant) return false;
    PROBLEM = THING + "`" + PROBLEM;
    ANS = SYMBOL + THING + "`" + REFangle + "*";
    CPT = SYMBOL + THING + REFangle + DG;
    CENTER = "tab3.5";
    INSTRUCTIONS = "Express the function using the SAME function but of a positive acute angle.";
    return true;
}

// False when the value's sign is not the chosen type's.
bool solveForTheAngle()
{
    maxTIPE = 6;
    getTIPE();
    const std::int32_t function = (TIPE - 1) % 3;
    THING = platform::Mid("sincostan", 3 * function + 1, 3);
    const double value = function == 0 ? y9 / RADIUS : function == 1 ? x9 / RADIUS : y9 / x9;
    Q = valueText(value);
    const double given = Val(Q);
    if ((TIPE <= 3 && given < 0) || (TIPE > 3 && given > 0)) return false;
    PROBLEM = THING + "`x=" + Q;
    v = withoutBlanks(Str(std::fabs(y9 / x9)));
    ARCTAN();
    WHOLE();
    REFangle = v;
    const double ref = Val(REFangle);
    const bool positive = given > 0;
    double first = 0, second = 0;
    if (function == 0) {
        first = positive ? ref : 180 + ref;
        second = positive ? 180 - ref : 360 - ref;
    } else if (function == 1) {
        first = positive ? ref : 180 - ref;
        second = positive ? 360 - ref : ref + 180;
    } else {
        first = positive ? ref : 180 - ref;
        second = positive ? 180 + ref : 360 - ref;
    }
    P2 = withoutBlanks(Str(first));
    P3 = withoutBlanks(Str(second));
    ANS = P2 + "*," + P3 + "*";
    CPT = P2 + DG + "," + P3 + DG;
    altCPT = P3 + DG + "," + P2 + DG;
    // The angles may be given without their degree marks.
    CPTval = "yes";
    INSTRUCTIONS = "Solve for angle x to the nearest whole in the RANGE 0" + LTE + "y<360. "
                   "Separate the answers with a comma.";
    return true;
}

bool attempt()
{
    drawThePoint();
    switch (level) {
    case 1:
    case 2: functionValue(); return true;
    case 3: functionSign(); return true;
    case 4: referenceAngle(); return true;
    case 5:
    case 6: return sameFunctionOfReference();
    default: return solveForTheAngle();
    }
}

// --- the worked solution ---

using steps::explain;
using steps::printBeside;
using steps::printLine;

std::int32_t halvesToEven(double x) { return platform::CLng(x); }

void explainTheValue()
{
    const auto x = halvesToEven(x9);
    const auto y = halvesToEven(y9);
    graphLabel(x < 0 ? x : x - 3, y + 1, POINT);
    graphSegment(0, 0, x, y);
    explain("Draw the terminal side through " + POINT);
    graphSegment(x, 0, x, y);
    explain("Drop a perpendicular to the x-axis to make a right triangle.");
    graphLabel(0, 0, THETA);
    explain("Use the angle " + THETA + " (theta) between the initial and terminal sides.");
    graphLabel(x < 0 ? x + 1 : 1, y < 0 ? 2 : 0, withoutBlanks("x=" + Str(x9)));
    // The y label ends at the point's x, beside the vertical leg: its width is measured in the
    // labels' 20-point type and turned into grid units (12 scale units each).
    v = withoutBlanks("y=" + Str(y9));
    platform::PictureBox& paper = LFface->graph;
    const double keptSize = paper.FontSize;
    paper.FontSize = 20;
    Amt = 12;
    const double labelWidth = paper.TextWidth(v) / Amt;
    paper.FontSize = keptSize;
    graphLabel(halvesToEven(x9 - labelWidth), halvesToEven(y9 > 0 ? y9 / 2 : y9 / 2 + 1), v, true);
    explain("The two legs of the right triangle formed are " + Str(x9) + " and " + Str(y9) +
            " , the coordinates of the point.");
    graphLabel(halvesToEven(x9 / 2), halvesToEven(y9 / 2), "r");
    ch10::radiusRows("{", "}");
    printLine("r=" + Str(RADIUS));
    explain("Solve for r to the nearest ten-thousandth.");

    struct Ratio {
        const char* name;
        const char* words;
        const char* capital;
        const char* letters;
    };
    static const Ratio kRatios[6] = {
        {"sin", "opposite/hypotenuse", "SINE", "y/r"},     {"cos", "adjacent/hypotenuse", "COSINE", "x/r"},
        {"tan", "opposite/adjacent", "TANGENT", "y/x"},    {"csc", "hypotenuse/opposite", "COSECANT", "r/y"},
        {"sec", "hypotenuse/adjacent", "SECANT", "r/x"},   {"cot", "adjacent/opposite", "COTANGENT", "x/y"},
    };
    const std::int32_t function = 3 * (level - 1) + TIPE - 1;
    if (TIPE < 1 || TIPE > 3) return;
    const Ratio& ratio = kRatios[function];
    const std::string xs = Str(x9), ys = Str(y9), rs = Str(RADIUS);
    const std::string tops[6] = {ys, xs, ys, rs, rs, xs};
    const std::string bottoms[6] = {rs, rs, xs, ys, xs, ys};
    printLine("\\" + std::string(ratio.name) + THETA + "\\=\\" + ratio.words + "\\");
    explain(std::string("Use the ratio for the ") + ratio.capital + ".");
    printBeside(std::string("\\=\\") + ratio.letters + "\\");
    explain("Substitute the variables.");
    CENTER = "tab3";
    skip1line();
    printLine("\\" + std::string(ratio.name) + THETA + "\\=\\" + tops[function] + "/" + bottoms[function] + "\\");
    explain("Substitute the values for the variables.");
    v = "=" + ANS;
    NEXTO();
    skipHALFline();
    PBOXprint();
    explain("Divide and round to the nearest tenthousandth.");
}

void graphPrintAt(double x, double y, const std::string& text)
{
    LFface->graph.CurrentX = x;
    LFface->graph.CurrentY = y;
    LFface->graph.Print(text);
}

void explainTheSign()
{
    graphPrintAt(36, 36, "ALL +");
    graphPrintAt(-72, 36, "Sin +");
    graphPrintAt(-72, 24, "Csc +");
    graphPrintAt(-72, -36, "Tan +");
    graphPrintAt(-72, -24, "Cot +");
    graphPrintAt(36, -36, "Cos +");
    graphPrintAt(36, -24, "Sec +");
    explain("The terminal side determines whether the function is + or -");
    v = PROBLEM;
    if (v.size() >= 7 && !ANS.empty()) v[6] = ANS[0];
    skip1line();
    PBOXprint();
    explain(Q);
}

// The quadrant's rule with the angle put in for A.
void replaceTheAngle()
{
    const std::string angle = withoutBlanks(Str(platform::roundHalfEven(AMT9)));
    khr = angle + "*";
    v = R;
    w = "A";
    changeCHR();
    PBOXprint();
    explain("Replace A with " + Str(Val(angle)) + "*");
}

void explainTheReference()
{
    skip2lines();
    CENTER = "tab3.5";
    printLine(R);
    explain(Q);
    replaceTheAngle();
    printLine(ANS);
    explain("Simplify.");
}

void explainTheSameFunction()
{
    CPTplot = 10;
    CPTxy(1) = POINT;
    showgraph();
    cptANGLE();
    explain("The angle is in quadrant" + Str(QUADrant) + ".");
    skip2lines();
    CENTER = "tab3.5";
    printLine(R);
    explain(Q);
    replaceTheAngle();
    Q = platform::Mid(level == 5 ? "sincostansincostansincostan" : "cscseccotcscseccotcscseccot", 3 * (TIPE - 1) + 1,
                      3);
    printLine(Q + "`" + REFangle + "*");
    explain("Simplify.");
    const bool negative = ANS.find('-') != std::string::npos;
    explain("The " + Q + " is " + (negative ? "NEGATIVE " : "POSITIVE ") + "in quadrant" + Str(QUADrant) + ".");
    if (negative) {
        printLine(ANS);
        PAWS();
    }
}

// The formula block of the four quadrants, the two rows of the quadrants where the function has
// the given sign in red ("R" before a red stretch, "D" where it ends).
std::string formulaBlock(std::int32_t function, bool positive)
{
    static const bool kRed[3][2][4] = {
        {{false, false, true, true}, {true, true, false, false}},  // sin: negative, positive
        {{false, true, true, false}, {true, false, false, true}},  // cos
        {{false, true, false, true}, {true, false, true, false}},  // tan
    };
    const std::string rows[4] = {"Quad 1  x=" + THETA, "Quad 2  x=180*-" + THETA, "Quad 3  x=180*+" + THETA,
                                 "Quad 4  x=360*-" + THETA};
    const bool* red = kRed[function][positive ? 1 : 0];
    std::string block = "Formulas\r";
    for (int n = 0; n < 4; ++n) {
        if (n > 0) block += "\r";
        if (red[n] && (n == 0 || !red[n - 1])) block += "R";
        if (!red[n] && n > 0 && red[n - 1]) block += "D";
        block += rows[n];
    }
    if (red[3]) block += "D";
    return block;
}

void explainTheTwoAngles()
{
    // The solution works on its own copy of the type, so that the problem's type stays as the
    // check and the level's marks need it.
    const std::int32_t tipe = TIPE > 3 ? TIPE - 3 : TIPE;
    if (tipe < 1 || tipe > 3) return;
    const std::int32_t function = tipe - 1;
    skip1line();
    CENTER = "tab1";
    pbyLAST = static_cast<std::int16_t>(pbY);
    R = platform::Mid("sincostan", 3 * function + 1, 3);
    const std::string inverse = "\x1E-1\x1F";
    printLine("x=" + R + inverse + Q);
    explain("Rewrite using the INVERSE function. x is the angle whose " + R + "=" + Q);
    const double given = Val(Q);
    v = withoutBlanks(Str(std::fabs(given)));
    if (function == 0) ARCSIN();
    else if (function == 1) ARCCOS();
    else ARCTAN();
    P4 = v;
    printLine(THETA + "=" + P4 + "*");
    explain(std::string("First find the REFERENCE angle. Use the calculator. ") +
            (given < 0 ? "Ignore the negative sign !! " : "") + "Enter " + Str(std::fabs(given)) + ", then press the " +
            R + inverse + " button.");
    v = P4;
    WHOLE();
    P4 = v;
    printLine(THETA + "=" + P4 + "*");
    explain("Round to the nearest whole.");
    explain("The reference angle " + THETA + " is :" + REFangle + "*");
    skip1line();
    const bool positive = given > 0;
    printLine(formulaBlock(function, positive), 1, true);
    CENTER = "tab3.5";
    pbY = pbyLAST;
    skip1line();
    static const char* const kSigns[3][2] = {
        {"The sin is NEGATIVE in Quadrants 3 and 4.", "The sin is POSITIVE in Quadrants 1 and 2."},
        {"The cos is NEGATIVE in Quadrants 2 and 3.", "The cos is POSITIVE in Quadrants 1 and 4."},
        {"The tan is NEGATIVE in Quadrants 2 and 4.", "The tan is POSITIVE in Quadrants 1 and 3."},
    };
    explain(kSigns[function][positive ? 1 : 0]);
    const std::string gap = "````";
    if (positive) {
        static const char* const kSecond[3][3] = {
            {"x=180*-", "Quad 2", "The sin is also POSITIVE in Quadrant 2. Use the Quad 2 formula 180*-"},
            {"x=360*-", "Quad 4", "The cos is also POSITIVE in Quadrant 4. Use the Quad 4 formula 360*-"},
            {"x=180*+", "Quad 3", "The tan is also POSITIVE in Quadrant 3. Use the Quad 3 formula 180*+"},
        };
        printLine("x=" + P2 + gap + "Quad 1");
        skip1line();
        explain("The " + R + " is POSITIVE in Quadrant 1. Use " + THETA);
        printLine(kSecond[function][0] + REFangle);
        printLine("x=" + P3 + gap + kSecond[function][1]);
        skip1line();
        explain(kSecond[function][2] + THETA);
    } else {
        static const char* const kBoth[3][2][3] = {
            {{"x=180*+", "Quad 3", "The sin is NEGATIVE in Quadrant 3. Use the Quad 3 formula 180*+"},
             {"x=360*-", "Quad 4", "The sin is also NEGATIVE in Quadrant 4. Use the Quad 4 formula 360*-"}},
            {{"x=180*-", "Quad 2", "The cos is NEGATIVE in Quadrant 2. Use the Quad 2 formula 180*-"},
             {"x=180*+", "Quad 3", "The cos is also NEGATIVE in Quadrant 3. Use the Quad 3 formula 180*+"}},
            {{"x=180*-", "Quad 2", "The tan is NEGATIVE in Quadrant 2. Use the Quad 2 formula 180*-"},
             {"x=360*-", "Quad 4", nullptr}},
        };
        for (int n = 0; n < 2; ++n) {
            const auto& row = kBoth[function][n];
            printLine(row[0] + REFangle);
            printLine("x=" + (n == 0 ? P2 : P3) + gap + row[1]);
            skip1line();
            if (row[2] != nullptr) explain(row[2] + THETA);
        }
    }
    CENTER = "tab3";
    printLine("x=" + ANS);
    explain("Separate both angles with a comma.");
}

}  // namespace

void a1005()
{
    steps::setLevels(7);
    // Two problems in a row never have the same answer (in level 3 the signs alternate); every
    // draw keeps the point and the type's own conditions.
    redrawWhile(
        RedrawRule::avoidRepeat, [] { retryUntil(RedrawRule::keepAnswerRight, attempt); },
        [] { return CPT == prevCPT; });
    prevCPT = CPT;
}

void howtoa1005()
{
    CENTER = "tab3";
    pbY = 0;
    switch (level) {
    case 1:
    case 2: explainTheValue(); break;
    case 3: explainTheSign(); break;
    case 4: explainTheReference(); break;
    case 5:
    case 6: explainTheSameFunction(); break;
    case 7: explainTheTwoAngles(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
