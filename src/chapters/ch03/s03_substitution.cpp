// Section 3.3's worked solution at levels 5 to 7: solving a system by substitution. The first
// equation gives x (odd types) or y (even types); its right side replaces that letter in the
// second equation, the equation in one letter is solved, and the value gives the other letter,
// unless both letters cancel and the system is dependent or inconsistent.
#include <string>

#include "chapters/ch03/common.h"
#include "chapters/ch03/s03_linear_systems.h"
#include "core/shared_state.h"
#include "lesson/stepping.h"
#include "render/pbox_print.h"

namespace vovevez::ch03 {

namespace {

const std::string dependentMeans = " A system of equations is dependent means that the two equations are the SAME. "
                                   "One is a multiple of the other. When graphed, BOTH give the SAME line.";
// Stops mid-sentence on purpose: each caller adds its own ending about the y-intercepts, so text
// added here must still lead into both endings.
const std::string inconsistentMeans = " An inconsistent system means that when graphed the 2 lines are parallel to "
                                      "each other. The slopes of the 2 lines are the SAME but ";

// The text after the first "=".
std::string rightSide(const std::string& equation) { return equation.substr(equation.find('=') + 1); }

std::string noteSolvedFor(const std::string& letter)
{
    // At level 7 the wording is "can be" because the callers first rearrange the equation
    // themselves. At other levels they take its right side as given.
    return " Note that the first equation " + std::string(level == 7 ? "can be " : "is ") + "solved for " + letter +
           ".";
}

// The first equation gives x: x = right side put into the second equation, y solved, then x.
void substituteForX(const Coefficients& c)
{
    // The steps read c(1), c(2), c(3) as the first equation's x coefficient, y coefficient and
    // constant, and c(4), c(5), c(6) as the second's.
    const auto& e = linearSystem;
    CENTER = "tab.5";
    std::string p = rightSide(e.Poly2);
    if (level == 7) {
        // Moves the y term across without dividing, so it holds only when c(1) is 1: x + 2y = 5
        // becomes x = -2y + 5.
        p = signedAndCleaned("x=" + n(-c(2)) + "y" + n(c(3)));
        line(p, "S P");
        p = rightSide(p);
    }
    explain(noteSolvedFor("x"));
    p = "R(" + p + ")D";
    // The parentheses keep the replaced side together, so that c(4) multiplies both of its terms
    // in the next step.
    line(n(c(4)) + p + n(c(5)) + "y=" + n(c(6)), "B F S C P");
    Color = "yes";
    explain(" Substitute " + p + " for the x in the second equation.");
    // With c(2) zero the right side is a bare constant, so the product has no y term to show.
    line((c(2) != 0 ? n(-c(4) * c(2)) + "y" : "") + n(c(4) * c(3)) + n(c(5)) + "y=" + n(c(6)), "B F P");
    // The y coefficient after collecting terms. For x = -2y + 5 in 3x + 4y = 7 it is -3*2 + 4 =
    // -2, and the constant 3*5 = 15 moves across to give -2y = -8.
    const std::int32_t cy = -c(4) * c(2) + c(5);
    // These start as the two constants left when y cancels, and the comparison at the end needs
    // them in that form. For x = -2y + 5 in 3x + 6y = 15 they are 15 and 15, a true statement;
    // with 10 on the right they are 15 and 10, a false one.
    std::int32_t X0 = c(4) * c(3), Y0 = c(6);
    if (cy != 0) {
        line(n(cy) + "y" + n(c(4) * c(3)) + "=" + n(c(6)), "B F P");
        line(n(cy) + "y=" + n(c(6)) + n(-c(4) * c(3)), "B F P");
        line(n(cy) + "y=" + n(c(6) - c(4) * c(3)), "B F P");
        X0 = cy;
        Y0 = c(6) - c(4) * c(3);
    }
    explain(" Solve the resulting equation for y.");
    // A comma in CPT marks an answer that is a point. The values shown come from the stored
    // solution, not from dividing Y0 by cy, so the two must agree.
    if (CPT.find(',') != std::string::npos) {
        const std::int32_t y = e.cptY1;
        line("y=" + t(y), "B P");
        explain(" Now we will solve for x.");
        pbY = pbyLAST;
        skipRow();
        line(e.Poly4, "tab2.5 F P");
        // Works back through the second equation. With y = 4 in 3x + 4y = 7, the lines run 3x + 16
        // = 7, then 3x = -9, then x = -3.
        line(t(c(4)) + "x" + n(c(5)) + "(" + t(y) + ")=" + n(c(6)), "B F P");
        line(t(c(4)) + "x" + n(c(5) * y) + "=" + n(c(6)), "B F P");
        line(t(c(4)) + "x=" + n(c(6)) + n(-c(5) * y), "B F P");
        line(t(c(4)) + "x=" + n(c(6) - c(5) * y), "B F P");
        line("x=" + t(e.cptX1), "B F P");
        explain(" Replace y with " + t(y) + " in the 2nd equation to solve for x.");
        BACKSKIP(2);
        line(ANS, "tab1.5 P");
        explain(" Write the solution as a point.");
        // Leaves before the comparison below, which has meaning only when y has cancelled.
        return;
    }
    line(n(X0) + "=" + n(Y0), "F P");
    line(ANS, "P");
    if (X0 != Y0) {
        explain(" This is a FALSE equation. We cannot solve for y because it canceled out. We say that the system "
                "of 2 equations is INCONSISTENT and there are NO solutions to the system. ");
        explain(inconsistentMeans + "they have different y-intercepts.");
    } else {
        explain(" This is a TRUE equation. However we cannot solve for y because the y-terms cancelled out. This "
                "means that the 2 equations are DEPENDENT and the solution is all points that are solutions to the "
                "1st (or 2nd) equation.");
        explain(dependentMeans);
    }
}

// The first equation gives y: y = right side put into the second equation, x solved, then y.
void substituteForY(const Coefficients& c)
{
    const auto& e = linearSystem;
    CENTER = "tab.5";
    std::string p = rightSide(e.Poly2);
    if (level == 7) {
        // Mirror of the x case: nothing is divided, so c(2) must be 1 here.
        p = signedAndCleaned("y=" + n(-c(1)) + "x" + n(c(3)));
        line(p, "S P");
        p = rightSide(p);
    }
    explain(noteSolvedFor("y"));
    p = "R(" + p + ")D";
    line(n(c(4)) + "x" + n(c(5)) + p + "=" + n(c(6)), "B F S C P");
    Color = "yes";
    explain(" Substitute " + p + " for the y in the second equation.");
    // When c(1) is zero the first equation is y = constant and there are no two x terms to
    // combine, so the expanded line is skipped.
    if (c(1) != 0) {
        line(n(c(4)) + "x" + n(-c(5) * c(1)) + "x" + n(c(5) * c(3)) + "=" + n(c(6)), "B F P");
        PAWS();
    }
    // The collected x coefficient. For y = -2x + 5 in 4x + 3y = 7 it is 4 - 3*2 = -2, and the
    // constant is 15, so -2x = -8 and x = 4.
    const std::int32_t cx = c(4) - c(5) * c(1);
    std::int32_t X0 = c(5) * c(3), Y0 = c(6);
    if (cx != 0) {
        line(n(cx) + "x" + n(c(5) * c(3)) + "=" + n(c(6)), "B F P");
        PAWS();
        line(n(cx) + "x=" + n(c(6)) + n(-c(5) * c(3)), "B F P");
        line(n(cx) + "x=" + n(c(6) - c(5) * c(3)), "B F P");
        X0 = cx;
        Y0 = c(6) - c(5) * c(3);
    }
    explain(" Solve the resulting equation for x.");
    // As in the x case, only a point answer goes on to find the other letter; otherwise the
    // leftover constants X0 and Y0 decide between dependent and inconsistent.
    if (CPT.find(',') != std::string::npos) {
        const std::int32_t x = e.cptX1;
        line("x=" + n(x), "B P");
        explain(" x=" + n(x));
        pbY = pbyLAST;
        line(e.Poly4, "tab2.5 F P");
        line(n(c(4)) + "(" + n(x) + ")" + n(c(5)) + "y = " + n(c(6)), "B F P");
        line(n(c(4) * x) + n(c(5)) + "y = " + n(c(6)), "B F P");
        line(n(c(5)) + "y = " + n(c(6)) + n(-c(4) * x), "B F P");
        line(n(c(5)) + "y = " + n(c(6) - c(4) * x), "B F P");
        line("y=" + n(e.cptY1), "B F P");
        explain(" Replace x with " + n(x) + " in the 2nd equation to solve for y.");
        skip2lines();
        line(ANS, "tab2 P");
        explain(" Write the solution as a point.");
        return;
    }
    line(n(X0) + "=" + n(Y0), "F tab1 P");
    line(ANS, "P");
    if (X0 == Y0) {
        explain(" This is a TRUE equation. However we cannot solve for x because it canceled out. This means that "
                "the system of 2 equations is DEPENDENT. ");
        explain(dependentMeans);
    } else {
        explain(" This is a FALSE equation. We cannot solve for x because the x terms canceled out. This means that "
                "the 2 equations are INCONSISTENT and there are NO solutions to the system. ");
        explain(inconsistentMeans + "the y-intercepts are different.");
    }
}

}  // namespace

// Shows the algebra first and then the graph, which confirms the same answer visually. It relies
// on linearSystem, TIPE, level, ANS and CPT already being set for the current problem.
void solveBySubstitution()
{
    const auto& e = linearSystem;
    const Coefficients& c = e.c;
    CENTER = "";
    // A TIPE outside 1 to 6 gets no algebra steps, but the graph and its explanation still follow.
    if (TIPE >= 1 && TIPE <= 6) {
        if (TIPE % 2 == 1) substituteForX(c);
        else substituteForY(c);
    }
    graphBothLines(c);
    // ANS is both the text printed as the answer and the key tested here, so rewording either
    // answer where it is set would send the problem to the wrong branch.
    if (ANS == "inconsistent") {
        explain("The 2 lines are PARALLEL and as such will never intersect. We say that the correspnding equations "
                "are 'inconsistent.'");
    } else if (ANS == "dependent") {
        explain("The 2 lines are in fact the SAME line. We say that the correspnding equations are 'dependent.'");
    } else {
        // Reached for any other ANS, so the stored point must be filled in by then. The other two
        // branches plot none, since parallel lines share no point and identical lines share all of
        // them.
        graphPoint(e.cptX1, e.cptY1);
        explain("And finally, here's the (Black) point on BOTH lines. The coordinates of the point of intersection "
                "is the solution to the system. The system is 'consistent.'");
    }
}

}  // namespace vovevez::ch03
