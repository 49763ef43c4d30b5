// Section 8.2: markup and discount. Levels 1 to 4 use S = C + rC, levels 5 to 8 S = R - rR;
// levels 1 and 5 give the formula and two values and ask for the third (three types), the other
// levels are word problems about an item, each asking for one quantity. Amounts are whole dollars
// and rates whole percents: the draw makes the markup or discount whole. The rate, the cost or
// regular price and the selling price stay in X(0), X(1) and X(2) for the worked solution.
#include <cstdint>
#include <string>

#include "chapters/ch08/ch08.h"
#include "core/built_text.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using texts::bare;
using texts::cleaned;
using texts::num;
using texts::signedClean;

bool markupLevel() { return level <= 4; }

// The rate X(0), the cost or regular price X(1) (up to `bound`, a markup cost raised until the
// markup is whole) and the selling price X(2).
void drawPrices(std::int32_t bound)
{
    if (markupLevel()) {
        FORMULA = "S = C +rC";
        X(0) = randomWhole(10, 59);
        if (platform::Rnd() < 0.5) X(0) *= randomWhole(2, 3);
        X(1) = randomWhole(1, bound);
        while (X(0) * X(1) % 100 != 0) ++X(1);
        X(2) = X(1) + X(0) * X(1) / 100;
    } else {
        FORMULA = "S= R - rR";
        redrawWhile(
            RedrawRule::keepAnswerRight,
            [bound] {
                X(0) = randomWhole(10, 59);
                X(1) = randomWhole(1, bound);
            },
            [] { return X(0) * X(1) % 100 != 0; });
        X(2) = X(1) - X(0) * X(1) / 100;
    }
}

// The answer for the unknown 'S', 'C', 'R' or 'r'; a rate is also accepted bare.
void answerFor(char unknown)
{
    if (unknown == 'r') {
        ANS = bare(X(0)) + "%";
        ALT(1) = bare(X(0));
    } else {
        ANS = bare(unknown == 'S' ? X(2) : X(1));
    }
    CPT = ANS;
}

const char* const items[] = {"computer program,100", "baseball bat,50", "television,300", "computer,1000",
                             "car,10000",            "shirt,30",        "CD,30"};

}  // namespace

void a802()
{
    steps::setLevels(8);
    const std::string letters = " SCr SRr";
    INSTRUCTIONS = "Substitute and solve the formula for " + letters.substr(static_cast<std::size_t>(level - 1), 1);
    if (level == 4 || level == 8) INSTRUCTIONS += ". Express r as a percent.";

    for (int n = 1; n <= 7; ++n) s(n) = items[n - 1];
    TIPE1 = randomWhole(1, 7);
    comma = static_cast<std::int32_t>(s(TIPE1).find(',')) + 1;
    v1 = s(TIPE1).substr(0, static_cast<std::size_t>(comma - 1));
    v2 = s(TIPE1).substr(static_cast<std::size_t>(comma));
    Amt = std::stod(v2);
    drawPrices(static_cast<std::int32_t>(Amt));
    v3 = num(X(0)) + "%";
    v4 = num(X(1));
    v5 = num(X(2));
    const std::string& item = v1;

    switch (level) {
    case 2:
        PROBLEM = "A retailer uses a markup rate of" + v3 + ". Find the selling price of a " + item + " if the " + item +
                  " cost the retailer $" + v4;
        answerFor('S');
        return;
    case 3:
        PROBLEM = "A retailer uses a markup rate of" + v3 + ". Find the cost to the retailer of a " + item + " if the " +
                  item + " will sell for $" + v5;
        answerFor('C');
        return;
    case 4:
        PROBLEM = "Find the markup rate of a " + item + " if the cost to a retailer is $" + v4 + " and it sells for $" + v5;
        answerFor('r');
        return;
    case 6:
        PROBLEM = "A " + item + " is discounted " + v3 + ". Find the selling price of the " + item +
                  " if the regular price is $" + v4;
        answerFor('S');
        return;
    case 7:
        PROBLEM = "A " + item + " is discounted " + v3 + ". Find the regular price of the " + item +
                  " if the selling price is $" + v5;
        answerFor('R');
        return;
    case 8:
        PROBLEM = "Find the discount rate of a " + item + " if the regular price is $" + v4 +
                  " and it is now on sale for $" + v5;
        answerFor('r');
        return;
    default: break;
    }

    // Levels 1 and 5: the formula with two of its values, amounts up to 200 whatever the item.
    Amt = 200;
    drawPrices(200);
    maxTIPE = 3;
    getTIPE();
    const bool markup = level == 1;
    const std::string kinds = markup ? "SCr" : "SRr";
    const std::string given = markup ? " C=" : " R=";
    std::string values;
    switch (TIPE) {
    case 1: values = "r=" + num(X(0)) + "%" + given + num(X(1)) + " S=?"; break;
    case 2: values = "r=" + num(X(0)) + "%" + " S=" + num(X(2)) + (markup ? " C=?" : " R=?"); break;
    default: values = "S=" + num(X(2)) + given + num(X(1)) + " r=?"; break;
    }
    PROBLEM = std::string(markup ? "Use the formula for Markup:" : "Use the formula for Discount:") + FORMULA + "\r" + values;
    const char unknown = kinds[static_cast<std::size_t>(TIPE - 1)];
    answerFor(unknown);
    INSTRUCTIONS = "Substitute and solve the formula for " + std::string(1, unknown);
    if (TIPE == 3) INSTRUCTIONS += ". Express r as a percent.";
}

