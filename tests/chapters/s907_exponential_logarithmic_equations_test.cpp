// Section 9.7: every answer key checked against the equation read back from the problem text
// (solved with plain arithmetic), chosen problems, and the worked solutions' distinctive lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "chapters/ch09/ch09.h"
#include "platform/runtime.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "typed_check.h"
#include "solution_transcript.h"

namespace vovevez {
namespace {

using ExpLogEquationsTest = testing::SolutionTest;

// m*x + k read from a text such as "2x-4", "-x", "x+5" or "7" (any one letter stands for x).
struct Linear {
    double m = 0, k = 0;
};
std::optional<Linear> linearOf(const std::string& text)
{
    static const std::regex form(R"(^([+-]?\d*)([a-z])?([+-]\d+)?$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return std::nullopt;
    Linear out;
    const std::string coefficient = m[1].str();
    if (m[2].matched) {
        out.m = coefficient.empty() || coefficient == "+" ? 1 : coefficient == "-" ? -1 : std::stod(coefficient);
        if (m[3].matched) out.k = std::stod(m[3].str());
    } else {
        if (m[3].matched || coefficient.empty()) return std::nullopt;
        out.k = std::stod(coefficient);
    }
    return out;
}

// The pieces of the problem text around the notation codes: "3\x1E2x-4\x1F=9\x1Ex\x1F" gives
// "3", "2x-4", "=9", "x". Hard blanks and blanks are dropped.
std::vector<std::string> piecesOf(const std::string& problem)
{
    std::vector<std::string> out(1);
    for (const char ch : problem) {
        if (ch == '\x1E' || ch == '\x1F' || ch == '\x14' || ch == '\x15' || ch == '{' || ch == '}' || ch == '(' ||
            ch == ')') {
            if (!out.back().empty()) out.emplace_back();
        } else if (ch != ' ' && ch != '`') {
            out.back() += ch;
        }
    }
    if (out.back().empty()) out.pop_back();
    return out;
}

double value(const std::string& text) { return std::stod(text); }

// Places after the point of an answer text.
std::size_t placesOf(const std::string& text)
{
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : text.size() - point - 1;
}

// The solution of the problem just built, from its text alone: x, and for the logarithmic
// equations whether the amounts at x are positive. Level 8 gives the one admissible root.
struct Solved {
    double x;
    bool admissible = true;
    std::size_t admissibleRoots = 1;
};

Solved solveProblem(std::int32_t lvl)
{
    const std::vector<std::string> pieces = piecesOf(PROBLEM);
    SCOPED_TRACE(PROBLEM);
    if (lvl <= 2) {
        // b1^(e1) = b2^(e2)
        EXPECT_EQ(pieces.size(), 4u);
        const double b1 = value(pieces[0]), b2 = value(pieces[2].substr(1));
        const Linear e1 = *linearOf(pieces[1]), e2 = *linearOf(pieces[3]);
        const double l1 = std::log(b1), l2 = std::log(b2);
        return {(l2 * e2.k - l1 * e1.k) / (l1 * e1.m - l2 * e2.m)};
    }
    if (lvl <= 5) {
        // b^(e) = N, or b^(e) = N^x
        const double b = value(pieces[0]);
        const Linear e = *linearOf(pieces[1]);
        const double n = value(pieces[2].substr(1));
        const bool raised = pieces.size() == 4;
        const double lb = std::log(b), ln = std::log(n);
        return raised ? Solved{-lb * e.k / (lb * e.m - ln)} : Solved{(ln - lb * e.k) / (lb * e.m)};
    }
    if (lvl == 6) {
        // log_b(e1) = log_b(e2): pieces "log", b, e1, "=log", b, e2
        EXPECT_EQ(pieces.size(), 6u);
        const Linear e1 = *linearOf(pieces[2]), e2 = *linearOf(pieces[5]);
        const double x = (e2.k - e1.k) / (e1.m - e2.m);
        return {x, e1.m * x + e1.k > 1e-9 && e2.m * x + e2.k > 1e-9};
    }
    if (lvl == 7) {
        // log_b(e) = n
        const double b = value(pieces[1]);
        const Linear e = *linearOf(pieces[2]);
        const double n = value(pieces[3].substr(1));
        return {(std::pow(b, n) - e.k) / e.m};
    }
    // log(x + p) + log(x + q) = log N: the roots of x^2 + (p+q)x + pq - N = 0 whose amounts are
    // both positive.
    static const std::regex sum(R"(^log`\(?([a-z][+-]?\d*)\)?\+log`\(([a-z][+-]?\d*)\)=log ?(\d+)$)");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(PROBLEM, m, sum));
    if (m.empty()) return {0, false, 0};
    const Linear a = *linearOf(m[1].str()), bq = *linearOf(m[2].str());
    const double n = value(m[3].str());
    EXPECT_TRUE(a.m == 1 && bq.m == 1);
    const double s = a.k + bq.k, pr = a.k * bq.k - n;
    const double d = std::sqrt(s * s - 4 * pr);
    Solved out{0, false, 0};
    for (const double root : {(-s - d) / 2, (-s + d) / 2}) {
        if (root + a.k > 0 && root + bq.k > 0) {
            out.x = root;
            out.admissible = true;
            ++out.admissibleRoots;
        }
    }
    return out;
}

TEST_F(ExpLogEquationsTest, EveryKeySolvesItsEquation)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A907_SEEDS", 120);
    const std::vector<std::int32_t> types = {4, 3, 3, 3, 2, 8, 4, 2};
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a907, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " = " << ANS);
                ASSERT_EQ(CPT, ANS);
                const Solved s = solveProblem(lvl);
                if (!s.admissible) {
                    ASSERT_EQ(ANS, "none");
                    ASSERT_EQ(CPTval, "");
                    continue;
                }
                ASSERT_EQ(s.admissibleRoots, 1u);
                ASSERT_NE(ANS, "none");
                ASSERT_NE(ANS.find_first_of("0123456789"), std::string::npos);
                ASSERT_LE(placesOf(ANS), 3u);
                ASSERT_NEAR(value(ANS), s.x, 0.0005 + 1e-9);
                ASSERT_EQ(CPTval, lvl == 8 ? "" : "yes");
                if (lvl >= 3 && lvl <= 5) {
                    ASSERT_EQ(placesOf(ANS), 3u);
                    ASSERT_TRUE(value(ANS) != 0 && value(ANS) != 1);
                }
                // Level 6 answers are whole or have one decimal, never rounded.
                if (lvl == 6) {
                    ASSERT_EQ(value(ANS), s.x);
                }
                if (lvl == 1) {
                    const double base = value(piecesOf(PROBLEM)[0]);
                    ASSERT_TRUE(type == 1 ? base >= 2 && base <= 11 : base == type) << base;
                }
                if (lvl == 2) {
                    ASSERT_LE(value(piecesOf(PROBLEM)[2].substr(1)), 1000);
                }
            }
        }
    }
}

