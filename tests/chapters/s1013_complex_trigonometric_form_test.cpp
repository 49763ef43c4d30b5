// Section 10.13: the modulus, argument and trigonometric form recomputed from the problem text,
// the exact products, quotients and powers read back as complex numbers, the roots raised again
// to their power, the table of exact cosines and sines, and the worked solutions' angle steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>

#include "boxes/instruction_box.h"
#include "chapters/ch10/ch10.h"
#include "complex_value.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using ComplexFormTest = testing::SolutionTest;
using testing::Complex;

const std::string kDeg = "\xBA";
const double kPi = 3.14159265358979;

Complex readComplex(const std::string& text)
{
    const auto value = testing::ComplexReader(text, 0).read();
    EXPECT_TRUE(value) << text;
    return value ? *value : Complex(NAN, NAN);
}

// The angle of z in degrees, in [0, 360).
double degreesOf(Complex z)
{
    double a = std::atan2(z.imag(), z.real()) * 180 / kPi;
    if (a < 0) a += 360;
    return a;
}

std::string tenths(double x)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.1f", x);
    return buffer;
}

// A decimal a+bi as the answer writes it (".7-2.1i", "-1.4i", "2.0"): a part of 0 may be left out.
Complex readDecimal(const std::string& text)
{
    if (text.empty() || text.back() != 'i') return {std::strtod(text.c_str(), nullptr), 0};
    const std::size_t split = text.find_first_of("+-", 1);
    const double re = split == std::string::npos ? 0 : std::strtod(text.substr(0, split).c_str(), nullptr);
    std::string im = split == std::string::npos ? text.substr(0, text.size() - 1) : text.substr(split, text.size() - split - 1);
    if (im == "+" || im == "-" || im.empty()) im += "1";
    return {re, std::strtod(im.c_str(), nullptr)};
}

TEST_F(ComplexFormTest, ModulusArgumentAndTrigonometricForm)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 150);
    forEveryProblem(a1013, 3, 5, seeds, [](std::int32_t lvl, std::int32_t type) {
        ASSERT_EQ(PROBLEM.rfind("z=", 0), 0u);
        const Complex z = readComplex(PROBLEM.substr(2));
        const double r = std::abs(z);
        const std::string angle = type == 3 ? "90" : type == 4 ? "0" : tenths(degreesOf(z));
        if (type == 1 || type == 2) { EXPECT_TRUE(z.real() > 0 && z.imag() > 0); }
        if (type == 5) { EXPECT_LT(z.real() * z.imag(), 0); }
        std::string modulus = ANS;
        if (lvl == 2) {
            EXPECT_EQ(ANS, angle + kDeg);
            EXPECT_EQ(CPT, ANS);
            EXPECT_EQ(CPTval, "yes");
            return;
        }
        if (lvl == 3) {
            const std::string form = "(cos" + angle + kDeg + "+isin" + angle + kDeg + ")";
            ASSERT_GT(ANS.size(), form.size());
            EXPECT_EQ(ANS.substr(ANS.size() - form.size()), form);
            modulus = ANS.substr(0, ANS.size() - form.size());
        }
        EXPECT_NEAR(readComplex(modulus).real(), r, 1e-9) << modulus;
        // No root of 1 is left over, and a whole modulus is keyed as a whole number.
        EXPECT_EQ(modulus.find("[1]"), std::string::npos);
        EXPECT_EQ(modulus.find('[') == std::string::npos, std::abs(r - std::round(r)) < 1e-9);
        if (type == 1) { EXPECT_EQ(modulus[0], '['); }
        if (type == 2) { EXPECT_NE(modulus[0], '['); }
        EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right");
    });
}

