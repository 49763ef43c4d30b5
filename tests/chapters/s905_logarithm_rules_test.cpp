// Section 9.5: every condensed or expanded key has the value of its problem at random positive
// letter values (read by a small reader of logarithm texts of its own, in both notations), the
// change-of-base keys recomputed, and the worked solutions with their red spans.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "chapters/ch09/ch09.h"
#include "platform/runtime.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using LogarithmRulesTest = testing::SolutionTest;

// The value of a logarithm text in the display notation (base between characters 20 and 21,
// exponents between 30 and 31, "[..]" a square root, "{..}" brackets) or the comparison notation
// (base and exponents in "^{..}", "sqr[..]" a square root); "\" divides, side by side multiplies.
// The argument of a logarithm is the product that follows it.
class LogReader {
public:
    LogReader(std::string text, const std::map<char, double>& letters) : letters_(letters)
    {
        for (char c : text)
            if (c != ' ' && c != '`') text_ += c;
    }

    std::optional<double> value()
    {
        const double result = sum();
        if (!ok_ || at_ != text_.size()) return std::nullopt;
        return result;
    }

private:
    bool peek(const std::string& word) const { return text_.compare(at_, word.size(), word) == 0; }
    bool take(const std::string& word)
    {
        if (!peek(word)) return false;
        at_ += word.size();
        return true;
    }
    void expect(const std::string& word)
    {
        if (!take(word)) ok_ = false;
    }
    bool atFactorStart() const
    {
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || std::islower(static_cast<unsigned char>(c)) ||
               c == '(' || c == '[' || c == '{';
    }

    double sum()
    {
        double total = take("-") ? -product() : product();
        while (ok_) {
            if (take("+")) total += product();
            else if (take("-")) total -= product();
            else break;
        }
        return total;
    }

    double product()
    {
        double result = factor();
        while (ok_) {
            if (take("\\")) result /= factor();
            else if (atFactorStart()) result *= factor();
            else break;
        }
        return result;
    }

    double factor()
    {
        double base = primary();
        if (take("\x1E")) {
            const double power = sum();
            expect("\x1F");
            base = std::pow(base, power);
        } else if (take("^{")) {
            const double power = sum();
            expect("}");
            base = std::pow(base, power);
        }
        return base;
    }

    double primary()
    {
        if (take("log")) {
            double base = 0;
            if (take("\x14")) {
                base = number();
                expect("\x15");
            } else {
                expect("^{");
                base = number();
                expect("}");
            }
            return std::log(product()) / std::log(base);
        }
        if (take("sqr[") || take("[")) {
            const double inside = sum();
            expect("]");
            return std::sqrt(inside);
        }
        if (take("(")) {
            const double inside = sum();
            expect(")");
            return inside;
        }
        if (take("{")) {
            const double inside = sum();
            expect("}");
            return inside;
        }
        if (at_ < text_.size() && std::islower(static_cast<unsigned char>(text_[at_]))) {
            const auto found = letters_.find(text_[at_++]);
            if (found == letters_.end()) ok_ = false;
            return found == letters_.end() ? 0 : found->second;
        }
        return number();
    }

    double number()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.')) ++at_;
        if (at_ == start) {
            ok_ = false;
            return 0;
        }
        return std::stod(text_.substr(start, at_ - start));
    }

    std::string text_;
    std::map<char, double> letters_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

std::optional<double> logValue(const std::string& text, const std::map<char, double>& letters)
{
    return LogReader(text, letters).value();
}

// The reader itself on texts whose values are known.
TEST(LogReaderTest, ReadsBothNotations)
{
    const std::map<char, double> at = {{'x', 8}, {'y', 2}};
    EXPECT_NEAR(*logValue("log\x14" "2\x15x+log\x14" "2\x15y", at), 4, 1e-12);
    EXPECT_NEAR(*logValue("log^{2}(x^{2}\\y)", at), 5, 1e-12);
    EXPECT_NEAR(*logValue("3\\2log^{2}x", at), 4.5, 1e-12);
    EXPECT_NEAR(*logValue("log\x14" "2\x15[x\x1E" "2\x1F]", at), 3, 1e-12);
    EXPECT_NEAR(*logValue("2(log\x14" "2\x15x-log\x14" "2\x15y)", at), 4, 1e-12);
    EXPECT_FALSE(logValue("log^{2}q", at));
}

