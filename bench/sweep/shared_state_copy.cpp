/*
 * The same two list macros generate the copy's members and the assignments that put them back, so
 * a variable added to those lists is both kept and restored without a change here.
 */
#include "sweep/shared_state_copy.h"

#include "core/shared_state.h"

namespace vovevez::sweep {

// The global needs its full qualification because the member bears the same name and would
// otherwise refer to itself.
#define VOVEVEZ_COPY_SCALAR(name) decltype(::vovevez::name) name = ::vovevez::name;
#define VOVEVEZ_COPY_LIST(kind, name, lo, hi) decltype(::vovevez::name) name = ::vovevez::name;
struct SharedStateCopy::Values {
    VOVEVEZ_SHARED_SCALARS(VOVEVEZ_COPY_SCALAR, VOVEVEZ_COPY_SCALAR, VOVEVEZ_COPY_SCALAR, VOVEVEZ_COPY_SCALAR,
                           VOVEVEZ_COPY_SCALAR, VOVEVEZ_COPY_SCALAR, VOVEVEZ_COPY_SCALAR)
    VOVEVEZ_SHARED_LISTS(VOVEVEZ_COPY_LIST)
};
#undef VOVEVEZ_COPY_SCALAR
#undef VOVEVEZ_COPY_LIST

// Creating Values runs its member initialisers, and that is what takes the copy.
SharedStateCopy::SharedStateCopy() : values_(std::make_unique<Values>()) {}

SharedStateCopy::~SharedStateCopy() = default;

void SharedStateCopy::restore() const
{
#define VOVEVEZ_RESTORE_SCALAR(name) ::vovevez::name = values_->name;
#define VOVEVEZ_RESTORE_LIST(kind, name, lo, hi) ::vovevez::name = values_->name;
    VOVEVEZ_SHARED_SCALARS(VOVEVEZ_RESTORE_SCALAR, VOVEVEZ_RESTORE_SCALAR, VOVEVEZ_RESTORE_SCALAR,
                           VOVEVEZ_RESTORE_SCALAR, VOVEVEZ_RESTORE_SCALAR, VOVEVEZ_RESTORE_SCALAR,
                           VOVEVEZ_RESTORE_SCALAR)
    VOVEVEZ_SHARED_LISTS(VOVEVEZ_RESTORE_LIST)
#undef VOVEVEZ_RESTORE_SCALAR
#undef VOVEVEZ_RESTORE_LIST
}

}  // namespace vovevez::sweep
