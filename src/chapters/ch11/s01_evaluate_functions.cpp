// Section 11.1: evaluating functions. A polynomial f with small whole coefficients is shown and
// one evaluation is asked for: f at a whole number or its square root (level 1), f(a), f(-a) or
// -f(a) (2), f(a+h) (3), f(a+h)-f(a) (4), the difference quotient (5), f(1/a) or 1/f(a) (6),
// f(a^2) or (f(a))^2 (7), the square root of f(a) or f(sqrt a) (8). The function's coefficients
// stay in c (by power) for the worked solution.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "chapters/ch11/ch11.h"
#include "chapters/ch11/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "platform/units.h"
#include "render/pbox_print.h"
#include "render/statement_area.h"

namespace vovevez {

namespace {

using ch11::bare;
using ch11::cleaned;
using ch11::explain;
using ch11::inX;
using ch11::num;
using ch11::printLine;
using ch11::signedClean;
using ch11::withSign;

const std::string kHardBlank = "`";

// k(0..top) = X(0..top), then the polynomial in x.
std::string polynomialOfX(int top)
{
    for (int i = 0; i <= top; ++i) k(i) = X(i);
    return ch11::polynomialInX();
}

void keepCoefficients()
{
    for (int i = 0; i <= 3; ++i) c(i) = X(i);
}

// Levels 3 to 5: a quadratic with a non-negative leading coefficient and no cubic term; type 1 a
// line, type 2 without x term. False when the draw is rejected.
bool quadraticForDifferences(bool everyTermNeeded)
{
    X(3) = 0;
    X(2) = std::abs(X(2));
    X(0) = ch11::signFlippedByChance(X(0));
    if (TIPE == 1) {
        X(2) = 0;
        return X(1) != 0;
    }
    if (TIPE == 2) {
        X(1) = 0;
        return X(2) != 0;
    }
    if (everyTermNeeded) return X(2) != 0 && X(1) != 0 && X(0) != 0;
    // With neither x term the difference is 0 and nothing would be left to answer: draw again.
    return X(2) != 0 || X(1) != 0;
}

bool levelOne()
{
    maxTIPE = 2;
    getPROGtipe();
    X(3) = 0;
    c(3) = 0;
    k(3) = 0;
    for (int i = 0; i <= 2; ++i) k(i) = X(i);
    xval = static_cast<std::int16_t>(ch11::smallSignedWhole());
    ch11::polynomialInX();
    if (TIPE == 1) {
        PROBLEM = POLY;
        ANS = cleaned(num(N0));
        CPT = ANS;
    } else {
        if (N0 < 0) return false;
        PROBLEM = "[" + POLY + "]";
        const auto root = static_cast<std::int32_t>(std::lround(std::sqrt(static_cast<double>(N0))));
        if (root * root == N0) {
            ANS = cleaned(num(root));
            CPT = ANS;
        } else {
            CPT = cleaned("sqr[" + num(N0) + "]");
            ANS = cleaned("[" + num(N0) + "]");
        }
    }
    PROBLEM = cleaned(PROBLEM);
    return true;
}

void levelTwo()
{
    PROBLEM = polynomialOfX(3);
    maxTIPE = 3;
    getTIPE();
    if (TIPE == 2) {
        k(3) = -X(3);
        k(2) = X(2);
        k(1) = -X(1);
        k(0) = X(0);
        ch11::polynomialInX();
    } else if (TIPE == 3) {
        for (int i = 0; i <= 3; ++i) k(i) = -X(i);
        ch11::polynomialInX();
    }
    ANS = inX(POLY, "a");
    CPT = inX(CPTpoly, "a");
    if (TIPE == 3) {
        ANS = signedClean(ANS);
        CPT = signedClean(CPT);
    }
}

bool levelThree()
{
    maxTIPE = 3;
    getPROGtipe();
    if (!quadraticForDifferences(true)) return false;
    PROBLEM = polynomialOfX(3);
    keepCoefficients();
    std::string shown, compared;
    if (X(2) != 0) {
        shown = num(X(2)) + "a" + SQUARE + num(2 * X(2)) + "ah" + num(X(2)) + "h" + SQUARE;
        compared = num(X(2)) + "a^{2}" + num(2 * X(2)) + "ah" + num(X(2)) + "h^{2}";
    }
    if (X(1) != 0) {
        shown += num(X(1)) + "a" + num(X(1)) + "h";
        compared += num(X(1)) + "a" + num(X(1)) + "h";
    }
    if (X(0) != 0) {
        shown += num(X(0));
        compared += num(X(0));
    }
    ANS = signedClean(shown);
    CPT = signedClean(compared);
    return true;
}

bool levelsFourAndFive()
{
    maxTIPE = 3;
    getPROGtipe();
    if (!quadraticForDifferences(false)) return false;
    PROBLEM = polynomialOfX(3);
    keepCoefficients();
    std::string shown, compared;
    if (X(2) != 0) {
        shown = num(2 * X(2)) + "ah" + num(X(2)) + "h" + SQUARE;
        compared = num(2 * X(2)) + "ah" + num(X(2)) + "h^{2}";
    }
    if (X(1) != 0) {
        shown += num(X(1)) + "h";
        compared += num(X(1)) + "h";
    }
    Q = signedClean(shown);
    ANS = Q;
    CPT = signedClean(compared);
    if (level == 4) return true;
    // The difference quotient: the constant is drawn a second time (it leaves f(a+h)-f(a) alone).
    X(0) = ch11::signFlippedByChance(X(0));
    PROBLEM = polynomialOfX(3);
    keepCoefficients();
    std::string quotient;
    if (X(2) != 0) quotient = num(2 * X(2)) + "a" + num(X(2)) + "h";
    if (X(1) != 0) quotient += num(X(1));
    ANS = signedClean(quotient);
    CPT = ANS;
    return true;
}

bool levelSix()
{
    maxTIPE = 5;
    getPROGtipe();
    X(3) = 0;
    if (TIPE <= 4) {
        switch (TIPE) {
        case 1:
            X(2) = 0;
            if (X(1) == 0 || X(0) == 0) return false;
            break;
        case 2:
            X(1) = 0;
            X(0) = 0;
            if (X(2) == 0) return false;
            break;
        case 3:
            X(0) = 0;
            if (X(2) == 0 || X(1) == 0 || std::abs(X(2)) == std::abs(X(1))) return false;
            break;
        default:
            if (X(2) == 0 || X(1) == 0 || X(0) == 0 || std::abs(X(2)) == std::abs(X(1))) return false;
            break;
        }
        PROBLEM = polynomialOfX(3);
        keepCoefficients();
        // The numerator of f(1/a) over the lowest common denominator a (a line) or a^2.
        if (TIPE == 1) {
            SWAP(X(0), X(1));
        } else if (TIPE == 2) {
            X(0) = X(2);
            X(2) = 0;
            X(1) = 0;
        } else {
            SWAP(X(0), X(2));
        }
        N = polynomialOfX(3);
        cptNUM = CPTpoly;
        X(2) = TIPE == 1 ? 0 : 1;
        X(1) = TIPE == 1 ? 1 : 0;
        X(0) = 0;
        D = polynomialOfX(3);
        cptDEN = CPTpoly;
    } else {
        if (platform::Rnd() < 0.5) X(2) = 0;
        if (X(2) + X(1) + X(0) == 0) return false;
        if (std::abs(X(0)) == 1 && X(2) + X(1) == 0) return false;
        PROBLEM = polynomialOfX(2);
        keepCoefficients();
        N = "1";
        cptNUM = "1";
        D = POLY;
        cptDEN = CPTpoly;
        // 1 over a negative number is also written with the sign on top.
        if (X(2) == 0 && X(1) == 0 && X(0) < 0) altCPT = cleaned("\\-1\\/\\" + num(-X(0)) + " \\");
    }
    ANS = inX(N + "/" + D, "a");
    CPT = inX("\\" + cptNUM + "\\/\\" + cptDEN + "\\", "a");
    return true;
}

bool levelSeven()
{
    X(3) = 0;
    maxTIPE = 4;
    getTIPE();
    switch (TIPE) {
    case 1:
        X(2) = 0;
        X(0) = 0;
        if (X(1) < 2) return false;
        break;
    case 2:
        X(2) = 0;
        if (X(0) == 0 || X(1) < 2) return false;
        break;
    case 3:
        X(0) = 0;
        if (X(2) == 0 || X(1) < 2) return false;
        break;
    default:
        X(2) = 0;
        if (X(1) * X(0) == 0) return false;
        break;
    }
    PROBLEM = polynomialOfX(2);
    switch (TIPE) {
    case 1: k(2) = X(1); break;
    case 2:
        k(2) = X(1);
        k(0) = X(0);
        break;
    case 3:
        k(4) = X(2);
        k(2) = X(1);
        break;
    default:
        k(2) = X(1) * X(1);
        k(1) = 2 * X(1) * X(0);
        k(0) = X(0) * X(0);
        break;
    }
    ch11::polynomialInX();
    ANS = inX(POLY, "a");
    CPT = inX(CPTpoly, "a");
    keepCoefficients();
    return true;
}

bool levelEight()
{
    X(3) = 0;
    maxTIPE = 2;
    getTIPE();
    if (X(2) == 0 || X(1) == 0 || X(0) == 0) return false;
    // Exactly two of the three terms stay.
    X(3 - randomWhole(1, 3)) = 0;
    PROBLEM = polynomialOfX(3);
    keepCoefficients();
    if (TIPE == 1) {
        ANS = "[" + POLY + "]";
        CPT = "sqr[" + CPTpoly + "]";
    } else {
        const std::string xPart = X(2) != 0 ? num(X(2)) + "x" : "";
        const std::string constant = X(0) != 0 ? num(X(0)) : "";
        const std::string shownRoot = X(1) != 0 ? num(X(1)) + "[x]" : "";
        const std::string comparedRoot = X(1) != 0 ? num(X(1)) + "sqr[x]" : "";
        ANS = signedClean(xPart + shownRoot + constant);
        CPT = signedClean(xPart + comparedRoot + constant);
    }
    ANS = inX(ANS, "a");
    CPT = inX(CPT, "a");
    return true;
}

bool evaluationAttempt()
{
    for (int i = 0; i <= 3; ++i) {
        X(i) = ch11::smallSignedWhole();
        c(i) = X(i);
    }
    switch (level) {
    case 1: return levelOne();
    case 2: levelTwo(); return true;
    case 3: return levelThree();
    case 4:
    case 5: return levelsFourAndFive();
    case 6: return levelSix();
    case 7: return levelSeven();
    default: return levelEight();
    }
}

// The rows of the problem under f(x)= and the instruction.
void finishProblem()
{
    PROBLEM = "f(x)=" + PROBLEM;
    std::string asked;
    switch (level) {
    case 1: asked = cleaned("f(" + num(xval) + ")."); break;
    case 2: asked = TIPE == 1 ? "f(a)." : TIPE == 2 ? "f(-a)." : "-f(a)."; break;
    case 3: asked = "f(a+h)."; break;
    case 4: asked = "f(a+h)-f(a)."; break;
    case 5:
        PROBLEM = "\\" + PROBLEM + "\\\r\\f(a+h)-f(a)/" + std::string(5, '`') + "h\\=?\\\r\\h\xB9" "0\\";
        asked = " the difference quotient.";
        break;
    case 6:
        if (TIPE == 5) PROBLEM = "\\" + PROBLEM + "\\\r\\1/f(a)\\=?\\";
        asked = TIPE == 5 ? "1/f(a)." : "f(1/a).";
        asked += "  Write all polynomials with exponents in descending order.";
        break;
    case 7:
        if (TIPE == 4) PROBLEM = "\\" + PROBLEM + "\\\r\\(f(a))" + SQUARE + "\\=?\\";
        asked = TIPE == 4 ? "(f(a))" + SQUARE + "." : "f(a" + SQUARE + ").";
        break;
    default:
        PROBLEM += TIPE == 1 ? "\r[f(a)]=?" : "\rf([a])=?";
        asked = TIPE == 1 ? "[f(a)]." : "f([a]).";
        break;
    }
    INSTRUCTIONS = "Find " + asked;
}

}  // namespace

void a1101()
{
    // The lesson cycle holds the level within 1..8 for this section.
    TOPlevel = 8;
    retryUntil(RedrawRule::keepAnswerRight, evaluationAttempt);
    finishProblem();
}

// ---------------------------------------------------------------------------------------------
// The worked solution.

namespace {

// The joined parts of a sum, each left out when its coefficient is 0, signed and cleaned.
std::string joinedParts(const std::string (&parts)[3], const std::int32_t (&coefficients)[3])
{
    std::string out;
    for (int n = 0; n < 3; ++n)
        if (coefficients[n] != 0) out += withSign(cleaned(parts[n]));
    return cleaned(out);
}

void solveLevelOne()
{
    CENTER = "tab2.5";
    skip1line();
    for (int i = 0; i <= 2; ++i) k(i) = X(i);
    ch11::polynomialInX();
    const bool root = TIPE == 2;
    if (root) POLY = "[" + POLY + "]";
    const std::int32_t x0 = xval;
    F = "f(" + bare(x0) + ")=";
    const auto radical = [root](const std::string& t) { return root ? "[" + t + "]" : t; };
    const bool wholeRoot = CPT.find("sqr") == std::string::npos;
    printLine(F + inX(POLY, "(" + bare(x0) + ")"));
    explain("Replace each instance of x with" + num(x0));
    const std::int32_t coefficients[3] = {X(2), X(1), X(0)};
    if (X(2) != 0 || X(1) != 0) {
        const std::string parts[3] = {num(X(2)) + "(" + num(x0 * x0) + ")", num(X(1) * x0), num(X(0))};
        printLine(F + radical(joinedParts(parts, coefficients)));
        explain("Simplify.");
    }
    if (X(2) == 0 || X(2) == 1) {
        if (root) printLine(F + "[" + bare(N0) + "]" + (wholeRoot ? "=" + ANS : ""));
        else printLine(F + ANS);
        explain(X(2) == 0 && X(1) == 0 ? "There is no instance of x !" : "Simplify.");
        return;
    }
    const std::string parts[3] = {num(X(2) * x0 * x0), num(X(1) * x0), num(X(0))};
    SUM = static_cast<float>(X(2) * x0 * x0 + X(1) * x0 + X(0));
    printLine(F + radical(joinedParts(parts, coefficients)));
    explain("Simplify each term.");
    const std::string total = bare(static_cast<std::int64_t>(SUM));
    printLine(F + radical(total) + (root && wholeRoot ? "=" + ANS : ""));
    explain("Combine the results.");
}

void solveLevelTwo()
{
    CENTER = "tab2.5";
    skip1line();
    for (int i = 0; i <= 3; ++i) k(i) = X(i);
    ch11::polynomialInX();
    const std::string inA = inX(POLY, "a");
    if (TIPE == 1) {
        printLine("f(a)=" + inA);
        explain("Replace each instance of x with a.");
    } else if (TIPE == 2) {
        printLine("f(-a)=" + inX(POLY, "(-a)"));
        explain("Replace each instance of x with a.");
        printLine("f(-a)=" + ANS);
        explain("Simplify.");
    } else {
        printLine("-f(a)=-(" + inA + ")");
        explain("Replace each instance of x with a AND put a negative in front of the entire expression.");
        printLine("-f(a)=" + ANS);
        explain("Distribute the negative.");
    }
}

// f(a+h): substituted, the binomial squared, each term multiplied out. T1 keeps the result.
void blockOfAPlusH()
{
    for (int i = 0; i <= 3; ++i) k(i) = X(i);
    ch11::polynomialInX();
    POLY = inX(POLY, "(a+h)");
    printLine("f(a+h)=" + POLY);
    explain("Replace each instance of x with (a+h).");
    if (X(2) != 0) {
        const std::string expanded = ch11::replaced(POLY, "(a+h)" + SQUARE, "(a" + SQUARE + "+2ah+h" + SQUARE + ")");
        printLine("f(a+h)=" + signedClean(expanded));
        explain("Expand the binomial.");
    }
    p.clear();
    if (X(2) != 0) p = signedClean(num(X(2)) + "a" + SQUARE + num(2 * X(2)) + "ah" + num(X(2)) + "h" + SQUARE);
    if (X(1) != 0) p += withSign(signedClean(num(X(1)) + "a" + num(X(1)) + "h"));
    if (X(0) != 0) p += ch11::plusSigned(num(X(0)));
    T1 = cleaned(p);
    printLine(cleaned("f(a+h)=" + p));
    explain("Simplify each term.");
}

// f(a) substituted (T2), and -f(a) with its leading sign (T3) for the subtraction.
void blockOfA()
{
    for (int i = 0; i <= 3; ++i) k(i) = X(i);
    ch11::polynomialInX();
    T2 = inX(POLY, "a");
    printLine("f(a)=" + T2);
    explain("Replace each instance of x with a.");
    for (int i = 0; i <= 3; ++i) k(i) = -X(i);
    ch11::polynomialInX();
    T3 = withSign(inX(POLY, "a"));
}

void blockOfDifference()
{
    printLine("f(a+h)-f(a)=(" + T1 + ")-(" + T2 + ")");
    explain("Now, subtract the results.");
    printLine("f(a+h)-f(a)=" + T1 + T3);
    explain("And remove the parentheses.");
    printLine("f(a+h)-f(a)=" + Q);
    explain("Finally, simplify.");
}

void solveLevelsFourAndFive()
{
    // f(a+h) in a column on the left, f(a) beside it from the same row, the difference below.
    const std::int32_t topRow = pbY;
    prevY = topRow;
    CENTER = "tab2";
    printLine("f(a+h)=?");
    explain("First find f(a+h)");
    blockOfAPlusH();
    skip1line();
    pbyLAST = static_cast<std::int16_t>(pbY);
    CENTER = "tab4";
    pbY = topRow;
    printLine("f(a)=?");
    explain("Second, find f(a)");
    blockOfA();
    CENTER = "tab1.5";
    pbY = pbyLAST;
    blockOfDifference();
    if (level == 5) {
        printLine("\\f(a+h)-f(a)/h\\=\\" + Q + "/h\\=\\" + ANS + "\\");
        explain("Divide by h.");
    }
}

const std::string kOneOverA = "\\f`\\()#1/a\\=";

void restoreCoefficients()
{
    for (int i = 0; i <= 3; ++i) X(i) = c(i);
}

// "-\" or "+\" by the sign of `value`, with a leading "\" when `opening` is set.
std::string signSegment(std::int32_t value, bool opening)
{
    return (opening ? "\\" : "") + std::string(value < 0 ? "-\\" : "+\\");
}

void solveLevelSixReciprocal()
{
    CENTER = "tab2.5";
    skip1line();
    for (int i = 0; i <= 2; ++i) k(i) = X(i);
    ch11::polynomialInX();
    const std::string inA = inX(POLY, "a");
    printLine("f(a)=" + inA);
    explain("Replace each instance of x with a.");
    if (X(2) == 0 && X(1) == 0) explain("There is no instance of x !");
    printLine("\\1/f(a)\\=\\\\1/" + inA + "\\");
    explain("Put the polynomial UNDER 1.");
}

// A row of f(1/a): the prefix, then the body cleaned.
std::string oneOverA(const std::string& body) { return kOneOverA + signedClean(body); }

// The rows of f(1/a), one under another in a column. Each stands taller than the rows the steps
// count (its tall brackets reach above its numerators and below its denominators), so a row goes
// from the row the steps give it down to where it starts below the tallest part of the row above.
class StackedRows {
public:
    void print(const std::string& line, bool colour = false)
    {
        const platform::PictureBox& box = LFface->pbox;
        if (above_) pbY = std::max(pbY, platform::CLng(above_->bottom + kAir + rise_));
        const std::size_t first = box.drawRecord().size();
        printLine(line, 1, colour);
        const std::vector<render::Area> drawn = render::inkOf(box.drawRecord(), first, box.BackColor);
        if (drawn.empty()) return;
        render::Area row = drawn.front();
        for (const render::Area& a : drawn) {
            row.top = std::min(row.top, a.top);
            row.bottom = std::max(row.bottom, a.bottom);
        }
        above_ = row;
        // How far the row reaches above the row of its numerators, where the renderer printed it;
        // the next row, which opens with the same bracketed 1/a, reaches as far.
        rise_ = pbyNUM - row.top;
    }