// Levels 1 to 5, every type over many seeds: at random positive letter values the problem, the
// shown answer and the key have one value; a condensed key is one logarithm, an expanded key has
// no exponent left on a letter.
TEST_F(LogarithmRulesTest, EveryRewriteKeepsTheValueOfItsProblem)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_A905_SEEDS", 200);
    const std::int32_t types[] = {4, 4, 8, 4, 5};
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl) {
        for (std::int32_t type = 1; type <= types[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a905, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " / " << ANS << " / " << CPT);
                std::map<char, double> at;
                for (char letter = 'a'; letter <= 'z'; ++letter)
                    at[letter] = 1.5 + 7 * platform::Rnd();
                const std::optional<double> problem = logValue(PROBLEM, at), shown = logValue(ANS, at),
                                            key = logValue(CPT, at);
                ASSERT_TRUE(problem && shown && key);
                ASSERT_NEAR(*shown, *problem, 1e-9 * (1 + std::fabs(*problem)));
                ASSERT_NEAR(*key, *problem, 1e-9 * (1 + std::fabs(*problem)));
                std::size_t logs = 0;
                for (std::size_t n = CPT.find("log"); n != std::string::npos; n = CPT.find("log", n + 1)) ++logs;
                if (lvl <= 2) {
                    ASSERT_EQ(logs, 1u);
                } else {
                    const bool oneTerm = (lvl == 3 && (type == 3 || type == 4 || type == 8)) || (lvl == 4 && type == 4);
                    ASSERT_EQ(logs >= 2, !oneTerm);
                    std::string rest = CPT;
                    for (std::size_t n = rest.find("log^{"); n != std::string::npos; n = rest.find("log^{"))
                        rest.erase(n, rest.find('}', n) + 1 - n);
                    ASSERT_EQ(rest.find('^'), std::string::npos);
                }
                ASSERT_EQ(CPTval, "");
            }
        }
    }
}

// The terms of the expansion in any order; a term's base and argument keep their places.
TEST_F(LogarithmRulesTest, ExpandedTermsInAnyOrder)
{
    build(a905, 3, 1, 4);
    const std::string L = "log^{" + platform::Str(BASE).substr(1) + "}";
    ASSERT_EQ(CPT, L + BASE1 + "+" + L + BASE2);
    EXPECT_EQ(verdictOn(L + BASE1 + "+" + L + BASE2), "right");
    EXPECT_EQ(verdictOn(L + BASE2 + "+" + L + BASE1), "right");
    EXPECT_EQ(verdictOn(L + BASE1 + "-" + L + BASE2), "wrong");
}

std::string fourDecimals(double value)
{
    const long long scaled = std::llround(value * 10000);
    std::string digits = std::to_string(scaled % 10000);
    digits.insert(0, 4 - digits.size(), '0');
    return (scaled >= 10000 ? std::to_string(scaled / 10000) : "") + "." + digits;
}

// Levels 6 and 7: the key is log_b n to four decimals; log_b 1 and log_b b never come, all 21
// other problems do; no type is chosen.
TEST_F(LogarithmRulesTest, ChangeOfBaseKeys)
{
    for (const std::int32_t lvl : {6, 7}) {
        std::set<std::pair<int, int>> seen;
        for (std::uint64_t seed = 1; seed <= 600; ++seed) {
            build(a905, lvl, 0, seed);
            const int b = static_cast<int>(BASE), n = AMT1;
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " seed " << seed << ": " << PROBLEM);
            ASSERT_TRUE(b >= 2 && b <= 9 && n >= 2 && n <= 4 && n != b);
            ASSERT_EQ(PROBLEM, "log\x14" + std::to_string(b) + "\x15" + std::to_string(n));
            ASSERT_EQ(CPT, fourDecimals(std::log(n) / std::log(b)));
            ASSERT_EQ(ANS, CPT);
            ASSERT_EQ(CPTval, "yes");
            ASSERT_EQ(TIPE, 0);
            seen.insert({b, n});
        }
        EXPECT_EQ(seen.size(), 21u);
    }
    const struct {
        int base, n;
        const char* key;
    } known[] = {{2, 3, "1.5850"}, {9, 4, ".6309"}, {2, 4, "2.0000"}};
    for (const auto& k : known) {
        ASSERT_NE(seedWhere(a905, 6, 0, [&] { return BASE == k.base && AMT1 == k.n; }), 0u);
        EXPECT_EQ(CPT, k.key);
    }
    ASSERT_NE(seedWhere(a905, 7, 0, [] { return BASE == 2 && AMT1 == 3; }), 0u);
    EXPECT_EQ(verdictOn("1.585"), "right");
    EXPECT_EQ(verdictOn("1.58"), "wrong");
    EXPECT_EQ(INSTRUCTIONS, "Use the change of base formula to evaluate to the nearest tenthousandth.Use natural logs.");
}

