// Chapter 12 part 2: x-scores, with a mean and a standard deviation. Level 1 translates a worded
// condition on x into symbols; levels 2 to 4 find areas between x-values (shown shaded, written
// as a probability, or described in words); level 5 finds a missing cut-off x-score of a sketched
// area; level 6 the missing cut-off z-score of a percentage. The numbers stay in the normal-curve
// state for the worked solution and the sketch.
#include <cmath>
#include <string>

#include "chapters/ch12/ch12.h"
#include "chapters/ch12/normal_curve.h"
#include "chapters/ch12/percent_cutoff.h"
#include "chapters/ch12/x_scores.h"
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

double valueOf(const std::string& text) { return platform::Val(text); }
double whole(double x) { return platform::Int(x); }

using ch12::drawnZ;
using ch12::meanAndDeviation;

void setRegions(double a, double b, double c, double d)
{
    z1 = a;
    z2 = b;
    z3 = c;
    z4 = d;
}

void setAreaAnswer(double value)
{
    ANS = fourPlaces(value);
    CPT = ANS;
}

}  // namespace

double ch12::drawnZ()
{
    double z = 0;
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [&] { z = (platform::Int(platform::Rnd() * 3500) + 500) * 10 / 10000; },
        [&] { return z > 3; });
    return z;
}

std::string ch12::meanAndDeviation() { return "`````;m=" + plain(MU) + "`;s=" + plain(SIGMA); }

// A worded condition on x written in symbols.
bool ch12::xTranslation()
{
    n7 = whole(n7);
    if (platform::Rnd() < .5) n7 = -n7;
    n9 = whole(n9);
    if (platform::Rnd() < .5) n9 = -n9;
    if (n7 == n9) return false;
    if (n7 > n9) std::swap(n7, n9);
    XX1 = n7 * SIGMA + MU;
    XX2 = n9 * SIGMA + MU;
    maxTIPE = 12;
    getTIPE();
    ch12::writeCondition('x', plain(XX1), plain(XX2));
    return true;
}

namespace {

// One whole x-value from the two-place z `z`, and the two-place z of that x again; false when
// that z does not give the same whole x back.
bool roundTrip(double& z, double& x)
{
    x = whole(z * SIGMA + MU);
    z = valueOf(hundredths((x - MU) / SIGMA));
    return whole(z * SIGMA + MU) == x;
}

// The x-pair of levels 2 to 4: XX1 below the mean with its z n6, XX2 above it with its z n8, and
// their central areas in Area1/P1/P6 and Area2/P2/P8.
bool xPair()
{
    n6 = -valueOf(hundredths(n7));
    if (!roundTrip(n6, XX1)) return false;
    z0 = std::fabs(n6);
    computeAREA();
    z1 = n6;
    Area1 = Area0;
    P1 = P0;
    P6 = P1;
    n8 = valueOf(hundredths(n9));
    if (!roundTrip(n8, XX2)) return false;
    z0 = n8;
    computeAREA();
    z2 = n8;
    Area2 = Area0;
    P2 = P0;
    P8 = P2;
    return n6 * n8 != 0;
}

// The image of XX1 above the mean (its z is -n6), of XX2 below it (its z is -n8).
void mirrorFirst() { XX1 = MU + std::fabs(XX1 - MU); }
void mirrorSecond() { XX2 = MU - std::fabs(XX2 - MU); }

}  // namespace

namespace ch12 {

void xRegionSketch()
{
    ShowNormal = "xxsooooooo";
    switch (TIPE) {
    case 1: setRegions(-4, 0, z3, z4); break;
    case 2: setRegions(0, 4, z3, z4); break;
    case 3: setRegions(n6, 0, 0, n8); break;
    case 4: setRegions(0, n8, 0, n8); break;
    case 5: case 15: setRegions(-4, n8, 0, n8); break;
    case 6: case 14: setRegions(n6, 4, 0, n6); break;
    case 7: setRegions(4, n8, 0, n8); break;
    case 8: setRegions(n6, -4, 0, n6); ShowNormal = "xosooooooo"; break;
    case 9: setRegions(n6, 0, 0, n8); ShowNormal = "xxsooxxsoo"; break;
    case 10: setRegions(n6, -n8, 0, -n8); ShowNormal = "xxsooxxooo"; break;
    case 11: setRegions(-n6, n8, 0, n8); ShowNormal = "xxsooxxooo"; break;
    case 12: setRegions(n6, -4, 4, n8); ShowNormal = "xxsooxxsoo"; break;
    default: setRegions(-n6, -4, 4, n8); ShowNormal = "xxsooxxsoo"; break;
    }
}

}  // namespace ch12

