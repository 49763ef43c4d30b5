// Chapter 12 part 1: z-scores. Level 1 translates a worded condition on z into symbols; level 2
// reads the area of a shaded region from the sketch; levels 3 to 6 find areas from 0 to z, to
// the left or right of z, and between two z-scores; levels 7 and 8 find a missing cut-off z for
// an area that the table holds, or for a percentage (the nearest table z). The numbers stay in
// the normal-curve state for the worked solution and the sketch.
#include <cmath>
#include <string>

#include "chapters/ch12/ch12.h"
#include "chapters/ch12/normal_curve.h"
#include "chapters/ch12/percent_cutoff.h"
#include "chapters/ch12/z_texts.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using ch12::filtered;
using ch12::fourPlaces;
using ch12::hundredths;
using ch12::hundredthsLeadingZero;
using ch12::plain;

// A z from 0.500 to 3.000 in steps of .001.
double drawnZ()
{
    double z = 0;
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [&] {
            const double k = platform::Int(platform::Rnd() * 3500) + 500;
            z = k * 10 / 10000;
        },
        [&] { return z > 3; });
    return z;
}

double valueOf(const std::string& text) { return platform::Val(text); }

// The central area of z: left in Area0 and P0.
void areaOf(double z)
{
    z0 = z;
    computeAREA();
}

// The answer of an area problem: the value through its four-place text.
void setAreaAnswer(double value)
{
    ANS = fourPlaces(value);
    CPT = ANS;
}

void setRegions(double a, double b, double c, double d)
{
    z1 = a;
    z2 = b;
    z3 = c;
    z4 = d;
}

// z shaped as a level's table says: 'w' whole (0 rejects), 't' tenths, 'h' hundredths, 'k'
// thousandths; negated when `negative`. False when the whole part is 0.
bool shaped(double& z, char form, bool negative, bool zeroAllowed = false)
{
    switch (form) {
    case 'w': z = platform::Int(z); break;
    case 't': z = valueOf(ch12::tenths(z)); break;
    case 'h': z = valueOf(hundredths(z)); break;
    case 'k': z = valueOf(ch12::thousandths(z)); break;
    case '0': z = 0; return true;
    default: break;
    }
    if (negative) z = -z;
    if (z == 0) z = 0;  // never a negative zero
    return zeroAllowed || z != 0;
}

// Level 1: a worded condition on z written in symbols.
bool translation()
{
    n7 = platform::Int(n7);
    n9 = platform::Int(n9);
    if (platform::Rnd() < .5) n7 = -n7;
    if (platform::Rnd() < .5) n9 = -n9;
    if (n7 == n9) return false;
    if (n7 > n9) std::swap(n7, n9);
    maxTIPE = 12;
    getTIPE();
    ch12::writeCondition('z', plain(n7), plain(n9));
    return true;
}

// The two cut-offs of the drawn hundredths: n6 = -n7 on the left and n8 = n9 on the right, with
// their central areas in Area1/P1/P6 and Area2/P2/P8; false when either cut-off is 0.
bool takeBothCutoffs()
{
    n6 = -valueOf(hundredths(n7));
    areaOf(std::fabs(n6));
    z1 = n6;
    Area1 = Area0;
    P1 = P0;
    P6 = P1;
    n8 = valueOf(hundredths(n9));
    areaOf(n8);
    z2 = n8;
    Area2 = Area0;
    P2 = P0;
    P8 = P2;
    return n8 * n6 != 0;
}

