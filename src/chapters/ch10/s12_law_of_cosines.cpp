// Section 10.12: the law of cosines. Level 1 completes the formula for one angle; levels 2 and 3
// give three sides and ask for an acute (or right) angle, then a right or obtuse one; level 4
// gives two sides and their whole-degree angle and asks for the third side; level 5 asks for the
// area by Heron's formula. The triangle stays in ANGLE1..3, MAG1..3 and their texts angA..sideC;
// the sides in the roles of the formula solved for one angle in AMT1 (opposite), AMT2 and amt3.
#include <cmath>
#include <cstdint>
#include <string>

#include "boxes/box_renderers.h"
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
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using platform::Str;
using platform::Val;
using texts::withoutBlanks;

double sinOf(double degrees) { return std::sin(degrees * PY / 180); }

std::string plain(double x) { return withoutBlanks(Str(x)); }

// The angle asked at levels 2 and 3: 0 for A, 1 for B, 2 for C. Level 3 never asks for A (side a
// is always shorter than side c, so angle A is acute): its two types are B and C.
std::int32_t askedAngle() { return level == 3 ? TIPE : TIPE - 1; }

// The sides around the angle asked and the side opposite it.
void setRoles(std::int32_t angle)
{
    const std::int32_t sides[3] = {MAG1, MAG2, MAG3};
    AMT1 = sides[angle];
    AMT2 = angle == 0 ? MAG2 : MAG1;
    amt3 = angle == 2 ? MAG2 : MAG3;
    n1 = static_cast<std::int16_t>(AMT2 * AMT2 + amt3 * amt3 - AMT1 * AMT1);
    d1 = 2 * AMT2 * amt3;
}

// The cosine of the angle asked; only a real triangle (strictly inside -1..1) is taken.
double cosine() { return static_cast<double>(n1) / d1; }
bool flat() { return std::abs(cosine()) >= 1; }

bool drawTriangle()
{
    ANGLE3 = randomWhole(30, 119);
    MAG3 = static_cast<std::int16_t>(randomWhole(35, 44));
    redrawWhile(RedrawRule::keepAnswerRight, [] { ANGLE1 = randomWhole(10, 99); }, [] { return ANGLE1 >= ANGLE3; });
    redrawWhile(
        RedrawRule::keepAnswerRight, [] { MAG1 = static_cast<std::int16_t>(randomWhole(10, 44)); },
        [] { return MAG1 >= MAG3; });
    ANGLE2 = 180 - (ANGLE1 + ANGLE3);
    if (ANGLE2 <= 0) return false;
    MAG2 = static_cast<std::int16_t>(platform::Fix(MAG3 * sinOf(ANGLE2) / sinOf(ANGLE3)));
    // A side of 0 (angle B of one degree) is no triangle.
    if (MAG2 <= 0) return false;
    if (MAG2 * sinOf(ANGLE1) > MAG1) return false;
    if (MAG2 == MAG1) return false;
    if (MAG2 < MAG1 && ANGLE2 >= ANGLE1) return false;
    if (MAG2 > MAG3 && ANGLE2 <= ANGLE3) return false;
    angC = plain(ANGLE3) + DG;
    angA = plain(ANGLE1) + DG;
    angB = plain(ANGLE2) + DG;
    sideC = plain(MAG3);
    sideA = plain(MAG1);
    sideB = plain(MAG2);
    return true;
}

std::string threeSides() { return "Given a triangle with a=" + sideA + ", b=" + sideB + " and c=" + sideC; }

std::string comparisonForm(const std::string& shown)
{
    ANS = shown;
    ansTOcpt();
    return v;
}

void completeTheFormula()
{
    maxTIPE = 3;
    getTIPE();
    static const char* const opposite[3] = {"a", "b", "c"};
    static const char* const first[3] = {"b", "a", "a"};
    static const char* const second[3] = {"c", "c", "b"};
    static const char* const angle[3] = {"A", "B", "C"};
    const std::int32_t t = TIPE - 1;
    const std::string f = first[t], s = second[t];
    PROBLEM = opposite[t] + SQUARE + "=";
    ALT(1) = comparisonForm(s + SQUARE + "+" + f + SQUARE + "-2" + s + f + " cos " + angle[t]);
    v = f + SQUARE + "+" + s + SQUARE + "-2" + f + s + " cos " + angle[t];
    CPT = comparisonForm(v);
    INSTRUCTIONS = "Complete the formula for the Law Of Cosines.";
}

