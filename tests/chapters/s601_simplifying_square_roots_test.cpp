// Section 6.1: the generator's records on fixed seeds, its answer keys checked by value and for
// simplest form over many seeds, typed answers, and the worked solutions on fixed problems and
// over every level and type.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "chapters/ch06/ch06.h"
#include "exponent_checks.h"
#include "radical_checks.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using SquareRootsTest = testing::SolutionTest;
using Case = testing::RecordCase;

constexpr platform::Color red = 255;
constexpr std::int32_t typesPerLevel[] = {8, 8, 8, 6, 6, 6, 4};

// The numbers drawn, as the table writes them: X(0),X(1),X(2),AMT1,EXP1,EXP2
std::string drawnNow()
{
    std::string out;
    for (const std::int32_t n : {X(0), X(1), X(2), AMT1, EXP1, EXP2}) out += std::to_string(n) + ",";
    out.pop_back();
    return out;
}

const Case cases[] = {
    {1, 2, 2, "6,5,0,8,5,12", "-[36]", "-6", "-6", ""},
    {2, 1, 1, "4,3,0,9,12,15", "[48]", "4[3]", "4sqr[3]", ""},
    // An even type carries its minus in the coefficient, which stays negative.
    {3, 2, 210, "6,3,0,-5,5,2", "-5[108]", "-30[3]", "-30sqr[3]", ""},
    {4, 3, 1464, "5,5,0,6,6,4", "[25x\x1E" "6\x1F" "y\x1E" "4\x1F" "]", "5x\x1E" "3\x1F" "y\x1E" "2\x1F", "5x^{3}y^{2}", ""},
    // The root of x^2 is x: the exponent 1 is cleaned away.
    {4, 1, 37, "12,5,0,8,2,6", "[x\x1E" "2\x1F" "]", "x", "x", ""},
    {5, 2, 565, "3,2,0,9,7,3", "[18x\x1E" "7\x1F" "]", "3x\x1E" "3\x1F" "[2x]", "3x^{3}sqr[2x]", ""},
    {5, 1, 3, "3,5,0,7,3,5", "[9x\x1E" "3\x1F" "]", "3x[x]", "3xsqr[x]", ""},
    {6, 2, 45118, "3,5,0,2,4,7", "2[45x\x1E" "4\x1F" "y\x1E" "7\x1F" "]", "6x\x1E" "2\x1F" "y\x1E" "3\x1F" "[5y]",
     "6x^{2}y^{3}sqr[5y]", ""},
    {6, 1, 1, "2,3,0,8,2,16", "8[12x\x1E" "2\x1F" "y\x1E" "16\x1F" "]", "16xy\x1E" "8\x1F" "[3]", "16xy^{8}sqr[3]", ""},
    {6, 3, 3, "3,5,0,7,3,5", "7[45x\x1E" "3\x1F" "y\x1E" "5\x1F" "]", "21xy\x1E" "2\x1F" "[5xy]", "21xy^{2}sqr[5xy]", ""},
    {7, 1, 1, "9,1,8,4,8,8", "[(x+8)\x1E" "2\x1F" "]", "x+8", "x+8", ""},
    // The factored form is the key, the distributed form is shown; the radical keeps its blank.
    {7, 2, 16, "7,1,-3,2,10,11", "[ 4(x-3)\x1E" "2\x1F" "]", "2x-6", "2(x-3)", "2x-6"},
    {7, 3, 1, "9,1,8,4,8,8", "[x\x1E" "2\x1F" "+16x+64]", "x+8", "x+8", ""},
    {7, 4, 7, "7,1,-3,3,10,8", "[(x-3)\x1E" "4\x1F" "]", "x\x1E" "2\x1F" "-6x+9", "(x-3)^{2}", "x^{2}-6x+9"},
};

TEST_F(SquareRootsTest, RecordsOnFixedSeeds)
{
    expectRecords(a601, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(INSTRUCTIONS, "Simplify the radical expression.");
        EXPECT_EQ(TOPlevel, 7);
        EXPECT_EQ(maxTIPE, typesPerLevel[c.level - 1]);
    });
    build(a601, 8, 1, 1);
    EXPECT_EQ(level, 7);
}

