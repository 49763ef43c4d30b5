// Section 10.10: vectors. Level 1 asks for one component of a vector given by its magnitude and
// angle, level 2 the same in a word problem, level 3 turns a bearing into an angle from 0 to 360
// degrees, and levels 4 to 6 ask for a component, the magnitude or the direction of the resultant
// of two forces given by bearings. The numbers stay in MAG1, ANGLE1, MAG2, ANGLE2 and (levels 4
// to 6) xCOMP, yCOMP, MAG, ANGLE3 and MAG3 for the worked solution.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "boxes/box_renderers.h"
#include "boxes/figure_box.h"
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/common.h"
#include "core/built_text.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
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

double radians(double degrees) { return degrees * PY / 180; }

// A number's text without the blank that marks it as not negative.
std::string plain(double x) { return withoutBlanks(Str(x)); }

std::int32_t evenFrom70To88() { return 2 * randomWhole(35, 44); }

// "horizontal" for an even type, " vertical " for an odd one.
std::string componentWord() { return platform::Mid("horizontal vertical ", (TIPE % 2) * 10 + 1, 10); }

void componentAnswer(double value)
{
    ANS = ch10::roundedText(value, tenTH);
    CPT = ANS;
    CPTval = "yes";
    INSTRUCTIONS = "Find the " + componentWord() + " component of the given vector to the nearest TENTH.";
}

void vectorComponent()
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            maxTIPE = 6;
            getTIPE();
            ANGLE1 = TIPE <= 2 ? randomWhole(19, 68) : randomWhole(91, 340);
        },
        [] { return std::fmod(ANGLE1, 90) < 20; });
    MAG1 = static_cast<std::int16_t>(evenFrom70To88());
    PROBLEM = "Magnitude (M) =" + Str(MAG1) + "\r" + THETA + "=" + Str(ANGLE1) + DG;
    const double a = radians(ANGLE1);
    componentAnswer(TIPE % 2 == 0 ? MAG1 * std::cos(a) : MAG1 * std::sin(a));
}

void wordProblem()
{
    KIND = Str(randomWhole(1, 3)).substr(1);
    if (KIND == "1") {
        ANGLE1 = randomWhole(19, 68);
        MAG1 = static_cast<std::int16_t>(evenFrom70To88());
        PROBLEM = "A player throws a ball with a velocity of" + Str(MAG1) + " ft\\sec at an angle of " + Str(ANGLE1) +
                  DG + " with the horizontal. ";
    } else if (KIND == "2") {
        ANGLE1 = randomWhole(19, 48);
        MAG1 = static_cast<std::int16_t>(randomWhole(20, 29));
        PROBLEM = "A father pulls a sled with a force of" + Str(MAG1) + " pounds  at an angle of" + Str(ANGLE1) + DG +
                  " with the ground.";
    } else {
        ANGLE1 = randomWhole(15, 29);
        MAG1 = static_cast<std::int16_t>(evenFrom70To88());
        PROBLEM = "A plane approaches the runway at an angle of" + Str(ANGLE1) + DG +
                  " with the ground and a velocity of " + Str(MAG1) + " mi\\hr.";
    }
    maxTIPE = 2;
    getTIPE();
    const double a = radians(ANGLE1);
    componentAnswer(TIPE == 1 ? MAG1 * std::sin(a) : MAG1 * std::cos(a));
}

void bearing()
{
    maxTIPE = 4;
    getTIPE();
    ANGLE1 = randomWhole(15, 29);
    const std::string angle = plain(ANGLE1);
    static const char* const starts[4] = {"N", "N", "S", "S"};
    static const char* const ends[4] = {"*E", "*W", "*W", "*E"};
    PROBLEM = starts[TIPE - 1] + angle + ends[TIPE - 1];
    ANGLE2 = TIPE == 1 ? 90 - ANGLE1 : TIPE == 2 ? ANGLE1 + 90 : TIPE == 3 ? 270 - ANGLE1 : ANGLE1 + 270;
    ANS = plain(ANGLE2) + DG;
    CPT = ANS;
    INSTRUCTIONS = "Change the angle to an angle between 0* and 360* without the direction.";
}

