// Section 10.1: angles in degrees and radians. Level 1 draws an angle in standard position with
// the shift buttons (a negative angle or one above 360 degrees is first brought to 0..360);
// levels 2 and 3 change degrees to radians and back, to the tenth; levels 4 and 5 change decimal
// degrees to degrees and minutes and back; level 6 asks for a complementary or supplementary
// angle. The angles of levels 1 to 5 are multiples of 15 degrees; levels 2 to 5 have a type for
// each of 90, 180 and 270 degrees and one for each quadrant. The whole degrees stay in dANGLE and
// the decimal part or the minutes in Q for the worked solution.
#include <cstdint>
#include <string>

#include "chapters/ch10/ch10.h"
#include "core/built_text.h"
#include "core/fractions.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/angles.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using platform::Str;
using platform::Val;
using texts::bare;

// Joins words that belong to one piece of printed text, as in the radians problem, where it stands
// between the number and "rad".
const std::string kHardBlank = "`";

// The number text of `x` rounded to the tenth (no zero before the point).
std::string tenthOf(double x)
{
    // The rounding routine takes no argument: it reads the shared text v and leaves its result
    // there. A call therefore destroys whatever v held before.
    v = Str(x);
    tenTH();
    return v;
}

// Levels 2 to 5: the type fixes the angle or keeps the drawn one only inside its quadrant.
bool angleFitsType()
{
    // Odd types up to 5 overwrite the drawn angle and so fit at once. The others compare strictly,
    // so that 90, 180 and 270 are refused there and come only from their own types.
    switch (TIPE) {
    case 1: dANGLE = 90; return true;
    case 3: dANGLE = 180; return true;
    case 5: dANGLE = 270; return true;
    case 2: return dANGLE < 90;
    case 4: return dANGLE > 90 && dANGLE < 180;
    case 6: return dANGLE > 180 && dANGLE < 270;
    // There is no upper test here, so 360, the largest draw, passes along with 285 to 345.
    default: return dANGLE > 270;
    }
}

void drawMultipleOf15()
{
    // Starting at 1 keeps 0 out: the draw runs from 15 to 360.
    Amt = randomWhole(1, 24);
    dANGLE = 15 * Amt;
}

void drawTheAngle()
{
    maxTIPE = 3;
    // The type has to be known before the angle is drawn, because the redraw test below reads it.
    getTIPE();
    // Minus 360 would ask for a positive angle whose answer is 0, which is none: draw again.
    redrawWhile(RedrawRule::keepAnswerRight, drawMultipleOf15, [] { return TIPE == 2 && dANGLE == 360; });
    std::string prefix;
    if (TIPE == 2) {
        // A drawn 75 becomes -75, whose answer is 285. With 360 refused above, the result stays
        // between -345 and -15.
        dANGLE = -dANGLE;
        prefix = "Change the angle to a positive angle. ";
    } else if (TIPE == 3) {
        dANGLE += 360;
        prefix = "Change the angle to a smaller angle. ";
    }
    PROBLEM = bare(static_cast<std::int64_t>(dANGLE)) + "*";
    INSTRUCTIONS = prefix + "Click SHIFT UP to draw the angle " + PROBLEM + ". Each click = 15*. ";
    // Amt is brought into range while dANGLE keeps the angle as asked. The loop stops at 360, not
    // below it, so 720 gives 360 and not 0; one addition is enough for a negative angle, since
    // none is below -345.
    Amt = dANGLE;
    while (Amt > 360) Amt -= 360;
    if (Amt < 0) Amt += 360;
    // The answer is a bare number without a degree mark; animateTheAngle reads it back to count
    // the clicks.
    ANS = bare(static_cast<std::int64_t>(Amt));
    CPT = ANS;
    CPTgraph = "angle";
    STUans = "shift";
    STUplot = 0;
    CPTxy(1) = "(0,0)";
    CPTxy(2) = "(8,0)";
    CPTplot = 3;
}

void degreesToRadians()
{
    PROBLEM = Str(dANGLE) + DG;
    // For 75 degrees this is 1.30899..., so the answer is 1.3.
    ANS = tenthOf(PY * dANGLE / 180);
    CPT = ANS;
    INSTRUCTIONS = "Change the given angle in degrees to an equal angle in radians to the nearest tenth.";
    CPTval = "yes";
}

