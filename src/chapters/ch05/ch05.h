// Chapter 5: factoring and rational expressions. Each generator fills the shared problem record
// for the current level and leaves the parts of the problem in the shared hand-over variables,
// where the section's worked solution reads them.
#pragma once

namespace vovevez {

void a501();  // 5.1 removing the greatest common factor, factoring by grouping
void a502();  // 5.2 factoring trinomials
void a503();  // 5.3 sums and differences of cubes
void a504();  // 5.4 reducing rational expressions
void a505();  // 5.5 multiplying rational expressions
void a506();  // 5.6 dividing rational expressions
void a507();  // 5.7 combining fractions with different denominators
void a508();  // 5.8 simplifying complex fractions

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa501();
void howtoa502();
void howtoa503();
void howtoa504();
void howtoa505();
void howtoa506();
void howtoa507();
void howtoa508();

}  // namespace vovevez