// The red text runs of the problem box, joined, with "|" between runs that are not adjacent.
std::string redRuns()
{
    std::string out;
    bool last = false;
    for (const platform::DrawOp& op : LF->pbox.drawRecord()) {
        if (op.kind != platform::DrawKind::Text || op.text.find_first_not_of(' ') == std::string::npos) continue;
        const bool red = op.color == 255;
        if (red && !last && !out.empty()) out += "|";
        if (red) out += op.text;
        last = red;
    }
    return out;
}

TEST_F(LogarithmRulesTest, WorkedSolutionsMarkEachRuleInRed)
{
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        std::vector<std::string> said;
        const char *drawn, *red;
    } cases[] = {
        {1, 2, 1,
         {"The problem shows the DIFFERENCE of logs.",
          "The log of a QUOTIENT is the DIFFERENCE of the logs. Rewrite the difference as a quotient."},
         "log|6|r-log|6|s|log|6|(r/s)", "r-|s|(r/s)"},
        {2, 3, 1,
         {"The problem shows the SUM of logs.",
          "The log of a PRODUCT is the SUM of the logs. Rewrite the sum as a product.",
          "The log of a POWER is the power times the log. ", "Rewrite the expression. Use the coefficient as the power."},
         "8(log|6|r+log|6|s)|8log|6|(rs)|8log|6|(rs)|log|6|(rs)|8", "r+|s|(rs)8|8"},
        // A number in place of a letter is printed and coloured as a letter.
        {3, 7, 1,
         {"The expression is the log of a quotient. The log of a quotient is the difference of the logs.",
          "Rewrite the quotient as a difference."},
         "log|6|(r/5)|log|6|r-log|6|5", "(r/5)|-"},
        {4, 4, 1,
         {"The expression can be written as a power. The square root is the 1\\2 power.", "Multiply the exponents.",
          "Rewrite the expression as the power times the log."},
         "log|6|(r|9|)|1/2|log|6|r|9/2|9/2log|6|r", "1/2|9/29/2"},
        {5, 3, 1,
         {"Rewrite the quotient as a difference of logs.", "Rewrite the product as a sum of logs.",
          "Each term has an exponent. Rewrite each as the power times the log.", "Remove parentheses"},
         "log|6|r|9|-log|6|(s|6|t|6|)|log|6|r|9|-(log|6|s|6|+log|6|t|6|)|9log|6|r-(6log|6|s+6log|6|t)|"
         "9log|6|r-6log|6|s-6log|6|t",
         "-|-|+|9|6|6"},
        // The two logarithms with every digit, then the rounded quotient.
        {6, 0, 1,
         {"Rewrite the log as a quotient of 2 common logs using the numbers  3 and  6.", "Evaluate each common log.",
          "Divide and round to the nearest ten thousandth."},
         "log|6|3=|log3|log6|=|.477121254719662|.778151250383644|=.6131", ""},
        {7, 0, 1,
         {"Rewrite the log as a quotient of 2 natural logs using the numbers  3 and  6.",
          "Divide and round to the nearest ten thousandth."},
         "log|6|3=|ln3|ln6|=|1.09861228866811|1.79175946922805|=.6131", ""},
    };
    for (const auto& c : cases) {
        build(a905, c.level, c.type, c.seed);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << ": " << PROBLEM);
        play(howtoa905);
        EXPECT_EQ(messages(), c.said);
        EXPECT_EQ(solutionRuns(), c.drawn);
        EXPECT_EQ(redRuns(), c.red);
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        if (c.level == 5) {
            std::filesystem::create_directories("/tmp/shots");
            saveShots("logarithm_rules_level5_type3");
        }
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(LogarithmRulesTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "log{down}6{up}(rs)", "right"},
        {1, 1, 1, "log{down}6{up}sr", "right"},
        {1, 1, 1, "log{down}6{up}(r+s)", "wrong"},  // the sum of logarithms made the log of a sum
        {1, 2, 1, "log{down}6{up}(r/s)", "right"},
        {1, 2, 1, "log{down}6{up}(s/r)", "wrong"},  // the quotient turned over
        {1, 3, 1, "2log{down}6{up}r", "wrong"},  // the coefficient kept: not one logarithm
        {2, 1, 1, "log{down}6{up}(s{up}4{down}r{up}7{down})", "right"},
        {2, 1, 1, "log{down}6{up}(r{up}4{down}s{up}7{down})", "wrong"},  // the exponents swapped
        {2, 3, 1, "log{down}6{up}(sr){up}8", "right"},
        {3, 2, 1, "-log{down}6{up}s+log{down}6{up}r", "right"},
        {3, 2, 1, "log{down}6{up}s-log{down}6{up}r", "wrong"},  // sign slip
        {3, 4, 1, "(1/2)log{down}6{up}r", "right"},
        {3, 4, 1, "2log{down}6{up}r", "wrong"},  // the square root taken as a square
        {4, 4, 1, "(9/2)log{down}6{up}r", "right"},
        {4, 1, 1, "6log{down}6{up}s+9log{down}6{up}r", "right"},
        {4, 1, 1, "6log{down}6{up}r+9log{down}6{up}s", "wrong"},  // the coefficients swapped
        {5, 3, 1, "-6log{down}6{up}t-6log{down}6{up}s+9log{down}6{up}r", "right"},
        {5, 3, 1, "9log{down}6{up}r-6log{down}6{up}s+6log{down}6{up}t", "wrong"},  // sign slip
        {6, 0, 1, "0.6131", "right"},
        {6, 0, 1, ".613", "wrong"},  // not to the nearest ten-thousandth
    };
    testing::expectNotationVerdicts(a905, cases);
}

