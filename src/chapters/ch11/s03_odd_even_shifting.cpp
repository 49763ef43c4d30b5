// Section 11.3: odd and even functions, the standard graphs, and the standard graphs moved and
// reflected. Level 1 asks whether a polynomial of degree at most three is odd, even or neither;
// level 2 names one of six standard graphs; levels 3 to 6 (absolute value, square root, squaring,
// cubing) show f(x) = c*g(x+h)+k and the student moves the standard graph into place with the
// shift keys (types 1 to 4), or show the moved graph and the student types its function (types
// 5 to 8). The hand-over to the worked solution: c(0..5) (the level 1 coefficients), KONSTANT,
// cpthSHIFT, cptvSHIFT and cptREFLECT.
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch11/ch11.h"
#include "chapters/ch11/common.h"
#include "boxes/box_renderers.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/graphing.h"
#include "graphing/paper_tools.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch11::cleaned;
using ch11::explain;
using ch11::printLine;
using ch11::signedClean;
using platform::Str;

// Level 1: the coefficients of x^0 .. x^3 (x^4 and x^5 take no part), the type's powers kept.
bool oddEvenAttempt()
{
    // X(4) and X(5) stay 0 after this, so the parity tests below are decided by X(1), X(2) and
    // X(3) alone.
    for (int i = 0; i <= 5; ++i) X(i) = 0;
    X(0) = ch11::signFlippedByChance(randomWhole(0, 4));
    X(1) = ch11::signFlippedByChance(randomWhole(0, 4));
    X(2) = ch11::signFlippedByChance(randomWhole(0, 1));
    X(3) = ch11::signFlippedByChance(randomWhole(0, 1));
    maxTIPE = 3;
    getTIPE();
    // Both flags are taken before the switch clears anything. They stay valid because each type
    // clears only powers of the parity it does not test.
    const bool anyOdd = X(5) != 0 || X(3) != 0 || X(1) != 0;
    // The constant is left out on purpose of this test: X(0) = 3 with X(1) = 2 and no square
    // counts as having no even power, so 2x+3 is refused as a type 3 problem.
    const bool anyEvenPower = X(4) != 0 || X(2) != 0;
    switch (TIPE) {
    case 1:
        X(4) = X(2) = X(0) = 0;
        // With the even powers gone and no odd one drawn, the polynomial would be zero, which is
        // odd and even at once and has no single answer.
        if (!anyOdd) return false;
        ANS = "odd";
        break;
    case 2:
        X(5) = X(3) = X(1) = 0;
        // Without a square only a constant or nothing would remain, so the attempt is given up and
        // the numbers are drawn again.
        if (!anyEvenPower) return false;
        ANS = "even";
        break;
    default:
        // Both parities must be present in the powers of x. For example, X(0) = -2, X(1) = 3, X(2)
        // = 1 passes as x^2+3x-2, while x^3+2x is refused because it would be odd.
        if (!anyOdd || !anyEvenPower) return false;
        ANS = "neither";
        break;
    }
    CPT = ANS;
    // polynomialInX builds its text from k, so the coefficients are copied only after the type has
    // cleared its powers.
    for (int i = 0; i <= 5; ++i) k(i) = X(i);
    PROBLEM = F + ch11::polynomialInX();
    INSTRUCTIONS = "Is the function f(x) odd, even or neither?";
    return true;
}

void oddOrEven()
{
    F = "f(x)=";
    retryUntil(RedrawRule::keepAnswerRight, oddEvenAttempt);
}

// Picks one of six graphs by type and sets both the answer as shown (ANS) and the text it is
// compared with (CPT). The two differ only for the root, the square and the cube, whose display
// signs are replaced by sqr and ^{ }.
void nameTheStandardGraph()
{
    maxTIPE = 6;
    getTIPE();
    // Types 3 to 6 give 22 to 25, the same numbers that moveTheStandardGraph gets from 19 + level
    // for the same four functions. The two formulas have to change together.
    CPTplot = 19 + TIPE;
    switch (TIPE) {
    case 1:
        // KONSTANT outlives this call: describeTheStandardGraph names the constant from it.
        KONSTANT = ch11::signFlippedByChance(randomWhole(1, 6));
        ANS = CPT = texts::withoutBlanks("f(x)=" + Str(KONSTANT));
        break;
    case 2: ANS = CPT = "f(x)=x"; break;
    case 3: ANS = CPT = "f(x)=|x|"; break;
    case 4:
        ANS = "f(x)=[x]";
        CPT = "f(x)=sqr[x]";
        break;
    case 5:
        ANS = "f(x)=x" + SQUARE;
        CPT = "f(x)=x^{2}";
        break;
    default:
        ANS = "f(x)=x" + CUBE;
        CPT = "f(x)=x^{3}";
        break;
    }
    INSTRUCTIONS = "Name the function. Start with f(x)=";
}

