// Section 4.2: the power rule. A letter with an exponent in parentheses, raised to a further power
// (levels 1 and 2), or the same with a number coefficient inside (levels 3 and 4), whose power is
// written and not evaluated; the type says which exponents are negative. The exponents stay in
// X(1) and Y(1), the coefficient and the letter in BASE1 and BASE2 for the worked solution.
#include <cstdint>
#include <string>

#include "chapters/ch04/ch04.h"
#include "chapters/ch04/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch04::cleaned;
using ch04::expo;
using ch04::num;
using ch04::sup;

void line(const std::string& text) { ch04::printLine(text, 1.5); }

}  // namespace

void a402()
{
    ch04::setLevels(4);
    X(1) = randomWhole(2, 9);
    Y(1) = randomWhole(2, 9);
    Y(0) = randomWhole(2, 9);
    maxTIPE = 4;
    getTIPE();
    if (TIPE == 2 || TIPE == 4) X(1) = -X(1);
    if (TIPE == 3 || TIPE == 4) Y(1) = -Y(1);

    A = level >= 3 ? ch04::bare(Y(0)) : "";
    k0 = randomWhole(1, 4);
    B = platform::Mid("xyab", k0, 1);
    const std::int32_t product = X(1) * Y(1);
    PROBLEM = cleaned("(" + A + B + sup(num(X(1))) + ")" + sup(num(Y(1))));
    const std::string coefficientShown = A.empty() ? "" : A + sup(num(Y(1)));
    const std::string coefficientCompared = A.empty() ? "" : A + expo(num(Y(1)));
    ANS = cleaned(coefficientShown + B + sup(num(product)));
    CPT = cleaned(coefficientCompared + B + expo(num(product)));
    INSTRUCTIONS = "Simplify using the POWER rule for exponents. ";
    BASE1 = A;
    BASE2 = B;
    FSF = 1.5;
}

void howtoa402()
{
    CENTER = "tab2.5";
    if (!BASE1.empty()) {
        // As built: the coefficient's exponent 1 shown, the inner exponent with its blank.
        line(BASE1 + sup("1") + BASE2 + sup(num(X(1))));
        ch04::explain("Note that the base " + BASE1 + " has an exponent of 1.");
    }
    skip1line();
    const std::string outer = "(" + num(Y(1)) + ")";
    line(ch04::withoutBlanks((BASE1.empty() ? "" : BASE1 + sup("1" + outer)) + BASE2 + sup(num(X(1)) + outer)));
    ch04::explain(" Multiply each exponent inside parentheses by the power outside parentheses.");
    skip1line();
    PREV = ch04::plusSigned((BASE1.empty() ? "" : BASE1 + sup(num(Y(1)))) + BASE2 + sup(num(X(1) * Y(1))));
    line(PREV);
    ch04::explain(" Simplify.");
    if (ANS != PREV) {
        skip1line();
        line(ANS);
    }
    ch04::endSolution();
}

}  // namespace vovevez
