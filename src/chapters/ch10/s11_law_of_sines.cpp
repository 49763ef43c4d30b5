// Section 10.11: the law of sines. Every level draws one oblique triangle ABC (A < C, a < c, b
// from the law of sines) and asks for side a (level 1), angle A with C obtuse (level 2), the
// obtuse angle B of the ambiguous case or "no" (level 3), or the area from two sides and their
// angle (level 4) or from two angles and a side (level 5). The triangle stays in ANGLE1..3 and
// MAG1..3, the figure's labels in angA, angB, angC, sideA, sideB, sideC.
#include <cmath>
#include <cstdint>
#include <string>

#include "boxes/box_renderers.h"
#include "boxes/figure_box.h"
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/common.h"
#include "core/built_text.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/figures.h"
#include "graphing/inverse_trig.h"
#include "lesson/lesson_cycle.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using platform::Str;
using platform::Val;
using texts::withoutBlanks;

double sinOf(double degrees) { return std::sin(degrees * PY / 180); }

std::string plain(double x) { return withoutBlanks(Str(x)); }

// The inverse sine in degrees, to tenths.
std::string arcsinTenths(double x)
{
    v = plain(x);
    ARCSIN();
    tenTH();
    return v;
}

void drawTriangle()
{
    ANGLE3 = randomWhole(30, 119);
    MAG3 = static_cast<std::int16_t>(randomWhole(35, 44));
    redrawWhile(RedrawRule::keepAnswerRight, [] { ANGLE1 = randomWhole(10, 59); }, [] { return ANGLE1 >= ANGLE3; });
    redrawWhile(
        RedrawRule::keepAnswerRight, [] { MAG1 = static_cast<std::int16_t>(randomWhole(10, 44)); },
        [] { return MAG1 >= MAG3; });
    ANGLE2 = 180 - (ANGLE1 + ANGLE3);
    MAG2 = static_cast<std::int16_t>(platform::Fix(MAG3 * sinOf(ANGLE2) / sinOf(ANGLE3)));
}

// A triangle whose sides are not in the order of their angles is drawn again.
bool sidesFollowAngles()
{
    if (MAG2 == MAG1) return false;
    if (MAG2 < MAG1 && ANGLE2 >= ANGLE1) return false;
    if (MAG2 > MAG3 && ANGLE2 <= ANGLE3) return false;
    return true;
}

void setLabels()
{
    angA = plain(ANGLE1) + DG;
    angB = plain(ANGLE2) + DG;
    angC = plain(ANGLE3) + DG;
    sideA = plain(MAG1);
    sideB = plain(MAG2);
    sideC = plain(MAG3);
}

void findSide()
{
    maxTIPE = 2;
    getPROGtipe();
    if (TIPE == 1) {
        PROBLEM = "Given a triangle with C=" + Str(ANGLE3) + DG + " and A=" + Str(ANGLE1) + DG + " and c=" + Str(MAG3) + ".";
        angB.clear();
    } else {
        PROBLEM = "Given a triangle with B=" + Str(ANGLE2) + DG + " and A=" + Str(ANGLE1) + DG + " and c=" + Str(MAG3) + ".";
    }
    sideB.clear();
    sideA = "?";
    INSTRUCTIONS = "Find side a to the nearest tenth.";
    ANS = ch10::roundedText(MAG3 * sinOf(ANGLE1) / sinOf(ANGLE3), tenTH);
    CPT = ANS;
    CPTval = "yes";
}

void findAngleA()
{
    PROBLEM = "Given a triangle with C=" + Str(ANGLE3) + DG + " and c=" + sideC + " and a=" + sideA;
    INSTRUCTIONS = "Find Angle A to the nearest tenth.";
    angB.clear();
    sideB.clear();
    angA = "?";
    const std::string angle = arcsinTenths(MAG1 * sinOf(ANGLE3) / MAG3);
    ANGLE1 = Val(angle);
    ANS = angle + DG;
    CPT = ANS;
    altCPT = angle;
    CPTval = "yes";
}

