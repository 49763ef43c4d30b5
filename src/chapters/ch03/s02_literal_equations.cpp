// Section 3.2: literal equations and formulas, at six levels: one-step literal equations in x,
// literal equations with x on both sides or in brackets, formulas solved for one of their
// letters (three levels, the last with fractions), and fraction equations in x with letters and
// numbers. The worked solution is a list of steps built from the same letters and numbers.
#include "chapters/ch03/s02_literal_equations.h"

#include <algorithm>
#include <cstdlib>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/common.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch03::LiteralStep;
using ch03::literalEquation;
using ch03::n;
using ch03::t;

// The letters a literal equation is written with; four consecutive ones are drawn.
const char* const letterTable = "abcdefghjkmnprstuv";

const std::string simplify = " Simplify.";

// A formula of levels 3 to 5: its display text, the letter (or power of a letter) solved for,
// the answer in comparison form, the lines and explanations of its solution, the answer as
// shown when it is not the comparison form with its fraction on one line, and the answer with a
// line's common whole-number factor taken out, where it has one.
struct Formula {
    // In the comparison form a fraction is written as top and bottom between backslashes, with a
    // slash standing between the two: A over L is \A\/\L\. bothLinesNegated looks for exactly this
    // pattern, so a new row has to keep to it.
    std::string formula, letter, answer;
    // The lines of the steps use another notation, \A/L\, where one pair of backslashes holds the
    // whole fraction.
    std::vector<LiteralStep> steps;
    std::string shown{};
    std::string factored{};
};

// A step of a formula's solution at the column every formula line uses.
LiteralStep formulaStep(const std::string& line, const std::string& explanation)
{
    // The remaining fields keep their defaults. A row that needs colour, a half line or another
    // column changes them after the list is built, as the level 5 formulas do.
    LiteralStep step;
    step.line = line;
    step.column = "=tab3";
    step.explanation = explanation;
    return step;
}

std::vector<LiteralStep> formulaSteps(std::initializer_list<std::pair<std::string, std::string>> pairs)
{
    std::vector<LiteralStep> steps;
    for (const auto& [line, explanation] : pairs) steps.push_back(formulaStep(line, explanation));
    return steps;
}

