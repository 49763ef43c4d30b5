#include "lesson/stepping.h"

#include "core/shared_state.h"
#include "platform/waits.h"

namespace vovevez {

void PAWS()
{
    paused = 0;
    platform::waitUntil([] { return paused != 0; });
    paused = 0;
}

}  // namespace vovevez