// The resultant's components as taught: each force's component to four decimals, their sum to
// tenths.
double taughtComponent(double (*function)(double))
{
    d8 = Val(ch10::roundedText(MAG1 * function(radians(ANGLE1)), TENthousandth));
    d9 = Val(ch10::roundedText(MAG2 * function(radians(ANGLE2)), TENthousandth));
    return Val(ch10::roundedText(d9 + d8, tenTH));
}

double cosine(double a) { return std::cos(a); }
double sine(double a) { return std::sin(a); }

// Levels 4 to 6. A draw whose resultant does not point into the first quadrant (its horizontal
// component rounds to 0 or below) is drawn again: the inverse tangent of the components would
// name the wrong direction there, or divide by zero.
void resultant()
{
    retryUntil(RedrawRule::keepAnswerRight, [] {
        ANGLE1 = randomWhole(15, 29);
        MAG1 = static_cast<std::int16_t>(evenFrom70To88());
        ANGLE2 = randomWhole(30, 59);
        MAG2 = static_cast<std::int16_t>(evenFrom70To88());
        if (std::abs(ANGLE1 - ANGLE2) < 10) return false;
        maxTIPE = 6;
        getTIPE();
        if (TIPE >= 4) ANGLE2 += 90;
        xCOMP = taughtComponent(cosine);
        return xCOMP > 0;
    });
    PROBLEM = "PQ: " + Str(MAG1) + " kg " + "N" + Str(90 - ANGLE1) + "*" + "E" + "\r";
    if (ANGLE2 < 90) PROBLEM += " PR: " + Str(MAG2) + " kg " + "N" + Str(90 - ANGLE2) + "*" + "E";
    else PROBLEM += " PR: " + Str(MAG2) + " kg " + "N" + Str(ANGLE2 - 90) + "*" + "W";
    yCOMP = taughtComponent(sine);
    MAG = Val(Str(std::sqrt(xCOMP * xCOMP + yCOMP * yCOMP)));
    v = Str(yCOMP / xCOMP);
    ARCTAN();
    tenTH();
    ANGLE = Val(v);
    ANGLE3 = ANGLE;
    MAG3 = static_cast<std::int16_t>(platform::roundHalfEven(MAG));

    // The same numbers without rounding along the way: where they round to another tenth, that
    // answer is right as well.
    const double exactX = MAG1 * std::cos(radians(ANGLE1)) + MAG2 * std::cos(radians(ANGLE2));
    const double exactY = MAG1 * std::sin(radians(ANGLE1)) + MAG2 * std::sin(radians(ANGLE2));
    std::string exact;
    if (level == 4) {
        ANS = withoutBlanks(ch10::roundedText(TIPE % 2 == 0 ? xCOMP : yCOMP, tenTH));
        INSTRUCTIONS = "Find the " + std::string(TIPE % 2 == 0 ? "horizontal " : "vertical ") +
                       " component of the RESULTANT vector to the nearest TENTH.";
        exact = ch10::roundedText(TIPE % 2 == 0 ? exactX : exactY, tenTH);
    } else if (level == 5) {
        ANS = withoutBlanks(ch10::roundedText(MAG, tenTH));
        INSTRUCTIONS = "Find the MAGNITUDE (to the nearest tenth) of the resultant of the 2 given vectors.";
        exact = ch10::roundedText(std::hypot(exactX, exactY), tenTH);
    } else {
        ANS = withoutBlanks(Str(ANGLE)) + DG;
        INSTRUCTIONS = "Find the DIRECTION (to the nearest tenth) of the resultant of the 2 given vectors.";
        exact = withoutBlanks(Str(Val(ch10::roundedText(std::atan2(exactY, exactX) * 180 / PY, tenTH))));
    }
    CPT = ANS;
    CPTval = "yes";
    if (level == 6) {
        if (exact + DG != ANS) {
            ALT(1) = exact + DG;
            ALT(2) = exact;
        }
    } else if (exact != ANS) {
        altCPT = exact;
    }
}

