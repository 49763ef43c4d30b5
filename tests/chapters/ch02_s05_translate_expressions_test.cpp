// Section 2.5, translating verbal expressions and sentences: the records on fixed seeds, every
// phrase row against a hand-written pattern of its words and its answer, the nested phrases by
// their meaning, the sentences solved by the number they were built from, and the worked
// solution's rows and steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>

#include "chapters/ch02/ch02.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using TranslateExpressionsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Strings = std::vector<std::string>;
using platform::CStr;

// The numbers drawn, as the table writes them: X(1..4) | XY(1..4) | v9 | TIPE2
std::string drawnNow()
{
    std::string o;
    // The separator after the fourth value is a bar instead of a comma, so each group closes
    // itself. The first table row reads "8,2,4,6|8;2;4;6||0": four numbers, four texts, an empty
    // v9 between two bars, then TIPE2.
    for (int n = 1; n <= 4; ++n) o += CStr(X[n]) + (n < 4 ? "," : "|");
    for (int n = 1; n <= 4; ++n) o += XY[n] + (n < 4 ? ";" : "|");
    return o + v9 + "|" + CStr(TIPE2);
}

// Each row holds the level, the type, the seed (level times 100 plus type, so level 6 type 12 uses
// 612), the draws in the form of drawnNow, the PROBLEM text, ANS and then CPT. The two answers
// differ only in notation: ANS has a backslash for division and \x1E...\x1F around raised text,
// where CPT has "/" and "^{...}". A backtick in the problem marks where the worked solution splits
// the phrase. The literal is broken after \x1E because a hex escape would otherwise swallow the
// digit that follows it.
const Case cases[] = {
    {1, 1, 101, "8,2,4,6|8;2;4;6||0", "8 increased by`2", "8+2", "8+2", ""},
    {1, 2, 102, "2,6,5,-6|2;6;5;-6||0", "2 decreased by`6", "2-6", "2-6", ""},
    {1, 3, 103, "2,7,3,-3|2;7;3;-3||0", "2 more than`7", "7+2", "7+2", ""},
    {1, 4, 104, "4,2,9,-4|4;2;9;-4||0", "4 less than`2", "2-4", "2-4", ""},
    {1, 5, 105, "7,4,2,-5|7;4;2;-5||0", "7 times`4", "7(4)", "7(4)", ""},
    {1, 6, 106, "3,7,6,8|3;7;6;8||0", "3 multiplied by`7", "3(7)", "3(7)", ""},
    {1, 7, 107, "3,5,6,8|3;5;6;8||0", "twice`the sum of`3 and 5", "2(3+5)", "2(3+5)", ""},
    {1, 8, 108, "8,2,9,-2|8;2;9;-2||0", "twice`the difference between`8 and 2", "2(8-2)", "2(8-2)", ""},
    {1, 9, 109, "7,8,6,-6|7;8;6;-6||0", "the sum of`7 and 8", "7+8", "7+8", ""},
    {1, 10, 110, "6,3,5,3|6;3;5;3||0", "the total of`6 and 3", "6+3", "6+3", ""},
    {1, 11, 111, "9,6,3,7|9;6;3;7||0", "the difference between`9 and 6", "9-6", "9-6", ""},
    {1, 12, 112, "5,8,7,7|5;8;7;7||0", "the square of 5", "5\x1E" "2\x1F", "5^{2}", ""},
    {1, 13, 113, "7,8,6,-5|7;8;6;-5||0", "the cube of 7", "7\x1E" "3\x1F", "7^{3}", ""},
    {1, 14, 114, "5,2,8,-5|5;2;8;-5||0", "the product of`5 and 2", "5(2)", "5(2)", ""},
    {1, 15, 115, "4,5,8,9|4;5;8;9||0", "the quotient of`4 and 5", "4\\5", "4/5", ""},
    {1, 16, 116, "8,4,3,-4|8;4;3;-4||0", "the ratio of`8 and 4", "8\\4", "8/4", ""},
    {1, 17, 117, "4,5,8,3|4;5;8;3||0", "4 divided by`5", "4\\5", "4/5", ""},
    {1, 18, 118, "5,3,2,-6|5;3;2;-6||0", "5 minus`3", "5-3", "5-3", ""},
    {1, 19, 119, "3,2,4,-2|3;2;4;-2||0", "3 added to`2", "2+3", "2+3", ""},
    {1, 20, 120, "2,8,4,9|2;8;4;9||0", "2 subtracted from`8", "8-2", "8-2", ""},
    {2, 4, 204, "2,9,2,-8|n;9;2;-8||0", " a number n less than`9", "9-n", "9-n", ""},
    {2, 14, 214, "3,2,7,-2|n;2;7;-2||0", "the product of` a number n and 2", "n(2)", "n(2)", ""},
    {2, 17, 217, "8,4,2,6|n;4;2;6||0", " a number n divided by`4", "n\\4", "n/4", ""},
    {3, 1, 301, "9,2,3,-7|9;2;3;-7|2-3|11", "9 increased by`the difference between`2 and 3", "9+2-3", "9+2-3", ""},
    {3, 2, 302, "6,3,4,-4|6;3;4;-4|2(3+4)|7", "6 decreased by`twice`the sum of`3 and 4", "6-2(3+4)", "6-2(3+4)", ""},
    {3, 3, 303, "3,4,5,-4|3;4;5;-4|4\x1E" "2\x1F" "|12", "3 more than`the square of 4", "4\x1E" "2\x1F" "+3", "4^{2}+3", ""},
    {4, 2, 402, "7,9,8,4|n;9;8;4|9+8|9", " a number n decreased by`the sum of`9 and 8", "n-(9+8)", "n-(9+8)", ""},
    {5, 4, 504, "6,4,3,-8|n;n;3;-8|n\x1E" "2\x1F" "|12", " a number n less than`the square of  the number n", "n\x1E" "2\x1F" "-n", "n^{2}-n", ""},
    {5, 5, 505, "6,7,6,2|n;n;6;2|n+6|10", " a number n times`the total of` the number n and 6", "n(n+6)", "n(n+6)", ""},
    {6, 1, 601, "4,8,6,-2|n;8;6;-2||0", " a number n increased by`8`is -2", "n+8=-2", "n+8=-2", ""},
    {6, 7, 607, "9,7,5,-4|n;7;5;-4||0", "twice`the sum of` a number n and 7`is -4", "2(n+7)=-4", "2(n+7)=-4", ""},
    {6, 12, 612, "5,6,2,3|n;6;2;3||0", "the square of  a number n`is 3", "n\x1E" "2\x1F" "=3", "n^{2}=3", ""},
    {6, 17, 617, "4,5,4,3|n;5;4;3||0", " a number n divided by`5`is 3", "n\\5=3", "n/5=3", ""},
    {7, 1, 701, "80,5,9,-2|4;5;9;-2||0", "Split the number  80 into two parts. If  the first part is n, What is the other part ?", "80-n", "80-n", ""},
    {7, 2, 702, "180,3,5,-6|6;3;5;-6||0", "The sum of two numbers is  180. If the smaller number is n, what is the larger number ?", "180-n", "180-n", ""},
    {7, 3, 703, "1750,2,7,2|7;2;7;2||0", "You invest $ 1750 part , n , at  2% and the rest at  7%. How much is invested at  7%?", "1750-n", "1750-n", ""},
    {7, 4, 704, "44,10,41,31|9;7;5;6||0", "You need  44 Liters of a  31% acid solution. If you use n Liters from a   10%, how many Liters would you take from a  41% solution?", "44-n", "44-n", ""},
    {7, 5, 705, "6,5,2,5|2;5;2;5||0", "A  6 foot board is cut into 2 pieces. If the first piece is n feet, how big is the other piece that's left?", "6-n", "6-n", ""},
    {7, 6, 706, "20,8,6,-4|5;8;6;-4||0", "A student leaves home with $ 20 and spends n dollars. How much money is left?", "20-n", "20-n", ""},
    {7, 7, 707, "32,12,54,-3|8;3;9;-3||0", "You mix n Liters of a  32% acid solution with 54 less Liters of  a 12% acid solution. What is the 12% amount?", "n-54", "n-54", ""},
    {7, 8, 708, "32,20,207,-3|8;5;9;-3||0", "You invest some money , n , at  32% and $ 207 less at 20%. How much is invested at  20%?", "n-207", "n-207", ""},
    {7, 9, 709, "4,3,18,-6|4;3;9;-6||0", "A board is cut into 2 pieces. If the smaller piece is  18 feet less than the larger. If the larger is n feet, how big is the smaller piece?", "n-18", "n-18", ""},
    {7, 10, 710, "2,9,3,-9|2;9;3;-9||0", "A student  is  3 younger than her brother. If the brother is n years old, how old is the student ?", "n-3", "n-3", ""},
    {8, 1, 801, "4,6,8,-4|4;6;8;-4||0", "The sum of 3 consecutive integers is  12", "n+n+1+n+2=12", "n+n+1+n+2=12", ""},
    {8, 2, 802, "13,8,9,-2|6;8;9;-2||0", "The sum of 3 consecutive ODD integers is  39", "n+n+2+n+4=39", "n+n+2+n+4=39", ""},
    {8, 3, 803, "18,8,5,-5|9;8;5;-5||0", "The sum of 3 consecutive EVEN integers is  54", "n+n+2+n+4=54", "n+n+2+n+4=54", ""},
    {8, 4, 804, "6,7,4,-5|6;7;4;-5||0", "The difference between a number n and  6 is -11", "n-6=-11", "n-6=-11", ""},
    {8, 5, 805, "6,5,9,-7|6;5;9;-7||0", "The difference between 6 and a number n is  13", "6-n=13", "6-n=13", ""},
    {8, 6, 806, "8,4,3,-9|8;4;3;-9||0", "The product of  8 and a number n is -72", "8n=-72", "8n=-72", ""},
    {8, 7, 807, "-72,3,8,-9|8;3;8;-9||0", "The quotient of -72 and a number n  is  8", "-72\\n=8", "-72/n=8", ""},
    {8, 8, 808, "8,9,3,24|8;9;3;-8||0", "The quotient of a number n and  8 is  3", "n\\8=3", "n/8=3", ""},
    {8, 9, 809, "6,3,7,4|6;3;7;4||0", " 6 less than  3 times a number n is  6", "3n-6=6", "3n-6=6", ""},
    {8, 10, 810, "2,5,4,-3|2;5;4;-3||0", " 2 times the sum of a number n and 5 is  4", "2(n+5)=4", "2(n+5)=4", ""},
    {8, 11, 811, "5,4,5,7|5;4;5;7||0", " 5 times the sum of twice a number n and 4 is  90", "5(2n+4)=90", "5(2n+4)=90", ""},
    {8, 12, 812, "9,2,7,-8|9;2;7;-8||0", "-162 is 9 times the difference of twice a number n and 2", "-162=9(2n-2)", "-162=9(2n-2)", ""},
};