// The formulas of a level (3, 4 or 5), one per type.
std::vector<Formula> formulas(std::int32_t lvl)
{
    // The raised signs come from shared texts and are joined into the rows when the function runs,
    // so the whole list is built anew at each call.
    const std::string& sq = SQUARE;
    const std::string& cube = CUBE;
    const std::string& pi = PEE;
    // The position of a row is its type: a302 picks the row at TIPE-1 for the question, and
    // literalSolutionSteps picks it again for the solution. Both calls must see the same order,
    // and inserting a row renumbers the types after it.
    if (lvl == 3) {
        return {
            {"A=Lw", "w", "\\A\\/\\L\\",
             formulaSteps({{"\\A/L\\=\\Lw/L\\", " Divide both sides by L the coefficient of w."},
                           {"\\A/L\\=\\w\\", simplify}})},
            {"F=ma", "m", "\\F\\/\\a\\",
             formulaSteps({{"\\F/a\\=\\ma/a\\", " Divide both sides by a the coefficient of m."},
                           {"\\F/a\\=\\m\\", simplify}})},
            {"i=Prt", "P", "\\i\\/\\rt\\",
             formulaSteps({{"\\i/rt\\=\\Prt/rt\\", " Divide both sides by rt the coefficient of P."},
                           {"\\i/rt\\=\\P\\", simplify}})},
            {"E=mc" + sq, "c" + sq, "\\E\\/\\m\\",
             formulaSteps({{"\\E/m\\=\\mc" + sq + "/m\\", " Divide both sides by m the coefficient of c" + sq},
                           {"\\E/m\\=\\c" + sq + "\\", simplify}})},
            {"A=P+Prt", "r", "\\A-P\\/\\Pt\\",
             formulaSteps({{"A-P=Prt", " Transpose the P."},
                           {"\\A-P/Pt\\=\\Prt/Pt\\", " Divide both sides by Pt the coefficient of r."},
                           {"\\A-P/Pt\\=\\r\\", simplify}})},
            {"P=2L+2w", "w", "\\P-2L\\/\\2\\",
             formulaSteps({{"P-2L=2w", " Transpose the 2L."},
                           {"\\P-2L/2\\=\\2w/2\\", " Divide both sides by 2 the coefficient of w."},
                           {"\\P-2L/2\\=\\w\\", simplify}})},
            {"a" + sq + "+b" + sq + "=c" + sq, "a" + sq, "c^{2}-b^{2}",
             formulaSteps({{"a" + sq + "=c" + sq + "-b" + sq, " Transpose the b" + sq}}), "c" + sq + "-b" + sq},
            {"A=" + pi + "r" + sq, "r" + sq, "\\A\\/\\" + pi + "\\",
             formulaSteps({{"\\A/" + pi + "\\=\\" + pi + "r" + sq + "/" + pi + "\\",
                            " Divide both sides by " + pi + " the coefficient of r" + sq},
                           {"\\A/" + pi + "\\=\\r" + sq + "\\", simplify}})},
            {"y=mx+b", "x", "\\y-b\\/\\m\\",
             formulaSteps({{"y-b=mx", " Transpose the b."},
                           {"\\y-b/m\\=\\mx/m\\", " Divide both sides by m the coefficient of x."},
                           {"\\y-b/m\\=\\x\\", simplify}})},
            {"L=a+(n-1)d", "n", "\\L-a+d\\/\\d\\",
             formulaSteps({{"L=a+dn-d", " Distribute the d."},
                           {"L-a+d=dn", " Transpose the a and the -d."},
                           {"\\L-a+d/d\\=\\dn/d\\", " Divide both sides by d the coefficient of n."},
                           {"\\L-a+d/d\\=\\n\\", simplify}})},
            {"L=a+(n-1)d", "d", "\\L-a\\/\\n-1\\",
             formulaSteps({{"L-a=(n-1)d", " Transpose the a."},
                           {"\\L-a/n-1\\=\\(n-1)d/(n-1)\\", " Divide both sides by (n-1) the coefficient of d."},
                           {"\\L-a/n-1\\=\\d\\", simplify}})},
            {"\\S=\\n(a+L)/2\\", "n", "\\2S\\/\\a+L\\",
             formulaSteps({{"2S=n(a+L)", " Multiply both sides by 2."},
                           {"\\2S/a+L\\=\\n(a+L)/(a+L)\\", " Divide both sides by (a+L) the coefficient of n."},
                           {"\\2S/a+L\\=\\n\\", simplify}})},
        };
    }
    // In the first six rows the letter solved for occurs twice, so its terms are collected and the
    // letter factored out. The last two rows share one formula and differ in the letter asked for.
    // The row for S=2(Lw+Lh+wh) also carries a factored answer, since 2L+2h equals 2(L+h).
    if (lvl == 4) {
        return {
            {"A=P+Prt", "P", "\\A\\/\\1+rt\\",
             formulaSteps({{"A=P(1+rt)", " Factor out the P."},
                           {"\\A/(1+rt)\\=\\P(1+rt)/(1+rt)\\", " Divide by 1+rt the coefficient of P."},
                           {"\\A/1+rt\\=\\P\\", simplify}})},
            {"T=fm-gm", "m", "\\T\\/\\f-g\\",
             formulaSteps({{"T=m(f-g)", " Factor out the m."},
                           {"\\T/(f-g)\\=\\m(f-g)/(f-g)\\", " Divide by f-g the coefficient of m."},
                           {"\\T/f-g\\=\\m\\", simplify}})},
            {"a=S-Sr", "S", "\\a\\/\\1-r\\",
             formulaSteps({{"a=S(1-r)", " Factor out the S."},
                           {"\\a/(1-r)\\=\\S(1-r)/(1-r)\\", " Divide by 1-r the coefficient of S."},
                           {"\\a/1-r\\=\\S\\", simplify}})},
            {"S=2(Lw+Lh+wh)", "w", "\\S-2Lh\\/\\2L+2h\\",
             formulaSteps({{"S=2Lw+2Lh+2wh", " Distribute the 2."},
                           {"S-2Lh=2Lw+2wh", " Transpose the 2Lh."},
                           {"S-2Lh=w(2L+2h)", " Factor out the w."},
                           {"\\S-2Lh/2L+2h\\=\\w(2L+2h)/(2L+2h)\\", " Divide by 2L+2h the coefficient of w."},
                           {"\\S-2Lh/2L+2h\\=\\w\\", simplify}}),
             "", "\\S-2Lh\\/\\2(L+h)\\"},
            {"E=IR+Inr", "I", "\\E\\/\\R+nr\\",
             formulaSteps({{"E=I(R+nr)", " Factor out the I."},
                           {"\\E/(R+nr)\\=\\I(R+nr)/(R+nr)\\", " Divide by R+nr the coefficient of I."},
                           {"\\E/R+nr\\=\\I\\", simplify}})},
            {"\\S=\\a-Lr/1-r\\", "r", "\\S-a\\/\\S-L\\",
             formulaSteps({{"S(1-r)=a-Lr", " Cross Multiply."},
                           {"S-Sr=a-Lr", " Distribute the S."},
                           {"S-a=Sr-Lr", " Transpose Sr to the right side."},
                           {"S-a=r(S-L)", " Factor out the r."},
                           {"\\S-a/S-L\\=\\r(S-L)/(S-L)\\", " Divide both sides by S-L the coefficient of r."},
                           {"\\S-a/S-L\\=\\r\\", simplify}})},
            {"\\S=\\n(a+L)/2\\", "a", "\\2S-nL\\/\\n\\",
             formulaSteps({{"2S=n(a+L)", " Cross Multiply."},
                           {"2S=na+nL", " Distribute the n."},
                           {"2S-nL=na", " Transpose the nL."},
                           {"\\2S-nL/n\\=\\na/n\\", " Divide by n the coefficient of a."},
                           {"\\2S-nL/n\\=\\a\\", simplify}})},
            {"\\S=\\n(a+L)/2\\", "L", "\\2S-na\\/\\n\\",
             formulaSteps({{"2S=n(a+L)", " Cross Multiply."},
                           {"2S=na+nL", " Distribute the n."},
                           {"2S-na=nL", " Transpose the na."},
                           {"\\2S-na/n\\=\\nL/n\\", " Divide by n the coefficient of L."},
                           {"\\2S-na/n\\=\\L\\", simplify}})},
        };
    }
    // Fahrenheit and Celsius: 5 times 32 is 160, in the answers and in every line.
    std::vector<LiteralStep> fahrenheit =
        formulaSteps({{"\\R5DF=\\R5D(9)/5\\C+R5D(32)\\", " Multiply both sides by 5."},
                      {"5F=9C+160", simplify},
                      {"5F-160=9C", " Transpose the +160."},
                      {"\\5F-160/9\\=\\9C/9\\", " Divide by 9 the coefficient of C."},
                      {"\\5F-160/9\\=\\C\\", simplify}});
    // The first line marks its multiplier with R and D, so it needs the colour flag, which
    // howtoa302 turns into Color before printing.
    fahrenheit[0].colour = true;
    fahrenheit[1].halfLineBefore = true;
    // The unknown n stands on both sides, so its terms are gathered on the left and the constant
    // comes out negative. A check with a=90: -360/(90-180) is 4, the number of sides of a square.
    std::vector<LiteralStep> polygon =
        formulaSteps({{"an=(n-2)180", " Multiply both sides by n."},
                      {"an=180n-360", " Distribute the 180."},
                      {"an-180n=-360", " Transpose the 180n."},
                      {"n(a-180)=-360", " Factor out the n."},
                      {"\\n(a-180)/(a-180)\\=\\-360/a-180\\", " Divide both sides by (a-180)."},
                      {"\\n=\\-360/a-180\\", simplify}});
    // This step alone leaves the column that formulaStep gives to the others.
    polygon[4].column = "tab2.5";
    // This list is returned for every level other than 3 and 4, without a check; a302 asks for it
    // at level 5.
    return {
        {"\\A=\\1/2\\h(a+b)\\", "b", "\\2A-ha\\/\\h\\",
         formulaSteps({{"2A=h(a+b)", " Multiply both sides by 2."},
                       {"2A=ha+hb", " Distribute h."},
                       {"2A-ha=hb", " Transpose the ha."},
                       {"\\2A-ha/h\\=\\hb/h\\", " Divide by h the coefficient of b."},
                       {"\\2A-ha/h\\=\\b\\", simplify}})},
        {"\\A=\\1/2\\h(a+b)\\", "a", "\\2A-hb\\/\\h\\",
         formulaSteps({{"2A=h(a+b)", " Multiply both sides by 2."},
                       {"2A=ha+hb", " Distribute h."},
                       {"2A-hb=ha", " Transpose the hb."},
                       {"\\2A-hb/h\\=\\ha/h\\", " Divide by h the coefficient of a."},
                       {"\\2A-hb/h\\=\\a\\", simplify}})},
        {"\\C=\\5/9\\(F-32)\\", "F", "\\9C+160\\/\\5\\",
         formulaSteps({{"9C=5(F-32)", " Multiply both sides by 9."},
                       {"9C=5F-160", " Distribute the 5."},
                       {"9C+160=5F", " Transpose the -160."},
                       {"\\9C+160/5\\=\\5F/5\\", " Divide by 5 the coefficient of F."},
                       {"\\9C+160/5\\=\\F\\", simplify}})},
        {"\\F=\\9/5\\C+32\\", "C", "\\5F-160\\/\\9\\", fahrenheit, "", "\\5(F-32)\\/\\9\\"},
        {"\\V=\\4/3\\" + pi + "r" + cube + "\\", "r" + cube, "\\3V\\/\\4" + pi + "\\",
         formulaSteps({{"3V=4" + pi + "r" + cube, " Multiply both sides by 3."},
                       {"\\3V/4" + pi + "\\=\\4" + pi + "r" + cube + "/4" + pi + "\\",
                        " Divide both sides by 4" + pi + "."},
                       {"\\3V/4" + pi + "\\=\\r" + cube + "\\", simplify}})},
        {"\\A=\\1/2\\h(c-d)\\", "c", "\\2A+hd\\/\\h\\",
         formulaSteps({{"2A=h(c-d)", " Multiply both sides by 2."},
                       {"2A=hc-hd", " Distribute the h."},
                       {"2A+hd=hc", " Transpose the -hd."},
                       {"\\2A+hd/h\\=\\hc/h\\", " Divide both sides by h the coefficient of c."},
                       {"\\2A+hd/h\\=\\c\\", simplify}})},
        {"\\a=\\(n-2)180/n\\", "n", "\\-360\\/\\a-180\\", polygon},
        {"\\H=\\2ab/a+b\\", "a", "\\Hb\\/\\2b-H\\",
         formulaSteps({{"H(a+b)=2ab", " Cross Multiply."},
                       {"Ha+Hb=2ab", " Distribute the H."},
                       {"Hb=2ab-Ha", " Transpose the Ha."},
                       {"Hb=a(2b-H)", " Factor out the a."},
                       {"\\Hb/2b-H\\=\\a(2b-H)/(2b-H)\\", " Divide by (2b-H)"},
                       {"\\Hb/2b-H\\=\\a\\", simplify}})},
    };
}

