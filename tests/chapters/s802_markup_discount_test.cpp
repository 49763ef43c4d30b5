// Section 8.2: markup and discount records on fixed draws, every answer recomputed from the
// numbers the problem shows, rate answers taken with or without "%", and each worked-solution plan
// with the ending of its level.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch08/ch08.h"
#include "given_draws.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using MarkupDiscountTest = testing::SolutionTest;
using G = testing::GeneratorTest;

// Builds one record of this section from a fixed list of draws instead of a seed. The list has to
// follow the order in which the generator asks for numbers, so a new or moved draw there means
// changing the helpers below as well.
void buildQueued(std::int32_t lvl, std::int32_t type, const std::vector<double>& draws)
{
    testing::GeneratorTest::buildWithDraws(a802, lvl, type, draws);
}

// The draws of one markup: the rate, whether it is multiplied (and by what), the cost.
std::vector<double> markupDraws(int rate, int times, int cost, int bound)
{
    // The second draw decides whether the rate is multiplied: 0.9 leaves it alone and 0.3
    // multiplies it. The multiplier, 2 or 3, is queued just for a multiplied rate; an extra entry
    // would be taken for the cost. With rate 50, times 3 and cost 40, the list holds four draws
    // and gives a markup of 150%, so the price is 40 + 60 = 100.
    std::vector<double> out{G::drawOf(rate, 10, 59), times == 1 ? 0.9 : 0.3};
    if (times > 1) out.push_back(G::drawOf(times, 2, 3));
    out.push_back(G::drawOf(cost, 1, bound));
    return out;
}
// A discount has no multiplier, so two draws are enough. With the rate drawn from 10 to 59, the
// selling price stays above 40% of the regular price.
std::vector<double> discountDraws(int rate, int price, int bound) { return {G::drawOf(rate, 10, 59), G::drawOf(price, 1, bound)}; }
// Picks the thing being sold. In the cases below entry 2 is the baseball bat, 3 the television, 5
// the car and 6 the shirt.
std::vector<double> item(int entry) { return {G::drawOf(entry, 1, 7)}; }
TEST_F(MarkupDiscountTest, TheExamples)
{
    // Type 0 is a word problem; types 1, 2 and 3 of the formula levels ask for the selling price,
    // the cost or regular price, and the rate. The alternative is empty unless the answer is a
    // rate, which may also be given without its sign.
    const struct {
        std::int32_t level, type;
        std::vector<double> draws;
        const char *problem, *answer, *alternative, *instructions;
    } cases[] = {
        {2, 0, testing::followedBy(item(6), markupDraws(25, 1, 20, 30)),
         "A retailer uses a markup rate of 25%. Find the selling price of a shirt if the shirt cost the retailer $ 20",
         "25", "", "Substitute and solve the formula for S"},
        {6, 0, testing::followedBy(item(3), discountDraws(20, 150, 300)),
         "A television is discounted  20%. Find the selling price of the television if the regular price is $ 150",
         "120", "", "Substitute and solve the formula for S"},
        {8, 0, testing::followedBy(item(3), discountDraws(20, 150, 300)),
         "Find the discount rate of a television if the regular price is $ 150 and it is now on sale for $ 120", "20%",
         "20", "Substitute and solve the formula for r. Express r as a percent."},
        // 13% shares no factor with 100: the shirt's cost is raised to $ 100.
        {3, 0, testing::followedBy(item(6), markupDraws(13, 1, 7, 30)),
         "A retailer uses a markup rate of 13%. Find the cost to the retailer of a shirt if the shirt will sell for $ "
         "113",
         "100", "", "Substitute and solve the formula for C"},
        {4, 0, testing::followedBy(item(2), markupDraws(50, 3, 40, 50)),
         "Find the markup rate of a baseball bat if the cost to a retailer is $ 40 and it sells for $ 100", "150%", "150",
         "Substitute and solve the formula for r. Express r as a percent."},
        {7, 0, testing::followedBy(item(5), discountDraws(35, 2000, 10000)),
         "A car is discounted  35%. Find the regular price of the car if the selling price is $ 1300", "2000", "",
         "Substitute and solve the formula for R"},
        // The formula levels draw the item's numbers, then their own up to 200.
        {1, 1, testing::followedBy(testing::followedBy(item(6), markupDraws(25, 1, 20, 30)), markupDraws(25, 1, 80, 200)),
         "Use the formula for Markup:S = C +rC\rr= 25% C= 80 S=?", "100", "", "Substitute and solve the formula for S"},
        {1, 2, testing::followedBy(testing::followedBy(item(6), markupDraws(25, 1, 20, 30)), markupDraws(25, 1, 80, 200)),
         "Use the formula for Markup:S = C +rC\rr= 25% S= 100 C=?", "80", "", "Substitute and solve the formula for C"},
        {1, 3, testing::followedBy(testing::followedBy(item(6), markupDraws(25, 1, 20, 30)), markupDraws(25, 1, 80, 200)),
         "Use the formula for Markup:S = C +rC\rS= 100 C= 80 r=?", "25%", "25",
         "Substitute and solve the formula for r. Express r as a percent."},
        {5, 2, testing::followedBy(testing::followedBy(item(1), discountDraws(25, 100, 100)), discountDraws(25, 100, 200)),
         "Use the formula for Discount:S= R - rR\rr= 25% S= 75 R=?", "100", "", "Substitute and solve the formula for R"},
    };
    // The draws behind a case can differ from the numbers it shows: a formula case first uses up a
    // full word-problem set, here 25% of 20, and then shows the second set, 25% of 80.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        buildQueued(c.level, c.type, c.draws);
        EXPECT_EQ(PROBLEM, c.problem);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
        EXPECT_EQ(ALT(1), c.alternative);
        EXPECT_EQ(altCPT, "");
        EXPECT_EQ(INSTRUCTIONS, c.instructions);
        EXPECT_EQ(TIPE, c.type);
        // The word levels have a single form, reported as 0, while the two formula levels have
        // three.
        EXPECT_EQ(maxTIPE, c.type == 0 ? 0 : 3);
    }
    // A level past the last one is brought back to 8, so the draws queued here are those of a
    // level 8 problem.
    buildQueued(9, 0, testing::followedBy(item(3), discountDraws(20, 150, 300)));
    EXPECT_EQ(level, 8);
}

