// Chapter 10: angles and the trigonometric functions. Each generator fills the shared problem
// record for the current level and leaves the numbers of the problem in the shared hand-over
// variables, where the section's worked solution reads them again.
#pragma once

namespace vovevez {

void a1001();  // 10.1 angles in degrees and radians
void a1002();  // 10.2 the trigonometric functions from a terminal point
void a1003();  // 10.3 values of the trigonometric functions
void a1004();  // 10.4 trigonometry and the right triangle
void a1005();  // 10.5 the trigonometric functions in the four quadrants
void a1013();  // 10.13 complex numbers in trigonometric form, DeMoivre's theorem

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa1001();
void howtoa1002();
void howtoa1003();
void howtoa1004();
void howtoa1005();
void howtoa1013();

// 10.6 graphs of the six functions: named, plotted and shifted on the trigonometric paper.
void a1006();
void howtoa1006();
// 10.7 the inverse sine, cosine and tangent: named, their domains and ranges, exact values.
void a1007();
void howtoa1007();
// 10.8 trigonometric identities; 10.9 sum, difference and double-angle formulas; 10.14 circular
// sectors and angular speed.
void a1008();
void howtoa1008();
void a1009();
void howtoa1009();
void a1014();
void howtoa1014();
// 10.10 vectors, bearings and resultants
void a1010();
void howtoa1010();

// 10.11 the law of sines
void a1011();
void howtoa1011();

// 10.12 the law of cosines
void a1012();
void howtoa1012();

}  // namespace vovevez
