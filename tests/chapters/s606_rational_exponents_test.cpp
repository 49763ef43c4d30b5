// Section 6.6: the generator's records built from given numbers (the examples among them), the
// problem types of every level, its answer keys against the principal value of each problem over
// many seeds, typed answers with a slash in the exponent, and the worked solutions step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "chapters/ch06/ch06.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "support/math_text_eval.h"
#include "given_draws.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using RationalExponentsTest = testing::SolutionTest;
using testing::Exact;

constexpr platform::Color red = 255;

// The draws of one attempt: X(1), Y(1), X(2), Y(2) (1 to 8) and the letter pair (1 to 4: a b, x
// y, r s, m n).
std::vector<double> drawsOf(int x1, int y1, int x2, int y2, int pair = 2)
{
    using T = testing::GeneratorTest;
    return {T::drawOf(x1, 1, 8), T::drawOf(y1, 1, 8), T::drawOf(x2, 1, 8), T::drawOf(y2, 1, 8), T::drawOf(pair, 1, 4)};
}

using testing::GivenCase;

const std::vector<GivenCase>& givenCases();

void buildGiven(const GivenCase& c) { testing::buildGiven(a606, c); }
const GivenCase& given(const char* name) { return testing::givenNamed(givenCases(), name); }

const std::vector<GivenCase>& givenCases()
{
    static const std::vector<GivenCase> cases = {
        {"25 to the 1/2", 1, 1, drawsOf(5, 2, 1, 2), "25\x1E" "1\\2\x1E", "5", "5", ""},
        {"1 to the 1/3", 1, 2, drawsOf(1, 2, 1, 2), "1\x1E" "1\\3\x1E", "1", "1", ""},
        {"-16 to the 1/2", 2, 1, drawsOf(4, 3, 1, 2), "(-16)\x1E" "1\\2\x1E", "4i", "4i", ""},
        {"-1 to the 1/2", 2, 1, drawsOf(1, 3, 1, 2), "(-1)\x1E" "1\\2\x1E", "i", "i", ""},
        {"-27 to the 1/3", 2, 2, drawsOf(3, 2, 1, 2), "(-27)\x1E" "1\\3\x1E", "-3", "-3", ""},
        {"16 to the -1/2", 3, 1, drawsOf(4, 3, 1, 2), "16\x1E" "-1\\2\x1E", "1\\4", "1/4", ""},
        {"1 to the -1/3", 3, 2, drawsOf(1, 3, 1, 2), "1\x1E" "-1\\3\x1E", "1", "1", ""},
        {"8 to the 2/3", 4, 2, drawsOf(2, 3, 1, 2), "8\x1E" "2\\3\x1E", "4", "4", ""},
        {"4 to the 3/2", 4, 1, drawsOf(2, 3, 1, 2), "4\x1E" "3\\2\x1E", "8", "8", ""},
        {"8/27 to the 2/3", 5, 1, drawsOf(2, 3, 1, 2), "\\()#8/27\\\x1E" "2\xDD" "3\x1F/\\", "4\\9", "4/9", ""},
        // A whole fraction 6/2 is turned over: 1/3.
        {"a whole fraction turned over", 5, 1, drawsOf(6, 2, 1, 2), "\\()#1/27\\\x1E" "2\xDD" "3\x1F/\\", "1\\9",
         "1/9", ""},
        {"4/9 to the 3/2", 5, 2, drawsOf(2, 3, 1, 2), "\\()#4/9\\\x1E" "3\xDD" "2\x1F/\\", "8\\27", "8/27", ""},
        {"product", 6, 1, drawsOf(2, 3, 4, 1), "x\x1E" "2\\3\x1Fx\x1E" "4\\3\x1F", "x\x1E" "2\x1F", "x^{2}", ""},
        {"quotient", 6, 2, drawsOf(2, 3, 4, 1), "\\x\x1E" "2\xDD" "3\x1F/x\x1E" "4\xDD" "3\x1F\\", "x\x1E" "-2\\3\x1F",
         "x^{-2\\3}", ""},
        {"quotient to the power 0", 6, 2, drawsOf(2, 3, 2, 1, 1), "\\a\x1E" "2\xDD" "3\x1F/a\x1E" "2\xDD" "3\x1F\\", "1",
         "1", "1"},
        {"product to the power 1", 6, 1, drawsOf(1, 3, 2, 1, 3), "r\x1E" "1\\3\x1Fr\x1E" "2\\3\x1F", "r", "r", ""},
        {"power of a power", 6, 3, drawsOf(1, 2, 3, 1), "(x\x1E" "1\\2\x1F)\x1E" "6\x1F", "x\x1E" "3\x1F", "x^{3}", ""},
        // X(2) = 3 = d1 is drawn again.
        {"a second exponent of 1 is drawn again", 6, 1, testing::followedBy(drawsOf(1, 3, 3, 1), drawsOf(1, 3, 1, 2, 4)),
         "m\x1E" "1\\3\x1Fm\x1E" "1\\3\x1F", "m\x1E" "2\\3\x1F", "m^{2\\3}", ""},
        {"two letters", 7, 0, drawsOf(1, 2, 2, 3), "(x\x1E" "1\\2\x1Fy\x1E" "2\\3\x1F)\x1E" "6\x1F",
         "x\x1E" "3\x1Fy\x1E" "4\x1F", "x^{3}y^{4}", ""},
        // 4/2 reduces to a whole number: drawn again.
        {"a whole second exponent is drawn again", 7, 0, testing::followedBy(drawsOf(3, 4, 4, 2), drawsOf(3, 4, 4, 6, 1)),
         "(a\x1E" "3\\4\x1F" "b\x1E" "2\\3\x1F)\x1E" "12\x1F", "a\x1E" "9\x1F" "b\x1E" "8\x1F", "a^{9}b^{8}", ""},
    };
    return cases;
}

