// Section 9.6: graphing a logarithmic function of base 2 or 3 by three points, one for each of the
// y values 0, 1, 2 (0, -1, -2 for a negated logarithm). Level 1 log_b x, level 2 -log_b x, level 3
// log_b (x+h), level 4 -log_b (x+h), level 5 -log_b (-x), level 6 -log_b (h-x). Every point
// follows from the exponential form x = b^y. The base stays in BASE, h in hSHIFT, the y values in
// Y(0) to Y(2) and the points in CPTxy(1) to CPTxy(3).
#include <cmath>
#include <cstdint>
#include <string>

#include "chapters/ch09/ch09.h"
#include "chapters/ch09/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "graphing/answer_lines.h"
#include "graphing/plotters.h"
#include "lesson/lesson_cycle.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch09::baseText;
using ch09::cleaned;
using ch09::explain;
using ch09::kHardBlank;
using ch09::logOfBase;
using ch09::num;
using ch09::numberText;
using ch09::plusSigned;
using ch09::printLine;
using ch09::signedClean;
using ch09::sup;
using ch09::withoutBlanks;

const std::string hardBlank(1, kHardBlank);

// The graph kind and the three points the student plots.
void graphKind(bool negated)
{
    CPTgraph = negated ? "neglog" : "log";
    STUans = CPTgraph;
    STUplot = negated ? 7 : 6;
    TOTALstuPOINTS = 3;
}

// A negated logarithm: the y values 0, -1, -2 give the exponents 0, 1, 2.
void negate()
{
    NEG = -1;
    Y(1) = -1;
    Y(2) = -2;
}

// The base from the type (levels 1, 2, 5 and 6).
void baseByType()
{
    maxTIPE = 2;
    getTIPE();
    BASE = TIPE + 1;
}

// Levels 3 and 4: types 1 to 3 shift by 1 to 3, types 4 to 6 by -1 to -3.
void shiftByType()
{
    maxTIPE = 6;
    getTIPE();
    hSHIFT = static_cast<std::int16_t>(TIPE <= 3 ? TIPE : 3 - TIPE);
}

void buildLevel()
{
    switch (level) {
    case 1:
        baseByType();
        PROBLEM = "f(x) =" + hardBlank + logOfBase() + "x";
        graphKind(false);
        break;
    case 2:
        baseByType();
        negate();
        PROBLEM = "f(x) =" + hardBlank + "-" + logOfBase() + "x";
        graphKind(true);
        break;
    case 3:
        shiftByType();
        PROBLEM = signedClean(withoutBlanks("f(x) =" + hardBlank + logOfBase()) + "(x" + num(hSHIFT) + ")");
        graphKind(false);
        break;
    case 4:
        shiftByType();
        negate();
        PROBLEM = signedClean(withoutBlanks("f(x) =-" + logOfBase()) + "(x" + num(hSHIFT) + ")");
        graphKind(true);
        break;
    case 5:
        baseByType();
        negate();
        REFLECT = -1;
        PROBLEM = "f(x) =" + hardBlank + "-" + logOfBase() + "{-x}";
        graphKind(true);
        break;
    default:
        baseByType();
        negate();
        REFLECT = -1;
        hSHIFT = static_cast<std::int16_t>(randomWhole(1, 3));
        PROBLEM = "f(x) =" + hardBlank + "-" + logOfBase() + "{" + num(hSHIFT) + "-x}";
        graphKind(true);
        break;
    }
}

}  // namespace

void a906()
{
    ch09::setLevels(6);
    BASE = randomWhole(2, 3);
    Y(0) = 0;
    Y(1) = 1;
    Y(2) = 2;
    REFLECT = 1;
    NEG = 1;
    // Only levels 3, 4 and 6 shift the graph; a shift that an earlier problem left (the lesson
    // window's activation builds a problem without the reset) must not move this one's points or
    // its window.
    hSHIFT = 0;
    buildLevel();
    ANS.clear();
    for (int n = 0; n <= 2; ++n) {
        const auto power = static_cast<std::int32_t>(std::lround(std::pow(BASE, Y(n) * NEG)));
        const std::int32_t x = power * REFLECT - hSHIFT * REFLECT;
        CPTxy(n + 1) = cleaned("(" + num(x) + "," + num(Y(n)) + ")");
        ANS += CPTxy(n + 1);
    }
    CPT = ANS;
    INSTRUCTIONS = "Rewrite as an exponential and graph 3 points using the 3  y-values:\r" + std::string("y=") +
                   num(Y(0)) + hardBlank + hardBlank + "y=" + num(Y(1)) + hardBlank + hardBlank + "y=" + num(Y(2));
}