TEST_F(ComplexFormTest, KnownNumbers)
{
    // 3+4i keys 5 (level 1 type 2 and level 3); -3+4i and 3-4i give their angles in [0, 360).
    struct Case {
        std::int32_t lvl, type;
        const char *problem, *answer;
    } const cases[] = {
        {1, 2, "z=3+4i", "5"},
        {3, 5, "z=-4+3i", "5(cos143.1" "\xBA" "+isin143.1" "\xBA" ")"},
        {3, 2, "z=4+3i", "5(cos36.9" "\xBA" "+isin36.9" "\xBA" ")"},
        {2, 5, "z=-3+4i", "126.9" "\xBA"},
        {2, 5, "z=3-4i", "306.9" "\xBA"},
        {1, 5, "z=-3+4i", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const std::uint64_t seed = seedWhere(a1013, c.lvl, c.type, [&] { return PROBLEM == c.problem; });
        ASSERT_NE(seed, 0u);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right");
    }
    const std::uint64_t seed = seedWhere(a1013, 1, 2, [] { return PROBLEM == "z=3+4i"; });
    build(a1013, 1, 2, seed);
    EXPECT_EQ(CPT, "5");
    EXPECT_EQ(verdictOn("5"), "right");
}

TEST_F(ComplexFormTest, TheTableOfExactValues)
{
    build(a1013, 1, 1, 1);
    for (int n = 1; n <= 17; ++n) {
        const double degrees = std::atof(p.substr(3 * (n - 1), 3).c_str());
        SCOPED_TRACE(degrees);
        std::string cosine = T(n), sine = s(n);
        std::replace(cosine.begin(), cosine.end(), '\\', '/');
        std::replace(sine.begin(), sine.end(), '\\', '/');
        EXPECT_TRUE(sine[0] == '+' || sine[0] == '-');
        EXPECT_NEAR(readComplex(cosine).real(), std::cos(degrees * kPi / 180), 1e-12);
        EXPECT_NEAR(readComplex(sine).real(), std::sin(degrees * kPi / 180), 1e-12);
    }
}

// The two factors of a level-4 problem: moduli and angles read from its text.
struct Factors {
    double m1, a1, m2, a2;
};
Factors factorsOf(const std::string& problem)
{
    static const std::regex shape("z1=(\\d*)\\(cos(\\d+)\xBA\\+isin(\\d+)\xBA\\)\r z2=(\\d*)\\(cos(\\d+)\xBA\\+isin(\\d+)\xBA\\)");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(problem, m, shape)) << problem;
    if (m.empty()) return {NAN, NAN, NAN, NAN};
    EXPECT_EQ(m[2], m[3]);
    EXPECT_EQ(m[5], m[6]);
    return {std::stod(m[1]), std::stod(m[2]), std::stod(m[4]), std::stod(m[5])};
}

TEST_F(ComplexFormTest, ProductsAndQuotients)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 200);
    forEveryProblem(a1013, 4, 4, seeds, [](std::int32_t lvl, std::int32_t type) {
        if (lvl != 4) return;
        const Factors f = factorsOf(PROBLEM);
        const bool product = type == 1 || type == 3;
        const double m = product ? f.m1 * f.m2 : f.m1 / f.m2;
        double angle = product ? f.a1 + f.a2 : f.a1 - f.a2;
        if (product) angle = std::fmod(angle, 360);
        EXPECT_GE(f.a1, f.a2);
        EXPECT_NE(f.m1, f.m2);
        if (type <= 2) {
            const std::string a = std::to_string(static_cast<int>(angle));
            const std::string modulus = std::to_string(static_cast<int>(m));
            EXPECT_EQ(ANS, modulus + "(cos" + a + kDeg + "+isin" + a + kDeg + ")");
            // The same angle within one turn is right too (360 by 0 gives 360, which is 0).
            const std::string turn = std::to_string(static_cast<int>(std::fmod(angle, 360)));
            EXPECT_EQ(verdictOn(modulus + "(cos" + turn + kDeg + "+isin" + turn + kDeg + ")"), "right");
        } else {
            const Complex expected = std::polar(m, angle * kPi / 180);
            const Complex got = readComplex(ANS);
            EXPECT_NEAR(got.real(), expected.real(), 1e-9) << ANS;
            EXPECT_NEAR(got.imag(), expected.imag(), 1e-9) << ANS;
        }
        EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right");
    });
}

