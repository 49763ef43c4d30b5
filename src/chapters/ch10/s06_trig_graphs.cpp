// Section 10.6: graphs of the six trigonometric functions on the trigonometric graph paper. Level 1
// names the sin, cos or tan curve and level 8 the csc, sec or cot curve; level 2 plots three
// points of sin, cos or tan by clicking the paper; levels 3 to 6 name a*f(x), f(bx), a*f(bx) and
// the upside-down a*f(x); level 7 moves the plain sin or cos curve onto k + f(x + 15h degrees) with
// the shift buttons. The hand-over to the worked solution: TIPE, X(0..2) and CPTxy(1..3) (level 2),
// AMP and CYCLE (levels 3 to 6), CPTgraph, CPTplot, cpthSHIFT and cptvSHIFT (level 7).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "chapters/ch10/ch10.h"
#include "core/built_text.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using platform::Str;
using texts::cleaned;
using texts::signedClean;
using texts::withoutBlanks;

// Stands between a function's name and its x in the equations printed below.
const char* const kHard = "`";

// sin, cos or tan (type 1, 2, 3) of the angle in degrees.
double valueAt(std::int32_t type, double degrees)
{
    // PY has to be set before this runs, which a1006 does first. Its 3.1415927 is a little above
    // pi, so sin at 180 degrees comes out near -0.00000005 and not 0; the two callers round the
    // result before showing or storing it.
    const double radians = PY * degrees / 180;
    // A type other than 1 or 2 falls through to tan.
    return type == 1 ? std::sin(radians) : type == 2 ? std::cos(radians) : std::tan(radians);
}

// Mid counts from 1, so type 2 starts at 3 * 1 + 1 = 4 and picks "cos". The type has to be 1 to 3;
// reciprocalName cuts its names in the same way.
std::string basicName(std::int32_t type) { return platform::Mid("sincostan", 3 * (type - 1) + 1, 3); }
std::string reciprocalName(std::int32_t type) { return platform::Mid("cscseccot", 3 * (type - 1) + 1, 3); }

// Levels 1 and 8: the curve to name.
void nameTheCurve()
{
    // maxTIPE is set before getTIPE because it bounds the type to be chosen.
    maxTIPE = 3;
    getTIPE();
    const bool reciprocal = level == 8;
    CPTgraph = reciprocal ? reciprocalName(TIPE) : basicName(TIPE);
    // Curves 11 to 13 are sin, cos and tan, and 14 to 16 are csc, sec and cot: level 8 with TIPE 2
    // gives 13 + 2 = 15 for sec.
    CPTplot = (reciprocal ? 13 : 10) + TIPE;
    // ANS carries a blank before the x and CPT does not: "sin x" against "sinx".
    ANS = CPTgraph + " x";
    CPT = CPTgraph + "x";
    PROBLEM = "y=?";
    INSTRUCTIONS = "Name the graph. Complete the equation.";
}