// The number after `label` in `text` ("r= 25%", "$ 150").
long long numberAfter(const std::string& text, const std::string& label)
{
    // The first occurrence counts, so a caller wanting a later number must cut the text
    // beforehand. The function returns a value, which rules out ASSERT here; a missing label is
    // recorded as a failure and -1 is handed back.
    const auto at = text.find(label);
    EXPECT_NE(at, std::string::npos) << label << " in " << text;
    if (at == std::string::npos) return -1;
    // stoll skips the blanks after the label and stops at the first character that is not a digit,
    // so "r= 25%" gives 25.
    return std::stoll(text.substr(at + label.size()));
}

// Every answer recomputed from the numbers the problem shows: S = C + C·r/100 and S = R - R·r/100
// in whole dollars, the rate a whole percent.
TEST_F(MarkupDiscountTest, AnswersFromTheShownNumbersOverManySeeds)
{
    const std::regex rate(R"((\d+)%)");
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 400);
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        const bool formula = lvl == 1 || lvl == 5;
        // Formula levels run through types 1 to 3; the others run once, with type 0.
        for (std::int32_t type = formula ? 1 : 0; type <= (formula ? 3 : 0); ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a802, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                const bool markup = lvl <= 4;
                // B stands for the base amount, the cost in a markup and the regular price in a
                // discount. Word levels 2, 3, 4 and 6, 7, 8 ask for S, B and r in that order:
                // level 7 gives (7 - 1) % 4 - 1 = 1, so B. Levels 1 and 5 would give index -1, but
                // they take the other branch.
                const char asked = formula ? "SBr"[type - 1] : "SBr"[(lvl - 1) % 4 - 1];
                long long r = -1, base = -1, selling = -1;
                // The formula has to be cut off first: the discount formula itself starts with
                // "S=", and a search of the whole text would stop there, in front of a letter
                // instead of a number.
                if (formula) {
                    // The values stand on the row after the formula.
                    const std::string values = PROBLEM.substr(PROBLEM.find('\r') + 1);
                    if (asked != 'r') r = numberAfter(values, "r=");
                    if (asked != 'S') selling = numberAfter(values, "S=");
                    if (asked != 'B') base = numberAfter(values, markup ? "C=" : "R=");
                } else {
                    std::smatch parts;
                    if (asked != 'r') {
                        ASSERT_TRUE(std::regex_search(PROBLEM, parts, rate));
                        r = std::stoll(parts[1]);
                    }
                    // A word problem shows one dollar amount when a price is asked and two when
                    // the rate is asked. With two, the base comes first and the selling price
                    // second.
                    const auto dollar = PROBLEM.find("$ ");
                    ASSERT_NE(dollar, std::string::npos);
                    const long long first = std::stoll(PROBLEM.substr(dollar + 2));
                    if (asked == 'S') base = first;
                    if (asked == 'B') selling = first;
                    if (asked == 'r') {
                        base = first;
                        // The search starts behind the first dollar sign, so it finds the second
                        // one.
                        selling = numberAfter(PROBLEM.substr(dollar + 2), "$ ");
                    }
                }
                // One set of equations serves both kinds: the rate is added for a markup and taken
                // off for a discount.
                const long long sign = markup ? 1 : -1;
                if (asked == 'S') {
                    // The remainder is checked before dividing, since integer division would hide
                    // a fraction of a dollar. For 150 at 20% off, 150 * 20 / 100 = 30 and the
                    // answer is 120.
                    ASSERT_EQ(base * r % 100, 0);
                    ASSERT_EQ(ANS, std::to_string(base + sign * base * r / 100));
                } else if (asked == 'B') {
                    // Solves S = B(100 ± r)/100 for B. A shirt sold for 113 at 13% gives 11300 /
                    // 113 = 100; a car sold for 1300 at 35% off gives 130000 / 65 = 2000.
                    ASSERT_EQ(selling * 100 % (100 + sign * r), 0);
                    ASSERT_EQ(ANS, std::to_string(selling * 100 / (100 + sign * r)));
                } else {
                    // The sign turns the drop of a discount into a positive rate: from 150 to 120
                    // it is 30 * 100 / 150 = 20.
                    ASSERT_EQ(sign * (selling - base) * 100 % base, 0);
                    const long long pct = sign * (selling - base) * 100 / base;
                    ASSERT_EQ(ANS, std::to_string(pct) + "%");
                    ASSERT_EQ(ALT(1), std::to_string(pct));
                    ASSERT_EQ(verdictOn(std::to_string(pct)), "right");
                }
                ASSERT_EQ(CPT, ANS);
                // Discounts stay below 60%, so a discounted price is positive.
                if (!markup) {
                    // The key may be a rate such as "20%"; stoll reads the digits and ignores the
                    // sign, so the same test covers prices and rates.
                    ASSERT_GT(std::stoll(ANS), 0);
                }
            }
        }
    }
}

