// Section 10.3: values of the trigonometric functions. Level 1 asks for the exact sine, cosine or
// tangent at 30, 45 or 60 degrees and level 2 for the same to the thousandth; levels 3 and 4 ask
// for the six functions of a random angle (two decimals, below 90 degrees) to the thousandth;
// levels 5 and 6 give a four-decimal value of a function and ask for the angle to the tenth. The
// table of the special values stays in s(1..18) (exact, then decimal), the random angle in dANGLE
// and the given value in Q for the worked solution.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "boxes/box_renderers.h"
#include "boxes/figure_box.h"
#include "boxes/solution_grid.h"
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/common.h"
#include "core/built_text.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/figures.h"
#include "graphing/inverse_trig.h"
#include "lesson/lesson_cycle.h"
#include "graphing/rotated_labels.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using platform::Str;
using platform::Val;
using texts::withoutBlanks;

const char* const kExact[9] = {"1\\2", "[2]\\2", "[3]\\2", "[3]\\2", "[2]\\2", "1\\2", "[3]\\3", "1", "[3]"};
const char* const kExactKey[9] = {"1/2", "sqr[2]/2", "sqr[3]/2", "sqr[3]/2", "sqr[2]/2",
                                  "1/2", "sqr[3]/3", "1",        "sqr[3]"};
const char* const kDecimal[9] = {"0.500", "0.707", "0.866", "0.866", "0.707", "0.500", "0.577", "1.000", "1.732"};
const char* const kSpecial[9] = {"sin 30*", "sin 45*", "sin 60*", "cos 30*", "cos 45*",
                                 "cos 60*", "tan 30*", "tan 45*", "tan 60*"};

// The three letters of a function's name by type.
std::string angleFunction(std::int32_t type) { return platform::Mid("sincostan", 3 * (type - 1) + 1, 3); }
std::string reciprocalFunction(std::int32_t type) { return platform::Mid("cscseccot", 3 * (type - 1) + 1, 3); }

// sin, cos or tan (type 1, 2, 3) of the angle in degrees. The degrees are turned into radians
// with pi to full precision, as the calculator does: the shared PY (3.1415927) moves values near
// 90 degrees (tan 87.98 = 28.352, not 28.353).
double valueAt(std::int32_t type, double degrees)
{
    const double radians = std::numbers::pi * degrees / 180;
    return type == 1 ? std::sin(radians) : type == 2 ? std::cos(radians) : std::tan(radians);
}

std::string rounded(double x, void (*rounding)()) { return ch10::roundedText(x, rounding); }

// The angle in degrees whose sine, cosine or tangent (by type) is `value`. The radians are turned
// into degrees with pi to full precision, as the calculator does: the shared PY takes off about
// 1.5 parts in 100 million, enough to put an angle a hair above a half tenth below it (the inverse
// tangent of 163.7002 is 89.65000002, with PY 89.6499987).
double angleOf(double value)
{
    const double radians = TIPE == 1 ? std::asin(value) : TIPE == 2 ? std::acos(value) : std::atan(value);
    return radians * 180 / std::numbers::pi;
}

void inverseByType()
{
    if (TIPE == 1) ARCSIN();
    else if (TIPE == 2) ARCCOS();
    else ARCTAN();
}

// The random angle: a whole degree from 1 to 89 and two decimals. An angle that rounds to 90.00
// has no tangent or secant (and a cosine that rounds to zero): it is drawn again.
std::string drawAngle()
{
    std::string shown;
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [&] {
            dANGLE = randomWhole(1, 89);
            shown = rounded(dANGLE + platform::Rnd(), hundredTH);
            dANGLE = Val(shown);
        },
        [] { return dANGLE >= 90; });
    return shown;
}

void specialAngle()
{
    maxTIPE = 9;
    getTIPE();
    THING = kSpecial[TIPE - 1];
    PROBLEM = THING;
    if (level == 1) {
        ANS = kExact[TIPE - 1];
        CPT = kExactKey[TIPE - 1];
        INSTRUCTIONS = "Find the EXACT value of the trigonometric function.";
    } else {
        ANS = s(9 + TIPE);
        CPT = ANS;
        INSTRUCTIONS = "Find the value of the trigonometric function to the nearest thousandth.";
        CPTval = "yes";
    }
}