// Compared character by character, so the leading blank, the blank before the first \r and the
// indents after each \r all count. Levels 1 to 5 share this text.
const std::string expressionInstructions =
    " Translate into a variable expression. \r   DO NOT compute. DO NOT solve.\r   Use a / for division or ratio.";
// Level 6 has the same rows as level 1 but asks for an equation. Level 8 also asks for equations,
// yet has a wording of its own, checked separately below.
const std::string equationInstructions =
    "Translate the sentence into an equation.\r   DO NOT compute. DO NOT solve.\r   Use a / for division or ratio.";

TEST_F(TranslateExpressionsTest, RecordsOnFixedSeeds)
{
    // The lambda holds what depends only on the level and so is not repeated in each table row.
    expectRecords(a205, cases, drawnNow, [](const Case& c) {
        if (c.level <= 5) { EXPECT_EQ(INSTRUCTIONS, expressionInstructions); }
        if (c.level == 6) { EXPECT_EQ(INSTRUCTIONS, equationInstructions); }
        if (c.level == 7) {
            EXPECT_EQ(INSTRUCTIONS,
                      "Answer in terms of n. That is, use n for the unknowns. Your answer should have an n in it.");
        }
        if (c.level == 8) { EXPECT_EQ(INSTRUCTIONS, "Translate the sentence into an equation.  Do not compute. Do not solve."); }
        EXPECT_EQ(TOPlevel, 8);
        // The conditionals are read from the left: levels 1, 2 and 6 have 20 types, levels 3 to 5
        // have 6, level 7 has 10 and level 8 has 12. The sweeps further down use the same counts,
        // so a new type must be added there too.
        EXPECT_EQ(maxTIPE, c.level <= 2 || c.level == 6 ? 20 : c.level <= 5 ? 6 : c.level == 7 ? 10 : 12);
    });
    // The alternatives: row 1 in the other order; row 14 with its four product forms.
    buildFresh(a205, 1, 1, 101);
    // Seed 101 draws 8 and 2, so CPT is "8+2" and the swapped sum is the first alternative. The
    // empty ALT[2] after it shows that a sum gets no product forms.
    EXPECT_EQ(ALT[1], "2+8");
    EXPECT_EQ(ALT[2], "");
    buildFresh(a205, 2, 14, 214);
    EXPECT_EQ(CPT, "n(2)");
    // With n as an operand the swapped product drops its parentheses, "2n" and not "2(n)". ALT[2]
    // then repeats CPT, and ALT[3] is the number written straight after n.
    EXPECT_EQ(ALT[1], "2n");
    EXPECT_EQ(ALT[2], "n(2)");
    EXPECT_EQ(ALT[3], "n2");
    buildFresh(a205, 1, 14, 114);
    // With two numbers the parentheses must stay in some form, since 5 and 2 side by side would
    // read as 52.
    EXPECT_EQ(ALT[1], "2(5)");
    EXPECT_EQ(ALT[2], "(5)(2)");
    EXPECT_EQ(ALT[3], "(5)2");
    buildFresh(a205, 8, 1, 801);
    // ALT[1] is the same text as CPT here, and ALT[2] is the collected form. Both hold for the
    // number behind the sentence, 3: 3+4+5=12 and 3*3+3=12.
    EXPECT_EQ(ALT[1], "n+n+1+n+2=12");
    EXPECT_EQ(ALT[2], "3n+3=12");
    // A level above TOPlevel is brought down to it, so asking for 9 leaves level at 8.
    build(a205, 9, 3, 1);
    EXPECT_EQ(level, 8);
}

