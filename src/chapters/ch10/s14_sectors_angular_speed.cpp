// Section 10.14: circular sectors and angular speed. Levels 1 and 2 give a radius with an arc
// length or a central angle (as data, then as word problems) and ask for the central angle in
// radians, the arc length or the sector's area; level 3 asks for the linear speed of a point on a
// rotating object and level 4 for its angular velocity. The worked solution draws the sector, or
// animates a turning radius, on a circle in the problem box.
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch10/ch10.h"
#include "core/built_text.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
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

// The red component sits in the low byte of the colour, so 255 is pure red.
constexpr platform::Color kRed = 255;
// One circle serves all the drawings. It spans x from 250 to 2250 and y from 2000 to 4000, and
// explainSector relies on that lower edge when it places its formula.
constexpr double kCentreX = 1250, kCentreY = 3000, kRadius = 1000;

// The rounding routines take no argument and work on the shared text v, so the number goes in
// through v and comes back out of it. Whatever v held before is lost. The leading blank that Str
// gives a non-negative number is stripped first.
std::string rounded(double x, void (*rounding)())
{
    v = texts::withoutBlanks(Str(x));
    rounding();
    return v;
}

// --- the generator ---

void sectorTask()
{
    // After this call ANGLE1 is in radians for type 1 but still in degrees for types 2 and 3. The
    // worked solution depends on that difference when it converts for the drawing.
    maxTIPE = 3;
    getTIPE();
    if (TIPE == 1) {
        // The whole-number arc length the student sees, over the radius.
        ANGLE1 = arcLEN / RADIUS;
        ANS = rounded(ANGLE1, tenTH);
    } else if (TIPE == 2) {
        // This replaces the whole-number arc of a1014 by the exact one. A radius of 10 and 90
        // degrees give 15.708, so the answer is 15.7.
        arcLEN = PY * RADIUS * ANGLE1 / 180;
        ANS = rounded(arcLEN, tenTH);
    } else {
        // Half the squared radius times the angle in radians: a radius of 10 and 90 degrees give
        // 100 * 0.5 * 1.5708 = 78.54, so the answer is 78.5.
        AMT9 = RADIUS * RADIUS * 0.5 * PY * ANGLE1 / 180;
        ANS = rounded(AMT9, tenTH);
    }
    CPT = ANS;
}

void sectorData()
{
    // The angle in degrees, before type 1 replaces it by its answer.
    const std::string angle = Str(ANGLE1);
    sectorTask();
    if (TIPE == 1) {
        // Str puts a blank before a non-negative number, which is why no space is written after
        // the equals signs here or after "is" in the word problems.
        PROBLEM = "r=" + Str(RADIUS) + "\r" + "s=" + Str(arcLEN);
        INSTRUCTIONS = "A circle with the given radius r intercepts the given arc length s.Find the radian measure of "
                       "the central angle of the circle to the nearest tenth.";
        return;
    }
    PROBLEM = "r=" + Str(RADIUS) + "\r" + THETA + "=" + angle + DG;
    INSTRUCTIONS = TIPE == 2 ? "A circle has the given radius r. Find the length of the arc intercepted by the given "
                               "central angle to the nearest tenth."
                             : "A circle has the given radius r. Find the area of the circular sector determined by " +
                                   THETA + " to the nearest tenth.";
}

// Sets the same three tasks as sectorData, in words. TIPE picks the question and KIND picks the
// opening sentence independently, so the opening has no influence on the answer.
void sectorWords()
{
    // Must be read before sectorTask, which overwrites ANGLE1 for type 1.
    const std::string angle = Str(ANGLE1);
    sectorTask();
    KIND = texts::bare(randomWhole(1, 5));
    static const char* const openings[5] = {
        "A section of a sidewalk is a circular sector. ", "A windshield wiper blade cleans in a circular arc. ",
        "A part of the center line in a road follows a circular arc. ",
        "A lawn sprinkler sprays water in a circular arc. ", "A storm causes a pilot to follow a circular arc. "};
    std::string question;
    if (TIPE == 1)
        question = "Find the radian measure of the central angle of the circle if the radius is" + Str(RADIUS) +
                   " and the length of the arc is" + Str(arcLEN);
    else if (TIPE == 2)
        question = "Find the length of the arc intercepted if the central angle is" + angle + DG +
                   " and the radius is" + Str(RADIUS);
    else
        question = "Find the area of the circular sector if the central angle is" + angle + DG + " and the radius is" +
                   Str(RADIUS);
    // KIND is kept as the text of a number from 1 to 5, so it is turned back into a number and
    // lowered by one to index the array.
    PROBLEM = openings[static_cast<int>(Val(KIND)) - 1] + question;
    INSTRUCTIONS = "Express your answer to the nearest tenth.";
}

