// Texts turned by a rotated font: v upward on the lesson window's normal-curve picture; v upward
// at (X0, Y0) of the figure window; v at (X0, Y0) turned ANG degrees, the pen then at (0, 0); v
// upward at the figure window's pen. A label that cannot be printed is left out.
#pragma once

namespace vovevez {

void RotateNormalPic();
void RotateFbox();
void RotateVarFbox();
void FigureBoxRotate();

}  // namespace vovevez