// ---- Every phrase row against its hand-written pattern --------------------------------------

// Row by row: the phrase with "A" and "B" for the operands (the first as the problem names it),
// the comparison answer, and the other order or product forms that are also accepted.
struct Row {
    // Keeps the backticks of the real problem text, because the comparison with PROBLEM is exact.
    const char* phrase;
    // Written in the notation of CPT, with "^{2}" and "/", and not in that of ANS.
    const char* answer;
    // Null means that ALT[1] must be empty, which the test checks too. It does not merely mean
    // that no other order was considered.
    const char* otherOrder;
};
// Entry 0 is a blank filler so that the index equals the type number. Its pointers are null and
// must not reach filledIn, so loops over the table start at 1. The nested phrases reuse rows 1 to
// 6 as their outer phrase.
const Row rows[21] = {
    {},
    {"A increased by`B", "A+B", "B+A"},
    {"A decreased by`B", "A-B", nullptr},
    {"A more than`B", "B+A", "A+B"},
    {"A less than`B", "B-A", nullptr},
    {"A times`B", "A(B)", "B(A)"},
    {"A multiplied by`B", "A(B)", "B(A)"},
    {"twice`the sum of`A and B", "2(A+B)", nullptr},
    {"twice`the difference between`A and B", "2(A-B)", nullptr},
    {"the sum of`A and B", "A+B", "B+A"},
    {"the total of`A and B", "A+B", nullptr},
    {"the difference between`A and B", "A-B", nullptr},
    {"the square of A", "A^{2}", nullptr},
    {"the cube of A", "A^{3}", nullptr},
    {"the product of`A and B", "A(B)", "B(A)"},
    {"the quotient of`A and B", "A/B", nullptr},
    {"the ratio of`A and B", "A/B", nullptr},
    {"A divided by`B", "A/B", nullptr},
    {"A minus`B", "A-B", nullptr},
    {"A added to`B", "B+A", "A+B"},
    {"A subtracted from`B", "B-A", nullptr},
};

// Replaces the capitals A and B in one pass over the pattern. Inserted text is not scanned again,
// so an operand may itself contain those letters. With a "2" and b "9", "B-A" becomes "9-2". A
// pattern must not use a capital A or B as an ordinary letter.
std::string filledIn(std::string pattern, const std::string& a, const std::string& b)
{
    std::string out;
    for (char ch : pattern) out += ch == 'A' ? a : ch == 'B' ? b : std::string(1, ch);
    return out;
}

