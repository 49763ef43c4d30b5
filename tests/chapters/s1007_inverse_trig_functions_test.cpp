// Section 10.7: every row of the fixed table of problems, the exact values recomputed from the
// special values with the inverse functions, the domains and ranges read back as intervals and
// compared with the functions' own, answers typed through the editor (both notations of level 1,
// the strict signs of the unbounded domain), and the worked solutions: the graph blocks with their
// marking lines, the rows printed and the red circle at the answer's point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "chapters/ch10/ch10.h"
#include "graphing/paper_tools.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "platform/screenshot.h"
#include "solution_support.h"
#include "support/fresh_lesson.h"
#include "support/temporary_folder.h"
#include "support/trig_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using InverseTrigTest = testing::SolutionTest;

const std::string kPi = "\xD5";
const std::string kLe = "\xA3";
const std::string kInf = "\xA5";
const std::string kInverse = "\x1E-1\x1F";

// The keys a student presses for a shown answer: pi, less-or-equal and infinity from the symbol
// keys, a raised stretch between Up and Down, a printed slash as "/", a hard blank as a blank.
std::string keysFor(const std::string& shown)
{
    std::string keys;
    for (char ch : shown) {
        switch (ch) {
        case '\xD5': keys += "{pi}"; break;
        case '\xA3': keys += "{le}"; break;
        case '\xA5': keys += "{inf}"; break;
        case '\x1E': keys += "{up}"; break;
        case '\x1F': keys += "{down}"; break;
        case '\\': keys += "/"; break;
        case '`': keys += " "; break;
        default: keys += ch;
        }
    }
    return keys;
}

struct TableRow {
    std::int32_t level, type;
    const char* graph;
    std::int32_t plot;
    std::string problem, answer, comparison, alternative, altShown;
};

const std::vector<TableRow>& fixedTable()
{
    static const std::vector<TableRow> rows = {
        {1, 1, "invsin", 17, "y=?", "arcsin`x", "arcsinx", "sin^{-1}x", "sin" + kInverse + "x"},
        {1, 2, "invcos", 18, "y=?", "arccos`x", "arccosx", "cos^{-1}x", "cos" + kInverse + "x"},
        {1, 3, "invtan", 19, "y=?", "arctan`x", "arctanx", "tan^{-1}x", "tan" + kInverse + "x"},
        {2, 1, "invsin", 17, "", "-1" + kLe + "x" + kLe + "1", "-1" + kLe + "x" + kLe + "1", "", ""},
        {2, 2, "invcos", 18, "", "-1" + kLe + "x" + kLe + "1", "-1" + kLe + "x" + kLe + "1", "", ""},
        {2, 3, "invtan", 19, "", "-" + kInf + "<x<" + kInf, "-" + kInf + "<x<" + kInf, "", ""},
        {2, 4, "invsin", 17, "", "-" + kPi + "\\2" + kLe + "y" + kLe + kPi + "\\2",
         "-" + kPi + "/2" + kLe + "y" + kLe + kPi + "/2", "", ""},
        {2, 5, "invcos", 18, "", "0" + kLe + "y" + kLe + kPi, "0" + kLe + "y" + kLe + kPi, "", ""},
        {2, 6, "invtan", 19, "", "-" + kPi + "\\2<y<" + kPi + "\\2", "-" + kPi + "/2<y<" + kPi + "/2", "", ""},
        {3, 1, "invsin", 0, "sin" + kInverse + "1\\2", kPi + "\\6", kPi + "/6", "", ""},
        {3, 2, "invsin", 0, "sin" + kInverse + "[2]\\2", kPi + "\\4", kPi + "/4", "", ""},
        {3, 3, "invsin", 0, "sin" + kInverse + "[3]\\2", kPi + "\\3", kPi + "/3", "", ""},
        {3, 4, "invsin", 0, "sin" + kInverse + "-1\\2", "-" + kPi + "\\6", "-" + kPi + "/6", "", ""},
        {3, 5, "invsin", 0, "sin" + kInverse + "-[2]\\2", "-" + kPi + "\\4", "-" + kPi + "/4", "", ""},
        {3, 6, "invsin", 0, "sin" + kInverse + "-[3]\\2", "-" + kPi + "\\3", "-" + kPi + "/3", "", ""},
        {4, 1, "invcos", 0, "cos" + kInverse + "[3]\\2", kPi + "\\6", kPi + "/6", "", ""},
        {4, 2, "invcos", 0, "cos" + kInverse + "[2]\\2", kPi + "\\4", kPi + "/4", "", ""},
        {4, 3, "invcos", 0, "cos" + kInverse + "1\\2", kPi + "\\3", kPi + "/3", "", ""},
        {4, 4, "invcos", 0, "cos" + kInverse + "-[3]\\2", "5" + kPi + "\\6", "5" + kPi + "/6", "", ""},
        {4, 5, "invcos", 0, "cos" + kInverse + "-[2]\\2", "3" + kPi + "\\4", "3" + kPi + "/4", "", ""},
        {4, 6, "invcos", 0, "cos" + kInverse + "-1\\2", "2" + kPi + "\\3", "2" + kPi + "/3", "", ""},
        {5, 1, "invtan", 0, "tan" + kInverse + "[3]\\3", kPi + "\\6", kPi + "/6", "", ""},
        {5, 2, "invtan", 0, "tan" + kInverse + "1", kPi + "\\4", kPi + "/4", "", ""},
        {5, 3, "invtan", 0, "tan" + kInverse + "[3]", kPi + "\\3", kPi + "/3", "", ""},
        {5, 4, "invtan", 0, "tan" + kInverse + "-[3]\\3", "-" + kPi + "\\6", "-" + kPi + "/6", "", ""},
        {5, 5, "invtan", 0, "tan" + kInverse + "-1", "-" + kPi + "\\4", "-" + kPi + "/4", "", ""},
        {5, 6, "invtan", 0, "tan" + kInverse + "-[3]", "-" + kPi + "\\3", "-" + kPi + "/3", "", ""},
    };
    return rows;
}

