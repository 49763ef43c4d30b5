// Section 3.6: the generator's records on fixed seeds for every level and type, its answer keys
// checked against the equation read back from the problem text, the worked solutions on fixed
// problems, and the two-type level passed through the lesson window.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"
#include "typed_check.h"
#include "solution_support.h"
#include "support/math_text_eval.h"

namespace vovevez {
namespace {

using RootsAndSquaresTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

// The numbers drawn: c(1),c(2),c(3),c(4),c(5) | AMT1,AMT2 | G(1) | c(0),Amt
std::string drawnNow()
{
    // Joins the drawn numbers into one line, so a single string comparison against the table tells
    // whether a seed still draws the same problem. The order of the groups is the format of the
    // table's fourth field, so changing either means changing both.
    std::string out;
    // Commas separate the five numbers and a bar closes the group, giving for example
    // "3,4,3,-4,0|" ahead of "7,0|m|0,0".
    for (int n = 1; n <= 5; ++n) out += std::to_string(c(n)) + (n < 5 ? "," : "|");
    out += std::to_string(AMT1) + "," + std::to_string(AMT2) + "|" + G(1) + "|" + std::to_string(c(0)) + "," +
           std::to_string(static_cast<int>(Amt));
    return out;
}

// The literal is split because a hex escape takes in each hex digit that follows it: "\x1E2" would
// be read as one escape instead of the byte 1E and the digit 2. The exponent stands between the
// two control bytes.
#define SQ "\x1E" "2\x1F"
// Being a macro of its own keeps the escape apart from what comes next. In PM "3[5]" the digit 3
// would otherwise be taken into the escape.
#define PM "\xB1"

// Fields are level, type, seed, the drawnNow string, PROBLEM, ANS, CPT and altCPT. In the level 1
// row with 3 and 4 drawn, the coefficients are 3²=9 and 4²=16, so the roots are ±4/3; ANS writes
// them with a backslash, CPT with a slash, and altCPT is CPT in the other order. At level 6,
// x²+6x-23=0 gives (x+3)²=32=16·2, hence Amt 16, AMT2 2 and the roots -3±4√2.
const Case cases[] = {
    {1, 1, 3, "1,7,1,-7,0|13,0|n|0,0", "n" SQ "=49", "-7,7", "-7,7", "7,-7"},
    {1, 2, 11, "1,10,1,-10,0|13,0|s|0,0", "s" SQ "-100=0", "-10,10", "-10,10", "10,-10"},
    // The example 9x²=16: the roots reduced, "\" in the shown answer.
    {1, 3, 5, "3,4,3,-4,0|7,0|m|0,0", "9m" SQ "=16", "-4\\3,4\\3", "-4/3,4/3", "4/3,-4/3"},
    {1, 4, 11, "7,10,7,-10,0|13,0|s|0,0", "49s" SQ "-100=0", "-10\\7,10\\7", "-10/7,10/7", "10/7,-10/7"},
    {2, 1, 135, "1,4,1,-4,7|2,0|m|0,0", "(m+7)" SQ "=16", "-11,-3", "-11,-3", "-3,-11"},
    // A root of 0.
    {2, 2, 17, "1,4,1,-4,-4|2,0|d|0,0", "(d-4)" SQ "-16=0", "0,8", "0,8", "8,0"},
    {2, 3, 11, "7,10,7,-10,-10|13,0|s|0,0", "(7s-10)" SQ "=100", "0,20\\7", "0,20/7", "20/7,0"},
    {2, 4, 1242, "2,3,2,-3,2|13,0|j|0,0", "(2j+2)" SQ "-9=0", "-5\\2,1\\2", "-5/2,1/2", "1/2,-5/2"},
    // No coefficient before a radical of 1·√p.
    {3, 1, 11, "1,1,1,-1,0|13,0|s|0,0", "s" SQ "=13", PM "[13]", PM "sqr[13]", ""},
    {3, 2, 63, "1,3,1,-3,0|5,0|j|0,0", "j" SQ "-45=0", PM "3[5]", PM "3sqr[5]", ""},
    {3, 3, 11, "1,10,1,-10,-10|13,1|s|0,0", "(s-10)" SQ "=1300", "10" PM "10[13]", "10" PM "10sqr[13]", ""},
    {3, 4, 179, "1,3,1,-3,7|5,1|f|0,0", "(f+7)" SQ "-45=0", "-7" PM "3[5]", "-7" PM "3sqr[5]", ""},
    {3, 5, 179, "1,3,1,-3,7|5,3|f|0,0", "3(f+7)" SQ "-135=0", "-7" PM "3[5]", "-7" PM "3sqr[5]", ""},
    {4, 1, 35, "1,-1,1,7,0|6,0||0,0", "x" SQ "+6x", "9", "9", ""},
    {4, 2, 7, "1,-8,1,-2,0|-10,0||0,0", "x" SQ "-10x", "x-5", "x-5", ""},
    // Levels 5 and 6 choose no type.
    {5, 0, 102, "1,2,1,4,0|6,0|x|0,0", "x" SQ "+6x+8=0", "-4,-2", "-2,-4", "-4,-2"},
    {5, 0, 36, "1,4,1,4,0|8,0|x|0,0", "x" SQ "+8x+16=0", "-4,-4", "-4,-4", "-4,-4"},
    {6, 0, 1864, "6,1,8,2,0|6,2||-23,16", "x" SQ "+6x-23=0", "-3" PM "4[2]", "-3" PM "4sqr[2]", ""},
    {6, 0, 2385, "6,1,2,1,0|6,2||41,-16", "x" SQ "+6x+41=0", "no", "no", ""},
    {6, 0, 975, "-10,1,4,9,0|-10,5||20,1", "x" SQ "-10x+20=0", "5" PM "[5]", "5" PM "sqr[5]", ""},
};

TEST_F(RootsAndSquaresTest, RecordsOnFixedSeeds)
{
    // The trailing space belongs to the expected text. Level 3 shows this sentence alone and still
    // ends in the space, because its plus-minus answer needs no sentence about commas.
    const std::string squareRoot = "Solve the equation using the square root property. ";
    // The checks read globals such as INSTRUCTIONS, so they hold only while the case's own problem
    // is the current one. The parameter c hides the function c(n) inside the lambda.
    expectRecords(a306, cases, drawnNow, [&](const Case& c) {
        EXPECT_EQ(TOPlevel, 6);
        // One entry per level, indexed by level - 1. The zeros say that maxTIPE is 0 at levels 5
        // and 6, which matches the type 0 in their rows.
        const int types[] = {4, 4, 5, 2, 0, 0};
        EXPECT_EQ(maxTIPE, types[c.level - 1]);
        switch (c.level) {
        case 1:
        case 2:
            EXPECT_EQ(INSTRUCTIONS, squareRoot + "Separate each solution with a comma.");
            break;
        case 3:
            EXPECT_EQ(INSTRUCTIONS, squareRoot);
            break;
        case 4:
            // Type 1 asks for the number, such as 9 for x²+6x, and type 2 for the binomial, such
            // as x-5 for x²-10x.
            EXPECT_EQ(INSTRUCTIONS, c.type == 1 ? "What must be added to complete the square?"
                                                : "What binomial results when you complete the square?");
            break;
        default:
            EXPECT_EQ(INSTRUCTIONS, "Solve by completing the square. Type no if there are no real solutions.");
        }
    });
    // A level above the top one is brought down to TOPlevel: asking for 8 builds a level 6
    // problem.
    build(a306, 8, 0, 1);
    EXPECT_EQ(level, 6);
}

// The roots of a comparison key "r1,r2" as exact fractions.
std::vector<Exact> rootsOf(const std::string& key)
{
    std::vector<Exact> roots;
    const auto comma = key.find(',');
    // A key without a comma gives an empty list, which the caller's check for exactly two roots
    // then reports.
    if (comma == std::string::npos) return roots;
    // Splits at the first comma, so "-5/2,1/2" gives the fractions -5/2 and 1/2. A part that can't
    // be read is left out, and the caller notices it because fewer than two roots come back.
    for (const std::string& part : {key.substr(0, comma), key.substr(comma + 1)})
        if (const auto value = testing::exactComparisonValue(part)) roots.push_back(*value);
    return roots;
}

// Over many seeds per level and type, the key is right for the equation read back from the
// problem: the two roots have the sum -b/a and the product c/a; "no" exactly when the
// discriminant is negative; at level 4 the added term completes the square and the binomial
// squared gives back the expression plus that term.
TEST_F(RootsAndSquaresTest, KeysAreRightForTheShownEquation)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_KEY_SEEDS", 250);
    // Levels 5 and 6 have 1 here, not the 0 of maxTIPE, so that the type loop still runs once for
    // them.
    const int types[] = {4, 4, 5, 2, 1, 1};
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                // The loop's type 1 at levels 5 and 6 only counts the pass; the generator is given
                // type 0 there, as in the table.
                build(a306, lvl, lvl >= 5 ? 0 : type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << CPT);
                // Level 4 shows an expression without an equals sign and asks for a term or a
                // binomial, so it is checked by substituting numbers for x and never reaches the
                // root checks below.
                if (lvl == 4) {
                    // x² + bx: the term k with b² = 4k, or the binomial x + b/2.
                    const auto at = [](const std::string& text, std::int64_t x) {
                        return testing::exactValue(text, {{'x', Exact(x)}});
                    };
                    const auto zero = at(PROBLEM + "+0", 0), one = at(PROBLEM, 1), minusOne = at(PROBLEM, -1);
                    ASSERT_TRUE(zero && one && minusOne);
                    // For x²+bx the values at 1 and -1 are 1+b and 1-b, so half their difference
                    // is b. With x²+6x they are 7 and -5, and 12/2 gives 6.
                    const Exact b = (*one - *minusOne) / Exact(2);
                    EXPECT_FALSE(b == Exact(0));
                    EXPECT_EQ(b.den, 1);
                    // An even b makes half of it a whole number, so neither the added term nor the
                    // binomial contains a fraction.
                    EXPECT_EQ(b.num % 2, 0);
                    if (type == 1) {
                        EXPECT_EQ(testing::exactValue(CPT), b * b / Exact(4));
                    } else {
                        // The square of x+k and x²+bx+b²/4 differ by a linear expression at most,
                        // so agreeing at two points makes them equal everywhere. For x²-10x and
                        // x-5 at x=3: (-2)²=4 and -21+25=4. The wrong sign, x+5, would give 64.
                        for (std::int64_t x : {-2, 3}) {
                            const auto binomial = at(CPT, x), expression = at(PROBLEM, x);
                            ASSERT_TRUE(binomial && expression);
                            EXPECT_EQ(*binomial * *binomial, *expression + b * b / Exact(4));
                        }
                    }
                    continue;
                }
                // Levels 1 to 3 write the unknown with the drawn letter. Levels 5 and 6 always
                // write x, and at level 6 the table shows G(1) empty, so it can't supply the
                // letter there.
                const char letter = lvl <= 3 ? G(1)[0] : 'x';
                const auto q = testing::quadraticIn(PROBLEM, letter);
                ASSERT_TRUE(q.has_value());
                // This has to stop the test, since the sum and product checks at the end divide by
                // a.
                ASSERT_FALSE(q->a == Exact(0));
                // Worked out with exact fractions, so its sign is not affected by rounding. For
                // x²+6x+41=0 it is 36-164=-128.
                const Exact discriminant = q->b * q->b - Exact(4) * q->a * q->c;
                // The key "no" is accepted only at level 6 and only with a negative discriminant.
                // The opposite direction is covered after this block, where each other key needs a
                // discriminant of at least 0.
                if (CPT == "no") {
                    EXPECT_EQ(lvl, 6);
                    EXPECT_LT(discriminant.num, 0);
                    EXPECT_EQ(ANS, "no");
                    continue;
                }
                // Zero is allowed because a double root is a valid problem: x²+8x+16=0 gives
                // 64-64=0 and the key "-4,-4".
                EXPECT_GE(discriminant.num, 0);
                Exact sum, product;
                // At these levels the key is a single plus-minus expression, so its sum and
                // product are taken from that form instead of from a pair split at a comma.
                if (lvl == 3 || lvl == 6) {
                    const auto roots = testing::plusMinusRootsOf(CPT);
                    ASSERT_TRUE(roots.has_value());
                    // The radicand is the prime, never a square.
                    EXPECT_GE(roots->radicand, 2);
                    EXPECT_FALSE(roots->imaginary);
                    sum = roots->sum();
                    product = roots->product();
                    // ANS writes the radical as [2] and CPT as sqr[2]. Comparing the products
                    // shows that both notations describe the same roots: -3±4√2 gives 9-32=-23
                    // either way.
                    EXPECT_EQ(testing::plusMinusRootsOf(ANS)->product(), product);
                    // One plus-minus expression covers both roots, so there is no second order to
                    // accept.
                    EXPECT_TRUE(altCPT.empty());
                } else {
                    const std::vector<Exact> roots = rootsOf(CPT);
                    // The size must be settled before the two elements are used below.
                    ASSERT_EQ(roots.size(), 2u);
                    sum = roots[0] + roots[1];
                    product = roots[0] * roots[1];
                    std::string shown = CPT;
                    // ANS differs from CPT in its fraction sign: "-4/3,4/3" is shown as
                    // "-4\3,4\3".
                    for (char& ch : shown)
                        if (ch == '/') ch = '\\';
                    const std::string reversed = CPT.substr(CPT.find(',') + 1) + "," + CPT.substr(0, CPT.find(','));
                    // Level 5 shows the roots in the opposite order to its key: CPT "-2,-4" goes
                    // with ANS "-4,-2". At levels 1 and 2 both have the same order.
                    EXPECT_EQ(ANS, lvl == 5 ? reversed : shown);
                    EXPECT_EQ(altCPT, reversed);
                }
                // For ax²+bx+c=0 the sum -b/a and the product c/a fix the pair of roots whatever
                // their order. (2j+2)²-9=0 is 4j²+8j-5=0, and -5/2 and 1/2 have the sum -2 and the
                // product -5/4.
                EXPECT_EQ(sum, -q->b / q->a);
                EXPECT_EQ(product, q->c / q->a);
                // Keeps these letters from being drawn as the unknown at levels 1 to 3. At levels
                // 5 and 6 the letter is the fixed x, which passes anyway.
                EXPECT_EQ(std::string("abchiloqrz").find(letter), std::string::npos);
            }
        }
    }
}

