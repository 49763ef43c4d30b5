/*
 * Prints the conversions between x and z as formula rows and works out how far rows must shrink to
 * fit the problem box. A caller gets a factor from scaleToFit and holds it in a ScaledRows object;
 * XtoZ and ZtoX then print through row(), which applies it. Values travel as text in the shared v
 * and Q.
 */
#include "chapters/ch12/conversion_steps.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace ch12 {

std::string trimmed(double x)
{
    v = platform::Str(x);
    TENthousandth();
    std::string text = v;
    // Zeros are cut only after a point, so 110 keeps its own; .0000 shrinks to nothing and becomes
    // "0".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    if (text.empty() || text == "-") return "0";
    return text;
}

namespace {

double scale = 1;

}  // namespace

double rowScale() { return scale; }

double scaleToFit(double rows)
{
    // A little room at the bottom for the symbol font's taller cells.
    const double room = LFface->pbox.ScaleHeight() - pbY - 40;
    // With room for 900 and 6 rows of 200, the factor is 900/1200 = .75; with no room left it is
    // 0.
    const double needed = rows * PBOXTH;
    if (needed <= room || needed <= 0) return 1;
    return std::max(room, 0.0) / needed;
}

double conversionRows(double x) { return trimmed((x - MU) / SIGMA).find('.') == std::string::npos ? 5 : 6; }

ScaledRows::ScaledRows(double scaled) { scale = scaled; }

// Returns to 1, not to the previous scale, so these objects must not be nested.
ScaledRows::~ScaledRows() { scale = 1; }

}  // namespace ch12

namespace {

void row(const std::string& text)
{
    v = text;
    FSF = ch12::rowScale();
    PBOXprint();
}

}  // namespace

void XtoZ()
{
    // Saved first, because row() overwrites v.
    Q = v;
    row("Change x to z");
    row("z=(x-;m)\\;s");
    row("z=(" + Q + "-" + platform::Str(MU) + ")\\" + platform::Str(SIGMA));
    const double difference = platform::Val(Q) - MU;
    row("z=(" + platform::Str(difference) + ")\\" + platform::Str(SIGMA));
    Q = ch12::trimmed(difference / SIGMA);
    row("z=" + Q);
    if (Q.find('.') != std::string::npos) {
        v = Q;
        hundredTH();
        row("z=" + v);
    }
}

void ZtoX()
{
    Q = v;
    row("Change z to x");
    row("x=z;s+;m");
    row("x=" + Q + "(" + platform::Str(SIGMA) + ")+" + platform::Str(MU));
    const double product = platform::Val(Q) * SIGMA;
    row("x=" + platform::Str(product) + "+" + platform::Str(MU));
    Q = ch12::trimmed(product + MU);
    row("x=" + Q);
    v = Q;
    hundredTH();
    p = v;
    // Compared by value, so 110 against 110.00 adds no row.
    if (platform::Val(p) != platform::Val(Q)) {
        row("x=" + p);
        Q = p;
    }
}

}  // namespace vovevez
