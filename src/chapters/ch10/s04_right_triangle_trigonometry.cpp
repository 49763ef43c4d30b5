// Section 10.4: trigonometry and the right triangle. Every problem is one right triangle ABC with
// the right angle at C, legs b (adjacent to A, x9) and a (opposite A, y9) from 4 to 7 and the
// hypotenuse c (RADIUS) their Pythagorean length rounded to a whole number, so that every answer
// is computed from the sides as shown. Two of angle A, a, b and c are given and a third is asked
// for to the tenth: level 1 by the sine, level 2 the cosine, level 3 the tangent, and level 4 the
// same nine problems as word problems. The side texts stay in p (b), Q (a) and R (c), emptied
// where the problem does not give them, and the angle in ANG, for the worked solution.
#include <cmath>
#include <cstdint>
#include <numbers>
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
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch10::roundedText;
using platform::Str;
using platform::Val;
using texts::withoutBlanks;

enum Function { sine, cosine, tangent };
enum Asked { angleAsked, sideTimes, sideOver };

// sin, cos or tan of angle A, taken through its number text as the problem's values are.
double functionOfA(Function f)
{
    const double radians = PY * Val(ANG) / 180;
    return Val(Str(f == sine ? std::sin(radians) : f == cosine ? std::cos(radians) : std::tan(radians)));
}

void inverseOf(Function f)
{
    if (f == sine) ARCSIN();
    else if (f == cosine) ARCCOS();
    else ARCTAN();
}

// Angle A from the quotient of two given side texts: shown with the degree sign, compared with
// the degree character. The angle is compared by its number, so that it may be given without its
// degree mark, as the chapter's other angles to the nearest tenth may.
void angleAnswer(Function f, const std::string& top, const std::string& bottom)
{
    v = Str(Val(top) / Val(bottom));
    inverseOf(f);
    tenTH();
    ANS = v + "*";
    CPT = v + DG;
    CPTval = "yes";
}

// A side from a given side and the function of A: multiplied or divided.
void sideAnswer(Function f, const std::string& given, bool divided)
{
    const double value = divided ? Val(given) / functionOfA(f) : Val(given) * functionOfA(f);
    ANS = roundedText(value, tenTH);
    CPT = ANS;
}

// The answer of one of the nine problems (function and what is asked), the given sides kept and
// the others emptied.
void answerOf(Function f, Asked asked)
{
    switch (f) {
    case sine:
        if (asked == angleAsked) p.clear(), angleAnswer(sine, Q, R);
        else if (asked == sideTimes) p.clear(), Q.clear(), sideAnswer(sine, R, false);
        else p.clear(), R.clear(), sideAnswer(sine, Q, true);
        break;
    case cosine:
        if (asked == angleAsked) Q.clear(), angleAnswer(cosine, p, R);
        else if (asked == sideTimes) p.clear(), Q.clear(), sideAnswer(cosine, R, false);
        else Q.clear(), R.clear(), sideAnswer(cosine, p, true);
        break;
    case tangent:
        if (asked == angleAsked) R.clear(), angleAnswer(tangent, Q, p);
        else if (asked == sideTimes) Q.clear(), R.clear(), sideAnswer(tangent, p, false);
        else R.clear(), p.clear(), sideAnswer(tangent, Q, true);
        break;
    }
}

void letteredProblem()
{
    maxTIPE = 3;
    getTIPE();
    const auto f = static_cast<Function>(level - 1);
    const auto asked = static_cast<Asked>(TIPE - 1);
    const std::string angle = "A=" + ANG + DG;
    static const char* const kInstructions[3][3] = {
        {"Find angle A to the nearest tenth.", "Find side a (opposite angle A) to the nearest tenth.",
         "Find the hypotenuse  to the nearest tenth."},
        {"Find angle A  to the nearest tenth.", "Find side b (adjacent to angle A)  to the nearest tenth.",
         "Find the hypotenuse  to the nearest tenth."},
        {"Find angle A  to the nearest tenth.", "Find side a (opposite angle A)  to the nearest tenth.",
         "Find side b (adjacent to angle A) to the nearest TENTH."},
    };
    // The two given pieces by function and what is asked.
    const std::string given[3][3][2] = {
        {{"a=" + Q, "c=" + R}, {angle, "c=" + R}, {angle, "a=" + Q}},
        {{"b=" + p, "c=" + R}, {angle, "c=" + R}, {angle, "b=" + p}},
        {{"a=" + Q, "b=" + p}, {angle, "b=" + p}, {angle, "a=" + Q}},
    };
    PROBLEM = given[f][asked][0] + " " + given[f][asked][1];
    INSTRUCTIONS = kInstructions[f][asked];
    answerOf(f, asked);
}

