// Chapter 6: radicals. Each generator fills the shared problem record for the current level and
// leaves the numbers of the problem in the shared hand-over variables, where the section's worked
// solution reads them.
#pragma once

namespace vovevez {

void a601();  // 6.1 simplifying square roots
void a602();  // 6.2 combining radical expressions
void a603();  // 6.3 multiplying radical expressions
void a604();  // 6.4 dividing radical expressions
void a605();  // 6.5 solving radical equations
void a606();  // 6.6 rational exponents
void a607();  // 6.7 square roots of negative numbers
void a608();  // 6.8 combining complex numbers
void a609();  // 6.9 multiplying and dividing complex numbers

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa601();
void howtoa602();
void howtoa603();
void howtoa604();
void howtoa605();
void howtoa606();
void howtoa607();
void howtoa608();
void howtoa609();

}  // namespace vovevez
