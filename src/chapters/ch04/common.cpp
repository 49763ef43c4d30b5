/*
 * Draws the random numbers and letters of polynomial and exponent problems, adapts them to the
 * problem type, and turns them into text. State passes through the shared slots X, Y, c and G and
 * the type number TIPE, so the order of calls matters: the draw comes first, then the changes for
 * the type, then the texts. A type function overwrites part of the draw, and one of them can
 * reject it. The grid functions likewise work through shared variables.
 */
#include "chapters/ch04/common.h"

#include "boxes/solution_grid.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"

namespace vovevez::ch04 {

std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance)
{
    const std::int32_t value = randomWhole(lowest, highest);
    return platform::Rnd() < chance ? -value : value;
}

void unequalAddedExponents()
{
    // Equal powers such as y^3 + y^3 would combine into 2y^3. Both exponents are replaced, so any
    // signs they had are lost.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            X(1) = randomWhole(2, 5);
            X(2) = randomWhole(2, 5);
        },
        [] { return X(1) == X(2); });
}

std::int64_t power(std::int64_t base, std::int32_t exponent)
{
    std::int64_t result = 1;
    // Exponent 0 skips the loop and gives 1. A negative one would too, so callers negate it first
    // and move the power across the fraction bar.
    for (std::int32_t n = 0; n < exponent; ++n) result *= base;
    return result;
}

void openGrid()
{
    LFface->pixgrid.setVisible(true);
    LFface->pixgrid.setGridLines(false);
    setupGRIDpixENTRY();
}

void gridEntry(std::int32_t row, std::int32_t column, const std::string& text, const std::string& side)
{
    x1 = row;
    y1 = column;
    v = text;
    // Set on each call, even to "", so that a border from an earlier entry does not carry over.
    LOKATEline = side;
    GRIDpixENTRY(x1, y1, v);
}

void drawPolynomialStart(const char* first)
{
    for (int n = 0; n <= 8; ++n) {
        X(n) = randomWhole(1, 3);
        Y(n) = randomWhole(1, 3);
        c(n) = randomWhole(1, 5);
        // Coefficients are never 0 here, which leaves 0 free to mark a dropped term.
        if (platform::Rnd() < 0.5 && n != 1) c(n) = -c(n);
    }
    const std::string pair = platform::Rnd() < 0.5 ? first : "xy";
    G(1) = pair.substr(0, 1);
    G(2) = pair.substr(1, 1);
    // Odd slots copy G(1) and even slots G(2): n = 5 gives 2 - 1 = 1.
    for (int n = 3; n <= 8; ++n) G(n) = G(2 - n % 2);
}

bool binomialPairTypes()
{
    switch (TIPE) {
    case 1:
        c(1) = 1;
        c(3) = 1;
        G(2).clear();
        // The middle coefficient is c(2) + c(4); 3 and -3 would cancel it.
        return c(2) != -c(4);
    case 2:
        G(2).clear();
        return !(c(1) == 1 && c(3) == 1) && c(2) != -c(4);
    case 3:
        c(1) = 1;
        c(3) = 1;
        // With c(4) = 4 this gives (a - 4)(a + 4), whose middle terms cancel to a² - 16.
        c(2) = -c(4);
        G(2).clear();
        return true;
    case 4:
        if (c(1) == 1 && c(3) == 1) return false;
        c(1) = c(3);
        c(2) = -c(4);
        G(2).clear();
        return true;
    default: return true;
    }
}

std::string letterPower(const std::string& letter, std::int64_t e, bool comparison)
{
    if (letter.empty()) return "";
    return letter + (comparison ? expo(num(e)) : sup(num(e)));
}

void monomialTypeChanges()
{
    const auto clear = [](std::initializer_list<int> which) {
        for (int slot : which) G(slot).clear();
    };
    switch (TIPE) {
    case 1:
        // Half the time the monomial is the number c(0) alone.
        if (platform::Rnd() < 0.5) {
            X(0) = 0;
            G(1).clear();
        } else {
            X(0) = 1;
        }
        clear({2, 4, 5, 6, 7, 8});
        c(3) = 0;
        break;
    case 2:
        clear({2, 4, 6, 7, 8});
        c(3) = 0;
        // Equal exponents would make terms 1 and 2 like terms; 3 and 3 become 4 and 3.
        if (X(1) == X(2)) X(1) = X(1) + 1;
        break;
    case 3:
        clear({2, 4, 6, 7, 8});
        X(3) = 0;
        if (X(1) == X(2)) X(1) = X(1) + 1;
        break;
    case 4:
        clear({2, 4, 6, 7, 8});
        X(3) = 0;
        X(1) = 2;
        X(2) = 1;
        break;
    default: clear({2, 4, 7}); break;
    }
    for (int slot = 1; slot <= 8; ++slot) {
        if (!G(slot).empty()) continue;
        // Slots 1 and 2 give term 0, slots 5 and 6 term 2. A leftover exponent would otherwise be
        // added into the product's exponent.
        const int term = (slot - 1) / 2;
        if (slot % 2 == 1) X(term) = 0;
        else Y(term) = 0;
    }
}

MonomialProduct monomialProductTexts()
{
    MonomialProduct out;
    out.monomial = cleaned(num(c(0)) + letterPower(G(1), X(0), false) + letterPower(G(2), Y(0), false));
    for (int term = 1; term <= 3; ++term) {
        // Coefficient 0 marks a term the type removed, so it adds nothing to either text.
        if (c(term) == 0) continue;
        for (bool comparison : {false, true}) {
            (comparison ? out.polynomialCompared : out.polynomial) +=
                num(c(term)) + letterPower(G(2 * term + 1), X(term), comparison) +
                letterPower(G(2 * term + 2), Y(term), comparison);
            // The monomial's letter, or the term's own where the monomial has none.
            const std::string first = G(1).empty() ? G(2 * term + 1) : G(1);
            const std::string second = G(2).empty() ? G(2 * term + 2) : G(2);
            (comparison ? out.productCompared : out.product) +=
                num(static_cast<std::int64_t>(c(term)) * c(0)) + letterPower(first, X(term) + X(0), comparison) +
                letterPower(second, Y(term) + Y(0), comparison);
        }
    }
    return out;
}

}  // namespace vovevez::ch04