TEST_F(RootsAndSquaresTest, TypedAnswers)
{
    // The problem is 9m²=16. Both orders of the roots count as right, while ±16/9 is the value of
    // m² with the square root not yet taken.
    buildFromTable(a306, cases, 1, 3);
    EXPECT_EQ(verdictOn("-4/3,4/3"), "right");
    EXPECT_EQ(verdictOn("4/3,-4/3"), "right");
    EXPECT_EQ(verdictOn("-16/9,16/9"), "wrong");
    // This seed gives x²+6x+41=0, whose discriminant is negative, so the word itself is the right
    // answer.
    build(a306, 6, 0, 2385);
    EXPECT_EQ(verdictOn("no"), "right");
}

// The steps of each level on a fixed problem: the lines printed and the explanations.
TEST_F(RootsAndSquaresTest, WorkedSolutions)
{
    // The field runs holds the printed pieces joined by bars, and messages holds the explanations
    // in the order they appear.
    struct Played {
        int level, type;
        std::uint64_t seed;
        std::string runs;
        std::vector<std::string> messages;
    };
    const std::string root = " Take the square root of each side. Note the use of the plus\\minus symbol.";
    const std::string rad = "\xD6";
    // A raised 2 and a radical sign are pieces of their own, so 9m²=16 reads "9m|2|=16". The level
    // 3 problem goes from 3(f+7)²=135 to (f+7)²=45, splits √45 into √9·√5 and ends in -7±3√5.
    const Played played[] = {
        {1, 4, 5, "9m|2|=16|m|2|=16/9|" + rad + "|m|2|=" PM "|" + rad + "|16/9|m=" PM "4/3|m=-4/3,4/3",
         {" Solve the equation for m" SQ, root, " Simplify both sides."}},
        {2, 3, 1242,
         "(2j+2)|2|=9|" + rad + "|(2j+2)|2|=" PM "|" + rad + "|9|2j+2=" PM "3|2j=-2" PM "3|2j=-2-3,-2+3|2j=-5,1|"
         "j=-5/2,1/2|j=-5/2,1/2",
         {" The equation is solved for (2j+2)" SQ, root, " Simplify both sides.", " Solve for j."}},
        {3, 5, 179,
         "3(f+7)|2|-135=0|3(f+7)|2|=135|(f+7)|2|=45|" + rad + "|(f+7)|2|=" PM "|" + rad + "|45|f+7=" PM "|" + rad +
             "|45|f+7=" PM "|" + rad + "|9|" + rad + "|5|f+7=" PM "3|" + rad + "|5|f=-7" PM "3|" + rad + "|5",
         {" Solve the equation for (f+7)", root, " Simplify both sides.", " Solve for f."}},
        {4, 1, 35, "x|2|+6x+?|6/2=3|(+3)|2|=+9|x|2|+6x+9|(x+3)(x+3)|(x+3)|2|=9",
         {" We want to add a term to the expression which has 2 terms (a binomial) to make it a Perfect-Square "
          "Trinomial.",
          " Start with 1\\2 of the coefficient of x.", " Square the result.",
          " Add the term R+9D to make the Perfect-Square Trinomial.", " The trinomial can be factored.",
          " The trinomial written as a binomial squared.", " The term that must be added is:R+9D"}},
    };
    for (const Played& want : played) {
        SCOPED_TRACE(::testing::Message() << "level " << want.level << " type " << want.type);
        // The seed is given directly because not all of these problems have a row in the table;
        // level 1 type 4 with seed 5, for one, does not.
        buildFresh(a306, want.level, want.type, want.seed);
        play(howtoa306);
        EXPECT_EQ(solutionRuns(), want.runs);
        EXPECT_EQ(messages(), want.messages);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
}

// Level 5: the completed square is written one row up, beside the squared half; the number added
// is red on both sides.
TEST_F(RootsAndSquaresTest, CompletingTheSquareOfAFactorableTrinomial)
{
    // Two rows have level 5 and type 0. The expected lines are those of the first one, x²+6x+8=0,
    // so the order of the rows in the table matters to this test.
    buildFromTable(a306, cases, 5, 0);
    // Has to be set before the solution is played, since the red pieces checked at the end come
    // from that run.
    Color = "yes";
    play(howtoa306);
    // Half of 6 is 3 and its square 9, so the right side becomes -8+9=1. The root is then a plain
    // ±1, and -3+1 and -3-1 give -2 and -4, written last in the order of ANS.
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"x2+6x+8=0", "x2+6x=-8", "x2+6x  +?  =-8", "6/2=3",
                                                   "(+3)2=+9  x2+6x+9=-8+9", "(x+3)2= 1", "\xD6(x+3)2=\xB1\xD6" "1",
                                                   "x+3=\xB1" "1", "x=-3\xB1" "1", "x=-3+1,-3-1", "x=-4,-2"}));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " Transpose the constant term to the right side. Complete the square on the leftside.",
                              " Start with 1\\2 of the coefficient of x.", " Square the result.",
                              " Add R+9D to BOTH sides.",
                              " Write the leftside as a binomial square. Simplify the rightside.",
                              " Take the square root of each side. Note the use of the plus\\minus symbol.",
                              " Simplify both sides.", " Solve for x."}));
    const std::vector<std::string> red = redPieces();
    // The checks below index up to the fourth red entry, so the size is asserted first.
    ASSERT_GE(red.size(), 4u);
    EXPECT_EQ(red[1], "+?");
    // The three +9 are the result of squaring 3, the term added on the left and the one added on
    // the right, all in the same row of the box.
    EXPECT_EQ(red[3], "+9,+9,+9");
}

