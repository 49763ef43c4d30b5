// Section 10.2: the trigonometric functions from a terminal point. One lattice point with
// coprime coordinates from 4 to 7 carries every problem. Levels 1 and 2 ask for a function's
// value at the point to the ten-thousandth (sine, cosine and tangent in all four quadrants, then
// the reciprocal functions); levels 3 and 4 ask for the same in exact form; levels 5 to 7 give
// the sine, cosine or tangent as a fraction and ask for another function exactly. The point stays
// in x9, y9 (one of them recomputed as the triangle's third side in levels 5 and 6), the radius
// in RADIUS and the triangle's side texts in p, Q, R for the worked solution.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "boxes/box_renderers.h"
#include "boxes/figure_box.h"
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/common.h"
#include "core/built_text.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/graph_paper.h"
#include "graphing/plotters.h"
#include "graphing/figures.h"
#include "lesson/lesson_cycle.h"
#include "graphing/rotated_labels.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using platform::Str;
using texts::bare;
using texts::cleaned;
using texts::withoutBlanks;

std::string tenThousandthOf(double x) { return ch10::roundedText(x, TENthousandth); }

std::int64_t whole(double x) { return static_cast<std::int64_t>(x); }
double sumOfSquares() { return x9 * x9 + y9 * y9; }
std::int32_t halvesToEven(double x) { return platform::CLng(x); }

// The radius to the ten-thousandth and the point's text, from x9 and y9 as they stand.
void measureThePoint()
{
    RADIUS = platform::Val(tenThousandthOf(std::sqrt(sumOfSquares())));
    POINT = "(" + cleaned(Str(x9) + "," + Str(y9)) + ")";
}

void drawCoprimePoint()
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            x9 = randomWhole(4, 7);
            y9 = randomWhole(4, 7);
        },
        [] {
            N0 = static_cast<std::int32_t>(x9);
            D0 = static_cast<std::int32_t>(y9);
            nocf();
            return v == "yes";
        });
    measureThePoint();
}

// A fraction that is already in lowest terms passes; REDUCEit leaves the fraction in v.
bool inLowestTerms(double numerator, double denominator)
{
    N0 = static_cast<std::int32_t>(numerator);
    D0 = static_cast<std::int32_t>(denominator);
    REDUCEit();
    return REDUCE != "YES";
}

// The draw and the level's own test on it; false sends the draw back to its start.
bool acceptableDraw()
{
    drawCoprimePoint();
    if (level == 3 || level == 4) {
        const auto sum = whole(sumOfSquares());
        for (Amt = 2; Amt <= 6; ++Amt)
            if (sum % whole(Amt * Amt) == 0) return false;
    }
    if (level == 5 || level == 6) {
        RADIUS = platform::roundHalfEven(RADIUS);
        return inLowestTerms(level == 5 ? y9 : x9, RADIUS);
    }
    if (level == 7) return inLowestTerms(y9, x9);
    return true;
}

const char* const kAngleFunctions[] = {"sin", "cos", "tan"};
const char* const kReciprocals[] = {"csc", "sec", "cot"};

void decimalValue()
{
    double value = 0;
    if (level == 1) {
        maxTIPE = 12;
        getTIPE();
        const std::int32_t quadrant = (TIPE - 1) / 3;
        if (quadrant == 1 || quadrant == 2) x9 = -x9;
        if (quadrant >= 2) y9 = -y9;
        measureThePoint();
        const std::int32_t function = (TIPE - 1) % 3;
        THING = kAngleFunctions[function];
        value = function == 0 ? y9 / RADIUS : function == 1 ? x9 / RADIUS : y9 / x9;
    } else {
        maxTIPE = 3;
        getTIPE();
        THING = kReciprocals[TIPE - 1];
        value = TIPE == 1 ? RADIUS / y9 : TIPE == 2 ? RADIUS / x9 : x9 / y9;
    }
    ANS = tenThousandthOf(value);
    CPT = ANS;
    v = "Find the value of the " + THING + " function (to nearest ten-thousandth) of the angle whose terminal side "
        "passes through the given point " + POINT;
}

void otherExactForms();

