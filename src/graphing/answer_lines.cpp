// The correct and the student's answer lines, the correct segment and angle, single points, and
// the line of an equation a0*x + b0*y = c0.
#include "graphing/answer_lines.h"

#include <cmath>
#include <cstdint>

#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/inverse_trig.h"
#include "graphing/paper_tools.h"
#include "platform/runtime.h"

namespace vovevez {

using namespace graphing;
using platform::CLng;
using platform::Str;

namespace {

void readLinePoints(const std::string& first, const std::string& second)
{
    X(1) = pointTextWholeX(first);
    Y(1) = pointTextWholeY(first);
    X(2) = pointTextWholeX(second);
    Y(2) = pointTextWholeY(second);
}

// The slanted line through (x1, y1) and (x2, y2) as the answer lines draw it: the slope's text,
// the y intercept in scale units and the left end at x = -108.
struct SlantedLine {
    std::string slopeText;
    double slope = 0;
    std::int32_t intercept = 0;
    std::int32_t leftX = -108, leftY = 0;
};

SlantedLine slantedLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    SlantedLine line;
    line.slopeText = platform::LTrim(Str(static_cast<double>(y2 - y1) / (x2 - x1)));
    line.slope = platform::Val(line.slopeText);
    line.intercept = CLng(12.0 * y2 - 12 * line.slope * x2);
    line.leftY = CLng(line.slope * line.leftX + line.intercept);
    return line;
}

// The segment between the two points in black, then the whole line through them, from x = -9 to
// 9 graph units (the paper cuts off what lies outside its window), in `lineColour`.
void drawAnswerLine(const std::string& first, const std::string& second, platform::Color lineColour)
{
    readLinePoints(first, second);
    if (X(1) != X(2) && Y(1) != Y(2)) {
        const SlantedLine line = slantedLine(X(1), Y(1), X(2), Y(2));
        M = line.slopeText;
        yINTt = line.intercept;
        X3 = line.leftX;
        Y3 = line.leftY;
    }
    graphing::drawAnswerLineThrough(X(1), Y(1), X(2), Y(2), lineColour);
}

// A coordinate of a point text; "1\2" (or "1/2") is the fraction one half.
double coordinateValue(std::string text)
{
    for (char& ch : text)
        if (ch == '\\') ch = '/';
    const auto bar = text.find('/');
    if (bar == std::string::npos) return platform::Val(text);
    const double denominator = platform::Val(text.substr(bar + 1));
    if (denominator == 0) platform::raiseError(platform::errDivisionByZero);
    return platform::Val(text.substr(0, bar)) / denominator;
}

std::string pointText(double x, double y) { return "(" + Str(x) + "," + Str(y) + ")"; }

// The first x from `start` towards `stop` at which the line's y is a whole number, with that y;
// when there is none, x ends one step past `stop` and y is the value at `stop`.
void firstWholePoint(std::int32_t start, std::int32_t stop)
{
    const std::int32_t step = start < stop ? 1 : -1;
    std::int32_t x = start;
    double y = 0;
    for (;; x += step) {
        if (step > 0 ? x > stop : x < stop) break;
        const std::int64_t numerator = std::int64_t{c0} - std::int64_t{a0} * x;
        y = static_cast<double>(numerator) / b0;
        if (numerator % b0 == 0) break;
    }
    tempX1 = x;
    tempY1 = y;
}

}  // namespace

void graphing::drawAnswerLineThrough(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                     platform::Color lineColour)
{
    auto& g = paper();
    g.DrawWidth = 3;
    g.ForeColor = black;
    g.Line(12.0 * x1, 12.0 * y1, 12.0 * x2, 12.0 * y2);
    g.ForeColor = lineColour;
    if (x1 == x2) {
        g.Line(12.0 * x1, 108, 12.0 * x2, -108);
    } else if (y1 == y2) {
        g.Line(108, 12.0 * y1, -108, 12.0 * y2);
    } else {
        const SlantedLine line = slantedLine(x1, y1, x2, y2);
        g.Line(line.leftX, line.leftY, 108, line.slope * 108 + line.intercept);
    }
}