TEST_F(RationalExponentsTest, RecordsFromGivenNumbers)
{
    testing::expectGivenRecords(a606, givenCases(), [](const GivenCase&) {
        EXPECT_EQ(INSTRUCTIONS, "Simplify.");
        EXPECT_EQ(TOPlevel, 7);
        EXPECT_EQ(PREV, CPT);
    });
    build(a606, 8, 0, 1);
    EXPECT_EQ(level, 7);
}

// Levels 1 to 5 choose of two types and level 6 of three with the lesson's chooser, whatever an
// earlier section left (a 6.5 level 1 problem leaves eight types), and every type comes up; level 7
// is one type.
TEST_F(RationalExponentsTest, TypesOfEveryLevel)
{
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        SCOPED_TRACE(lvl);
        const std::int32_t types = lvl == 6 ? 3 : 2;
        std::set<std::int32_t> seen;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            build(a605, 1, 0, seed);
            ASSERT_EQ(maxTIPE, 8);
            TIPES.clear();
            build(a606, lvl, 0, seed);
            ASSERT_EQ(maxTIPE, types);
            ASSERT_EQ(TIPES.size(), static_cast<std::size_t>(types));
            seen.insert(TIPE);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(types));
    }
    build(a605, 1, 0, 1);
    build(a606, 7, 0, 1);
    EXPECT_EQ(TIPE, 0);
    EXPECT_EQ(maxTIPE, 0);
}

// The whole r with r^q = b (b positive), or nothing.
std::optional<std::int64_t> wholeRoot(std::int64_t b, int q)
{
    for (std::int64_t r = 0; r <= b; ++r) {
        std::int64_t power = 1;
        for (int k = 0; k < q; ++k) power *= r;
        if (power == b) return r;
        if (power > b) break;
    }
    return std::nullopt;
}

// A display text of this section written in the comparison notation: a raise opened by character
// 30 and closed by 31 or a second 30 becomes "^{...}", a stacked fraction "\a/b\" becomes
// "(a)/(b)", the tall parentheses of "\()a/b\" plain ones.
std::string asComparison(const std::string& display)
{
    std::string t;
    for (char ch : display)
        if (ch != '#' && ch != ' ') t += ch;
    bool raised = false;
    std::string out;
    for (std::size_t n = 0; n < t.size(); ++n) {
        const char ch = t[n];
        if (ch == '\x1E') {
            out += raised ? "}" : "^{";
            raised = !raised;
        } else if (ch == '\x1F') {
            out += "}";
            raised = false;
        } else if (ch == '\xDD') {
            out += "\\";
        } else if (ch == '\\' && !raised) {
            out += "|";
        } else {
            out += ch;
        }
    }
    if (raised) out += "}";
    // Segments: "|()a/b|^{e}/|" and "|a/b|".
    static const std::regex tall(R"(^\|\(\)(.*)/(.*)\|(\^\{.*\})/\|$)");
    static const std::regex stacked(R"(^\|(.*)/(.*)\|$)");
    std::smatch m;
    if (std::regex_match(out, m, tall)) return "((" + m[1].str() + ")/(" + m[2].str() + "))" + m[3].str();
    if (std::regex_match(out, m, stacked)) return "(" + m[1].str() + ")/(" + m[2].str() + ")";
    return out;
}