void randomAngle()
{
    const std::string angle = drawAngle();
    CPTval = "yes";
    maxTIPE = 3;
    if (level <= 4) {
        PROBLEM = angle + DG;
        INSTRUCTIONS = "Find the value of the trigonometric function to the nearest thousandth.";
        getTIPE();
        const double value = valueAt(TIPE, dANGLE);
        const bool reciprocal = level == 4;
        PROBLEM = (reciprocal ? reciprocalFunction(TIPE) : angleFunction(TIPE)) + "`" + PROBLEM;
        ANS = rounded(reciprocal ? 1 / value : value, thousandTH);
        CPT = ANS;
        return;
    }
    INSTRUCTIONS = "Find the value of " + THETA + " for the given trigonometric function.Round to the nearest tenth.";
    getTIPE();
    const double value = valueAt(TIPE, dANGLE);
    if (level == 5) {
        Q = rounded(value, TENthousandth);
        PROBLEM = angleFunction(TIPE) + THETA + "=" + Q;
    } else {
        Q = rounded(1 / value, TENthousandth);
        PROBLEM = reciprocalFunction(TIPE) + THETA + "=" + Q;
    }
    // The angle comes back from the four-decimal value the student sees, as the calculator and
    // the worked solution's row before the answer give it, rounded to the tenth.
    const double given = level == 5 ? Val(Q) : Val(rounded(1 / Val(Q), TENthousandth));
    v = rounded(angleOf(given), tenTH);
    ANS = v + "*";
    CPT = v + DG;
    // Level 6 takes the reciprocal to four places first, as its worked solution does; the angle
    // from the exact reciprocal of the given value is right as well where it rounds to another
    // tenth (csc = 1.0090: 82.4 from .9911, 82.3 exactly).
    if (level == 6) {
        const std::string exact = platform::LTrim(rounded(angleOf(1 / Val(Q)), tenTH));
        if (exact + DG != CPT) ALT(1) = exact + DG;
    }
}

// --- the worked solution ---

void line(const std::string& text) { steps::printLine(text); }

struct Special {
    std::int32_t corner[3][2];
    const char* angle;
    double base, height;
    const char* adjacent;
    const char* opposite;
    const char* hypotenuse;
};

const double kRoot48 = std::sqrt(48.0);
const Special kTriangles[3] = {
    {{{0, 0}, {8, 0}, {8, 7}}, "30", 8, kRoot48, "", "1", "2"},
    {{{0, 0}, {8, 0}, {8, 8}}, "45", 8, 8, "1", "1", ""},
    {{{0, 0}, {7, 0}, {7, 8}}, "60", kRoot48, 8, "1", "", "2"},
};

std::string squareOf(const std::string& side) { return Str(Val(side) * Val(side)); }

void drawTheTriangle(std::int32_t which)
{
    const Special& t = kTriangles[which];
    ShowFigureBox();
    for (int n = 0; n < 3; ++n) {
        X(n + 1) = t.corner[n][0];
        Y(n + 1) = t.corner[n][1];
    }
    ANGEL = "=" + std::string(t.angle) + DG;
    x9 = t.base;
    y9 = t.height;
    p = t.adjacent;
    Q = t.opposite;
    R = t.hypotenuse;
    makeRIGHTtriangle();
    ANGEL.clear();
    X0 = X(2);
    Y0 = Y(2);
    LABEL3sides();
    if (which == 2) {
        FigureBox->CurrentX = x9 + 0.5;
        FigureBox->CurrentY = y9 + 1;
        FigureBox->Print("30" + DG);
    }
    static const std::string facts[3] = {
        "From Geometry we know that the side opposite a 30*  angle in a right triangle is one-half of the hypotenuse.",
        "From Geometry we know that in an isosceles triangle the angles are 45*,45* and 90*. The sides opposite each "
        "45* angle are equal.",
        "From Geometry we know that in a right triangle with an angle of 60" + DG +
            ", the other acute angle is 30*. Also,  the side opposite the 30* angle WHICH IS THE ADJACENT SIDE IN THE "
            "DIAGRAM  is one-half of the hypotenuse.",
    };
    steps::explain(facts[which]);
}

using ch10::figurePrintAt;

