// Section 10.7: the inverse sine, cosine and tangent on the inverse-function graph paper. Level 1
// names the inverse function whose graph is shown, level 2 gives its domain or range, levels 3 to
// 5 give the exact value in radians of the inverse sine, cosine or tangent of a special value.
// Every problem is a row of a fixed table chosen by the type. The hand-over to the worked
// solution: level, TIPE, PROBLEM, ANS and altANS.
#include <cstdint>
#include <string>

#include "chapters/ch10/ch10.h"
#include "core/shared_state.h"
#include "graphing/paper_tools.h"
#include "graphing/trig_paper.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

const char* const kHard = "`";

// The three inverse functions by kind 1 (sine), 2 (cosine), 3 (tangent).
std::string functionName(std::int32_t kind) { return kind == 1 ? "sin" : kind == 2 ? "cos" : "tan"; }
std::string graphKind(std::int32_t kind) { return "inv" + functionName(kind); }

// Level 1: name the inverse function of the graph.
void nameTheInverse()
{
    maxTIPE = 3;
    getTIPE();
    if (TIPE < 1 || TIPE > 3) return;
    const std::string f = functionName(TIPE);
    CPTgraph = graphKind(TIPE);
    CPTplot = 16 + TIPE;
    ANS = "arc" + f + kHard + "x";
    altANS = f + n1EXP + "x";
    CPT = "arc" + f + "x";
    altCPT = f + "^{-1}x";
    PROBLEM = "y=?";
    INSTRUCTIONS = "Name the inverse trigonometric function.";
}

// Level 2: the domain (types 1 to 3) or the range (types 4 to 6) of the graph's function. The
// inverse tangent takes every real x, so its domain is written with strict signs, as its range is.
void domainOrRange()
{
    maxTIPE = 6;
    getTIPE();
    if (TIPE < 1 || TIPE > 6) return;
    const std::int32_t kind = (TIPE - 1) % 3 + 1;
    CPTgraph = graphKind(kind);
    CPTplot = 16 + kind;
    switch (TIPE) {
    case 1: case 2: ANS = "-1" + LTE + "x" + LTE + "1"; CPT = ANS; break;
    case 3: ANS = "-" + INFIN + "<x<" + INFIN; CPT = ANS; break;
    case 4:
        ANS = "-" + PEE + "\\2" + LTE + "y" + LTE + PEE + "\\2";
        CPT = "-" + PEE + "/2" + LTE + "y" + LTE + PEE + "/2";
        break;
    case 5: ANS = "0" + LTE + "y" + LTE + PEE; CPT = ANS; break;
    default:
        ANS = "-" + PEE + "\\2<y<" + PEE + "\\2";
        CPT = "-" + PEE + "/2<y<" + PEE + "/2";
        break;
    }
    w = TIPE <= 3 ? "DOMAIN" : "RANGE";
    INSTRUCTIONS = "Give the " + w + " of the trigonometric function.";
}

// Levels 3 to 5: the special value and the multiple of pi that is its inverse function's value.
struct SpecialValue {
    const char* value;   // display notation
    const char* prefix;  // before pi in the answer
    char denominator;    // of the fraction after pi
};

const SpecialValue kSpecialValues[3][6] = {
    {{"1\\2", "", '6'}, {"[2]\\2", "", '4'}, {"[3]\\2", "", '3'},
     {"-1\\2", "-", '6'}, {"-[2]\\2", "-", '4'}, {"-[3]\\2", "-", '3'}},
    {{"[3]\\2", "", '6'}, {"[2]\\2", "", '4'}, {"1\\2", "", '3'},
     {"-[3]\\2", "5", '6'}, {"-[2]\\2", "3", '4'}, {"-1\\2", "2", '3'}},
    {{"[3]\\3", "", '6'}, {"1", "", '4'}, {"[3]", "", '3'},
     {"-[3]\\3", "-", '6'}, {"-1", "-", '4'}, {"-[3]", "-", '3'}},
};

void exactValue()
{
    maxTIPE = 6;
    getTIPE();
    const std::int32_t kind = level - 2;
    CPTgraph = graphKind(kind);
    if (TIPE < 1 || TIPE > 6) return;
    const SpecialValue& row = kSpecialValues[kind - 1][TIPE - 1];
    THING = functionName(kind) + n1EXP + row.value;
    PROBLEM = THING;
    ANS = row.prefix + PEE + "\\" + row.denominator;
    CPT = row.prefix + PEE + "/" + row.denominator;
    INSTRUCTIONS = "Find the EXACT value in RADIANS of the trigonometric function.";
}

}  // namespace

void a1007()
{
    steps::setLevels(5);
    switch (level) {
    case 1: nameTheInverse(); break;
    case 2: domainOrRange(); break;
    default: exactValue(); break;
    }
    prevCPT = CPT;
}

// --- the worked solution ---

