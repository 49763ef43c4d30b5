// Section 11.6: every listed feature recomputed from the coefficients in Y with exact fractions
// (intercepts, vertical asymptotes, the horizontal asymptote from the degrees and the slant line by
// polynomial division), the list judged in any order of its items, the worked solution's drawing
// on the graph paper, and the answer typed through the lesson window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "chapters/ch11/ch11.h"
#include "entry/type_answer.h"
#include "lesson/answer_judge.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "shown_lines.h"
#include "solution_support.h"
#include "support/expression_value.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"
#include "typed_check.h"

namespace vovevez {
namespace {

// The unit factors of the graph paper as the lesson window sets them.
class RationalGraphsTest : public testing::SolutionTest {
protected:
    void SetUp() override
    {
        SolutionTest::SetUp();
        xunit = yunit = 1;
    }
};

// An exact fraction p/q, q > 0, in lowest terms.
struct Fraction {
    std::int64_t p = 0, q = 1;
    Fraction(std::int64_t num = 0, std::int64_t den = 1)
    {
        if (den < 0) num = -num, den = -den;
        const std::int64_t g = std::gcd(num, den);
        p = g ? num / g : 0;
        q = g ? den / g : 1;
    }
    bool whole() const { return q == 1; }
    friend Fraction operator+(Fraction a, Fraction b) { return {a.p * b.q + b.p * a.q, a.q * b.q}; }
    friend Fraction operator-(Fraction a, Fraction b) { return {a.p * b.q - b.p * a.q, a.q * b.q}; }
    friend Fraction operator*(Fraction a, Fraction b) { return {a.p * b.p, a.q * b.q}; }
    friend Fraction operator/(Fraction a, Fraction b) { return {a.p * b.q, a.q * b.p}; }
    friend bool operator==(Fraction a, Fraction b) { return a.p == b.p && a.q == b.q; }
};

std::string text(Fraction f)
{
    EXPECT_TRUE(f.whole()) << f.p << "/" << f.q;
    return std::to_string(f.p);
}

// A linear factor a*x + b; a = 0 makes it the constant b.
struct Factor {
    std::int64_t a, b;
    bool constant() const { return a == 0; }
    Fraction zero() const { return {-b, a}; }
};

// Coefficients by power of the product of two factors.
std::vector<Fraction> product(Factor f, Factor g) { return {f.b * g.b, f.a * g.b + f.b * g.a, f.a * g.a}; }

int degree(const std::vector<Fraction>& poly)
{
    for (int n = static_cast<int>(poly.size()) - 1; n >= 0; --n)
        if (!(poly[n] == Fraction(0))) return n;
    return -1;
}

// The quotient of numerator by denominator, by long division (coefficients by power).
std::vector<Fraction> quotient(std::vector<Fraction> num, const std::vector<Fraction>& den)
{
    const int dn = degree(num), dd = degree(den);
    std::vector<Fraction> q(std::max(dn - dd + 1, 1), Fraction(0));
    for (int n = dn; n >= dd; --n) {
        const Fraction t = num[n] / den[dd];
        q[n - dd] = t;
        for (int m = 0; m <= dd; ++m) num[n - dd + m] = num[n - dd + m] - t * den[m];
    }
    return q;
}

// The answer list from Y(1..8) alone, in the order the instruction asks for.
std::vector<std::string> expectedItems()
{
    const Factor n1{Y(1), Y(2)}, n2{Y(3), Y(4)}, d1{Y(5), Y(6)}, d2{Y(7), Y(8)};
    const std::vector<Fraction> num = product(n1, n2), den = product(d1, d2);
    std::vector<std::string> items{"(0," + text(num[0] / den[0]) + ")"};
    for (const Factor& f : {n1, n2})
        if (!f.constant()) items.push_back("(" + text(f.zero()) + ",0)");
    for (const Factor& f : {d1, d2})
        if (!f.constant()) items.push_back("x=" + text(f.zero()));
    const int dn = degree(num), dd = degree(den);
    if (dn < dd) {
        items.push_back("y=0");
    } else if (dn == dd) {
        items.push_back("y=" + text(num[dn] / den[dd]));
    } else {
        const std::vector<Fraction> q = quotient(num, den);
        EXPECT_EQ(q.size(), 2u);
        std::string m = text(q[1]), b = text(q[0]);
        std::string line = "y=" + (m == "1" ? "" : m == "-1" ? "-" : m) + "x";
        if (b != "0") line += (q[0].p > 0 ? "+" : "") + b;
        items.push_back(line);
    }
    return items;
}

std::string joined(const std::vector<std::string>& items)
{
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

double f(double x)
{
    return (Y(1) * x + Y(2)) * (Y(3) * x + Y(4)) / ((Y(5) * x + Y(6)) * (Y(7) * x + Y(8)));
}

TEST_F(RationalGraphsTest, FeaturesAgreeWithExactArithmetic)
{
    forEveryProblem(a1106, 7, 1, seedCount("VOVEVEZ_SECTION_SEEDS", 300), [](std::int32_t lvl, std::int32_t) {
        const std::vector<std::string> items = expectedItems();
        ASSERT_EQ(CPT, joined(items));
        EXPECT_EQ(ANS, CPT);
        EXPECT_EQ(ANYorder, "yes");
        EXPECT_EQ(maxTIPE, 0);  // no types: one right answer passes a level

        // The shown function is the product of the factors.
        for (double x : {-2.5, 0.5, 3.25}) {
            const auto top = testing::displayValue(Poly1, {{"x", x}});
            const auto bottom = testing::displayValue(Poly2, {{"x", x}});
            ASSERT_TRUE(top && bottom) << Poly1 << " / " << Poly2;
            EXPECT_NEAR(*top / *bottom, f(x), 1e-9);
        }
        EXPECT_EQ(PROBLEM, "\\f(x)=\\" + Poly1 + "/" + Poly2 + "\\");

        // No zero of the numerator cancels a pole, and nothing but level 7's origin is listed twice.
        const Factor n1{Y(1), Y(2)}, n2{Y(3), Y(4)};
        for (const Factor& d : {Factor{Y(5), Y(6)}, Factor{Y(7), Y(8)}})
            for (const Factor& n : {n1, n2})
                if (!d.constant() && !n.constant()) {
                    EXPECT_FALSE(d.zero() == n.zero());
                }
        std::vector<std::string> sorted = items;
        std::sort(sorted.begin(), sorted.end());
        const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
        if (lvl == 7) {
            ASSERT_NE(twice, sorted.end());
            EXPECT_EQ(*twice, "(0,0)");
        } else {
            EXPECT_EQ(twice, sorted.end()) << *twice;
        }

        // Both sides of a slant level's pole reach into the window; level 4's middle branch too.
        if (lvl >= 6) {
            const auto shows = [](int from, int to) {
                for (int x = from; x <= to; ++x)
                    if (std::fabs(f(x)) < 8) return true;
                return false;
            };
            EXPECT_TRUE(shows(-8, -Y(6) - 1) && shows(-Y(6) + 1, 8));
            EXPECT_EQ(Y(0), -Y(6));
        }
        if (lvl == 4) {
            EXPECT_GE(std::abs(Y(9) - Y(10)), 2);
            EXPECT_LE(std::fabs(f((Y(9) + Y(10)) / 2.0)), 5);
        }
        EXPECT_EQ(INSTRUCTIONS,
                  std::string("List in order, separated by commas, the y-intercept, x-intercepts, vertical "
                              "asymptotes and finally ") +
                      (lvl >= 6 ? "the slant asymptote." : "the horizontal asymptotes. Omit items that do not exist."));
    });
}

TEST_F(RationalGraphsTest, RecordsOfFixedProblems)
{
    // Six over x - 2.
    ASSERT_NE(seedWhere(a1106, 1, 0, [] { return Y(6) == -2 && Y(2) == 6; }), 0u);
    EXPECT_EQ(PROBLEM, "\\f(x)=\\6/x-2\\");
    EXPECT_EQ(CPT, "(0,-3),x=2,y=0");

    // The slant line without a zero constant, and with a constant of either sign.
    for (const auto& [b, line] : {std::pair{0, "y=x"}, std::pair{1, "y=x+1"}, std::pair{-2, "y=x-2"}}) {
        ASSERT_NE(seedWhere(a1106, 6, 0, [b = b] { return Y(10) == b; }), 0u) << line;
        EXPECT_EQ(CPT.substr(CPT.rfind(',') + 1), line);
    }
    // Level 7: the origin is the y-intercept and an x-intercept.
    build(a1106, 7, 0, 5);
    EXPECT_EQ(CPT.compare(0, 12, "(0,0),(0,0),"), 0) << CPT;

    // A stored level above the top is lowered.
    build(a1106, 9, 0, 1);
    EXPECT_EQ(level, 7);
    EXPECT_EQ(TOPlevel, 7);
}

TEST_F(RationalGraphsTest, TheListIsJudgedInAnyOrderOfItsItems)
{
    for (std::int32_t lvl = 1; lvl <= 7; ++lvl) {
        build(a1106, lvl, 0, 11);
        SCOPED_TRACE(CPT);
        std::vector<std::string> items = anyOrderItems(CPT);
        ASSERT_EQ(joined(items), CPT);
        std::reverse(items.begin(), items.end());
        EXPECT_EQ(verdictOn(joined(items)), "right");
        ANYorder = "yes";
        items.pop_back();  // the y-intercept left out
        EXPECT_EQ(verdictOn(joined(items)), "wrong");
        ANYorder = "yes";
        // A point's inner comma belongs to the point: its coordinates do not swap.
        std::string swapped = CPT;
        const std::string yint = Yint;
        swapped.replace(0, yint.size(), "(" + yint.substr(3, yint.size() - 4) + ",0)");
        if (swapped != CPT) {
            EXPECT_EQ(verdictOn(swapped), "wrong");
        }
        ANYorder = "yes";
    }
}

// ---------------------------------------------------------------------------------------------
// The worked solution.

// The graph paper's circles and the points it set.
std::vector<platform::DrawOp> paperOps(platform::DrawKind kind)
{
    std::vector<platform::DrawOp> out;
    for (const platform::DrawOp& op : LF->graph.drawRecord())
        if (op.kind == kind) out.push_back(op);
    return out;
}

// A blue dot of the solution (not a lattice dot of the paper) centred at (x, y).
bool circleAt(double x, double y)
{
    for (const platform::DrawOp& op : paperOps(platform::DrawKind::Circle))
        if (op.color == 16711680 && op.radius == 4 * xunit && std::fabs(op.x - 12 * x) < 1e-6 &&
            std::fabs(op.y - 12 * y) < 1e-6)
            return true;
    return false;
}

bool dotOnVertical(double at)
{
    for (const platform::DrawOp& op : paperOps(platform::DrawKind::Circle))
        if (op.color == 16711680 && op.radius == 4 * xunit && std::fabs(op.x - 12 * at) < 1e-6) return true;
    return false;
}

// Points set on the vertical line x = `at` (whole y samples of the pen, any height).
int pointsOnVertical(double at)
{
    int n = 0;
    for (const platform::DrawOp& op : paperOps(platform::DrawKind::Point))
        if (std::fabs(op.x - 12 * at) < 1e-6) ++n;
    return n;
}

TEST_F(RationalGraphsTest, TheSolutionDrawsDotsAsymptotesAndTheCurve)
{
    // Six over x - 2: the pole at 2 is one of the sampled x, and is skipped.
    ASSERT_NE(seedWhere(a1106, 1, 0, [] { return Y(6) == -2 && Y(2) == 6; }), 0u);
    play(howtoa1106);
    const std::vector<std::string> said = {
        "Find the y-intercept. Find f(0).",
        "Find the x-intercept. Find the zeros of the numerator. There are NO x-intercepts because the numerator "
        "can NOT be = 0.",
        "Find the vertical asymptote. Find the zeros of the denominator. ",
        "Find the horizontal asymptote. y=0, because the degree of the numerator is LESS than the degree of the "
        "denominator.",
        "Graph a few additional points to get the graph."};
    std::vector<std::string> shown = messages();
    ASSERT_GE(shown.size(), said.size());
    shown.resize(said.size());
    EXPECT_EQ(shown, said);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
    EXPECT_TRUE(circleAt(0, -3));  // the y-intercept
    for (int x = -8; x <= 8; x += 2) {
        if (x == 2) {
            EXPECT_FALSE(dotOnVertical(x)) << "a dot on the pole";
            continue;
        }
        EXPECT_TRUE(circleAt(x, 6.0 / (x - 2))) << x;
    }
    EXPECT_GT(pointsOnVertical(2), 1000);  // the asymptote x = 2, drawn across the window
    // The curve: samples of 6/(x-2) on both sides of the pole.
    int left = 0, right = 0;
    for (const platform::DrawOp& op : paperOps(platform::DrawKind::Point)) {
        const double x = op.x / 12;
        if (std::fabs(x - 2) < 0.05 || std::fabs(op.y) < 1e-9 || std::fabs(x - 2) < 1e-9) continue;
        if (std::fabs(op.y / 12 - 6 / (x - 2)) < 1e-6) ++(x < 2 ? left : right);
    }
    EXPECT_GT(left, 100);
    EXPECT_GT(right, 100);
    const std::vector<std::string> rows = boxRows();
    EXPECT_TRUE(std::find(rows.begin(), rows.end(), "y=0") != rows.end());
}

TEST_F(RationalGraphsTest, TheSlantSolutionDividesBesideTheAsymptoteRows)
{
    ASSERT_NE(seedWhere(a1106, 6, 0, [] { return Y(10) == 1; }), 0u);
    const std::int32_t pole = -Y(6);
    play(howtoa1106);
    EXPECT_EQ(messages()[3],
              "Find the SLANT asymptote, because the degree of the numerator is EXACTLY 1 MORE than the degree of "
              "the denominator. Divide the numerator by the denominator and ignore the remainder.");
    // The slant line y = x + 1 and the vertical asymptote are drawn.
    int onLine = 0;
    for (const platform::DrawOp& op : paperOps(platform::DrawKind::Point))
        if (std::fabs(op.y - (op.x + 12)) < 1e-6) ++onLine;
    EXPECT_GT(onLine, 1000);
    EXPECT_GT(pointsOnVertical(pole), 1000);
    // Dots at both x-intercepts.
    EXPECT_TRUE(circleAt(-Y(2), 0));
    EXPECT_TRUE(circleAt(-Y(4), 0));
    // "y=x+1" follows the vertical asymptote's row; the division stands to the right, higher up.
    const std::string vertical = "x=" + std::to_string(pole);
    struct Row {
        std::string text;
        double top, left;
    };
    std::vector<Row> rows;
    for (const platform::DrawOp& op : LF->pbox.drawRecord()) {
        if (op.kind != platform::DrawKind::Text || op.text == " ") continue;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.top == op.y; });
        if (row == rows.end()) rows.push_back({op.text, op.y, op.x});
        else row->text += op.text;
    }
    // The division stands beside the denominator's row and the vertical asymptote's row, to their
    // right.
    const auto rowOf = [&](const std::string& t) {
        return std::find_if(rows.rbegin(), rows.rend(), [&](const Row& r) { return r.text.compare(0, t.size(), t) == 0; });
    };
    const auto asymptoteRow = rowOf(vertical), slantRow = rowOf("y=x+1"), denominatorRow = rowOf(Poly2 + "=0");
    ASSERT_NE(asymptoteRow, rows.rend());
    ASSERT_NE(denominatorRow, rows.rend());
    ASSERT_NE(slantRow, rows.rend());
    EXPECT_GT(slantRow->top, asymptoteRow->top);
    // Its middle row: the quotient, then the sign of the remainder over the divisor.
    const auto quotient = std::find_if(rows.rbegin(), rows.rend(), [](const Row& r) {
        return r.text == "=x+1+" || r.text == "=x+1-";
    });
    ASSERT_NE(quotient, rows.rend());
    EXPECT_GE(quotient->top, denominatorRow->top);
    EXPECT_LT(quotient->top, asymptoteRow->top);
    EXPECT_GT(quotient->left, asymptoteRow->left + 2000);
}

// The pieces of a shown line between its runs of hard blanks.
std::vector<std::string> piecesOf(const std::string& line)
{
    std::vector<std::string> pieces{""};
    for (char ch : line) {
        if (ch != '`') pieces.back() += ch;
        else if (!pieces.back().empty()) pieces.emplace_back();
    }
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

// The parts of an equation chain between its "=" signs.
std::vector<std::string> partsOf(const std::string& chain)
{
    std::vector<std::string> parts{""};
    for (char ch : chain) {
        if (ch == '=') parts.emplace_back();
        else parts.back() += ch;
    }
    return parts;
}

// True when a piece of the line sets something equal to a point "(a,b)".
bool equatesAPoint(const std::string& line)
{
    for (const std::string& piece : piecesOf(line)) {
        const std::vector<std::string> parts = partsOf(piece);
        for (std::size_t n = 1; n < parts.size(); ++n)
            if (parts[n].find(',') != std::string::npos) return true;
    }
    return false;
}

TEST_F(RationalGraphsTest, EveryShownEquationHolds)
{
    const double samples[] = {-6.5, -2.5, 0.5, 3.25, 7};
    forEveryProblem(a1106, 7, 1, seedCount("VOVEVEZ_SECTION_SEEDS", 150), [&](std::int32_t lvl, std::int32_t) {
        const Factor n1{Y(1), Y(2)}, n2{Y(3), Y(4)}, d1{Y(5), Y(6)}, d2{Y(7), Y(8)};
        const std::vector<Fraction> num = product(n1, n2), den = product(d1, d2);
        const Fraction f0 = num[0] / den[0];
        const std::string poly1 = Poly1, poly2 = Poly2;
        testing::ShownLines shown;
        play(howtoa1106);
        const std::vector<std::string>& lines = shown.lines;
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(drawnOutsideTheBox(), "");

        // Each "x=v" is a zero of every "E=0" shown since the last ones (on its row or the rows
        // above: the polynomial, then its factors).
        std::vector<std::string> equatedToZero;
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            EXPECT_FALSE(equatesAPoint(line));
            const std::vector<std::string> pieces = piecesOf(line);
            const std::string& first = pieces.front();
            if (first.size() > 2 && first.compare(first.size() - 2, 2, "=0") == 0)
                equatedToZero.push_back(first.substr(0, first.size() - 2));
            bool zeroes = false;
            for (const std::string& piece : pieces) {
                if (piece.rfind("x=", 0) != 0) continue;
                char* end = nullptr;
                const double at = std::strtod(piece.c_str() + 2, &end);
                ASSERT_EQ(*end, '\0') << piece;
                ASSERT_FALSE(equatedToZero.empty()) << piece;
                for (const std::string& expression : equatedToZero) {
                    const auto value = testing::displayValue(expression, {{"x", at}});
                    ASSERT_TRUE(value) << expression;
                    EXPECT_NEAR(*value, 0, 1e-9) << expression << " at " << piece;
                }
                zeroes = true;
            }
            if (zeroes) equatedToZero.clear();
        }

        // f(0): every part of the chain after the name is the value at 0; the point stands apart.
        const std::size_t atZero = shown.find("\\f(0)=");
        ASSERT_LT(atZero, lines.size());
        const std::string& yLine = lines[atZero];
        SCOPED_TRACE(yLine);
        const std::vector<std::string> pieces = piecesOf(yLine);
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(pieces[1], "(0," + std::to_string(f0.p) + ")\\");
        const std::vector<std::string> parts = partsOf(pieces[0]);
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_NE(parts[0].find("f("), std::string::npos);
        for (std::size_t n = 1; n < parts.size(); ++n) {
            const auto value = testing::displayValue(parts[n], {});
            ASSERT_TRUE(value) << parts[n];
            EXPECT_NEAR(*value, static_cast<double>(f0.p) / f0.q, 1e-9) << parts[n];
        }

        if (lvl < 6) return;
        // The division: numerator over denominator equals the quotient plus the remainder over
        // the denominator, the quotient and the remainder found here by long division; the
        // asymptote is the quotient alone.
        const std::vector<Fraction> q = quotient(num, den);
        const Fraction remainder = num[0] - q[0] * den[0];
        ASSERT_FALSE(remainder == Fraction(0));
        const std::string start = "\\" + poly1 + "/" + poly2 + "\\=";
        const std::size_t division = shown.find(start);
        ASSERT_LT(division, lines.size());
        const std::string right = lines[division].substr(start.size());
        const std::size_t asymptote = shown.find("y=", division);
        ASSERT_LT(asymptote, lines.size());
        const std::string slant = lines[asymptote].substr(2);
        for (double x : samples) {
            const double quotientAt = static_cast<double>(q[1].p) / q[1].q * x + static_cast<double>(q[0].p) / q[0].q;
            const double denominatorAt = (static_cast<double>(den[1].p) * x + den[0].p);
            const auto shownRight = testing::displayValue(right, {{"x", x}});
            const auto shownLeft = testing::displayValue(start.substr(0, start.size() - 1), {{"x", x}});
            const auto shownSlant = testing::displayValue(slant, {{"x", x}});
            ASSERT_TRUE(shownRight && shownLeft && shownSlant) << right << " | " << slant;
            EXPECT_NEAR(*shownLeft, *shownRight, 1e-9) << "x=" << x;
            EXPECT_NEAR(*shownRight, quotientAt + static_cast<double>(remainder.p) / remainder.q / denominatorAt, 1e-9)
                << "x=" << x;
            EXPECT_NEAR(*shownSlant, quotientAt, 1e-9) << "x=" << x;
        }
    });
}

TEST_F(RationalGraphsTest, EverySolutionEndsInTheBox) { sweep(a1106, howtoa1106, {1, 1, 1, 1, 1, 1, 1}, 6); }

TEST_F(RationalGraphsTest, ScreenshotOfASlantLevel)
{
    if (!std::getenv("VOVEVEZ_SHOTS")) GTEST_SKIP();
    buildFresh(a1106, 6, 0, 3);
    xunit = yunit = 1;
    // The graph paper as the lesson window sizes it.
    LF->graph.move(LF->pbox.left(), LF->pbox.top(), LF->pbox.width() / 2, LF->pbox.height());
    std::filesystem::create_directories("/tmp/shots");
    play(howtoa1106);
    saveShots("s1106_level6_end");
    EXPECT_TRUE(platform::saveSurfaceImage(LF->graph, "/tmp/shots/s1106_level6_end_graph.png"));
}

// Through the lesson window: the list typed with its items in another order is right, and one
// right answer passes the level.
class RationalGraphsLessonTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        testing::signInToAFreshLesson("11.6 Graph Rational Functions");
        CHAPter = 11;
        SECT = 6;
        lessonX = 6;
    }
};

