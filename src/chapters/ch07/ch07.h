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

// The worked solutions of the same sections (played by the lesson window's solution button).
void howtoa701();
void howtoa702();
void howtoa703();
void howtoa704();
void howtoa705();

}  // namespace vovevez