// The ambiguous case; false when the drawn triangle does not fit the type.
bool ambiguousCase()
{
    if (ANGLE3 >= 90 || MAG1 >= MAG2) return false;
    X8 = MAG2 * std::cos(ANGLE1 * PY / 180);
    if (MAG3 > X8) return false;
    maxTIPE = 6;
    getPROGtipe();
    const double height = MAG2 * sinOf(ANGLE1);
    // a equal to the height b sin A (A=30 and b=2a) gives exactly one triangle, a right one, which
    // the question asks for in neither case. The sine taken with the tutor's pi is a hair off the
    // exact one; whole sides and degrees keep every other a at least 1E-4 from the height.
    if (std::abs(height - MAG1) < 1e-5) return false;
    if (TIPE % 2 == 1) {
        if (height >= MAG1) return false;
        ANGLE2 = 180 - Val(arcsinTenths(MAG2 * sinOf(ANGLE1) / MAG1));
        const std::string angle = plain(ANGLE2);
        ANS = angle + DG;
        CPT = ANS;
        altCPT = angle;
        CPTval = "yes";
    } else {
        if (height <= MAG1) return false;
        ANS = "no";
        CPT = ANS;
    }
    PROBLEM = "Given a triangle with A=" + Str(ANGLE1) + DG + " and a=" + sideA + " and b=" + sideB;
    INSTRUCTIONS = "If there are 2 soloutions find the OBTUSE Angle B to the nearest tenth."
                   "If there are NO solutions type the word 'no'";
    angC.clear();
    sideC.clear();
    angB = "?";
    return true;
}

void areaFromTwoSides()
{
    PROBLEM = "Given a triangle with C=" + Str(ANGLE3) + DG + " and a=" + sideA + " and b=" + sideB;
    INSTRUCTIONS = "Find the area of this oblique triangle to the nearest tenth.";
    angB.clear();
    sideC.clear();
    angA.clear();
    v = plain(sinOf(ANGLE3));
    v = Str(Val(v));
    TENthousandth();
    p = v;
    ANS = ch10::roundedText(MAG1 * 0.5 * MAG2 * Val(p), tenTH);
    CPT = ANS;
    CPTval = "yes";
    // The area from the exact sine, where it rounds to another tenth, is right as well.
    const std::string exact = ch10::roundedText(0.5 * MAG1 * MAG2 * sinOf(ANGLE3), tenTH);
    if (exact != ANS) altCPT = exact;
}

void areaFromTwoAngles()
{
    sideB.clear();
    sideC.clear();
    PROBLEM = "Find the area to the nearest tenth of the triangle where A=" + plain(ANGLE1) + "*, B=" + plain(ANGLE2) +
              "*, and a=" + sideA;
    pct1 = Val(sideA) * Val(sideA) * sinOf(ANGLE2) * sinOf(ANGLE3);
    pct2 = 2 * sinOf(ANGLE1);
    ANS = ch10::roundedText(pct1 / pct2, tenTH);
    CPT = ANS;
}

// --- the worked solution ---

void say(const std::string& text) { steps::explain(text); }
void print(const std::string& text, double size = 1) { steps::printLine(text, size); }
void beside(const std::string& text, double size = 1) { steps::printBeside(text, size); }

const char kHard = '\x60';  // the hard blank

// The sine to `places` decimals, four as TENthousandth writes them.
std::string sineAt(double degrees, int places = 4) { return ch10::placesText(sinOf(degrees), places); }

void triangleFirst()
{
    drawFBOXtriangle();
    say("Draw the triangle.");
}

void explainSide()
{
    pbyLAST = static_cast<std::int16_t>(pbY);
    if (TIPE == 2)
        say("To use the Law of Sines, since you have side c, you need angle C.The 3 angles of a triangle sum to 180*.  "
            "C=180-(A+B)    C=180-(" + angA + "+" + angB + ")   C=180-" + Str(ANGLE2 + ANGLE1) + " = " + angC);
    triangleFirst();
    CENTER = "tab.5";
    print("\\a/sin A\\=\\c/sin C\\");
    say("Use the law of Sines.");
    print("\\a/sin " + angA + "\\=\\" + sideC + "/sin " + angC + "\\");
    say("Replace the variables.");
    skipHALFline();
    print("a" + std::string(1, kHard) + "sin " + angC + "=" + sideC + kHard + "sin " + angA);
    say("Cross Multiply.");
    CENTER = "tab3";
    pbY = pbyLAST;
    print("\\a=\\" + sideC + kHard + "sin " + angA + "/sin " + angC + "\\");
    say("Solve for a.");
    // The sines to four places, or to the fewest more where four give a quotient whose tenth is
    // not the answer's, the tenth of the exact quotient (40(.4384)/.8746 is 20.0503 beside 20.0).
    const auto quotientAt = [](int places) { return MAG3 * Val(sineAt(ANGLE1, places)) / Val(sineAt(ANGLE3, places)); };
    const int places = ch10::placesForAnswer([&quotientAt](int n) {
        return ch10::roundedText(Val(ch10::placesText(quotientAt(n), n)), tenTH) == ANS;
    });
    Q = sineAt(ANGLE1, places);
    p = sineAt(ANGLE3, places);
    beside("\\=\\" + sideC + "(" + Q + ")/" + p + "\\");
    say("Evaluate the sin functions.");
    skipHALFline();
    CENTER = "tab3";
    print("\\=\\" + Str(MAG3 * Val(Q)) + "/" + p + "\\");
    NEXTO();
    skipHALFline();
    print("=" + ch10::placesText(quotientAt(places), places));
    beside("=" + ANS);
    say("Simplify and round answer.");
}