TEST_F(InverseTrigTest, EveryRowOfTheFixedTable)
{
    for (const TableRow& row : fixedTable()) {
        buildFresh(a1007, row.level, row.type, 1);
        SCOPED_TRACE(::testing::Message() << "level " << row.level << " type " << row.type);
        EXPECT_EQ(maxTIPE, row.level == 1 ? 3 : 6);
        EXPECT_EQ(TIPE, row.type);
        EXPECT_EQ(CPTgraph, row.graph);
        EXPECT_EQ(CPTplot, row.plot);
        EXPECT_EQ(PROBLEM, row.problem);
        EXPECT_EQ(ANS, row.answer);
        EXPECT_EQ(CPT, row.comparison);
        EXPECT_EQ(altCPT, row.alternative);
        EXPECT_EQ(altANS, row.altShown);
        EXPECT_EQ(prevCPT, CPT);
        if (row.level >= 3) { EXPECT_EQ(THING, PROBLEM); }
        const char* instruction = row.level == 1   ? "Name the inverse trigonometric function."
                                  : row.level >= 3 ? "Find the EXACT value in RADIANS of the trigonometric function."
                                  : row.type <= 3  ? "Give the DOMAIN of the trigonometric function."
                                                   : "Give the RANGE of the trigonometric function.";
        EXPECT_EQ(INSTRUCTIONS, instruction);
        // The shown answer typed key by key is judged right.
        EXPECT_EQ(testing::typedVerdict(keysFor(ANS)), "right") << keysFor(ANS) << " against " << CPT;
    }
    // A level above the last is the last; the random source plays no part in the record.
    build(a1007, 9, 2, 1);
    EXPECT_EQ(level, 5);
    EXPECT_EQ(CPT, kPi + "/4");
    build(a1007, 4, 5, 77);
    EXPECT_EQ(CPT, "3" + kPi + "/4");
}