// The trinomial of level 7 is in x whatever letter an earlier section left for the polynomial
// builder.
TEST_F(SquareRootsTest, BinomialSquareIsInXAfterAnotherLetter)
{
    for (const std::int32_t type : {3, 4}) {
        B = "y";
        build(a601, 7, type, 1);
        EXPECT_EQ(PROBLEM.find('y'), std::string::npos) << PROBLEM;
        EXPECT_EQ(ANS.find('y'), std::string::npos) << ANS;
        EXPECT_EQ(altCPT.find('y'), std::string::npos) << altCPT;
    }
}

// Over every level and type: the problem, the shown answer and both keys have one value at random
// positive x and y; the radicand left in the key is in simplest form; the draws keep to the
// type's ranges and parities.
TEST_F(SquareRootsTest, AnswerKeysByValueOverManySeeds)
{
    std::mt19937 random(601);
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        for (std::int32_t type = 1; type <= typesPerLevel[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a601, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
                ASSERT_EQ(TIPE, type);
                const testing::LetterValues letters = testing::radicalLetterValues(random);
                const auto key = testing::comparisonValue(CPT, letters);
                ASSERT_TRUE(testing::sameValue(testing::displayValue(PROBLEM, letters), key)) << PROBLEM << " " << CPT;
                ASSERT_TRUE(testing::sameValue(testing::displayValue(ANS, letters), key)) << ANS;
                if (!altCPT.empty()) { ASSERT_TRUE(testing::sameValue(testing::comparisonValue(altCPT, letters), key)); }
                for (const std::string& radicand : testing::radicandsOf(CPT))
                    ASSERT_TRUE(testing::simplestRadicand(radicand)) << CPT;
                if (lvl <= 3) {
                    static constexpr std::int32_t lowest[] = {2, 5, 9, 12}, highest[] = {5, 9, 12, 15};
                    ASSERT_GE(X(0), lowest[(type - 1) % 4]);
                    ASSERT_LE(X(0), highest[(type - 1) % 4]);
                    ASSERT_EQ(PROBLEM.front() == '-', type % 2 == 0);
                }
                if (lvl == 4) { ASSERT_TRUE(EXP1 % 2 == 0 && EXP2 % 2 == 0); }
                if (lvl == 5) { ASSERT_TRUE(EXP1 % 2 == 1 && EXP2 % 2 == 1); }
                if (lvl == 6) {
                    ASSERT_LE(X(1) * X(0) * X(0), 400);
                    const int odds = EXP1 % 2 + EXP2 % 2;
                    const int t = (type - 1) % 3;
                    ASSERT_TRUE(t == 0 ? odds == 0 : t == 1 ? odds >= 1 : odds == 2) << EXP1 << "," << EXP2;
                }
                if (lvl == 7) { ASSERT_EQ(k(0) + k(1) + k(2), 0); }
            }
        }
    }
}

// Levels 1 to 3 choose their type at random in every attempt: the type chosen fits the root
// factor kept, and every type comes up.
TEST_F(SquareRootsTest, RandomTypesFitTheRootFactor)
{
    for (std::int32_t lvl = 1; lvl <= 3; ++lvl) {
        std::set<std::int32_t> seen;
        TIPES.clear();
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            build(a601, lvl, 0, seed);
            static constexpr std::int32_t lowest[] = {2, 5, 9, 12}, highest[] = {5, 9, 12, 15};
            ASSERT_GE(X(0), lowest[(TIPE - 1) % 4]) << TIPE;
            ASSERT_LE(X(0), highest[(TIPE - 1) % 4]) << TIPE;
            seen.insert(TIPE);
        }
        EXPECT_EQ(seen.size(), 8u);
    }
}

TEST_F(SquareRootsTest, TypedAnswers)
{
    const testing::TypedCase typed[] = {
        {2, 1, 1, "4{sqrt}3{sqrt}", "right"},
        {2, 1, 1, "{sqrt}48{sqrt}", "wrong"},
        {3, 2, 210, "-30{sqrt}3{sqrt}", "right"},
        {5, 2, 565, "3x{up}3{down}{sqrt}2x{sqrt}", "right"},
        {6, 2, 45118, "6x{up}2{down}y{up}3{down}{sqrt}5y{sqrt}", "right"},
        {7, 2, 16, "2(x-3)", "right"},
        {7, 2, 16, "2x-6", "right"},
        {7, 4, 7, "(x-3){up}2{down}", "right"},
        {7, 4, 7, "x{up}2{down}-6x+9", "right"},
        {7, 4, 7, "x{up}2{down}+9", "wrong"},
    };
    testing::expectTypedVerdicts(a601, typed);
}