namespace {

using steps::explain;
using steps::printLine;

// A marking line on the inverse paper: 4 pixels wide, then the pen width goes back to 1.
void markingLine(double x1, double y1, double x2, double y2)
{
    auto& t = LFface->TRIGgraph;
    t.DrawWidth = 4;
    t.Line(x1, y1, x2, y2);
    t.DrawWidth = 1;
}

// The graph of the inverse function (kind 1 sine, 2 cosine, 3 tangent) with its domain and range
// marked, one explanation each.
void graphBlock(std::int32_t kind)
{
    showINVtrigGRAPH();
    if (kind == 1) {
        drawINVsin();
        explain("The graph shows the inverse sine function.");
        markingLine(-12, 90, -12, -90);
        markingLine(12, 90, 12, -90);
        explain("The Domain of the inverse sine function is all x between -1 and 1.");
        markingLine(-12, 90, 12, 90);
        markingLine(-12, -90, 12, -90);
        explain("The Range of the inverse sine function is all y between -" + PEE + "\\2 and " + PEE + "\\2.");
    } else if (kind == 2) {
        drawINVcos();
        explain("The graph shows the inverse cosine function.");
        markingLine(-12, 180, -12, 0);
        markingLine(12, 180, 12, 0);
        explain("The Domain of the inverse cosine function is all x between -1 and 1.");
        markingLine(-12, 180, 12, 180);
        markingLine(-12, 0, 12, 0);
        explain("The Range of the inverse cosine function is all y between 0 and " + PEE);
    } else {
        drawINVtan();
        explain("The graph shows the inverse tangent function.");
        markingLine(-48, 90, 48, 90);
        markingLine(-48, -90, 48, -90);
        explain("The Range of the inverse tangent function is all y between -" + PEE + "\\2 and " + PEE +
                "\\2 (EXCLUSIVE).");
    }
}

void twoWaysToWrite()
{
    if (TIPE < 1 || TIPE > 3) return;
    graphBlock(TIPE);
    skip1line();
    printLine("y=" + ANS);
    skip1line();
    printLine("y=" + altANS);
    explain("There are two ways to write the inverse function.");
}

void showDomainOrRange()
{
    if (TIPE < 1 || TIPE > 6) return;
    const std::int32_t kind = (TIPE - 1) % 3 + 1;
    const std::string f = functionName(kind);
    CPTgraph = graphKind(kind);
    printLine("y = arc" + f + " x");
    skip1line();
    printLine("y = " + f + n1EXP + "x");
    graphBlock(kind);
    skip1line();
    printLine((TIPE <= 3 ? "DOMAIN=" : "RANGE=") + ANS);
    PAWS();
}

// The angle of the answer, its value rounded as the table of special values shows it, and where it
// lies on the graph. An empty explanation means the step goes straight on.
struct AnswerPoint {
    const char* degrees;  // the angle in degrees, "*" for the degree sign
    const char* value;    // the function's value at it
    const char* radians;  // the angle in radians, before and after pi
    const char* denominator;
    double x, y;          // on the paper: 12 times the value, the angle in degrees
    bool explained;
};

const AnswerPoint kAnswerPoints[3][6] = {
    {{"30", "1\\2", "", "\\6", 12 * 0.5, 30, true},
     {"45", "[2]\\2", "", "\\4", 12 * 0.707, 45, true},
     {"60", "[3]\\2", "", "\\3", 12 * 0.866, 60, true},
     {"-30", "-1\\2", "-", "\\6", -0.5 * 12, -30, true},
     {"-45", "-[2]\\2", "-", "\\4", -0.707 * 12, -45, true},
     {"-60", "-[3]\\2", "-", "\\3", -0.866 * 12, -60, false}},
    {{"30", "[3]\\2", "", "\\6", 12 * 0.866, 30, true},
     {"45", "[2]\\2", "", "\\4", 12 * 0.707, 45, true},
     {"60", "1\\2", "", "\\3", 12 * 0.5, 60, true},
     {"150", "-[3]\\2", "5", "\\6", -0.866 * 12, 150, true},
     {"135", "-[2]\\2", "3", "\\4", -0.707 * 12, 135, false},
     {"120", "-1\\2", "2", "\\3", -0.5 * 12, 120, true}},
    {{"30", "[3]\\3", "", "\\6", 12 * 0.577, 30, true},
     {"45", "1", "", "\\4", 12, 45, true},
     {"60", "[3]", "", "\\3", 12 * 1.732, 60, true},
     {"-30", "-[3]\\3", "-", "\\6", -0.577 * 12, -30, true},
     {"-45", "-1", "-", "\\4", -12, -45, true},
     {"-60", "-[3]", "-", "\\3", -1.732 * 12, -60, false}},
};

void findTheAngle()
{
    const std::int32_t kind = level - 2;
    skip1line();
    graphBlock(kind);
    if (TIPE >= 1 && TIPE <= 6) {
        const AnswerPoint& row = kAnswerPoints[kind - 1][TIPE - 1];
        const std::string f = functionName(kind);
        const std::string angle = row.radians + PEE + row.denominator;
        printLine(f + kHard + row.degrees + "*=" + row.value);
        printLine(f + kHard + angle + "=" + row.value);
        X8 = row.x;
        Y8 = row.y;
        auto& t = LFface->TRIGgraph;
        t.ForeColor = graphing::red;
        t.Circle(X8, Y8, 2);
        if (row.explained) explain("In the RANGE, the " + f + " = " + row.value + " at " + angle);
    }
    skip1line();
    printLine(PROBLEM + "=" + ANS);
    explain("The values of inverse functions are always given in radians.");
}

}  // namespace

void howtoa1007()
{
    switch (level) {
    case 1: twoWaysToWrite(); break;
    case 2: showDomainOrRange(); break;
    case 3: case 4: case 5: findTheAngle(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