// The value of a special value's text: an optional "-", a whole number or a root "[n]", an
// optional "\d".
double specialValue(std::string text)
{
    double sign = 1;
    if (text[0] == '-') {
        sign = -1;
        text.erase(0, 1);
    }
    for (char& ch : text)
        if (ch == '\\') ch = '/';
    const std::optional<double> value = testing::trigValue(text, 0);
    EXPECT_TRUE(value.has_value()) << text;
    return sign * value.value_or(0);
}

// The answer as a number: the multiple of pi written before it, over the denominator after "/".
double radiansOf(const std::string& key)
{
    const std::size_t pi = key.find(kPi);
    const std::string before = key.substr(0, pi);
    const double factor = before.empty() ? 1 : before == "-" ? -1 : std::stod(before);
    const std::size_t bar = key.find('/', pi);
    EXPECT_NE(bar, std::string::npos) << key;
    return factor * M_PI / std::stod(key.substr(bar + 1));
}

// Levels 3 to 5: each key is the inverse function of the problem's value, within the function's
// range.
TEST_F(InverseTrigTest, ExactValuesAreTheInverseFunctionsOfTheSpecialValues)
{
    double (*const inverse[])(double) = {std::asin, std::acos, std::atan};
    for (std::int32_t lvl = 3; lvl <= 5; ++lvl) {
        for (std::int32_t type = 1; type <= 6; ++type) {
            build(a1007, lvl, type, 1);
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << ": " << CPT);
            ASSERT_EQ(PROBLEM.substr(0, 7), CPTgraph.substr(3) + kInverse);
            const double value = specialValue(PROBLEM.substr(7));
            EXPECT_NEAR(radiansOf(CPT), inverse[lvl - 3](value), 1e-12);
            std::string shown = ANS;
            for (char& ch : shown)
                if (ch == '\\') ch = '/';
            EXPECT_EQ(shown, CPT);
        }
    }
}

// One end of an interval key: its value (infinity for the infinity sign) and whether it belongs.
struct Bound {
    double value;
    bool included;
};

std::optional<double> boundValue(const std::string& text)
{
    const double inf = std::numeric_limits<double>::infinity();
    if (text == kInf) return inf;
    if (text == "-" + kInf) return -inf;
    if (text == kPi) return M_PI;
    if (text == kPi + "/2") return M_PI / 2;
    if (text == "-" + kPi + "/2") return -M_PI / 2;
    try {
        return std::stod(text);
    } catch (...) {
        return std::nullopt;
    }
}

// "low op letter op high" with op "<" or the less-or-equal sign.
std::optional<std::pair<Bound, Bound>> intervalOf(const std::string& key, char letter)
{
    const std::size_t at = key.find(letter);
    if (at == std::string::npos || at == 0 || at + 1 >= key.size()) return std::nullopt;
    const char left = key[at - 1], right = key[at + 1];
    const auto low = boundValue(key.substr(0, at - 1));
    const auto high = boundValue(key.substr(at + 2));
    if (!low || !high || (left != '<' && left != '\xA3') || (right != '<' && right != '\xA3')) return std::nullopt;
    return std::make_pair(Bound{*low, left != '<'}, Bound{*high, right != '<'});
}

