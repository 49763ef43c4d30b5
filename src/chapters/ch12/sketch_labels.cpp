// The writing on the normal-curve sketch: labels under a cut-off (its z, its x, a question mark,
// the answer in red over the question mark), area texts inside their regions, and arrows.
#include <cmath>
#include <string>

#include "chapters/ch12/normal_curve.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "graphing/rotated_labels.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

constexpr double zRow = -0.5;
constexpr double xRow = -0.1;
constexpr platform::Color white = 16777215;
constexpr platform::Color red = 255;

platform::PictureBox& sketch() { return LFface->Normalpic; }

void printAt(double x, double y, const std::string& text)
{
    sketch().CurrentX = x;
    sketch().CurrentY = y;
    sketch().Print(text);
}

// A text centred on the cut-off at z0.
void printCentred(double y, const std::string& text) { printAt(z0 - sketch().TextWidth(text) / 2, y, text); }

// A question mark whose right edge is on the cut-off.
void printQuestionMark(double y) { printAt(z0 - sketch().TextWidth("?"), y, "?"); }

// The answer over the question mark of a row: the mark blotted out in white, then the text in
// red at 10 points, centred on the cut-off by the width of `measured`; colour and size back.
void printAnswer(double y, const std::string& measured, const std::string& text)
{
    auto& pic = sketch();
    pic.ForeColor = white;
    printQuestionMark(y);
    pic.ForeColor = red;
    const double size = pic.FontSize;
    prevFONTsize = platform::CLng(size);
    pic.FontSize = 10;
    const double x = z0 - pic.TextWidth(measured) / 2;
    printAt(x, y, text);
    pic.ForeColor = 0;
    pic.FontSize = size;
}

// The area text in `v` across the region from z1 to z2 at height `row`, or turned upright beside
// the centre line when it does not fit.
void areaText(double row, bool central)
{
    if (central) {
        if (std::fabs(z1) == 4) z1 = 0;
        if (std::fabs(z2) == 4) z2 = 0;
    }
    z9 = sketch().TextWidth(v);
    FILTER();
    if (std::fabs(z2 - z1) > z9) {
        printAt((z1 + z2 - z9) / 2, row, v);
    } else {
        RotateNormalPic();
    }
}

}  // namespace

void drawZ() { printCentred(zRow, platform::Str(z0)); }
void drawX() { printCentred(xRow, platform::Str(X0)); }
void drawqZ() { printQuestionMark(zRow); }
void drawQX() { printQuestionMark(xRow); }

void drawREDz()
{
    v = platform::Str(z0);
    hundredTH();
    printAnswer(zRow, platform::Str(z0), v);
}

void drawREDx() { printAnswer(xRow, platform::Str(X0), platform::Str(X0)); }

void insertCentralAREAlow() { areaText(0.5, true); }
void insertCentralAREAmed() { areaText(1.5, true); }
void insertTAILarea() { areaText(0.5, false); }
void insertAREAlow() { areaText(0.5, false); }
void insertAREAMED() { areaText(2.0, false); }
void insertAREAhigh() { areaText(2.5, false); }

void DrawArrowS(double& x1, double& y1, double& x2, double& y2)
{
    if (v == "l") y1 = y2 = 0.5;
    else if (v == "m") y1 = y2 = 1.5;
    else if (v == "h") y1 = y2 = 2.5;
    v = "";
    auto& pic = sketch();
    pic.Line(x1, y1, x2, y2);
    // The barbs are 0.3 long, 22.5 degrees off the shaft on either side, pointing back along it.
    const double intRev = x2 >= x1 ? -1 : 1;
    const double pi = 3.14159265358979323846;
    const double sngAngLine = x2 != x1 ? std::atan((y2 - y1) / (x2 - x1)) : (y2 > y1 ? pi / 2 : 3 * pi / 2);
    const double h = pi / 8;
    const double xL = x2 + intRev * std::cos(sngAngLine - h) * 0.3;
    const double yL = y2 + intRev * std::sin(sngAngLine - h) * 0.3;
    const double xR = x2 + intRev * std::cos(sngAngLine + h) * 0.3;
    const double yR = y2 + intRev * std::sin(sngAngLine + h) * 0.3;
    pic.Line(x2, y2, xL, yL);
    pic.Line(x2, y2, xR, yR);
}

}  // namespace vovevez