// The missing side of the special triangle by the Pythagorean theorem, put on the figure.
void missingSide(std::int32_t which)
{
    const std::string pythagoras = "Use the Pythagorean Theorem to find the missing side.";
    skip1line();
    if (which == 0) {
        line(withoutBlanks(R + SQUARE + "=x" + SQUARE + "+" + Q + SQUARE));
        steps::explain(pythagoras);
        line(withoutBlanks(squareOf(R) + "=x" + SQUARE + "+" + squareOf(Q)));
        line(withoutBlanks(squareOf(R) + "-" + squareOf(Q) + "=x" + SQUARE));
        const double rest = Val(R) * Val(R) - Val(Q) * Val(Q);
        line(withoutBlanks(Str(rest) + "=x" + SQUARE));
        p = texts::cleaned("[" + Str(rest) + "]");
        line(withoutBlanks(p + "=x"));
        PAWS();
        figurePrintAt((x9 - FigureBox->TextWidth("adj= 6")) / 2, -0.5, "adj=" + p);
        steps::explain("Put the value of the adjacent side on the triangle.");
    } else if (which == 1) {
        line(withoutBlanks("r" + SQUARE + "=" + p + SQUARE + "+" + Q + SQUARE));
        steps::explain(pythagoras);
        line(withoutBlanks("r" + SQUARE + "=" + squareOf(p) + "+" + squareOf(Q)));
        const double sum = Val(p) * Val(p) + Val(Q) * Val(Q);
        line(withoutBlanks("r" + SQUARE + "=" + Str(sum)));
        R = texts::cleaned("[" + Str(sum) + "]");
        line(withoutBlanks("r=" + R));
        figurePrintAt(std::max(0.0, x9 / 2 - 5), y9 / 2 + 2, "hyp=" + R);
        steps::explain("Put the value of the hypotenuse side on the triangle.");
    } else {
        line(withoutBlanks(R + SQUARE + "=" + p + SQUARE + "+y" + SQUARE));
        steps::explain(pythagoras);
        line(withoutBlanks(squareOf(R) + "=" + squareOf(p) + "+y" + SQUARE));
        line(withoutBlanks(squareOf(R) + "-" + squareOf(p) + "=y" + SQUARE));
        const double rest = Val(R) * Val(R) - Val(p) * Val(p);
        line(withoutBlanks(Str(rest) + "=y" + SQUARE));
        Q = texts::cleaned("[" + Str(rest) + "]");
        line(withoutBlanks(Q + "=y"));
        PAWS();
        FigureBox->CurrentX = X(2);
        FigureBox->CurrentY = Y(2);
        v = "opp=" + Q;
        FigureBoxRotate();
        steps::explain("Put the value of the opposite side on the triangle.");
    }
}

// The ratio of the asked function at the special angle, rationalised where its denominator is
// a root.
void specialRatio(std::int32_t function)
{
    static const char* const words[3] = {"opposite/hypotenuse", "adjacent/hypotenuse", "opposite/adjacent"};
    static const char* const said[3] = {" is the ratio of the opposite and the hypotenuse.",
                                        " is the ratio of the adjacent and the hypotenuse.",
                                        " is the ratio of the opposite and the adjacent."};
    const std::string name = angleFunction(function + 1);
    const std::string definition = "\\" + name + THETA + "=\\" + words[function] + "\\";
    const std::string message = "The " + name + " " + THETA + said[function];
    const std::string top = function == 1 ? p : Q;
    const std::string bottom = function == 2 ? p : R;
    if (function == 2) {
        steps::explain(message);
        skip1line();
        line(definition);
    } else {
        skip1line();
        line(definition);
        steps::explain(message);
    }
    steps::printBeside("\\=\\" + top + "/" + bottom + "\\");
    if (function == 2) steps::explain("Replace with the values.");
    // A root in the denominator: multiplied by root over root.
    if (bottom.find('[') != std::string::npos) {
        steps::printBeside("\\" + DOT + "\\R" + bottom + "/" + bottom + "R\\", 1, true);
        steps::explain("Rationalize the denominator.");
    }
}

void explainSpecialAngle()
{
    const std::int32_t which = (TIPE - 1) % 3;     // 30, 45 or 60 degrees
    const std::int32_t function = (TIPE - 1) / 3;  // sine, cosine or tangent
    drawTheTriangle(which);
    if (TIPE != 1) {
        missingSide(which);
        specialRatio(function);
    }
    CENTER = "tab2";
    skip1line();
    line(THING + "=" + s(TIPE));
    steps::explain("Simplify the answer");
    if (level == 2) {
        CENTER = "tab2";
        line(THING + "=" + ANS);
        steps::explain("Write the answer to the nearest thousandth.");
    }
    Amt = level == 1 ? 0 : 9;
    const auto marked = static_cast<std::int32_t>(TIPE + Amt);
    s(marked) = "R" + s(marked) + "D";
    platform::FlexGrid& grid = LFface->pixgrid;
    grid.setVisible(true);
    grid.setZOrder(0);
    grid.setTop(LFface->pbox.height() - grid.height());
    grid.setLeft(LFface->pbox.left());
    for (std::int32_t c = 1; c <= 3; ++c) {
        Color = "yes";
        wordGRIDpic(0, c, kTriangles[c - 1].angle + DG);
    }
    for (std::int32_t r = 1; r <= 3; ++r) {
        Color = "yes";
        wordGRIDpic(r, 0, angleFunction(r));
        for (std::int32_t c = 1; c <= 3; ++c) {
            Color = "yes";
            wordGRIDpic(r, c, s(static_cast<std::int32_t>(Amt) + 3 * (r - 1) + c));
        }
    }
    grid.setTop(LFface->pbox.height() - grid.height());
    steps::explain("Study all 9 trigonometric values in the table. They are used a lot and you should know them by heart.");
}

