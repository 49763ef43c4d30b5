// Section 3.8: the generator's records on fixed seeds for every level and type, its answer keys
// (complex conjugate roots) checked against the equation read back from the problem text, and the
// worked solutions by square roots, by completing the square and by the formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ImaginaryRootsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

// The numbers drawn: c(1),..,c(5) | AMT1,AMT2,AMT5 | X(1),X(2),X(3) | G(1) | a1,b1,c1
std::string drawnNow()
{
    // The five groups are the fourth field of the table. The last one, a1, b1 and c1, is filled in
    // only from level 5 on, where the formula is used; the rows of levels 1 to 4 have zeros there.
    std::string out;
    for (int n = 1; n <= 5; ++n) out += std::to_string(c(n)) + (n < 5 ? "," : "|");
    out += std::to_string(AMT1) + "," + std::to_string(AMT2) + "," + std::to_string(AMT5) + "|";
    for (int n = 1; n <= 3; ++n) out += std::to_string(X(n)) + (n < 3 ? "," : "|");
    // G(1) is a string and is empty at level 4, which leaves two bars side by side in the expected
    // text.
    return out + G(1) + "|" + std::to_string(a1) + "," + std::to_string(b1) + "," + std::to_string(c1);
}

// The split stops the hex escape before the 2, which is itself a hex digit and would be taken into
// it.
#define SQ "\x1E" "2\x1F"
// Kept as its own literal for the same reason: PM "10i" must not turn into a longer escape.
#define PM "\xB1"

// A right side of -k²·p gives the imaginary part k√p: 147=7²·3 becomes 7i√3. With an outer factor,
// 5(s-10)²+6500=0 is first divided to (s-10)²=-1300, so 10±10i√13. At level 4 type 2 the X values
// 2,3,5 mean (x-2)²=-(3²·5), and the constant is 4+45=49. altCPT is empty in each row, as one
// plus-minus key covers both roots.
const Case cases[] = {
    {1, 1, 11, "1,10,1,-10,0|13,0,11|0,0,0|s|0,0,0", "s" SQ "=-100", PM "10i", PM "10i", ""},
    {1, 2, 11, "1,10,1,-10,0|13,0,11|0,0,0|s|0,0,0", "s" SQ "+100=0", PM "10i", PM "10i", ""},
    // The example 4d²=-49: ±7i/2.
    {1, 3, 48, "2,7,2,-7,0|2,0,7|0,0,0|g|0,0,0", "4g" SQ "=-49", PM "7i\\2", PM "7i/2", ""},
    {1, 4, 11, "7,10,7,-10,0|13,0,11|0,0,0|s|0,0,0", "49s" SQ "+100=0", PM "10i\\7", PM "10i/7", ""},
    {2, 1, 65, "1,7,1,-7,4|11,0,13|0,0,0|n|0,0,0", "(n+4)" SQ "=-49", "-4" PM "7i", "-4" PM "7i", ""},
    // A negative shift gives a positive real part.
    {2, 2, 488, "1,7,1,-7,-4|3,0,3|0,0,0|j|0,0,0", "(j-4)" SQ "+49=0", "4" PM "7i", "4" PM "7i", ""},
    // k = 1: no coefficient before i.
    {3, 1, 11, "1,1,1,-1,0|13,0,11|0,0,0|s|0,0,0", "s" SQ "=-13", PM "i[13]", PM "isqr[13]", ""},
    {3, 2, 35, "1,7,1,-7,0|3,0,5|0,0,0|v|0,0,0", "v" SQ "+147=0", PM "7i[3]", PM "7isqr[3]", ""},
    {3, 3, 11, "1,10,1,-10,-10|13,1,11|0,0,0|s|0,0,0", "(s-10)" SQ "=-1300", "10" PM "10i[13]", "10" PM "10isqr[13]", ""},
    // The example (d+4)²+147=0: -4±7i√3.
    {3, 4, 130, "1,7,1,-7,4|3,1,7|0,0,0|f|0,0,0", "(f+4)" SQ "+147=0", "-4" PM "7i[3]", "-4" PM "7isqr[3]", ""},
    {3, 5, 11, "1,10,1,-10,-10|13,5,11|0,0,0|s|0,0,0", "5(s-10)" SQ "+6500=0", "10" PM "10i[13]", "10" PM "10isqr[13]", ""},
    {4, 1, 57, "1,-4,13,0,0|-4,0,0|2,3,0||0,0,0", "x" SQ "-4x+13=0", "2" PM "3i", "2" PM "3i", ""},
    // The example x²-4x+49=0: 2±3i√5.
    {4, 2, 57, "1,-4,49,0,0|-4,0,0|2,3,5||0,0,0", "x" SQ "-4x+49=0", "2" PM "3i[5]", "2" PM "3isqr[5]", ""},
    {5, 1, 11, "1,10,1,-10,-10|13,0,11|0,0,0|s|1,0,100", "s" SQ "+100=0", PM "10i", PM "10i", ""},
    {5, 2, 11, "1,10,1,-10,-10|13,0,11|0,0,0|s|1,0,100", "s" SQ "=-100", PM "10i", PM "10i", ""},
    {5, 3, 11, "7,10,7,-10,-10|13,0,11|0,0,0|s|49,0,100", "49s" SQ "+100=0", PM "10i\\7", PM "10i/7", ""},
    {5, 4, 11, "7,10,7,-10,-10|13,0,11|0,0,0|s|49,0,100", "49s" SQ "=-100", PM "10i\\7", PM "10i/7", ""},
    {6, 1, 11, "1,10,1,-10,-10|13,0,11|0,0,0|s|1,-20,200", "(s-10)" SQ "+100=0", "10" PM "10i", "10" PM "10i", ""},
    {6, 2, 65, "1,7,1,-7,4|11,0,13|0,0,0|n|1,8,65", "(n+4)" SQ "=-49", "-4" PM "7i", "-4" PM "7i", ""},
    {7, 1, 11, "1,10,1,-10,-10|13,0,11|0,0,0|s|1,0,1100", "s" SQ "+1100=0", PM "10i[11]", PM "10isqr[11]", ""},
    {7, 2, 6, "1,1,1,-1,-1|11,0,3|0,0,0|p|1,0,3", "p" SQ "=-3", PM "i[3]", PM "isqr[3]", ""},
    {8, 1, 11, "1,-4,8,0,0|0,0,-4|2,2,0|x|1,-4,8", "x" SQ "-4x+8=0", "2" PM "2i", "2" PM "2i", ""},
    {8, 2, 57, "1,-4,49,0,0|0,0,5|2,3,5|x|1,-4,49", "x" SQ "-4x+49=0", "2" PM "3i[5]", "2" PM "3isqr[5]", ""},
};