namespace {

// The region of the type, its sketch code and its area (an x-value moved across the mean where
// the type says); false when the type rejects the draw.
bool region(bool curveHoldsSecond)
{
    ch12::xRegionSketch();
    double area = .5;
    switch (TIPE) {
    case 1: case 2: XX1 = MU; break;
    case 3: area = Area1; if (std::fabs(n6) < .6) return false; break;
    case 4: area = Area2; if (n8 < .6) return false; break;
    case 5: case 15: area = .5 + Area2; break;
    case 6: case 14: area = .5 + Area1; break;
    case 7: area = .5 - Area2; break;
    case 8: area = .5 - Area1; break;
    case 9: area = Area1 + Area2; break;
    case 10:
        area = std::fabs(Area2 - Area1);
        mirrorSecond();
        if (std::fabs(n8) > std::fabs(n6) || std::fabs(n6 + n8) < .5) return false;
        break;
    case 11:
        area = std::fabs(Area1 - Area2);
        mirrorFirst();
        if (std::fabs(-n6 - n8) < .5 || std::fabs(n6) < std::fabs(n8)) return false;
        break;
    case 12: area = 1 - (Area1 + Area2); break;
    default:
        area = (.5 + Area1) + (.5 - Area2);
        mirrorFirst();
        if ((curveHoldsSecond && MU + 3 * SIGMA < XX2) || -n6 > n8 || std::fabs(-n6 - n8) < 1) return false;
        break;
    }
    setAreaAnswer(area);
    return true;
}

// Level 3: the region written as a probability.
std::string probabilityText()
{
    const std::string x1 = plain(XX1), x2 = plain(XX2), mean = plain(MU);
    switch (TIPE) {
    case 1: return "P(x<" + mean + ") ";
    case 2: return "P(x>" + mean + ") ";
    case 3: return "P(" + x1 + "<x<" + mean + ") ";
    case 4: return "P(" + mean + "<x<" + x2 + ") ";
    case 5: return "P(x" + LTE + x2 + ") ";
    case 6: return "P(x" + GTE + x1 + ") ";
    case 7: return "P(x>" + x2 + ") ";
    case 8: return "P(x<" + x1 + ") ";
    case 9: case 10: return "P(" + x1 + "<x<" + x2 + ") ";
    case 11: return "P(" + x2 + "<x<" + x1 + ") ";
    case 12: return "P(x<" + x1 + ") or P(x>" + x2 + ") ";
    case 13: return "P(x<" + x1 + ")R or DP(x>" + x2 + ") ";
    case 14: return "P(x>" + x1 + ") ";
    default: return "P(x<" + x2 + ") ";
    }
}

// Level 4: the region described in words.
std::string regionWords()
{
    const std::string x1 = plain(XX1), x2 = plain(XX2), mean = plain(MU);
    switch (TIPE) {
    case 1: return "to the left of x=" + mean;
    case 2: return "to the right of x=" + x1;
    case 3: return "between x=" + x1 + " and x=" + mean;
    case 4: return "between x=" + mean + " and x=" + x2;
    case 5: return "for x is at most " + x2;
    case 6: return "for x is at least " + x1;
    case 7: return "above " + x2;
    case 8: return "below " + x1;
    case 9: case 10: return "between x=" + x1 + " and x=" + x2;
    case 11: return "between x=" + x2 + " and x=" + x1;
    case 12: case 13: return "for x is less than " + x1 + " or x is more than " + x2;
    case 14: return "more than x=" + x1;
    default: return "less than x=" + x2;
    }
}

}  // namespace

bool ch12::xShadedArea(bool curveHoldsSecond) { return xPair() && region(curveHoldsSecond); }

namespace {

// Levels 2 to 4: an area between x-values.
bool area()
{
    maxTIPE = 15;
    getTIPE();
    if (!ch12::xShadedArea(true)) return false;
    const std::string line = "\r" + meanAndDeviation();
    if (level == 2) {
        PROBLEM = "Find the shaded area under the Normal Curve." + line;
    } else if (level == 3) {
        PROBLEM = "Find " + probabilityText() + " using the standard normal distribution." + line;
        ShowNormal = "oooooooooo";
    } else {
        PROBLEM = "Find the area " + regionWords() + " under the standard normal curve." + line;
        ShowNormal = "oooooooooo";
    }
    return true;
}

// z shaped by the rounding style: whole (0 rejects), tenths or hundredths.
bool shaped(double& z, int style)
{
    if (style == 1 || style == 4 || style == 7) {
        z = whole(z);
        return z != 0;
    }
    z = valueOf(style == 2 || style == 5 ? ch12::tenths(z) : hundredths(z));
    return true;
}

}  // namespace

