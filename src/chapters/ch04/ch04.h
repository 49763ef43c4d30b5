// Chapter 4: rules of exponents, integer exponents, scientific notation and polynomials. Each
// generator fills the shared problem record for the current level and leaves the numbers of the
// problem in the shared hand-over variables, where the section's worked solution reads them.
#pragma once

namespace vovevez {

void a401();  // 4.1 product and quotient rules for exponents
void a402();  // 4.2 power rule for exponents
void a403();  // 4.3 zero and negative exponents
void a404();  // 4.4 scientific notation
void a405();  // 4.5 adding and subtracting polynomials
void a406();  // 4.6 multiplying monomials
void a407();  // 4.7 multiplying polynomials
void a408();  // 4.8 dividing polynomials

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa401();
void howtoa402();
void howtoa403();
void howtoa404();
void howtoa405();
void howtoa406();
void howtoa407();
void howtoa408();

}  // namespace vovevez