// Levels 1 and 2: the equation, its answer and the alternatives, by the letters drawn.
void lettersLevel()
{
    // The four letters are neighbours in letterTable, so they differ from one another. When the
    // first is a, the equations below are written with a, b, c and d.
    const auto& e = literalEquation;
    const std::string &p = e.p, &Q = e.Q, &R = e.R, &M = e.M;
    if (level == 1) {
        // maxTIPE has to be set before the type is drawn, and it must match the cases below: a
        // larger value would send the extra types into the default branch.
        maxTIPE = 6;
        getPROGtipe();
        switch (TIPE) {
        case 1:
            PROBLEM = p + "x=" + Q;
            CPT = "\\" + Q + "\\/\\" + p + "\\";
            break;
        case 2:
            PROBLEM = "x+" + p + "=" + Q;
            CPT = Q + "-" + p;
            break;
        case 3:
            PROBLEM = p + "x+" + Q + "=" + R;
            CPT = "\\" + R + "-" + Q + "\\/\\" + p + "\\";
            break;
        case 4:
            // A product of two letters may be typed in either order, so the second order goes into
            // ALT. With b and c the equation x/b=c accepts both cb and bc.
            PROBLEM = "\\x/" + Q + "\\=\\" + R + "\\";
            CPT = R + Q;
            ALT(1) = Q + R;
            break;
        case 5:
            PROBLEM = "\\" + M + "x/" + Q + "\\=\\" + R + "\\";
            CPT = "\\" + R + Q + "\\/\\" + M + "\\";
            ALT(1) = "\\" + Q + R + "\\/\\" + M + "\\";
            break;
        default:
            PROBLEM = "(" + p + "+" + R + ")x=" + Q;
            CPT = "\\" + Q + "\\/\\" + p + "+" + R + "\\";
            ALT(1) = "\\" + Q + "\\/\\" + R + "+" + p + "\\";
            break;
        }
        return;
    }
    maxTIPE = 4;
    getPROGtipe();
    switch (TIPE) {
    case 1:
    case 2:
        // Type 2 is type 1 with the second x term moved to the right side, so one answer and one
        // alternative serve both: ax+bx=c and ax=c-bx give c/(a+b).
        PROBLEM = TIPE == 1 ? p + "x+" + Q + "x=" + R : p + "x" + "=" + R + "-" + Q + "x";
        CPT = "\\" + R + "\\/\\" + p + "+" + Q + "\\";
        ALT(1) = "\\" + R + "\\/\\" + Q + "+" + p + "\\";
        break;
    case 3:
        PROBLEM = p + "x+" + M + "=" + R + "-" + Q + "x";
        CPT = "\\" + R + "-" + M + "\\/\\" + p + "+" + Q + "\\";
        ALT(1) = "\\" + R + "-" + M + "\\/\\" + Q + "+" + p + "\\";
        break;
    default: {
        // Every order of the letters in the two products, and the answer with both lines negated.
        PROBLEM = p + "(x+" + M + ")=" + R + "(" + Q + "+x)";
        // With a, b, c and d the equation a(x+d)=c(b+x) gives (cb-ad)/(a-c). Swapping the letters
        // in each product makes four forms, and negating both lines makes eight. Since these eight
        // already contain one another's negatives, acceptBothLinesNegated finds nothing to add to
        // them.
        const std::string down = "\\/\\" + p + "-" + R + "\\";
        const std::string up = "\\/\\" + R + "-" + p + "\\";
        CPT = "\\" + R + Q + "-" + p + M + down;
        ALT(1) = "\\" + Q + R + "-" + p + M + down;
        ALT(2) = "\\" + R + Q + "-" + M + p + down;
        ALT(4) = "\\" + Q + R + "-" + M + p + down;
        ALT(5) = "\\" + p + M + "-" + R + Q + up;
        ALT(6) = "\\" + p + M + "-" + Q + R + up;
        ALT(7) = "\\" + M + p + "-" + R + Q + up;
        ALT(8) = "\\" + M + p + "-" + Q + R + up;
        break;
    }
    }
}