// 0 and 360 degrees end the same turn, and this section's angles run from 0 to 360: an answer in
// trigonometric form keyed at one end of the turn is right at the other end as well, wherever a
// key can stand there (a real number's form, a product, a quotient at 0 or at 360). The key stays
// right; another angle, an angle a further turn on, another modulus or a form whose two angles
// differ stays wrong.
TEST_F(ComplexFormTest, AnAngleAtEitherEndOfTheTurnIsRightAtTheOther)
{
    struct TurnCase {
        std::int32_t level, type;
        std::function<bool()> wanted;
        std::function<std::int32_t()> modulus;  // recomputed from the numbers drawn
        std::int32_t keyed;                     // the angle of the key
    };
    const TurnCase cases[] = {
        {3, 4, [] { return X8 >= 2; }, [] { return static_cast<std::int32_t>(X8); }, 0},
        {4, 1, [] { return static_cast<std::int32_t>(ANGLE1 + ANGLE2) % 360 == 0; }, [] { return AMT1 * AMT2; }, 0},
        {4, 2, [] { return ANGLE1 == ANGLE2; }, [] { return AMT1 / AMT2; }, 0},
        {4, 2, [] { return ANGLE1 == 360 && ANGLE2 == 0; }, [] { return AMT1 / AMT2; }, 360},
    };
    const auto form = [](std::int32_t modulus, std::int32_t cosine, std::int32_t sine) {
        return std::to_string(modulus) + "(cos" + std::to_string(cosine) + "{deg}+isin" + std::to_string(sine) + "{deg})";
    };
    for (const TurnCase& c : cases) {
        const std::uint64_t seed = seedWhere(a1013, c.level, c.type, c.wanted);
        ASSERT_NE(seed, 0u) << "level " << c.level << " type " << c.type;
        build(a1013, c.level, c.type, seed);
        const std::int32_t m = c.modulus();
        const std::int32_t other = 360 - c.keyed;
        const std::string keyed = std::to_string(c.keyed);
        const std::pair<std::string, const char*> verdicts[] = {
            {form(m, other, other), "right"},
            {form(m, c.keyed, c.keyed), "right"},
            {form(m, 720, 720), "wrong"},
            {form(m, 180, 180), "wrong"},
            {form(m + 1, other, other), "wrong"},
            {form(m, other, c.keyed), "wrong"},
        };
        for (const auto& [keys, verdict] : verdicts) {
            build(a1013, c.level, c.type, seed);
            ASSERT_EQ(ANS, std::to_string(m) + "(cos" + keyed + kDeg + "+isin" + keyed + kDeg + ")");
            EXPECT_EQ(testing::typedVerdict(keys), verdict) << keys << " for " << PROBLEM;
        }
    }
}

TEST_F(ComplexFormTest, FourthPowers)
{
    const Complex r3 = std::sqrt(3.0);
    const Complex i(0, 1);
    const Complex bases[6] = {3.0 + r3 * i, 1.0 + i, 1.0 + r3 * i, 3.0 - r3 * i, 1.0 - i, 1.0 - r3 * i};
    for (std::int32_t lvl : {5, 6}) {
        for (std::int32_t type = 1; type <= 6; ++type) {
            build(a1013, lvl, type, 7);
            SCOPED_TRACE(PROBLEM);
            const Complex expected = std::pow(bases[type - 1], 4);
            const Complex got = readComplex(ANS);
            EXPECT_NEAR(got.real(), expected.real(), 1e-6) << ANS;
            EXPECT_NEAR(got.imag(), expected.imag(), 1e-6) << ANS;
            if (lvl == 6) { EXPECT_EQ(PROBLEM.substr(PROBLEM.size() - 3), "\x1E" "4\x1F"); }
            EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right");
        }
    }
    build(a1013, 5, 4, 1);
    EXPECT_EQ(ANS, "-72-72[3]i");
}

TEST_F(ComplexFormTest, RootsRaisedToTheirPowerGiveTheNumber)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 60);
    for (std::int32_t lvl : {7, 8}) {
        for (std::int32_t type = 1; type <= (lvl == 7 ? 4 : 8); ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a1013, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << PROBLEM << " " << INSTRUCTIONS << " = " << ANS);
                const Complex z = readComplex(PROBLEM);
                // n and the root asked for, read from the instruction.
                static const std::regex asked("the (\\d)(st|nd|rd|th) of the (\\d) ");
                std::smatch m;
                ASSERT_TRUE(std::regex_search(INSTRUCTIONS, m, asked));
                const int k = std::stoi(m[1]), n = std::stoi(m[3]);
                ASSERT_LE(k, n);
                const Complex root = std::polar(std::pow(std::abs(z), 1.0 / n),
                                                (degreesOf(z) + 360.0 * (k - 1)) / n * kPi / 180);
                const Complex got = readDecimal(ANS);
                EXPECT_NEAR(got.real(), root.real(), 0.06);
                EXPECT_NEAR(got.imag(), root.imag(), 0.06);
                // The rounded root raised to n comes back to z within what tenths allow.
                const double slack = n * std::pow(std::abs(z), (n - 1.0) / n) * 0.08 + 0.05;
                EXPECT_LT(std::abs(std::pow(got, n) - z), slack);
                EXPECT_EQ(verdictOn(typedAnswer(ANS)), "right");
            }
        }
    }
}