void radiansToDegrees()
{
    // The rounding makes the answer differ from the drawn angle: 75 degrees is shown as 1.3 rad,
    // and 1.3 rad is 74.48... degrees, so the key is 74.5.
    const std::string radians = tenthOf(PY * dANGLE / 180);
    PROBLEM = radians + kHardBlank + "rad";
    // The degrees come back from the rounded radians the student sees.
    const std::string degrees = tenthOf(Val(radians) * 180 / PY);
    ANS = degrees + "*";
    CPT = degrees + DG;
    INSTRUCTIONS = "Change the given angle in radians to an equal angle in degrees to the nearest tenth.";
    CPTval = "yes";
}

void decimalToMinutes()
{
    v = Str(dANGLE + platform::Rnd());
    hundredTH();
    PROBLEM = v + DG;
    // A fraction of .995 or more shows the next whole degree with .00.
    if (Val(v) >= dANGLE + 1) dANGLE += 1;
    // Taken after the carry above, so that the whole degrees agree with the number shown in the
    // problem.
    p = bare(static_cast<std::int64_t>(dANGLE));
    where = platform::InStr(PROBLEM, ".");
    // Keeps the point and the two places after it, such as .37 from 75.37; explainMinutes uses the
    // same text.
    Q = platform::Mid(PROBLEM, where, 3);
    // With .37 this is 22.2, so 22 minutes. The largest decimal part, .99, gives 59.4 and so 59:
    // the minutes cannot reach 60 and no carry into the degrees is needed.
    const auto minutes = static_cast<std::int64_t>(platform::roundHalfEven(Val(Q) * 60));
    R = bare(minutes) + "'";
    ANS = p + "*" + R;
    CPT = p + DG + R;
    INSTRUCTIONS = "Change the given angle in degrees to an equal angle in degrees and minutes.";
}

void minutesToDecimal()
{
    p = bare(static_cast<std::int64_t>(dANGLE));
    const std::int32_t minutes = randomWhole(1, 59);
    Q = texts::cleaned(Str(minutes));
    PROBLEM = texts::cleaned(p + DG + Q + "'");
    // 22 minutes give .3666..., so .37. The largest, 59, gives .98, so the rounding never carries
    // into a whole degree.
    v = Str(minutes / 60.0);
    hundredTH();
    // Putting the texts side by side works as an addition only because the rounded part has no
    // zero before its point: 75 and .37 make 75.37.
    v = texts::withoutBlanks(p + v);
    ANS = v + DG;
    CPT = ANS;
    CPTval = "yes";
    INSTRUCTIONS = "Change the given angle to an equal angle in degrees to the nearest hundredth.";
}

void complementOrSupplement()
{
    maxTIPE = 2;
    getTIPE();
    const std::int32_t whole = TIPE == 1 ? 90 : 180;
    // Stopping one short of the whole keeps the answer at 1 degree or more.
    dANGLE = randomWhole(1, whole - 1);
    const auto answer = static_cast<std::int64_t>(whole - dANGLE);
    PROBLEM = bare(static_cast<std::int64_t>(dANGLE)) + DG;
    ANS = bare(answer) + "*";
    CPT = bare(answer) + DG;
    INSTRUCTIONS = TIPE == 1 ? "What is the complementary angle of the given angle?"
                             : "What is the supplementary angle of the given angle?";
}

void line(const std::string& text) { steps::printLine(text); }

// Levels 2 and 3 open alike: pi = 180 degrees and the two unit fractions it gives.
void unitFractions()
{
    line(std::string(7, '`') + PEE + "=180*");
    steps::explain("Use the relationship " + PEE + " rads =180*");
    skip1line();
    // The height is saved before the first fraction is printed and put back for the second, so
    // that the two stand side by side in different columns.
    pbyLAST = static_cast<std::int16_t>(pbY);
    line(PEE + kHardBlank + "rad/180*");
    CENTER = "tab1";
    pbY = pbyLAST;
    line("180*/" + PEE + kHardBlank + "rad");
    steps::explain("The relation can be written as a unit fraction 2 ways.");
    pbY = 0;
    skip2lines();
    CENTER = "tab2.5";
    // The problem is printed last because the callers go on with printBeside, which sets the
    // chosen fraction next to it.
    line(PROBLEM);
}