TEST_F(ImaginaryRootsTest, RecordsOnFixedSeeds)
{
    expectRecords(a308, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(TOPlevel, 8);
        const int types[] = {4, 2, 5, 2, 4, 2, 2, 2};
        EXPECT_EQ(maxTIPE, types[c.level - 1]);
        // The first two sentences end in a space and the third doesn't; the comparison depends on
        // it.
        EXPECT_EQ(INSTRUCTIONS, c.level <= 3   ? "Solve the equation using the square root property. "
                                : c.level == 4 ? "Solve by completing the square. "
                                               : "Solve the equation using the quadratic formula.");
    });
    // The intermediate forms of level 6, type 2, and none left for the next problem.
    buildFromTable(a308, cases, 6, 2);
    // The numbers of the forms run against the order of the work. (n+4)²=-49 is expanded to
    // n²+8n+16=-49 in EQuation3, moved to one side in EQuation2 and added up to n²+8n+65=0 in
    // EQuation1.
    EXPECT_EQ(EQuation2, "n" SQ "+8n+16+49=0");
    EXPECT_EQ(EQuation3, "n" SQ "+8n+16=-49");
    EXPECT_EQ(EQuation1, "n" SQ "+8n+65=0");
    // A level 5 problem uses neither intermediate form, so building one right after level 6 shows
    // that the earlier texts are cleared.
    build(a308, 5, 1, 3);
    EXPECT_TRUE(EQuation2.empty() && EQuation3.empty());
    // A request above the top level ends up at level 8, the value of TOPlevel.
    build(a308, 12, 1, 1);
    EXPECT_EQ(level, 8);
}

