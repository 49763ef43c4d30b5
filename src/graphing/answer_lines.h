// Answer lines, points and quick graphs on the coordinate graph paper (see graph_paper.h).
// Point texts are "(x,y)"; the line operations read each number and round it to a whole number.
// Colours: a correct line, segment or angle side blue, the student's line black, an angle's arc
// red; a point by the colour word in Color ("" blue, "red", "green", "yellow"; any other word
// keeps the last point's colour KOLOR).
#pragma once

namespace vovevez {

// The correct line through CPTxy(1) and CPTxy(2) (an empty one replaced by Q, respectively R):
// the segment between them in black, then the whole line in blue, pen width 3. Leaves the points
// in X(1), Y(1), X(2), Y(2), and for a slanted line the slope text in M, the y intercept in scale
// units in yINTt and the left end in X3, Y3.
void CPTline();
// The student's line through STUxy(1) and STUxy(2), the same way, all in black.
void stuLINE();
// Only the segment between CPTxy(1) and CPTxy(2), blue, pen width 3.
void CPTlineSEG();
// The correct angle of the point CPTxy(1) (off the y axis) in standard position: terminal and
// initial sides in blue, the arc of one unit in red, the label "A". Leaves the point in X(1),
// Y(1), the radius in X(2) and the angle in degrees in AMT9.
void cptANGLE();
// A dot of radius 2*xunit at the point text in p (a coordinate may be a fraction "1\2") in the
// colour of Color; when p is empty, at (x9, y9). Leaves pen and fill black and Color empty.
void quickPOINT();
// The line a0*x + b0*y = c0: two of its points into CPTxy(1) and CPTxy(2), then CPTline.
void a0b0c0LINE();

// A small graph beside a worked solution in LFface->QuickGraphpic (-10..10 on both axes), in the
// colour GraphColor, by CPTgraph: "line" y = m9*x + b9; "vertical" x = b9; "point" a dot at
// (m9, b9); "polynomial" y = X(3)x^3 + X(2)x^2 + X(1)x + X(0); "vparabola" y = a1*x^2 + b1*x + c1
// around its vertex VERTEX, on its own axes. While the picture is shown, each call draws onto it.
void QuickGraph();

// Animates the slope p = "(rise,run)" from the point FROMpoint: a dot in KOLOR climbs the rise
// and walks the run, one unit a second; the end point is blue. New Problem, See Solution, Go To
// Menu and See Video are disabled meanwhile.
void SLOPEplot();

// Disables New Problem, See Solution, Go To Menu and See Video for as long as it lives, and
// enables them again at its end, also when a timed wait inside is cut short (the animations).
class LessonButtonsOff {
public:
    LessonButtonsOff();
    ~LessonButtonsOff();
    LessonButtonsOff(const LessonButtonsOff&) = delete;
    LessonButtonsOff& operator=(const LessonButtonsOff&) = delete;

    // True while an animation holds the buttons off and has not been cancelled. What else would
    // enable them meanwhile (a click on the lesson window's surface, its topic box or its answer
    // box) leaves them off, so that no click starts a handler inside the animation's timed wait.
    static bool holding();

private:
    static void set(bool enabled);
};

}  // namespace vovevez
