// Measuring a line before it is drawn: the width that PBOXtextWidth gives is the width that
// PBOXprint then draws, and measuring leaves the shared state and the problem box untouched.
#include <algorithm>

#include "render/render_fixture.h"

namespace vovevez::testing {
namespace {

class PrintMeasureTest : public RenderTest {};

// Every registered shared variable as text, lists element by element.
std::vector<std::string> sharedValues()
{
    std::vector<std::string> values;
    for (const SharedVariable& variable : sharedVariables()) {
        for (int n = variable.lower; n <= variable.upper; ++n) values.push_back(variable.name + "=" + variable.get(n));
    }
    return values;
}

TEST_F(PrintMeasureTest, TheMeasuredWidthIsTheDrawnWidth)
{
    const struct {
        const char* text;
        double scale;
        bool colour;
    } cases[] = {
        {"\\ 3/ 4\\+\\ 5/ 6\\", 1, false},
        {"\\(!\\ 2/ 3\\)!\\(!\\ 9/ 4\\)!\\", 1, false},
        {"\\(!\\4Rg\xB8" "2D/9\\)!\\(!\\3/8Rg\xB8" "2D\\)!\\=\\(!\\1/9\\)!\\(!\\3/4\\)!\\", 0.8, true},
        {"\\\\1R(3)D/4R(3)D\\+\\1R(2)D/6R(2)D\\", 1.5, true},
        {" = 1`1\\2", 1, false},
        {"answer = 12`5\\13", 0.7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        restart();
        v = c.text;
        FSF = c.scale;
        Color = c.colour ? "yes" : "";
        CENTER = "tab0";
        pbY = 300;
        const std::vector<std::string> before = sharedValues();
        const double measured = PBOXtextWidth();
        EXPECT_EQ(sharedValues(), before);
        EXPECT_TRUE(box().drawRecord().empty());

        PBOXprint();
        // Text and the fraction bars, which reach over the blank after a fraction.
        double left = 1e9, right = 0;
        for (const DrawOp& op : shownText()) {
            left = std::min(left, op.x);
            right = std::max(right, op.x + op.width);
        }
        for (const DrawOp& op : box().drawRecord())
            if (op.kind != DrawKind::Text) right = std::max({right, op.x, op.x2});
        EXPECT_NEAR(measured, right - 10, 1);
        EXPECT_GE(left, 10);
    }
}

TEST_F(PrintMeasureTest, ALongLineIsMeasuredUnwrapped)
{
    std::string text;
    for (int n = 0; n < 30; ++n) text += "word ";
    v = text;
    FSF = 1;
    const double measured = PBOXtextWidth();
    box().FontSize = 16;
    EXPECT_GT(measured, box().ScaleWidth());
    EXPECT_NEAR(measured, box().TextWidth(text.substr(0, text.size() - 1)), box().TextWidth("w"));
}

}  // namespace
}  // namespace vovevez::testing