// Over many seeds per level and type, the equation read back from the problem has the key's two
// conjugate roots (sum -b/a and product c/a, exact) and a negative discriminant; at the formula
// levels the standard form and its intermediate forms are the same equation, with a1, b1, c1.
TEST_F(ImaginaryRootsTest, KeysAreTheRootsOfTheShownEquation)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_KEY_SEEDS", 250);
    const int types[] = {4, 2, 5, 2, 4, 2, 2, 2};
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a308, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                // Levels 4 and 8 write x. The table shows G(1) empty at level 4, so the letter
                // can't be taken from there.
                const char letter = lvl == 4 || lvl == 8 ? 'x' : G(1)[0];
                const auto q = testing::quadraticIn(PROBLEM, letter);
                ASSERT_TRUE(q.has_value());
                // The sum and product checks below divide by a, so a zero has to stop the test
                // first.
                ASSERT_FALSE(q->a == Exact(0));
                // Strictly negative: a discriminant of 0 would be a real double root, which has no
                // place in this section.
                EXPECT_LT((q->b * q->b - Exact(4) * q->a * q->c).num, 0);
                const auto roots = testing::plusMinusRootsOf(CPT);
                ASSERT_TRUE(roots.has_value());
                EXPECT_TRUE(roots->imaginary);
                // In p±qi the imaginary parts cancel in the sum, leaving 2p, and the product is
                // p²+q². For 2±3i√5 that is 4 and 4+45=49, matching x²-4x+49=0.
                EXPECT_EQ(roots->sum(), -q->b / q->a);
                EXPECT_EQ(roots->product(), q->c / q->a);
                const auto shown = testing::plusMinusRootsOf(ANS);
                ASSERT_TRUE(shown.has_value());
                // ANS and CPT differ in how they write radicals and fractions, so they are
                // compared by sum and product instead of as text.
                EXPECT_EQ(shown->product(), roots->product());
                EXPECT_EQ(shown->sum(), roots->sum());
                EXPECT_TRUE(altCPT.empty());
                if (lvl == 4 || lvl == 8) {
                    // An even, negative x-coefficient: the real part is 1 to 5.
                    EXPECT_TRUE(q->b.num <= -2 && q->b.num >= -10 && q->b.num % 2 == 0);
                }
                if (lvl >= 5) {
                    // Each form that is filled in must be the same equation as the problem, with
                    // equal coefficients and not just proportional ones.
                    for (const std::string* form : {&EQuation1, &EQuation2, &EQuation3}) {
                        // Which forms may be empty is settled after this loop, so an empty one is
                        // simply passed over here.
                        if (form->empty()) continue;
                        const auto same = testing::quadraticIn(*form, letter);
                        ASSERT_TRUE(same.has_value()) << *form;
                        EXPECT_TRUE(same->a == q->a && same->b == q->b && same->c == q->c) << *form;
                    }
                    EXPECT_TRUE(q->a == Exact(a1) && q->b == Exact(b1) && q->c == Exact(c1));
                    // EQuation2 exists at level 6 and nowhere else among the formula levels.
                    // Because the problems are built one after another, a text left from the
                    // previous problem would also fail here.
                    EXPECT_EQ(!EQuation2.empty(), lvl == 6);
                    // Only type 2 of level 6 has its constant on the right, as in (n+4)²=-49, and
                    // so needs the extra form before moving it over.
                    EXPECT_EQ(!EQuation3.empty(), lvl == 6 && type == 2);
                }
            }
        }
    }
}

// The byte that stands for the radical sign in the expected lines, shared by the solution tests
// below. As a string object it is joined with +, so the digits after it can't run into its escape.
const std::string rad = "\xD6";