TEST_F(ComplexFormTest, LevelsOutsideTheSectionLeaveTheRecord)
{
    for (std::int32_t lvl : {0, 9}) {
        build(a1013, lvl, 0, 3);
        EXPECT_EQ(PROBLEM, "");
        EXPECT_EQ(ANS, "");
    }
}

// --- the worked solutions ---

std::size_t countOf(const std::vector<std::string>& said, const std::string& text)
{
    return static_cast<std::size_t>(std::count(said.begin(), said.end(), text));
}

TEST_F(ComplexFormTest, PowerSolutionTakesOffWholeTurns)
{
    build(a1013, 6, 5, 1);  // (1-i) to the 4th: 4 x 315 = 1260
    ASSERT_EQ(PROBLEM, "z=(1-i)\x1E" "4\x1F");
    play(howtoa1013);
    EXPECT_EQ(countOf(messages(), "Subtract 360 from each angle."), 3u);
    const std::string runs = solutionRuns();
    // The theorem's line: the power stands on the angles only, never again after the bracket
    // (the next run is the following line's modulus, on the row below).
    EXPECT_NE(runs.find("4(cos4(315" + kDeg + ")+isin4(315" + kDeg + "))|4(cos1260" + kDeg), std::string::npos) << runs;
    EXPECT_NE(runs.find("180" + kDeg), std::string::npos) << runs;
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());

    build(a1013, 5, 1, 1);  // 4 x 30 = 120: nothing to take off
    play(howtoa1013);
    EXPECT_EQ(countOf(messages(), "Subtract 360 from each angle."), 0u);
}

// The root steps of levels 7 and 8, recomputed from the problem alone: rho is the n-th root of
// the modulus (to thousandths), every line that shows it shows that number, the evaluated cosine
// and sine are those of the root's angle, the products are rho times them, and the last line is
// the products to tenths. The problem is shown as the lesson window shows it first: the
// instruction box (beside the type display) uses Amt for its own layout, and the renderers use k1
// as a work value, so neither may carry rho from the problem to its solution.
TEST_F(ComplexFormTest, RootSolutionsShowTheRootOfTheModulusAndItsProducts)
{
    const std::uint64_t seeds = seedCount("VOVEVEZ_SECTION_SEEDS", 25);
    static const std::regex asked("the (\\d)(st|nd|rd|th) of the (\\d) ");
    static const std::regex withRho("^\\\\?\\s*([-.0-9]+)\\(cos");
    static const std::regex evaluated("^\\s*([-.0-9]+)\\(\\s*([-.0-9]+)([-+][.0-9]+)i\\)$");
    static const std::regex product("^\\s*([-.0-9]+)([-+][.0-9]+)i$");
    for (std::int32_t lvl : {7, 8}) {
        for (std::int32_t type = 1; type <= (lvl == 7 ? 4 : 8); ++type) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                build(a1013, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " " << INSTRUCTIONS);
                const Complex z = readComplex(PROBLEM);
                std::smatch m;
                ASSERT_TRUE(std::regex_search(INSTRUCTIONS, m, asked));
                const int k = std::stoi(m[1]), n = std::stoi(m[3]);
                const double rho = testing::roundedTo(std::pow(std::abs(z), 1.0 / n), 3);
                const double angle = (std::round(degreesOf(z)) + 360.0 * (k - 1)) / n;
                const double cosine = testing::roundedTo(std::cos(angle * kPi / 180), 3);
                const double sine = testing::roundedTo(std::sin(angle * kPi / 180), 3);

                LF->TypesFrame.setVisible(true);
                iboxprint();
                testing::ShownLines shown;
                play(howtoa1013);

                const std::size_t theorem = shown.find("\\[");
                ASSERT_LT(theorem + 6, shown.lines.size());
                // Replace k, simplify the numerators, divide them, evaluate: rho in front of each.
                for (std::size_t line = theorem + 1; line <= theorem + 3; ++line) {
                    SCOPED_TRACE(shown.lines[line]);
                    ASSERT_TRUE(std::regex_search(shown.lines[line], m, withRho));
                    EXPECT_NEAR(std::stod(m[1]), rho, 1e-9);
                }
                const std::string& trig = shown.lines[theorem + 4];
                ASSERT_TRUE(std::regex_match(trig, m, evaluated)) << trig;
                EXPECT_NEAR(std::stod(m[1]), rho, 1e-9) << trig;
                EXPECT_NEAR(std::stod(m[2]), cosine, 1e-9) << trig;
                EXPECT_NEAR(std::stod(m[3]), sine, 1e-9) << trig;
                const std::string& multiplied = shown.lines[theorem + 5];
                ASSERT_TRUE(std::regex_match(multiplied, m, product)) << multiplied;
                const double re = std::stod(m[1]), im = std::stod(m[2]);
                EXPECT_NEAR(re, rho * cosine, 1e-6) << multiplied;
                EXPECT_NEAR(im, rho * sine, 1e-6) << multiplied;
                // The last line is the products to tenths, and it is the key.
                const std::string& last = shown.lines[theorem + 6];
                EXPECT_EQ(last, ANS);
                const Complex rounded = readDecimal(last);
                EXPECT_NEAR(rounded.real(), testing::roundedTo(re, 1), 1e-9) << last;
                EXPECT_NEAR(rounded.imag(), testing::roundedTo(im, 1), 1e-9) << last;
            }
        }
    }
}