// The text drawn in the problem box since run `from`, as solutionRuns() writes it, with a "|" also
// where the colour changes and every red piece in "<" ">".
std::string colouredRuns(std::size_t from)
{
    std::string out, piece;
    double top = -1, size = 0;
    platform::Color colour = 0;
    const auto flush = [&] {
        if (!piece.empty()) out += (out.empty() ? "" : "|") + (colour == red ? "<" + piece + ">" : piece);
        piece.clear();
    };
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    for (std::size_t n = from; n < record.size(); ++n) {
        const platform::DrawOp& op = record[n];
        if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
        if (op.y != top || op.fontSize != size || op.color != colour) flush();
        piece += op.text;
        top = op.y;
        size = op.fontSize;
        colour = op.color;
    }
    flush();
    return out;
}

// The table of squares of levels 1 to 3: two columns of ten, every "=" of a column on one line
// (at 5/8 and 13/16 of the box width), only the row of the root factor in red, and no bar across
// the box (under the statement or under the problem printed again) running through the table.
TEST_F(SquareRootsTest, TableOfSquares)
{
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
    } problems[] = {{1, 2, 2}, {2, 1, 1}, {3, 2, 210}, {2, 8, 3}};
    for (const auto& problem : problems) {
        build(a601, problem.level, problem.type, problem.seed);
        SCOPED_TRACE(::testing::Message() << "level " << problem.level << " root " << X(0));
        play(howtoa601);
        // The table's runs by row and column: the text, the x of its "=" and the colours used.
        struct Row {
            std::string text;
            double equalsX = -1, y = -1;
            std::set<platform::Color> colours;
        };
        std::vector<Row> rows(20);
        const double width = LF->pbox.ScaleWidth();
        const platform::DrawRecord& record = LF->pbox.drawRecord();
        const auto inTable = [&](const platform::DrawOp& op) {
            // The solution's own rows stand at the left.
            return op.kind == platform::DrawKind::Text && op.text.find_first_not_of(' ') != std::string::npos &&
                   op.x >= width / 2;
        };
        double tableTop = 1e9, tableBottom = -1;
        for (std::size_t n = statementRuns; n < record.size(); ++n) {
            if (!inTable(record[n])) continue;
            tableTop = std::min(tableTop, record[n].y);
            tableBottom = std::max(tableBottom, record[n].y + record[n].height);
        }
        for (const platform::DrawOp& op : record) {
            if (op.kind != platform::DrawKind::FilledBox || std::abs(op.x2 - op.x) < width / 2) continue;
            const double barTop = std::min(op.y, op.y2), barBottom = std::max(op.y, op.y2);
            EXPECT_TRUE(barBottom <= tableTop || barTop >= tableBottom)
                << "bar " << barTop << ".." << barBottom << ", table " << tableTop << ".." << tableBottom;
        }
        EXPECT_LE(tableBottom, LF->pbox.ScaleHeight());
        for (std::size_t n = statementRuns; n < record.size(); ++n) {
            const platform::DrawOp& op = record[n];
            if (!inTable(op)) continue;
            const int line = static_cast<int>((op.y - tableTop) / 368 + 0.5);
            ASSERT_LT(line, 10) << op.text;
            Row& row = rows[static_cast<std::size_t>(line + (op.x > width * 23 / 32 ? 10 : 0))];
            if (op.text == "=") row.equalsX = op.x;
            row.text += op.text;
            row.y = op.y;
            row.colours.insert(op.color);
        }
        for (std::int32_t k = 1; k <= 20; ++k) {
            const Row& row = rows[static_cast<std::size_t>(k - 1)];
            const Row& first = rows[k <= 10 ? 0 : 10];
            EXPECT_EQ(row.text, std::to_string(k) + "2=" + std::to_string(k * k));
            EXPECT_NEAR(row.equalsX, first.equalsX, 15) << k;  // within a pixel
            EXPECT_NEAR(row.equalsX, width * (k <= 10 ? 5.0 / 8 : 13.0 / 16), 60) << k;
            EXPECT_EQ(row.y, rows[static_cast<std::size_t>((k - 1) % 10)].y);
            EXPECT_EQ(row.colours, (std::set<platform::Color>{k == X(0) ? red : 0})) << k;
        }
        EXPECT_EQ(LF->pbox.ForeColor, 0);
        EXPECT_EQ(steps.size(), problem.level == 1 ? 2u : problem.level == 2 ? 3u : 4u);
    }
}