// Level 6: fraction equations with two letters and small whole numbers. False when the answer
// could be reduced.
bool fractionEquationLevel()
{
    auto& e = literalEquation;
    auto& X = e.X;
    // The draw repeats until the two numbers differ by at least 2. Their difference is the divisor
    // in types 2 and 3: with 4 and 3 it would be 1 and leave no fraction, and with equal numbers
    // it would be 0. The pair 5 and 3 is kept.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [&X] {
            N0 = randomWhole(1, 7);
            D0 = randomWhole(1, 7);
            nocf();
            X(1) = N0;
            X(2) = D0;
        },
        [&X] { return std::abs(X(1) - X(2)) < 2; });
    maxTIPE = 3;
    getTIPE();
    const std::string &p = e.p, &Q = e.Q;
    // Type 1 is x/p + x/Q = X1, where p and Q stand for the drawn letters, and uses just the first
    // number. Its answer is X1·pQ over Q+p; two orders of the product times two orders of the sum
    // give the four forms.
    if (TIPE == 1) {
        v = "\\x/" + p + "\\+\\x/" + Q + "\\=" + n(X(1)) + "\\";
        delBLANKS();
        PROBLEM = v;
        CPT = ch03::cleaned("\\" + n(X(1)) + p + Q + "\\/\\" + Q + "+" + p + "\\");
        ALT(1) = ch03::cleaned("\\" + n(X(1)) + Q + p + "\\/\\" + Q + "+" + p + "\\");
        ALT(2) = ch03::cleaned("\\" + n(X(1)) + p + Q + "\\/\\" + p + "+" + Q + "\\");
        ALT(3) = ch03::cleaned("\\" + n(X(1)) + Q + p + "\\/\\" + p + "+" + Q + "\\");
        return true;
    }
    // These two numbers are only signs, 1 or -1, for the letter terms next to x.
    X(3) = platform::Rnd() < 0.5 ? -1 : 1;
    X(4) = platform::Rnd() < 0.5 ? -1 : 1;
    if (TIPE == 2)
        PROBLEM = ch03::signedAndCleaned("\\" + n(X(1)) + "/x" + n(X(3)) + p + "\\=\\" + n(X(2)) + "/x" + n(X(4)) + Q +
                                         "\\");
    else
        PROBLEM = ch03::signedAndCleaned("\\x" + n(X(3)) + p + "/" + n(X(1)) + "\\=\\" + "x" + n(X(4)) + Q + "/" +
                                         n(X(2)) + "\\");
    // Types 2 and 3 lead to the same cross product, X1(x + X4·Q) = X2(x + X3·p), so they share
    // these values. For 5 and 3 with signs 1 and -1, a is 3, b is 5 and d is 2, and the answer is
    // (3p+5Q)/2.
    const std::int32_t a = X(3) * X(2), b = -X(4) * X(1), d = X(1) - X(2);
    CPT = ch03::signedAndCleaned("\\" + n(a) + p + n(b) + Q + "\\/\\" + n(d) + "\\");
    ALT(1) = ch03::signedAndCleaned("\\" + n(-a) + p + n(-b) + Q + "\\/\\" + n(-d) + "\\");
    ALT(2) = ch03::signedAndCleaned("\\" + n(b) + Q + n(a) + p + "\\/\\" + n(d) + "\\");
    ALT(3) = ch03::signedAndCleaned("\\" + n(-b) + Q + n(-a) + p + "\\/\\" + n(-d) + "\\");
    // A 1 in either place makes the function report failure, and a302 then starts over with new
    // letters and numbers. The problem and answer texts written above are simply overwritten by
    // the next draw.
    if (X(2) == 1 || X(1) == 1) return false;
    // findGCD3() works on the shared i1, i2 and i3 and reports through gcf. The fraction can be
    // reduced only by a factor common to all three numbers: 2, 4 and 6 would be refused, 2, 3 and
    // 5 pass.
    i1 = d;
    i2 = a;
    i3 = b;
    findGCD3();
    return gcf != "yes";
}