TEST_F(ExpLogEquationsTest, ChosenProblems)
{
    const struct {
        std::int32_t level, type;
        std::function<bool()> wanted;
        const char* answer;
    } cases[] = {
        {3, 1, [] { return BASE == 2 && X(1) == 8; }, "3.000"},
        {1, 2, [] { return X(1) - X(3) == 3 && X(4) - X(2) == 1; }, ".333"},
        {1, 3, [] { return X(1) - X(3) == 2 && X(4) - X(2) == 5; }, "2.5"},
        // A zero amount at the solution: no answer.
        {6, 3, [] { return X(1) == 2 && X(2) == -2 && X(3) == 3 && X(4) == -3; }, "none"},
        {6, 5, [] { return X(1) == 3 && X(2) == -1 && X(3) == -1 && X(4) == 1; }, ".5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << " " << c.answer);
        ASSERT_NE(seedWhere(a907, c.level, c.type, c.wanted, 40000), 0u);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.answer);
    }
    // The variable of level 8 is one of the sixteen letters and the answer one number.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        build(a907, 8, 1 + static_cast<std::int32_t>(seed % 2), seed);
        ASSERT_NE(std::string("defgjkmnpstuvwxy").find(G(1)), std::string::npos);
        ASSERT_EQ(ANS.find(','), std::string::npos) << PROBLEM;
    }
    // A level outside the section is held to its last level.
    build(a907, 9, 1, 5);
    EXPECT_EQ(level, 8);
    EXPECT_EQ(TOPlevel, 8);
}