TEST_F(ImaginaryRootsTest, WorkedSolutionByTheFormulaWithAFactoredRadicand)
{
    // With b=-4 the formula starts from -(-4)=4. The radicand is 16-196=-180, the minus sign
    // leaves the root as i, and 180=36·5 gives 6i√5. Dividing 4±6i√5 by 2 ends in 2±3i√5.
    buildFromTable(a308, cases, 8, 2);
    play(howtoa308);
    // The pieces are in drawing order, numerator before denominator. Once the 2 is cancelled the
    // last line has no fraction any more, so its equals sign is joined to the result, "=2±3i".
    EXPECT_EQ(solutionRuns(), "a=1b=-4c=49|-b" PM "|" + rad + "|b|2|-4ac|2a|-(-4)" PM "|" + rad + "|(-4)|2|-4(1)(49)|2(1)|=|4" PM "|" +
                                  rad + "|16-196|2|4" PM "|" + rad + "|-180|2|=|4" PM "i|" + rad + "|180|2|=|4" PM "i|" + rad + "|36|" +
                                  rad + "|5|2|=|4" PM "6i|" + rad + "|5|2|=|2(2" PM "3i|" + rad + "|5)|2(1)|=2" PM "3i|" + rad + "|5");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Identify the 3 coefficient values of a, b and c.", " Use the quadratic formula.",
                              " Substitute for a, b and c.", " Simplify.", " Simplify the radicand.",
                              "Replace the negative inside the radical with an i outside.", " Factor the radicand.",
                              " Simplify the radicand", " Factor the numerator and the denominator.", " Cancel."}));
}

// The intermediate forms are written before the formula; with b = 0 the common factor step is
// left out.
TEST_F(ImaginaryRootsTest, WorkedSolutionsByTheFormulaOfOtherForms)
{
    buildFromTable(a308, cases, 6, 2);
    play(howtoa308);
    std::vector<std::string> rows = boxRows();
    // The next check takes rows 1 to 4 by iterator, so there must be at least five; row 0 is left
    // out of it.
    ASSERT_GE(rows.size(), 5u);
    // Each rewriting of (n+4)²=-49 has a line of its own, and only after the last one are a, b and
    // c read off.
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.begin() + 5),
              (std::vector<std::string>{"n2+8n+16=-49", "n2+8n+16+49=0", "n2+8n+65=0", "a=1  b=8  c=65"}));
    EXPECT_EQ(rows.back(), "answer=-4" PM "7i");
    EXPECT_EQ(messages().front(), "Rewrite the equation into standard or general form. ");

    buildFromTable(a308, cases, 7, 2);
    play(howtoa308);
    // For p²=-3 the formula gives b²-4ac=-12, and √12 is √4·√3=2√3. The 0 from -b stays in front
    // through these stages, all in one row, and is gone from the final line.
    EXPECT_TRUE(hasRow("0" PM + rad + "-12 0" PM "i" + rad + "12 0" PM "i" + rad + "4" + rad + "3 0" PM "2i" + rad + "3"));
    EXPECT_EQ(boxRows().back(), "=" PM "i" + rad + "3");
    const std::vector<std::string> said = messages();
    EXPECT_EQ(said.back(), " Cancel.");
    // The numerator is only ±2i√3 over 2, so the 2 is cancelled directly without a factoring step.
    EXPECT_EQ(std::count(said.begin(), said.end(), " Factor the numerator and the denominator."), 0);

    // The standard form as given: no rewriting step.
    buildFromTable(a308, cases, 5, 1);
    play(howtoa308);
    EXPECT_EQ(messages().front(), " Identify the 3 coefficient values of a, b and c.");
}

// Square roots: the negative radicand turned into i outside, the split radicand keeping the
// left side of the line before it, and the root without coefficient when k is 1.
TEST_F(ImaginaryRootsTest, WorkedSolutionsBySquareRoots)
{
    buildFromTable(a308, cases, 3, 2);
    play(howtoa308);
    // 147 is split into 49·3 after the i has been taken out, and the left side √v² is repeated
    // until the root is simplified. The final line appears twice, once for simplifying and once
    // for solving, since v has no shift to move.
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"v2+147=0", "v2=-147", rad + "v2=" PM + rad + "-147",
                                                   rad + "v2=" PM "i" + rad + "147", rad + "v2=" PM "i" + rad + "49" + rad + "3",
                                                   "v=" PM "7i" + rad + "3", "v=" PM "7i" + rad + "3"}));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Solve the equation for v" SQ,
                              " Take the square root of each side. Note the use of the plus\\minus symbol.",
                              "Replace the negative inside the radical with an i outside.", " Simplify.", " Solve for v."}));

    buildFromTable(a308, cases, 3, 1);
    play(howtoa308);
    // In s²=-13 the factor k is 1. Neither a coefficient 1 before the radical nor a split √1√13
    // may be written, and this text would occur in both.
    EXPECT_FALSE(spelled("1" + rad));
    EXPECT_EQ(boxRows().back(), "s=" PM "i" + rad + "13");

    buildFromTable(a308, cases, 1, 3);
    play(howtoa308);
    // 4g²=-49 is divided by 4 first, so the root is taken of a fraction and gives ±7i/2.
    EXPECT_EQ(boxRows()[1], "g2=-49/4");
    EXPECT_TRUE(hasRow("g=" PM "7i/2"));

    buildFromTable(a308, cases, 2, 2);
    play(howtoa308);
    // From j-4=±7i the shift changes sign as it moves to the right, so the real part is +4.
    EXPECT_EQ(boxRows().back(), "j=4" PM "7i");
}