TEST_F(RationalGraphsLessonTest, AShuffledListIsRightAndPassesTheLevel)
{
    level = 4;
    LF->Show();
    platform::DoEvents();
    ASSERT_TRUE(LF->PicLEVEL(5).click());
    platform::DoEvents();
    ASSERT_EQ(level, 5);
    std::vector<std::string> items = anyOrderItems(CPT);
    ASSERT_EQ(items.size(), 6u);
    std::rotate(items.begin(), items.begin() + 2, items.end());
    platform::DialogScript::queueReply(platform::MsgReply::OK);
    const int checksBefore = LF->checksJudged();
    typeAnswerKeys(testing::keysOfShown(joined(items)) + "{enter}");
    ASSERT_EQ(LF->checksJudged(), checksBefore + 1) << STU;
    ASSERT_EQ(LF->verdictOfLastCheck(), "right") << STU << " against " << CPT;
    ASSERT_FALSE(platform::DialogScript::shown().empty());
    EXPECT_EQ(platform::DialogScript::shown().back().prompt, testing::levelPassedMessage(5));
    EXPECT_EQ(level, 6);
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(RationalGraphsTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 0, 2, "(0,3),x=2,y=0", "right"},
        {1, 0, 2, "x=2,y=0,(0,3)", "right"},
        {1, 0, 2, "(0,+3),2=x,0=y", "right"},
        {1, 0, 2, "(3,0),x=2,y=0", "wrong"},   // the y-intercept's pair swapped
        {1, 0, 2, "(0,3),x=-2,y=0", "wrong"},  // sign slip in the asymptote
        {1, 0, 2, "(0,3),x=2", "wrong"},       // the horizontal asymptote left out
        {2, 0, 2, "(6,0),(0,3),y=1,x=2", "right"},
        {2, 0, 2, "(0,3),(-6,0),x=2,y=1", "wrong"},  // sign slip in the zero
        {3, 0, 2, "(0,-2),x=-1,x=2,y=0", "right"},
        {3, 0, 2, "(0,-2),x=2,y=0", "wrong"},  // one vertical asymptote missing
        {5, 0, 2, "(0,-6),(-3,0),(-4,0),x=-1,x=2,y=1", "right"},
        {5, 0, 2, "(0,-6),(-4,0),(-3,0),x=2,x=-1,y=0", "wrong"},  // y=0 where the degrees are equal
        {6, 0, 1, "(0,-3),(-3,0),(1,0),x=-1,y=1+x", "right"},
        {6, 0, 1, "(0,-3),(1,0),(-3,0),x=-1,y=x-1", "wrong"},  // sign slip in the slant asymptote
        {6, 0, 1, "(0,-3),(1,0),(-3,0),x=-1,y=1", "wrong"},    // a horizontal asymptote for a slant one
        {7, 0, 1, "(-3,0),(0,0),(0,0),y=x+1,x=-2", "right"},
    };
    testing::expectNotationVerdicts(a1106, cases);
}

}  // namespace
}  // namespace vovevez
