// Chapter 1: whole numbers, decimals, place value, whole-number operations and fractions. Each generator
// fills the shared problem record for the current level and leaves the numbers of the problem in
// the shared hand-over variables, where the section's worked solution reads them.
#pragma once

namespace vovevez {

void a101();  // 1.1 whole numbers in words
void a102();  // 1.2 decimal numbers in words
void a103();  // 1.3 place value, expanded form and rounding
void a104();  // 1.4 whole-number operations
void a105();  // 1.5 factors, exponents, primes and order of operations
void a106();  // 1.6 least common multiples, greatest common factors and fraction forms
void a107();  // 1.7 adding and subtracting fractions
void a108();  // 1.8 multiplying and dividing fractions and mixed numbers
void a109();  // 1.9 whole-number review

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa101();
void howtoa102();
void howtoa103();
void howtoa104();
void howtoa105();
void howtoa106();
void howtoa107();
void howtoa108();
void howtoa109();

}  // namespace vovevez