void exactValue()
{
    maxTIPE = 3;
    getTIPE();
    const std::string sum = Str(sumOfSquares());
    const bool reciprocal = level == 4;
    THING = reciprocal ? kReciprocals[TIPE - 1] : kAngleFunctions[TIPE - 1];
    if (TIPE == 3) {
        // Tangent y/x, cotangent x/y: coprime, so the reduced fraction is the fraction itself.
        const double top = reciprocal ? x9 : y9;
        const double bottom = reciprocal ? y9 : x9;
        N0 = static_cast<std::int32_t>(top);
        D0 = static_cast<std::int32_t>(bottom);
        REDUCEit();
        FILTER();
        ANS = v;
        FILTER();
        CPT = v;
        altCPT = cleaned(Str(top) + "/" + Str(bottom));
    } else {
        const std::string side = Str(TIPE == 1 ? y9 : x9);
        if (!reciprocal) {
            ANS = cleaned(side + "\\[" + sum + "]");
            CPT = cleaned(side + "/sqr[" + sum + "]");
        } else {
            ANS = cleaned("[" + sum + "]\\" + side);
            CPT = cleaned("sqr[" + sum + "]/" + (TIPE == 2 ? "+" : "") + side);
        }
        otherExactForms();
    }
    v = "Find the EXACT value of the " + THING + " function of the angle whose terminal side passes through the "
        "given point " + POINT;
}

struct GivenCase {
    const char* thing;
    const char* shown;
    const char* compared;  // nullptr: the shown text; "!" prefix: taken without FILTER
};

// The answers of levels 5 to 7 by type, with the side texts p (adjacent), Q (opposite) and
// R (hypotenuse) put in for the letters; "[n]" is the root of n.
const GivenCase kGiven[3][5] = {
    {{"cos", "[p]\\R", "sqr[p]/R"},
     {"csc", "R\\Q", "R/Q"},
     {"tan", "Q\\[p]", "Q/sqr[p]"},
     {"cot", "[p]\\Q", "sqr[p]/Q"},
     {"sec", "R\\[p]", "!R/sqr[p]"}},
    {{"sin", "[Q]\\R", "sqr[Q]/R"},
     {"csc", "R\\[Q]", "R/sqr[Q]"},
     {"tan", "[Q]\\p", "sqr[Q]/p"},
     {"cot", "p\\[Q]", "p/sqr[Q]"},
     {"sec", "R\\p", nullptr}},
    {{"sin", "Q\\[R]", "Q/sqr[R]"},
     {"cos", "p\\[R]", "p/sqr[R]"},
     {"csc", "[R]\\Q", "sqr[R]/Q"},
     {"cot", "p\\Q", "p/Q"},
     {"sec", "[R]\\p", "sqr[R]/p"}},
};

std::string withSides(const std::string& pattern)
{
    std::string out;
    for (const char ch : pattern) {
        if (ch == 'p') out += p;
        else if (ch == 'Q') out += Q;
        else if (ch == 'R') out += R;
        else out += ch;
    }
    return out;
}

// root(r) as outside * root(inside) with the largest square taken out (root 32 = 4 root 2).
void simplestRoot(std::int64_t r, std::int64_t& outside, std::int64_t& inside)
{
    outside = 1;
    inside = r;
    for (std::int64_t k = 2; k * k <= inside; ++k) {
        while (inside % (k * k) == 0) {
            inside /= k * k;
            outside *= k;
        }
    }
}

// c sqr[s] over d in comparison notation, the coefficient 1 and the denominator 1 left out.
std::string rootOver(std::int64_t c, std::int64_t radicand, std::int64_t d)
{
    return cleaned((c == 1 ? std::string() : bare(c)) + "sqr[" + bare(radicand) + "]" + (d == 1 ? "" : "/" + bare(d)));
}