// The size is drawn from 1 to 5, so a shift of 0 arises only where a type sets it explicitly.
std::int16_t shiftOfOneToFive() { return static_cast<std::int16_t>(ch11::signFlippedByChance(randomWhole(1, 5))); }

// The moved function of the level in display notation (true) or comparison notation (false):
// "-" only for c = -1, h only when it is not 0, k only when it is not 0.
std::string movedFunction(bool shown, std::int16_t c, std::int16_t h, std::int16_t k)
{
    // The parameters c and k hide the shared arrays of the same names inside this function. No
    // plus sign is written before h or k here; callers pass the result through signedClean.
    const std::string sign = c == -1 ? "-" : "";
    const std::string hText = h != 0 ? Str(h) : "";
    const std::string kText = k != 0 ? Str(k) : "";
    switch (level) {
    // Absolute value bars are the same in both notations, so shown makes no difference at this
    // level.
    case 3: return sign + "|x" + hText + "|" + kText;
    case 4: return sign + (shown ? "[x" : "sqr[x") + hText + "]" + kText;
    case 5: return sign + "(x" + hText + ")" + (shown ? SQUARE : "^{2}") + kText;
    default: return sign + "(x" + hText + ")" + (shown ? CUBE : "^{3}") + kText;
    }
}

void moveTheStandardGraph()
{
    maxTIPE = 8;
    getPROGtipe();
    // This local k hides the shared coefficient array k until the end of the function.
    std::int16_t k = shiftOfOneToFive();
    std::int16_t h = shiftOfOneToFive();
    // Types 1 and 5 shift only vertically, 2 and 6 only horizontally, 3 and 7 both ways. The
    // reflected types differ: type 4 keeps only the vertical shift, type 8 keeps both.
    const std::int16_t c = TIPE == 4 || TIPE == 8 ? -1 : 1;
    if (TIPE == 1 || TIPE == 5 || TIPE == 4) h = 0;
    if (TIPE == 2 || TIPE == 6) k = 0;
    STUans.clear();
    // The target is kept apart from hSHIFT, vSHIFT and REFLECT, which describe the graph being
    // drawn and are reset below and again in the worked solution.
    cpthSHIFT = h;
    cptvSHIFT = k;
    cptREFLECT = c;
    static const char* const kinds[] = {"absval", "sqroot", "squaring", "cubing"};
    CPTplot = 19 + level;
    F = "f(x) =";
    if (TIPE <= 4) {
        // For the shift keys the answer is three numbers in the order h, k, c: a reflected graph
        // moved up 3 reads 0,3,-1.
        CPT = ANS = cleaned(Str(h) + "," + Str(k) + "," + Str(c));
        PROBLEM = signedClean(F + movedFunction(true, c, h, k));
        // The index is valid only for levels 3 to 6, the levels that a1103 sends here.
        CPTgraph = kinds[level - 3];
        STUans = "shift";
        STUplot = 0;
        TOTALstuPOINTS = 0;
        // The student starts from the standard graph.
        REFLECT = 1;
        hSHIFT = 0;
        vSHIFT = 0;
        STUhSHIFT = 0;
        STUvSHIFT = 0;
        STUREFLECT = 1;
        INSTRUCTIONS = "Graph the function using the SHIFT buttons.";
    } else {
        INSTRUCTIONS = "What is the function for the graph? Start your answer with f(x)=";
        TOTALstuPOINTS = 0;
        STUplot = 0;
        ANS = signedClean(F + movedFunction(true, c, h, k));
        CPT = signedClean(F + movedFunction(false, c, h, k));
        // The lesson window draws the moved graph.
        REFLECT = c;
        hSHIFT = h;
        vSHIFT = k;
    }
    CENTER = "tab3";
}

}  // namespace

