// Chapter 7: graphs of lines. Each generator fills the shared problem record for the current level
// (with the graph fields where the student answers on the graph paper) and leaves the parts of the
// problem in the shared hand-over variables, where the section's worked solution reads them.
#pragma once

namespace vovevez {

void a701();  // 7.1 introduction to graphs: points, quadrants, points of a line, function values
void a702();  // 7.2 graphing a line by two of its points
void a703();  // 7.3 x and y intercepts
void a704();  // 7.4 slopes and y-intercepts
void a705();  // 7.5 equations of lines
void a706();  // 7.6 parallel and perpendicular lines
void a707();  // 7.7 systems of two equations solved by graphing
void a708();  // 7.8 graphing linear inequalities in two variables
void a709();  // 7.9 the parabola: vertex form, vertex, intercepts, axis of symmetry
void a710();  // 7.10 the circle: centre, radius, standard form
void a711();  // 7.11 the ellipse: intercepts, missing denominator, plotted intercepts
void a712();  // 7.12 the hyperbola: vertices, missing denominator, asymptotes

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa701();
void howtoa702();
void howtoa703();
void howtoa704();
void howtoa705();
void howtoa706();
void howtoa707();
void howtoa708();
void howtoa709();
void howtoa710();
void howtoa711();
void howtoa712();

}  // namespace vovevez