// Level 2: three different x-values of nine candidates, the points of the curve at them.
void plotThreePoints()
{
    maxTIPE = 3;
    getTIPE();
    // The angle where the function has a simple value: sin 30 = 0.5, cos 60 = 0.5, tan 45 = 1.
    // Twice the value is then a whole number at each candidate where the function is defined,
    // which the lattice points below rely on.
    const double d = TIPE == 1 ? 30 : TIPE == 2 ? 60 : 45;
    dANGLE = d;
    // The candidates ascend, for sin 0, 30, 90, 150, 180, 210, 270, 330, 360, so comparing two
    // positions in the list gives the same order as comparing the angles.
    const double candidates[9] = {0, d, 90, 180 - d, 180, 180 + d, 270, 360 - d, 360};
    // Y(1) to Y(9) keep the candidate angles; until the conversion further down, X(0) to X(2) hold
    // positions in this list and not degrees.
    for (int n = 1; n <= 9; ++n) Y(n) = static_cast<std::int32_t>(candidates[n - 1]);
    const bool tangent = TIPE == 3;
    for (int n = 0; n <= 2; ++n) {
        redrawWhile(
            RedrawRule::keepAnswerRight, [n] { X(n) = randomWhole(1, 9); },
            [n, tangent] {
                // Only the draws before n are compared, since later entries of X still hold old
                // values. Nine candidates, or seven for tan, leave enough for three different
                // ones.
                for (int m = 0; m < n; ++m)
                    if (X(m) == X(n)) return true;
                // tan has no value at 90 and 270 degrees.
                return tangent && (X(n) == 3 || X(n) == 7);
            });
    }
    // Two exchanges: the largest last for sin and cos, the smallest first for tan.
    if (X(0) > X(1)) std::swap(X(0), X(1));
    // This is not a full sort. For sin the positions 5, 8, 2 become 5, 2, 8, with just the last
    // place settled; for tan they become 2, 8, 5, with just the first settled. CPTxy, ANS and the
    // worked solution all follow the resulting order.
    if (tangent) {
        if (X(0) > X(2)) std::swap(X(0), X(2));
    } else if (X(1) > X(2)) {
        std::swap(X(1), X(2));
    }
    // Positions become degrees here, after the draws, because the duplicate and tan tests work on
    // positions. Running it a second time would index Y by degrees.
    for (int n = 0; n <= 2; ++n) X(n) = Y(X(n));
    if (tangent) REFLECT = 1;
    CPTgraph = basicName(TIPE);
    PROBLEM = "y=" + CPTgraph + kHard + "x\x1F";
    STUans = CPTgraph;
    // Uses the same numbering as CPTplot: 11 sin, 12 cos, 13 tan.
    STUplot = 10 + TIPE;
    TOTALstuPOINTS = 3;
    ANS.clear();
    for (int n = 0; n <= 2; ++n) {
        // Whole lattice units: a zero value is 0, never -0.
        const auto row = static_cast<std::int64_t>(platform::roundHalfEven(2 * valueAt(TIPE, X(n))));
        // One lattice step is 15 degrees across and half a unit up. For sin at 210 degrees that is
        // 210 / 15 = 14 and 2 * -0.5 = -1, the point (14,-1). X counts from 0 and CPTxy from 1,
        // hence n + 1.
        CPTxy(n + 1) = cleaned("(" + Str(X(n) / 15.0) + "," + Str(static_cast<double>(row)) + ")");
        ANS += CPTxy(n + 1);
    }
    // The answer is the three points run together in the order of X, with nothing between them.
    CPT = ANS;
    INSTRUCTIONS = "Graph 3 points using the 3  x-values:\rx=" + Str(X(0)) + "``x=" + Str(X(1)) + "``x=" + Str(X(2));
}

// The amplitude a: a multiple of `step` from 1 to 7 steps, never 1 or -1.
void drawAmplitude(double step)
{
    // The lambdas below capture nothing, so the step reaches them through the shared AMT9.
    AMT9 = step;
    // With a step of 0.5 the draw 2 gives 1 and is thrown away, because a factor of 1 or -1 would
    // not show as a number in the answer. Multiples of 0.5 are exact in binary, so comparing with
    // == works. What remains is 0.5 and 1.5 to 3.5 in size, with the sign of the step.
    redrawWhile(
        RedrawRule::keepAnswerRight, [] { AMP = randomWhole(1, 7) * AMT9; },
        [] { return std::fabs(AMP) == 1; });
}

// Levels 3 to 6: name a*f(x), f(bx), a*f(bx) or the upside-down a*f(x), f sin or cos.
void nameTheFactors()
{
    // Level 4 draws no AMP and levels 3 and 6 draw no CYCLE. The answer below and the worked
    // solution keep to the same split, so a change here has to be made in explainTheFactors too.
    if (level == 3 || level == 5) drawAmplitude(0.5);
    if (level == 6) drawAmplitude(-0.5);
    // 2, 3 and 4 all divide 360, which keeps the period in the solution whole: 180, 120 or 90
    // degrees.
    if (level == 4 || level == 5) CYCLE = randomWhole(2, 4);
    maxTIPE = 2;
    getTIPE();
    CPTgraph = basicName(TIPE);
    CPTplot = 10 + TIPE;
    const std::string f = CPTgraph;
    if (level == 4) {
        // Str puts a blank in front of a number that is not negative, so it is stripped before the
        // factor is joined to the name.
        Q = withoutBlanks(Str(CYCLE));
        ANS = f + " " + Q + "x";
        CPT = f + Q + "x";
    } else if (level == 5) {
        // With AMP 2, CYCLE 3 and sin, ANS becomes "2sin 3x" and CPT "2sin3x".
        Q = withoutBlanks(Str(AMP));
        R = withoutBlanks(Str(CYCLE));
        ANS = Q + f + " " + R + "x";
        CPT = Q + f + R + "x";
    } else {
        Q = withoutBlanks(Str(AMP));
        ANS = Q + f + " x";
        CPT = Q + f + "x";
    }
    PROBLEM = "y=?";
    INSTRUCTIONS = "Name this " + CPTgraph + (level == 3 ? " graph." : "  graph.") + " Complete the equation.";
}

