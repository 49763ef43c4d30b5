// Section 5.1: the generator's records on fixed seeds, its answer keys checked by exact value and
// by their factors over many seeds, typed answers, and the worked solutions on fixed problems and
// over every level and type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "chapters/ch05/ch05.h"
#include "factoring_checks.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using CommonFactorTest = testing::SolutionTest;
using Case = testing::RecordCase;

// The numbers drawn, as the table writes them: c(0),c(1),c(2),c(3),c(4) | G(1);G(2);G(3);G(4)
std::string drawnNow()
{
    std::string out;
    for (int n = 0; n <= 4; ++n) out += std::to_string(c(n)) + (n < 4 ? "," : "|");
    return out + G(1) + ";" + G(2) + ";" + G(3) + ";" + G(4);
}

const Case cases[] = {
    // The GCF -1: the key as built and cleaned once more.
    {1, 4, 6, "-1,1,-1,0,-5|;;m;", "-m\x1E" "2\x1F" "+1", "-1(m\x1E" "2\x1F" "-1)", "-1(m^{2}-1)", "-(m^{2}-1)"},
    {1, 2, 1, "-5,5,3,0,4|;y;x;", "-25x\x1E" "2\x1F" "y-15y", "-5y(5x\x1E" "2\x1F" "+3)", "-5y(5x^{2}+3)", "-5y(5x^{2}+3)"},
    {2, 2, 1540, "-3,2,5,0,-1|x;;x;", "-6x\x1E" "5\x1F" "-15x\x1E" "2\x1F", "-3x\x1E" "2\x1F" "(2x\x1E" "3\x1F" "+5)",
     "-3x^{2}(2x^{3}+5)", "-3x^{2}(2x^{3}+5)"},
    {3, 4, 1, "-5,5,3,-3,4|x;y;x;y", "-25x\x1E" "3\x1F" "y\x1E" "4\x1F" "-15x\x1E" "2\x1F" "y\x1E" "5\x1F" "+15x\x1E" "4\x1F" "y\x1E" "3\x1F",
     "-5x\x1E" "2\x1F" "y\x1E" "3\x1F" "(5xy+3y\x1E" "2\x1F" "-3x\x1E" "2\x1F" ")", "-5x^{2}y^{3}(5xy+3y^{2}-3x^{2})",
     "-5x^{2}y^{3}(5xy+3y^{2}-3x^{2})"},
    // Level 4: the GCF asked, then the other factor, left unexpanded.
    {4, 1, 75619, "2,1,4,0,-4|(x-3);;x;", "2(x-3)\x1E" "3\x1F" "+8(x-3)\x1E" "2\x1F", "2(x-3)\x1E" "2\x1F", "2(x-3)^{2}", "2(x-3)^{2}"},
    {4, 2, 75619, "-2,1,4,0,-4|(x-3);;x;", "-2(x-3)\x1E" "3\x1F" "-8(x-3)\x1E" "2\x1F", "(x-3)+4", "x-3+4", "x-3+4"},
    {5, 1, 1427, "5,2,2,-2,2|x;y;x;y", "x(a+3)+5(a+3)", "(a+3)(x+5)", "(a+3)(x+5)", "(x+5)(a+3)"},
    // The second binomial written backwards: the number outside changes sign.
    {6, 2, 351, "2,1,-1,-3,3|m;n;m;n", "m(u-g)+2(g-u)", "(u-g)(m-2)", "(u-g)(m-2)", "(m-2)(u-g)"},
    {7, 2, 265, "-5,1,-1,1,1|a;f;m;v", "am-fv-fm+av", "(m+v)(a-f)", "(m+v)(a-f)", "(a-f)(m+v)"},
    {8, 1, 4628, "5,2,3,1,-4|x;y;x;y", "2x\x1E" "2\x1F" "-8xy+3yx-12y\x1E" "2\x1F", "(x-4y)(2x+3y)", "(x-4y)(2x+3y)",
     "(2x+3y)(x-4y)"},
};

TEST_F(CommonFactorTest, RecordsOnFixedSeeds)
{
    expectRecords(a501, cases, drawnNow, [](const Case& c) {
        EXPECT_EQ(FSF, 1.5);
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, c.level <= 6 ? 6 : 8);
        EXPECT_TRUE(ALT[1].empty());
        EXPECT_TRUE(ANYorder.empty());
    });
    build(a501, 9, 1, 1);
    EXPECT_EQ(level, 8);
}