// Level 6: the radical split when the square under it is not 1, left whole when it is, and the
// early end when the radicand is negative.
TEST_F(RootsAndSquaresTest, CompletingTheSquareWithRadicalsOrNoRealRoots)
{
    const std::string root = " Take the square root of each side. Note the use of the plus\\minus symbol.";
    // Shared by the first and the last problem here, which both begin with x²+6x: half of 6
    // squared is the 9 in the text. The two spaces before the 9 are part of the expected message.
    const std::vector<std::string> start = {" Transpose the constant term.", " Complete the square. Add  9 to both sides.",
                                            " Write the leftside as a binomial square. Simplify the rightside.", root};
    // The seeds are named because the table has three rows for level 6 type 0, which level and
    // type alone can't tell apart.
    buildFresh(a306, 6, 0, 1864);
    play(howtoa306);
    // 23+9=32 is split into 16·2, so √16 comes out as 4. The last line is written twice, and "
    // Solve for x." is accordingly expected twice among the messages.
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"x2+6x-23=0", "x2+6x=23", "x2+6x+9=23+9", "(x+3)2=32",
                                                   "\xD6(x+3)2=\xB1\xD6" "32", "x+3=\xB1\xD6" "32",
                                                   "x+3=\xB1\xD6" "16\xD6" "2", "x+3=\xB1" "4\xD6" "2",
                                                   "x=-3\xB1" "4\xD6" "2", "x=-3\xB1" "4\xD6" "2"}));
    std::vector<std::string> want = start;
    for (const char* more : {" Simplify. On the leftside the radical and the square cancel each other.", " Solve for x.",
                             " Solve for x."})
        want.push_back(more);
    EXPECT_EQ(messages(), want);

    buildFresh(a306, 6, 0, 975);
    play(howtoa306);
    // In x²-10x+20=0 the right side is -20+25=5, with no square factor above 1. A split would
    // write √1√5, so no line may begin that way.
    EXPECT_FALSE(spelled("x-5=\xB1\xD6" "1"));
    EXPECT_TRUE(hasRow("x=5\xB1\xD6" "5"));

    buildFresh(a306, 6, 0, 2385);
    play(howtoa306);
    // Here -41+9 is -32. The square root step is still explained, then the solution stops and its
    // last two rows are the closing line and the answer.
    const std::vector<std::string> rows = boxRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2], "end of solution");
    EXPECT_EQ(rows.back(), "answer=no");
    // Assigning start again drops the messages that were added for the first problem.
    want = start;
    want.push_back(" There are no real solutions because the radicand is negative.");
    EXPECT_EQ(messages(), want);
}