    // The next row opens a column of its own.
    void newColumn() { above_.reset(); }

private:
    // The room between the brackets of one row and the next that the steps' rows leave where
    // they already stand apart (rows that end on a fraction, the second column): six clear pixel
    // rows below the bars' last one, which their drawn area leaves out.
    static constexpr double kAir = 8 * platform::twipsPerPixel;
    std::optional<render::Area> above_;
    double rise_ = 0;
};

// A row that puts 1/a in place of x: the terms from the highest power down, the x^2 term's
// bracketed 1/a and exponent as `squareBracket` writes them. A term after the first stands after
// a sign of its own ("\+\" or "\-\") with its coefficient's size, as in the rows below it: the
// clean-up takes a "+" that opens a part, and the terms would then read as one product.
std::string substitutionRow(const std::string& squareBracket)
{
    std::string body = X(2) != 0 ? cleaned("\\" + num(X(2)) + squareBracket) : "";
    const auto term = [&body](std::int32_t coefficient, const std::string& after) {
        if (coefficient == 0) return;
        if (body.empty()) body = "\\" + num(coefficient) + after;
        else body += signSegment(coefficient, true) + "\\" + bare(std::abs(coefficient)) + after;
    };
    term(X(1), "\\()#1/a\\");
    term(X(0), "\\");
    return oneOverA(body);
}

void solveLevelSixOfReciprocal()
{
    restoreCoefficients();
    StackedRows rows;
    rows.print(substitutionRow("\\()#1/a\\" + SQUARE + "/\\"));
    explain("Replace each instance of x with a.");
    if (X(2) != 0) {
        skipHALFline();
        rows.print(substitutionRow("\\()#1/a" + SQUARE + "\\"));
        explain("Simplify the exponent.");
    }
    skipHALFline();
    std::string body;
    if (X(2) != 0) body = std::string(X(2) < 0 ? "\\-" : "") + "\\" + bare(std::abs(X(2))) + "/a" + SQUARE + "\\";
    if (X(1) != 0) body += signSegment(X(1), true) + "\\" + bare(std::abs(X(1))) + "/a\\";
    if (X(0) != 0) body += signSegment(X(0), true) + bare(std::abs(X(0))) + "/1\\";
    rows.print(oneOverA(body));
    explain("Multiply.");
    if (TIPE == 2) return;

    // The same terms over the lowest common denominator, the factor of each term in red.
    CENTER = "tab3";
    pbY = 0;
    skipHALFline();
    rows.newColumn();
    restoreCoefficients();
    if (TIPE == 1) {
        body = "\\";
        if (X(1) != 0) body += signSegment(X(1), false) + "\\" + bare(std::abs(X(1))) + "/a";
        if (X(0) != 0) body += signSegment(X(0), true) + bare(std::abs(X(0))) + "RaD/1RaD\\";
        Color = "yes";
        rows.print(oneOverA(body), true);
        explain("Use the LCD=a");
    } else {
        body = std::string(X(2) < 0 ? "\\-" : "") + "\\" + bare(std::abs(X(2))) + "/a" + SQUARE + "\\";
        if (X(1) != 0) body += signSegment(X(1), false) + "\\" + bare(std::abs(X(1))) + "RaD/aRaD\\";
        if (X(0) != 0)
            body += signSegment(X(0), false) + bare(std::abs(X(0))) + "Ra" + SQUARE + "D/1Ra" + SQUARE + "D\\";
        Color = "yes";
        rows.print(oneOverA(body), true);
        explain("Use the LCD=a" + SQUARE);
    }
    Color = "";
    skipHALFline();
    if (TIPE == 1) {
        body = "\\" + num(X(1)) + (X(0) != 0 ? num(X(0)) + "a" : "") + "/a\\";
    } else {
        body = "\\" + num(X(2)) + (X(1) != 0 ? num(X(1)) + "a" : "") + (X(0) != 0 ? num(X(0)) + "a" + SQUARE : "") +
               "/a" + SQUARE + "\\";
    }
    rows.print(oneOverA(body));
    explain("Combine the fractions.");
    skipHALFline();
    rows.print(kOneOverA + "\\" + ANS + "\\");
    explain("Write the answer with descending exponents in the numerator.");
}

void solveLevelSeven()
{
    CENTER = "tab2.5";
    skip1line();
    for (int i = 0; i <= 2; ++i) k(i) = X(i);
    ch11::polynomialInX();
    if (TIPE <= 3) {
        printLine("f(a" + SQUARE + ")=" + inX(POLY, "(a" + SQUARE + ")"));
        explain("Replace each instance of x with a" + SQUARE);
        printLine("f(a" + SQUARE + ")=" + ANS);
        explain("Simplify.");
        return;
    }
    explain("We are looking for the square of f(a).");
    const std::string inA = inX(POLY, "a");
    printLine("f(a)=" + inA);
    explain("First find f(a). Replace each instance of x with a.");
    const std::string binomial = "(" + inA + ")";
    Color = "yes";
    printLine("(f(a))R" + SQUARE + "D=" + binomial + "R" + SQUARE + "D", 1, true);
    explain("Now, square the binomial.");
    Color = "yes";
    printLine("(f(a))R" + SQUARE + "D=" + binomial + binomial, 1, true);
    explain("Write the binomial twice.");
    Color = "";
    printLine("(f(a))" + SQUARE + "=" + ANS);
    explain("Multiply the binomials.");
}

void solveLevelEight()
{
    // The lines continue from where the problem's printing left the column and the row.
    if (TIPE == 1) {
        explain("We are looking for the square root of f(a).");
        POLY = inX(POLY, "a");
        printLine("f(a)=" + POLY);
        explain("First find f(a). Replace each instance of x with a.");
        Color = "yes";
        printLine("R[Df(a)]=R[D" + POLY + "]", 1, true);
        Color = "";
        explain("Now, take the square root of f(a).");
        return;
    }
    POLY = inX(POLY, "[a]");
    printLine("f([a])=" + POLY);
    explain("Replace each instance of x with [a].");
    skip1line();
    if (X(2) != 0) {
        printLine("f([a])=" + ANS);
        explain("Now, simplify. [a]" + SQUARE + "=a");
    }
}

}  // namespace

void howtoa1101()
{
    restoreCoefficients();
    B = "x";
    if (level == 5) {
        // The difference quotient's problem stands in three tall rows, and its work below them
        // would run off the box: the work starts on a clean box under the function alone.
        LFface->pbox.Cls();
        pbY = 0;
        CENTER = "tab1.5";
        for (int i = 0; i <= 3; ++i) k(i) = X(i);
        printLine("f(x)=" + ch11::polynomialInX());
    }
    skip1line();
    switch (level) {
    case 1: solveLevelOne(); break;
    case 2: solveLevelTwo(); break;
    case 3:
        CENTER = "tab2.5";
        skip1line();
        blockOfAPlusH();
        break;
    case 4:
    case 5: solveLevelsFourAndFive(); break;
    case 6:
        if (TIPE == 5) solveLevelSixReciprocal();
        else solveLevelSixOfReciprocal();
        break;
    case 7: solveLevelSeven(); break;
    default: solveLevelEight(); break;
    }
    ch11::endSolution();
}

}  // namespace vovevez