TEST_F(CommonFactorTest, Instructions)
{
    const std::string gcf = "Factor the polynomial by removing the GCF. If the expression starts with a negative ... "
                            "remove that negative. ";
    const struct {
        std::int32_t level, type;
        std::string text;
    } rows[] = {
        {1, 1, gcf},
        {3, 2, gcf},
        {4, 3, gcf + "What is the GCF?"},
        {4, 4, gcf + "After the GCF is removed, what is the other factor? DO NOT SIMPLIFY."},
        {5, 1, "Factor by grouping."},
        {8, 8, "Factor by grouping."},
    };
    for (const auto& row : rows) {
        build(a501, row.level, row.type, 3);
        EXPECT_EQ(INSTRUCTIONS, row.text) << row.level << " " << row.type;
    }
}

// The letters of a term of the comparison notation.
std::set<char> lettersOf(const std::string& term)
{
    std::set<char> out;
    bool exponent = false;
    for (char ch : term) {
        if (ch == '{') exponent = true;
        if (ch == '}') exponent = false;
        if (!exponent && ch >= 'a' && ch <= 'z') out.insert(ch);
    }
    return out;
}

// Over every level and type: the problem and every accepted key have one exact value; the GCF is
// the greatest (the other factor has no common number and no letter in every term) and negative
// exactly when the problem starts negative; the grouping binomials have no common number factor.
TEST_F(CommonFactorTest, AnswerKeysOverManySeeds)
{
    std::mt19937 random(501);
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= (lvl <= 6 ? 6 : 8); ++type) {
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                build(a501, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << " "
                                                  << PROBLEM);
                if (lvl == 4) {
                    // One part asked: the problem is the GCF times the other factor.
                    const auto point = testing::rationalPoint(random);
                    const auto whole = testing::exactValue(PROBLEM, point);
                    const auto gcf = testing::exactValue(cptGCF1, point);
                    const auto other = testing::exactValue(CPTpoly, point);
                    ASSERT_TRUE(whole && gcf && other);
                    ASSERT_TRUE(*whole == *gcf * *other);
                    ASSERT_EQ(CPT, type % 2 == 1 ? cptGCF1 : CPTpoly);
                    ASSERT_EQ(testing::contentOf(CPTpoly), 1);
                    continue;
                }
                ASSERT_TRUE(testing::sameValues(PROBLEM, {ANS}, random));
                ASSERT_TRUE(testing::sameValues(PROBLEM, {CPT, altCPT}, random));
                ASSERT_NE(CPT, "");
                const std::vector<std::string> factors = testing::parenthesised(CPT);
                if (lvl <= 3) {
                    ASSERT_EQ(factors.size(), 1u);
                    ASSERT_EQ(testing::contentOf(factors[0]), 1);
                    const auto terms = testing::termsOf(factors[0]);
                    ASSERT_EQ(terms.size(), lvl == 3 ? 3u : 2u);
                    std::set<char> everywhere = lettersOf(terms[0]);
                    for (const std::string& term : terms) {
                        std::set<char> both;
                        for (char letter : lettersOf(term))
                            if (everywhere.count(letter)) both.insert(letter);
                        everywhere = both;
                    }
                    ASSERT_TRUE(everywhere.empty());
                    ASSERT_EQ(PROBLEM[0] == '-', CPT[0] == '-');
                    ASSERT_NE(CPT.substr(0, CPT.find('(')), "1");
                } else {
                    ASSERT_EQ(factors.size(), 2u);
                    for (const std::string& factor : factors) ASSERT_EQ(testing::contentOf(factor), 1) << factor;
                    if (lvl <= 6) {
                        // The number beside the letter is never 1 or -1.
                        const std::string second = factors[1];
                        ASSERT_NE(testing::coefficientOf(testing::termsOf(second).back()), 1);
                    }
                    if (lvl == 7 && type <= 4) { ASSERT_EQ((std::set<std::string>{G(1), G(2), G(3), G(4)}).size(), 4u); }
                }
            }
        }
    }
}