TEST_F(ExpLogEquationsTest, WorkedSolutions)
{
    // 1/3 is rounded: the solution adds the three-decimal answer after the exact one.
    ASSERT_NE(seedWhere(a907, 1, 2, [] { return X(1) - X(3) == 3 && X(4) - X(2) == 1; }, 40000), 0u);
    std::vector<std::string> lines = testing::solutionTranscript(*this, howtoa907);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "R x=.333");
    EXPECT_EQ(lines[lines.size() - 2], "E Transpose, combine and divide.");
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());

    // A whole quotient ends with the explanation.
    ASSERT_NE(seedWhere(a907, 1, 3, [] { return X(1) - X(3) == 1; }, 40000), 0u);
    lines = testing::solutionTranscript(*this, howtoa907);
    EXPECT_EQ(lines.back(), "E Transpose, combine and divide.");

    // N = 1 shows its logarithm as -0.
    ASSERT_NE(seedWhere(a907, 5, 2, [] { return X(3) == 1; }, 40000), 0u);
    play(howtoa907);
    EXPECT_NE(solutionRuns().find(")-0|"), std::string::npos) << solutionRuns();
    EXPECT_EQ(solutionRuns().find(".0000"), std::string::npos) << solutionRuns();

    // Level 8: one root rejected, the other is the answer.
    for (const std::int32_t type : {1, 2}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            build(a907, 8, type, seed);
            play(howtoa907);
            const std::vector<std::string> rows = boxRows();
            int rejected = 0;
            for (const std::string& row : rows) rejected += row.find("REJECT") != std::string::npos;
            EXPECT_EQ(rejected, 1) << PROBLEM;
            EXPECT_TRUE(spelled("answer=" + ANS)) << PROBLEM;
        }
    }
}

// Level 8 checks each root in the equation itself: the sum of the two logarithms is log N, not N.
// The amounts substituted are those of the problem at the root, and where both are positive they
// multiply to N (log a + log b = log ab), so the line holds.
TEST_F(ExpLogEquationsTest, TheCheckOfLevelEightSumsToTheLogarithmOfN)
{
    static const std::regex statement(R"(^log`\(?([a-z])([+-]\d+)?\)?\+log`\(([a-z])([+-]\d+)?\)=log (\d+)$)");
    static const std::regex root(R"(^([a-z])= ?(-?\d+)$)");
    static const std::regex substituted(R"(^log`\{(-?\d+)([+-]\d+)?\}\+log`\{(-?\d+)([+-]\d+)?\}=log`(\d+)$)");
    static const std::regex values(R"(^log` ?(-?\d+)\+log` ?(-?\d+)=log`(\d+)$)");
    const auto number = [](const std::ssub_match& m) { return m.matched ? std::stol(m.str()) : 0L; };
    const struct {
        std::int32_t type;
        std::vector<std::uint64_t> seeds;
    } cases[] = {{1, {1, 2, 3, 4, 5, 6, 7, 8}}, {2, {95, 1, 2, 3, 4, 5, 6, 7}}};
    for (const auto& c : cases) {
        for (const std::uint64_t seed : c.seeds) {
            build(a907, 8, c.type, seed);
            SCOPED_TRACE(::testing::Message() << "type " << c.type << " seed " << seed << ": " << PROBLEM);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(PROBLEM, m, statement));
            const long n = std::stol(m[5].str()), first = number(m[2]), second = number(m[4]);
            testing::ShownLines shown;
            play(howtoa907);
            long at = 0;
            int checked = 0, admissible = 0;
            for (const std::string& line : shown.lines) {
                std::smatch s;
                if (std::regex_match(line, s, root)) at = std::stol(s[2].str());
                if (std::regex_match(line, s, substituted)) {
                    EXPECT_EQ(std::stol(s[1].str()), at) << line;
                    EXPECT_EQ(number(s[2]), first) << line;
                    EXPECT_EQ(std::stol(s[3].str()), at) << line;
                    EXPECT_EQ(number(s[4]), second) << line;
                    EXPECT_EQ(std::stol(s[5].str()), n) << line;
                }
                if (std::regex_match(line, s, values)) {
                    ++checked;
                    const long a = std::stol(s[1].str()), b = std::stol(s[2].str());
                    EXPECT_EQ(a, at + first) << line;
                    EXPECT_EQ(b, at + second) << line;
                    EXPECT_EQ(std::stol(s[3].str()), n) << line;
                    if (a > 0 && b > 0) {
                        ++admissible;
                        EXPECT_EQ(a * b, n) << line;
                        // The line as the problem box draws it, in its row (blanks left out).
                        const std::string drawn = "log" + std::to_string(a) + "+log" + std::to_string(b) + "=log" +
                                                  std::to_string(n);
                        bool found = false;
                        for (std::string row : boxRows()) {
                            std::erase(row, ' ');
                            found = found || row.find(drawn) != std::string::npos;
                        }
                        EXPECT_TRUE(found) << drawn << " in " << solutionRuns();
                    }
                }
            }
            EXPECT_EQ(checked, 2);
            EXPECT_EQ(admissible, 1);
        }
    }
}

