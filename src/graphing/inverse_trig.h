// Inverse trigonometric values in degrees. The caller puts the text of a number into v; afterwards
// v holds the angle as text of at most 8 characters (0.000001 added before the cut, so that
// 60 reads "60.00000") and AMT9 the angle as a number. PY (3.1415927) turns radians into degrees.
#pragma once

namespace vovevez {

void ARCCOS();  // 0 to 180; the argument must lie in -1..1
void ARCSIN();  // 0 to 90 for arguments >= 0, 270 to 360 below; the argument must lie in -1..1
void ARCTAN();  // -90 to 90; "infinity" gives "90" (AMT9 unchanged)

}  // namespace vovevez