// The exact levels: the other exact forms of a key with a square root, in lowest terms, accepted
// besides it: the root simplified (sqr[32]/9 as 4sqr[2]/9, 7/sqr[32] as 7/(4sqr[2])) and a root in
// the denominator rationalised (7/sqr[32] as 7sqr[2]/8, 5/sqr[11] as 5sqr[11]/11).
void otherExactForms()
{
    std::vector<std::string> forms;
    const auto bar = CPT.find('/');
    if (bar == std::string::npos) return;
    const std::string top = CPT.substr(0, bar), bottom = CPT.substr(bar + 1);
    const auto radicandOf = [](const std::string& text) { return std::stoll(text.substr(4, text.size() - 5)); };
    std::int64_t outside = 1, inside = 1;
    if (top.rfind("sqr[", 0) == 0) {
        const std::int64_t d = std::stoll(bottom);
        simplestRoot(radicandOf(top), outside, inside);
        const std::int64_t g = std::gcd(outside, d);
        if (outside > 1) forms.push_back(rootOver(outside / g, inside, d / g));
    } else if (bottom.rfind("sqr[", 0) == 0) {
        const std::int64_t n = std::stoll(top);
        simplestRoot(radicandOf(bottom), outside, inside);
        if (outside > 1) {
            // The denominator in parentheses when it is a product, as a student writes it; the
            // clean-up gives the form that the typed answer is cleaned to.
            const std::int64_t g = std::gcd(n, outside);
            const std::string root = "sqr[" + bare(inside) + "]";
            forms.push_back(cleaned(bare(n / g) + "/" + (outside / g == 1 ? root : "(" + bare(outside / g) + root + ")")));
        }
        const std::int64_t g = std::gcd(n, outside * inside);
        forms.push_back(rootOver(n / g, inside, outside * inside / g));
    }
    for (std::size_t k = 0; k < forms.size(); ++k) ALT(static_cast<int>(k) + 1) = forms[k];
}

void givenValue()
{
    static const char* const given[] = {"sin", "cos", "tan"};
    const std::int32_t row = level - 5;
    if (level == 5) {
        v = withoutBlanks(Str(y9) + "/" + Str(RADIUS));
        PROBLEM = "\\sin" + THETA + "=\\" + v + "\\";
        const double rest = RADIUS * RADIUS - y9 * y9;
        x9 = halvesToEven(std::sqrt(rest));
        p = bare(whole(rest));
        Q = bare(whole(y9));
        R = bare(whole(RADIUS));
    } else if (level == 6) {
        v = withoutBlanks(Str(x9) + "/" + Str(RADIUS));
        PROBLEM = "\\cos" + THETA + "=\\" + v + "\\";
        const double rest = RADIUS * RADIUS - x9 * x9;
        y9 = halvesToEven(std::sqrt(rest));
        p = bare(whole(x9));
        Q = bare(whole(rest));
        R = bare(whole(RADIUS));
    } else {
        v = withoutBlanks(Str(y9) + "/" + Str(x9));
        PROBLEM = "\\tan" + THETA + "=\\" + v + "\\";
        RADIUS = halvesToEven(std::sqrt(sumOfSquares()));
        p = bare(whole(x9));
        Q = bare(whole(y9));
        R = Str(sumOfSquares());
    }
    maxTIPE = 5;
    getTIPE();
    const GivenCase& asked = kGiven[row][TIPE - 1];
    THING = asked.thing;
    ANS = cleaned(withSides(asked.shown));
    if (asked.compared == nullptr) CPT = ANS;
    else if (asked.compared[0] == '!') CPT = withSides(asked.compared + 1);
    else CPT = cleaned(withSides(asked.compared));
    otherExactForms();
    v = std::string("For the given value of ") + given[row] + THETA + " find " + THING + THETA +
        " Give the answer in EXACT form.";
}

// --- the worked solution ---

void line(const std::string& text) { steps::printLine(text); }

using ch10::graphLabel;
using ch10::graphSegment;

struct Ratio {
    const char* name;
    const char* words;       // definition words between "=\" and "\"
    const char* capital;     // the function's name in the ratio message of levels 1 to 4
    const char* variables;   // the variable line
    const char* message;     // the words after the name and theta in levels 5 to 7
};

const Ratio kRatios[] = {
    {"sin", "opposite/hypotenuse", "SINE", "y/r", " is the ratio of the opposite and the hypotenuse."},
    {"cos", "adjacent/hypotenuse", "COSINE", "x/r", " is the ratio of the adjacent and the hypotenuse."},
    {"tan", "opposite/adjacent", "TANGENT", "y/x", " is the ratio of the opposite and the adjacent."},
    {"csc", "hypotenuse/opposite", "COSECANT", "r/y", " is the ratio of the hypotenuse  and the opposite."},
    {"sec", "hypotenuse/adjacent", "SECANT", "r/x", " is the ratio of the hypotenuse and the adjacent."},
    {"cot", "adjacent/opposite", "COTANGENT", "x/y", " is the ratio of the adjacent and the opposite."},
};

const Ratio& ratioNamed(const std::string& name)
{
    for (const Ratio& ratio : kRatios)
        if (name == ratio.name) return ratio;
    return kRatios[0];
}

std::string definitionLine(const Ratio& ratio)
{
    return "\\" + std::string(ratio.name) + THETA + "\\=\\" + ratio.words + "\\";
}