void CPTline() { drawAnswerLine(CPTxy(1).empty() ? Q : CPTxy(1), CPTxy(2).empty() ? R : CPTxy(2), blue); }

void stuLINE()
{
    drawAnswerLine(STUxy(1).empty() ? Q : STUxy(1), STUxy(2).empty() ? R : STUxy(2), black);
    paper().DrawWidth = 3;
}

void CPTlineSEG()
{
    auto& g = paper();
    readLinePoints(CPTxy(1), CPTxy(2));
    g.DrawWidth = 3;
    g.ForeColor = blue;
    g.Line(12.0 * X(1), 12.0 * Y(1), 12.0 * X(2), 12.0 * Y(2));
    g.DrawWidth = 3;
}

void cptANGLE()
{
    auto& g = paper();
    X(1) = pointTextWholeX(CPTxy(1));
    Y(1) = pointTextWholeY(CPTxy(1));
    g.DrawWidth = 3;
    g.ForeColor = blue;
    g.Line(12.0 * X(1), 12.0 * Y(1), 0, 0);
    X(2) = CLng(std::sqrt(static_cast<double>(X(1)) * X(1) + static_cast<double>(Y(1)) * Y(1)));
    g.Line(12.0 * X(2), 0, 0, 0);
    g.FillStyle = platform::fillTransparent;

    // The angle needs a point off the y axis.
    if (X(1) == 0) platform::raiseError(platform::errDivisionByZero);
    v = Str(static_cast<double>(Y(1)) / X(1));
    delBLANKS();
    ARCTAN();
    if (X(1) > 0 && Y(1) < 0) AMT9 += 360;
    if (X(1) < 0) AMT9 += 180;
    g.Circle(0, 0, 12, red, 0.0, AMT9 * PY / 180);

    if (X(1) > 0 && Y(1) > 0) {
        g.CurrentX = 12;
        g.CurrentY = 6;
    } else if (X(1) < 0 && Y(1) > 0) {
        g.CurrentX = 0;
        g.CurrentY = 12;
    } else {
        g.CurrentX = -6;
        g.CurrentY = 12;
    }
    g.Print("A");
    g.DrawWidth = 3;
}

void quickPOINT()
{
    auto& g = paper();
    if (Color.empty()) KOLOR = blue;
    else if (Color == "red") KOLOR = red;
    else if (Color == "green") KOLOR = green;
    else if (Color == "yellow") KOLOR = yellow;
    else if (Color == "black") KOLOR = black;
    if (!p.empty()) {
        const std::int32_t comma = platform::InStr(p, ",");
        v = platform::Mid(p, 2, comma - 2);
        x9 = coordinateValue(v);
        v = platform::Mid(p, comma + 1, platform::Len(p) - comma - 1);
        y9 = coordinateValue(v);
    }
    g.FillColor = KOLOR;
    if (xunit == 0) xunit = 1;
    g.Circle(12 * x9, 12 * y9, 2 * xunit, KOLOR);
    rememberMarkedPoint();
    g.ForeColor = black;
    g.FillColor = black;
    Color = "";
}

void a0b0c0LINE()
{
    if (b0 != 0) {
        firstWholePoint(-8, 8);
        CPTxy(1) = pointText(tempX1, tempY1);
        firstWholePoint(8, -8);
        CPTxy(2) = pointText(tempX1, tempY1);
    } else {
        // A vertical line: its x and two random heights from -8 to 8 (never 0).
        if (a0 == 0) platform::raiseError(platform::errDivisionByZero);
        tempX1 = static_cast<double>(c0) / a0;
        for (int n = 1; n <= 2; ++n) {
            tempY1 = platform::Int(platform::Rnd() * 8) + 1;
            if (platform::Rnd() < 0.5) tempY1 = -tempY1;
            CPTxy(n) = pointText(tempX1, tempY1);
        }
    }
    CPTline();
}

}  // namespace vovevez