TEST_F(TranslateExpressionsTest, PhraseRowsFollowTheirPatterns)
{
    // These three levels share the twenty rows: level 1 with two numbers, level 2 with n as the
    // first operand, level 6 with n and an ending "is" plus a number.
    for (std::int32_t lvl : {1, 2, 6}) {
        for (std::int32_t row = 1; row <= 20; ++row) {
            for (std::uint64_t seed = 1; seed <= 30; ++seed) {
                // A row number is below 31, so no two pairs of seed and row give the same
                // generator seed.
                build(a205, lvl, row, seed * 31 + static_cast<std::uint64_t>(row));
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " row " << row << " seed " << seed);
                const std::string a = lvl == 1 ? std::to_string(X(1)) : "n";
                const std::string b = std::to_string(X(2));
                // The blank before "a number n" belongs to the problem text. After "the product
                // of`" it gives "the product of` a number n and 2".
                const std::string named = lvl == 1 ? a : " a number n";
                const std::string is = lvl == 6 ? "=" + std::to_string(X(4)) : "";
                // At level 6 the sentence gains "`is " and X(4) while the equation gains "=" and
                // X(4). With 9 and -2 drawn, row 4 reads " a number n less than`9`is -2" and its
                // answer is "9-n=-2".
                EXPECT_EQ(PROBLEM, filledIn(rows[row].phrase, named, b) + (lvl == 6 ? "`is " + std::to_string(X(4)) : ""));
                // A product of the number n and a number is written with n first or second, and
                // "6(n)" reads 6n.
                std::string answer = filledIn(rows[row].answer, a, b);
                EXPECT_EQ(CPT, answer + is);
                if (rows[row].otherOrder) {
                    std::string other = filledIn(rows[row].otherOrder, a, b);
                    // Only the swapped form needs this: the pattern "B(A)" gives "6(n)", and the
                    // generator writes "6n".
                    if (other == b + "(n)") other = b + "n";
                    EXPECT_EQ(ALT[1], other + is);
                } else {
                    EXPECT_EQ(ALT[1], "");
                }
                if (row == 5 || row == 6 || row == 14) {
                    // ALT[2] and ALT[3] exist for the three product rows alone. Draws of 5 and 2
                    // give "(5)(2)" and "(5)2" at level 1, and "n(2)" and "n2" at levels 2 and 6.
                    EXPECT_EQ(ALT[2], (a == "n" ? "n(" + b + ")" : "(" + a + ")(" + b + ")") + is);
                    EXPECT_EQ(ALT[3], (a == "n" ? "n" + b : "(" + a + ")" + b) + is);
                }
                EXPECT_EQ(INSTRUCTIONS, lvl == 6 ? equationInstructions : expressionInstructions);
                // Sends the printed answer through the same check as a typed one, so a key that
                // the checker could not read would show up here.
                EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right") << ANS;
                // The first two operands differ, so a difference is never 0 and a quotient is
                // never 1. X(3) differs from X(2) because the nested phrases combine those two.
                // X(4) carries a sign and its size stays between 2 and 9, so it is never 0 or 1.
                EXPECT_TRUE(X(1) >= 2 && X(1) <= 9 && X(2) >= 2 && X(2) <= 9 && X(2) != X(1) && X(3) != X(2));
                EXPECT_TRUE(std::abs(X(4)) >= 2 && std::abs(X(4)) <= 9);
            }
        }
    }
}