// Sets up one problem for the current level. The worked solution later relies on the TIPE, ANS and
// hand-over values left here.
void a1103()
{
    ch11::setLevels(6);
    for (int i = 0; i <= 3; ++i) {
        X(i) = randomWhole(0, 7);
        if (i <= 1) X(i) = ch11::signFlippedByChance(X(i));
    }
    F = "f(x)=";
    switch (level) {
    case 1: oddOrEven(); break;
    case 2: nameTheStandardGraph(); break;
    default: moveTheStandardGraph(); break;
    }
    // The copy has to follow the switch, because level 1 draws its own coefficients into X.
    for (int i = 0; i <= 5; ++i) c(i) = X(i);
    Hunit = 1;
    Vunit = 1;
}

// ---------------------------------------------------------------------------------------------
// The worked solution.

namespace {

// Indexed by level - 3, so familyName may be called only at levels 3 to 6.
const char* const kFamily[] = {"absolute value", "square root", "squaring", "cubing"};

std::string familyName() { return kFamily[level - 3]; }

// Shows -f(x) and f(-x) in turn so the student can compare them with f(x). X holds the original
// coefficients throughout, while k is reloaded before each call of polynomialInX. For x^3+2x both
// results are -x^3-2x, hence odd.
void explainOddOrEven()
{
    for (int i = 0; i <= 5; ++i) k(i) = -X(i);
    const std::string minusF = ch11::polynomialInX();
    CENTER = "tab.5";
    skip1line();
    // The current row is remembered while the three definitions are printed from the top of the
    // box at tab4. It is restored after the pause so the working continues where it stood.
    pbyLAST = static_cast<std::int16_t>(pbY);
    CENTER = "tab4";
    pbY = 0;
    skip2lines();
    printLine("even function: f(-x)=f(x)");
    printLine("odd function: f(-x)=-f(x)");
    printLine("neither: otherwise");
    PAWS();
    pbY = pbyLAST;
    CENTER = "tab.5";
    printLine("-f(x)=" + minusF);
    explain("Find -f(x). Write the polynomial with ALL the signs changed.");
    skip1line();
    // k still holds the negated coefficients from -f(x), so the original ones must be put back
    // before f(x) is written.
    for (int i = 0; i <= 5; ++i) k(i) = X(i);
    const std::string f = ch11::polynomialInX();
    printLine("f(-x)=" + ch11::inX(f, "R(-x)D"), 1, true);
    explain("Now find f(-x); replace each x in f(x) with R(-x)D", true);
    // Replacing x by -x changes the sign of odd powers only: x^2+3x becomes x^2-3x.
    for (int i = 0; i <= 5; ++i) k(i) = i % 2 == 0 ? X(i) : -X(i);
    printLine("f(-x)=" + ch11::polynomialInX());
    explain("Simplify");
    static const char* const because[] = {"f(-x)=-f(x)", "f(-x)=f(x)", "neither f(-x)=f(x) nor f(-x)=-f(x)"};
    explain("f(x)=" + ANS + " because " + because[TIPE - 1]);
    // A constant term is shown again with x to the power 0 attached, which prepares the note that
    // it counts as an even power.
    if (X(0) != 0) {
        skip1line();
        // The literal is split because a hex escape takes in all hex digits that follow: written
        // in one piece, \x1E and the 0 would be read as a single escape.
        printLine(f + "x\x1E" "0\x1F");
    }
    static const char* const note[] = {
        "ODD then all the exponents are ODD. There are NO even exponents. There is NO constant term because a "
        "constant term could be written with x to the zero (even) power.",
        "EVEN then all the exponents are EVEN. There are NO odd exponents. There might be a constant term because "
        "a constant term could be written with x to the zero (even) power.",
        "neither odd nor even then there are both ODD and EVEN exponents. If there is a constant term it would be "
        "considered as EVEN because a constant term could be written with x to the zero (even) power."};
    explain(std::string("Note that if the function is ") + note[TIPE - 1]);
    CENTER = "tab3";
    LFface->pbox.Cls();
    // Clearing the picture does not move the print row, so it is set back to the top before the
    // statement is printed again.
    pbY = 0;
    printLine(PROBLEM);
    CPTgraph = "polynomial";
    TOTALstuPOINTS = 0;
    minx = -8;
    maxx = 8;
    miny = -8;
    maxy = 8;
    drawPOLYNOMIAL();
    static const char* const symmetry[] = {
        "A graph of an ODD function is symmetric with respect to the origin.",
        "A graph of an EVEN function is symmetric with respect to the y-axis.",
        "The graph of a function which is NEITHER ODD nor EVEN is NOT symmetric neither to the origin nor the "
        "y-axis."};
    explain(symmetry[TIPE - 1]);
}

void describeTheStandardGraph()
{
    CENTER = "tab3";
    LFface->pbox.Cls();
    pbY = 0;
    printLine(ANS);
    switch (TIPE) {
    case 1:
        explain("The function is a constant function.The function is always" + Str(KONSTANT) +
                ". It can also be written y=" + Str(KONSTANT));
        break;
    case 2: explain("The function is a identity function. It can also be written y=x. For each point (x,y) x=y."); break;
    case 3: explain("The function is the absolute value function. It always looks like the letter V"); break;
    case 4: explain("The function is the square root function.It is half of a horizontal parabola."); break;
    case 5: explain("The function is the Squaring function.It is a vertical parabola."); break;
    default: explain("The function is the Cubing function."); break;
    }
}

// The level's standard function on fresh paper (the other plotters lay it themselves), moved by hSHIFT and vSHIFT and reflected by
// REFLECT.
void drawTheLevelsGraph()
{
    switch (level) {
    case 3:
        showgraph();
        drawSTDABSVAL();
        break;
    case 4: drawSTDSQROOT(); break;
    case 5: drawSTDSQUARING(); break;
    default: drawSTDCUBING(); break;
    }
}

// The level's standard function g at u (false where it has no value).
bool standardValue(double u, double& y)
{
    switch (level) {
    case 3: y = std::fabs(u); return true;
    // For a negative u the root is not a number; the result false tells the caller not to use y.
    case 4: y = std::sqrt(u); return u >= 0;
    case 5: y = u * u; return true;
    default: y = u * u * u; return true;
    }
}

// The unmoved standard graph in red over what the paper shows, so the problem's graph stays
// beside it.
void drawTheStandardGraphInRed()
{
    platform::PictureBox& g = LFface->graph;
    g.DrawWidth = 4;
    g.ForeColor = graphing::red;
    graphing::forEachStep(minx, maxx, 0.01, [&g](double x) {
        double y = 0;
        // standardValue must be tested first, since y has no usable value when it returns false.
        // The range test drops points above or below the window, and one unit is 12 picture units,
        // so (1.5, 2.25) is set at (18, 27).
        if (standardValue(x, y) && y >= miny && y <= maxy) g.PSet(12 * x, 12 * y);
    });
}

// Redraws the graph after each step: reflection, then horizontal shift, then vertical shift. The
// reflection comes before the vertical shift because c multiplies g but not k: with c=-1 and k=3,
// |x| becomes -|x|+3, not -(|x|+3).
void buildTheGraph()
{
    // REFLECT and the shifts started out as the unmoved graph, so the target values are brought in
    // from the cpt variables one at a time.
    REFLECT = cptREFLECT;
    hSHIFT = 0;
    vSHIFT = 0;
    drawTheLevelsGraph();
    explain(cptREFLECT == 1 ? "Since c=1 then the graph is NOT reflected in the x-axis "
                            : "Since c=-1 then the graph IS reflected in the x-axis ");
    hSHIFT = cpthSHIFT;
    drawTheLevelsGraph();
    p = ch11::withSign(Str(cpthSHIFT));
    // The direction is the opposite of h: h=3 is reported as -3 units, a move to the left.
    explain("Since h=" + p + ", the graph is horizontally shifted " + Str(-cpthSHIFT) + " units ");
    explain("On a horizontal shift, the sign of h is OPPOSITE of the direction of the shift. To the LEFT when h is "
            "POSITIVE and to the RIGHT when h is NEGATIVE.");
    vSHIFT = cptvSHIFT;
    drawTheLevelsGraph();
    Q = ch11::withSign(Str(cptvSHIFT));
    explain("Since k=" + Q + ", the graph is vertically shifted " + Str(cptvSHIFT) + " units ");
}

// Shows `text` in the answer picture.
void showInThePicture(const std::string& text)
{
    // pixboxprint takes no argument; the text reaches it through the shared v.
    v = text;
    pixboxprint();
}

// Builds the formula in the answer picture piece by piece. At level 5 with c=-1, h=3, k=-2 it
// grows from f(x)=-1 to f(x)=-1(x+3)^2, then f(x)=-1(x+3)^2-2, and ends as the simplified answer.
void buildTheFunction()
{
    REFLECT = 1;
    vSHIFT = 0;
    hSHIFT = 0;
    drawTheStandardGraphInRed();
    explain("Start with the basic " + familyName() + " function.");
    platform::PictureBox& box = LFface->pixBOX;
    box.setTop(1600);
    box.setLeft(6000);
    box.setWidth(2500);
    box.setHeight(400);
    box.setVisible(true);
    // In front of the problem box, which it overlaps.
    box.setZOrder(0);
    // F is overwritten here and becomes the beginning of the texts below, with c written out as 1
    // or -1.
    F = cptREFLECT == 1 ? "f(x)=1" : "f(x)=-1";
    showInThePicture(F);
    explain(cptREFLECT == 1 ? "Since the graph is NOT reflected in the x-axis c=1"
                            : "Since the graph IS reflected in the x-axis c=-1");
    p = ch11::withSign(Str(cpthSHIFT));
    // g keeps the formula without k, so the last step only has to append Q.
    std::string g;
    switch (level) {
    case 3: g = F + "|x" + p + "|"; break;
    case 4: g = F + "[x" + p + "]"; break;
    case 5: g = F + "(x" + p + ")" + SQUARE; break;
    default: g = F + "(x" + p + ")" + CUBE; break;
    }
    showInThePicture(cleaned(g));
    explain("Since the graph is horizontally shifted " + Str(-cpthSHIFT) + " units  then h=" + p + ".");
    explain("On a horizontal shift, the sign of h is OPPOSITE of the direction of the shift. To the LEFT h is "
            "POSITIVE and to the RIGHT h is NEGATIVE.");
    Q = ch11::withSign(Str(cptvSHIFT));
    showInThePicture(cleaned(g + Q));
    explain("Since the graph is vertically shifted " + Str(cptvSHIFT) + " units  then k=" + Q + ".");
    // ANS comes from movedFunction, which leaves out a factor of 1 and shifts of 0; that is the
    // simplification explained next.
    showInThePicture(ANS);
    explain("Simplify the function.");
}

void explainTheMovedGraph()
{
    skip2lines();
    switch (level) {
    case 3:
        printLine("f(x)=|x|");
        printLine("f(x)=c|x+h|+k");
        break;
    case 4:
        printLine("f(x)=[x]");
        printLine("f(x)=c[x+h]+k");
        break;
    case 5:
        printLine("f(x)=x" + SQUARE);
        printLine("f(x)=c(x+h)" + SQUARE + "+k");
        break;
    default:
        printLine("f(x)=x" + CUBE);
        printLine("f(x)=c(x+h)" + CUBE + "+k");
        break;
    }
    explain("The graph is the " + familyName() + " function.");
    // Types 1 to 4 gave the formula and asked for the graph, so the graph is built; types 5 to 8
    // gave the graph, so the formula is built.
    if (TIPE <= 4) buildTheGraph();
    else buildTheFunction();
}

}  // namespace

// Expects level, TIPE, ANS and the hand-over values to be as a1103 left them, since nothing is
// drawn at random again here.
void howtoa1103()
{
    // The graph entry of the lesson window writes X: the coefficients come back from c.
    for (int i = 0; i <= 5; ++i) X(i) = c(i);
    switch (level) {
    case 1: explainOddOrEven(); break;
    case 2: describeTheStandardGraph(); break;
    default: explainTheMovedGraph(); break;
    }
    ch11::endSolution();
}

}  // namespace vovevez