// The terms of one line of an answer, each with its sign ("S-2Lh": "+S", "-2Lh"); a sign inside
// brackets belongs to its term ("5(F-32)" is one term).
std::vector<std::string> signedTerms(const std::string& line)
{
    std::vector<std::string> terms;
    int depth = 0;
    // A sign outside brackets opens a new term, and the characters after it are added to that
    // term. A line that starts without a sign gets a plus first: "5F-160" becomes "+5F" and
    // "-160". An empty line gives an empty list.
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char ch = line[at];
        if (ch == '(') ++depth;
        if (ch == ')') --depth;
        if (depth == 0 && (ch == '+' || ch == '-')) {
            terms.push_back(std::string(1, ch));
            continue;
        }
        if (terms.empty()) terms.push_back("+");
        terms.back() += ch;
    }
    return terms;
}

// A line times -1, its positive terms first: "S-L" gives "L-S", "-360" gives "360", "Pt" "-Pt".
// `hadDifference` is set when a term of the line is subtracted.
std::string negatedLine(const std::string& line, bool& hadDifference)
{
    // Two texts are built so that the positive terms can go first whatever order they were met in:
    // "L-a+d" collects "a" and "-L-d" and gives "a-L-d". The flag is set but not cleared here, so
    // a caller can carry it over several lines.
    std::string positive, negative;
    for (const std::string& term : signedTerms(line)) {
        if (term[0] == '-') {
            hadDifference = true;
            // The plus is written only between positive terms, so the result does not begin with
            // one.
            positive += (positive.empty() ? "" : "+") + term.substr(1);
        } else {
            negative += "-" + term.substr(1);
        }
    }
    return positive + negative;
}

// A two-line fraction "\N\/\D\" with both lines times -1, the same value written as a student
// who moved the terms the other way gets it: (S-a)/(S-L) as (a-S)/(L-S). Empty when the text is
// no two-line fraction, or when neither line holds a difference (-Q/-p is not a solved form).
std::string bothLinesNegated(const std::string& form)
{
    const auto bar = form.find("\\/\\");
    if (form.size() < 6 || form.front() != '\\' || form.back() != '\\' || bar == std::string::npos) return "";
    bool hadDifference = false;
    // For "\S-a\/\S-L\", 11 characters long, bar is 4: the top is the 3 characters from position
    // 1, and the bottom the 3 characters from position 7. The results are "a-S" and "L-S".
    const std::string top = negatedLine(form.substr(1, bar - 1), hadDifference);
    const std::string bottom = negatedLine(form.substr(bar + 3, form.size() - bar - 4), hadDifference);
    // One flag serves both lines, so a difference in either is enough: a/(1-r) also gives
    // -a/(r-1), while A/L gives nothing.
    if (!hadDifference) return "";
    return "\\" + top + "\\/\\" + bottom + "\\";
}

