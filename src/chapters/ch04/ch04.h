// Chapter 4: rules of exponents, integer exponents, scientific notation and polynomials. Each
// generator fills the shared problem record for the current level and leaves the numbers of the
// problem in the shared hand-over variables, where the section's worked solution reads them.
#pragma once

namespace vovevez {

void a401();  // 4.1 product and quotient rules for exponents
void a402();  // 4.2 power rule for exponents
void a403();  // 4.3 zero and negative exponents
void a404();  // 4.4 scientific notation

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa401();
void howtoa402();
void howtoa403();
void howtoa404();

}  // namespace vovevez
