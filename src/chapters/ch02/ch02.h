// Chapter 2: signed numbers and variable expressions. Each generator fills the shared problem
// record for the current level and leaves the numbers and texts of the problem in the shared
// hand-over variables, where the section's worked solution reads them.
#pragma once

namespace vovevez {

void a201();  // 2.1 comparing and combining signed numbers
void a202();  // 2.2 products, quotients and powers of signed numbers
void a203();  // 2.3 evaluating variable expressions
void a204();  // 2.4 simplifying variable expressions
void a205();  // 2.5 translating verbal expressions and sentences

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa201();
void howtoa202();
void howtoa203();
void howtoa204();
void howtoa205();

}  // namespace vovevez