// Level 7: the shifted sin or cos, answered with the shift buttons.
void shiftTheCurve()
{
    // Both shifts are drawn as positive sizes; the type then clears or negates them.
    vSHIFT = static_cast<std::int16_t>(randomWhole(1, 3));
    hSHIFT = static_cast<std::int16_t>(randomWhole(1, 5));
    maxTIPE = 12;
    getTIPE();
    REFLECT = 1;
    // Odd types are sin and even types cos, so each pair of types shares one kind of shift.
    const bool sine = TIPE % 2 == 1;
    // After these four lines types 1 and 2 have a positive h alone, 3, 4, 7 and 8 a positive v
    // alone, 5 and 6 both positive, 9 and 10 a negative h with a positive v, and 11 and 12 both
    // negative. No type ends with both at 0, so there is a shift to make in each problem.
    if (TIPE <= 2) vSHIFT = 0;
    if (TIPE == 3 || TIPE == 4 || TIPE == 7 || TIPE == 8) hSHIFT = 0;
    if (TIPE >= 9) hSHIFT = static_cast<std::int16_t>(-hSHIFT);
    if (TIPE >= 11) vSHIFT = static_cast<std::int16_t>(-vSHIFT);
    CPTgraph = sine ? "sin" : "cos";
    CPTplot = sine ? 11 : 12;
    // The answer is h, v and REFLECT in that order: h = -2 and v = 3 give "-2,3,1". It has to be
    // built before the shifts are reset at the end.
    CPT = cleaned(Str(hSHIFT) + "," + Str(vSHIFT) + "," + Str(REFLECT));
    ANS = CPT;
    // moveTheCurve reads the target from these copies, since hSHIFT and vSHIFT go back to 0 below.
    cpthSHIFT = hSHIFT;
    cptvSHIFT = vSHIFT;
    cptREFLECT = REFLECT;
    std::string equation = "y =";
    // The vertical shift stands in front of the function, and is left out when it is 0.
    if (vSHIFT != 0) equation += Str(vSHIFT) + "+";
    equation += CPTgraph;
    if (hSHIFT != 0) equation += "(";
    equation += "`x`";
    // One horizontal step is 15 degrees, so h = -2 puts -30 inside the brackets. The brackets
    // appear only when there is a horizontal shift.
    if (hSHIFT != 0) equation += Str(15 * hSHIFT) + ")";
    PROBLEM = signedClean(equation);
    STUans = "shift";
    STUplot = 0;
    TOTALstuPOINTS = 0;
    // The student starts from the unshifted curve.
    hSHIFT = 0;
    vSHIFT = 0;
    // The student's own shifts also begin at 0, while REFLECT keeps its 1, the value the answer
    // expects.
    STUhSHIFT = 0;
    STUvSHIFT = 0;
    STUREFLECT = REFLECT;
    INSTRUCTIONS = "Graph the function using the SHIFT buttons.";
}

}  // namespace

void a1006()
{
    steps::setLevels(8);
    // Set ahead of the switch because plotThreePoints already needs it through valueAt.
    // plotThePoints relies on the same value later.
    PY = 3.1415927;
    switch (level) {
    case 1: case 8: nameTheCurve(); break;
    case 2: plotThreePoints(); break;
    case 3: case 4: case 5: case 6: nameTheFactors(); break;
    case 7: shiftTheCurve(); break;
    default: break;
    }
    // Taken after the switch, when CPT holds the new problem's answer.
    prevCPT = CPT;
    Hunit = 15;
    Vunit = 1;
}

// --- the worked solution ---

