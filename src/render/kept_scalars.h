// Every scalar of the shared state, kept by value and put back: a renderer that draws a text on a
// scratch surface, only to learn how it would be laid out, leaves nothing behind that a caller
// could see.
#pragma once

#include "core/shared_state.h"

namespace vovevez::render {

struct KeptScalars {
#define VOVEVEZ_KEEP(type, name) type name = vovevez::name;
#define VOVEVEZ_KEEP_TEXT(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_TEXT, name)
#define VOVEVEZ_KEEP_I16(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_I16, name)
#define VOVEVEZ_KEEP_I32(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_I32, name)
#define VOVEVEZ_KEEP_SNG(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_SNG, name)
#define VOVEVEZ_KEEP_DBL(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_DBL, name)
#define VOVEVEZ_KEEP_ANY(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_ANY, name)
#define VOVEVEZ_KEEP_BOOL(name) VOVEVEZ_KEEP(VOVEVEZ_TYPE_BOOL, name)
    VOVEVEZ_SHARED_SCALARS(VOVEVEZ_KEEP_TEXT, VOVEVEZ_KEEP_I16, VOVEVEZ_KEEP_I32, VOVEVEZ_KEEP_SNG,
                           VOVEVEZ_KEEP_DBL, VOVEVEZ_KEEP_ANY, VOVEVEZ_KEEP_BOOL)
#undef VOVEVEZ_KEEP_BOOL
#undef VOVEVEZ_KEEP_ANY
#undef VOVEVEZ_KEEP_DBL
#undef VOVEVEZ_KEEP_SNG
#undef VOVEVEZ_KEEP_I32
#undef VOVEVEZ_KEEP_I16
#undef VOVEVEZ_KEEP_TEXT
#undef VOVEVEZ_KEEP

    void restore() const
    {
#define VOVEVEZ_PUT_BACK(name) vovevez::name = name;
        VOVEVEZ_SHARED_SCALARS(VOVEVEZ_PUT_BACK, VOVEVEZ_PUT_BACK, VOVEVEZ_PUT_BACK, VOVEVEZ_PUT_BACK,
                               VOVEVEZ_PUT_BACK, VOVEVEZ_PUT_BACK, VOVEVEZ_PUT_BACK)
#undef VOVEVEZ_PUT_BACK
    }
};

}  // namespace vovevez::render