// Levels 2 and 3: the law of sines solved for the sine of the angle asked (A or B), up to the
// inverse sine.
void sineOfTheAngle(const std::string& asked, const std::string& known, const std::string& knownSide,
                    const std::string& otherSide, const std::string& knownAngle, double knownDegrees, double top,
                    double bottom)
{
    pbyLAST = static_cast<std::int16_t>(pbY);
    triangleFirst();
    CENTER = "tab.5";
    print("\\a/sin A\\=\\" + known + "/sin " + (asked == "A" ? "C" : "B") + "\\");
    say("Use the law of Sines.");
    CENTER = "tab3";
    pbY = pbyLAST;
    if (asked == "A")
        print("\\" + sideA + "/sin A\\\\=\\" + sideC + "/sin " + angC + "\\");
    else
        print("\\" + sideA + "/sin " + angA + "\\\\=\\" + sideB + "/sin B\\");
    say("Replace the variables.");
    skipHALFline();
    print(knownSide + kHard + "sin " + asked + "=" + otherSide + kHard + "sin " + knownAngle);
    say("Cross Multiply.");
    skip1line();
    CENTER = "tab.5";
    print("\\sin " + asked + "=\\" + otherSide + kHard + "sin " + knownAngle + "/" + knownSide + "\\", 0.8);
    say(asked == "A" ? "Solve for Sin A then solve for A." : "Solve for sin B first then for B.");
    // The sine and the quotient to four places, or to the fewest more where four give a quotient
    // whose inverse sine has another tenth than the one of the exact quotient (or, with no
    // triangle, a quotient that is not above 1).
    const double exact = top * sinOf(knownDegrees) / bottom;
    const auto quotientAt = [&](int places) {
        return ch10::placesText(top * Val(sineAt(knownDegrees, places)) / bottom, places);
    };
    const int places = ch10::placesForAnswer([&](int n) {
        const double shown = Val(quotientAt(n));
        if (exact > 1) return shown > 1;
        return shown <= 1 && arcsinTenths(shown) == arcsinTenths(exact);
    });
    p = sineAt(knownDegrees, places);
    beside("\\=\\" + otherSide + "(" + p + ")/" + knownSide + "\\", 0.8);
    say("Evaluate the sin function.");
    beside("\\=\\" + Str(Val(otherSide) * Val(p)) + "/" + knownSide + "\\", 0.8);
    Q = quotientAt(places);
    CENTER = "tab.5";
    skipHALFline();
    print("sin " + asked + "=" + Q, 0.8);
    PAWS();
    beside(asked + "= arcsin " + Q, 0.8);
}

void explainAngleA()
{
    sineOfTheAngle("A", "c", sideC, sideA, angC, ANGLE3, MAG1, MAG3);
    beside("A=" + ANS, 0.8);
    say("Simplify and round answer.");
    say("Note that the arcsin " + Q + " can also be the obtuse angle 180*-" + ANS + "=" + Str(180 - Val(ANS)) +
        "*. However, this is impossible since angle C=" + angC + " and a triangle CANNOT have 2 obtuse angles.");
}

void explainAmbiguousCase()
{
    sineOfTheAngle("B", "b", sideA, sideB, angA, ANGLE1, MAG2, MAG1);
    if (TIPE % 2 == 1) {
        beside("B=" + Str(180 - Val(ANS)), 0.8);
        say("Evaluate the inverse sin to the nearest tenth.");
        beside("B=" + ANS, 0.8);
        say("The OBTUSE angle is: 180*-" + Str(180 - Val(ANS)) + "*=" + ANS);
    } else {
        // No angle has a sine above 1: there is no B to print.
        say("The answer is 'no' solution because the sin function cannot be greater than 1.");
    }
}