// Levels 3 to 5 end with a fraction of common logarithms and, beside it, the answer. Read back
// and divided with plain arithmetic, the fraction rounds to that answer; its logarithms are the
// problem's, rounded to the places shown: four, or the fewest more where four divide out to
// another thousandth (6^(5x+13) = 3 gives (.4771-10.1166)/3.89075625191822 = -2.4775 at four
// places, while the answer is -2.477). Each simplified value is the product or sum of those shown
// the line before.
TEST_F(ExpLogEquationsTest, TheLastFractionDividesOutToTheAnswerBesideIt)
{
    static const std::regex decimal(R"([+-]?\d*\.?\d+)");
    const auto numbersIn = [](const std::string& text) {
        std::vector<double> out;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), decimal); it != std::sregex_iterator(); ++it)
            out.push_back(std::stod(it->str()));
        return out;
    };
    // The fraction at `places`: numerator and denominator from the problem's numbers alone.
    struct Fraction {
        double top, bottom;
    };
    const auto fractionAt = [](std::int32_t lvl, std::int32_t type, int places) {
        const std::vector<std::string> pieces = piecesOf(PROBLEM);
        const double b = value(pieces[0]), n = value(pieces[2].substr(1));
        const Linear e = *linearOf(pieces[1]);
        const double lb = testing::roundedTo(std::log10(b), places);
        if (lvl <= 4) return Fraction{testing::roundedTo(e.m * std::log10(n), places), lb};
        const double ln = testing::roundedTo(std::log10(n), places);
        if (type == 1) return Fraction{ln - e.k * lb, e.m * std::log10(b)};
        return Fraction{-e.k * lb, e.m * lb - ln};
    };
    const auto check = [&](std::int32_t lvl, std::int32_t type, std::uint64_t seed) {
        build(a907, lvl, type, seed);
        SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                          << PROBLEM << " = " << ANS);
        testing::ShownLines shown;
        play(howtoa907);
        const std::size_t answer = shown.find("=" + ANS);
        if (answer == 0 || answer == shown.lines.size()) {
            ADD_FAILURE() << "no answer line";
            return 0;
        }
        const std::string& last = shown.lines[answer - 1];
        const std::size_t over = last.find('/');
        const std::vector<double> top = numbersIn(last.substr(0, over)), bottom = numbersIn(last.substr(over + 1));
        EXPECT_GE(top.size(), 1u) << last;
        EXPECT_EQ(bottom.size(), 1u) << last;
        if (top.empty() || bottom.size() != 1) return 0;
        double sum = 0;
        for (const double term : top) sum += term;
        // The quotient of what is shown rounds to the answer shown beside it.
        EXPECT_NEAR(testing::roundedTo(sum / bottom[0], 3), value(ANS), 1e-9) << last;
        // The numbers are the problem's logarithms at the places shown: those of the logarithm of
        // the base in the line of the evaluated logarithms (level 5), of the first number here.
        static const std::regex logOfBase(R"(\((-?\d*\.(\d+))\))"), firstNumber(R"(\\=\\(-?\d*\.(\d+)))");
        const std::string& evaluated = lvl == 5 ? shown.lines[answer - (type == 1 ? 2 : 3)] : last;
        std::smatch m;
        EXPECT_TRUE(std::regex_search(evaluated, m, lvl == 5 ? logOfBase : firstNumber)) << evaluated;
        const int places = static_cast<int>(m[2].length());
        EXPECT_GE(places, 4) << last;
        const Fraction expected = fractionAt(lvl, type, places);
        EXPECT_NEAR(sum, expected.top, 1e-9) << last;
        EXPECT_NEAR(bottom[0], expected.bottom, 1e-9) << last;
        // Four places unless four divide out to another answer; never more than needed.
        if (places > 4) {
            const Fraction fewer = fractionAt(lvl, type, places - 1);
            EXPECT_NE(testing::roundedTo(fewer.top / fewer.bottom, 3), value(ANS)) << last;
        }
        // Type 2: the products and the sum come from the logarithms of the line before.
        if (lvl == 5 && type == 2) {
            const std::string& before = shown.lines[answer - 2];
            const std::string& first = shown.lines[answer - 3];
            const std::vector<double> logs = numbersIn(first.substr(first.find('(')));
            const std::vector<double> parts = numbersIn(before.substr(before.find('/') + 1));
            EXPECT_EQ(parts.size(), 2u) << before;
            if (logs.size() >= 4 && parts.size() == 2) {
                const Linear e = *linearOf(piecesOf(PROBLEM)[1]);
                EXPECT_NEAR(top[0], -e.k * logs[0], 1e-9) << first << " then " << last;
                EXPECT_NEAR(parts[0], e.m * logs[0], 1e-9) << first << " then " << before;
                EXPECT_NEAR(bottom[0], parts[0] + parts[1], 1e-9) << before << " then " << last;
            }
        }
        // The fraction and the answer as the problem box draws them.
        const std::size_t from = last.find('\\', 1) + 1;
        EXPECT_TRUE(spelled(last.substr(from, over - from))) << last << ": " << solutionRuns();
        EXPECT_TRUE(spelled(last.substr(over + 1, last.size() - over - 2))) << last << ": " << solutionRuns();
        EXPECT_TRUE(spelled("=" + ANS)) << solutionRuns();
        return places;
    };
    // The problems of the issue: four places gave -2.4775, -16.501, ... beside -2.477, -16.500, ...
    for (const std::uint64_t seed : {4, 12, 14, 20}) EXPECT_GT(check(5, 1, seed), 4);
    // Every level and type, where some problems need the further places and most do not.
    for (const std::int32_t lvl : {3, 4, 5}) {
        for (std::int32_t type = 1; type <= (lvl == 5 ? 2 : 3); ++type) {
            int widened = 0;
            for (std::uint64_t seed = 1; seed <= 40; ++seed) widened += check(lvl, type, seed) > 4;
            EXPECT_GT(widened, 0) << "level " << lvl << " type " << type;
            EXPECT_LT(widened, 20) << "level " << lvl << " type " << type;
        }
    }
}

