// Chapter 3: linear equations, literal equations and formulas, and the equations built on them.
// Each generator fills the shared problem record for the current level and leaves the numbers
// and letters of the problem in its section's own hand-over record, where the section's worked
// solution reads them.
#pragma once

namespace vovevez {

void a301();  // 3.1 linear equations
void a302();  // 3.2 literal equations and formulas
void a303();  // 3.3 systems of two linear equations
void a304();  // 3.4 fraction equations and proportions
void a305();  // 3.5 quadratic equations by factoring
void a306();  // 3.6 quadratic equations by square roots and completing the square
void a307();  // 3.7 quadratic equations by the quadratic formula
void a308();  // 3.8 quadratic equations with imaginary roots

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa301();
void howtoa302();
void howtoa303();
void howtoa304();
void howtoa305();
void howtoa306();
void howtoa307();
void howtoa308();

// 3.9 inequalities, 3.10 absolute-value equations, 3.11 absolute-value inequalities, and their
// worked solutions.
void a309();
void a310();
void a311();
void howtoa309();
void howtoa310();
void howtoa311();

}  // namespace vovevez