namespace {

using steps::explain;
using steps::printLine;

// One step of the description: the points to draw, as degrees and true function value, and the
// text shown after them. Slots beyond count are zero-filled and would read as the real point
// (0,0), so loops have to stop at count.
struct KeyGroup {
    std::pair<double, double> points[3];
    int count;
    const char* message;
};

// One group for each quadrant. A point on the border between two quadrants belongs to the earlier
// group, so 90 degrees is not repeated in the second. The values are plain sines, not the doubled
// lattice rows of plotThreePoints.
const KeyGroup kSin[] = {
    {{{0, 0}, {30, .5}, {90, 1}}, 3,
     "The sin starts at 0 at 0* rises to 0.5 at 30* and reaches 1 at 90*\rNote that the sin is POSITIVE in the 1st Quadrant."},
    {{{150, .5}, {180, 0}}, 2,
     "Then the sin reverses direction and returns to 0 at 180*\rNote that the sin is POSITIVE in the 2nd Quadrant."},
    {{{210, -.5}, {270, -1}}, 2,
     "The sin continues to fall and reaches -1 at 270*\rNote that the sin is NEGATIVE in the 3rd Quadrant."},
    {{{330, -.5}, {360, 0}}, 2,
     "The sin again changes direction and rises back to 0 at 360*\rNote that the sin is NEGATIVE in the 4th Quadrant."},
};

const KeyGroup kCos[] = {
    {{{0, 1}, {60, .5}, {90, 0}}, 3,
     "The cos starts at 1 at 0* drops to 0.5 at 60* and drops again to 0 at 90*\rNote that the cos is POSITIVE in the 1st Quadrant."},
    {{{120, -.5}, {180, -1}}, 2,
     "Then the cos continues to drop and reaches to -1 at 180*\rNote that the cos is NEGATIVE in the 2nd Quadrant."},
    {{{240, -.5}, {270, 0}}, 2,
     "Now the cos reverses direction and rises to 0 at 270*\rNote that the cos is NEGATIVE in the 3rd Quadrant."},
    {{{300, .5}, {360, 1}}, 2,
     "The cos continues to rise and returns to 1 at 360*\rNote that the cos is POSITIVE in the 4th Quadrant."},
};

// No points stand at 90 and 270 degrees, where tan is undefined. The points 15 degrees to either
// side are placed at 3.5 or -3.5, though tan 75 is about 3.73, so they show the steep climb and
// not an exact value.
const KeyGroup kTan[] = {
    {{{0, 0}, {45, 1}, {75, 3.5}}, 3,
     "The tan starts at 0 at 0* rises to 1 at 45* and approaches infinity as it gets close to 90*. "
     "The tan is UNDEFINED at 90*\rNote that the tan is POSITIVE in the 1st Quadrant."},
    {{{105, -3.5}, {135, -1}, {180, 0}}, 3,
     "The tan returns from negative infinity reaches -1 at 135* and rises to 0 at 180*. "
     "Note that the tan is NEGATIVE in the 2nd Quadrant."},
    {{{225, 1}, {255, 3.5}}, 2,
     "The tan continues to rise reaching 1 at 225* and approaches infinity as it gets close to 270*. "
     "The tan is UNDEFINED at 270*\rNote that the tan is POSITIVE in the 3rd Quadrant."},
    {{{285, -3.5}, {315, -1}, {360, 0}}, 3,
     "The tan returns from negative infinity reaches -1 at 315* and rises to 0 at 360*. "
     "Note that the tan is NEGATIVE in the 4nd Quadrant."},
};

// The csc has no value where sin is 0, so 0, 180 and 360 degrees have no points. As with tan, the
// nearest points are set at 3.5 in size, while csc 15 is about 3.86.
const KeyGroup kCsc[] = {
    {{{15, 3.5}, {30, 2}, {90, 1}}, 3,
     "The csc starts at positive infinity at 0* drops to 2 at 30* and reaches 1 at 90*\r"
     "Note that the csc is POSITIVE in the 1st Quadrant just like its reciprocal the sin."},
    {{{150, 2}, {165, 3.5}}, 2,
     "Then the csc reverses direction and returns to positive infinity at 180*\r"
     "Note that the csc (like the sin) is POSITIVE in the 2nd Quadrant."},
    {{{195, -3.5}, {210, -2}, {270, -1}}, 3,
     "The csc returns from negative infinty at 180* rises to -2 at 210* and reaches -1 at 270*\r"
     "Note that the csc (like the sin) is NEGATIVE in the 3rd Quadrant."},
    {{{330, -2}, {345, -3.5}}, 2,
     "The csc again changes direction and falls to -2 at 330* and returns to negative infinity at  360*\r"
     "Note that the csc (like the sin) is NEGATIVE in the 4th Quadrant."},
};

// Here the gaps are at 90 and 270 degrees, where cos is 0.
const KeyGroup kSec[] = {
    {{{0, 1}, {60, 2}, {75, 3.5}}, 3,
     "The sec starts at 1 at 0* rises to 2 at 60* and rises to positive infinity as it approaches at 90*\r"
     "Note that the sec (like its reciprocal the cos) is POSITIVE in the 1st Quadrant."},
    {{{105, -3.5}, {120, -2}, {180, -1}}, 3,
     "Then the sec returns from negative infinity reaches -2 at 120* then reaches -1 at 180*\r"
     "Note that the sec (like the cos) is NEGATIVE in the 2nd Quadrant."},
    {{{240, -2}, {255, -3.5}}, 2,
     "Now the sec reverses direction and drops to -2 at 240* and returns to negative infinity as it approaches 270*\r"
     "Note that the sec (like the cos) is NEGATIVE in the 3rd Quadrant."},
    {{{300, 2}, {360, 1}}, 2,
     "The sec returns from positive infinity, drops to 2 at 300*  and ends at 1 at 360*\r"
     "Note that the sec (like the cos) is POSITIVE in the 4th Quadrant."},
};

// These texts are macros because adjacent string literals join at compile time, which lets the
// table below append a sentence to the second and fourth; pointers to constant text could not be
// joined that way. They are undefined again right after the table.
#define COT_C1                                                                   \
    "The cot starts at positive infinity at 0* drops to 1 at 45* and falls to 0 at 90*.  " \
    "Note that the cot (like its reciprocal the tan) is POSITIVE in the 1st Quadrant."
#define COT_C2                                                                       \
    "The cot continues to drop reaching -1 at 135* before dropping to negative infinity as it approaches 180*" \
    " Note that the cot (like the tan) is NEGATIVE in the 2nd Quadrant."
#define COT_C3                                                                   \
    "The cot returns from positive infinity drops to 1 at 225* and falls to 0 at 270*.  " \
    "Note that the cot (like its reciprocal the tan) is POSITIVE in the 3rd Quadrant."
#define COT_C4                                                                       \
    "The cot continues to drop reaching -1 at 315* before dropping to negative infinity as it approaches 360*" \
    " Note that the cot (like the tan) is NEGATIVE in the 4th Quadrant."

// The messages without points repeat after the group before them.
const KeyGroup kCot[] = {
    {{{15, 3.5}, {45, 1}, {90, 0}}, 3, COT_C1},
    {{}, 0, "The cot is UNDEFINED at 0*"},
    {{{135, -1}, {165, -3.5}}, 2, COT_C2},
    {{}, 0, COT_C2 "The cot is UNDEFINED at 0*"},
    {{{195, 3.5}, {225, 1}, {270, 0}}, 3, COT_C3},
    {{{315, -1}, {345, -3.5}}, 2, COT_C4},
    {{}, 0, COT_C4 "The cot is UNDEFINED at 360*"},
};

#undef COT_C1
#undef COT_C2
#undef COT_C3
#undef COT_C4

// N is deduced from the array, so the four-group tables and the seven-group cot table use the same
// code without passing a length.
template <std::size_t N>
void showGroups(const KeyGroup (&groups)[N])
{
    for (const KeyGroup& group : groups) {
        for (int n = 0; n < group.count; ++n) {
            // drawTRIGpoint takes no arguments and finds its point in the shared x9 and y9, so
            // both are set before each call. They overwrite whatever the two held.
            x9 = group.points[n].first;
            y9 = group.points[n].second;
            drawTRIGpoint();
        }
        // The text follows its points, so the student reads about what is already on the paper. A
        // group with a count of 0 shows its text alone.
        explain(group.message);
    }
}

void describeTheCurve()
{
    if (level == 1) CENTER = "tab3.5";
    // Only levels 1 and 8 come here, so anything but level 1 means a reciprocal curve.
    Q = level == 1 ? basicName(TIPE) : reciprocalName(TIPE);
    // kHard is turned into a std::string first because two plain character pointers cannot be
    // added.
    printLine("y=" + std::string(kHard) + Q + kHard + "x");
    explain("The graph is the " + Q + " curve.");
    if (level == 1) {
        if (TIPE == 1) showGroups(kSin);
        else if (TIPE == 2) showGroups(kCos);
        else if (TIPE == 3) showGroups(kTan);
    } else {
        if (TIPE == 1) showGroups(kCsc);
        else if (TIPE == 2) showGroups(kSec);
        else if (TIPE == 3) showGroups(kCot);
    }
}

// The drawing routines take their pen from the shared v, so callers set or clear v just before
// this call. A type other than 1 or 2 draws tan.
void drawBasic(std::int32_t type)
{
    if (type == 1) drawSIN();
    else if (type == 2) drawCOS();
    else drawTAN();
}

// Works through the points left by plotThreePoints: X holds the angles in degrees and CPTxy the
// same points in lattice units. Both have to be unchanged since the problem was made.
void plotThePoints()
{
    if (TIPE < 1 || TIPE > 3) return;
    const std::string f = basicName(TIPE);
    for (int n = 0; n <= 2; ++n) {
        Amt = n;
        const double x = X(n);
        // tenTH takes its number from v as text and leaves the rounded text there. For sin at 180
        // degrees this turns the tiny remainder from PY into a zero.
        v = Str(valueAt(TIPE, x));
        tenTH();
        AMT9 = platform::Val(v);
        if (AMT9 == 0) AMT9 = 0;  // a rounded zero shows as 0, never -0
        printLine(withoutBlanks("y=" + f + kHard + Str(x) + "=" + Str(AMT9)));
        explain("Substitute x=" + Str(x) + " into the equation.The result is " + Str(AMT9) + ". Graph the point.");
        // QUICKtrigPOINT reads its point from p. Using the stored answer text puts the solution's
        // point exactly where the answer has it.
        p = CPTxy(n + 1);
        QUICKtrigPOINT();
        PAWS();
    }
    // v still holds the last rounded value, which must not be left where the drawing routine looks
    // for a pen.
    v.clear();
    drawBasic(TIPE);
}

// Needs a CYCLE other than 0; levels 4 and 5, which call it, draw 2 to 4. With 3 cycles p becomes
// 120, and the degree mark is added before it is printed.
void periodSteps()
{
    CENTER = "tab3";
    skipHALFline();
    p = withoutBlanks(Str(360 / CYCLE));
    printLine("\\PERIOD=\\360*/CYCLES\\");
    steps::printBeside("\\=\\360*/" + Str(CYCLE) + "\\");
    p += "*";
    skipHALFline();
    CENTER = "tab3";
    printLine("PERIOD=" + p);
    explain("Since the function has " + Str(CYCLE) + " cycles in 360* it does 1 cycle in 360\\" + Str(CYCLE) + "=" + p +
            ". Thus, the PERIOD is " + p);
}

// The amplitude shown is passed separately from the factor, because an amplitude has no sign: at
// level 6 an AMP of -2 is described as amplitude 2 but still multiplies by -2. Q has to hold the
// function's name.
std::string amplitudeMessage(double shownAmplitude)
{
    return "The basic " + Q + " curve has an amplitude of 1. That means its maximum value is 1. This graph's amplitude is" +
           Str(shownAmplitude) + ". Multiply the function by" + Str(AMP) + ".";
}

// The texts have no blank before the number because Str supplies it for a positive CYCLE. Q has to
// hold the function's name here as well.
std::string cycleMessage()
{
    return "The basic " + Q + " curve has 1 cycle in 360*. This graph shows" + Str(CYCLE) + " cycles (repeats" +
           Str(CYCLE) + " times) in 360*. Multiply the angle by" + Str(CYCLE) + ".";
}

void explainTheFactors()
{
    if (TIPE < 1 || TIPE > 2) return;
    // Replaces the factor that nameTheFactors left in Q with the function's name, which the two
    // message builders read.
    Q = basicName(TIPE);
    CENTER = "tab3.5";
    const std::string x = std::string(kHard) + "x";
    // Each question mark is a factor still to be found: the angle's at level 4, both at level 5,
    // the amplitude at levels 3 and 6. R starts a red stretch and D ends it, and lines with these
    // marks are printed with true as the last argument.
    const std::string first = level == 4 ? "y=" + Q + "R?D" + x
                              : level == 5 ? "y=R?D" + Q + "R?D" + x
                                           : "y=R?D" + Q + x;
    printLine(first, 1, true);
    v = "black";
    drawBasic(TIPE);
    explain(std::string(level == 6 ? "The BLACK graph is that of a BASIC " : "The BLACK graph is that of a ") + Q + " curve.");
    switch (level) {
    case 3:
        printLine("y=R" + Str(AMP) + "D" + Q + x, 1, true);
        explain(amplitudeMessage(AMP));
        break;
    case 4:
        printLine("y=" + Q + "R" + Str(CYCLE) + "D" + x, 1, true);
        explain(cycleMessage());
        periodSteps();
        break;
    case 5:
        // Level 5 fills in one factor at a time: the amplitude turns red while the cycle count
        // stays a question mark, then the amplitude goes plain and the cycle count takes the red.
        printLine("y=R" + Str(AMP) + "D" + Q + "R?D" + x, 1, true);
        explain(amplitudeMessage(AMP));
        printLine("y=" + Str(AMP) + Q + "R" + Str(CYCLE) + "D" + x, 1, true);
        explain(cycleMessage());
        periodSteps();
        break;
    // Only level 6 arrives here, since howtoa1006 sends levels 3 to 6.
    default:
        printLine("y=R" + Str(AMP) + "D" + Q + x, 1, true);
        explain(amplitudeMessage(std::fabs(AMP)));
        // The problem's upside-down curve over the black basic one, in red.
        KOLOR = 255;
        v = "red";
        drawBasic(TIPE);
        explain("We use a NEGATIVE because the graph is UPSIDE DOWN.");
        break;
    }
}

// Draws sin for curve 11 and cos otherwise, the two that shiftTheCurve sets. The pen goes through
// v, and the position comes from the shared hSHIFT, vSHIFT and REFLECT, so these have to be right
// before the call.
void drawTheShiftedCurve(const std::string& pen)
{
    v = pen;
    if (CPTplot == 11) drawSIN();
    else drawCOS();
}

void moveTheCurve()
{
    const std::int16_t h = cpthSHIFT, k = cptvSHIFT;
    // Erasing comes before the shifts are cleared, while they still have the values they had on
    // entry.
    drawTheShiftedCurve("erase");
    vSHIFT = 0;
    hSHIFT = 0;
    REFLECT = 1;
    drawTheShiftedCurve("black");
    explain("Start with the basic " + CPTgraph + " graph.");
    // The shifts are shown one after the other, vertical first. With k = -2 and h = 3 the curve
    // goes down 2, then left 3, and the text names the constant 15 * 3 = 45.
    if (k != 0) {
        vSHIFT = k;
        drawshiftedGRAPH();
        if (k > 0)
            explain("The POSITIVE constant " + Str(std::abs(k)) + " at the beginning " + Str(k) +
                    " means the graph is shifted UP" + Str(std::abs(k)) + ".");
        else
            explain("The NEGATIVE constant " + Str(std::abs(k)) + "at the beginning " + Str(k) +
                    " means the graph is shifted DOWN" + Str(std::abs(k)) + ".");
    }
    drawTheShiftedCurve("red");
    if (h != 0) {
        // vSHIFT keeps k from the step before, so the curve ends with both shifts applied.
        hSHIFT = h;
        drawshiftedGRAPH();
        // A positive constant moves the curve left because each value is reached that much
        // earlier: sin(x + 30) is 0 at x = -30.
        if (h > 0)
            explain("The POSITIVE constant " + Str(15 * std::abs(h)) + " after the angle x " + Str(h) +
                    " means the graph is shifted LEFT" + Str(std::abs(h)) + ".");
        else
            explain("The NEGATIVE constant " + Str(15 * std::abs(h)) + " after the angle x " + Str(h) +
                    " means the graph is shifted RIGHT" + Str(std::abs(h)) + ".");
    }
    drawTheShiftedCurve("red");
}

}  // namespace

// Relies on the type, curve, factors and shifts a1006 left in the shared state, so it has to run
// before another problem is made.
void howtoa1006()
{
    // Printing starts again from the top, with two lines left free, before the level's steps add
    // theirs.
    pbY = 0;
    skip2lines();
    switch (level) {
    case 1: case 8: describeTheCurve(); break;
    case 2: plotThePoints(); break;
    case 3: case 4: case 5: case 6: explainTheFactors(); break;
    case 7: moveTheCurve(); break;
    default: break;
    }
    // Reached for all levels, since each case ends in a break.
    steps::endSolution();
}

}  // namespace vovevez