// Level 2: the area of the shaded region of the sketch.
bool shadedArea()
{
    maxTIPE = 13;
    getTIPE();
    if (!takeBothCutoffs()) return false;
    PROBLEM = "Find the shaded area under the Normal Curve.";
    double answer = .5;
    switch (TIPE) {
    case 1: setRegions(-4, 0, z3, z4); ShowNormal = "oosooooooo"; break;
    case 2: setRegions(0, 4, z3, z4); ShowNormal = "oosooooooo"; break;
    case 3: setRegions(-n8, 0, 0, n8); ShowNormal = "zzsoozzo8m"; answer = Area2; break;
    case 4: setRegions(n6, 0, 0, -n6); ShowNormal = "zzo6mzzsoo"; answer = Area1; break;
    case 5: setRegions(-4, n8, 0, n8); ShowNormal = "zzsoozzo8m"; answer = Area2 + .5; break;
    case 6: setRegions(n6, 4, 0, n6); ShowNormal = "zzsoozzo6m"; answer = Area1 + .5; break;
    case 7: setRegions(n8, 4, 0, n8); ShowNormal = "zzsoozzo8m"; answer = .5 - Area2; break;
    case 8: setRegions(-4, n6, 0, n6); ShowNormal = "ozsooooo6m"; answer = .5 - Area1; break;
    case 9: setRegions(n6, 0, 0, n8); ShowNormal = "zzs6mzzs8m"; answer = Area2 + Area1; break;
    case 10:
        setRegions(n6, -n8, 0, -n8);
        ShowNormal = "zzs6hzzo8m";
        answer = std::fabs(Area2 - Area1);
        if (std::fabs(z2) > std::fabs(z1) || std::fabs(z1 - z2) < 1) return false;
        break;
    case 11:
        setRegions(-n6, n8, 0, n8);
        ShowNormal = "zzs6hzzo8m";
        answer = std::fabs(Area1 - Area2);
        if (std::fabs(z1 - z2) < 1 || std::fabs(z1) < std::fabs(z2)) return false;
        break;
    case 12: setRegions(n6, -4, 4, n8); ShowNormal = "zzs6mzzs8m"; answer = 1 - (Area2 + Area1); break;
    default:
        setRegions(-n6, -4, 4, n8);
        ShowNormal = "zzs6lzzs8m";
        answer = (.5 - Area2) + (Area1 + .5);
        if (-n6 > n8 || std::fabs(-n6 - n8) < 1) return false;
        break;
    }
    setAreaAnswer(answer);
    return true;
}

// The key of levels 3 to 5 is the table area of z rounded to hundredths, as the worked solution
// looks it up. A z shown to the thousandth (2.384) has an area of its own, which the calculator's
// Area key gives (.4914 where the table gives .4913 for 2.38): that four-place area is right too.
void exactAreaToo(double area)
{
    const std::string exact = fourPlaces(area);
    if (exact != CPT) altCPT = exact;
}

// Level 3: the area between z=0 and z.
bool areaFromZero()
{
    maxTIPE = 8;
    getTIPE();
    static const char forms[] = {' ', 'w', 'w', 't', 't', 'h', 'h', 'k', 'k'};
    if (!shaped(n9, forms[TIPE], TIPE % 2 == 0)) return false;
    P9 = plain(n9);
    P8 = hundredths(n9);
    n8 = valueOf(P8);
    areaOf(n8);
    ANS = P0;
    CPT = ANS;
    exactAreaToo(centralArea(n9));
    PROBLEM = "Find the area under the normal curve between z=0 and z=" + P9;
    ShowNormal = "yes";
    return true;
}

// One row of the left-or-right tables: the form of z, its sign, the wording, and whether the
// answer adds the half (Area1 + .5) or takes the area from it (.5 - Area1).
struct SideRow {
    char form;
    bool negative;
    const char* phrase;
    bool addsHalf;
    bool zeroAllowed;
};

// Levels 4 and 5: the area to the left or to the right of z.
bool areaToOneSide()
{
    static const SideRow fourth[] = {{},
                                     {'w', false, "for z less than ", true, false},
                                     {'0', false, "to the left of z=", true, true},
                                     {'t', false, "for z at most= ", true, false},
                                     {'t', true, "below z=", false, false},
                                     {'h', false, "for z > ", false, false},
                                     {'h', true, "for z at least= ", true, false},
                                     {'k', false, "above z=", false, false},
                                     {'k', true, "for z at most= ", false, false}};
    static const SideRow fifth[] = {{},
                                    {'w', false, "for z more than ", false, false},
                                    {'w', true, "to the right of z=", true, true},
                                    {'t', false, "for z at least= ", false, false},
                                    {'t', true, "above z=", true, false},
                                    {'0', false, "for z < ", false, true},
                                    {'h', true, "for z at most= ", false, false},
                                    {'k', false, "below z=", true, false},
                                    {'w', false, "for z at most= ", true, false}};
    maxTIPE = 8;
    getTIPE();
    const SideRow& row = (level == 4 ? fourth : fifth)[TIPE];
    if (!shaped(n9, row.form, row.negative, row.zeroAllowed)) return false;
    P5 = row.phrase;
    P9 = plain(n9);
    P8 = hundredths(n9);
    n8 = valueOf(P8);
    PROBLEM = "Find the area under the normal curve " + P5 + plain(n9);
    areaOf(n8);
    Area1 = valueOf(P0);
    setAreaAnswer(row.addsHalf ? Area1 + .5 : .5 - Area1);
    exactAreaToo(row.addsHalf ? centralArea(n9) + .5 : .5 - centralArea(n9));
    ShowNormal = "yes";
    return true;
}

