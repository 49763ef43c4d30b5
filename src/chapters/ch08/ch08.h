// Chapter 8: word problems. Each generator fills the shared problem record for the current level
// and leaves the numbers and texts of the problem in the shared hand-over variables, where the
// section's worked solution reads them.
#pragma once

namespace vovevez {

void a801();  // 8.1 number word problems
void a802();  // 8.2 markup and discount
void a803();  // 8.3 investment word problems
void a804();  // 8.4 mixture word problems
void a805();  // 8.5 uniform motion problems
void a807();  // 8.7 the basic percent equation
void a808();  // 8.8 work problems with fraction equations
void a809();  // 8.9 motion problems with fraction equations
void a811();  // 8.11 two unknowns by substitution

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa801();
void howtoa802();
void howtoa803();
void howtoa804();
void howtoa805();
void howtoa807();
void howtoa808();
void howtoa809();
void howtoa811();

// Geometry, two unknowns by addition, and area problems with a quadratic equation.
void a806();  // 8.6 geometry word problems
void howtoa806();
void a810();  // 8.10 two unknowns by addition
void howtoa810();
void a812();  // 8.12 area problems solved by a quadratic equation
void howtoa812();

}  // namespace vovevez