// The six stories, each followed by its markers and the labels of the opposite side, the
// adjacent side, the hypotenuse and the angle.
const char* const kStories[6] = {
    "A balloon B is fastened by a cable AB that makes an angle A with the ground. @the height of the balloon"
    "#the distance from A to someone under the balloon$the length of the cable"
    "%the angle the cable makes with the ground",
    "A plane B takes off and rises at an angle A with the horizontal.@the height of the plane"
    "#the horizontal distance travelled$the distance AB from takeoff%the angle the plane makes with the horizontal",
    "A ladder leans against a building and makes an angle A with the ground."
    "@the distance from the top of the ladder to the ground"
    "#the distance from the bottom of the ladder to the building$the length of the ladder"
    "%the angle the ladder makes with the ground",
    "From the top of a lighthouse B an observer sights a boat A.@the height of the lighthouse"
    "#the horizontal distance of the boat to the lighthouse$the distance AB of the observer to the boat"
    "%the angle of depression",
    "On a sunny day a flag pole casts a shadow and an observer is at A the end of the shadow."
    "@the height of the pole#the length of the shadow$the distance from the top of the pole to the observer"
    "%the angle of elevation A of the top of the pole",
    "A child on the ground at A is flying a kite.@the height of the kite"
    "#the distance of the child to a point under the kite$the length of the string"
    "%the angle the string makes with the ground",
};

void wordProblem()
{
    FSF = 0.7;
    for (int n = 1; n <= 6; ++n) s(n) = kStories[n - 1];
    Amt = randomWhole(1, 6);
    const std::string& story = s(static_cast<std::int32_t>(Amt));
    AMT1 = platform::InStr(story, "@");
    AMT2 = platform::InStr(story, "#");
    amt3 = platform::InStr(story, "$");
    AMT4 = platform::InStr(story, "%");
    PROBLEM = platform::Left(story, AMT1 - 1);
    OPP = platform::Mid(story, AMT1 + 1, AMT2 - AMT1 - 1);
    ADJ = platform::Mid(story, AMT2 + 1, amt3 - AMT2 - 1);
    HYP = platform::Mid(story, amt3 + 1, AMT4 - amt3 - 1);
    angA = platform::Mid(story, AMT4 + 1);
    maxTIPE = 9;
    getTIPE();
    const std::string angle = ANG + DG;
    const std::string questions[9] = {
        " If " + OPP + "=" + Q + " and " + HYP + " = " + R + ", find " + angA + " to the nearest tenth.",
        " If " + angA + "=" + angle + " and " + HYP + "=" + R + ", find " + OPP + " to the nearest tenth.",
        " If " + angA + "=" + angle + " and " + OPP + "=" + Q + ", find " + HYP + " to the nearest tenth.",
        " If " + ADJ + "=" + p + " and " + HYP + " = " + R + ", find " + angA + " to the nearest tenth.",
        " If " + angA + "=" + angle + " and " + HYP + "=" + R + ", find " + ADJ + " to the nearest tenth.",
        "If " + angA + "=" + angle + " and " + ADJ + "=" + p + ", find " + HYP + "  to the nearest tenth.",
        " If " + OPP + "=" + Q + " and " + ADJ + "=" + p + ", find " + angA + " to the nearest tenth.",
        " If " + angA + "=" + angle + " and " + ADJ + "=" + p + ", find " + OPP + "  to the nearest tenth.",
        " If " + angA + "=" + angle + " and " + OPP + "=" + Q + ", find " + ADJ + " to the nearest tenth.",
    };
    PROBLEM += questions[TIPE - 1];
    answerOf(static_cast<Function>((TIPE - 1) / 3), static_cast<Asked>((TIPE - 1) % 3));
    INSTRUCTIONS = "Round your answer to the nearest TENTH.";
}

void drawTheTriangle()
{
    x9 = randomWhole(4, 7);
    y9 = randomWhole(4, 7);
    RADIUS = platform::roundHalfEven(std::sqrt(x9 * x9 + y9 * y9));
    R = withoutBlanks(Str(RADIUS));
    p = withoutBlanks(Str(x9));
    Q = withoutBlanks(Str(y9));
    v = Str(y9 / x9);
    TENthousandth();
    ARCTAN();
    tenTH();
    ANG = v;
    THETA = "";
    if (level <= 3) letteredProblem();
    else wordProblem();
}

// --- the worked solution ---

using steps::explain;
using steps::printBeside;
using steps::printLine;

struct Names {
    const char* name;      // sin, cos, tan
    const char* capital;   // SINE ...
    const char* words;     // the definition's ratio in words
    const char* letters;   // the same in the triangle's letters
};

