#include "chapters/ch05/common.h"

#include "core/fractions.h"
#include "core/shared_state.h"

namespace vovevez::ch05 {

bool shareAFactor(std::int32_t first, std::int32_t second)
{
    N0 = first;
    D0 = second;
    nocf();
    return v == "yes";
}

}  // namespace vovevez::ch05
