// The exponential and logarithm plotters, and the redrawing of the student's shifted graph.
#include "graphing/plotters.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/shared_state.h"
#include "graphing/angles.h"
#include "graphing/graph_paper.h"
#include "graphing/paper_tools.h"
#include "graphing/trig_paper.h"

namespace vovevez {

using namespace graphing;

namespace {

// The pen by the colour word in v; true when the word asks for the parent curve ("black").
bool choosePen()
{
    auto& g = paper();
    g.DrawWidth = 4;
    g.ForeColor = blue;
    bool parent = false;
    if (v == "erase") {
        g.ForeColor = g.BackColor;
    } else if (v == "red") {
        g.ForeColor = red;
    } else if (v == "black") {
        g.ForeColor = black;
        parent = true;
    } else {
        g.ForeColor = blue;
    }
    KOLOR = g.ForeColor;
    g.FillColor = KOLOR;
    return parent;
}

// Samples the running variable from `from` to `to`; `point` turns it into the dot's graph
// position, or nothing for a sample that is left out. Ends by emptying v and redrawing the axes,
// so that axes wiped by an erasing pass come back.
template <typename Point>
void plotDots(double from, double to, Point&& point)
{
    auto& g = paper();
    if (g.ForeColor == KOLOR && g.FillColor == KOLOR) {
        // The pen keeps its colours from dot to dot, so the curve's dots are drawn together once
        // all samples are taken.
        static std::vector<std::pair<double, double>> dots;
        dots.clear();
        forEachStep(from, to, 0.01, [&](double t) {
            double x = 0, y = 0;
            if (point(t, x, y) && drawable(12 * x, 12 * y)) dots.emplace_back(12 * x, 12 * y);
        });
        g.Circles(dots, 1);
    } else {
        forEachStep(from, to, 0.01, [&](double t) {
            double x = 0, y = 0;
            if (point(t, x, y) && drawable(12 * x, 12 * y)) g.Circle(12 * x, 12 * y, 1);
            g.ForeColor = KOLOR;
            g.FillColor = KOLOR;
        });
    }
    v = "";
    drawtheAXES();
}

// pow(base, e) for a curve's samples, in sample order. A vertical shift, and each pass that draws
// the same curve again, asks for the very same powers one by one, so the last pass's powers are
// kept by sample and given again wherever base and exponent are the very same numbers.
class KeptPowers {
public:
    void start(double base)
    {
        if (std::bit_cast<std::uint64_t>(base) != std::bit_cast<std::uint64_t>(base_)) {
            kept_.clear();
            base_ = base;
        }
        next_ = 0;
    }
    double operator()(double exponent)
    {
        const std::size_t n = next_++;
        if (n < kept_.size() && std::bit_cast<std::uint64_t>(kept_[n].first) == std::bit_cast<std::uint64_t>(exponent))
            return kept_[n].second;
        const double power = std::pow(base_, exponent);
        if (n < kept_.size()) kept_[n] = {exponent, power};
        else kept_.emplace_back(exponent, power);
        return power;
    }

private:
    double base_ = std::numeric_limits<double>::quiet_NaN();
    std::size_t next_ = 0;
    std::vector<std::pair<double, double>> kept_;
};

}  // namespace

void drawEXP()
{
    const bool parent = choosePen();
    static KeptPowers powers;
    powers.start(BASE);
    plotDots(minx, maxx, [parent](double x, double& px, double& py) {
        X8 = x;
        Y8 = parent ? powers(x) : powers(x + hSHIFT) + vSHIFT;
        px = X8;
        py = Y8;
        return std::fabs(Y8) < maxy;
    });
}

void drawNEGEXP()
{
    const bool parent = choosePen();
    static KeptPowers powers;
    powers.start(BASE);
    plotDots(minx, maxx, [parent](double x, double& px, double& py) {
        X8 = x;
        Y8 = parent ? powers(-x) : powers(-(x + hSHIFT)) + vSHIFT;
        px = X8;
        py = Y8;
        return true;
    });
}

void drawLOG()
{
    const bool parent = choosePen();
    static KeptPowers powers;
    powers.start(BASE);
    plotDots(miny, maxy, [parent](double y, double& px, double& py) {
        Y8 = y;
        X8 = parent ? REFLECT * powers(y) : REFLECT * (powers(y) - hSHIFT);
        px = X8;
        py = Y8;
        return std::fabs(X8) < maxx;
    });
}

void drawNEGlog()
{
    const bool parent = choosePen();
    static KeptPowers powers;
    powers.start(BASE);
    plotDots(miny, maxy, [parent](double y, double& px, double& py) {
        Y8 = y;
        X8 = parent ? REFLECT * powers(-y) : REFLECT * (powers(-y) - hSHIFT);
        px = X8;
        py = Y8;
        return true;
    });
}

void drawshiftedGRAPH()
{
    const std::string& kind = CPTgraph;
    const bool trigonometric =
        kind == "sin" || kind == "cos" || kind == "tan" || kind == "sec" || kind == "csc" || kind == "cot";
    // The colour word is the caller's; laying the paper uses the work string, so it is kept.
    const std::string colourWord = v;
    if (trigonometric) showTRIGgraph();
    else showgraph();
    v = colourWord;

    if (kind == "exp") drawEXP();
    else if (kind == "negexp") drawNEGEXP();
    else if (kind == "log") drawLOG();
    else if (kind == "neglog") drawNEGlog();
    else if (kind == "angle") drawANGLE();
    else if (kind == "sin") drawSIN();
    else if (kind == "cos") drawCOS();
    else if (kind == "tan") drawTAN();
    else if (kind == "polynomial") drawPOLYNOMIAL();
    else if (kind == "constant") drawCONSTANT();
    else if (kind == "absval") drawSTDABSVAL();
    else if (kind == "sqroot") drawSTDSQROOT();
    else if (kind == "squaring") drawSTDSQUARING();
    else if (kind == "cubing") drawSTDCUBING();
}

}  // namespace vovevez