void explainRandomAngle()
{
    const std::string degrees = Str(dANGLE);
    const std::string keys = platform::Mid("SinCosTan", 3 * (TIPE - 1) + 1, 3);
    const double value = valueAt(TIPE, dANGLE);
    // The value before the answer, four places as a calculator is read, or more where four would
    // round to another thousandth than the answer's (.3525 for .35249...).
    const double beforeAnswer = level == 3 ? value : 1 / value;
    const int places = ch10::placesForAnswer(
        [beforeAnswer](int n) { return rounded(Val(ch10::placesText(beforeAnswer, n)), thousandTH) == ANS; });
    if (level == 3) {
        line(PROBLEM + "=" + ch10::placesText(value, places));
        steps::explain("Use the calculator. Enter" + degrees + " then press " + keys + ".");
    } else {
        p = rounded(value, TENthousandth);
        Q = keys;
        line(Q + degrees + DG + "=" + p);
        steps::explain("The " + reciprocalFunction(TIPE) + " is the RECIPROCAL of the " + Q + ". Use the calculator. Enter" +
                       degrees + " then press " + Q + ".");
        // The calculator keeps every digit of the value it shows to four places: its reciprocal
        // is that of the value itself (sec 89.93 = 818.5113, not 1/.0012 = 833.3333).
        line(PROBLEM + "=" + ch10::placesText(1 / value, places));
        steps::explain("Press the RECIPROCAL button: 1\\x");
    }
    line(PROBLEM + "=" + ANS);
    steps::explain("Round to the nearest thousandth.");
}

// The angle whose sine, cosine or tangent (by type) is `value`, as the calculator shows it beside
// the text the inverse routine cut.
std::string angleAsShown(double value, const std::string& cut)
{
    double degrees = angleOf(value);
    if (TIPE == 1 && degrees < 0) degrees += 360;
    return ch10::angleRoundedAsCut(degrees, cut);
}

void explainTheAngle()
{
    const std::string inverse = "\x1E-1\x1F";
    R = angleFunction(TIPE);
    if (level == 5) {
        skip1line();
        line(THETA + "=" + R + inverse + Q);
        steps::explain("Rewrite using the INVERSE function. Theta (" + THETA + " ) is the angle whose " + R + " is =" + Q);
    } else {
        p = reciprocalFunction(TIPE);
        line("\\1/" + p + THETA + "\\=\\1/" + Q + "\\");
        THING = Q;
        steps::explain("Take the reciprocal of both sides.");
        Q = rounded(1 / Val(Q), TENthousandth);
        skip1line();
        line(R + THETA + "=" + Q);
        steps::explain("On the left side, the " + R + " is the RECIPROCAL of the " + p + ".\r" + R + THETA + "=1\\" + p +
                       THETA + "\rOn the right side use the calculator. Enter " + THING + " and press the 1\\x button.");
        line(THETA + "=" + R + inverse + Q);
        steps::explain("Rewrite using the INVERSE function  " + R + inverse + "\r Theta " + THETA + "is the angle whose " +
                       R + " is =" + Q);
    }
    v = Q;
    inverseByType();
    line(THETA + "=" + angleAsShown(Val(Q), v));
    steps::explain("Use the calculator. Enter " + Q + ", then press the " + R + inverse + " button.");
    line(THETA + "=" + ANS);
    steps::explain("Round the answer to the nearest tenth.");
}

}  // namespace

void a1003()
{
    steps::setLevels(6);
    for (int n = 0; n < 9; ++n) {
        s(n + 1) = kExact[n];
        s(n + 10) = kDecimal[n];
    }
    if (level <= 2) specialAngle();
    else randomAngle();
}

void howtoa1003()
{
    if (level <= 2) explainSpecialAngle();
    else if (level <= 4) explainRandomAngle();
    else explainTheAngle();
    steps::endSolution();
}

}  // namespace vovevez