void animateTheAngle()
{
    if (TIPE == 2) {
        line(PROBLEM + "+360*=" + ANS);
        steps::explain("Change the NEGATIVE angle to a POSITIVE angle. Add 360*" + DG + "\rThe new angle is:" + ANS + "*");
    } else if (TIPE == 3) {
        line(PROBLEM + "-360*=" + ANS);
        steps::explain("The angle is MORE than 360*.Change it to an angle LESS THAN 360*. Subtract 360* from the "
                       "angle.\rThe new angle is:" +
                       ANS + "*");
    }
    // An answer of 285 takes 19 clicks. The answer is a multiple of 15 from 15 to 360, so the
    // count is exact and lies between 1 and 24.
    const auto clicks = static_cast<std::int32_t>(Val(ANS) / 15);
    steps::explain("Each time you click on SHIFT UP you increase the measure of the angle by 15 degrees. Click it " +
                   Str(clicks) + " times.");
    PREV = "0";
    for (Amt = 1; Amt <= clicks; ++Amt) {
        milliseconds = 1000;
        Delay(milliseconds);
        // Each pass handles the previous position first, with v set to "erase", and then the new
        // one. PREV holds a number of clicks, not degrees, hence the factor 15 when it is turned
        // into radians.
        v = "erase";
        ANGLE = Val(PREV) * 15 * PY / 180;
        drawANGLE();
        ANGLE = Amt * 15 * PY / 180;
        drawANGLE();
        PREV = bare(static_cast<std::int64_t>(Amt));
    }
}

void explainRadians()
{
    pbX = 0;
    skip2lines();
    NEXTO();
    unitFractions();
    steps::printBeside("\\" + DOT + "\\" + PEE + "/180*\\");
    steps::explain("Since we want to cancel the degrees, use the fraction with the degrees in the denominator.");
    CENTER = "tab2.5";
    skipHALFline();
    line(PROBLEM);
    steps::printBeside("\\" + DOT + "\\" + Str(PY) + "/180*\\");
    steps::explain("Replace " + PEE + " with its value.");
    // REDUCEit works on N0 and D0 in place, so 75/180 becomes 5/12 and the rows below go on with 5
    // and 12.
    N0 = static_cast<std::int32_t>(Val(PROBLEM));
    D0 = 180;
    REDUCEit();
    if (REDUCE == "YES") {
        CENTER = "tab1.5";
        skipHALFline();
        line(Str(N0));
        steps::printBeside("\\" + DOT + "\\" + Str(PY) + "/" + Str(D0) + "\\");
        steps::explain("Cancel.");
    }
    steps::printBeside("\\=\\" + Str(N0 * PY) + "/" + Str(D0) + "\\");
    steps::explain("Multiply.");
    NEXTO();
    skipHALFline();
    // Four places are shown between the quotient and the answer. The answer itself was rounded
    // from the full value, not from this text.
    v = Str(N0 * PY / D0);
    TENthousandth();
    line("=" + v + "=" + ANS);
    steps::explain("Divide and round to nearest tenth.");
}

void explainDegrees()
{
    NEXTO();
    unitFractions();
    steps::printBeside("\\" + DOT + "\\180*/" + PEE + kHardBlank + "rad\\");
    steps::explain("Since we want to cancel the radians, use the fraction with the radians in the denominator.");
    CENTER = "tab2.5";
    skipHALFline();
    line(PROBLEM);
    steps::printBeside("\\" + DOT + "\\180*/" + Str(PY) + "\\");
    steps::explain("Replace " + PEE + " with its value.");
    // Reads the rounded radians from the problem text, as the key does: 1.3 * 180 is 234, and
    // dividing by pi leads to 74.5.
    n9 = Val(PROBLEM);
    d9 = PY;
    CENTER = "tab2.5";
    skipHALFline();
    line(Str(n9 * 180) + "/" + Str(d9));
    steps::explain("Multiply.");
    NEXTO();
    skipHALFline();
    v = Str(n9 * 180 / d9);
    TENthousandth();
    line("=" + v + "=" + ANS);
    steps::explain("Divide and round to nearest tenth.");
}