// --- the worked solution ---

void say(const std::string& text) { steps::explain(text); }
void print(const std::string& text, double size = 1) { steps::printLine(text, size); }

// A vector from the origin at `angle` degrees, `magnitude` long, in `colour`.
void draw(double angle, double magnitude, const std::string& colour)
{
    ANGLE = angle;
    MAG = magnitude;
    X0 = 0;
    Y0 = 0;
    X8 = magnitude * std::cos(radians(ANGLE));
    Y8 = magnitude * std::sin(radians(ANGLE));
    xCOMP1 = X8;
    yCOMP1 = Y8;
    Color = colour;
    makeVECTOR();
}

// The cosine (horizontal) or sine of `angle` degrees to `places` decimals.
std::string functionText(bool horizontal, double angle, int places)
{
    const double a = radians(angle);
    return ch10::placesText(horizontal ? std::cos(a) : std::sin(a), places);
}

void arc(double radius, double angle) { FigureBox->Circle(0, 0, radius, std::nullopt, 0.0, radians(angle)); }

void label(double x, double y, double turn, const std::string& text)
{
    X0 = static_cast<std::int32_t>(x);
    Y0 = static_cast<std::int32_t>(y);
    ANG = plain(turn);
    v = text;
    RotateVarFbox();
}

const std::string kNorthEast = "The angle in the problem is the NE angle. To get the angle "
                               "the vector makes with the horizontal, find its complement. "
                               "That is, subtract the given angle from 90*.";
const std::string kNorthWest = "The angle in the problem is the NW angle. To get the angle "
                               "the vector makes with the horizontal, add 90*. ";

void explainComponent()
{
    DrawFBOXQ1234();
    draw(ANGLE1, MAG1, "yes");
    arc(30, ANGLE1);
    say("This is the vector.");
    say("The vector makes a " + plain(ANGLE1) + "* angle with the horizontal.");
    X0 = 0;
    Y0 = 0;
    X8 = xCOMP1;
    Y8 = 0;
    Color = "blue";
    makeVECTOR();
    say("The blue line is the horizontal or x-component. ");
    X8 = xCOMP1;
    Y8 = yCOMP1;
    X0 = static_cast<std::int32_t>(platform::roundHalfEven(xCOMP1));
    Y0 = 0;
    Color = "red";
    makeVECTOR();
    say("The red line is the vertical or y-component. ");
    const bool horizontal = TIPE % 2 == 0;
    const std::string name = "V\x14" + std::string(horizontal ? "x" : "y") + "\x15";
    const std::string word = horizontal ? " Cos" : " Sin";
    say(horizontal ? "The horizontal or x component is the Magnitude times the cosine of the angle."
                   : "The vertical or y component is the Magnitude times the sine of the angle.");
    print(name + (horizontal ? "= M Cos" : "= M Sin") + THETA);
    PAWS();
    v = name + "= " + Str(MAG1) + word + Str(ANGLE1) + DG;
    FILTER();
    print(v);
    // The cosine or sine to four places, or to the fewest more at which the product has the
    // answer's tenth, which is that of the exact product (76(.8480) is 64.448 beside 64.5 for
    // 76 sin 58*; 76(.84805) is 64.4518).
    const auto productAt = [horizontal](int n) {
        return ch10::decimalText(MAG1 * Val(functionText(horizontal, ANGLE1, n)), n);
    };
    const int places = ch10::placesForAnswer(
        [&productAt](int n) { return ch10::roundedText(Val(productAt(n)), tenTH) == ANS; });
    p = functionText(horizontal, ANGLE1, places);
    print(name + "=" + Str(MAG1) + "(" + p + ")");
    say(horizontal ? "Replace M, and evaluate the Cosine." : "Replace M, and evaluate the Sine.");
    print(name + "=" + productAt(places));
    skip1line();
    print(name + "=" + ANS);
    say("Multiply and round to the nearest tenth.");
}