// Builds the problems of levels 3 and 4 from the same five objects. Both levels share the drawn
// radius and rate, and differ in the question and in whether the radius enters the answer.
void rotatingObject()
{
    MIN = 1;
    maxTIPE = 5;
    getTIPE();
    // Type 1, the second hand, keeps this value of one turn per minute and the radius drawn by
    // a1014.
    REVOLUTION = 1;
    switch (TIPE) {
    case 2: REVOLUTION = randomWhole(500, 1499); break;
    case 3:
        // Scales the radius drawn by a1014. Since a1014 draws RADIUS afresh on each call, the
        // factor does not build up from problem to problem.
        RADIUS = 10 * RADIUS;
        REVOLUTION = randomWhole(10, 19);
        break;
    case 4:
        RADIUS = randomWhole(15, 17);
        REVOLUTION = randomWhole(200, 499);
        break;
    case 5:
        RADIUS = randomWhole(5, 7);
        REVOLUTION = randomWhole(200, 2199);
        break;
    default: break;
    }
    // These texts are made only after the switch, because types 3 to 5 change RADIUS and types 2
    // to 5 change REVOLUTION.
    const std::string r = Str(RADIUS), rate = Str(REVOLUTION);
    const std::string rpm = " rpm (revolutions\\minute)";
    if (level == 3) {
        switch (TIPE) {
        case 1: PROBLEM = "The second hand of a clock is" + r + " inches. Find the speed of the tip of the second hand."; break;
        case 2:
            PROBLEM = "A circular disk with a radius of" + r + " inches rotates " + rate + rpm +
                      ". Find the speed of a point on the outer edge of the disk.";
            break;
        case 3:
            PROBLEM = "Each blade of a windmill is" + r + " inches. If the blades are rotating at" + rate + rpm +
                      ". Find the speed of a point on the tip of the blade.";
            break;
        case 4:
            PROBLEM = "A wheel with a radius of" + r + " inches is spinning at" + rate + rpm +
                      ". Find the speed of a point on the rim of the wheel.";
            break;
        default:
            PROBLEM = "A circular blade on a saw with a radius of" + r + " inches rotates at" + rate + rpm +
                      ". Find the speed of the saw teeth as they cut the wood.";
            break;
        }
        // Distance per minute over the seconds in MIN minutes. With a radius of 15 inches at 300
        // rpm this is 2 * pi * 300 * 15 / 60 = 471.2389, so the answer is 471.24.
        ANS = rounded((PY + PY) * REVOLUTION * RADIUS / (MIN * 60), hundredTH);
        INSTRUCTIONS = "Express your answer in inches/second to the nearest hundredth.";
    } else {
        // The question is held in w rather than in PROBLEM, and becomes the start of INSTRUCTIONS
        // after the switch.
        switch (TIPE) {
        case 1:
            PROBLEM = "The second hand of a clock is" + r + " inches.";
            w = "Find the angular velocity of the second hand ";
            break;
        case 2:
            PROBLEM = "A circular disk with a radius of" + r + " inches rotates " + rate + rpm + ". ";
            w = "Find the angular velocity of the disk ";
            break;
        case 3:
            PROBLEM = "Each blade of a windmill is" + r + " inches and the blades are rotating at" + rate + rpm + ".";
            w = "Find the angular velocity of a blade ";
            break;
        case 4:
            PROBLEM = "A wheel with a radius of" + r + " inches is spinning at" + rate + rpm + ".";
            w = "Find the angular velocity of the wheel ";
            break;
        default:
            PROBLEM = "A circular blade on a saw with a radius of" + r + " inches rotates at" + rate + rpm + ".";
            w = "Find the angular speed of the blade ";
            break;
        }
        // The radius drops out here: 300 rpm gives 2 * pi * 300 / 60 = 31.4159, so 31.42 for a
        // wheel of whatever size.
        ANS = rounded((PY + PY) * REVOLUTION / (MIN * 60), hundredTH);
        INSTRUCTIONS = w + " in rad/s (radians/second) to the nearest hundredth.";
    }
    CPT = ANS;
}

