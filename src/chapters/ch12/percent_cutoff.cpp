/*
 * Draws a random percentage, turns it into a central area in Area9, and has computeZ find the
 * cut-off z for it. From that z it builds the answer, the sketch regions and the question.
 * Everything passes through shared state, which percentCutoffSteps reads again for the worked
 * solution. A false return leaves that state partly filled, so the caller must draw again before
 * using it.
 */
#include "chapters/ch12/percent_cutoff.h"

#include <cmath>
#include <string>

#include "chapters/ch12/normal_curve.h"
#include "chapters/ch12/z_texts.h"
#include "core/shared_state.h"
#include "platform/runtime.h"

namespace vovevez::ch12 {

namespace {

double valueOf(const std::string& text) { return platform::Val(text); }

void setRegions(double a, double b, double c, double d)
{
    z1 = a;
    z2 = b;
    z3 = c;
    z4 = d;
}

}  // namespace

bool percentCutoffProblem(bool withoutQuarter)
{
    Amt = platform::Int(platform::Rnd() * 74) + 10;
    const int group = (TIPE - 1) % 5;  // upper tail, lower tail, upper part, lower part, middle
    if (group <= 1 && (Amt > 30 || (withoutQuarter && Amt == 25))) return false;
    if ((group == 2 || group == 3) && Amt < 60) return false;
    if (group == 4 && (Amt < 40 || Amt > 80)) return false;
    P9 = plain(Amt) + "%";
    // A tail is taken from the half and a part has the half taken from it, so both give a central
    // area: 12% gives .38 and 80% gives .30. The middle region is split evenly, so 40% gives .20
    // on each side of zero.
    if (group <= 1) Area9 = .5 - valueOf(plain(Amt / 100));
    else if (group <= 3) Area9 = valueOf(plain(Amt / 100)) - .5;
    else Area9 = valueOf(plain(Amt / 200));
    computeZ();
    if (group <= 3 && w == "exact") return false;
    // Half-way between two table areas: the other table z is as near, so it is right too.
    d8 = std::fabs(valueOf(P5));
    d9 = std::fabs(valueOf(P6));
    const bool tie = std::fabs(d8 - d9) < 1e-9;
    const std::string upper = P4;
    switch (group) {
    case 0:
    case 3:
        n8 = valueOf(v);
        ANS = v;
        CPT = filtered(v);
        if (tie) altCPT = filtered(upper);
        if (group == 0) setRegions(n8, 4, n8, 4);
        else setRegions(-4, n8, -4, n8);
        break;
    case 1:
    case 2:
        // These groups cut left of zero while the z looked up is that of a positive area, so the
        // sign goes on the text before n6 and ANS are taken from it.
        v = "-" + v;
        n6 = valueOf(v);
        ANS = v;
        CPT = filtered(v);
        if (tie) altCPT = filtered("-" + upper);
        if (group == 1) setRegions(-4, n6, -4, n6);
        else setRegions(n6, 4, n6, 4);
        break;
    default:
        n8 = valueOf(v);
        setRegions(-n8, n8, -n8, n8);
        p = hundredthsLeadingZero(-n8);
        Q = hundredthsLeadingZero(n8);
        ANS = p + "," + Q;
        CPT = ANS;
        altCPT = filtered(ANS);
        // The two cut-offs of the middle region may be given in either order.
        ANYorder = "yes";
        if (tie) ALT(1) = "-" + upper + "," + upper;
        break;
    }
    static const char* const sketches[] = {"qosooooo9t", "oqsooooo9t", "qosooooo9h", "oqsooooo9h", "qqsooooo9h"};
    static const char* const words[] = {"", "", "", "", "", "", "for the upper ", "for the lower ", "for the upper ",
                                        "for the lower ", "for the middle ", "for the top ", "for the bottom ",
                                        "for the top ", "for the bottom ", "for the central "};
    PROBLEM = "Find the missing cutoff z-score ";
    if (TIPE >= 6) {
        PROBLEM += words[TIPE] + plain(Amt) + "%";
        // With "yes" sketchNORMAL returns before drawing a region, so percentCutoffSteps draws it
        // for these types.
        ShowNormal = "yes";
    } else {
        ShowNormal = sketches[group];
    }
    return true;
}

}  // namespace vovevez::ch12
