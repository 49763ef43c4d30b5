// Chapter 9: exponential and logarithmic functions. Each generator fills the shared problem record
// for the current level (with the graph fields where the student answers on the graph paper) and
// leaves the parts of the problem in the shared hand-over variables, where the section's worked
// solution reads them.
#pragma once

namespace vovevez {

void a901();  // 9.1 values of exponential functions
void a902();  // 9.2 graphing exponential functions by three points
void a903();  // 9.3 shifted exponential graphs: shift buttons, or the function read off its graph
void a904();  // 9.4 exponential and logarithmic forms, evaluating logarithms, log x = c and ln x = c
void a905();  // 9.5 logarithm rules: condense, expand, change of base
void a906();  // 9.6 graphing logarithmic functions by three points

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa901();
void howtoa902();
void howtoa903();
void howtoa904();
void howtoa905();
void howtoa906();

// Equations and applications of exponentials and logarithms, with their worked solutions.
void a907();  // 9.7 exponential and logarithmic equations
void a908();  // 9.8 compound interest and exponential decay
void a909();  // 9.9 growth, doubling time, pH and the Richter scale
void howtoa907();
void howtoa908();
void howtoa909();

}  // namespace vovevez