// Level 2: the domain is where the function's argument may lie, the range what it reaches; an end
// belongs exactly when the function takes it there.
TEST_F(InverseTrigTest, DomainsAndRangesAreTheFunctionsOwn)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Expected {
        Bound low, high;
    };
    const Expected domains[] = {{{-1, true}, {1, true}}, {{-1, true}, {1, true}}, {{-inf, false}, {inf, false}}};
    double (*const inverse[])(double) = {std::asin, std::acos, std::atan};
    for (std::int32_t type = 1; type <= 6; ++type) {
        build(a1007, 2, type, 1);
        SCOPED_TRACE(::testing::Message() << "type " << type << ": " << CPT);
        const int kind = (type - 1) % 3;
        const auto interval = intervalOf(CPT, type <= 3 ? 'x' : 'y');
        ASSERT_TRUE(interval.has_value());
        const auto [low, high] = *interval;
        if (type <= 3) {
            EXPECT_EQ(low.value, domains[kind].low.value);
            EXPECT_EQ(low.included, domains[kind].low.included);
            EXPECT_EQ(high.value, domains[kind].high.value);
            EXPECT_EQ(high.included, domains[kind].high.included);
            // Inside the domain the function has a value, just outside a finite end it has none.
            if (std::isfinite(low.value)) { EXPECT_TRUE(std::isnan(inverse[kind](low.value - 1e-9))); }
            EXPECT_FALSE(std::isnan(inverse[kind](std::isfinite(low.value) ? low.value : -1e300)));
        } else {
            // The values at the ends of the domain (or far out for the tangent).
            const double a = inverse[kind](kind == 2 ? -1e300 : -1), b = inverse[kind](kind == 2 ? 1e300 : 1);
            EXPECT_NEAR(low.value, std::min(a, b), 1e-12);
            EXPECT_NEAR(high.value, std::max(a, b), 1e-12);
            // The tangent's range ends are only approached.
            EXPECT_EQ(low.included, kind != 2);
            EXPECT_EQ(high.included, kind != 2);
        }
    }
}

TEST_F(InverseTrigTest, TypedAnswers)
{
    const testing::TypedCase cases[] = {
        // Both ways of naming the function.
        {1, 2, 1, "arccos x", "right"},
        {1, 2, 1, "cos{up}-1{down}x", "right"},
        {1, 2, 1, "arcsin x", "wrong"},
        {1, 3, 1, "tan{up}-1{down}x", "right"},
        // Infinity is no value of x: the strict signs only.
        {2, 3, 1, "-{inf}<x<{inf}", "right"},
        {2, 3, 1, "-{inf}{le}x{le}{inf}", "wrong"},
        {2, 6, 1, "-{pi}/2<y<{pi}/2", "right"},
        {2, 6, 1, "-{pi}/2{le}y{le}{pi}/2", "wrong"},
        {2, 4, 1, "-{pi}/2<y<{pi}/2", "wrong"},
        {2, 1, 1, "-1<x<1", "wrong"},
        {4, 5, 1, "3{pi}/4", "right"},
        {4, 5, 1, "{pi}/4", "wrong"},
        {5, 2, 1, "{pi}/4", "right"},
        {3, 4, 1, "{pi}/6", "wrong"},
    };
    testing::expectTypedVerdicts(a1007, cases);
}

class InverseTrigSolutionTest : public InverseTrigTest {
protected:
    void playIt(std::int32_t lvl, std::int32_t type)
    {
        buildFresh(a1007, lvl, type, 1);
        play(howtoa1007);
    }
    // What was drawn on the inverse paper of this kind since its last Cls.
    static std::vector<platform::DrawOp> paperOps(platform::DrawKind kind)
    {
        std::vector<platform::DrawOp> out;
        for (const platform::DrawOp& op : LF->TRIGgraph.drawRecord())
            if (op.kind == kind) out.push_back(op);
        return out;
    }
    // The lines 4 pixels wide, as (x1, y1, x2, y2).
    static std::vector<std::vector<double>> markingLines()
    {
        std::vector<std::vector<double>> out;
        for (const platform::DrawOp& op : paperOps(platform::DrawKind::Line))
            if (op.drawWidth == 4) out.push_back({op.x, op.y, op.x2, op.y2});
        return out;
    }
};

using Lines = std::vector<std::vector<double>>;