const Names kNames[3] = {
    {"sin", "SINE", "opposite/hypotenuse", "a/c"},
    {"cos", "COSINE", "adjacent/hypotenuse", "b/c"},
    {"tan", "TANGENT", "opposite/adjacent", "a/b"},
};

const std::string kInverse = "\x1E-1`\x1F";

void definitionLines(const Names& n, const std::string& said, double size = 1)
{
    printLine("\\" + std::string(n.name) + "`A=\\" + n.words + "\\", size);
    explain(said);
    printBeside(std::string("\\=\\") + n.letters + "\\", size);
    explain("Substitute the variables.");
}

void explainTheAngle(Function f)
{
    const Names& n = kNames[f];
    static const char* const said[3] = {
        "The missing angle is A. The given sides are the hypotenuse and the side opposite A. Use the SINE function.",
        "The missing angle is A. The given sides are the hypotenuse and the side adjacent to A. Use the COSINE "
        "function.",
        "The missing angle is A. The given sides are the opposite and the side adjacent A. Use the TANGENT function.",
    };
    definitionLines(n, said[f]);
    const std::string top = f == cosine ? p : Q;
    const std::string bottom = f == tangent ? p : R;
    skipHALFline();
    printLine("\\" + std::string(n.name) + " A \\=\\" + top + "/" + bottom + "\\");
    explain("Substitute the values for the variables.");
    // The angle the calculator shows for a quotient's text, rounded to the characters the
    // inverse routine keeps.
    const auto angleOf = [f](const std::string& quotient) {
        const double x = Val(quotient);
        v = quotient;
        inverseOf(f);
        const double radians = f == sine ? std::asin(x) : f == cosine ? std::acos(x) : std::atan(x);
        return ch10::angleRoundedAsCut(radians * 180 / std::numbers::pi, v);
    };
    // The quotient to four places, or to the fewest more at which that angle has the answer's
    // tenth, the one of the sides' exact quotient (sin-1 .5556 is 33.752 beside 33.7 for sin-1 5/9;
    // sin-1 .55556 is 33.7493).
    const double ratio = Val(top) / Val(bottom);
    const int places = ch10::placesForAnswer([&angleOf, ratio](int n) {
        return roundedText(Val(angleOf(ch10::placesText(ratio, n))), tenTH) + "*" == ANS;
    });
    Q = ch10::placesText(ratio, places);
    NEXTO();
    skipHALFline();
    printLine("=" + Q);
    explain("Change to a decimal.");
    skip1line();
    printLine("A=" + std::string(n.name) + kInverse + Q);
    explain("Write as an INVERSE function.");
    printLine("A=" + angleOf(Q));
    explain("Use your calculator. Enter " + Q + " and press " + n.name + kInverse);
    printLine("A=" + ANS);
    explain("Round your answer to the nearest tenth.");
}

void explainTheProduct(Function f)
{
    const Names& n = kNames[f];
    static const char* const said[3] = {
        "The missing side is the side opposite to angle A. Given are angle A and the hypotenuse. Use the SINE "
        "function.",
        "The missing side is the side adjacent to angle A. Given are angle A and the hypotenuse. Use the COSINE "
        "function.",
        "The missing side is the side opposite to angle A. Given are angle A and the adjacent. Use the TANGENT "
        "function.",
    };
    const std::string found = f == cosine ? "b" : "a";
    const std::string given = f == tangent ? p : R;
    const std::string angle = Str(Val(ANG));
    definitionLines(n, said[f]);
    skipHALFline();
    printLine("\\" + std::string(n.name) + angle + "=\\" + found + "/" + given + "\\");
    explain("Substitute the values for the variables.");
    skipHALFline();
    printLine(found + "=" + given + "`" + n.name + angle);
    explain("Solve for " + found + ".");
    // The function to four places, or to the fewest more at which the product has the answer's
    // tenth.
    const double value = functionOfA(f);
    const int places = ch10::placesForAnswer([&given, value](int n) {
        return roundedText(Val(given) * Val(ch10::placesText(value, n)), tenTH) == ANS;
    });
    printLine(found + "=" + given + "{" + ch10::placesText(value, places) + "}");
    explain("Find " + std::string(n.name) + "`" + ANG);
    printLine(found + "=" + ANS);
    explain("Multiply and round to the nearest tenth.");
}