// Every accepted fraction also accepted with both lines negated, in the first free entries of ALT.
void acceptBothLinesNegated()
{
    std::vector<std::string> forms{CPT};
    for (int n = 1; n <= 9; ++n)
        if (!ALT(n).empty()) forms.push_back(ALT(n));
    // The loop runs over a copy because forms grows inside it, which could invalidate the
    // iterators of the loop. The copy also keeps the newly added forms from being negated back.
    for (const std::string& form : std::vector<std::string>(forms)) {
        const std::string negated = bothLinesNegated(form);
        if (negated.empty() || std::find(forms.begin(), forms.end(), negated) != forms.end()) continue;
        forms.push_back(negated);
        // The search takes the first gap, so entries set by the level stay where they are. For
        // ax+b=c the answer (c-b)/a puts (b-c)/-a into ALT(1), which that type leaves empty.
        int free = 1;
        while (!ALT(free).empty()) ++free;  // ALT(9) at most: a level's forms stay few
        ALT(free) = negated;
    }
}

// Every "\" of a text turned into a blank.
std::string backslashesAsBlanks(const std::string& text)
{
    // changeCHR() gets its text, the character to find and the replacement through the shared v, w
    // and khr, so all three are overwritten by a call.
    v = text;
    w = "\\";
    khr = " ";
    changeCHR();
    return v;
}

}  // namespace

void a302()
{
    ch03::setLevels(6);
    auto& e = literalEquation;
    // Only level 6 rejects a draw; a rejected draw starts over with new letters.
    retryUntil(RedrawRule::keepAnswerRight, [&e] {
        // The whole record is cleared first, so no number or letter of an earlier question or of a
        // refused draw remains.
        e = {};
        // The table holds 18 letters, and x is not among them because it is the unknown. Four
        // neighbours are read from the first letter on: from 14 the positions are 13 to 16, which
        // are r, s, t and u.
        e.firstLetter = randomWhole(1, 14);
        e.p = std::string(1, letterTable[e.firstLetter - 1]);
        e.Q = std::string(1, letterTable[e.firstLetter]);
        e.R = std::string(1, letterTable[e.firstLetter + 1]);
        e.M = std::string(1, letterTable[e.firstLetter + 2]);
        if (level <= 2) {
            lettersLevel();
            return true;
        }
        if (level == 6) return fractionEquationLevel();
        const std::vector<Formula> rows = formulas(level);
        // The number of types follows from the list, so a new row can be drawn without a change
        // here. It must be set before getTIPE() runs.
        maxTIPE = static_cast<std::int32_t>(rows.size());
        getTIPE();
        const Formula& row = rows.at(static_cast<std::size_t>(TIPE - 1));
        PROBLEM = row.formula;
        e.letter = row.letter;
        CPT = row.answer;
        // The shown form is empty for nearly all rows; the code after the draw takes an empty ANS
        // as the sign that it has to derive one.
        ANS = row.shown;
        // An empty factored form just leaves ALT(1) free, and acceptBothLinesNegated may then use
        // it.
        ALT(1) = row.factored;
        return true;
    });
    // Level 6 is left out because its types 2 and 3 list the negated forms themselves, and type 1
    // has no difference in either line.
    if (level <= 5) acceptBothLinesNegated();
    if (level <= 2 || level == 6) {
        // The blanks are kept here, unlike in the formula levels below. The worked solutions of
        // these levels put ANS into their last line, so it must be set before they are built.
        ANS = backslashesAsBlanks(CPT);
        INSTRUCTIONS = "Solve the literal equation for x.";
        return;
    }
    // A fraction is shown on one line (A/L). The answer c^{2}-b^{2} is compared as typed, with its
    // powers written "^{2}", and shown with raised twos.
    if (CPT.find("\\/\\") != std::string::npos) {
        // For A=P+Prt solved for r, "\A-P\/\Pt\" becomes text with blanks around its parts, and
        // delBLANKS() closes it up to "A-P/Pt".
        v = backslashesAsBlanks(CPT);
        delBLANKS();
        ANS = v;
    } else if (ANS.empty()) {
        ANS = CPT;
    }
    INSTRUCTIONS = "Solve the formula for " + e.letter;
}