TEST_F(InverseTrigSolutionTest, NamingShowsTheGraphBlockAndBothNotations)
{
    playIt(1, 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "The graph shows the inverse sine function.",
                              "The Domain of the inverse sine function is all x between -1 and 1.",
                              "The Range of the inverse sine function is all y between -" + kPi + "\\2 and " + kPi + "\\2.",
                              "There are two ways to write the inverse function.",
                          }));
    EXPECT_EQ(markingLines(), (Lines{{-12, 90, -12, -90}, {12, 90, 12, -90}, {-12, 90, 12, 90}, {-12, -90, 12, -90}}));
    EXPECT_TRUE(hasRow("y=arcsin x")) << solutionRuns();
    EXPECT_EQ(solutionRuns(), "y=arcsinx|y=sin|-1|x");
    EXPECT_EQ(LF->TRIGgraph.DrawWidth, 1);
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(InverseTrigSolutionTest, DomainAndRangeRows)
{
    playIt(2, 4);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[2].text, "The Range of the inverse sine function is all y between -" + kPi + "\\2 and " + kPi + "\\2.");
    EXPECT_EQ(CPTgraph, "invsin");
    const std::vector<std::string> rows = boxRows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_TRUE(hasRow("y = arcsin x"));
    EXPECT_TRUE(hasRow("y = sin-1x"));
    EXPECT_TRUE(hasRow("RANGE=-" + kPi + "/2" + kLe + "y" + kLe + kPi + "/2")) << ::testing::PrintToString(rows);
    // The last step is the pause after the range row.
    EXPECT_EQ(steps[3].boxRuns, LF->pbox.drawRecord().size());

    // The inverse tangent: no domain step, the range lines across the whole paper.
    playIt(2, 3);
    EXPECT_EQ(messages().size(), 3u);
    EXPECT_EQ(steps[1].text, "The Range of the inverse tangent function is all y between -" + kPi + "\\2 and " + kPi +
                                 "\\2 (EXCLUSIVE).");
    EXPECT_EQ(markingLines(), (Lines{{-48, 90, 48, 90}, {-48, -90, 48, -90}}));
    EXPECT_TRUE(hasRow("DOMAIN=-" + kInf + "<x<" + kInf)) << ::testing::PrintToString(boxRows());

    playIt(2, 5);
    EXPECT_EQ(markingLines(), (Lines{{-12, 180, -12, 0}, {12, 180, 12, 0}, {-12, 180, 12, 180}, {-12, 0, 12, 0}}));
    EXPECT_EQ(steps[2].text, "The Range of the inverse cosine function is all y between 0 and " + kPi);
}

TEST_F(InverseTrigSolutionTest, TheAnswersPointOnTheGraph)
{
    struct Case {
        std::int32_t level, type;
        double x, y;
        const char* degrees;
        std::string explanation;  // empty: none before the last row
        std::string last;
    };
    const Case cases[] = {
        {4, 4, -0.866 * 12, 150, "cos 150*=-[3]\\2", "In the RANGE, the cos = -[3]\\2 at 5" + kPi + "\\6",
         "cos" + kInverse + "-[3]\\2=5" + kPi + "\\6"},
        {3, 1, 6, 30, "sin 30*=1\\2", "In the RANGE, the sin = 1\\2 at " + kPi + "\\6", ""},
        {5, 5, -12, -45, "tan -45*=-1", "In the RANGE, the tan = -1 at -" + kPi + "\\4", ""},
        {3, 6, -0.866 * 12, -60, "", "", ""},
        {4, 5, -0.707 * 12, 135, "", "", ""},
        {5, 6, -1.732 * 12, -60, "", "", ""},
    };
    for (const Case& c : cases) {
        playIt(c.level, c.type);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        std::vector<platform::DrawOp> red;
        for (const platform::DrawOp& op : paperOps(platform::DrawKind::Circle))
            if (op.color == graphing::red && op.radius == 2) red.push_back(op);
        ASSERT_EQ(red.size(), 1u);
        EXPECT_NEAR(red[0].x, c.x, 1e-9);
        EXPECT_EQ(red[0].y, c.y);
        EXPECT_NEAR(X8, c.x, 1e-9);
        EXPECT_EQ(Y8, c.y);
        EXPECT_EQ(LF->TRIGgraph.ForeColor, graphing::red);
        const std::vector<std::string> said = messages();
        const std::size_t graphSteps = c.level == 5 ? 2 : 3;
        ASSERT_EQ(said.size(), graphSteps + (c.explanation.empty() ? 1 : 2));
        if (!c.explanation.empty()) { EXPECT_EQ(said[graphSteps], c.explanation); }
        EXPECT_EQ(said.back(), "The values of inverse functions are always given in radians.");
        if (c.level == 4 && c.type == 4) {
            // The rows in degrees and radians, then the problem with its answer (the root sign and
            // pi drawn in the symbol font, the degree sign as character 186).
            EXPECT_EQ(solutionRuns(), "cos150\xBA=-|\xD6|3/2|cos5|\xD5|/6=-|\xD6|3/2|cos|-1|-|\xD6|3/2=5|\xD5|/6");
        }
    }
}