namespace {

// The function and its exponential form, one line each.
void rewriteLines()
{
    const std::string L = logOfBase(), b = baseText();
    const std::int32_t h = hSHIFT;
    switch (level) {
    case 1:
        printLine(cleaned("y=" + L + "x"));
        printLine(cleaned("x=" + b + sup("y")));
        break;
    case 2:
        printLine(cleaned("y=-" + L + "x"));
        printLine(cleaned("-y=" + L + "x"));
        printLine(cleaned("x=" + b + sup("-y")));
        break;
    case 3:
        // The shifted argument keeps its parentheses, as the problem shows it.
        printLine(signedClean(withoutBlanks("y=" + L + "(x") + (h != 0 ? num(h) : "") + ")"));
        printLine(signedClean("x" + (h != 0 ? num(h) : "") + hardBlank + "=" + hardBlank + withoutBlanks(baseText()) + sup("y")));
        if (h != 0) printLine(signedClean("x=" + b + sup("y") + num(-h)));
        break;
    case 4:
        printLine(signedClean(withoutBlanks("y=-" + L + "(x") + num(h) + ")"));
        printLine(signedClean(withoutBlanks("-y=" + L + "(x") + num(h) + ")"));
        printLine(signedClean("x" + num(h) + "=" + b + sup("-y")));
        printLine(signedClean("x=" + b + sup("-y") + num(-h)));
        break;
    case 5:
        printLine(cleaned("y=-" + L + "-x"));
        printLine(cleaned("-y=" + L + "-x"));
        printLine(cleaned("-x=" + b + sup("-y")));
        printLine(cleaned("x=-" + b + sup("-y")));
        break;
    default:
        printLine(cleaned("y=-" + L + "{" + num(h) + "-x}"));
        printLine(cleaned("-y=" + L + "{" + num(h) + "-x}"));
        printLine(cleaned(num(h) + "-x=" + b + sup("-y")));
        printLine(signedClean(withoutBlanks("-x=" + b + sup("-y")) + num(-h)));
        printLine(signedClean(withoutBlanks("x=" + numberText(-BASE) + sup("-y")) + num(h)));
        break;
    }
}

// The substitution of y = Y(n) worked out on one line; returns the x value it gives.
double substitute(int n)
{
    const std::int32_t y = Y(n), h = hSHIFT;
    const std::string b = baseText();
    const double P = std::pow(BASE, y), N = std::pow(BASE, -y);
    const std::string negY = "-(" + num(y) + ")";
    switch (level) {
    case 1: printLine(withoutBlanks("x=" + b + sup(num(y)) + "=" + numberText(P)), 1, true); return P;
    case 2:
        printLine(withoutBlanks("x=" + b + sup(negY) + "=" + b + sup(num(-y)) + "=" + numberText(N)), 1, true);
        return N;
    case 3: {
        std::string text = "x=" + b + sup(num(y)) + (h != 0 ? num(-h) : "") + hardBlank + "=" + hardBlank +
                           withoutBlanks(numberText(P));
        if (h != 0) text += num(-h) + hardBlank + "=" + hardBlank + withoutBlanks(numberText(P - h));
        printLine(signedClean(text), 1, true);
        return P - h;
    }
    case 4:
        printLine(signedClean("x=" + b + sup(negY) + num(-h) + "=" + b + sup(num(-y)) + num(-h) + "=" + numberText(N) +
                              num(-h) + "=" + numberText(N - h)),
                  1, true);
        return N - h;
    case 5:
        printLine(withoutBlanks("x=" + hardBlank + "-" + b + sup(negY) + "=" + hardBlank + "-" + b + sup(num(-y)) +
                                "=" + hardBlank + "-" + numberText(N)),
                  1, true);
        return -N;
    default: {
        std::string text = withoutBlanks("x=-" + b + "\x1E" + negY);
        text = plusSigned(text + "\x1F" + num(h));
        text = withoutBlanks(text + "=-" + b + "\x1E" + num(-y));
        text = plusSigned(text + "\x1F" + num(h));
        text = withoutBlanks(text + "=" + numberText(-N));
        text = plusSigned(text + "\x1F" + num(h));
        text = withoutBlanks(text + "=" + numberText(h - N));
        printLine(text, 0.8, true);
        return h - N;
    }
    }
}

}  // namespace

void howtoa906()
{
    ZEROexp = "yes";
    ONEexp = "yes";
    CENTER = "tab3";
    if (level >= 1 && level <= 6) {
        rewriteLines();
        explain("Rewrite the log function as an exponential.");
        for (int n = 0; n <= 2; ++n) {
            Amt = n;
            const double x = substitute(n);
            explain("Substitute y=" + num(Y(n)) + " into the function." + "The result is x=" + numberText(x) +
                    ". Graph the " + "point " + CPTxy(n + 1));
            p = CPTxy(n + 1);
            quickPOINT();
            PAWS();
        }
        // The last point's text is in v, so the curve takes the default pen.
        if (level == 1 || level == 3) drawLOG();
        else drawNEGlog();
    }
    ch09::endSolution();
    ZEROexp = "";
    ONEexp = "";
}

}  // namespace vovevez