void explainBearing()
{
    DrawFBOXQ1234();
    MAG1 = 100;
    draw(ANGLE2, 100, "yes");
    skip2lines();
    const std::string given = plain(ANGLE1) + DG;
    const std::string answer = plain(ANGLE2) + DG;
    const std::string a1 = plain(ANGLE1);
    const std::string a2 = plain(ANGLE2);
    switch (TIPE) {
    case 1:
        label(2, 70, ANGLE1 / 2 + ANGLE2, given);
        print("90*-" + a1 + "*=" + a2 + "*");
        say(kNorthEast);
        break;
    case 2:
        label(-25, 50, (ANGLE2 + 90) / 2, given);
        arc(30, ANGLE2);
        print("90*+" + a1 + "=" + a2 + "*");
        say(kNorthWest);
        break;
    case 3:
        label(-4, -50, (ANGLE2 + 270) / 2, given);
        arc(30, ANGLE2);
        print("270*-" + a1 + "=" + a2 + "*");
        say("The angle in the problem is the SW angle. To get the angle "
            "the vector makes with the horizontal, subtract from 270*. ");
        break;
    default:
        label(20, -50, (ANGLE2 + 270) / 2, given);
        arc(30, ANGLE2);
        print("270*+" + a1 + "=" + a2 + "*");
        break;
    }
    label(2, 15, TIPE <= 2 ? ANGLE2 / 2 : ANGLE2, answer);
    if (TIPE == 1) arc(50, ANGLE2);
}

// How the two forces' components along one axis are shown: each cosine or sine to `places`
// decimals and its product with the magnitude, exact, or rounded to four places where the exact
// products sum to another tenth than the key.
struct AxisRows {
    bool horizontal = true;
    int places = 4;
    bool productsToFour = false;

    int productPlaces() const { return productsToFour ? 4 : places; }
    std::string product(double magnitude, double angle) const
    {
        return ch10::decimalText(magnitude * Val(functionText(horizontal, angle, places)), productPlaces());
    }
};

// The rows of one axis whose sum has the tenth `key` (xCOMP or yCOMP): the cosines or sines to
// four places, or to the fewest more at which the products sum to the key's tenth. The key sums
// the products of the exact cosines or sines rounded to four places; where that sum is a half
// tenth and the exact one a hair below it (86.95 beside 86.949995), no exact products give the
// key, and the products are shown rounded to four places as well.
AxisRows axisRows(bool horizontal, double key)
{
    AxisRows rows;
    rows.horizontal = horizontal;
    const auto sumsToKey = [&rows, key](int n) {
        rows.places = n;
        const double sum = Val(rows.product(MAG1, ANGLE1)) + Val(rows.product(MAG2, ANGLE2));
        return Val(ch10::roundedText(Val(ch10::decimalText(sum, rows.productPlaces())), tenTH)) == key;
    };
    rows.places = ch10::placesForAnswer(sumsToKey);
    if (sumsToKey(rows.places)) return rows;
    rows.productsToFour = true;
    rows.places = ch10::placesForAnswer(sumsToKey);
    return rows;
}

