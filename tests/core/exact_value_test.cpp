// The exact reader of math text that the chapter tests check answer keys with: the notations it
// reads and the texts it refuses, so that a check built on it cannot pass by misreading.
#include <gtest/gtest.h>

#include "support/math_text_eval.h"

namespace vovevez::testing {
namespace {

TEST(ExactValue, ReadsBothNotationsExactly)
{
    const std::map<char, Exact> letters = {{'a', Exact(3)}, {'b', Exact(5)}, {'x', Exact(-2)}, {'\xD5', Exact(7)}};
    const struct {
        const char* text;
        std::optional<Exact> value;
    } cases[] = {
        {"-12/7", Exact(-12, 7)},
        {"\\-12\\/\\7\\", Exact(-12, 7)},                 // a two-line fraction
        {"\\-\\7/8\\x", Exact(7, 4)},                      // a stacked fraction times x
        {"\\n\\", std::nullopt},                           // a letter without a value
        {"2ab-(a+b)", Exact(22)},                          // juxtaposition and brackets
        {"(a-2)180/a", Exact(60)},
        {"-a\x1E" "2\x1F", Exact(-9)},                     // the minus outside the power
        {"(x+1)^{3}", Exact(-1)},
        {".45", Exact(9, 20)},
        {"4.8-14", Exact(-46, 5)},
        {"a\xB7" "b", Exact(15)},
        {"\\4\xD5\\", Exact(28)},
        {"1/(a-3)", std::nullopt},                         // a division by 0
        {"3+", std::nullopt},
        {"3)", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = exactValue(c.text, letters);
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_EQ(value->text(), c.value->text());
        }
    }
}

TEST(ExactValue, EquationsAndLinearForms)
{
    const std::map<char, Exact> letters = {{'h', Exact(3)}, {'j', Exact(5)}};
    const auto sides = exactSides(withoutColourSpans("\\R(hj)Dx/h\\=\\j\\"), {{'h', 3}, {'j', 5}, {'x', 1}});
    ASSERT_TRUE(sides);
    EXPECT_EQ(sides->first, sides->second);
    EXPECT_EQ(withoutColourSpans("xR+gD=h"), "x+g=h");
    EXPECT_EQ(withoutColourSpans("x+RgD=h"), "x+=h");  // green, as the problem box reads it
    const auto linear = linearInX("3(-4x+2)=-2-(16+4x)");
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->first.text(), "-8");
    EXPECT_EQ(linear->second.text(), "24");
    EXPECT_FALSE(exactSides("2x+1", letters));
    EXPECT_EQ(Exact(-9, 20).roundedTo(10), -5);  // halves away from zero
    EXPECT_EQ(Exact(9, 20).roundedTo(10), 5);
    EXPECT_EQ(Exact(449, 1000).roundedTo(10), 4);
}

}  // namespace
}  // namespace vovevez::testing