bool findTheAngle()
{
    PROBLEM = threeSides();
    maxTIPE = level == 3 ? 2 : 3;
    getTIPE();
    setRoles(askedAngle());
    if (level == 2 && cosine() < 0) return false;
    if (level == 3 && cosine() > 0) return false;
    if (flat()) return false;
    v = Str(cosine());
    TENthousandth();
    ARCCOS();
    tenTH();
    ANS = v + DG;
    CPT = ANS;
    altCPT = v;
    CPTval = "yes";
    INSTRUCTIONS = "Find angle" + platform::Mid("ABC", askedAngle() + 1, 1) + ".";
    // The angle from the exact cosine, where it rounds to another tenth, is right as well.
    const std::string exact = ch10::roundedText(std::acos(cosine()) * 180 / PY, tenTH);
    if (exact != altCPT) {
        ALT(1) = exact + DG;
        ALT(2) = exact;
    }
    return true;
}

bool findSideC()
{
    setRoles(2);
    if (flat()) return false;
    v = Str(cosine());
    TENthousandth();
    ARCCOS();
    angC = Str(platform::Fix(Val(v)));
    ANGLE3 = Val(angC);
    PROBLEM = "Given a triangle with a=" + sideA + ", b=" + sideB + " and C=" + angC;
    const double c = std::sqrt(MAG1 * MAG1 + MAG2 * MAG2 - (2.0 * MAG1 * MAG2) * std::cos(PY * ANGLE3 / 180));
    ANS = ch10::roundedText(c, tenTH);
    CPT = ANS;
    CPTval = "yes";
    INSTRUCTIONS = "Find side c to the nearest tenth.";
    return true;
}

bool heron()
{
    setRoles(2);
    if (flat()) return false;
    PROBLEM = threeSides();
    X8 = (MAG2 + MAG1 + MAG3) / 2.0;
    ANS = ch10::roundedText(std::sqrt(X8 * (X8 - MAG1) * (X8 - MAG2) * (X8 - MAG3)), tenTH);
    CPT = ANS;
    CPTval = "yes";
    INSTRUCTIONS = "Use Heron's formula and find the Area of the triangle to the nearest tenth.";
    return true;
}

// --- the worked solution ---

void say(const std::string& text) { steps::explain(text); }
void print(const std::string& text) { steps::printLine(text); }
void beside(const std::string& text) { steps::printBeside(text); }

