#include "graphing/inverse_trig.h"

#include <cmath>

#include "core/shared_state.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

double toDegrees(double radians) { return radians * 180 / PY; }

// The square root of 1 - x^2; an argument outside -1..1 is the caller's error.
double cofactor(double x)
{
    const double square = 1 - x * x;
    if (square < 0) platform::raiseError(platform::errInvalidCall);
    return std::sqrt(square);
}

// The angle in AMT9 written into v: the number without blanks, lifted by 0.000001 and cut to
// 8 characters.
void writeAngle()
{
    v = platform::Str(AMT9);
    delBLANKS();
    v = platform::Str(platform::Val(v) + 0.000001);
    delBLANKS();
    if (v.size() > 8) v.resize(8);
}

}  // namespace

void ARCCOS()
{
    const double x = platform::Val(v);
    if (x == 1) {
        AMT9 = 0;
    } else if (x == -1) {
        AMT9 = 180;
    } else if (x == 0) {
        AMT9 = 90;
    } else {
        AMT9 = toDegrees(std::atan(cofactor(x) / x));
        if (AMT9 < 0) AMT9 += 180;
    }
    writeAngle();
}

void ARCSIN()
{
    const double x = platform::Val(v);
    if (x == 1) {
        AMT9 = 90;
    } else if (x == -1) {
        AMT9 = -90;
    } else {
        AMT9 = toDegrees(std::atan(x / cofactor(x)));
    }
    if (AMT9 < 0) AMT9 += 360;
    writeAngle();
}

void ARCTAN()
{
    if (v == "infinity") {
        v = "90";
        return;
    }
    AMT9 = toDegrees(std::atan(platform::Val(v)));
    writeAngle();
}

}  // namespace vovevez
