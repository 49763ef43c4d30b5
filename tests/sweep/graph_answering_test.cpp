#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/filter.h"
#include "core/points_lines.h"
#include "core/shared_state.h"
#include "graphing/number_line.h"
#include "lesson/lesson_form.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "support/temporary_folder.h"
#include "sweep/sweep_engine.h"

namespace vovevez {
namespace {

// Test sections whose answers are given on the graph paper, one per entry mode. Each builds a
// fresh answer from the random source, on the paper a student sees (its outermost rows and
// columns hold labels or are cut); with `moveOnePoint` set, the first point of a point-list
// answer is moved half a unit off the lattice, which no click can give.
bool moveOnePoint = false;

int between(int low, int high) { return low + static_cast<int>(platform::Int(platform::Rnd() * (high - low + 1))); }

bool seedPicksAnEnd() { return platform::Rnd() < 0.3; }

std::string point(int x, int y)
{
    X0 = x;
    Y0 = y;
    makepoint();
    return p;
}

void graphProblem(const char* kind, const char* mode, int points, int check)
{
    TOPlevel = 1;
    PROBLEM = "Graph it.";
    INSTRUCTIONS = "Use the graph paper.";
    ANS = "see the graph";
    CPTgraph = kind;
    STUans = mode;
    TOTALstuPOINTS = static_cast<std::int16_t>(points);
    STUplot = check;
}

// Moves the first point of CPT by half a unit to the right.
void maybeMoveFirstPoint()
{
    if (!moveOnePoint) return;
    const auto comma = CPT.find(',');
    const double x = platform::Val(CPT.substr(1, comma - 1));
    CPT = "(" + platform::CStr(x + 0.5) + CPT.substr(comma);
}

void pointSection()
{
    graphProblem("point", "point", 1, 1);
    CPT = point(between(-7, 7), between(-7, 7));
    maybeMoveFirstPoint();
}

void twoPointsSection()
{
    graphProblem("point", "2points", 2, 0);
    const int x = between(-7, 7), y = between(-7, 7);
    CPT = point(x, y) + "," + point(-x, y == 0 ? 5 : -y);
    maybeMoveFirstPoint();
}

void ellipseSection()
{
    graphProblem("ellipse", "ellipse", 4, 8);
    const int a = between(1, 7), b = between(1, 7);
    CPT = point(a, 0) + "," + point(-a, 0) + "," + point(0, b) + "," + point(0, -b);
    maybeMoveFirstPoint();
}

// Three points of an exponential or logarithm curve of base 2 with whole shifts, drawn as the
// problem's figure.
void curveSection(const char* kind, int check)
{
    graphProblem(kind, kind, 3, check);
    CPTplot = 9;
    BASE = 2;
    const int h = between(-3, 3), k = between(-3, 3);
    const std::string name = kind;
    for (int n = 0; n < 3; ++n) {
        const int power = 1 << n;
        if (name == "exp") CPTxy(n + 1) = point(n - h, power + k);
        if (name == "negexp") CPTxy(n + 1) = point(-n - h, power + k);
        if (name == "log") CPTxy(n + 1) = point(power - h, n);
        if (name == "neglog") CPTxy(n + 1) = point(power - h, -n);
    }
    if (name == "exp" || name == "negexp") {
        hSHIFT = static_cast<std::int16_t>(h);
        vSHIFT = static_cast<std::int16_t>(k);
    } else {
        hSHIFT = static_cast<std::int16_t>(h);
    }
    CPT = CPTxy(1) + "," + CPTxy(2) + "," + CPTxy(3);
    maybeMoveFirstPoint();
}

void expSection() { curveSection("exp", 4); }
void negexpSection() { curveSection("negexp", 5); }
void logSection() { curveSection("log", 6); }
void neglogSection() { curveSection("neglog", 7); }

// A line through two lattice points: slanted, vertical or horizontal.
void lineSection(int orientation)
{
    graphProblem("line", "line", 2, 2);
    X0 = between(-7, 7);
    Y0 = between(-7, 7);
    x1 = orientation == 1 ? X0 : (X0 + between(1, 7)) % 8;
    y1 = orientation == 2 ? Y0 : (Y0 + between(1, 7)) % 8;
    if (x1 == X0 && y1 == Y0) y1 = Y0 == 7 ? 6 : Y0 + 1;
    getEQaxby();
    CPT = EQaxby;
}

void slantedLineSection() { lineSection(0); }
void verticalLineSection() { lineSection(1); }
void horizontalLineSection() { lineSection(2); }

void inequalitySection()
{
    graphProblem("xyinequality", "xyinequality", 3, 3);
    X0 = between(-6, 6);
    Y0 = between(-6, 6);
    x1 = between(-6, 6);
    y1 = x1 == X0 ? Y0 + 1 : between(-6, 6);
    getEQaxby();
    CPT = EQaxby + (platform::Rnd() < 0.5 ? "GTE" : "LTE");
}

void shiftSection(const char* kind, int figure)
{
    graphProblem(kind, "shift", 0, 0);
    CPTplot = figure;
    BASE = 2;
    Hunit = 1;
    Vunit = 1;
    REFLECT = 1;
    STUREFLECT = 1;
    v = platform::Str(between(-3, 3)) + "," + platform::Str(between(-3, 3)) + "," + platform::Str(platform::Rnd() < 0.5 ? -1 : 1);
    FILTER();
    CPT = v;
}

void shiftedExpSection() { shiftSection("exp", 9); }
void shiftedAbsvalSection() { shiftSection("absval", 22); }

void angleSection()
{
    graphProblem("angle", "shift", 0, 0);
    CPTplot = 3;
    CPTxy(1) = "(0,0)";
    CPTxy(2) = "(8,0)";
    CPT = platform::CStr(15 * between(0, 24));
}

// An interval on the number line: a left end ("(" or "[") and a right end (")" or "]"), the two
// outermost numbers -14 and 14 among the choices. With `moveOnePoint` the student's pointer lands
// one unit right of the first end clicked, so that bracket stands at the wrong number.
void numberLineSection()
{
    static int pointerMovesOff = 0;
    pointerMovesOff = moveOnePoint ? 1 : 0;
    LF->numberline.onMouseMove("numberline_MouseMove", [](int button, int shift, double x, double y) {
        const double off = pointerMovesOff > 0 ? 8 : 0;
        if (pointerMovesOff > 0) --pointerMovesOff;
        LF->numberline_MouseMove(button, shift, x + off, y);
    });
    graphProblem("xinequality", "xinequality", 2, 0);
    const int left = seedPicksAnEnd() ? -14 : between(-14, 12);
    const int right = seedPicksAnEnd() ? 14 : between(left + 1, 14);
    CPT = emptyNumberLine;
    CPT[static_cast<std::size_t>(left + 14)] = platform::Rnd() < 0.5 ? '1' : '3';
    CPT[static_cast<std::size_t>(right + 14)] = platform::Rnd() < 0.5 ? '2' : '4';
    STU = emptyNumberLine;
    drawnumberline();
}

// Three lattice points of a sine, cosine or tangent, in the paper's units (columns of 15 degrees,
// rows of half a unit), answered on the trigonometric paper with CHECK MY GRAPH.
void trigSection(const char* kind, int check)
{
    graphProblem(kind, kind, 3, check);
    const std::string name = kind;
    const int amplitude = between(1, 3);
    const int shift = between(-2, 2);  // columns; the curve is f(x + 15 shift)
    std::string points;
    for (int k = 0; k < 3; ++k) {
        // Quarter periods of the sine and cosine, and -45, 0, 45 degrees of the tangent.
        const int degrees = name == "tan" ? 45 * (k - 1) : 90 * k;
        const double radians = degrees * 3.1415927 / 180;
        const double value = name == "sin" ? std::sin(radians) : name == "cos" ? std::cos(radians) : std::tan(radians);
        points += point(degrees / 15 - shift, static_cast<int>(std::lround(2 * amplitude * value)));
    }
    CPT = points;
    maybeMoveFirstPoint();
}

void sinSection() { trigSection("sin", 11); }
void cosSection() { trigSection("cos", 12); }
void tanSection() { trigSection("tan", 13); }

struct Section {
    const char* name;
    void (*generator)();
    bool pointList;  // its answer is a list of points that can be moved
};

const Section sections[] = {
    {"point", pointSection, true},
    {"2points", twoPointsSection, true},
    {"ellipse", ellipseSection, true},
    {"exp", expSection, true},
    {"negexp", negexpSection, true},
    {"log", logSection, true},
    {"neglog", neglogSection, true},
    {"slanted line", slantedLineSection, false},
    {"vertical line", verticalLineSection, false},
    {"horizontal line", horizontalLineSection, false},
    {"xyinequality", inequalitySection, false},
    {"shifted exp", shiftedExpSection, false},
    {"shifted absval", shiftedAbsvalSection, false},
    {"angle", angleSection, false},
    {"sin", sinSection, true},
    {"cos", cosSection, true},
    {"tan", tanSection, true},
    {"xinequality", numberLineSection, true},
};

class GraphSweepTest : public testing::TemporaryFolderTest {
protected:
    void TearDown() override
    {
        setLessonHook(nullptr);
        moveOnePoint = false;
        TemporaryFolderTest::TearDown();
    }