TEST_F(ComplexFormTest, RealRootSolutionShowsTheSignAsAnAngle)
{
    const std::uint64_t seed = seedWhere(a1013, 8, 6, [] { return PROBLEM == "-8"; });
    ASSERT_NE(seed, 0u);
    build(a1013, 8, 6, seed);
    play(howtoa1013);
    const std::string runs = solutionRuns();
    EXPECT_NE(runs.find("8(-1+0i)"), std::string::npos) << runs;
    EXPECT_NE(runs.find("8(cos180" + kDeg), std::string::npos) << runs;
    EXPECT_EQ(countOf(messages(), "Use the absolute value of the number for r."), 1u);
    EXPECT_EQ(messages().back(), "Round each number to the nearest TENTH.");

    const std::uint64_t positive = seedWhere(a1013, 8, 2, [] { return PROBLEM == "8"; });
    ASSERT_NE(positive, 0u);
    build(a1013, 8, 2, positive);
    play(howtoa1013);
    EXPECT_NE(solutionRuns().find("8(1+0i)"), std::string::npos);
    EXPECT_EQ(countOf(messages(), "Use the number for r."), 1u);
}

TEST_F(ComplexFormTest, PureImaginaryArgumentIsUndefinedSlope)
{
    build(a1013, 3, 3, 2);
    play(howtoa1013);
    const std::string runs = solutionRuns();
    EXPECT_NE(runs.find("=undefined"), std::string::npos) << runs;
    EXPECT_NE(runs.find("=90" + kDeg), std::string::npos) << runs;
    EXPECT_EQ(countOf(messages(), "Divide to the nearest ten thousandth"), 0u);
    EXPECT_EQ(messages().back(), "Replace the answers in the formula.");
}

// The root levels' argument: a number on the imaginary axis has no quotient b/a, and its row says
// so as the argument levels do, where any other number shows b over a.
TEST_F(ComplexFormTest, TheRootLevelsArgumentOfAnImaginaryNumberIsUndefined)
{
    const struct {
        std::int32_t type;
        const char* replaced;  // the row after the arctan of b/a
    } cases[] = {
        {1, "=arctan +[3]\\1"},
        {2, "=arctan undefined"},
        {3, "=arctan undefined"},
        {4, "=arctan -8[3]\\-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        build(a1013, 7, c.type, 1);
        testing::ShownLines shown;
        play(howtoa1013);
        const std::size_t formula = shown.find(THETA + "=arctan b\\a");
        ASSERT_LT(formula + 2, shown.lines.size());
        EXPECT_EQ(shown.lines[formula + 1], THETA + c.replaced);
        EXPECT_EQ(shown.lines[formula + 2], THETA + "=" + angA + kDeg);
    }
}

// Every row of the n-th root theorem closes each bracket it opens.
TEST_F(ComplexFormTest, EveryRootRowClosesItsBrackets)
{
    for (std::int32_t lvl : {7, 8}) {
        for (std::int32_t type = 1; type <= (lvl == 7 ? 4 : 8); ++type) {
            build(a1013, lvl, type, 3);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << ": " << PROBLEM);
            testing::ShownLines shown;
            play(howtoa1013);
            const std::size_t theorem = shown.find("\\[");
            ASSERT_LT(theorem + 6, shown.lines.size());
            for (std::size_t line = theorem; line <= theorem + 6; ++line) {
                const std::string& row = shown.lines[line];
                EXPECT_EQ(std::count(row.begin(), row.end(), '('), std::count(row.begin(), row.end(), ')')) << row;
                EXPECT_EQ(std::count(row.begin(), row.end(), '['), std::count(row.begin(), row.end(), ']')) << row;
            }
        }
    }
}