TEST_F(ExpLogEquationsTest, TheLastMessageNamesAZeroOrANegativeAmount)
{
    const struct {
        std::int32_t type;
        std::function<bool()> wanted;
        const char* word;
    } cases[] = {
        {3, [] { return X(1) == 2 && X(2) == -2 && X(3) == 3 && X(4) == -3; }, "a zero"},
        {4, [] { return true; }, "a negative"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(seedWhere(a907, 6, c.type, c.wanted, 40000), 0u);
        play(howtoa907);
        const std::string word = c.word;
        EXPECT_EQ(messages().back(), "Each amount is " + word + ". But, you can NOT take the log of " + word +
                                         ".Thus, the answer is 'none'");
    }
    ASSERT_NE(seedWhere(a907, 6, 1, [] { return true; }), 0u);
    play(howtoa907);
    EXPECT_EQ(messages().back(), "Since neither expression evaluates to a negative (or zero), the answer is: x=" + ANS);
}

TEST_F(ExpLogEquationsTest, EveryWorkedSolutionPlaysToItsEnd)
{
    sweep(a907, howtoa907, {4, 3, 3, 3, 2, 8, 4, 2}, solutionSeeds(6));
}

TEST_F(ExpLogEquationsTest, Screenshots)
{
    shootMidAndEnd(a907, howtoa907, 8, 1, 3, 3, "s907_level8");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ExpLogEquationsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "-2.0", "right"},
        {1, 1, 1, "2", "wrong"},  // sign slip
        {2, 1, 1, "-0.5", "right"},
        {2, 1, 1, "-.50", "right"},
        {2, 1, 1, ".5", "wrong"},
        {3, 1, 1, "1.2320", "right"},
        {3, 1, 1, "1.23", "wrong"},  // not to the nearest thousandth
        {6, 3, 1, "none", "right"},
        {6, 3, 1, "NONE", "right"},
        {6, 3, 1, "1", "wrong"},  // the rejected root: the logarithm of zero
        {7, 3, 1, "0.333", "right"},
        {7, 3, 1, ".33", "wrong"},
        {8, 1, 1, "10", "right"},
        {8, 1, 1, "10,-6", "wrong"},  // the root that makes an argument negative kept
        {8, 1, 1, "-6", "wrong"},
    };
    testing::expectNotationVerdicts(a907, cases);
}

// "Solve for x": x (or the letter of the equation shown) may be named before the value.
TEST_F(ExpLogEquationsTest, TheAskedUnknownNamedBeforeTheValue)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "x=-2", "right"},
        {1, 1, 1, "y=-2", "wrong"},
        {1, 1, 1, "x=2", "wrong"},
        {8, 1, 1, "n=10", "right"},
        {8, 1, 1, "x=10", "right"},
        {8, 1, 1, "m=10", "wrong"},
    };
    testing::expectNotationVerdicts(a907, cases);
}

}  // namespace
}  // namespace vovevez