// Level 4 over many seeds, from the problem text alone: every term shows its binomial in
// parentheses (a term 1(x-2) written x-2 would hide the binomial), the GCF is the greatest number
// of the coefficients, with the first term's sign, times the binomial to the smallest power, and
// the other factor is each term divided by it, left unexpanded.
TEST_F(CommonFactorTest, BinomialTermsShownAndFactoredOverManySeeds)
{
    static const std::regex term(R"(([+-]?)(\d*)\(([a-z])([+-]\d+)\)(?:\x1E(\d+)\x1F)?)");
    const std::uint64_t seeds = seedCount("VOVEVEZ_SEEDS", 300);
    for (std::int32_t type = 1; type <= 6; ++type) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            build(a501, 4, type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << type << " seed " << seed << ": " << PROBLEM << " = " << CPT);
            struct Term {
                long coefficient, power;
            };
            std::vector<Term> terms;
            std::string binomial;
            std::size_t covered = 0;
            for (auto it = std::sregex_iterator(PROBLEM.begin(), PROBLEM.end(), term); it != std::sregex_iterator(); ++it) {
                const std::smatch& m = *it;
                ASSERT_EQ(static_cast<std::size_t>(m.position(0)), covered);
                covered += static_cast<std::size_t>(m.length(0));
                const long size = m[2].length() == 0 ? 1 : std::stol(m[2]);
                terms.push_back({m[1] == "-" ? -size : size, m[5].length() == 0 ? 1 : std::stol(m[5])});
                const std::string inside = m[3].str() + m[4].str();
                if (binomial.empty()) binomial = inside;
                ASSERT_EQ(inside, binomial);
            }
            ASSERT_EQ(covered, PROBLEM.size());
            ASSERT_EQ(terms.size(), 2u);
            long common = 0, lowest = terms[0].power;
            for (const Term& t : terms) {
                common = std::gcd(common, std::labs(t.coefficient));
                lowest = std::min(lowest, t.power);
            }
            if (terms[0].coefficient < 0) common = -common;
            const auto raised = [&](long power) {
                return "(" + binomial + ")" + (power > 1 ? "^{" + std::to_string(power) + "}" : "");
            };
            const auto coefficient = [](long k) { return k == 1 ? std::string() : k == -1 ? "-" : std::to_string(k); };
            std::string expected;
            if (type % 2 == 1) {
                expected = coefficient(common) + raised(lowest);
            } else {
                for (std::size_t n = 0; n < terms.size(); ++n) {
                    const long k = terms[n].coefficient / common, power = terms[n].power - lowest;
                    const std::string sign = n > 0 && k > 0 ? "+" : "";
                    expected += sign + (power == 0 ? std::to_string(k) : coefficient(k) + raised(power));
                }
            }
            // The key in the form the check cleans a typed answer to ((m-1) becomes m-1).
            v = expected;
            FILTER();
            ASSERT_EQ(CPT, v) << expected;
            ASSERT_EQ(verdictOn(expected), "right");
        }
    }
}

TEST_F(CommonFactorTest, TypedAnswers)
{
    // The GCF -1 typed with its 1 and without.
    build(a501, 1, 4, 6);
    EXPECT_EQ(testing::typedVerdict("-1(m{up}2{down}-1)"), "right");
    EXPECT_EQ(testing::typedVerdict("-(m{up}2{down}-1)"), "right");
    EXPECT_EQ(testing::typedVerdict("(m{up}2{down}-1)"), "wrong");
    // The other factor left unexpanded.
    build(a501, 4, 2, 75619);
    EXPECT_EQ(testing::typedVerdict("(x-3)+4"), "right");
    EXPECT_EQ(testing::typedVerdict("x+1"), "wrong");
    build(a501, 4, 1, 75619);
    EXPECT_EQ(testing::typedVerdict("2(x-3){up}2{down}"), "right");
    // Both orders of the two factors.
    build(a501, 6, 2, 351);
    EXPECT_EQ(testing::typedVerdict("(u-g)(m-2)"), "right");
    EXPECT_EQ(testing::typedVerdict("(m-2)(u-g)"), "right");
    EXPECT_EQ(testing::typedVerdict("(g-u)(m+2)"), "wrong");
    build(a501, 8, 1, 4628);
    EXPECT_EQ(testing::typedVerdict("(x-4y)(2x+3y)"), "right");
    EXPECT_EQ(testing::typedVerdict("(2x+3y)(x-4y)"), "right");
}

TEST_F(CommonFactorTest, SolutionOfAGcfWithALetter)
{
    build(a501, 2, 2, 1540);
    play(howtoa501);
    const std::vector<std::string> said = messages();
    ASSERT_EQ(said.size(), 5u);
    EXPECT_EQ(said[0], " The largest number that goes into (divides) each coefficient is R 3D. Since the first term is "
                       "negative we'll use a R-3D. Each term has a Rx\x1E" " 2\x1F" "D. So, the GCF=R-3x\x1E" "2\x1F"
                       "D. Note -- for the gcf we use the smallest exponent we see for the letter.");
    EXPECT_EQ(said[1], " Divide by the GCF to get the other factor.");
    EXPECT_EQ(said[4], " Put the GCF and the other factor together.");
    // The GCF, the problem over it, each term over it, the other factor, the answer.
    const std::vector<std::string> rows = boxRows();
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[1], "GCF=-3x2");
    EXPECT_EQ(rows.back(), "-6x5-15x2=-3x2(2x3+5)");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// Levels 1 to 4 divide each term by the GCF: the quotients stand with a plus between them, and