// Over every level and type: the key is the principal value of the problem. Levels 1 to 5 from
// the base and the exponent read off the problem, exactly (an even root of a negative number is
// imaginary, an odd one real); levels 6 and 7 at several positive letter values. Every exponent
// fraction of a key is in lowest terms and not whole.
TEST_F(RationalExponentsTest, KeysArePrincipalValuesOverManySeeds)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_S606_SEEDS", 1000);
    static const std::regex numberPower(std::string(R"(^\(?(-?\d+)\)?)") + "\x1E" + R"((-?\d+)\\(\d+))" + "\x1E$");
    static const std::regex fractionPower(std::string(R"(^\\\(\)#(\d+)/(\d+)\\)") + "\x1E" + R"((\d+))" + "\xDD" +
                                          R"((\d+))" + "\x1F" + R"(/\\$)");
    static const std::regex exponentFraction(R"(\^\{(-?\d+)\\(\d+)\})");
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        const std::int32_t types = lvl <= 5 ? 2 : lvl == 6 ? 3 : 1;
        for (std::int32_t type = 1; type <= types; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a606, lvl, lvl == 7 ? 0 : type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " -> " << CPT);
                std::smatch m;
                if (lvl <= 4) {
                    ASSERT_TRUE(std::regex_match(PROBLEM, m, numberPower));
                    const std::int64_t base = std::stoll(m[1]), p = std::stoll(m[2]), q = std::stoll(m[3]);
                    ASSERT_EQ(std::gcd(p, q), 1);
                    const auto root = wholeRoot(std::llabs(base), static_cast<int>(q));
                    ASSERT_TRUE(root);
                    const bool imaginary = base < 0 && q % 2 == 0;
                    const Exact real = Exact(base < 0 && !imaginary ? -*root : *root).power(p);
                    const std::string key = imaginary ? CPT.substr(0, CPT.size() - 1) : CPT;
                    ASSERT_EQ(CPT.back() == 'i', imaginary);
                    ASSERT_EQ(*testing::exactComparisonValue(key.empty() ? "1" : key), real);
                    // A one-line fraction: its numerator and denominator, in lowest terms.
                    if (real.den != 1) { ASSERT_EQ(CPT, real.text()); }
                } else if (lvl == 5) {
                    ASSERT_TRUE(std::regex_match(PROBLEM, m, fractionPower));
                    const std::int64_t top = std::stoll(m[1]), bottom = std::stoll(m[2]);
                    const int p = std::stoi(m[3]), q = std::stoi(m[4]);
                    ASSERT_EQ(std::gcd(top, bottom), 1);
                    const auto rootTop = wholeRoot(top, q), rootBottom = wholeRoot(bottom, q);
                    ASSERT_TRUE(rootTop && rootBottom);
                    const Exact value = Exact(*rootTop, *rootBottom).power(p);
                    ASSERT_EQ(CPT, value.text());
                } else {
                    for (const double x : {1.7, 0.6, 3.1}) {
                        const testing::LetterValues letters = {{BASE1, x}, {BASE2, 4.3 - x}};
                        const auto expected = testing::comparisonValue(asComparison(PROBLEM), letters);
                        const auto key = testing::comparisonValue(CPT, letters);
                        ASSERT_TRUE(expected && key) << asComparison(PROBLEM);
                        ASSERT_NEAR(*key, *expected, 1e-9 * std::fabs(*expected));
                    }
                    for (std::sregex_iterator it(CPT.begin(), CPT.end(), exponentFraction), end; it != end; ++it) {
                        const std::int64_t p = std::stoll((*it)[1]), q = std::stoll((*it)[2]);
                        ASSERT_EQ(std::gcd(p, q), 1);
                        ASSERT_GT(q, 1);
                    }
                    if (lvl == 7) { ASSERT_EQ(CPT.find('\\'), std::string::npos); }
                }
                ASSERT_EQ(altCPT.empty(), !(lvl == 6 && type == 2 && X(1) == X(2)));
            }
        }
    }
}

TEST_F(RationalExponentsTest, TypedAnswers)
{
    testing::expectTypedOnGiven(a606, givenCases(), {
        {"-16 to the 1/2", "4i", "right"},   {"-16 to the 1/2", "-4", "wrong"},     {"-1 to the 1/2", "i", "right"},
        {"16 to the -1/2", "1/4", "right"},  {"16 to the -1/2", "4", "wrong"},      {"8/27 to the 2/3", "4/9", "right"},
        {"quotient", "x{up}-2/3{down}", "right"},     {"quotient", "x{up}2/3{down}", "wrong"},        {"quotient to the power 0", "1", "right"},
        {"two letters", "x{up}3{down}y{up}4{down}", "right"},
    });
}

const char* const simplify = "Simplify.";