TEST_F(ImaginaryRootsTest, WorkedSolutionByCompletingTheSquare)
{
    buildFromTable(a308, cases, 4, 2);
    play(howtoa308);
    // Half of -4 is -2 and its square 4, so the right side is -49+4=-45. The minus sign becomes i
    // and 45=9·5 gives 3i√5; moving the -2 over yields 2±3i√5. The squaring and the completed
    // equation share one row.
    EXPECT_EQ(boxRows(), (std::vector<std::string>{
                             "x2-4x+49=0", "x2-4x=-49", "x2-4x  +?  =-49", "-4/2=-2", "(-2)2=+4  x2-4x+4=-49+4",
                             "(x-2)2=-45", rad + "(x-2)2=" PM + rad + "-45", rad + "(x-2)2=" PM "i" + rad + "45",
                             "x-2=" PM "i" + rad + "9" + rad + "5", "x-2=" PM "3i" + rad + "5", "x=2" PM "3i" + rad + "5"}));
    // Nine explanations go with eleven rows, so some steps write more than one line under a single
    // message.
    EXPECT_EQ(messages().size(), 9u);
    EXPECT_EQ(messages()[3], " Add R+4D to BOTH sides.");
}

TEST_F(ImaginaryRootsTest, EveryLevelAndTypePlaysToTheEndInsideTheBox)
{
    // The counts per level are the same as maxTIPE in the record test, so a new type has to be
    // added in both places.
    sweep(a308, howtoa308, {4, 2, 5, 2, 4, 2, 2, 2}, solutionSeeds(15));
}

TEST_F(ImaginaryRootsTest, Screenshots)
{
    // Uses the table row for x²-4x+49=0, whose steps by the formula are checked above.
    shootMidAndEnd(a308, howtoa308, 8, 2, 57, 6, "s308_level8_type2");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ImaginaryRootsTest, AnswersInTheNotationsStudentsWrite)
{
    // The place of i matters: 8i/5 is right but 8/5i is not, and neither is i8, while i may stand
    // before or after a radical. The minus sign must have left the radical, so √-11 is wrong, and
    // the real part has to come before the plus-minus sign. Both roots are required, written out
    // or joined by {pm}.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "8i,-8i", "right"},
        {1, 1, 1, "-8i,8i", "right"},
        {1, 1, 1, "{pm}i8", "wrong"},
        {1, 1, 1, "8i", "wrong"},
        {1, 3, 1, "8i/5,-8i/5", "right"},
        {1, 3, 1, "{pm}8/5i", "wrong"},
        {2, 1, 1, "10+8i,10-8i", "right"},
        {2, 1, 1, "8i{pm}10", "wrong"},
        {3, 2, 1, "{pm}8{sqrt}11{sqrt}i", "right"},
        {3, 2, 1, "8i{sqrt}11{sqrt},-8i{sqrt}11{sqrt}", "right"},
        {3, 2, 1, "{pm}8{sqrt}-11{sqrt}", "wrong"},
        {4, 1, 1, "3+4i,3-4i", "right"},
        {4, 1, 1, "3{pm}4", "wrong"},
    };
    testing::expectNotationVerdicts(a308, cases);
}

}  // namespace
}  // namespace vovevez