TEST_F(RootsAndSquaresTest, EveryLevelAndTypePlaysToTheEndInsideTheBox)
{
    // The list gives the number of types per level, with 1 for levels 5 and 6, where maxTIPE
    // itself is 0.
    sweep(a306, howtoa306, {4, 4, 5, 2, 1, 1}, solutionSeeds(15));
}

TEST_F(RootsAndSquaresTest, Screenshots)
{
    shootMidAndEnd(a306, howtoa306, 5, 0, 102, 4, "s306_level5");
}

// Through the lesson window: the level with two types, entered from the level before (whose five
// types are still counted), is passed by one right answer of each type.
class RootsAndSquaresLessonTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        // The base class goes first, so that signing in happens with its set-up already done.
        TemporaryFolderTest::SetUp();
        testing::signInToAFreshLesson("3.6 Solve Quadratic Equations By Roots/Squares.");
        CHAPter = 3;
        SECT = 6;
        lessonX = 6;
    }
};

TEST_F(RootsAndSquaresLessonTest, TheTwoTypeLevelIsPassedByOneRightAnswerOfEach)
{
    // Starting at level 3 matters: it leaves maxTIPE at 5, the count that must not carry over to
    // level 4.
    level = 3;
    LF->Show();
    platform::DoEvents();
    ASSERT_EQ(level, 3);
    ASSERT_EQ(maxTIPE, 5);
    ASSERT_TRUE(LF->PicLEVEL(4).click());
    // The events waiting after the click are handled before level and maxTIPE are read.
    platform::DoEvents();
    ASSERT_EQ(level, 4);
    // If the count stayed at 5, right answers to two types would not be enough to pass the level.
    ASSERT_EQ(maxTIPE, 2);

    // The result is a set, so the two types may come in either order, but both have to come.
    EXPECT_EQ(testing::answerLevelRightInTheWindow(4, 2), (std::set<int>{1, 2}));
    ASSERT_FALSE(platform::DialogScript::shown().empty());
    // Only the last dialog is compared, so the one that ends the run must be the message for
    // passing level 4; the lesson then moves on to level 5.
    EXPECT_EQ(platform::DialogScript::shown().back().prompt, testing::levelPassedMessage(4));
    EXPECT_EQ(level, 5);
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(RootsAndSquaresTest, AnswersInTheNotationsStudentsWrite)
{
    // Each row is level, type, seed, the typed text and the verdict; this local array hides the
    // table of the same name. A pair of {sqrt} marks encloses the radicand. Level 3 takes the two
    // roots written out although its key is one plus-minus expression, and level 1 takes {pm}8
    // although its key is a pair. One root of two is wrong, except for a double root.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "8,-8", "right"},
        {1, 1, 1, "{pm}8", "right"},
        {1, 1, 1, "8", "wrong"},
        {2, 1, 1, "18,2", "right"},
        {2, 1, 1, "-18,-2", "wrong"},
        {3, 1, 1, "{sqrt}11{sqrt},-{sqrt}11{sqrt}", "right"},
        {3, 1, 1, "-{sqrt}11{sqrt},{sqrt}11{sqrt}", "right"},
        {3, 1, 1, "{sqrt}11{sqrt}", "wrong"},
        {3, 1, 1, "{pm}11", "wrong"},
        {5, 0, 1, "-8,6", "right"},
        {5, 0, 1, "8,-6", "wrong"},
        {5, 0, 2, "8", "right"},  // a double root once
        {5, 0, 2, "8,8", "right"},
        {5, 0, 2, "8,-8", "wrong"},
    };
    testing::expectNotationVerdicts(a306, cases);
}

}  // namespace
}  // namespace vovevez
