// Central areas under the standard normal curve and the table z of an area.
#include <cmath>

#include "chapters/ch12/normal_curve.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

// The four-place text of a number (.3413, -.0010, .0000).
std::string fourPlaces(double x)
{
    v = platform::Str(x);
    TENthousandth();
    return v;
}

}  // namespace

double centralArea(double z)
{
    const double a = std::fabs(z);
    if (a >= 4) return 0.5;
    // Exact to the last place: the half-way points of the fourth decimal are never hit by a
    // table z, so rounding half up gives the printed table.
    return std::floor(0.5 * std::erf(a / std::sqrt(2.0)) * 10000 + 0.5) / 10000;
}

void computeAREA()
{
    J1 = std::fabs(z0);
    J2 = J1 * J1;
    J9 = J1 >= 4 ? 0.5 : 0.5 * std::erf(J1 / std::sqrt(2.0));
    Area0 = centralArea(J1);
    P0 = fourPlaces(Area0);
}

void computeZ()
{
    P7 = fourPlaces(Area9);
    for (int i = 0; i <= 309; ++i) {
        z9 = i / 100.0;
        z1 = z9;
        z0 = z9;
        computeAREA();
        Area1 = Area0;
        z2 = (i + 1) / 100.0;
        z0 = z2;
        computeAREA();
        Area2 = Area0;
        if (Area2 >= Area9) break;
    }
    P1 = fourPlaces(Area1);
    P2 = fourPlaces(Area2);
    P5 = fourPlaces(Area1 - Area9);
    P6 = fourPlaces(Area2 - Area9);
    v = platform::Str(z1);
    hundredTH();
    P3 = v1;
    v = platform::Str(z2);
    hundredTH();
    P4 = v1;
    // Equal distances (.3800 between .3790 and .3810) take the lower z; a difference in the last
    // bits of the subtraction is no distance.
    const double nearer = (Area9 - Area1) - (Area2 - Area9) > 1e-12 ? z2 : z1;
    LeftZ = 0;
    RightZ = 0;
    w = "";
    if (P7 == P1) {
        LeftZ = RightZ = z1;
        w = "exact";
    }
    if (P7 == P2) {
        LeftZ = RightZ = z2;
        w = "exact";
    }
    v = platform::Str(nearer);
    hundredTH();
    v = v1;
}

}  // namespace vovevez