void explainAreaFromTwoSides()
{
    triangleFirst();
    print("\\Area=\\1/2\\ab sin C\\");
    say("The area of an oblique triangle is 1\\2 the product of 2 sides times the sin of the included angle.");
    print("\\Area=\\1/2\\(" + sideA + ")(" + sideB + ")(sin " + angC + ")\\");
    say("Replace the variables.");
    p = sineAt(ANGLE3);
    skip1line();
    print("\\Area=\\1/2\\(" + sideA + ")(" + sideB + ")(" + p + ")\\");
    say("Evaluate the sin function.");
    skip1line();
    print("\\Area=\\1/2\\(" + Str(MAG2 * MAG1 * Val(p)) + ")\\");
    skip1line();
    print("Area=" + Str(MAG2 * MAG1 * Val(p) * 0.5));
    say("Simplify.");
    beside("=" + ANS);
    say("Round to the nearest tenth.");
}

void explainAreaFromTwoAngles()
{
    triangleFirst();
    print("\\Area=\\a" + SQUARE + "sinB sinC/2 sin A\\");
    pbyLAST = static_cast<std::int16_t>(pbY);
    say("Use this formula.");
    pbY = 0;
    CENTER = "tab3";
    skip2lines();
    T1 = plain(Val(sideA) * Val(sideA));
    // The sines to four places, or to the fewest more where four give an area whose tenth is not
    // the answer's, the tenth of the area from the exact sines.
    const auto areaAt = [](int places) {
        const double twice = 2 * Val(sineAt(ANGLE1, places));
        return Val(T1) * Val(sineAt(ANGLE2, places)) * Val(sineAt(ANGLE3, places)) / twice;
    };
    const int places = ch10::placesForAnswer(
        [&areaAt](int n) { return ch10::roundedText(Val(plain(areaAt(n))), tenTH) == ANS; });
    p = sineAt(ANGLE1, places);
    print("A=" + plain(ANGLE1) + "* sin (" + plain(ANGLE1) + "*)=" + p);
    Q = sineAt(ANGLE2, places);
    print("B=" + plain(ANGLE2) + "* sin (" + plain(ANGLE2) + "*)=" + Q);
    R = sineAt(ANGLE3, places);
    print("C=" + plain(ANGLE3) + "*sin (" + plain(ANGLE3) + "*)=" + R);
    print("a=" + sideA + "  a" + SQUARE + "=" + T1);
    say("Compute the values of the sines of each angle. Compute a" + SQUARE);
    pbY = pbyLAST;
    CENTER.clear();
    skip1line();
    print("\\Area=\\" + T1 + "(" + Q + ")(" + R + ")/2(" + p + ")\\");
    say("Substitute for each variable in the formula.");
    pct1 = Val(p);
    pct2 = Val(Q);
    pct3 = Val(R);
    const double top = Val(T1) * pct2 * pct3;
    print("\\Area=\\" + plain(top) + "/" + plain(pct1 + pct1) + "\\");
    say("Simplify the numerator and the denominator.");
    print("Area=" + plain(top / (pct1 + pct1)));
    say("Divide");
    print("Area=" + ANS);
    say("Round to the nearest tenth.");
}

}  // namespace

void a1011()
{
    steps::setLevels(5);
    retryUntil(RedrawRule::keepAnswerRight, [] {
        drawTriangle();
        if (!sidesFollowAngles()) return false;
        setLabels();
        switch (level) {
        case 1: findSide(); return true;
        case 2:
            if (ANGLE3 <= 90) return false;
            findAngleA();
            return true;
        case 3: return ambiguousCase();
        case 4: areaFromTwoSides(); return true;
        default: areaFromTwoAngles(); return true;
        }
    });
}

void howtoa1011()
{
    ShowFigureBox();
    switch (level) {
    case 1: explainSide(); break;
    case 2: explainAngleA(); break;
    case 3: explainAmbiguousCase(); break;
    case 4: explainAreaFromTwoSides(); break;
    default: explainAreaFromTwoAngles(); break;
    }
    steps::endSolution();
}

}  // namespace vovevez