// --- the worked solution ---

platform::PictureBox& box() { return LFface->pbox; }

// The point of the circle at `degrees` (y grows downward).
double pointX(double degrees) { return kCentreX + kRadius * std::cos(degrees * PY / 180); }
// A negative angle therefore lies above the centre: at -30 degrees the sine is -0.5 and y is 3000
// - 500 = 2500.
double pointY(double degrees) { return kCentreY + kRadius * std::sin(degrees * PY / 180); }

// No colour is passed, so the line takes the box's current ForeColor. explainAngularVelocity uses
// this both to draw and to erase a radius.
void radiusTo(double degrees) { box().Line(kCentreX, kCentreY, pointX(degrees), pointY(degrees)); }
void circle() { box().Circle(kCentreX, kCentreY, kRadius); }

// The sector from angle 0 to `radians`, with both radii, in the pen colour.
void sector(double radians) { box().Circle(kCentreX, kCentreY, kRadius, std::nullopt, -1e-9, -radians); }

void put(const std::string& text) { steps::printLine(text); }
void say(const std::string& text) { steps::explain(text); }

// Writes out the degree-to-radian conversion for types 2 and 3. It leaves the result as text in R,
// which explainSector then reads, and leaves CENTER at the column where the formula continues.
void toRadians()
{
    CENTER = "tab.5";
    // Goes back up to the row saved by explainSector, since the formula beside the drawing has
    // moved pbY down.
    pbY = pbyLAST;
    steps::printLine("\\" + Str(ANGLE1) + DG + "=" + Str(ANGLE1) + DG + "\\" + PEE + "/180" + DG + "\\", 0.8);
    say("First convert " + THETA + DG + " to radian measure.");
    // Six decimals keep the later products close enough to the exact answer: 90 degrees become
    // 1.570796, and a radius of 10 then gives an arc of 15.70796.
    R = rounded(PY * ANGLE1 / 180, MILLIONth);
    const std::string pi = TIPE == 2 ? Str(PY) : "3.1415927";
    steps::printBeside("\\=\\" + Str(ANGLE1) + PEE + "/180\\rad\\=\\" + Str(ANGLE1) + "(" + pi + ")/180\\rad\\=" + R +
                           " rad\\",
                       0.8);
    say("Simplify.");
    skip1line();
    CENTER = "tab2";
}

void explainSector()
{
    // Saves the starting row for the working, because pbY is about to move to 4000, the lowest
    // point of the circle.
    pbyLAST = static_cast<std::int16_t>(pbY);
    pbX = 600;
    pbY = 4000;
    if (TIPE == 1) {
        // ANGLE1 is already in radians for type 1, so it is passed on without the conversion that
        // the other types need. It stays below a full turn, as the drawn angle is at most 345
        // degrees.
        sector(ANGLE1);
        // Positive angles draw the bare arc without its radii, so only the given length s is laid
        // over the sector in red.
        box().Circle(kCentreX, kCentreY, kRadius, kRed, 0.0, ANGLE1);
        put("s=r" + THETA);
        say("Use the formula for arc length.");
        pbY = pbyLAST;
        CENTER = "tab2.5";
        skipHALFline();
        put("\\" + THETA + "=\\s/r\\");
        say("Solve for the central angle " + THETA + ".");
        steps::printBeside("\\=\\" + Str(arcLEN) + "/" + Str(RADIUS) + "\\");
        say("Replace the variables.");
        CENTER = "tab2.5";
        // Shows an intermediate rounding before the final one: an arc of 16 over a radius of 7 is
        // 2.286 here and 2.3 in the next line.
        put(THETA + "=" + rounded(arcLEN / RADIUS, thousandTH));
        say("Divide.");
        put(THETA + "=" + ANS);
        say("Round to the nearest tenth.");
        return;
    }
    if (TIPE == 2) {
        sector(ANGLE1 * PY / 180);
        put("s=r" + THETA);
        say("Use the formula for arc length.");
        toRadians();
        put("s=r" + THETA);
        put("s=" + Str(RADIUS) + "(" + R + ")");
        put("s=" + Str(RADIUS * Val(R)));
        say("Replace r and " + THETA + " in the formula and multiply.");
        // ANS comes from the generator's unrounded arc and is not worked out again from R.
        put("s=" + ANS);
    } else {
        // The sector hatched in red.
        box().FillStyle = 3;
        box().FillColor = kRed;
        sector(ANGLE1 * PY / 180);
        // Fill settings stay on the box, so they are put back to transparent and black; otherwise
        // the next circle would be hatched as well.
        box().FillStyle = 1;
        box().FillColor = 0;
        put("A=0.5r" + SQUARE + THETA);
        say("Use the formula for area of a circular sector.");
        toRadians();
        put("A=0.5r" + SQUARE + THETA);
        put(texts::withoutBlanks("A=0.5(" + Str(RADIUS) + ")" + SQUARE + "(" + R + ")"));
        put(texts::withoutBlanks("A=0.5(" + Str(RADIUS * RADIUS) + ")(" + R + ")"));
        put(texts::withoutBlanks("A=" + rounded(RADIUS * RADIUS * 0.5 * Val(R), thousandTH)));
        say("Replace r and " + THETA + " in the formula and multiply.");
        put("A=" + ANS);
    }
    say("Round to the nearest tenth.");
}