// Level 6: the area between two z-scores.
bool areaBetween()
{
    maxTIPE = 8;
    getTIPE();
    static const char nine[] = {' ', 'w', 'w', 'w', 't', 't', 't', 'h', 'h'};
    static const char seven[] = {' ', 'w', 'w', 'w', 't', 't', 't', 't', 't'};
    static const bool nineNegative[] = {false, false, true, true, false, true, true, false, true};
    static const bool sevenNegative[] = {false, false, true, false, false, true, false, false, true};
    if (!shaped(n9, nine[TIPE], nineNegative[TIPE])) return false;
    if (!shaped(n7, seven[TIPE], sevenNegative[TIPE])) return false;
    if (n7 > n9) std::swap(n7, n9);
    P8 = hundredths(n9);
    P9 = P8;
    n8 = valueOf(P8);
    P6 = hundredths(n7);
    P7 = P6;
    n6 = valueOf(P6);
    if (std::fabs(n6 - n8) < 1 || n8 * n6 == 0) return false;
    areaOf(n8);
    Area2 = valueOf(P0);
    areaOf(n6);
    Area1 = valueOf(P0);
    setAreaAnswer(n7 * n9 > 0 ? std::fabs(Area2 - Area1) : Area2 + Area1);
    PROBLEM = "Find the area under the normal curve between z=" + plain(n7) + " and z=" + plain(n9);
    ShowNormal = "yes";
    return true;
}

// Level 7: the missing cut-off z of an area the table holds.
bool exactCutoff()
{
    maxTIPE = 7;
    getPROGtipe();
    Amt = platform::Int(platform::Rnd() * 7) + 1;
    const int form = static_cast<int>(Amt);
    const char shape = form == 1 || form == 4 || form == 7 ? 'w' : form == 2 || form == 5 ? 't' : 'h';
    if (!shaped(n9, shape, false) || !shaped(n7, shape, false)) return false;
    if (!takeBothCutoffs()) return false;
    double answer = n8;
    switch (TIPE) {
    case 1: setRegions(0, 0, 0, n8); ShowNormal = "ooooocqs8m"; break;
    case 2: setRegions(n6, 0, 0, 0); ShowNormal = "qos6mooooo"; answer = n6; break;
    case 3: setRegions(n8, 4, n8, 4); ShowNormal = "qosooooo9t"; P9 = fourPlaces(.5 - Area2); break;
    case 4: setRegions(-4, n6, -4, n6); ShowNormal = "oqsooooo9t"; P9 = fourPlaces(.5 - Area1); answer = n6; break;
    case 5: setRegions(n8, -4, n8, -4); ShowNormal = "qosooooo9h"; P9 = fourPlaces(Area2 + .5); break;
    case 6: setRegions(4, n6, 4, n6); ShowNormal = "oqsooooo9h"; P9 = fourPlaces(Area1 + .5); answer = n6; break;
    default: setRegions(-n6, n6, -n6, n6); ShowNormal = "qqsooooo9m"; P9 = fourPlaces(2 * Area1); break;
    }
    if (TIPE == 7) {
        p = "+" + hundredthsLeadingZero(-n6);
        Q = hundredthsLeadingZero(n6);
        altCPT = filtered(p + "," + Q);
        ANS = Q + "," + p;
    } else {
        ANS = hundredthsLeadingZero(answer);
    }
    CPT = filtered(ANS);
    PROBLEM = "Find the missing cutoff z-score.";
    return true;
}

// Level 8: the missing cut-off z of a percentage, the nearest table z.
bool percentCutoff()
{
    maxTIPE = 15;
    getPROGtipe();
    return ch12::percentCutoffProblem(false);
}

}  // namespace

void a1201a()
{
    TOPlevel = 8;
    retryUntil(RedrawRule::keepAnswerRight, [] {
        n9 = drawnZ();
        n7 = drawnZ();
        switch (level) {
        case 1: return translation();
        case 2: return shadedArea();
        case 3: return areaFromZero();
        case 4:
        case 5: return areaToOneSide();
        case 6: return areaBetween();
        case 7: return exactCutoff();
        default: return percentCutoff();
        }
    });
    if (CPT.find(',') == std::string::npos) CPTval = "yes";
    if (level == 1) INSTRUCTIONS = "Translate choosing from these symbols: <,>," + LTE + "," + GTE;
    else if (level <= 6) INSTRUCTIONS = "Write your answer as a four place decimal.";
    else INSTRUCTIONS = "Express your answer to the nearest hundredth.";
}

}  // namespace vovevez