namespace ch03 {

namespace {

// A step at the column every line of levels 1 and 2 uses.
LiteralStep atTab3(const std::string& line, const std::string& explanation)
{
    // The column here is "tab3", without the equals sign that formulaStep puts before it.
    LiteralStep step;
    step.line = line;
    step.column = "tab3";
    step.explanation = explanation;
    return step;
}

std::vector<LiteralStep> lettersSteps()
{
    // The steps are built from the same letters and the same TIPE as the question, and ANS
    // supplies the last line, so a302 must have run for this question before.
    const auto& e = literalEquation;
    const std::string &p = e.p, &Q = e.Q, &R = e.R, &M = e.M;
    const std::string answer = "\\x=\\" + ANS + "\\";
    std::vector<LiteralStep> steps;
    if (level == 1) {
        switch (TIPE) {
        case 1:
            steps = {atTab3("\\" + p + "x/" + p + "\\=\\" + Q + "/" + p + "\\",
                            " Only one term has x. Divide both sides by the coefficient of x, " + p),
                     atTab3(answer, simplify)};
            // howtoa302 copies this line into PROBLEM as well as printing it, so the question text
            // is replaced by the divided equation.
            steps[0].asProblem = true;
            break;
        case 2:
            // The term to move is coloured with its sign: a letter right after the colour mark
            // could be read as a colour code ("Rg" is green) and vanish.
            steps = {atTab3("xR+" + p + "D=" + Q, " The x term is not alone on the left side. Transpose " + p + "."),
                     atTab3("x=" + ANS, " The " + p + " changes sign.")};
            steps[0].colour = true;
            break;
        case 3:
            steps = {atTab3(p + "x=" + R + "-" + Q, " First, transpose the " + Q + " term."),
                     atTab3("\\" + p + "x/" + p + "\\=\\" + R + "-" + Q + "/" + p + "\\",
                            " Now, divide by the coefficient of x," + p + "."),
                     atTab3(answer, simplify)};
            break;
        case 4:
            steps = {atTab3("\\" + Q + "x/" + Q + "\\=\\" + R + Q + "\\", " Multiply both sides by " + Q + "."),
                     atTab3(answer, simplify)};
            steps[1].halfLineBefore = true;
            break;
        case 5:
            steps = {atTab3("\\" + Q + M + "x/" + Q + "\\=\\" + R + Q + "\\", " Multiply both sides by " + Q + "."),
                     atTab3(M + "x=" + R + Q, simplify),
                     atTab3("\\" + M + "x/" + M + "\\=\\" + R + Q + "/" + M + "\\", " Divide both sides by " + M + "."),
                     atTab3(answer, simplify)};
            // Each line after the first gets half a line of extra space above it.
            for (std::size_t s = 1; s < steps.size(); ++s) steps[s].halfLineBefore = true;
            break;
        default: {
            const std::string sum = "(" + p + "+" + R + ")";
            steps = {atTab3("\\" + sum + "x/" + sum + "\\=\\" + Q + "/" + sum + "\\",
                            " Only one term has x. Divide both sides by the coefficient of x,  " + sum),
                     atTab3(answer, simplify)};
            break;
        }
        }
        return steps;
    }
    // At level 2 the bracket holds the first and second letters; the one built for level 1 holds
    // the first and third, as its equation does.
    const std::string sum = "(" + p + "+" + Q + ")";
    switch (TIPE) {
    case 1:
    case 2:
        // Type 2 needs one more line than type 1, with the x term brought over. It carries no
        // explanation of its own: the next step explains both, and from there on the two types
        // share their lines.
        if (TIPE == 2) {
            steps.push_back(atTab3(p + "x+" + Q + "x=" + R, ""));
            steps.back().explained = false;
        }
        steps.push_back(atTab3(sum + "x=" + R, std::string(" Two terms have x. ") +
                                                   (TIPE == 2 ? "Transpose the x term from the right side to the left. "
                                                              : "") +
                                                   "Factor out the x."));
        steps.push_back(atTab3("\\" + sum + "x/" + sum + "\\=\\" + R + "/" + sum + "\\",
                               " Divide both sides by " + sum));
        steps.push_back(atTab3(answer, simplify));
        break;
    case 3:
        steps = {atTab3(p + "x+" + Q + "x=" + R + "-" + M,
                        " Two terms have x. Get them together.Transpose the " + Q +
                            "x term from the right side to the left. Transpose the " + M +
                            " term from the leftside to the right. "),
                 atTab3(sum + "x=" + R + "-" + M, " Factor out the x."),
                 atTab3("\\" + sum + "x/" + sum + "\\=\\" + R + "-" + M + "/" + sum + "\\",
                        " Divide both sides by " + sum),
                 atTab3(answer, simplify)};
        break;
    default: {
        // For a(x+d)=c(b+x) the lines run ax+ad=cb+cx, then ax-cx=cb-ad, then (a-c)x=cb-ad. The
        // order of the letters follows CPT, so that the last line agrees with the working.
        const std::string difference = "(" + p + "-" + R + ")";
        steps = {atTab3(p + "x+" + p + M + "=" + R + Q + "+" + R + "x", " Clear the parentheses. Multiply."),
                 atTab3(p + "x-" + R + "x=" + R + Q + "-" + p + M,
                        " Get the x terms on the left, the terms without x on the right."),
                 atTab3(difference + "x=" + R + Q + "-" + p + M, " Factor out the x."),
                 atTab3("\\" + difference + "x/" + difference + "\\=\\" + R + Q + "-" + p + M + "/" + difference + "\\",
                        " Divide by " + difference),
                 atTab3(answer, simplify)};
        steps.back().halfLineBefore = true;
        break;
    }
    }
    return steps;
}

// A level 6 line: cleaned, and before that signed unless it is the last line of types 2 and 3.
LiteralStep fractionStep(const std::string& text, const std::string& column, bool colour, bool signedFirst,
                         const std::string& explanation)
{
    LiteralStep step;
    step.column = column;
    step.colour = colour;
    // Color is set around the clean-up call and blanked after it, so the step is built without
    // leaving a colour switched on. Whatever Color held before is lost.
    Color = colour ? "yes" : "";
    step.line = signedFirst ? signedAndCleaned(text) : cleaned(text);
    Color = "";
    step.explanation = explanation;
    return step;
}

std::vector<LiteralStep> fractionEquationSteps()
{
    const auto& e = literalEquation;
    const auto& X = e.X;
    const std::string &p = e.p, &Q = e.Q;
    std::vector<LiteralStep> steps;
    if (TIPE == 1) {
        // Both sides times the common denominator pQ, in colour and in brackets, so that no letter
        // follows the colour mark directly (where "Rg" would read as green) and the clean-up
        // keeps them: the line is clean as written. The explanation goes without colour, where
        // the "D" of "LCD" would end a span and vanish.
        const std::string product = "(" + p + Q + ")";
        const std::string lcd = "R" + product + "D";
        const std::string sum = "(" + Q + "+" + p + ")";
        LiteralStep clear;
        // With the letters a and b and the number 3 the line is
        // "\R(ab)Dx/a\+\R(ab)Dx/b\=3R(ab)D\". A factor of 1 is left out by hand, because this line
        // does not go through cleaned().
        clear.line = "\\" + lcd + "x/" + p + "\\+\\" + lcd + "x/" + Q + "\\=" + (X(1) == 1 ? "" : t(X(1))) + lcd +
                     "\\";
        clear.column = "=tab3";
        clear.colour = true;
        clear.explanation = " Clear the denominators. Multiply with the LCD=" + product;
        steps.push_back(clear);
        // Cancelling p against the product leaves Q before the first x, and cancelling Q leaves p
        // before the second, which is why the letters appear to change places.
        steps.push_back(fractionStep(Q + "x" + "+" + p + "x=" + n(X(1)) + p + Q, "=tab3", false, false,
                                     " Cancel the denominators."));
        steps.push_back(fractionStep(sum + "x=" + n(X(1)) + p + Q, "=tab3", false, false, " Factor out the x."));
        steps.push_back(fractionStep("\\" + sum + "x/" + sum + "\\=\\" + n(X(1)) + p + Q + "/" + sum + "\\", "tab3.5",
                                     false, false, " Divide both sides by " + sum));
    } else {
        const std::int32_t difference = X(1) - X(2);
        // This right side is used by three lines and must equal the top of the answer in
        // fractionEquationLevel: the first number with p, the second with Q.
        const std::string right = n(X(3) * X(2)) + p + n(-X(4) * X(1)) + Q;
        // For 5, 3 and the signs 1 and -1 with the letters a and b the lines are 5(x-b)=3(x+a),
        // then 5x-5b=3x+3a, then 5x-3x=3a+5b and 2x=3a+5b. The first is printed without an
        // explanation, since the one after the second covers both.
        LiteralStep cross = fractionStep(n(X(1)) + "(x" + n(X(4)) + Q + ")=" + n(X(2)) + "(x" + n(X(3)) + p + ")",
                                         "=tab3", false, true, "");
        cross.explained = false;
        steps.push_back(cross);
        steps.push_back(fractionStep(n(X(1)) + "x" + n(X(1) * X(4)) + Q + "=" + n(X(2)) + "x" + n(X(2) * X(3)) + p,
                                     "=tab3", false, true, " Cross multiply the proportion."));
        steps.push_back(fractionStep(n(X(1)) + "x" + n(-X(2)) + "x=" + right, "=tab3", false, true,
                                     " Collect the x terms on the left side and the terms without x on the right."));
        steps.push_back(fractionStep(n(difference) + "x=" + right, "=tab3", false, true, "Combine the x terms."));
        steps.push_back(fractionStep("\\" + n(difference) + "x/" + n(difference) + "\\=\\ " + right + "/" +
                                         n(difference) + "\\",
                                     "tab3.5", false, true, " Divide both sides by " + n(difference) + "."));
    }
    // Every type ends with the answer from ANS. It was built from an already cleaned text, so no
    // signs are put in again here.
    steps.push_back(fractionStep("\\x=\\" + ANS + "\\", "=tab4", false, false, simplify));
    steps.back().halfLineBefore = true;
    return steps;
}

}  // namespace

std::vector<LiteralStep> literalSolutionSteps()
{
    if (level <= 2) return lettersSteps();
    if (level == 6) return fractionEquationSteps();
    const std::vector<Formula> rows = formulas(level);
    // A type outside the list gives no steps instead of reading past the end, and howtoa302 then
    // goes straight to its ending.
    if (TIPE < 1 || TIPE > static_cast<std::int32_t>(rows.size())) return {};
    return rows[static_cast<std::size_t>(TIPE - 1)].steps;
}

}  // namespace ch03

void howtoa302()
{
    // A level outside 1 to 6 gives an empty list, so the loop does nothing and endSolution() still
    // runs.
    const std::vector<ch03::LiteralStep> steps = level >= 1 && level <= 6 ? ch03::literalSolutionSteps()
                                                                           : std::vector<ch03::LiteralStep>{};
    for (const ch03::LiteralStep& step : steps) {
        if (step.halfLineBefore) skipHALFline();
        // An empty column leaves CENTER as the step before set it.
        if (!step.column.empty()) CENTER = step.column;
        if (step.asProblem) PROBLEM = step.line;
        // PBOXprint() takes no arguments, so the text, the column and the colour must all be in
        // the shared variables before the call.
        v = step.line;
        if (step.colour) Color = "yes";
        PBOXprint();
        if (!step.explained) continue;
        ch03::explain(step.explanation);
    }
    ch03::endSolution();
}

}  // namespace vovevez