// One logarithm asked for: the key's power of a product of letters may be written out, with the
// exponents where the letters have them; the key's square root stays a root.
TEST_F(LogarithmRulesTest, ThePowersInsideTheLogarithmWrittenOut)
{
    const testing::TypedCase cases[] = {
        {2, 3, 1, "log{down}6{up}(r{up}8{down}s{up}8{down})", "right"},
        {2, 3, 1, "log{down}6{up}(s{up}8{down}r{up}8{down})", "right"},
        {2, 3, 1, "log{down}6{up}r{up}8{down}s{up}8", "right"},
        {2, 3, 1, "log{down}6{up}(rs{up}8{down})", "wrong"},  // (rs)^8 is not rs^8
        {2, 3, 1, "log{down}6{up}(r{up}8{down}s)", "wrong"},
        {2, 3, 1, "log{down}6{up}(r{up}8{down}s{up}7{down})", "wrong"},
        {2, 3, 1, "8log{down}6{up}(rs)", "wrong"},  // the coefficient kept: not one logarithm
        {2, 3, 1, "log(r{up}8{down}s{up}8{down})", "wrong"},  // the base 10, not 6
        {1, 4, 1, "log{down}6{up}{sqrt}r{sqrt}", "right"},
        {1, 4, 1, "log{down}6{up}r{up}1/2", "right"},  // the power 1/2 of r is its square root
        {1, 4, 1, "log{down}6{up}r{up}1/3", "wrong"},
        {1, 4, 1, "1/2log{down}6{up}r", "wrong"},  // the coefficient kept: not one logarithm
    };
    testing::expectNotationVerdicts(a905, cases);
}

}  // namespace
}  // namespace vovevez