void explainThePoint()
{
    const auto x = static_cast<std::int32_t>(x9);
    const auto y = static_cast<std::int32_t>(y9);
    graphSegment(0, 0, x, y);
    steps::explain("Draw the terminal side through " + POINT);
    graphSegment(x, 0, x, y);
    steps::explain("Drop a perpendicular to the x-axis to make a right triangle.");
    graphLabel(0, 0, "q", false);
    steps::explain("Use the angle " + THETA + " (theta) between the initial and terminal sides.");
    graphLabel(halvesToEven(x / 2.0), 0, "x=" + Str(x9), true);
    graphLabel(x - 1, halvesToEven((y + 1) / 2.0), "y=" + Str(y9), true);
    steps::explain("The two legs of the right triangle formed are " + Str(x9) + " and " + Str(y9) +
                   " , the coordinates of the point.");
    graphLabel(halvesToEven((x - 1) / 2.0), halvesToEven((y + 3) / 2.0), "r", false);
    ch10::radiusRows("(", ")");
    if (level >= 3) {
        R = withoutBlanks("[" + Str(sumOfSquares()) + "]");
    } else {
        line("r=" + Str(RADIUS));
        steps::explain("Solve for r to the nearest ten-thousandth.");
    }

    const bool reciprocal = level == 2 || level == 4;
    const std::int32_t function = reciprocal ? TIPE + 2 : (TIPE - 1) % 3;
    const Ratio& ratio = kRatios[function];
    line(definitionLine(ratio));
    steps::explain(std::string("Use the ratio for the ") + ratio.capital + ".");
    steps::printBeside(std::string("\\=\\") + ratio.variables + "\\");
    steps::explain("Substitute the variables.");
    if (level == 1) R = Str(RADIUS);
    if (level == 2) R = tenThousandthOf(std::sqrt(sumOfSquares()));
    const std::string xs = Str(x9), ys = Str(y9);
    const std::string top = function == 0 || function == 2 ? ys : function == 1 || function == 5 ? xs : R;
    const std::string bottom = function == 0 || function == 1 ? R : function == 2 || function == 4 ? xs : ys;
    CENTER = "tab3";
    skip1line();
    line("\\" + std::string(ratio.name) + THETA + "\\=\\" + top + "/" + bottom + "\\");
    steps::explain("Substitute the values for the variables.");
    if (level <= 2) {
        v = "=" + ANS;
        NEXTO();
        skipHALFline();
        PBOXprint();
        steps::explain("Divide and round to the nearest tenthousandth.");
    } else {
        steps::explain("Leave answer as fraction.");
    }
}

using ch10::figurePrintAt;

// The missing side by the Pythagorean theorem, labelled on the triangle.
void missingSide()
{
    const double hyp2 = RADIUS * RADIUS, x2 = x9 * x9, y2 = y9 * y9;
    if (level == 5) {
        line(cleaned(R + SQUARE + "=x" + SQUARE + "+" + Q + SQUARE));
        steps::explain("Use the Pythagorean Theorem to find the missing side.");
        line(withoutBlanks(Str(hyp2) + "=x" + SQUARE + "+" + Str(y2)));
        line(withoutBlanks(Str(hyp2) + "-" + Str(y2) + "=x" + SQUARE));
        line(withoutBlanks(Str(hyp2 - y2) + "=x" + SQUARE));
        p = cleaned("[" + Str(hyp2 - y2) + "]");
        line(withoutBlanks(p + "=x"));
        PAWS();
        figurePrintAt((x9 - FigureBox->TextWidth("adj= 6")) / 2, -0.5, "adj=" + p);
        steps::explain("Put the value of the adjacent side on the triangle.");
    } else if (level == 6) {
        line(cleaned(R + SQUARE + "=" + p + SQUARE + "+y" + SQUARE));
        steps::explain("Use the Pythagorean Theorem to find the missing side.");
        line(withoutBlanks(Str(hyp2) + "=" + Str(x2) + "+y" + SQUARE));
        line(withoutBlanks(Str(hyp2) + "-" + Str(x2) + "=y" + SQUARE));
        line(withoutBlanks(Str(hyp2 - x2) + "=y" + SQUARE));
        Q = cleaned("[" + Str(hyp2 - x2) + "]");
        line(withoutBlanks(Q + "=y"));
        PAWS();
        FigureBox->CurrentX = X(1);
        FigureBox->CurrentY = Y(1);
        v = "opp=" + Q;
        FigureBoxRotate();
        steps::explain("Put the value of the opposite side on the triangle.");
    } else {
        line(cleaned("r" + SQUARE + "=" + p + SQUARE + "+" + Q + SQUARE));
        steps::explain("Use the Pythagorean Theorem to find the hypotenuse.");
        line(withoutBlanks("r" + SQUARE + "=" + Str(x2) + "+" + Str(y2)));
        line(withoutBlanks("r" + SQUARE + "=" + Str(x2 + y2)));
        R = cleaned("[" + Str(x2 + y2) + "]");
        line(withoutBlanks("r=" + R));
        PAWS();
        figurePrintAt(std::max(0.0, x9 / 2 - 5), y9 / 2 + 2, "hyp=" + R);
        steps::explain("Put the value of the hypotenuse side on the triangle.");
    }
}