// A rate is accepted with or without "%", but its decimal .2 is refused, as the instructions ask
// for a percent. A price must be typed bare: both "$120" and "120%" are refused.
TEST_F(MarkupDiscountTest, TypedAnswers)
{
    buildQueued(8, 0, testing::followedBy(item(3), discountDraws(20, 150, 300)));
    EXPECT_EQ(verdictOn("20%"), "right");
    EXPECT_EQ(verdictOn("20"), "right");
    EXPECT_EQ(verdictOn(".2"), "wrong");
    buildQueued(6, 0, testing::followedBy(item(3), discountDraws(20, 150, 300)));
    EXPECT_EQ(verdictOn("120"), "right");
    EXPECT_EQ(verdictOn("$120"), "wrong");
    EXPECT_EQ(verdictOn("120%"), "wrong");
}

TEST_F(MarkupDiscountTest, EveryPlanWithTheEndingOfItsLevel)
{
    const std::vector<double> shirt = testing::followedBy(item(6), markupDraws(25, 1, 20, 30));
    const std::vector<double> formulaMarkup = testing::followedBy(shirt, markupDraws(25, 1, 80, 200));
    const std::vector<double> tv = testing::followedBy(item(3), discountDraws(20, 150, 300));
    const std::vector<double> formulaDiscount = testing::followedBy(testing::followedBy(item(1), discountDraws(25, 100, 100)), discountDraws(25, 100, 200));
    // The ending depends on the level as well as on what is asked. Formula levels finish with an
    // extra message, the result itself ("C=80") or a second reminder about the % sign; the word
    // levels stop one message earlier.
    const struct {
        std::int32_t level, type;
        std::vector<double> draws;
        std::vector<std::string> said;
    } cases[] = {
        {2, 0, shirt,
         {" Substitute for r and C, then solve for S.", " Note that  25%= .25", " Solve for S.", " Solve for S."}},
        {6, 0, tv, {" Substitute for r and R, then solve for S.", " Note that  20%= .2", " Solve for S."}},
        {1, 2, formulaMarkup,
         {" Substitute for r and S, then solve for C.", " Use a coefficient of 1 with C.", " Combine the C terms.",
          " Divide by the coefficient of C.", "C=80"}},
        {3, 0, testing::followedBy(item(6), markupDraws(25, 1, 20, 30)),
         {" Substitute for r and S, then solve for C.", " Use a coefficient of 1 with C.", " Combine the C terms.",
          " Divide by the coefficient of C."}},
        {5, 2, formulaDiscount,
         {" Substitute for r and S, then solve for R.", " Use a coefficient of 1 with R.", " Combine the R terms.",
          " Divide by the coefficient of R.", "R=100"}},
        {8, 0, tv,
         {" Substitute for S and R, then solve for r.", " Transpose.", " Combine.", " Divide.",
          " Express your answer with the % sign."}},
        {1, 3, formulaMarkup,
         {" Substitute for S and C, then solve for r.", " Transpose.", " Combine.", " Divide.",
          " Express your answer with the % sign.", " Express your answer with the % sign."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        buildQueued(c.level, c.type, c.draws);
        play(howtoa802);
        EXPECT_EQ(messages(), c.said);
        // Once the solution has been played to its end, the button that offers it must be hidden.
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    }
}

// The runs are compared as one string, with "|" between the rows, so a changed order or a missing
// line shows up as well as a wrong number.
TEST_F(MarkupDiscountTest, SolutionLines)
{
    buildQueued(8, 0, testing::followedBy(item(3), discountDraws(20, 150, 300)));
    play(howtoa802);
    // The fourth line stands beside the third, in the second column.
    EXPECT_EQ(solutionRuns(), "120=150-150r|120-150=-150r|-30=-150r-30/-150=r|.2=r|r=20%");
    // A markup above 100% has a decimal with a whole part.
    buildQueued(1, 2, testing::followedBy(testing::followedBy(item(6), markupDraws(25, 1, 20, 30)), markupDraws(50, 3, 40, 200)));
    play(howtoa802);
    // The rate 150% enters as 1.5, and the coefficient of C is written as 1.00 before the terms
    // are combined: 1.00 + 1.5 = 2.5 and 100 / 2.5 = 40.
    EXPECT_EQ(solutionRuns(), "100=C+1.5C|100=1.00C+1.5C|100=2.5C|100/2.5=C|C=40");
    buildQueued(2, 0, testing::followedBy(item(6), markupDraws(25, 1, 20, 30)));
    play(howtoa802);
    EXPECT_EQ(solutionRuns(), "S=20+20(.25)|S=20+5|S=25");
    buildQueued(6, 0, testing::followedBy(item(3), discountDraws(20, 150, 300)));
    play(howtoa802);
    EXPECT_EQ(solutionRuns(), "S=150-150(.2)|S=150-30|S=120");
}

TEST_F(MarkupDiscountTest, EverySolutionRunsToItsEndInsideTheBox)
{
    // The list has one entry for each level, the number of its types: 3 for formula levels 1 and
    // 5, 1 for the word levels.
    sweep(a802, howtoa802, {3, 1, 1, 1, 3, 1, 1, 1}, 15);
}

TEST_F(MarkupDiscountTest, Screenshots)
{
    // The folder is made before the pictures are saved; an existing one is no error. The test
    // checks that a picture was written, not what it shows.
    std::filesystem::create_directories("/tmp/shots");
    buildQueued(8, 0, testing::followedBy(item(3), discountDraws(20, 150, 300)));
    play(howtoa802);
    saveShots("s802_discount_rate");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s802_discount_rate_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(MarkupDiscountTest, AnswersInTheNotationsStudentsWrite)
{
    // The wrong entries are tied to the numbers of their records. For level 7, 273 at 40% off
    // gives 273 / .6 = 455, while the slip gives 273 * 1.4 = 382.2. Another record for the same
    // entry would need new numbers in its row.
    const testing::TypedCase cases[] = {
        {1, 3, 1, "32%", "right"},
        {1, 3, 1, "32.0%", "right"},
        {1, 3, 1, "32", "right"},
        {1, 3, 1, "132%", "wrong"},  // the selling price as a percent of the cost, not the markup
        {1, 3, 1, "-32%", "wrong"},  // sign slip
        {2, 0, 1, "735", "right"},
        {2, 0, 1, "735.00", "right"},
        {2, 0, 1, "0735", "right"},
        {2, 0, 1, "235", "wrong"},  // the markup alone, not the selling price
        {7, 0, 1, "455", "right"},
        {7, 0, 1, "382.2", "wrong"},  // the discount rate added to the selling price
        {8, 0, 1, "40%", "right"},
        {8, 0, 1, "40", "right"},
        {8, 0, 1, "60%", "wrong"},  // the share still paid, not the discount
    };
    testing::expectNotationVerdicts(a802, cases);
}

}  // namespace
}  // namespace vovevez