// One force's component: its formula, the magnitude and angle put in, the cosine or sine, and the
// product (left in `result`).
void componentBlock(bool first, const AxisRows& rows, double& result)
{
    const bool horizontal = rows.horizontal;
    const std::string axis = horizontal ? "x" : "y";
    const std::string name = std::string(first ? "PQ" : "PR") + "\x14" + axis + "\x15";
    const double magnitude = first ? MAG1 : MAG2;
    const double angle = first ? ANGLE1 : ANGLE2;
    if (first)
        say(horizontal ? "The horizontal or x component of each vector is the Magnitude times the cosine of the angle."
                       : "The vertical or y component of each vector is the Magnitude times the sine of the angle.");
    print(name + (horizontal ? "= M Cos" : "= M Sin") + THETA, pct9);
    v = name + "= " + Str(magnitude) + (horizontal ? " Cos" : " Sin") + Str(angle) + DG;
    FILTER();
    print(v, pct9);
    p = functionText(horizontal, angle, rows.places);
    print(name + "=" + Str(magnitude) + "(" + p + ")", pct9);
    const std::string product = rows.product(magnitude, angle);
    result = Val(product);
    print(name + "=" + product, pct9);
    say("Find the " + axis + "-component of the " + (first ? "first" : "second") + " vector.");
}

void componentBlocks(const AxisRows& rows, const std::string& second)
{
    componentBlock(true, rows, d8);
    CENTER = second;
    pbY = pbyLAST;
    componentBlock(false, rows, d9);
}

void resultantBlock()
{
    draw(ANGLE3, MAG3, "green");
    say("This is the RESULTANT vector.");
}

void explainResultantComponent()
{
    DrawFBOXQ1234();
    draw(ANGLE1, MAG1, "yes");
    say("This is the first vector.");
    print("90*-" + plain(90 - ANGLE1) + "*=" + plain(ANGLE1) + "*");
    say(kNorthEast);
    draw(ANGLE2, MAG2, "yes");
    say("This is the second vector.");
    if (ANGLE2 < 90) {
        print("90*-" + plain(90 - ANGLE2) + "*=" + plain(ANGLE2) + "*");
        say(kNorthEast);
    } else {
        print("90*+" + plain(ANGLE2 - 90) + "=" + plain(ANGLE2) + "*");
        say(kNorthWest);
    }
    const bool horizontal = TIPE % 2 == 0;
    CENTER = "tab3";
    pbY = 0;
    pct9 = 0.8;
    pbX = 0;
    pbyLAST = static_cast<std::int16_t>(pbY);
    const AxisRows rows = axisRows(horizontal, horizontal ? xCOMP : yCOMP);
    componentBlocks(rows, "tab4");
    skip1line();
    CENTER = "tab3";
    const std::string name = "R\x14" + std::string(horizontal ? "x" : "y") + "\x15";
    const std::string sum = ch10::decimalText(d8 + d9, rows.productPlaces());
    v = plain(d8) + Str(d9);
    blank2PLUS();
    print(name + "=" + v + "=" + sum);
    print(name + " = " + ANS);
    say("Combine and round to the nearest tenth.");
    resultantBlock();
}

void sumLines(const AxisRows& rows, double component)
{
    const std::string name = "R\x14" + std::string(rows.horizontal ? "x" : "y") + "\x15";
    print(name + "=" + Str(d8) + "+" + Str(d9) + "=" + ch10::decimalText(d8 + d9, rows.productPlaces()), 0.8);
    print(name + "=" + Str(component), 0.8);
    say("Combine and round to the nearest tenth.");
}

// The magnitude's or the direction's rows start three rows above the end of the y-component's
// sum; when that column was moved below the problem, the rows after it go up as far as it takes
// to end above the bottom of the box.
void keepTheLastBlockInTheBox()
{
    std::vector<std::string> rows;
    if (level == 5) {
        rows = {"Mag=[" + Str(xCOMP) + SQUARE + "+" + Str(yCOMP) + SQUARE + "]", "=[" + Str(xCOMP * xCOMP) + "]",
                "=[" + Str(xCOMP * xCOMP) + "]", "=" + ANS};
    } else {
        rows = {"\\tan" + THETA + "=\\" + Str(yCOMP) + "/" + Str(xCOMP) + "\\", "tan" + THETA + "=.5",
                THETA + "=tan\x1E-1\x1F.5", "=" + ANS};
    }
    double height = 0;
    for (const std::string& row : rows) {
        v = row;
        FSF = 1;
        height += PBOXrowAdvance();
    }
    pbY = std::min<std::int32_t>(pbY, platform::CLng(LFface->pbox.ScaleHeight() - height));
}

