#include "chapters/ch06/common.h"

#include <algorithm>

#include "boxes/box_renderers.h"
#include "core/filter.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez::ch06 {

namespace {

constexpr platform::Color red = 255;
constexpr platform::Color black = 0;

}  // namespace

std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance)
{
    const std::int32_t value = randomWhole(lowest, highest);
    return platform::Rnd() < chance ? -value : value;
}

std::int32_t randomBaseRadicand()
{
    k1 = randomWhole(1, 3);
    return "235"[k1 - 1] - '0';
}

void drawRadicalNumbers()
{
    X(0) = randomWhole(2, 9);
    redrawWhile(RedrawRule::keepAnswerRight, [] { X(2) = randomWhole(2, 9); }, [] { return X(2) == X(0); });
    X(1) = randomBaseRadicand();
    redrawWhile(RedrawRule::keepAnswerRight, [] { X(3) = randomBaseRadicand(); }, [] { return X(3) == X(1); });
    AMT1 = randomSigned(2, 10, 0.2);
    AMT2 = randomSigned(2, 10, 0.8);
    amt3 = randomSigned(2, 10, 0.5);
}

std::string shownRoot(const std::string& radicand) { return "[" + radicand + "]"; }

std::string comparedRoot(const std::string& radicand) { return "sqr[" + radicand + "]"; }

std::string oneTerm(const std::string& text)
{
    v = text;
    delBLANKS();
    FILTER();
    return v;
}

void printRow(const std::string& column, const std::string& text, bool colour)
{
    CENTER = column;
    if (colour) Color = "yes";
    v = text;
    PBOXprint();
}

void squaresTable(std::int32_t marked)
{
    for (const auto& [first, column] : {std::pair{1, "=tab3.5"}, std::pair{11, "=tab4.5"}}) {
        pbY = 0;
        for (k1 = first; k1 < first + 10; ++k1) {
            if (k1 == marked) LF->pbox.ForeColor = red;
            printRow(column, num(k1) + SQUARE + "=" + num(k1 * k1));
            LF->pbox.ForeColor = black;
        }
    }
}

}  // namespace vovevez::ch06
