// Section 4.4: the generator's records on fixed seeds, its answer keys recomputed exactly over many
// seeds, typed answers accepted by value or as text, and the worked solutions on fixed problems
// and over every level.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch04/ch04.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ScientificNotationTest = testing::SolutionTest;
using Case = testing::RecordCase;
using testing::Exact;

// The numbers drawn, as the table writes them: X(1),X(2),X(3) | the mantissa kept
std::string drawnNow()
{
    return std::to_string(X(1)) + "," + std::to_string(X(2)) + "," + std::to_string(X(3)) + "|" + Term(1);
}

const Case cases[] = {
    {1, 0, 18528, "7,45,-5|7.45", "7.45`x`10\x1E" "-5\x1F", "0.0000745", "0.0000745", ""},
    {2, 0, 18528, "7,45,5|7.45", "7.45`x`10\x1E" "5\x1F", "745000", "745000", ""},
    {2, 0, 42169, "7,40,5|7.4", "7.4`x`10\x1E" "5\x1F", "740000", "740000", ""},
    {3, 0, 7035, "3,8,-2|3", "0.03", "3 x 10\x1E" "-2\x1F", "3x10^{-2}", ""},
    {4, 0, 29715, "2,61,4|2.61", "26100", "2.61 x 10\x1E" "4\x1F", "2.61x10^{4}", ""},
    // A mantissa 1 is dropped from the comparison form, as the typed 1 is.
    {3, 0, 382, "1,44,-3|1", "0.001", "1 x 10\x1E" "-3\x1F", "1x10^{-3}", ""},
    // Exponent 2 and two decimals: no zero added.
    {2, 0, 11881, "7,45,2|7.45", "7.45`x`10\x1E" "2\x1F", "745", "745", ""},
    {1, 0, 67986, "7,5,-3|7", "7`x`10\x1E" "-3\x1F", "0.007", "0.007", ""},
};

TEST_F(ScientificNotationTest, RecordsOnFixedSeeds)
{
    expectRecords(a404, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(CPTval, c.level <= 2 ? "yes" : "");
        EXPECT_EQ(INSTRUCTIONS, c.level <= 2 ? "Write in decimal notation. Do NOT use commas."
                                             : "Write in scientific notation.");
        EXPECT_EQ(TOPlevel, 4);
    });
}

// One type per level: no chooser, TIPE 0, and the lesson cycle counts the level as one type
// whatever another section's level left behind.
TEST_F(ScientificNotationTest, EveryLevelIsOneType)
{
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl) {
        SCOPED_TRACE(lvl);
        buildFresh(a401, 1, 1, 7);
        TIPES.clear();
        RotateWord.clear();
        build(a404, lvl, 0, 11);
        EXPECT_EQ(level, std::min(lvl, 4));  // a level above 4 is level 4
        EXPECT_EQ(TIPE, 0);
        EXPECT_EQ(maxTIPE, 0);
        EXPECT_EQ(TIPES, "");
        EXPECT_EQ(RotateWord, "");
    }
}

// Over every level: the value of the problem, of the shown answer and of the key is the drawn
// mantissa times 10 to the drawn exponent, computed here in exact fractions; the decimal is plain
// digits with no needless zero, and the scientific form has a mantissa from 1 to below 10.
TEST_F(ScientificNotationTest, AnswerKeysByValueOverManySeeds)
{
    const std::regex decimal(R"(0\.0*[1-9][0-9]*|[1-9][0-9]*)");
    const std::regex scientific(R"((([1-9])(\.[0-9]*[1-9])?)x10\^\{(-?[0-9]+)\})");
    // The "x" of the scientific notation read as a factor 1.
    const std::map<char, Exact> times{{'x', Exact(1)}};
    for (std::int32_t lvl = 1; lvl <= 4; ++lvl) {
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            build(a404, lvl, 0, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " seed " << seed << " " << PROBLEM);
            ASSERT_GE(std::abs(X(3)), 2);
            ASSERT_LE(std::abs(X(3)), 16);
            ASSERT_EQ(X(3) < 0, lvl == 1 || lvl == 3);
            // The mantissa: the first digit alone, or with the drawn decimals ("7.5" for 5, "7.45"
            // for 45), trailing zeros dropped.
            Exact mantissa(X(1));
            if (Term(1).size() > 1) mantissa = mantissa + Exact(X(2), X(2) < 10 ? 10 : 100);
            const Exact value = mantissa * Exact(10).power(X(3));
            const auto problem = testing::exactValue(PROBLEM, times);
            const auto shown = testing::exactValue(ANS, times);
            const auto key = testing::exactValue(CPT, times);
            ASSERT_TRUE(problem && shown && key) << ANS << " " << CPT;
            ASSERT_EQ(problem->text(), value.text());
            ASSERT_EQ(shown->text(), value.text()) << ANS;
            ASSERT_EQ(key->text(), value.text()) << CPT;
            const std::string decimalForm = lvl <= 2 ? CPT : PROBLEM;
            ASSERT_TRUE(std::regex_match(decimalForm, decimal)) << decimalForm;
            ASSERT_LE(decimalForm.size(), 20u);
            if (lvl >= 3) {
                std::smatch parts;
                ASSERT_TRUE(std::regex_match(CPT, parts, scientific)) << CPT;
                ASSERT_EQ(std::stoi(parts[4]), X(3));
                // The key keeps a mantissa 1: 1x10^{-5} is a number, x10^{-5} is not.
                ASSERT_EQ(parts[1].str(), Term(1)) << CPT;
                ASSERT_EQ(ANS, Term(1) + " x 10\x1E" + std::to_string(X(3)) + "\x1F");
            }
        }
    }
}

