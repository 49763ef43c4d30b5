/*
 * Checks the small editing routines that work on the text in v, some taking their search and
 * replacement text from w, khr or k1 and others as arguments. The cases cover removal,
 * replacement, sign handling and swapping, with emphasis on empty input and on text that contains
 * its own search text. Several tests also pin the values left in shared scratch variables, since
 * other code can see them.
 */
#include <gtest/gtest.h>

#include "core/text_edit.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using TextEditTest = testing::SharedStateTest;

TEST_F(TextEditTest, CharacterRemovals)
{
    struct Case {
        void (*routine)();
        const char* input;
        const char* wArg;
        const char* result;
    };
    const Case cases[] = {
        {delBLANKS, "", "", ""},
        {delBLANKS, " 3 x  + 5 ", "", "3x+5"},
        {delBLANKS, "3`x", "", "3`x"},  // the hard blank stays
        {delKHR, "x2x", "x", "2"},
        {delKHR, "xy", "xy", "xy"},      // a longer w removes nothing
        {delKHR, "xy", "", "xy"},        // so does an empty one
        {delSLASHES, "\\3\\/\\4\\", "", "3/4"},
    };
    for (const auto& c : cases) {
        v = c.input;
        w = c.wArg;
        c.routine();
        EXPECT_EQ(v, c.result) << c.input;
    }
}

TEST_F(TextEditTest, ReplacementNeverSearchesInsertedText)
{
    // Each of the three letters is doubled once. Searching the inserted "aa" again would find new
    // matches without end. where finishes at 0, the result of the last search that finds nothing.
    v = "banana";
    w = "a";
    khr = "aa";
    changeCHR();
    EXPECT_EQ(v, "baanaanaa");
    EXPECT_EQ(where, 0);

    v = "3x+x";
    REPLACE("x", "(2)");
    EXPECT_EQ(v, "3(2)+(2)");
    // k1 and k2 are overwritten, here with 1 and 3, the lengths of the two arguments, so callers
    // cannot keep values in them across the call.
    EXPECT_EQ(k1, 1);
    EXPECT_EQ(k2, 3);

    v = "aaa";
    REPLACE("aa", "a");
    EXPECT_EQ(v, "aa");  // the scan resumes after the inserted "a"
}

TEST_F(TextEditTest, EmptySearchTextChangesNothing)
{
    v = "abc";
    w = "";
    khr = "x";
    changeCHR();
    EXPECT_EQ(v, "abc");
    REPLACE("", "y");
    EXPECT_EQ(v, "abc");
}

TEST_F(TextEditTest, ReplaceMayTakeSharedVariablesAsArguments)
{
    v = "xax";
    w = "x";
    // Each x becomes the original "xax" around the untouched a. This works only if the arguments
    // keep their starting values while v changes.
    REPLACE(w, v);  // the replacement is the text being edited
    EXPECT_EQ(v, "xaxaxax");
}

TEST_F(TextEditTest, NumberSubstitution)
{
    // The brackets and the sign keep the product readable: 3x with 4 becomes 3(+4), not 34.
    v = "3x+x";
    w = "x";
    k1 = 4;
    replaceCHR();
    EXPECT_EQ(v, "3(+4)+(+4)");
    v = "3x+x";
    k1 = -2;
    replaceCHR();
    EXPECT_EQ(v, "3(-2)+(-2)");
}

TEST_F(TextEditTest, SignedJoining)
{
    struct Case {
        const char* input;
        const char* result;
    };
    // A blank turns into a plus only before a number: it stays before a letter, at the end and
    // before a lone zero, while 0.5 does count as a number.
    const Case cases[] = {
        {" 0", " 0"},      {" 0.5", "+0.5"}, {" .5", "+.5"},       {" x", " x"},
        {"3 ", "3 "},      {" 3x 5", "+3x+5"}, {" 3x-5", "+3x-5"}, {"", ""},
    };
    for (const auto& c : cases) {
        v = c.input;
        blank2PLUS();
        EXPECT_EQ(v, c.result) << '"' << c.input << '"';
    }
}

TEST_F(TextEditTest, SignPrefixes)
{
    struct Case {
        void (*routine)();
        const char* input;
        const char* result;
    };
    // PLUS respects either sign, but firstPLUS looks only for a minus and so doubles an existing
    // plus.
    const Case cases[] = {
        {PLUS, "", "+"},       {PLUS, "3", "+3"},       {PLUS, "+3", "+3"}, {PLUS, "-3", "-3"},
        {firstPLUS, "+3", "++3"}, {firstPLUS, "-3", "-3"}, {firstPLUS, "", "+"},
    };
    for (const auto& c : cases) {
        v = c.input;
        c.routine();
        EXPECT_EQ(v, c.result) << c.input;
    }
}

TEST_F(TextEditTest, SwapsPassThroughScratch)
{
    // The two integer widths differ on purpose, since SWAP has to accept mixed types. The old
    // first value stays behind in TEMP, or in TEMPO for texts, replacing whatever was kept there.
    std::int32_t a = 3;
    std::int16_t b = 7;
    SWAP(a, b);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(TEMP, 3.0);
    std::string x = "x", y = "y";
    SWAPS(x, y);
    EXPECT_EQ(x, "y");
    EXPECT_EQ(y, "x");
    EXPECT_EQ(TEMPO, "x");
}

}  // namespace
}  // namespace vovevez