void explainTheGivenValue()
{
    ShowFigureBox();
    if (level == 5) {
        Q = withoutBlanks(Str(y9));
        R = withoutBlanks(Str(RADIUS));
    } else if (level == 6) {
        p = withoutBlanks(Str(x9));
        R = withoutBlanks(Str(RADIUS));
    } else {
        Q = withoutBlanks(Str(y9));
        p = withoutBlanks(Str(x9));
    }
    const auto x = static_cast<std::int32_t>(x9);
    X(1) = x;
    Y(1) = 0;
    X(2) = 0;
    Y(2) = 0;
    X(3) = x;
    Y(3) = static_cast<std::int32_t>(y9);
    ANGEL.clear();
    makeRIGHTtriangle();
    static const char* const givenWords[] = {"opposite/hypotenuse", "adjacent/hypotenuse", "opposite/adjacent"};
    steps::printBeside(std::string("\\=\\") + givenWords[level - 5] + "\\");
    if (level == 5) p.clear();
    else if (level == 6) Q.clear();
    else R.clear();
    X0 = X(1);
    Y0 = Y(1);
    LABEL3sides();
    if (level == 5)
        steps::explain("The sine is the ratio of the opposite and hypotenuse. The opposite=" + Q +
                       " and the hypotenuse=" + R);
    else if (level == 6)
        steps::explain("The cosine is the ratio of the adjacent and hypotenuse. The adjacent=" + p +
                       " and the hypotenuse=" + R);
    else
        steps::explain("The opposite=" + Q + " and the adjacent=" + p);
    if (ANS.find('[') != std::string::npos) missingSide();

    const Ratio& ratio = ratioNamed(THING);
    const std::string ratioLine = "\\" + std::string(ratio.name) + THETA + "=\\" + ratio.words + "\\";
    const std::string message = "The " + std::string(ratio.name) + " " + THETA + ratio.message;
    // Which functions print their line before the message, and which drop a line first.
    const bool lineFirst = (level == 5 && TIPE == 1) || (level == 6 && TIPE == 1) || (level == 7 && TIPE == 2);
    const bool skipFirst = TIPE >= 3 || (level == 6 && TIPE == 1) || (level == 7 && TIPE == 1) ||
                           (level == 7 && TIPE == 2);
    const bool skipNoLine = level == 7 && TIPE == 3;
    if (lineFirst) {
        if (skipFirst) skip1line();
        line(ratioLine);
        steps::explain(message);
    } else {
        steps::explain(message);
        if (skipFirst && !skipNoLine) skip1line();
        line(ratioLine);
    }
    v = "=" + ANS;
    NEXTO();
    skipHALFline();
    PBOXprint();
    steps::explain("Replace with the values.");
}

}  // namespace

void a1002()
{
    steps::setLevels(7);
    retryUntil(RedrawRule::keepAnswerRight, acceptableDraw);
    if (level <= 2) decimalValue();
    else if (level <= 4) exactValue();
    else givenValue();
    if (level <= 4) {
        PROBLEM = THING + "=?";
        CPTplot = 1;
        CPTxy(1) = POINT;
        LFface->graph.setVisible(true);
    }
    INSTRUCTIONS = v;
    CPTval = "yes";
}

void howtoa1002()
{
    CENTER = "tab3";
    pbY = 0;
    if (level >= 1 && level <= 4) explainThePoint();
    else if (level >= 5 && level <= 7) explainTheGivenValue();
    steps::endSolution();
}

}  // namespace vovevez
