// Section 6.2: the generator's records on fixed seeds, its answer keys checked by value and for
// simplest form over many seeds, the problem types of levels 5 and 6, typed answers, and the
// worked solutions row by row and over every level and type.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "chapters/ch06/ch06.h"
#include "exponent_checks.h"
#include "radical_checks.h"
#include "solution_support.h"
#include "solution_transcript.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using CombiningRadicalsTest = testing::SolutionTest;
using Case = testing::RecordCase;

// The numbers drawn, as the table writes them: X(0),X(1),X(2),X(3) | AMT1,AMT2,amt3
std::string drawnNow()
{
    return std::to_string(X(0)) + "," + std::to_string(X(1)) + "," + std::to_string(X(2)) + "," +
           std::to_string(X(3)) + "|" + std::to_string(AMT1) + "," + std::to_string(AMT2) + "," + std::to_string(amt3);
}

const Case cases[] = {
    {1, 0, 185, "3,3,2,2|7,-4,2", "7[3]-4[3]", "3[3]", "3sqr[3]", ""},
    // A combined coefficient 1 is not written.
    {1, 0, 1014, "7,2,6,3|5,-4,-8", "5[2]-4[2]", "[2]", "sqr[2]", ""},
    {2, 0, 183, "3,5,7,2|-2,-6,8", "-2[5x]-6[5x]", "-8[5x]", "-8sqr[5x]", ""},
    {3, 0, 378, "3,2,5,3|1,-1,3", "[18]-[50]", "-2[2]", "-2sqr[2]", ""},
    {4, 0, 46857, "2,5,3,3|4,-3,10", "4[20]-3[45]", "-[5]", "-sqr[5]", ""},
    {5, 1, 8610, "3,3,4,2|6,-8,5", "6[3]-8[3]+5[3]", "3[3]", "3sqr[3]", ""},
    // The unlike term first is accepted as well.
    {5, 2, 21187, "8,2,2,5|3,-7,4", "3[2]-7[5]+4[2]", "7[2]-7[5]", "7sqr[2]-7sqr[5]", "-7sqr[5]+7sqr[2]"},
    {6, 1, 2531, "6,2,4,5|3,-4,2", "[18]-[32]+[8]", "[2]", "sqr[2]", ""},
    {6, 2, 323875, "5,3,8,2|-2,5,3", "-[12]+[50]+[27]", "[3]+5[2]", "sqr[3]+5sqr[2]", "5sqr[2]+sqr[3]"},
};

TEST_F(CombiningRadicalsTest, RecordsOnFixedSeeds)
{
    expectRecords(a602, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(INSTRUCTIONS, "Combine.");
        EXPECT_EQ(TOPlevel, 6);
        // Levels 1 to 4 are one type each; levels 5 and 6 have two.
        EXPECT_EQ(maxTIPE, c.level >= 5 ? 2 : 0);
    });
    for (const std::int32_t asked : {7, 8}) {
        build(a602, asked, 1, 1);
        EXPECT_EQ(level, 6);
    }
}

// Over every level and type: the problem, the shown answer and both keys have one value; the key
// is in fewest terms, each radicand in simplest form and no two alike; no coefficient is 0; the
// problem holds no blank, and at level 6 no coefficient.
TEST_F(CombiningRadicalsTest, AnswerKeysByValueOverManySeeds)
{
    std::mt19937 random(602);
    const std::regex coefficientBeforeRadical("[0-9]\\[");
    const std::regex zeroCoefficient("(^|[^0-9])0sqr\\[");
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = lvl >= 5 ? 1 : 0; type <= (lvl >= 5 ? 2 : 0); ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a602, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                ASSERT_EQ(TIPE, type);
                const testing::LetterValues letters = testing::radicalLetterValues(random);
                const auto key = testing::comparisonValue(CPT, letters);
                ASSERT_TRUE(testing::sameValue(testing::displayValue(PROBLEM, letters), key)) << PROBLEM << " " << CPT;
                ASSERT_TRUE(testing::sameValue(testing::displayValue(ANS, letters), key)) << ANS;
                ASSERT_EQ(altCPT.empty(), type != 2);
                if (!altCPT.empty()) { ASSERT_TRUE(testing::sameValue(testing::comparisonValue(altCPT, letters), key)); }
                const std::vector<std::string> radicands = testing::radicandsOf(CPT);
                ASSERT_EQ(radicands.size(), type == 2 ? 2u : 1u) << CPT;
                for (const std::string& radicand : radicands) { ASSERT_TRUE(testing::simplestRadicand(radicand)) << CPT; }
                if (radicands.size() == 2) { ASSERT_NE(radicands[0], radicands[1]); }
                ASSERT_FALSE(std::regex_search(CPT, zeroCoefficient)) << CPT;
                ASSERT_EQ(PROBLEM.find(' '), std::string::npos);
                if (lvl == 6) { ASSERT_FALSE(std::regex_search(PROBLEM, coefficientBeforeRadical)) << PROBLEM; }
                ASSERT_NE(X(0), X(2));
                ASSERT_NE(X(1), X(3));
            }
        }
    }
}