// The missing cut-off x-score of a sketched area.
bool ch12::xExactCutoff()
{
    Amt = whole(platform::Rnd() * 7) + 1;
    const int style = static_cast<int>(Amt);
    if (!shaped(n9, style) || !shaped(n7, style)) return false;
    n7 = -n7;
    XX1 = whole(n7 * SIGMA + MU);
    n7 = (XX1 - MU) / SIGMA;
    XX2 = whole(n9 * SIGMA + MU);
    n9 = (XX2 - MU) / SIGMA;
    n6 = valueOf(hundredths(n7));
    z0 = std::fabs(n6);
    computeAREA();
    z1 = n6;
    Area1 = Area0;
    P1 = P0;
    P6 = P1;
    n8 = valueOf(hundredths(n9));
    z0 = n8;
    computeAREA();
    z2 = n8;
    Area2 = Area0;
    P2 = P0;
    P8 = P2;
    if (n6 * n8 == 0) return false;
    double answer = XX2;
    switch (TIPE) {
    case 1: setRegions(0, 0, 0, n8); ShowNormal = "ooooocQs8m"; R = hundredthsLeadingZero(z4); break;
    case 2: setRegions(n6, 0, 0, 0); ShowNormal = "Qos6mooooo"; R = hundredthsLeadingZero(z1); answer = XX1; break;
    case 3:
        setRegions(n8, 4, n8, 4);
        ShowNormal = "Qosooooo9t";
        P9 = fourPlaces(.5 - Area2);
        R = hundredthsLeadingZero(z1);
        break;
    case 4:
        setRegions(-4, n6, -4, n6);
        ShowNormal = "oQsooooo9t";
        P9 = fourPlaces(.5 - Area1);
        R = hundredthsLeadingZero(z2);
        answer = XX1;
        break;
    case 5:
        setRegions(n8, -4, n8, -4);
        ShowNormal = "Qosooooo9h";
        P9 = fourPlaces(.5 + Area2);
        R = hundredthsLeadingZero(z1);
        break;
    case 6:
        setRegions(4, n6, 4, n6);
        ShowNormal = "oQsooooo9h";
        P9 = fourPlaces(.5 + Area1);
        R = hundredthsLeadingZero(z2);
        answer = XX1;
        break;
    default:
        // Two cut-offs symmetric about the mean: XX2 is the image of XX1.
        XX2 = 2 * MU - XX1;
        setRegions(-n6, n6, -n6, n6);
        ShowNormal = "QQsooooo9m";
        P9 = fourPlaces(Area1 + Area1);
        p = "+" + hundredthsLeadingZero(-n6);
        Q = hundredthsLeadingZero(n6);
        R = Q + "," + p;
        break;
    }
    if (TIPE == 7) {
        ANS = plain(XX1) + "," + plain(XX2);
        altCPT = plain(XX2) + "," + plain(XX1);
    } else {
        ANS = plain(answer);
    }
    CPT = filtered(ANS);
    PROBLEM = "Find the missing cutoff x-score." + meanAndDeviation();
    return true;
}

namespace {

// Level 5: the missing cut-off x-score of a sketched area.
bool exactCutoff()
{
    maxTIPE = 7;
    getTIPE();
    return ch12::xExactCutoff();
}

// Level 6: the missing cut-off z-score of a percentage, the nearest table z.
bool percentCutoff()
{
    maxTIPE = 15;
    getTIPE();
    return ch12::percentCutoffProblem(true);
}

}  // namespace

void a1201b()
{
    TOPlevel = 6;
    if (level >= 1 && level <= 6) {
        retryUntil(RedrawRule::keepAnswerRight, [] {
            MU = whole(platform::Rnd() * 50) + 50;
            redrawWhile(
                RedrawRule::keepAnswerRight, [] { SIGMA = whole(platform::Rnd() * 20) + 5; },
                [] { return MU - 3 * SIGMA < 10; });
            v9 = meanAndDeviation() + "\r";
            n9 = drawnZ();
            n7 = drawnZ();
            switch (level) {
            case 1: return ch12::xTranslation();
            case 2:
            case 3:
            case 4: return area();
            case 5: return exactCutoff();
            default: return percentCutoff();
            }
        });
    }
    if (CPT.find(',') == std::string::npos) CPTval = "yes";
    if (level == 1) INSTRUCTIONS = "Translate choosing from these symbols: <,>," + LTE + "," + GTE;
    else if (level >= 2 && level <= 4) INSTRUCTIONS = "Write your answer as a four place decimal.";
    else if (level == 5) INSTRUCTIONS = "Express your answer to the nearest whole.";
    else if (level == 6) INSTRUCTIONS = "Express your answer to the nearest hundredth.";
}

}  // namespace vovevez