    // The seed count: a few by default, VOVEVEZ_GRAPH_SWEEP_SEEDS for a long run.
    static int seedCount()
    {
        const char* count = std::getenv("VOVEVEZ_GRAPH_SWEEP_SEEDS");
        return count ? std::atoi(count) : 5;
    }

    static sweep::Report sweepWith(void (*generator)(), int seeds)
    {
        setLessonHook([generator](const LessonEntry&, bool solution) {
            if (!solution) generator();
        });
        sweep::Options options;
        options.seeds = seeds;
        options.seedBase = 70;
        options.chapter = 1;
        options.section = 1;
        return sweep::run(options, sweep::builtSections(options));
    }
};

TEST_F(GraphSweepTest, EveryEntryModeIsAnsweredOnThePaperAndJudgedRight)
{
    for (const Section& section : sections) {
        SCOPED_TRACE(section.name);
        const sweep::Report report = sweepWith(section.generator, seedCount());
        EXPECT_TRUE(report.ok()) << sweep::summary(report);
        if (std::getenv("VOVEVEZ_GRAPH_SWEEP_SEEDS")) std::cout << section.name << ": " << sweep::summary(report);
        ASSERT_EQ(report.sections.size(), 1u);
        EXPECT_EQ(report.sections[0].problems, seedCount());
    }
}

TEST_F(GraphSweepTest, AnAnswerPointMovedOffTheLatticeIsRejected)
{
    moveOnePoint = true;
    for (const Section& section : sections) {
        if (!section.pointList) continue;
        SCOPED_TRACE(section.name);
        const sweep::Report report = sweepWith(section.generator, 2);
        ASSERT_FALSE(report.ok());
        const std::string text = sweep::summary(report);
        EXPECT_NE(text.find("1.1 level 1 type 1 seed 70: own answer rejected: clicked"), std::string::npos) << text;
    }
}

TEST_F(GraphSweepTest, ARecordThatNoClicksAnswerFailsItsSectionByName)
{
    struct Case {
        void (*generator)();
        const char* reason;
    };
    const Case cases[] = {
        {[] {
             graphProblem("point", "point", 1, 1);
             CPT = "(9,2)";
         },
         "the point (9,2) lies off the paper"},
        {[] {
             // The paper's left column holds the row labels: nothing there shows a click counts.
             graphProblem("point", "point", 1, 1);
             CPT = "(-8,2)";
         },
         "the point (-8,2) lies off the paper"},
        {[] {
             angleSection();
             CPT = "50";
         },
         "the angle 50 is not a multiple of 15"},
        {[] {
             graphProblem("csc", "csc", 3, 14);
             CPT = "(0,0)(6,2)(12,0)";
         },
         "the entry mode \"csc\" is not clickable here"},
        {[] {
             // No figure is drawn, so the shift keys never appear.
             graphProblem("exp", "shift", 0, 0);
             CPT = "1,0,1";
         },
         "the key ShiftLeft takes no click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const sweep::Report report = sweepWith(c.generator, 1);
        const std::string text = sweep::summary(report);
        EXPECT_NE(text.find(std::string("1.1 level 1 type 1 seed 70: no clicks answer this record: ") + c.reason),
                  std::string::npos)
            << text;
    }
}

}  // namespace
}  // namespace vovevez