// Levels 5 and 6 choose their type with the lesson's chooser, with two types whatever an earlier
// section left (the 6.1 level 1 problem leaves eight), and both types come up.
TEST_F(CombiningRadicalsTest, LevelsFiveAndSixChooseOfTwoTypes)
{
    for (const std::int32_t lvl : {5, 6}) {
        std::set<std::int32_t> seen;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            build(a601, 1, 0, seed);
            ASSERT_EQ(maxTIPE, 8);
            TIPES.clear();
            build(a602, lvl, 0, seed);
            ASSERT_EQ(maxTIPE, 2);
            ASSERT_EQ(TIPES.size(), 2u);
            seen.insert(TIPE);
        }
        EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2}));
    }
    // Levels 1 to 4 leave the type to the lesson cycle: none, one kind of problem.
    build(a601, 1, 0, 1);
    build(a602, 3, 0, 1);
    EXPECT_EQ(TIPE, 0);
    EXPECT_EQ(maxTIPE, 0);
    EXPECT_EQ(TIPES, "");
}

TEST_F(CombiningRadicalsTest, TypedAnswers)
{
    const testing::TypedCase typed[] = {
        {1, 0, 1014, "{sqrt}2{sqrt}", "right"},
        {2, 0, 183, "-8{sqrt}5x{sqrt}", "right"},
        {4, 0, 46857, "-{sqrt}5{sqrt}", "right"},
        {4, 0, 46857, "{sqrt}5{sqrt}", "wrong"},
        {5, 2, 21187, "7{sqrt}2{sqrt}-7{sqrt}5{sqrt}", "right"},
        {5, 2, 21187, "-7{sqrt}5{sqrt}+7{sqrt}2{sqrt}", "right"},
        {5, 2, 21187, "7{sqrt}2{sqrt}+7{sqrt}5{sqrt}", "wrong"},
        {6, 2, 323875, "5{sqrt}2{sqrt}+{sqrt}3{sqrt}", "right"},
    };
    testing::expectTypedVerdicts(a602, typed);
}

// The solution as one transcript: its rows in the problem box ("R ...", the radical sign written
// "V") and its explanations ("E ...") in the order shown. Every "=" stands on one column at half
// the box width.
class SolutionTranscript : public testing::SolutionTest {
public:
    std::vector<std::string> transcript(void (*generator)(), std::int32_t lvl, std::int32_t type, std::uint64_t seed)
    {
        build(generator, lvl, type, seed);
        const std::vector<std::string> out = testing::solutionTranscript(*this, howtoa602);
        // Every "=" of the solution on one column.
        const double column = LF->pbox.ScaleWidth() / 2;
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        for (std::size_t n = statementRuns; n < record.size(); ++n) {
            if (record[n].kind == platform::DrawKind::Text && record[n].text.rfind('=', 0) == 0) {
                EXPECT_NEAR(record[n].x, column, 60) << record[n].text;
            }
        }
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        return out;
    }
};