TEST_F(InverseTrigSolutionTest, ALevelOutsideTheSectionOnlyHidesTheButton)
{
    buildFresh(a1007, 3, 1, 1);
    level = 0;
    play(howtoa1007);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

// Level 4 through the lesson window: the problem set up, the solution button pressed until the
// worked solution has shown its last step; the window saved under /tmp/shots for a look.
class InverseTrigLessonTest : public testing::TemporaryFolderTest {
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        testing::signInToAFreshLesson("10.7 Inverse Trigonometric Functions");
        CHAPter = 10;
        SECT = 7;
        lessonX = 7;
    }
    void TearDown() override
    {
        forceTIPE(0);
        TemporaryFolderTest::TearDown();
    }
};

TEST_F(InverseTrigLessonTest, LevelFourAtTheEndOfItsSolution)
{
    level = 3;
    LF->Show();
    platform::DoEvents();
    forceTIPE(4);
    ASSERT_TRUE(LF->PicLEVEL(4).click());
    platform::DoEvents();
    ASSERT_EQ(level, 4);
    ASSERT_EQ(CPT, "5\xD5/6");
    int pauses = 0;
    platform::setWaitAutoAdvance([&] {
        // The closing wait after the last step ends as a click elsewhere would end it.
        if (!LF->SeeSOLUTION.isVisible()) {
            paused = 2;
            return true;
        }
        ++pauses;
        LF->SeeSOLUTION.postClick();
        return true;
    });
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    ASSERT_TRUE(LF->SeeSOLUTION.click());
    EXPECT_EQ(pauses, 5);
    EXPECT_TRUE(LF->TRIGgraph.isVisible());
    EXPECT_EQ(X8, -0.866 * 12);
    EXPECT_EQ(Y8, 150);
    std::filesystem::create_directories("/tmp/shots");
    ASSERT_TRUE(platform::saveScreenshot(*LF, "/tmp/shots/s1007_level4_end_window.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(InverseTrigTest, AnswersInTheNotationsStudentsWrite)
{
    const testing::TypedCase cases[] = {
        {1, 1, 1, "arcsinx", "right"},
        {1, 1, 1, "sin{up}-1{down}x", "right"},
        {1, 1, 1, "arccosx", "wrong"},
        {2, 1, 1, "-1{le}x{le}1", "right"},
        {2, 1, 1, "1{ge}x{ge}-1", "right"},
        {2, 1, 1, "[-1,1]", "right"},
        {2, 1, 1, "(-1,1)", "wrong"},  // the ends left out
        {2, 1, 1, "-1<x<1", "wrong"},
        {3, 1, 1, "{pi}/6", "right"},
        {3, 1, 1, "({pi})/(6)", "right"},
        {3, 1, 1, "{pi}/3", "wrong"},
        {3, 1, 1, "30", "wrong"},  // degrees where radians are asked
        {3, 4, 1, "-{pi}/6", "right"},
        {3, 4, 1, "(-{pi})/6", "right"},
        {3, 4, 1, "{pi}/6", "wrong"},  // sign slip
    };
    testing::expectNotationVerdicts(a1007, cases);
}

}  // namespace
}  // namespace vovevez