// The root's index is drawn small before the radical, in red on the first line.
TEST_F(RationalExponentsTest, CubeRootWithItsIndex)
{
    buildGiven(given("-27 to the 1/3"));
    play(howtoa606);
    EXPECT_EQ(solutionRuns(), "\xD6|3|(-27)|1|=|\xD6|3|-27=-3");
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    ASSERT_GT(record.size(), statementRuns + 1);
    EXPECT_EQ(record[statementRuns + 1].text, "3");
    EXPECT_EQ(record[statementRuns + 1].color, red);
    EXPECT_LT(record[statementRuns + 1].fontSize, record[statementRuns].fontSize);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Rewrite the 1\\3 power as the cube root.",
                              "Note that the numerator 1 becomes the exponent of the radicand and the denominator 3 "
                              "becomes the cube root.",
                              simplify, "The CUBE ROOT of a negative number is REAL. That's why the answer has NO i. "}));
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// The square root of -1: = i times the root of 1, = 1i, then the answer i.
TEST_F(RationalExponentsTest, SquareRootOfMinusOne)
{
    buildGiven(given("-1 to the 1/2"));
    play(howtoa606);
    EXPECT_TRUE(hasRow("=i\xD6" "1  = 1i  =i"));
    EXPECT_EQ(messages().back(), "The SQUARE ROOT of a negative number is IMAGINARY. That's why the answer HAS an i");
}

// Level 3: the answer stands under the "=" of the stacked row, two rows below its start, or half a
// row further, clear of the radical sign that reaches down from its denominator.
TEST_F(RationalExponentsTest, NegativeExponentAnswerAtTheSavedPlace)
{
    buildGiven(given("16 to the -1/2"));
    play(howtoa606);
    const platform::DrawRecord& record = LF->pbox.drawRecord();
    std::size_t n = statementRuns;
    while (n < record.size() && (record[n].kind != platform::DrawKind::Text || record[n].text == " ")) ++n;
    ASSERT_LT(n, record.size());
    const platform::DrawOp& first = record[n];  // the numerator 1 of the first line
    ASSERT_EQ(first.text, "1");
    const platform::DrawOp equals = runOf("=");
    const platform::DrawOp answer = runOf("=1/4");
    EXPECT_EQ(answer.x, equals.x);
    EXPECT_GE(answer.y, first.y + 2 * PBOXTH);
    EXPECT_LE(answer.y, first.y + 2.5 * PBOXTH);
    for (const platform::DrawOp& op : record)
        if (op.kind == platform::DrawKind::Text && op.fontName == "symbol" && op.y < answer.y)
            EXPECT_LE(op.y + op.height, answer.y) << "the radical sign reaches into the answer's row";
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Drop the base 16 to the denominator and change its negative exponent to a positive.",
                              "The 1\\2 power means: square root. Rewrite the denominator as a square root.",
                              "Simplify the square root."}));
}

TEST_F(RationalExponentsTest, LetterSteps)
{
    const struct {
        const char* given;
        const char* runs;
        std::vector<std::string> said;
    } cases[] = {
        // A fractional answer: the solution ends with the exponent unreduced.
        {"quotient", "x|2/3-4/3|x|-2/3", {"Subtract the exponents.", simplify}},
        {"quotient to the power 0", "a|2/3-2/3|a|0/3|=a|0|1",
         {"Subtract the exponents.", simplify, simplify, "Any base (except 0) to the zero power=1"}},
        {"product", "x|2/3+4/3|x|6/3|x|2", {"Add the exponents.", simplify, simplify}},
        {"power of a power", "x|6|\xB7|1/2|x|6/2|x|3", {"Multiply the exponents.", simplify, simplify}},
        {"two letters", "x|6|\xB7|1/2|y|6|\xB7|2/3|x|6/2|y|12/3|x|3|y|4",
         {"Multiply the exponents.", simplify, simplify}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        buildGiven(given(c.given));
        play(howtoa606);
        EXPECT_EQ(solutionRuns(), c.runs);
        EXPECT_EQ(messages(), c.said);
    }
}

TEST_F(RationalExponentsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a606, howtoa606, {2, 2, 2, 2, 2, 3, 1}, solutionSeeds(15));
}

TEST_F(RationalExponentsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    buildGiven(given("8/27 to the 2/3"));
    play(howtoa606);
    saveShots("s606_level5");
    buildGiven(given("16 to the -1/2"));
    play(howtoa606);
    saveShots("s606_level3");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s606_level5_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(RationalExponentsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {2, 1, 1, "5i", "right"},
        {3, 1, 1, "1/5", "right"},
        {3, 1, 1, ".2", "wrong"},
        {6, 1, 1, "x{up}13/6", "right"},
        {6, 1, 1, "x{up}26/12", "wrong"},
        {6, 2, 1, "x{up}-1/2", "right"},
        {6, 2, 1, "x{up}1/2", "wrong"},
    };
    testing::expectNotationVerdicts(a606, cases);
}

}  // namespace
}  // namespace vovevez