const std::string E1 = "E  The radicands are alike. Just combine the coefficients.";
const std::string E2 = "E  Simplify.";
const std::string E3 = "E  Factor each radicand starting with a square.";
const std::string E4 = "E  Simplify each radical with a square radicand.";
const std::string E7 = "E  The middle term's radicand is different from the other two.";
const std::string E8 = "E  Combine the radicands that are alike. Just combine the coefficients.\r The term with the "
                       "different radicand cannot be combined.";

TEST_F(SolutionTranscript, WorkedExamplesRowByRow)
{
    using Rows = std::vector<std::string>;
    EXPECT_EQ(transcript(a602, 1, 0, 185), (Rows{"R 7V3-4V3", "R =(7-4)V3", E1, "R =3V3", E2}));
    EXPECT_EQ(transcript(a602, 1, 0, 1014), (Rows{"R 5V2-4V2", "R =(5-4)V2", E1, "R =V2", E2}));
    EXPECT_EQ(transcript(a602, 2, 0, 183), (Rows{"R -2V5x-6V5x", "R =(-2-6)V5x", E1, "R =-8V5x", E2}));
    EXPECT_EQ(transcript(a602, 3, 0, 378),
              (Rows{"R V18-V50", "R =V9V2-V25V2", E3, "R =(3)V2-5V2", E4, "R =-2V2", E2}));
    EXPECT_EQ(transcript(a602, 3, 0, 520),
              (Rows{"R V18+V50", "R =V9V2+V25V2", E3, "R =(3)V2+5V2", E4, "R =8V2", E2}));
    EXPECT_EQ(transcript(a602, 4, 0, 46857), (Rows{"R 4V20-3V45", "R =4V4V5-3V9V5", E3, "R =4(2)V5-3(3)V5", E4,
                                                   "R =8V5-9V5", "E  Multiply.", "R =-V5", "E  Combine."}));
    EXPECT_EQ(transcript(a602, 5, 1, 8610), (Rows{"R 6V3-8V3+5V3", "R =(6-8+5)V3", E1, "R =3V3", E2}));
    EXPECT_EQ(transcript(a602, 5, 2, 21187),
              (Rows{"R 3V2-7V5+4V2", E7, "R =(3+4)V2-7V5", E8, "R =7V2-7V5", E2}));
    EXPECT_EQ(transcript(a602, 6, 1, 2531), (Rows{"R V18-V32+V8", "R =V9V2-V16V2+V4V2", E3, "R =(3)V2-4V2+2V2", E4,
                                                  "R =(3-4+2)V2", E1, "R =V2", E2}));
    // Two explanations with no row between them.
    EXPECT_EQ(transcript(a602, 6, 2, 323875), (Rows{"R -V12+V50+V27", "R =-V4V3+V25V2+V9V3", E3,
                                                    "R =(-2)V3+5V2+3V3", E4, E7, "R =(-2+3)V3+5V2", E8,
                                                    "R =V3+5V2", E2}));
}

TEST_F(SolutionTranscript, NothingShownForAProblemWithoutAType)
{
    build(a602, 5, 1, 8610);
    TIPE = 0;
    play(howtoa602);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(solutionRuns(), "");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(CombiningRadicalsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a602, howtoa602, {1, 1, 1, 1, 2, 2}, solutionSeeds(15));
}

TEST_F(CombiningRadicalsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a602, 6, 2, 323875);
    play(howtoa602);
    saveShots("s602_level6");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s602_level6_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(CombiningRadicalsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 1, "-4{sqrt}5{sqrt}", "right"},
        {1, 0, 1, "4{sqrt}5{sqrt}", "wrong"},
        {3, 0, 1, "-{sqrt}5{sqrt}", "right"},
        {3, 0, 1, "-1{sqrt}5{sqrt}", "right"},
        {5, 2, 1, "-9{sqrt}3{sqrt}+9{sqrt}5{sqrt}", "right"},
        {5, 2, 1, "9{sqrt}5{sqrt}-9{sqrt}3{sqrt}", "right"},
        {5, 2, 1, "9{sqrt}3{sqrt}-9{sqrt}5{sqrt}", "wrong"},
        {5, 2, 1, "0", "wrong"},
    };
    testing::expectNotationVerdicts(a602, cases);
}

}  // namespace
}  // namespace vovevez