// Levels 3 to 5 by their meaning: the answer's value at random n is the outer operation applied
// to the first operand and the inner phrase's value.
TEST_F(TranslateExpressionsTest, NestedPhrasesMeanWhatTheySay)
{
    // Indexed by TIPE2 - 7, because the inner phrases are rows 7 to 13 of the phrase table. C and
    // D replace A and B there so that the inner operands are not mixed up with the outer ones.
    const char* const innerPhrases[] = {"twice`the sum of`C and D", "twice`the difference between`C and D",
                                        "the sum of`C and D", "the total of`C and D",
                                        "the difference between`C and D", "the square of C", "the cube of C"};
    // Same order as innerPhrases, and the two must stay in step. The square and the cube ignore
    // their second argument, as their phrases name one operand.
    const std::function<double(double, double)> inner[] = {
        [](double c, double d) { return 2 * (c + d); }, [](double c, double d) { return 2 * (c - d); },
        [](double c, double d) { return c + d; },       [](double c, double d) { return c + d; },
        [](double c, double d) { return c - d; },       [](double c, double) { return c * c; },
        [](double c, double) { return c * c * c; }};
    // Outer rows 1 to 6 in order. Rows 3 and 4, "more than" and "less than", put the inner value
    // first, and for row 4 that changes the result: i - a, not a - i.
    const std::function<double(double, double)> outer[] = {
        [](double a, double i) { return a + i; }, [](double a, double i) { return a - i; },
        [](double a, double i) { return i + a; }, [](double a, double i) { return i - a; },
        [](double a, double i) { return a * i; }, [](double a, double i) { return a * i; }};
    // The seed is fixed so that a failure comes back on the next run.
    std::mt19937 random(25);
    // Values that are practically never whole keep two different expressions from agreeing by
    // chance, as n*n and 2*n would at n = 2.
    std::uniform_real_distribution<double> someNumber(-4.7, 4.7);
    for (std::int32_t lvl : {3, 4, 5}) {
        for (std::int32_t row = 1; row <= 6; ++row) {
            for (std::uint64_t seed = 1; seed <= 60; ++seed) {
                build(a205, lvl, row, seed * 613 + static_cast<std::uint64_t>(lvl));
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " row " << row << " seed " << seed);
                // An assertion that stops the test, since TIPE2 - 7 is used below as an index into
                // arrays of seven.
                ASSERT_TRUE(TIPE2 >= 7 && TIPE2 <= 13);
                // Types 7 and 8 begin with "twice", and the two product rows must not draw them.
                if (row >= 5) { EXPECT_GT(TIPE2, 8) << "a product of twice a phrase"; }
                // Level 3 has numbers throughout, level 4 has n as the outer operand only, and
                // level 5 has n in both places. The inner wording is "the number n" because n has
                // been introduced by then.
                const std::string c = lvl == 5 ? " the number n" : std::to_string(X(2));
                std::string innerPhrase = innerPhrases[TIPE2 - 7];
                std::string filledInner;
                for (char ch : innerPhrase) filledInner += ch == 'C' ? c : ch == 'D' ? std::to_string(X(3)) : std::string(1, ch);
                const std::string a = lvl == 3 ? std::to_string(X(1)) : " a number n";
                // The character \x01 stands in for the second operand and is then replaced by the
                // whole inner phrase. Rows 1 to 6 have a single B each, so one replacement is
                // enough.
                std::string expectedProblem = filledIn(rows[row].phrase, a, "\x01");
                expectedProblem.replace(expectedProblem.find('\x01'), 1, filledInner);
                EXPECT_EQ(PROBLEM, expectedProblem);
                const double n = someNumber(random);
                const double first = lvl == 3 ? X(1) : n;
                const double innerValue = inner[TIPE2 - 7](lvl == 5 ? n : X(2), X(3));
                const auto value = testing::comparisonValue(CPT, {{"n", n}});
                ASSERT_TRUE(value.has_value()) << CPT;
                // Compares values and not text, so parentheses that change nothing may be left
                // out, as in "9+2-3". For "6 decreased by twice the sum of 3 and 4" the inner
                // value is 14 and the expected result is 6 - 14 = -8.
                EXPECT_NEAR(*value, outer[row - 1](first, innerValue), 1e-9) << CPT;
                // ANS is evaluated from its own display notation, which catches a printed answer
                // that has drifted away from CPT.
                const auto shown = testing::displayValue(ANS, {{"n", n}});
                ASSERT_TRUE(shown.has_value()) << ANS;
                EXPECT_NEAR(*shown, *value, 1e-9);
                // The inner answer handed to the worked solution.
                const auto handed = testing::displayValue(v9, {{"n", n}});
                ASSERT_TRUE(handed.has_value()) << v9;
                EXPECT_NEAR(*handed, innerValue, 1e-9) << v9;
                // Nested phrases list no alternative text, so other ways to write them must be
                // accepted by the checker itself.
                EXPECT_EQ(ALT[1], "");
                EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right") << ANS;
            }
        }
    }
}

TEST_F(TranslateExpressionsTest, WordProblemsAnswerTheOtherPartOrTheSmallerAmount)
{
    // The unit of X(1) for types 1 to 6. In the table, type 1 turns the digit 4 into 4*20 = 80 and
    // type 3 turns 7 into 7*250 = 1750, while XY(1) keeps the digit. The 1 for type 4 is a filler,
    // as its amount is drawn differently and is skipped below.
    const std::int32_t scale[] = {20, 30, 250, 1, 3, 4};
    for (std::int32_t type = 1; type <= 10; ++type) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            build(a205, 7, type, seed * 1009 + static_cast<std::uint64_t>(type));
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed);
            // Types 1 to 6 split a known whole, so the answer is X(1) minus n. Types 7 to 10 say
            // how much less one amount is, so the answer is n minus X(3).
            if (type <= 6) {
                EXPECT_EQ(CPT, std::to_string(X(1)) + "-n");
                if (type != 4) { EXPECT_EQ(X(1) % scale[type - 1], 0); }
                EXPECT_NE(PROBLEM.find(" " + std::to_string(X(1))), std::string::npos) << PROBLEM;
            } else {
                EXPECT_EQ(CPT, "n-" + std::to_string(X(3)));
                EXPECT_NE(PROBLEM.find(std::to_string(X(3))), std::string::npos) << PROBLEM;
            }
            if (type == 4) {
                // The mixture's strength lies strictly between the two strengths mixed.
                EXPECT_LT(X(2), X(4));
                EXPECT_LT(X(4), X(3));
                // X(2) is the weaker solution, X(3) the stronger and X(4) the mixture, as with
                // 10%, 41% and 31% in the table. X(1) is the number of liters.
                EXPECT_TRUE(X(2) >= 5 && X(3) <= 54 && X(1) >= 10 && X(1) <= 59);
            }
            // These two problems tell the amounts apart by their percentages alone, so equal ones
            // would leave the question without a clear meaning.
            if (type == 7 || type == 8) { EXPECT_NE(X(1), X(2)); }
            // These answers have no division or power, so the two notations coincide.
            EXPECT_EQ(ANS, CPT);
            EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right");
        }
    }
}