// A red dot of the linear-speed animation at `degrees`.
void dot(double degrees, platform::Color colour) { box().Circle(pointX(degrees), pointY(degrees), 45, colour); }

// The pause passes through the shared variable milliseconds, so an earlier value in it is lost.
void wait100()
{
    milliseconds = 100;
    Delay(milliseconds);
}

void explainLinearSpeed()
{
    circle();
    radiusTo(0);
    box().FillColor = kRed;
    box().FillStyle = 0;
    dot(0, kRed);
    say("The linear speed of that red point depends on the length of the radius. The larger the radius, the larger "
        "the arc length, thus the larger the linear velocity.");
    // Counting down turns the radius anticlockwise on the screen, because y grows downward: from
    // 360 to 330 degrees the dot rises from y 3000 to 2500. There are 13 frames of two 100 ms
    // pauses each, and the shared counter i ends at -30.
    for (i = 360; i >= 0; i -= 30) {
        circle();
        radiusTo(0);
        // The previous frame ended with the background as fill colour, so red has to be set again
        // before the dot is drawn.
        box().FillColor = kRed;
        radiusTo(i);
        dot(i, kRed);
        wait100();
        // The dot moves on; the radius stays.
        box().FillColor = box().BackColor;
        dot(i, box().BackColor);
        wait100();
    }
    // The last erased dot also covered part of the outline and of the fixed radius, so both are
    // drawn again before the final pose at -30 degrees.
    circle();
    radiusTo(0);
    box().FillColor = kRed;
    radiusTo(-30);
    dot(-30, kRed);
    box().FillColor = 0;
    box().FillStyle = 1;

    skipHALFline();
    // The formula starts in the column of the working below it, right of the circle: on its row
    // the fractions reach down past the top of the circle.
    CENTER = "tab2";
    put("\\Speed=\\distance/time\\=\\arc length/time\\");
    say("Use the formula for linear speed.");
    steps::printBeside("\\=\\2" + PEE + "rR/t\\");
    say("The distance or arc length is the circumference of the circle times the number of revolutions (R) or 2" +
        PEE + "rR.");
    steps::printBeside(texts::withoutBlanks("\\=\\2" + PEE + Str(RADIUS) + "(" + Str(REVOLUTION) + ")/60\\"));
    std::string replace = "Replace the variables. Time=1 minute = 60 seconds.";
    if (TIPE == 1) replace += " The sweep hand makes 1 revolution per minute or 60 seconds. ";
    say(replace);
    skipHALFline();
    CENTER = "tab2";
    // The distance covered in one minute. A radius of 15 at 300 rpm gives 28274.33 inches, and
    // dividing by 60 gives 471.238898, which ANS shows as 471.24.
    const double distance = 2 * PY * RADIUS * REVOLUTION;
    put(texts::withoutBlanks("\\2(" + Str(PY) + ")(" + Str(RADIUS) + ")(" + Str(REVOLUTION) + ")/60\\"));
    steps::printBeside(texts::withoutBlanks("\\=\\" + Str(distance) + "/60\\"));
    say("Evaluate to the nearest hundredth.");
    CENTER = "tab2.5";
    put(texts::withoutBlanks("\\=\\" + rounded(distance / 60, MILLIONth) + "\\"));
    skip1line();
    put("=" + ANS);
    PAWS();
}