void explainMagnitudeOrDirection()
{
    ShowFigureBox();
    auto& box = *FigureBox;
    box.Cls();
    box.DrawWidth = 2;
    box.Scale(-MAG3, MAG3, MAG3, -MAG3);
    box.Line(0, MAG3, 0, -MAG3);
    box.Line(-MAG3, 0, MAG3, 0);
    draw(ANGLE1, MAG1, "yes");
    say("This is the first vector.");
    draw(ANGLE2, MAG2, "yes");
    say("This is the second vector.");

    pct9 = 0.8;
    pbX = 0;
    pbyLAST = static_cast<std::int16_t>(pbY);
    const AxisRows xRows = axisRows(true, xCOMP);
    componentBlocks(xRows, "tab2");
    skip1line();
    CENTER = "tab.5";
    sumLines(xRows, xCOMP);

    const AxisRows yRows = axisRows(false, yCOMP);
    CENTER = "tab3";
    pbY = 0;
    componentBlock(true, yRows, d8);
    CENTER = "tab4";
    pbY = 0;
    componentBlock(false, yRows, d9);
    skip1line();
    CENTER = "tab3";
    sumLines(yRows, yCOMP);

    BACKSKIP(3);
    CENTER = ".5";
    skip1line();
    keepTheLastBlockInTheBox();
    if (level == 5) {
        print("Mag=[" + Str(xCOMP) + SQUARE + "+" + Str(yCOMP) + SQUARE + "]");
        say("The Magnitude is the SQUARE ROOT of the sum of the squares of the components.");
        // Squares and sum of numbers to tenths, shown to hundredths.
        print("=[" + ch10::decimalText(xCOMP * xCOMP, 2) + "+" + ch10::decimalText(yCOMP * yCOMP, 2) + "]");
        print("=[" + ch10::decimalText(xCOMP * xCOMP + yCOMP * yCOMP, 2) + "]");
    } else {
        print("\\tan" + THETA + "=\\" + Str(yCOMP) + "/" + Str(xCOMP) + "\\");
        say("Use the tan function to find the direction or angle.");
        // The quotient to four places, or to the fewest more at which its inverse tangent has the
        // answer's tenth (tan-1 .7940 is 38.45 beside 38.5 for 90.6/114.1; tan-1 .79404 is 38.451).
        const double quotient = yCOMP / xCOMP;
        const int places = ch10::placesForAnswer([quotient](int n) {
            const double degrees = std::atan(Val(ch10::placesText(quotient, n))) * 180 / PY;
            return Val(ch10::roundedText(degrees, tenTH)) == Val(ANS);
        });
        p = ch10::placesText(quotient, places);
        print("tan" + THETA + "=" + p);
        say("Divide");
        print(THETA + "=tan\x1E-1\x1F" + p);
        say("Rewrite using the inverse tan function.");
    }
    print("=" + ANS);
    say("Simplify and round to the nearest tenth.");
    draw(ANGLE1, MAG1, "red");
    draw(ANGLE2, MAG2, "black");
    resultantBlock();
}

}  // namespace

void a1010()
{
    steps::setLevels(6);
    if (level == 1) vectorComponent();
    else if (level == 2) wordProblem();
    else if (level == 3) bearing();
    else resultant();
}

void howtoa1010()
{
    ShowFigureBox();
    if (level <= 2) explainComponent();
    else if (level == 3) explainBearing();
    else if (level == 4) explainResultantComponent();
    else explainMagnitudeOrDirection();
    steps::endSolution();
}

}  // namespace vovevez