// Puts the known solution into both sides of every accepted equation. For consecutive integers
// X(1) is the middle one: 4 gives n = 3 and 3+4+5 = 12, and for odd numbers 13 gives n = 11 and
// 11+13+15 = 39. For the other types X(4) is the solution itself, such as 24 in "n/8=3".
TEST_F(TranslateExpressionsTest, SentencesAreSolvedByTheirNumber)
{
    for (std::int32_t type = 1; type <= 12; ++type) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            build(a205, 8, type, seed * 2003 + static_cast<std::uint64_t>(type));
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << " " << PROBLEM);
            // The number that the sentence was built from.
            const double n = type == 1 ? X(1) - 1 : type <= 3 ? X(1) - 2 : X(4);
            // The absolute value is needed because the remainder of a negative odd number is -1 in
            // C++. An even number leaves 0 with either sign, so the next check does without it.
            if (type == 2) { EXPECT_EQ(std::abs(static_cast<int>(n)) % 2, 1); }
            if (type == 3) { EXPECT_EQ(static_cast<int>(n) % 2, 0); }
            // The alternatives are held to the same standard as CPT, since a wrong one would let a
            // wrong answer pass.
            std::vector<std::string> forms = {CPT};
            for (int k = 1; k <= 9; ++k)
                if (!ALT[k].empty()) forms.push_back(ALT[k]);
            for (const std::string& form : forms) {
                const auto sides = testing::sidesOf(form);
                ASSERT_TRUE(sides.has_value()) << form;
                const auto left = testing::comparisonValue(sides->first, {{"n", n}});
                const auto right = testing::comparisonValue(sides->second, {{"n", n}});
                ASSERT_TRUE(left && right) << form;
                EXPECT_NEAR(*left, *right, 1e-9) << form << " with n=" << n;
                // And no other number near it does.
                const auto leftOff = testing::comparisonValue(sides->first, {{"n", n + 1}});
                const auto rightOff = testing::comparisonValue(sides->second, {{"n", n + 1}});
                // Without this an equation true for every n, such as one with equal sides, would
                // pass the check above.
                EXPECT_GT(std::fabs(*leftOff - *rightOff), 1e-9) << form;
            }
            const bool quotient = type == 7 || type == 8;
            EXPECT_EQ(ANS.find('\\') != std::string::npos, quotient) << ANS;
            EXPECT_EQ(CPT.find('/') != std::string::npos, quotient) << CPT;
            std::string expected = ANS;
            // The division sign is the one difference between the notations at this level, because
            // no sentence here has a power.
            std::replace(expected.begin(), expected.end(), '\\', '/');
            EXPECT_EQ(CPT, expected);
            EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right");
        }
    }
}

// ---- The worked solution -------------------------------------------------------------------

// The problem of a case of the table above, built again.
void buildCase(std::int32_t lvl, std::int32_t type) { testing::GeneratorTest::buildFromTable(a205, cases, lvl, type); }

const std::string readALittle = " Read a little, translate a little.";
const std::string removeParentheses =
    "Remove the parentheses that are not necessary. That is, parentheses preceded by a + sign or at the beginning "
    "of an expression.";
// The capitals R and D inside the text are colour marks: R starts red and D ends it. They are part
// of the message as the solution passes it on.
const std::string keyWords =
    " Looking for key words & ideas:If the problem says 'Less' or 'Less than' then start with Rn-D . Otherwise, if "
    "the problem mentions what's left, the remainder, the rest, etc. end with R-nD.";

// Matches a text run only when it is exactly the given text, so "2" does not find the 2 inside a
// longer run. It returns copies, which stay valid when more is drawn.
std::vector<platform::DrawOp> runsSpelling(const std::string& text)
{
    std::vector<platform::DrawOp> found;
    for (const platform::DrawOp& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.text == text) found.push_back(op);
    return found;
}

TEST_F(TranslateExpressionsTest, SkeletonRowThenTheFilledRow)
{
    buildCase(1, 1);  // 8 increased by 2
    std::size_t runsAtThePause = 0;
    // Counts the runs already in the box at the third step, which is the pause after the skeleton
    // row.
    onStep = [&](std::size_t step) {
        if (step == 3) runsAtThePause = LF->pbox.drawRecord().size();
    };
    play(howtoa205);
    // The callback holds a reference to a local variable, and the plays further down would
    // overwrite the count if it stayed set.
    onStep = nullptr;
    // In "R8+(DRX2DR)D" the red parts are "8+(" and ")", and the span from RX to D is the hidden
    // operand 2.
    EXPECT_EQ(messages(), (Strings{readALittle, " Start with:8 increased by", "R8+(DRX2DR)D", " Continue with:2",
                                   removeParentheses}));
    // The hidden operand keeps its place in the background colour; after the pause the same row
    // shows it in black, on the same spot.
    const auto twos = runsSpelling("2");
    std::vector<platform::DrawOp> hidden, shown;
    for (const auto& op : twos) (op.color == LF->pbox.backColor() ? hidden : shown).push_back(op);
    // Must hold before hidden[0] is used below. It also shows that the operand was drawn in the
    // background colour once only.
    ASSERT_EQ(hidden.size(), 1u);
    const auto filled = std::find_if(shown.begin(), shown.end(), [&](const auto& op) { return op.y == hidden[0].y; });
    ASSERT_NE(filled, shown.end());
    EXPECT_EQ(filled->x, hidden[0].x);
    EXPECT_EQ(filled->color, 0);
    // The skeleton's operation and parentheses in red, drawn before the pause.
    EXPECT_EQ(runOf("8+(").color, 255);
    EXPECT_GT(runsAtThePause, 0u);
    // The last row has lost the parentheses that the skeleton put around the second operand.
    EXPECT_EQ(boxRows().back(), "8+2");

    // The operands in parentheses, no sign between them for a product.
    buildCase(1, 14);
    play(howtoa205);
    // The skeleton and the filled row lie on the same line, so the row reads twice, the hidden
    // operand included.
    EXPECT_TRUE(hasRow("(5)(2)  (5)(2)"));
    // The second operand first for "less than".
    buildCase(2, 4);
    play(howtoa205);
    // The third message is the skeleton. The operand named second, 9, stands first, hidden, and
    // the red part "-n" follows it.
    EXPECT_EQ(messages()[2], "R(DRX9DR)-nD");
}

