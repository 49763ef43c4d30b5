// The refusal of a problem type forced through the type seam (forceTIPE) that the level does not
// have. A forced type stands in for the chooser's draw, so it must be one the draw could give, 1
// to the level's count (maxTIPE, or 1 when it names none): the generators index their tables by
// the type. getTIPE and getPROGtipe raise this for any other forced type.
#pragma once

#include "platform/runtime.h"

namespace vovevez {

// "Subscript out of range", as any list read outside its bounds, naming the type and the level's
// type count.
class TypeOutOfRange : public platform::RuntimeFailure {
public:
    TypeOutOfRange(int type, int types);
    int type() const { return type_; }
    int types() const { return types_; }

private:
    int type_;
    int types_;
};

}  // namespace vovevez
