// Operations of other subsystems that the problem cycle calls: the radical key.
#pragma once

namespace vovevez {

void SquareRootOff();

}  // namespace vovevez
