#include "chapters/ch10/common.h"

#include "boxes/figure_box.h"
#include "core/filter.h"
#include "core/shared_state.h"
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

void figurePrintAt(double x, double y, const std::string& text)
{
    FigureBox->CurrentX = x;
    FigureBox->CurrentY = y;
    v = text;
    Fboxprint();
}

}  // namespace vovevez::ch10