// their sum, at random rational values of the letters, is the other factor that the next line
// states (and the problem divided by the GCF). Two terms give two quotients, three give three.
TEST_F(CommonFactorTest, TheQuotientsOfTheTermsAddUpToTheOtherFactor)
{
    std::mt19937 random(501);
    for (std::int32_t lvl = 1; lvl <= 4; ++lvl) {
        for (std::int32_t type = 1; type <= 6; ++type) {
            for (std::uint64_t seed = 1; seed <= 10; ++seed) {
                build(a501, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                testing::ShownLines shown;
                play(howtoa501);
                const std::size_t at = shown.find("\\Other factor = \\");
                ASSERT_LT(at, shown.lines.size());
                // "\Other factor = \a/g\\`+`\b/g\": the pieces between the backslashes.
                std::vector<std::string> pieces(1);
                for (const char ch : shown.lines[at]) {
                    if (ch == '\\') pieces.emplace_back();
                    else pieces.back() += ch;
                }
                std::vector<std::pair<std::string, std::string>> quotients;
                std::string between;
                for (std::size_t n = 2; n < pieces.size(); ++n) {
                    const std::size_t over = pieces[n].find('/');
                    if (over == std::string::npos) {
                        between += pieces[n];
                        continue;
                    }
                    if (!quotients.empty()) {
                        EXPECT_EQ(between, "`+`") << shown.lines[at];
                    }
                    between.clear();
                    quotients.emplace_back(pieces[n].substr(0, over), pieces[n].substr(over + 1));
                    EXPECT_EQ(quotients.back().second, GCF1);
                }
                const std::size_t terms = Term(3).empty() ? 2 : 3;
                ASSERT_EQ(quotients.size(), terms) << shown.lines[at];
                for (int point = 0; point < 3; ++point) {
                    const auto letters = testing::rationalPoint(random);
                    const auto other = testing::exactValue(Poly1, letters);
                    const auto problem = testing::exactValue(PROBLEM, letters);
                    const auto gcf = testing::exactValue(GCF1, letters);
                    ASSERT_TRUE(other && problem && gcf);
                    if (gcf->num == 0 || !other->valid || !problem->valid) continue;
                    testing::Exact sum(0);
                    for (const auto& [top, bottom] : quotients) {
                        const auto t = testing::exactValue(top, letters), b = testing::exactValue(bottom, letters);
                        ASSERT_TRUE(t && b) << top << " / " << bottom;
                        sum = sum + *t / *b;
                    }
                    if (!sum.valid) continue;
                    EXPECT_TRUE(sum == *other) << sum.text() << " is not " << Poly1;
                    EXPECT_TRUE(sum == *problem / *gcf) << sum.text();
                }
                // The plus signs on the fractions' middle row, and the line inside the box.
                bool drawn = false;
                for (std::string row : boxRows()) {
                    std::erase(row, ' ');
                    drawn = drawn || row == "Otherfactor=" + std::string(terms - 1, '+');
                }
                EXPECT_TRUE(drawn) << solutionRuns();
                EXPECT_TRUE(drawnOutsideTheBox().empty()) << drawnOutsideTheBox();
            }
        }
    }
}

TEST_F(CommonFactorTest, SolutionOfTheGcfMinusOne)
{
    build(a501, 1, 4, 6);
    play(howtoa501);
    EXPECT_EQ(messages().front(), " Since the first term is negative we'll use a R-1D. So, the GCF=R-1D. ");
}

TEST_F(CommonFactorTest, SolutionWithABackwardsBinomial)
{
    build(a501, 6, 2, 351);
    play(howtoa501);
    const std::vector<std::string> said = messages();
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(said[0], "(g-u) is the opposite of (u-g)");
    EXPECT_EQ(said[1], "We can make the 2nd binomial look just like the first binomial. However, we must change the "
                       "sign of the number on the outside from 2 to -2");
    EXPECT_EQ(c(0), -2);
    EXPECT_EQ(boxRows().back(), "(u-g)  (m-2)");
}

// The second group's factor is printed invisibly first, then visibly over the same place.
TEST_F(CommonFactorTest, GroupingSolutionCoversItsPlaceholder)
{
    build(a501, 8, 1, 4628);
    play(howtoa501);
    // The second group's factor +3 of (x-4y): drawn twice at one place, first in the box's
    // background colour.
    std::vector<platform::DrawOp> threes;
    for (const platform::DrawOp& op : LF->pbox.drawRecord())
        if (op.kind == platform::DrawKind::Text && op.text == "3") threes.push_back(op);
    ASSERT_GE(threes.size(), 3u);
    const platform::DrawOp& hidden = threes[threes.size() - 3];
    const platform::DrawOp& shown = threes[threes.size() - 2];
    EXPECT_EQ(hidden.x, shown.x);
    EXPECT_EQ(hidden.y, shown.y);
    EXPECT_EQ(hidden.color, LF->pbox.BackColor);
    EXPECT_EQ(shown.color, 0);
    EXPECT_EQ(boxRows().back(), "(x-4y)  (2x+3y)");
    EXPECT_EQ(messages()[2], "We need the same factor (x-4y) in the second group.");
}

TEST_F(CommonFactorTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a501, howtoa501, {6, 6, 6, 6, 6, 6, 8, 8}, 8);
}

