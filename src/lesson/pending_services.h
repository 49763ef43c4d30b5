// Operations of the level bar, the entry hint and the radical key that the problem cycle calls.
#pragma once

namespace vovevez {

void printLEVELS();
void SETUPgradegraph();
void setMESSAGE();
void SquareRootOff();

}  // namespace vovevez