TEST_F(ComplexFormTest, EverySolutionPlaysToTheEnd)
{
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        for (std::int32_t type = 1; type <= 8; ++type) {
            if (type > (lvl <= 3 ? 5 : lvl == 4 ? 4 : lvl <= 6 ? 6 : lvl == 7 ? 4 : 8)) break;
            build(a1013, lvl, type, 11);
            SCOPED_TRACE(::testing::Message() << lvl << "/" << type << ": " << PROBLEM);
            play(howtoa1013);
            EXPECT_FALSE(messages().empty());
            EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
            EXPECT_EQ(drawnOutsideTheBox(), "");
        }
    }
}

TEST_F(ComplexFormTest, ShotsOfARootSolution)
{
    shootMidAndEnd(a1013, howtoa1013, 7, 4, 3, 9, "s1013_level7");
    // A root of -9i: its undefined argument and the root of index 2 before its theorem's rows.
    shootMidAndEnd(a1013, howtoa1013, 7, 2, 1, 5, "s1013_level7_imaginary");
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(ComplexFormTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 2, 1, "3{sqrt}5{sqrt}", "right"},
        {1, 2, 1, "{sqrt}45{sqrt}", "wrong"},  // not simplified
        {2, 1, 1, "51.3{deg}", "right"},
        {2, 1, 1, "51.3", "right"},  // the degree mark may be left out
        {2, 1, 1, "51{deg}", "wrong"},
        {2, 1, 1, "38.7{deg}", "wrong"},  // the complement
        {4, 3, 1, "30+30{sqrt}3{sqrt}i", "right"},
        {4, 3, 1, "30{sqrt}3{sqrt}i+30", "wrong"},  // not in the a+bi form asked
        {4, 3, 1, "30+30i{sqrt}3{sqrt}", "right"},
        {4, 3, 1, "30-30{sqrt}3{sqrt}i", "wrong"},
        {7, 1, 1, "-1.2-.7i", "right"},
        {7, 1, 1, "-1.2-0.7i", "right"},
        {7, 1, 1, "-.7i-1.2", "wrong"},  // not in the a+bi form asked
        {7, 1, 1, "1.2+.7i", "wrong"},  // the other root
    };
    testing::expectNotationVerdicts(a1013, cases);
}

// The modulus r and the angle the question names may be named before their values; another
// letter may not.
TEST_F(ComplexFormTest, TheAskedModulusOrAngleNamedBeforeItsValue)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "r={sqrt}41{sqrt}", "right"},
        {1, 1, 1, "{sqrt}41{sqrt}=r", "right"},
        {1, 1, 1, "z={sqrt}41{sqrt}", "wrong"},
        {1, 1, 1, "r={sqrt}14{sqrt}", "wrong"},
        {1, 1, 1, "r=41", "wrong"},
        {1, 2, 1, "r=3{sqrt}5{sqrt}", "right"},
        {1, 2, 1, "r={sqrt}45{sqrt}", "wrong"},  // not simplified
        {2, 1, 1, "q=51.3{deg}", "right"},
        {2, 1, 1, "r=51.3{deg}", "wrong"},
    };
    testing::expectNotationVerdicts(a1013, cases);
}

// The instructions name the form: a+bi keeps the real part first, the trigonometric form
// cos before i sin.
TEST_F(ComplexFormTest, TheFormTheInstructionsNameIsKept)
{
    const testing::TypedCase cases[] = {
        {3, 1, 1, "{sqrt}41{sqrt}(cos51.3{deg}+isin51.3{deg})", "right"},
        {3, 1, 1, "{sqrt}41{sqrt}(isin51.3{deg}+cos51.3{deg})", "wrong"},
        {4, 2, 1, "8(cos45\xB0+isin45\xB0)", "right"},
        {4, 2, 1, "8(cos45{deg}+isin45\xB0)", "right"},
        {4, 2, 1, "8(cos45\xB0+isin35\xB0)", "wrong"},
        {6, 1, 1, "-72+72{sqrt}3{sqrt}i", "right"},
        {6, 1, 1, "72{sqrt}3{sqrt}i-72", "wrong"},
        {8, 2, 1, "-1.5+2.6i", "right"},
        {8, 2, 1, "2.6i-1.5", "wrong"},
        {8, 2, 1, "-1.5-2.6i", "wrong"},  // the conjugate
    };
    testing::expectNotationVerdicts(a1013, cases);
}

}  // namespace
}  // namespace vovevez
