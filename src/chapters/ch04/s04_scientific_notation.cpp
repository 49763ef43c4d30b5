// Section 4.4: scientific notation. Levels 1 and 2 write a number given in scientific notation in
// decimal notation (negative, then positive exponent); levels 3 and 4 the other way round. One
// problem type per level. The mantissa stays in Term(1), the exponent in X(3) and the decimal with
// its point marked in v8 for the worked solution.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch04/ch04.h"
#include "chapters/ch04/common.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

// The display notation's hard blank.
const std::string hardBlank = "`";

bool hasPoint(const std::string& text) { return text.find('.') != std::string::npos; }

// The mantissa without its trailing zeros after the point, and without a point left bare.
std::string trimmedMantissa(std::string mantissa)
{
    if (!hasPoint(mantissa)) return mantissa;
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
    return mantissa;
}

// The decimal with the colour span "R.D" after its first digit that is neither "0" nor ".": where
// the point stands in scientific notation.
std::string withPointMarked(const std::string& decimal)
{
    std::string marked;
    X0 = 0;
    for (const char ch : decimal) {
        marked += ch;
        if (X0 == 0 && ch != '0' && ch != '.') {
            marked += "R.D";
            X0 = 1;
        }
    }
    return marked;
}

void line(const std::string& text, bool colour = false) { ch04::printLine("#" + text, 1, colour); }

}  // namespace

void a404()
{
    ch04::setLevels(4);
    X(3) = randomWhole(2, 16);
    if (level == 1 || level == 3) X(3) = -X(3);
    X(1) = randomWhole(1, 9);
    X(2) = randomWhole(0, 98);

    std::string mantissa = ch04::cleaned(ch04::num(X(1)) + "." + ch04::num(X(2)));
    if (platform::Rnd() < 0.5) mantissa = mantissa.substr(0, 1);
    Term(1) = trimmedMantissa(mantissa);
    const std::string exponent = ch04::num(X(3));
    Q = ch04::withoutBlanks(Term(1) + hardBlank + "x" + hardBlank + "10" + ch04::sup(exponent));
    CPTv = ch04::withoutBlanks(ch04::cleaned(Term(1) + "x10^{" + exponent + "}"));

    // The decimal: the mantissa's digits moved |X(3)| places.
    const auto point = Term(1).find('.');
    i = point == std::string::npos ? 0 : static_cast<std::int32_t>(point) + 1;
    j = i == 0 ? 0 : static_cast<std::int32_t>(Term(1).size()) - i;
    std::string digits = Term(1);
    if (i != 0) digits.erase(point, 1);
    const std::int32_t places = std::abs(X(3));
    if (X(3) < 0) p = "0." + std::string(static_cast<std::size_t>(places - 1), '0') + digits;
    else p = digits + std::string(static_cast<std::size_t>(places - j), '0');
    p = ch04::withoutBlanks(p);
    v8 = withPointMarked(p);

    if (level <= 2) {
        PROBLEM = Q;
        ANS = p;
        CPT = p;
        // The answer is also taken by its value: 0.0000745 loses its leading zero in the clean-up.
        CPTval = "yes";
        INSTRUCTIONS = "Write in decimal notation. Do NOT use commas.";
    } else {
        PROBLEM = p;
        v = Q;
        w = hardBlank;
        khr = " ";
        changeCHR();
        ANS = v;
        CPT = CPTv;
        INSTRUCTIONS = "Write in scientific notation.";
    }
}

void howtoa404()
{
    const std::string mantissa = Term(1);
    const std::int32_t places = std::abs(X(3));
    if (level <= 2) {
        line(mantissa);
        if (!hasPoint(mantissa)) line(mantissa + ".");
        ch04::explain(" Start with " + mantissa + " the decimal number. Note that this number is ALWAYS between 1 and 10. " +
                      (hasPoint(mantissa) ? "" : "Since, it's a whole number put a decimal point at the end."));
        line(v8 + (hasPoint(ANS) ? "" : "."), true);
        line(ANS + (level == 2 ? "." : ""));
        std::string zeros;
        if (level == 1) {
            zeros = " You will need to add" + ch04::num(places - 1) + " zero" + (places - 1 > 1 ? "s" : "") +
                    " before you relocate the decimal point and then another zero to the left of the decimal.";
        } else {
            const auto point = mantissa.find('.');
            const std::int32_t decimals =
                point == std::string::npos ? 0 : static_cast<std::int32_t>(mantissa.size() - point - 1);
            zeros = " You will need to add" + ch04::num(X(3) - decimals) + " zeros.";
        }
        ch04::explain(" Since the exponent " + ch04::num(X(3)) + " is " + (level == 1 ? "negative" : "positive") +
                      " move the decimal " + ch04::num(places) + " places to the " + (level == 1 ? "left " : "right") +
                      "." + zeros);
        if (!hasPoint(ANS)) line(ANS);
    } else {
        if (level == 4) {
            line(PROBLEM + ".");
            ch04::explain("Note: The missing decimal is at the end of the number.");
            v8 += ".";
        }
        line(v8, true);
        ch04::explain(" Relocate the decimal after the first non-zero digit.");
        line(ANS);
        ch04::explain(" The original decimal is " + ch04::num(places) + " places to the " +
                      (level == 3 ? "left " : "right") + ". Therefore, add the factor 10 with an exponent " +
                      ch04::num(X(3)));
    }
    ch04::endSolution();
}

}  // namespace vovevez
