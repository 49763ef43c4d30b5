// Asserting on run-time failures: which failure an action raised.
#pragma once

#include <functional>

#include "platform/runtime.h"

namespace vovevez::testing {

// The failure number an action raises, 0 when it raises none.
inline int failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const platform::RuntimeFailure& failure) {
        return failure.number();
    }
    return 0;
}

}  // namespace vovevez::testing