namespace {

void line(const std::string& text) { steps::printLine(text); }
void cleanLine(const std::string& text) { line(signedClean(text)); }
void filteredLine(const std::string& text) { line(cleaned(text)); }
std::string real(double value) { return platform::Str(value); }

// The selling price from the two given values; the last message, which some levels show twice.
std::string sellingPricePlan(bool markup)
{
    const std::int32_t pct = X(0), given = X(1);
    const double r = pct / 100.0;
    const std::string letter = markup ? "C" : "R";
    const std::int32_t change = pct * given / 100;
    cleanLine("S=" + num(given) + num(markup ? given : -given) + "(" + real(r) + ")");
    steps::explain(" Substitute for r and " + letter + ", then solve for S.");
    cleanLine("S=" + num(given) + num(markup ? change : -change));
    steps::explain(" Note that " + num(pct) + "%=" + real(r));
    cleanLine("S=" + num(markup ? given + change : given - change));
    const std::string last = " Solve for S.";
    steps::explain(last);
    return last;
}

// The cost or the regular price; ends on the answer line without a message.
void basePricePlan(bool markup)
{
    const std::int32_t selling = X(2);
    const double r = X(0) / 100.0;
    const std::string letter = markup ? "C" : "R";
    const double signedRate = markup ? r : -r;
    cleanLine(num(selling) + "=" + letter + real(signedRate) + letter);
    steps::explain(" Substitute for r and S, then solve for " + letter + ".");
    cleanLine(num(selling) + "=1.00" + letter + real(signedRate) + letter);
    steps::explain(" Use a coefficient of 1 with " + letter + ".");
    cleanLine(num(selling) + "=" + real(1 + signedRate) + letter);
    steps::explain(" Combine the " + letter + " terms.");
    filteredLine(num(selling) + "\\" + real(1 + signedRate) + "=" + letter);
    steps::explain(" Divide by the coefficient of " + letter + ".");
    line(letter + "=" + ANS);
}

std::string ratePlan(bool markup)
{
    const std::int32_t selling = X(2), given = X(1);
    const std::string letter = markup ? "C" : "R";
    const std::int32_t coefficient = markup ? given : -given;
    cleanLine(num(selling) + "=" + num(given) + num(coefficient) + "r");
    steps::explain(" Substitute for S and " + letter + ", then solve for r.");
    cleanLine(num(selling) + num(-given) + "=" + num(coefficient) + "r");
    steps::explain(" Transpose.");
    cleanLine(num(selling - given) + "=" + num(coefficient) + "r");
    steps::explain(" Combine.");
    CENTER = "tab3";
    pbY = pbY0;
    filteredLine(num(selling - given) + "\\" + num(coefficient) + "=r");
    cleanLine(real(static_cast<double>(selling - given) / coefficient) + "=r");
    steps::explain(" Divide.");
    line("r=" + ANS);
    const std::string last = " Express your answer with the % sign.";
    steps::explain(last);
    return last;
}

}  // namespace

void howtoa802()
{
    const bool markup = level <= 4;
    const bool formulaLevel = level == 1 || level == 5;
    // The unknown: by type at the formula levels, by level at the word levels.
    const std::int32_t plan = formulaLevel ? TIPE : (level - 1) % 4;
    CENTER = "tab2";
    if (plan == 1) {
        const std::string last = sellingPricePlan(markup);
        if (formulaLevel || level == 2) steps::explain(last);
    } else if (plan == 2) {
        basePricePlan(markup);
        if (formulaLevel) steps::explain((markup ? "C=" : "R=") + ANS);
    } else if (plan == 3) {
        const std::string last = ratePlan(markup);
        if (formulaLevel) steps::explain(last);
    }
    steps::endSolution();
}

}  // namespace vovevez