// The function of A to four places, or to the fewest more at which the given side divided by it,
// to as many places, has the answer's tenth: the function's text is left in R, the quotient's
// returned.
std::string quotientOver(Function f, const std::string& given)
{
    const double value = functionOfA(f);
    const auto quotientAt = [&given, value](int n) {
        return ch10::placesText(Val(given) / Val(ch10::placesText(value, n)), n);
    };
    const int places =
        ch10::placesForAnswer([&quotientAt](int n) { return roundedText(Val(quotientAt(n)), tenTH) == ANS; });
    R = ch10::placesText(value, places);
    return quotientAt(places);
}

// The hypotenuse from A and side a (sine) or b (cosine).
void explainTheHypotenuse(Function f)
{
    const Names& n = kNames[f];
    const std::string given = f == sine ? Q : p;
    const std::string angle = Str(Val(ANG));
    pbyLAST = static_cast<std::int16_t>(pbY);
    definitionLines(n,
                    f == sine ? "The missing side is the side hypotenuse. Given are angle A and the side opposite A. "
                                "Use the SINE function."
                              : "The missing side is the side hypotenuse. Given are angle A and the side adjacent to "
                                "A. Use the COSINE function.",
                    0.8);
    skipHALFline();
    pbyLAST = static_cast<std::int16_t>(pbY);
    printLine("\\" + std::string(n.name) + angle + "=\\" + given + "/c\\");
    explain("Substitute the values for the variables.");
    pbY = pbyLAST;
    skip2lines();
    printLine("c`" + std::string(n.name) + angle + "=" + given);
    explain("Solve for c. Cross multiply.");
    if (f == sine) skipHALFline();
    else skip1line();
    printLine("\\c=\\" + given + "/`" + n.name + angle + "\\");
    explain("Divide both sides by " + std::string(n.name) + "`A.");
    const std::string quotient = quotientOver(f, given);
    printBeside("\\=\\" + given + "/" + R + "\\");
    explain("Calculate " + std::string(n.name) + "`" + ANG);
    NEXTO();
    skipHALFline();
    printLine("=" + quotient);
    explain("Divide.");
    skipHALFline();
    printLine("c=" + ANS);
    explain("Round to the nearest tenth.");
}

// Side b from A and side a: every line but the last at 0.8 of the size.
void explainTheAdjacent()
{
    const std::string angle = Str(Val(ANG));
    definitionLines(kNames[tangent],
                    "The missing side is the adjacent side. Given are angle A and the side opposite A. Use the "
                    "TANGENT function.",
                    0.8);
    skipHALFline();
    printLine("\\tan" + angle + "=\\" + Q + "/b\\", 0.8);
    explain("Substitute the values for the variables.");
    skipHALFline();
    printLine("b`tan" + angle + "=" + Q, 0.8);
    explain("Solve for b. Cross multiply.");
    skipHALFline();
    printLine("\\b=\\" + Q + "/`tan" + angle + "\\", 0.8);
    explain("Divide both sides by tan`A.");
    const std::string quotient = quotientOver(tangent, Q);
    printBeside("\\=\\" + Q + "/" + R + "\\", 0.8);
    explain("Calculate tan`" + ANG);
    NEXTO();
    skipHALFline();
    printLine("=" + quotient, 0.8);
    explain("Divide.");
    skipHALFline();
    printBeside("=" + ANS);
    explain("Round to the nearest tenth.");
}

}  // namespace

void a1004()
{
    steps::setLevels(4);
    // Two problems in a row never have the same answer; the random source goes on, so a new
    // draw differs from the rejected one.
    redrawWhile(RedrawRule::avoidRepeat, drawTheTriangle, [] { return CPT == prevCPT; });
    prevCPT = CPT;
}

void howtoa1004()
{
    ShowFigureBox();
    X(1) = platform::CLng(x9);
    Y(1) = 0;
    X(2) = 0;
    Y(2) = 0;
    X(3) = platform::CLng(x9);
    Y(3) = platform::CLng(y9);
    ANGEL.clear();
    makeRIGHTtriangle();
    labelTRIANGLE();
    explain("Make a right triangle ABC and fill in the given sides.");
    std::int32_t sequence = -1;  // function * 3 + what is asked
    if (level >= 1 && level <= 3 && TIPE >= 1 && TIPE <= 3) sequence = 3 * (level - 1) + TIPE - 1;
    if (level == 4 && TIPE >= 1 && TIPE <= 9) sequence = TIPE - 1;
    if (sequence >= 0) {
        const auto f = static_cast<Function>(sequence / 3);
        const auto asked = static_cast<Asked>(sequence % 3);
        if (asked == angleAsked) explainTheAngle(f);
        else if (asked == sideTimes) explainTheProduct(f);
        else if (f == tangent) explainTheAdjacent();
        else explainTheHypotenuse(f);
    }
    steps::endSolution();
}

}  // namespace vovevez