TEST_F(TranslateExpressionsTest, SolutionStepsPerKindOfPhrase)
{
    const struct {
        std::int32_t level, type;
        // The complete list of messages in order, so an extra step fails as well as a missing one.
        Strings steps;
        // Row text carries no raising, so 5 squared reads "52" and the square of n equal to 3
        // reads "n2=3".
        std::string lastRow;
    } scripts[] = {
        {2, 17, {readALittle, " Start with: a number n divided by", "Rn\\(DRX4DR)D", " Continue with:4", removeParentheses},
         "n/4"},
        {1, 7, {readALittle, " Start with:twice", " Continue with:the sum of`3 and 5"}, "2(3+5)"},
        {1, 12, {readALittle, " For the square use an exponent of 2"}, "52"},
        {3, 2,
         {readALittle, " Start with:6 decreased by", "R6-(DRX2(3+4)DR)D", " Continue with:twice`the sum of`3 and 4",
          removeParentheses},
         "6-2(3+4)"},
        {6, 1,
         {readALittle, " Start with: a number n increased by", "Rn+(DRX8DR)D", " Continue with:8`is -2",
          " Finish with:=-2", removeParentheses},
         "n+8=-2"},
        {6, 7,
         {readALittle, " Start with:twice", " Continue with:the sum of` a number n and 7`", " Finish with:=-4",
          removeParentheses},
         "2(n+7)=-4"},
        // The power rows hold "=" and the number already: no finishing step, no parentheses note.
        {6, 12, {readALittle, " For the square use an exponent of 2"}, "n2=3"},
    };
    for (const auto& s : scripts) {
        SCOPED_TRACE(::testing::Message() << "level " << s.level << " type " << s.type);
        buildCase(s.level, s.type);
        play(howtoa205);
        EXPECT_EQ(messages(), s.steps);
        EXPECT_EQ(boxRows().back(), s.lastRow);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
    // Level 6: the finishing row repeats the filled row with "=" and the number.
    buildCase(6, 1);
    play(howtoa205);
    // Three pieces share the row: the skeleton, the filled version and the finished equation.
    EXPECT_TRUE(hasRow("n+(8)  n+(8)  n+(8)=-2"));
}

TEST_F(TranslateExpressionsTest, InnerOperandSurvivesTheCheck)
{
    // A wrong answer with a denominator in parentheses goes through the clean-up, which works in
    // v9; the solution still fills in the inner phrase's answer.
    buildCase(3, 1);  // 9 increased by the difference between 2 and 3
    // The check has to run before the solution is played, because its clean-up is what overwrites
    // v9.
    EXPECT_EQ(verdictOn("9/(2-3)"), "wrong");
    ASSERT_NE(v9, "2-3") << "the check no longer writes v9; the test shows nothing";
    play(howtoa205);
    EXPECT_EQ(messages()[2], "R9+(DRX2-3DR)D");
    EXPECT_TRUE(hasRow("9+(2-3)  9+(2-3)"));
}

TEST_F(TranslateExpressionsTest, TrialTablesStepByTheirUnit)
{
    // The amount tried in each row grows by this step: ten dollars at a time for the investment,
    // two liters for the mixture, one for the rest.
    const struct {
        std::int32_t type;
        int step;
    } tables[] = {{1, 1}, {2, 1}, {3, 10}, {4, 2}, {5, 1}, {6, 1}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.type);
        buildCase(7, t.type);
        play(howtoa205);
        const Strings rows = boxRows();
        const std::string whole = std::to_string(X(1));
        for (int k = 1; k <= 5; ++k) {
            // For the investment of 1750 with step 10, k = 2 gives "1750   20   1730 which is:
            // 1750-20". The numbers lead up to the last row, where n takes the place of the amount
            // tried.
            const std::string row = whole + "   " + std::to_string(t.step * k) + "   " + std::to_string(X(1) - t.step * k) +
                                    " which is:  " + whole + "-" + std::to_string(t.step * k);
            EXPECT_TRUE(hasRow(row)) << row;
        }
        EXPECT_EQ(rows.back(), whole + "  n   " + whole + " - n");
        EXPECT_EQ(messages().back(), keyWords);
        // The solution leaves its step in X(0), so X(0) does not keep a drawn value once it has
        // been played.
        EXPECT_EQ(X(0), t.step);
    }
    // The student's money: the last explanation before the key words names it and ends with the
    // answer.
    buildCase(7, 6);
    play(howtoa205);
    const Strings said = messages();
    // The key words are the last message, so the explanation is the one before it.
    EXPECT_EQ(said[said.size() - 2], " The student starts with $ 20. After spending n dollars 'what's left' is ...20-n");

    // The less-than problems: rephrased row by row, then the order reversed.
    buildCase(7, 10);
    play(howtoa205);
    EXPECT_EQ(boxRows().back(), "n -  3");
    EXPECT_EQ(runOf(" less than n").color, 0);
    EXPECT_EQ(messages().size(), 6u);  // four rows, each a pause, and two explanations
    // The four row pauses take indexes 0 to 3, which makes this the first of the two explanations.
    EXPECT_EQ(messages()[4], "When you translate 'less than' you reverse the order !");
}

