// The sketch of the normal curve beside the problem box: the picture and its place, the curve
// over its z axis, cut-off lines, the hatching of a region, and the reading of the sketch code
// that a generator leaves in ShowNormal.
#include <algorithm>
#include <cmath>
#include <string>

#include "chapters/ch12/normal_curve.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

constexpr platform::Color hatchColor = 8421631;  // light red
constexpr platform::Color curveColor = 1;

double curveHeight(double x) { return 3 * std::pow(E, -x * x / 2) + 0.5; }

// A cut-off at an end of the curve or at its centre is never drawn: the picture's edges and
// the centre line stand for it.
bool drawnCutOff(double z) { return z != 0 && std::fabs(z) != 4; }

// One end of a region: its cut-off line and the label its letter asks for.
void cutOffWithLabel(const std::string& letter, double z, double x)
{
    if (letter == "o" || !drawnCutOff(z)) return;
    z0 = z;
    drawZcutoff();
    X0 = platform::CLng(x);
    if (letter == "z") drawZ();
    else if (letter == "x") drawX();
    else if (letter == "Q") drawQX();
    else if (letter == "q") drawqZ();
}

// The area label of a region: its text by the digit, then the routine by the placement letter.
void areaLabel(const std::string& digit, const std::string& place)
{
    if (digit == "6") v = P6;
    else if (digit == "8") v = P8;
    else if (digit == "9") v = P9;
    B = place;
    if (B == "h") insertAREAhigh();
    else if (B == "m") insertCentralAREAmed();
    else if (B == "t") insertTAILarea();
    else insertCentralAREAlow();
}

// A double-headed arrow between two points at one height; the placement letter in B may move
// both heads to its own height.
void doubleArrow(double xa, double xb, double y)
{
    double x1 = xa, y1 = y, x2 = xb, y2 = y;
    v = B;
    DrawArrowS(x1, y1, x2, y2);
    x1 = xb, y1 = y, x2 = xa, y2 = y;
    v = B;
    DrawArrowS(x1, y1, x2, y2);
}

}  // namespace

void drawNORMAL()
{
    auto& pic = LFface->Normalpic;
    pic.setVisible(true);
    LFface->ShowAreaTable.setVisible(true);
    // The picture stands right of the middle of the problem box, its lower edge the height of
    // the type frame above the box's lower edge, never past the box's right edge (the side
    // panel would hide its end and the x/z labels).
    const auto& box = LFface->pbox;
    pic.setHeight(box.height() / 3);
    pic.setWidth(box.width() / 3);
    pic.setLeft(std::min((box.left() + box.width()) / 2 + 2250, box.left() + box.width() - pic.width()));
    pic.setTop(box.top() + box.height() - LFface->TypesFrame.height() - pic.height());
    LFface->ShowAreaTable.setWidth(pic.width());
    LFface->ShowAreaTable.setLeft(pic.left());
    LFface->ShowAreaTable.setTop(pic.top() + pic.height() + 100);

    pic.Scale(-4, 4, 4, -1);
    pic.Line(-4, 0, 4, 0);
    double prevx = -4, prevy = 0.5;
    for (x9 = -4; x9 <= 4; x9 += 0.1) {
        y9 = curveHeight(x9);
        pic.Line(prevx, prevy, x9, y9, curveColor);
        prevx = x9;
        prevy = y9;
    }
    pic.Line(0, 0, 0, 3.5);
    pic.CurrentX = 0;
    pic.CurrentY = -0.5;
    pic.Print("0");
    pic.CurrentX = 3.8;
    pic.CurrentY = -0.5;
    pic.Print("z");
    if (platform::InStr(ShowNormal, "x") > 0) {
        const std::string mean = platform::Str(MU);
        pic.CurrentX = -pic.TextWidth(mean) / 2;
        pic.CurrentY = -0.1;
        pic.Print(mean);
    }
    pic.CurrentX = 3.8;
    pic.CurrentY = -0.1;
    pic.Print("x");
}

void drawZcutoff() { LFface->Normalpic.Line(z0, 0, z0, curveHeight(z0)); }

void shadeAREA()
{
    z8 = z1;
    z9 = z2;
    if (z9 < z8) std::swap(z8, z9);
    for (z7 = z8 + 0.06; z7 <= z9 - 0.09; z7 += 0.06) {
        LFface->Normalpic.Line(z7, 0.05, z7, curveHeight(z7) - 0.05, hatchColor);
    }
    drawNORMAL();
}

void showNormalSketch()
{
    drawNORMAL();
    sketchNORMAL();
}

void sketchNORMAL()
{
    if (ShowNormal == "yes") return;
    // A shorter code reads as if filled up with "o": nothing more to draw.
    std::string code = ShowNormal;
    if (code.size() < 10) code.append(10 - code.size(), 'o');
    const auto at = [&code](int position) { return code.substr(static_cast<std::size_t>(position - 1), 1); };

    cutOffWithLabel(at(1), z1, XX1);
    cutOffWithLabel(at(2), z2, XX2);
    if (at(3) == "s") shadeAREA();
    if (at(4) != "o") {
        areaLabel(at(4), at(5));
        if (B != "t") doubleArrow(0, z1, 2);
        else doubleArrow(z2, z1, 1.5);
    }
    B = "";

    if (at(6) != "o") {
        z1 = z3;
        z2 = z4;
        cutOffWithLabel(at(6), z1, XX1);
    }
    cutOffWithLabel(at(7), z2, XX2);
    if (at(8) == "s") shadeAREA();
    if (at(9) != "o") {
        areaLabel(at(9), at(10));
        if (B == "c") doubleArrow(0, z2, 2);
        else doubleArrow(z1, z2, 1.5);
    }
}

}  // namespace vovevez