TEST_F(CommonFactorTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    build(a501, 2, 2, 1540);
    play(howtoa501);
    saveShots("s501_gcf");
    build(a501, 7, 2, 265);
    play(howtoa501);
    saveShots("s501_grouping");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s501_grouping_pbox.png"));
}

// Two equal binomials come up by chance at levels 5 and 6 (the common binomial and the other
// factor alike: x(x-3)-3(x-3)) and at level 8 (both binomials of the grouping alike). There the
// answer is right as the square of the binomial too, and the key names that form.
TEST_F(CommonFactorTest, TwoEqualFactorsAreRightAsASquare)
{
    // The common binomial and the other factor of levels 5 and 6 as drawn; the number of the
    // other factor is the one before it was turned for the reversed binomial of level 6.
    const auto binomialsOfLevels5And6 = [] {
        const std::int32_t number = level == 6 && SYMBOL == "-" ? -c(0) : c(0);
        return std::make_pair("(" + BASE1 + SYMBOL + BASE2 + ")", testing::binomialTyped(1, G(1), number, ""));
    };
    for (const std::int32_t lvl : {5, 6, 8}) {
        int squares = 0;
        for (std::int32_t type = 1; type <= (lvl == 8 ? 8 : 6); ++type) {
            const auto equal = [&] {
                if (lvl == 8) return c(1) == c(3) && c(2) == c(4);
                const auto [common, other] = binomialsOfLevels5And6();
                return common == other;
            };
            const std::uint64_t seed = seedWhere(a501, lvl, type, equal, 3000);
            if (seed == 0) continue;
            ++squares;
            build(a501, lvl, type, seed);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed);
            std::string binomial, turned;
            if (lvl == 8) {
                binomial = testing::binomialTyped(c(1), G(1), c(2), G(2));
                turned = testing::binomialTyped(c(1), G(1), -c(2), G(2));
            } else {
                binomial = binomialsOfLevels5And6().first;
                turned = "(" + BASE1 + (SYMBOL == "-" ? "+" : "-") + BASE2 + ")";
            }
            EXPECT_EQ(altCPT, binomial + "^{2}");
            testing::expectRightAsASquare("", binomial, turned);
        }
        EXPECT_GT(squares, 0) << "level " << lvl;
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(CommonFactorTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "5(3+5x{up}2{down})", "right"},
        {1, 1, 1, "25x{up}2{down}+15", "wrong"},  // not factored
        {1, 1, 1, "5(5x{up}2{down}+15)", "wrong"},
        {2, 1, 1, "5x{up}2{down}(3+5x{up}2{down})", "right"},
        {2, 1, 1, "5x(5x{up}3{down}+3x)", "wrong"},  // not the greatest common factor
        {4, 1, 1, "5(2+x){up}2", "right"},
        {4, 1, 1, "5(x+2)(x+2)", "wrong"},
        {5, 1, 1, "(x+5)(d-g)", "right"},
        {5, 1, 1, "(5+x)(-g+d)", "right"},
        {5, 1, 1, "(x+5)(g-d)", "wrong"},
        {8, 1, 1, "(5x+3y)(3x+4y)", "right"},
        {8, 1, 1, "(5x+4y)(3x+3y)", "wrong"},
    };
    testing::expectNotationVerdicts(a501, cases);
}

}  // namespace
}  // namespace vovevez