void explainAngularVelocity()
{
    circle();
    box().ForeColor = kRed;
    radiusTo(0);
    // A radius one degree away from the fixed one opens a very narrow angle for the start of the
    // animation.
    radiusTo(-1);
    say("The angular velocity is the speed of the angle.");
    // The steps of 30 go from 0 straight to -30, so the last frame is at 0 degrees.
    for (i = 360; i >= -10; i -= 30) {
        box().ForeColor = 0;
        circle();
        box().ForeColor = kRed;
        // Drawn anew in each frame, because erasing the moving radius at 360 degrees wipes out
        // this one too.
        radiusTo(0);
        radiusTo(i);
        wait100();
        // The radius is erased before the next frame.
        box().ForeColor = box().BackColor;
        radiusTo(i);
        wait100();
    }
    circle();
    box().ForeColor = kRed;
    radiusTo(0);
    radiusTo(-30);
    // The pen colour stays on the box, so it returns to black before the outline and the text that
    // follow.
    box().ForeColor = 0;
    circle();
    say("The angular velocity of the red angle does NOT depend on the length of the radius because the measure of an "
        "angle is not affected by the the length of the sides of the angle.");

    const std::string rate = Str(REVOLUTION);
    // Keeps this row so that the chain of conversion factors can start level with the given rate,
    // in a column further right.
    pbyLAST = static_cast<std::int16_t>(pbY);
    put("\\" + OMEGA + "=" + rate + "\\rev/min\\");
    say("The angular velocity " + OMEGA + " is given in rpm (revolutions\\minute) ");
    pbY = pbyLAST;
    CENTER = "tab2.5";
    // Minutes and revolutions cancel, leaving rad/s: 300 rev/min times 1/60 times 2 pi is about
    // 31.4159.
    put("\\" + OMEGA + "=" + rate + "\\rev/min\\" + DOT + "\\1 min/60 s\\" + DOT + "\\2" + PEE + " rad/1 rev\\");
    say("Use 2 conversion factors to change from rpm to rad/s.");
    put("\\" + OMEGA + "=" + rate + DOT + "\\1/60\\" + DOT + "\\2(" + Str(PY) + ") /1\\rad/s\\");
    PAWS();
    put("\\" + OMEGA + "=\\" + Str(2 * REVOLUTION * PY) + " /60\\rad/s\\");
    PAWS();
    put(OMEGA + "=" + Str(2 * REVOLUTION * PY / 60));
    say("Simplify.");
    skipHALFline();
    put(OMEGA + "=" + ANS);
    say("Round to the nearest hundredth.");
}

}  // namespace

// Draws a new problem and leaves its numbers in shared state, where howtoa1014 later reads them.
// TIPE, RADIUS, ANGLE1, arcLEN, REVOLUTION and ANS must therefore survive until the solution is
// shown.
void a1014()
{
    steps::setLevels(4);
    // Radius and angle are redrawn together until the angle is at least 60 degrees, so it ends up
    // a multiple of 15 from 60 to 345. Levels 3 and 4 use only the radius.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            RADIUS = randomWhole(2, 21);
            ANGLE1 = 15 * randomWhole(0, 23);
        },
        [] { return ANGLE1 < 60; });
    // Cut down to a whole number so that type 1 can state a plain arc length: a radius of 10 and
    // 90 degrees give 15.7, shown as 15, and the answer becomes 15 / 10 = 1.5. The smallest case,
    // a radius of 2 at 60 degrees, still gives 2, so the arc is never zero.
    arcLEN = std::floor(PY * RADIUS * ANGLE1 / 180);
    CPTval = "yes";
    if (level == 1) sectorData();
    else if (level == 2) sectorWords();
    else rotatingObject();
}

void howtoa1014()
{
    // explainSector treats whatever is not type 1 or 2 as the area task, so the type is checked
    // here first.
    if ((level == 1 || level == 2) && TIPE >= 1 && TIPE <= 3) explainSector();
    else if (level == 3) explainLinearSpeed();
    else if (level == 4) explainAngularVelocity();
    // Runs for every level, even when none of the explanations was chosen.
    steps::endSolution();
}

}  // namespace vovevez
