/*
 * Turns numbers into the decimal text the chapter shows and puts labels, segments and rows of
 * working on the graph paper, the figure box and the solution area. Much of it passes through
 * shared variables: text goes into v and points into X and Y just before the routine that uses
 * them is called, so a helper overwrites what these held.
 */
#include "chapters/ch10/common.h"

#include <cmath>
#include <cstdio>

#include "boxes/figure_box.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "core/built_text.h"
#include "core/text_edit.h"
#include "lesson/solution_steps.h"
#include "render/pbox_print.h"
#include "graphing/graph_paper.h"
#include "graphing/plotters.h"
#include "platform/runtime.h"

namespace vovevez::ch10 {

std::string roundedText(double x, void (*rounding)())
{
    v = platform::Str(x);
    rounding();
    return v;
}

std::string placesText(double x, int places)
{
    if (places == 4) return roundedText(x, TENthousandth);
    // Halves away from zero, as at four places: the printer alone would round a half that the
    // binary value holds exactly to even (28.5/32 = .890625 would show .89062).
    const double scale = std::pow(10.0, places);
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", places, std::round(x * scale) / scale);
    std::string out = text;
    // Drops the zero before the point but keeps a minus sign: -0.50 becomes -.50. A plain 0
    // without decimals has no point and stays.
    const std::size_t zero = out[0] == '-' ? 1 : 0;
    if (out.compare(zero, 2, "0.") == 0) out.erase(zero, 1);
    return out;
}

std::string angleRoundedAsCut(double degrees, std::string cut)
{
    const std::size_t point = cut.find('.');
    int places = point == std::string::npos ? 0 : static_cast<int>(cut.size() - point - 1);
    // Rounding can carry into a new digit, so places are given up until the text is no longer than
    // the cut one: 99.9996 beside 99.999 becomes 100.00.
    std::string shown = placesText(degrees, places);
    while (shown.size() > cut.size() && places > 0) shown = placesText(degrees, --places);
    const auto keepsTheTenth = [](const std::string& text) { return roundedText(platform::Val(text), tenTH) + "*" == ANS; };
    // Rounding twice can miss the answer: 36.8469 shown as 36.85 may round to 36.9 although ANS is
    // 36.8*. Up to four more places are tried; if none helps, the first text stays.
    for (int more = places + 1; more <= places + 4 && !keepsTheTenth(shown); ++more) {
        const std::string longer = placesText(degrees, more);
        if (keepsTheTenth(longer)) return longer;
    }
    return shown;
}

std::string decimalText(double x, int places) { return platform::Str(platform::Val(placesText(x, places))); }

int placesForAnswer(const std::function<bool(int)>& roundsToAnswer)
{
    // Starts at four places and stops at twelve, which is returned even if the test never
    // succeeds.
    int places = 4;
    while (places < 12 && !roundsToAnswer(places)) ++places;
    return places;
}

void graphLabel(std::int32_t x, std::int32_t y, const std::string& text, bool filtered)
{
    v = text;
    X(1) = x;
    Y(1) = y;
    if (filtered) FILTER();
    GRAPHprint();
}

void graphSegment(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY)
{
    X(1) = fromX;
    Y(1) = fromY;
    X(2) = toX;
    Y(2) = toY;
    drawLINEsegment();
}

void radiusRows(const std::string& open, const std::string& close)
{
    using platform::Str;
    using texts::withoutBlanks;
    const std::string x = open + Str(x9) + close + SQUARE;
    const std::string y = open + Str(y9) + close + SQUARE;
    v = "r" + SQUARE + "=" + x + "+" + y;
    blank2PLUS();
    FILTER();
    const std::string rows[] = {"r" + SQUARE + "=x" + SQUARE + "+y" + SQUARE, v,
                                withoutBlanks("r=[" + x + "+" + y + "]"),
                                withoutBlanks("r=[" + Str(x9 * x9) + "+" + Str(y9 * y9) + "]"),
                                withoutBlanks("r=[" + Str(x9 * x9 + y9 * y9) + "]")};
    // The rows form one column of "=" rows, which stands wholly on one side of the bar under the
    // statement: when it does not fit beside the statement, it starts below the bar.
    double height = 0;
    // The row is put into v before each height is asked for, so the loop leaves the last row there
    // and v must be loaded again before printing.
    for (const std::string& row : rows) {
        v = row;
        height += PBOXrowAdvance();
    }
    keepBlockOffTheBar(height);
    steps::printLine(rows[0]);
    v = rows[1];
    CENTER = "tab3";
    PBOXprint();
    steps::explain("Use the Pythagorean Theorem to find r the hypotenuse.");
    for (const std::string& row : {rows[2], rows[3], rows[4]}) steps::printLine(row);
}

void figurePrintAt(double x, double y, const std::string& text)
{
    FigureBox->CurrentX = x;
    FigureBox->CurrentY = y;
    v = text;
    Fboxprint();
}

}  // namespace vovevez::ch10