TEST_F(TranslateExpressionsTest, SentenceHints)
{
    buildCase(8, 2);
    play(howtoa205);
    EXPECT_EQ(messages(), (Strings{" If x is the first number, the next ODD  number is two more, and the third ODD  number "
                                   "is 4 more than the first.",
                                   " Their sum is  39", "x+x+2+x+4=39"}));
    // Playing the solution rewrites ANS, with x for n and parentheses around each later number.
    // Code that needs the original answer must read it before the play or build the problem again.
    EXPECT_EQ(ANS, "x+(x+2)+(x+4)= 39");
    buildCase(8, 1);
    play(howtoa205);
    EXPECT_EQ(ANS, "x+(x+1)+(x+2)= 12");
    EXPECT_EQ(altANS, "3x+3= 12");
    const struct {
        std::int32_t type;
        const char* hint;
    } hints[] = {{4, " Just translate."}, {8, " Just translate."},
                 {9, " With the words less than the order of the numbers is switched."},
                 {10, " The sum goes in parentheses."}, {12, " The difference goes in parentheses."}};
    for (const auto& h : hints) {
        buildCase(8, h.type);
        // Copied before the play because, as the sentences about consecutive integers show, the
        // solution may change ANS.
        const std::string answer = ANS;
        play(howtoa205);
        EXPECT_EQ(messages(), (Strings{h.hint, answer})) << h.type;
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
}

TEST_F(TranslateExpressionsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    // A longer run: VOVEVEZ_SOLUTION_SEEDS=1000.
    const char* asked = std::getenv("VOVEVEZ_SOLUTION_SEEDS");
    // The list gives the number of types for levels 1 to 8 and must agree with maxTIPE. Without
    // the environment variable 25 seeds are used. A value that is not a number is read by strtoull
    // as 0.
    sweep(a205, howtoa205, {20, 20, 6, 6, 6, 20, 10, 12}, asked ? std::strtoull(asked, nullptr, 10) : 25);
}

// What a problem-box line shows, typed as keys: colour spans as the text they show (a hidden
// span not at all), the hard blank as a blank, the printed slash as "/", raised text between
// {up} and {down}.
std::string keysOfShownLine(const std::string& line, bool coloured)
{
    std::string keys;
    for (std::size_t n = 0; n < line.size(); ++n) {
        const char ch = line[n];
        // Tested before the plain colour marks, or the X and the hidden text would be typed as
        // keys. The index moves to the closing D and the loop steps past it, so "R8+(DRX2DR)D"
        // gives "8+()".
        if (coloured && ch == 'R' && n + 1 < line.size() && line[n + 1] == 'X') {
            n = line.find('D', n);
            // With no closing D the rest of the line counts as hidden, and the keys found so far
            // are returned.
            if (n == std::string::npos) break;
            continue;
        }
        // Only a coloured line uses R and D as marks. In a plain line they are ordinary letters
        // and are kept.
        if (coloured && (ch == 'R' || ch == 'D')) continue;
        if (ch == '\x1E')
            keys += "{up}";
        else if (ch == '\x1F')
            keys += "{down}";
        else
            keys += testing::keysOfShown(std::string(1, ch));
    }
    return keys;
}

// The worked solution's last line is an answer in itself: typed as it stands, it is right, at
// every level and type. At the sentences about consecutive integers the solution writes the
// equation in x where the key has n; the problem names no letter, so either is the answer.
TEST_F(TranslateExpressionsTest, TheSolutionsLastLineTypedIsRight)
{
    const std::int32_t typesPerLevel[] = {20, 20, 6, 6, 6, 20, 10, 12};
    const std::uint64_t seeds = solutionSeeds(8);
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= typesPerLevel[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a205, lvl, type, seed);
                std::string last;
                {
                    // The recorder lives in a block of its own, so it covers this one play and is
                    // gone before the problem is built again.
                    testing::ShownLines shown;
                    play(howtoa205);
                    // Stops the test before back() is called on an empty list, which would be
                    // undefined.
                    ASSERT_FALSE(shown.lines.empty());
                    last = keysOfShownLine(shown.lines.back(), shown.coloured.back());
                }
                // Needed because the play can rewrite ANS and v9 is working space for the checker.
                // The same seed gives the same problem again.
                build(a205, lvl, type, seed);  // the problem as the student answers it
                EXPECT_EQ(testing::typedVerdict(last), "right")
                    << "level " << lvl << " type " << type << " seed " << seed << ": " << last << " against " << CPT;
            }
        }
    }
}

// Pictures for the eye, mid-way and at the end, under /tmp/shots.
TEST_F(TranslateExpressionsTest, Screenshots)
{
    // Both pictures use the seeds of the record table, so they show the problems written out
    // there.
    shootMidAndEnd(a205, howtoa205, 7, 3, 703, 1, "s205_level7_type3");
    shootMidAndEnd(a205, howtoa205, 7, 7, 707, 2, "s205_level7_type7");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(TranslateExpressionsTest, AnswersInTheNotationsStudentsWrite)
{
    // The columns are level, type, seed, the keys typed and the verdict. Swapped sides and
    // reordered terms are right, but work done beyond the translation is not: "3n=15" has the same
    // solution, 5, as "3n+3=18" and is still wrong, and so is "12n-42=-102", the multiplied-out
    // form of "6(2n-7)=-102".
    const testing::TypedCase cases[] = {
        {1, 1, 1, "7+6", "right"},
        {1, 1, 1, "13", "wrong"},  // computed, where the expression is asked for
        {1, 2, 1, "6-7", "right"},
        {1, 2, 1, "7-6", "wrong"},
        {2, 4, 1, "-n+7", "right"},
        {2, 4, 1, "n-7", "wrong"},
        {2, 5, 1, "7{dot}n", "right"},
        {2, 5, 1, "7n", "right"},
        {2, 5, 1, "n+7", "wrong"},
        {6, 1, 1, "-5=n+7", "right"},
        {6, 1, 1, "n+7=5", "wrong"},
        {8, 1, 1, "3n+3=18", "right"},
        {8, 1, 1, "3+3n=18", "right"},
        {8, 1, 1, "3n=15", "wrong"},
        {8, 7, 1, "-45/n=9", "right"},
        {8, 7, 1, "9=-45/n", "right"},
        {8, 7, 1, "n/-45=9", "wrong"},
        {8, 12, 1, "6(2n-7)=-102", "right"},
        {8, 12, 1, "12n-42=-102", "wrong"},
    };
    testing::expectNotationVerdicts(a205, cases);
}

}  // namespace
}  // namespace vovevez