std::string filtered(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

std::string plussed(const std::string& text)
{
    v = text;
    blank2PLUS();
    return v;
}

void explainTheFormula()
{
    p = platform::Mid("baa", TIPE, 1);
    Q = platform::Mid("ccb", TIPE, 1);
    skip1line();
    pbxLAST = static_cast<std::int16_t>(pbX);
    pbyLAST = static_cast<std::int16_t>(pbY);
    CENTER = "1.5";
    print(PROBLEM + p + SQUARE + "+" + Q + SQUARE);
    say("Start by writing the Pythagorean Theorem");
    pbX = pbxLAST;
    pbY = pbyLAST;
    print(PROBLEM + p + SQUARE + "+" + Q + SQUARE + "-2" + p + Q);
    say("Continue with -2 times the two variables just used.");
    pbX = pbxLAST;
    pbY = pbyLAST;
    print(PROBLEM + ANS);
    say("Finish with the cos of the angle corresponding to the side at the beginning of the formula.");
}

void explainTheAngle()
{
    const std::int32_t angle = askedAngle() + 1;
    p = platform::Mid("baa", angle, 1);
    Q = platform::Mid("ccb", angle, 1);
    const std::string L = platform::Mid("ABC", angle, 1);
    const std::string s = platform::Mid("abc", angle, 1);
    CENTER = "tab1.5";
    FORMULA = s + SQUARE + "=" + p + SQUARE + "+" + Q + SQUARE + "-2" + p + Q + " cos " + L;
    print(FORMULA);
    say("Use the formula that has Cos " + L);
    skipHALFline();
    CENTER = "tab.5";
    print("\\cos " + L + "=\\" + p + SQUARE + "+" + Q + SQUARE + "-" + s + SQUARE + "/2" + p + Q + "\\");
    say("Solve for cos " + L);
    beside(filtered("\\=\\" + Str(AMT2) + SQUARE + "+" + Str(amt3) + SQUARE + "-" + Str(AMT1) + SQUARE + "/2(" +
                    Str(AMT2) + ")(" + Str(amt3) + ")\\"));
    say("Replace the variables.");
    beside(filtered("\\=\\" + Str(AMT2 * AMT2 + amt3 * amt3 - AMT1 * AMT1) + "/" + Str(2 * AMT2 * amt3) + "\\"));
    say("Simplify the numerator and the denominator.");
    n1 = static_cast<std::int16_t>(AMT2 * AMT2 + amt3 * amt3 - AMT1 * AMT1);
    d1 = 2 * AMT2 * amt3;
    p = ch10::roundedText(cosine(), TENthousandth);
    skip1line();
    CENTER = "tab2";
    print("cos " + L + "=" + p);
    say("Divide to the nearest ten thousandth.");
    skipHALFline();
    CENTER = "tab2";
    print(L + "= arccos " + p);
    say("Rewrite using the inverse cos function.");
    skipHALFline();
    CENTER = "tab2";
    print(L + "=" + ANS);
    say("Evaluate the inverse cos to the nearest tenth.");
}

void explainSideC()
{
    const std::string a = Str(MAG1), b = Str(MAG2);
    CENTER = "tab1";
    print("c" + SQUARE + "=a" + SQUARE + "+b" + SQUARE + "-2ab cos C");
    say("Use the Law Of Cosines because you are given 2 sides and the included angle.");
    skipHALFline();
    CENTER = "tab1";
    print(filtered("c" + SQUARE + "=" + a + SQUARE + "+" + b + SQUARE + "-2(" + a + ")(" + b + ") cos " + angC));
    say("Replace the variables.");
    // The cosine and the root to four places, or more where four would give a root that rounds
    // to another tenth than the answer (40.8503 for 40.8497...).
    const std::int32_t twice = 2 * MAG1 * MAG2;
    const auto squareAt = [twice](int places) {
        return MAG1 * MAG1 + MAG2 * MAG2 - twice * Val(ch10::placesText(std::cos(ANGLE3 * PY / 180), places));
    };
    const int places = ch10::placesForAnswer([&squareAt](int n) {
        return ch10::roundedText(Val(ch10::placesText(std::sqrt(Val(Str(squareAt(n)))), n)), tenTH) == ANS;
    });
    p = ch10::placesText(std::cos(ANGLE3 * PY / 180), places);
    skipHALFline();
    CENTER = "tab1";
    print(filtered("c" + SQUARE + "=" + a + SQUARE + "+" + b + SQUARE + "-2(" + a + ")(" + b + ")(" + p + ")"));
    say("Evaluate the cosine.");
    skipHALFline();
    CENTER = "tab1";
    print(filtered(plussed("c" + SQUARE + "=" + Str(MAG1 * MAG1) + Str(MAG2 * MAG2) + Str(-twice * Val(p)))));
    say("Simplify each term.");
    Q = Str(squareAt(places));
    skipHALFline();
    CENTER = "tab1";
    print(filtered(plussed("c" + SQUARE + "=" + Q)));
    // The root is c, not c squared: it gets its own left side.
    beside("c=" + ch10::placesText(std::sqrt(Val(Q)), places));
    beside("=" + ANS);
    say("Evaluate the square root and round to the nearest tenth.");
}

void explainHeron()
{
    CENTER = "tab1";
    print("s=(a+b+c)\\2");
    say("Heron's formula uses 's' the semi-perimeter. Divide the perimeter in half.");
    CENTER = "tab1";
    print(filtered(plussed("s=(" + Str(MAG1) + Str(MAG2) + Str(MAG3) + ")\\2")));
    CENTER = "tab1";
    print("s=" + filtered(Str(MAG2 + MAG1 + MAG3)) + "\\2");
    p = withoutBlanks(Str((MAG2 + MAG1 + MAG3) / 2.0));
    beside("=" + p);
    say("Replace the variables and evaluate 's' the semi-perimeter.");
    skipHALFline();
    CENTER = "tab.5";
    print("AREA=[s(s-a)(s-b)(s-c)]");
    say("Now, start with Heron's formula.");
    skipHALFline();
    CENTER = "tab.5";
    print("AREA=[" + p + "(" + p + Str(-MAG1) + ")(" + p + Str(-MAG2) + ")(" + p + Str(-MAG3) + ")]");
    say("Replace the variables.");
    const double s = Val(p);
    skipHALFline();
    CENTER = "tab.5";
    print(filtered("AREA=[" + p + "(" + Str(s - MAG1) + ")(" + Str(s - MAG2) + ")(" + Str(s - MAG3) + ")]"));
    say("Simplify.");
    X8 = s;
    x9 = (X8 - MAG1) * X8 * (X8 - MAG2) * (X8 - MAG3);
    Q = ch10::roundedText(std::sqrt(x9), TENthousandth);
    skipHALFline();
    CENTER = "tab.5";
    print(filtered("AREA=[" + Str(x9) + "]"));
    say("Simplify the radicand.");
    beside("=" + Q);
    beside("=" + ANS);
    say("Evaluate the square root and round to the nearest tenth.");
}

}  // namespace

void a1012()
{
    steps::setLevels(5);
    retryUntil(RedrawRule::keepAnswerRight, [] {
        if (!drawTriangle()) return false;
        switch (level) {
        case 1: completeTheFormula(); return true;
        case 2:
        case 3: return findTheAngle();
        case 4: return findSideC();
        default: return heron();
        }
    });
}

void howtoa1012()
{
    switch (level) {
    case 1: explainTheFormula(); break;
    case 2:
    case 3: explainTheAngle(); break;
    case 4: explainSideC(); break;
    default: explainHeron(); break;
    }
    steps::endSolution();
}

}  // namespace vovevez