TEST_F(SquareRootsTest, SolutionsOfTheNumberLevels)
{
    build(a601, 1, 1, 1);
    play(howtoa601);
    EXPECT_EQ(messages(), std::vector<std::string>{"  " + std::to_string(X(0) * X(0)) + " is a square."});

    build(a601, 3, 2, 210);
    play(howtoa601);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "  108 is NOT a square. However, it has a factor which is a square.\r The LARGEST factor "
                              "of  108 which is a square is  36.",
                              " Split the radicand into 2 square roots.",
                              " Only the first square root can be simplified.",
                              " Simplify.",
                          }));
    // The square factor in red; the negative coefficient in every row.
    const std::string rows = colouredRuns(statementRuns);
    EXPECT_NE(rows.find("-5|\xD6|(|<36>|)(3)|-5|\xD6|36|\xD6|3|-5(6)|\xD6|3|-30|\xD6|3"), std::string::npos) << rows;
}

// Level 5, type 3: the odd exponents split as an even part plus 1, the squares in red.
TEST_F(SquareRootsTest, SolutionWithOddExponents)
{
    build(a601, 5, 3, 3);
    play(howtoa601);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              " 45 is NOT a square. However, it has a factor which is a square.\r The LARGEST factor of  45 "
                              "which is a square is  9.",
                              "The radicand is NOT a square the coefficient is NOT a square. The radicand is NOT a square "
                              "because of the ODD exponents.",
                              "Rewrite the radicand by factoring with squares. An even exponent makes a base into a "
                              "square. ",
                              " Separate into radicals.",
                              "Simplify the radicals with squares. Combine the other radicals which can not be simplified.",
                          }));
    EXPECT_EQ(solutionRuns(), "\xD6|(9)(5)x|2+1|y|4|y|+1|\xD6|9|\xD6|5|\xD6|x|2|\xD6|x|1|\xD6|y|4|\xD6|y|1|3xy|2|\xD6|5xy");
    EXPECT_EQ(colouredRuns(statementRuns),
              "\xD6|(|<9>|)(5)|<x>|<2>|+1|<y>|<4>|y|+1|\xD6|<9>|\xD6|5|\xD6|<x>|<2>|\xD6|x|1|\xD6|<y>|<4>|\xD6|y|1|<3xy>|<2>|\xD6|5xy");
    // Type 1 says nothing of the coefficient and speaks of one odd exponent.
    build(a601, 5, 1, 3);
    play(howtoa601);
    ASSERT_EQ(messages().size(), 4u);
    EXPECT_EQ(messages()[0], "The radicand is NOT a square because of the ODD exponent.");
}

TEST_F(SquareRootsTest, SolutionOfABinomialToTheFourth)
{
    build(a601, 7, 4, 7);
    play(howtoa601);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Divide the exponent (4) of the radicand (binomial) by 2.",
                              "Simplify the exponent.",
                              "Foil the binomial.",
                          }));
    EXPECT_EQ(solutionRuns(), "\xD6|(x-3)|4|(x-3)|4/2|(x-3)|2|x|2|-6x+9");
    EXPECT_EQ(colouredRuns(statementRuns), "\xD6|(x-3)|<4>|(x-3)|<4>|/2|(x-3)|2|x|2|-6x+9");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(SquareRootsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a601, howtoa601, {8, 8, 8, 6, 6, 6, 4}, solutionSeeds(10));
}

TEST_F(SquareRootsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a601, 3, 2, 210);
    play(howtoa601);
    saveShots("s601_table_of_squares");
    build(a601, 5, 3, 3);
    play(howtoa601);
    saveShots("s601_odd_exponents");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s601_table_of_squares_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(SquareRootsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {2, 1, 1, "4{sqrt}3{sqrt}", "right"},
        {2, 1, 1, "{sqrt}48{sqrt}", "wrong"},  // not simplified
        {5, 1, 1, "9{sqrt}x{sqrt}x{up}4", "right"},
        {5, 1, 1, "9x{up}4{down}{dot}{sqrt}x{sqrt}", "right"},
        {5, 1, 1, "9x{up}4{down}{sqrt}x{up}2{down}{sqrt}", "wrong"},
        {7, 2, 1, "4(x+8)", "right"},
        {7, 2, 1, "32+4x", "right"},
        {7, 2, 1, "4x+8", "wrong"},
    };
    testing::expectNotationVerdicts(a601, cases);
}

}  // namespace
}  // namespace vovevez
