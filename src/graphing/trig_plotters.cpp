// The six trigonometric plotters on the trigonometric paper.
#include <cmath>
#include <initializer_list>

#include "core/shared_state.h"
#include "graphing/paper_tools.h"
#include "graphing/trig_paper.h"
#include "lesson/lesson_face.h"

namespace vovevez {

using namespace graphing;

namespace {

struct TrigCurve {
    double (*f)(double);
    bool reciprocal;
    int lineWidth;
    bool plainCurve;                      // takes the pen word "black" as the plain curve
    std::initializer_list<int> skipped;   // degrees not sampled at all
    std::initializer_list<int> undotted;  // degrees sampled but not drawn
    bool redrawAxes;
};

bool among(double x, std::initializer_list<int> degrees)
{
    for (int d : degrees)
        if (x == d) return true;
    return false;
}

// One dot a degree from -90 to 450, as the curve's row of the table says.
void plot(const TrigCurve& curve)
{
    auto& t = LFface->TRIGgraph;
    t.DrawWidth = curve.lineWidth;
    const bool erasing = v == "erase";
    bool plain = false;
    if (erasing) {
        t.ForeColor = t.BackColor;
    } else if (v == "red") {
        t.ForeColor = red;
    } else if (v == "black" && curve.plainCurve) {
        t.ForeColor = black;
        plain = true;
    } else {
        t.ForeColor = blue;
    }
    KOLOR = t.ForeColor;
    t.FillColor = KOLOR;
    for (int degrees = -90; degrees <= 450; ++degrees) {
        const double x = degrees;
        if (among(x, curve.skipped)) continue;
        const double start = x + 15.0 * hSHIFT;
        RADIUS = start == 0 || start == 360 ? 8 : 1;
        if (plain)
            Y8 = curve.f(PY * x / 180);
        else
            Y8 = REFLECT * (AMP * curve.f(start * CYCLE * PY / 180) + vSHIFT);
        if (curve.reciprocal && Y8 != 0) Y8 = 1 / Y8;
        X8 = x;
        if (!erasing && (x < 0 || x > 360)) {
            t.ForeColor = red;
            t.FillColor = red;
        }
        // Samples beside an asymptote lie far off the paper and never show.
        if (!among(x, curve.undotted) && drawable(X8, 24 * Y8)) t.Circle(X8, 24 * Y8, RADIUS);
        t.ForeColor = KOLOR;
        t.FillColor = KOLOR;
    }
    v = "";
    if (curve.redrawAxes) drawtheTRIGAXES();
}

double sine(double a) { return std::sin(a); }
double cosine(double a) { return std::cos(a); }
double tangent(double a) { return std::tan(a); }

}  // namespace

void drawSIN() { plot({sine, false, 3, true, {}, {}, true}); }
void drawCOS() { plot({cosine, false, 1, true, {}, {}, false}); }
void drawTAN() { plot({tangent, false, 3, false, {-90, 90, 270, 450}, {}, false}); }
void drawCSC() { plot({sine, true, 3, false, {0, 180}, {0, 180, 360}, false}); }
void drawSEC() { plot({cosine, true, 3, false, {-90, 90, 270, 450}, {-90, 90, 270, 450}, false}); }
void drawCOT() { plot({tangent, true, 3, false, {0, 180}, {0, 180, 360}, false}); }

}  // namespace vovevez