TEST_F(ScientificNotationTest, TypedAnswers)
{
    const struct {
        std::int32_t level;
        std::uint64_t seed;
        const char* keys;
        const char* verdict;
    } cases[] = {
        {1, 18528, "0.0000745", "right"},
        {1, 18528, ".0000745", "right"},    // without its leading zero
        {1, 18528, "745", "wrong"},         // the digits without the zeros
        {1, 18528, "7.45", "wrong"},
        {1, 18528, "0.00000745", "wrong"},  // one place too far
        {2, 18528, "745000", "right"},
        {2, 18528, "745000.00", "right"},   // trailing zeros after a point
        {2, 18528, "74,5000", "wrong"},     // a comma out of place
        {2, 18528, "745000x", "wrong"},
        {3, 382, "1x10{up}-3{down}", "right"},
        {3, 382, "x10{up}-3{down}", "wrong"},  // the mantissa 1 left out
        {3, 382, "1{dot}10{up}-3{down}", "right"},
        {3, 382, "10{up}-3{down}", "wrong"},
        {3, 382, "1x10{up}3{down}", "wrong"},
        {4, 29715, "2.61x10{up}4{down}", "right"},
        {4, 29715, "26.1x10{up}3{down}", "wrong"},  // the mantissa is not below 10
        {4, 29715, "26100", "wrong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " " << c.keys);
        build(a404, c.level, 0, c.seed);
        EXPECT_EQ(testing::typedVerdict(c.keys), c.verdict);
    }
}

TEST_F(ScientificNotationTest, DecimalSolution)
{
    build(a404, 1, 0, 18528);
    play(howtoa404);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  " Start with 7.45 the decimal number. Note that this number is ALWAYS between 1 and 10. ",
                  " Since the exponent -5 is negative move the decimal  5 places to the left . You will need to add 4 "
                  "zeros before you relocate the decimal point and then another zero to the left of the decimal.",
              }));
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"7.45 x 10-5", "7.45", "0.00007.45", "0.0000745"}));
    // The old point of the mantissa is shown in red.
    std::vector<std::string> red;
    for (const platform::DrawOp& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.color == 255) red.push_back(op.text);
    EXPECT_EQ(red, std::vector<std::string>{"."});
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());

    // A whole mantissa gets its point first, and the answer is shown once more without it.
    build(a404, 2, 0, seedWhere(a404, 2, 0, [] { return Term(1) == "7" && X(3) == 5; }));
    play(howtoa404);
    EXPECT_EQ(messages().front(), " Start with 7 the decimal number. Note that this number is ALWAYS between 1 and 10. "
                                  "Since, it's a whole number put a decimal point at the end.");
    EXPECT_EQ(messages().back(), " Since the exponent  5 is positive move the decimal  5 places to the right. You will "
                                 "need to add 5 zeros.");
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"7 x 105", "7", "7.", "7.00000.", "700000.", "700000"}));

    // Exponent 2 and two decimals: no zero to add.
    build(a404, 2, 0, 11881);
    play(howtoa404);
    EXPECT_EQ(messages().back(), " Since the exponent  2 is positive move the decimal  2 places to the right. You will "
                                 "need to add 0 zeros.");
}

TEST_F(ScientificNotationTest, ScientificSolution)
{
    build(a404, 4, 0, 29715);
    play(howtoa404);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Note: The missing decimal is at the end of the number.",
                              " Relocate the decimal after the first non-zero digit.",
                              " The original decimal is  4 places to the right. Therefore, add the factor 10 with an "
                              "exponent  4",
                          }));
    EXPECT_EQ(boxRows(), (std::vector<std::string>{"26100", "26100.", "2.6100.", "2.61 x 104"}));
    build(a404, 3, 0, 7035);
    play(howtoa404);
    EXPECT_EQ(messages().back(), " The original decimal is  2 places to the left . Therefore, add the factor 10 with "
                                 "an exponent -2");
}

TEST_F(ScientificNotationTest, EverySolutionRunsToItsEndInsideTheBox) { sweep(a404, howtoa404, {1, 1, 1, 1}, 25); }

TEST_F(ScientificNotationTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    for (const auto& [lvl, seed, name] :
         {std::tuple{1, 18528, "s404_to_decimal"}, std::tuple{4, 29715, "s404_to_scientific"}}) {
        build(a404, lvl, 0, seed);
        play(howtoa404);
        saveShots(name);
        EXPECT_TRUE(std::filesystem::exists(std::string("/tmp/shots/") + name + "_pbox.png"));
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ScientificNotationTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 1, ".0000000007", "right"},
        {1, 0, 1, "0.00000000070", "right"},
        {1, 0, 1, "0.000000007", "wrong"},
        {2, 0, 1, "70000000000", "right"},
        {2, 0, 1, "70,000,000,000", "wrong"},  // the instructions forbid commas
        {3, 0, 1, "7{dot}10{up}-10", "right"},
        {3, 0, 1, "7x10{up}-10", "right"},
        {3, 0, 1, "7{dot}10{up}10", "wrong"},
        {3, 0, 1, "70{dot}10{up}-11", "wrong"},
        {4, 0, 1, "7{dot}10{up}10", "right"},
        {4, 0, 1, "7.0{dot}10{up}10", "right"},
        {4, 0, 1, "10{up}10", "wrong"},
    };
    testing::expectNotationVerdicts(a404, cases);
}

}  // namespace
}  // namespace vovevez