void explainMinutes()
{
    skip2lines();
    CENTER = "tab2";
    const std::string whole = Str(dANGLE);
    line(PROBLEM + "=" + whole + kHardBlank + "degrees" + kHardBlank + kHardBlank + "?" + kHardBlank + "minutes");
    steps::explain("Change the decimal part " + Q + " to minutes.");
    line(PROBLEM + "=" + whole + kHardBlank + "degrees  60{" + Q + "}" + kHardBlank + kHardBlank + "minutes");
    const std::string minutes = Str(Val(Q) * 60);
    line(PROBLEM + "=" + whole + kHardBlank + "degrees " + minutes + kHardBlank + kHardBlank + "minutes");
    steps::explain("Multiply the decimal part " + Q + " by 60.");
    line(ANS);
    // A point in the product means that the minutes were not whole: .37 gives 22.2 and the
    // rounding is mentioned, .25 gives 15 and it is not.
    const bool rounded = minutes.find('.') != std::string::npos;
    steps::explain(std::string(rounded ? "Round to the nearest minute. " : "") + "Write the answer in proper form.");
}

void explainDecimal()
{
    skip2lines();
    CENTER = "tab2";
    const std::string whole = Str(dANGLE);
    line(PROBLEM + "=" + whole + ".??" + DG);
    steps::explain("Change the decimal part " + Q + " to a decimal.");
    line(PROBLEM + "=" + whole + "+" + Q + "\\60");
    // Here Q holds the minutes, not a decimal part as in level 4: 22 gives .3667, which is joined
    // to the whole degrees and then rounded to .37 in the answer.
    v = Str(Val(Q) / 60);
    TENthousandth();
    line(PROBLEM + "=" + whole + v);
    steps::explain("Divide the decimal part " + Q + " by 60.");
    line(PROBLEM + "=" + ANS);
    steps::explain("Round and write the answer in proper form.");
}

void explainComplement()
{
    CENTER = "tab2";
    skip2lines();
    if (TIPE != 1 && TIPE != 2) return;
    const std::string whole = TIPE == 1 ? "90" : "180";
    const std::string angle = Str(dANGLE);
    line(angle + "+ ? = " + whole + "*");
    steps::explain(std::string(TIPE == 1 ? "Complementary" : "Supplementary") + " angles sum to " + whole +
                   " degress.");
    line("? = " + whole + "* -" + angle);
    line("?=" + ANS);
    steps::explain("Subtract the angle from " + whole + "*.");
}

}  // namespace

void a1001()
{
    steps::setLevels(6);
    if (level == 1) return drawTheAngle();
    if (level <= 5) {
        // Angle and type are drawn again together until they fit each other, so a refused pair
        // leaves neither behind.
        retryUntil(RedrawRule::keepAnswerRight, [] {
            drawMultipleOf15();
            maxTIPE = 7;
            getTIPE();
            return angleFitsType();
        });
    } else {
        drawMultipleOf15();
    }
    switch (level) {
    case 2: return degreesToRadians();
    case 3: return radiansToDegrees();
    case 4: return decimalToMinutes();
    case 5: return minutesToDecimal();
    default: return complementOrSupplement();
    }
}

// Works from what a1001 left in the shared state (level, TIPE, dANGLE, Q, PROBLEM and ANS), so it
// must follow that call before another problem is drawn.
void howtoa1001()
{
    CENTER = "tab3";
    switch (level) {
    case 1: animateTheAngle(); break;
    case 2: explainRadians(); break;
    case 3: explainDegrees(); break;
    case 4: explainMinutes(); break;
    case 5: explainDecimal(); break;
    case 6: explainComplement(); break;
    default: break;
    }
    // The cases break instead of returning, so that the solution is closed at every level.
    steps::endSolution();
}

}  // namespace vovevez
