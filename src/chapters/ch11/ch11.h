// Chapter 11: functions. Each generator fills the shared problem record for the current level and
// leaves the function's coefficients in the shared hand-over variables (c, X, Y), where the
// section's worked solution reads them again.
#pragma once

namespace vovevez {

void a1101();  // 11.1 evaluating functions
void a1104();  // 11.4 sums, products, composites, decomposition, one-to-one functions, inverses
void a1102();  // 11.2 domain and range
void a1105();  // 11.5 zeros, factors, synthetic division
void a1103();  // 11.3 odd and even functions, standard graphs moved and reflected

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa1101();
void howtoa1104();
void howtoa1102();
void howtoa1105();
void howtoa1103();

// 11.6 graphs of rational functions: the generator and its worked solution.
void a1106();
void howtoa1106();

}  // namespace vovevez
