// Fboxprint: a label in the figure window, in the window's own scale and its own subset of the
// display notation, without word wrap. The degree mark, the end of a radicand, Delta and the "qu"
// letter pair are the problem box's own handlers; the radical sign is the boxes' bold one; the
// other codes draw differently here (fixed exponent sizes, relation signs at 18 points between
// two gaps, theta between blanks, colour markers red and black) and are this box's own. Only
// the characters of the last group get the radicand's overline.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "boxes/box_codes.h"
#include "boxes/figure_box.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "render/math_text_printer.h"
#include "render/shown_text.h"

namespace vovevez {

namespace {

using render::CodeHandler;
using render::MathTextPrinter;

constexpr platform::Color red = 255;
constexpr platform::Color black = 0;
constexpr double exponentSize = 12;
constexpr double closingSize = 7;
// Half the height of a fraction bar.
constexpr double halfBarTwips = 20;

// Whether the current character is the one of a one-character literal: asked of every character
// by every code group, so the literal is not measured each time.
template <std::size_t N>
bool is(const char (&code)[N])
{
    static_assert(N == 2, "a code is one character");
    return khr.size() == 1 && khr[0] == code[0];
}

// Down the window by `amount` scale units, whichever way its scale counts.
void moveDown(MathTextPrinter& p, double amount)
{
    auto& box = p.box();
    box.CurrentY += box.ScaleHeight() < 0 ? -amount : amount;
}

// "R" turns the text red and "D" black while colour codes are on; otherwise both are letters.
bool colourMarkers(MathTextPrinter& p)
{
    if (!is("R") && !is("D")) return false;
    if (Color == "yes") p.box().ForeColor = is("R") ? red : black;
    else p.put(khr);
    return true;
}



// Exponent on at 12 points and off at 7, whatever the label began with.
bool exponentSwitches(MathTextPrinter& p)
{
    if (is("\x1E")) p.box().FontSize = exponentSize;
    else if (is("\x1F")) p.box().FontSize = closingSize;
    else return false;
    return true;
}

// Subscript on: half a row of the size in force down, then 12 x FSF points; off: 16 x FSF
// points, then half a row of that size up.
bool subscriptSwitches(MathTextPrinter& p)
{
    auto& box = p.box();
    if (is("\x14")) {
        moveDown(p, 0.5 * p.TH("A"));
        box.FontSize = 12 * FSF;
    } else if (is("\x15")) {
        box.FontSize = 16 * FSF;
        moveDown(p, -0.5 * p.TH("A"));
    } else {
        return false;
    }
    return true;
}

// Any "q" that does not begin "qu" is theta, between two blanks, in the symbol font.
bool theta(MathTextPrinter& p)
{
    if (!is("q")) return false;
    p.saveFont();
    p.box().FontName = "symbol";
    p.put(" q ");
    p.restoreFont();
    return true;
}

// Pi in the symbol font at 0.9 of the size in force.
bool pi(MathTextPrinter& p)
{
    if (!is("\xD5")) return false;
    auto& box = p.box();
    const double size = box.FontSize;
    p.saveFont();
    box.FontName = "symbol";
    box.FontSize = 0.9 * size;
    p.put(khr);
    p.restoreFont();
    return true;
}

// Inside a radicand a line along the top of the row, as wide as the character, first.
bool anyCharacter(MathTextPrinter& p)
{
    if (RADical == 1) {
        const double x = p.box().CurrentX;
        const double y = p.box().CurrentY;
        p.straightLine(x, y, x + p.TW(khr), y);
    }
    p.put(khr);
    return true;
}

const std::vector<CodeHandler>& figureBoxCodes()
{
    static const std::vector<CodeHandler> table = {
        colourMarkers,
        render::codes::degreeSign,
        render::codes::plainSigns,
        render::codes::relationSignsAt18,
        exponentSwitches,
        subscriptSwitches,
        render::codes::quLetter,
        theta,
        pi,
        boxes::boldRadicalSign,
        render::codes::radicalEnd,
        render::codes::delta,
        anyCharacter,
    };
    return table;
}

// Prints one run with one blank appended, from the print position; the character after a "_"
// starts a new line at the window's left edge.
void printRun(MathTextPrinter& p, const std::string& run)
{
    boxes::printRunBreakingAtUnderscores(p, run, figureBoxCodes());
}

// The numerator over the denominator, the narrower centred under or over the wider, both from
// the entry position, and a bar 40 twips high centred on the top of the denominator's row, from
// the entry x to the farther end of the two rows. Widths and places stay in the window's scale.
void printFraction(MathTextPrinter& p)
{
    auto& box = p.box();
    const boxes::FractionRows rows = boxes::fractionRows([&p](const std::string& text) { return p.TW(text); });
    const double x0 = box.CurrentX;

    box.CurrentX = x0 + rows.numOffset;
    printRun(p, N);
    const double numeratorEnd = box.CurrentX;
    p.newLine();
    const double rowTop = box.CurrentY;
    box.CurrentX = x0 + rows.denOffset;
    printRun(p, D);
    const double denominatorEnd = box.CurrentX;
    const double halfBar = halfBarTwips / box.twipsFromScaleY(1);
    p.fillBox(x0, rowTop - halfBar, std::max(numeratorEnd, denominatorEnd), rowTop + halfBar, box.ForeColor);
}

}  // namespace

void Fboxprint()
{
    platform::FailureScope scope("Fboxprint", {{"v", v}, {"Color", Color}});
    const render::ShownTextScope shown(render::ShownIn::fbox, v, Color == "yes");
    auto& window = *FigureBox;
    // A text wrapped in backslashes prints without any.
    if (v.find('/') == std::string::npos && !v.empty() && v.front() == '\\' && v.back() == '\\') {
        w = "\\";
        delKHR();
    }

    render::RenderProfile profile;
    profile.roundPositions = false;
    render::PrintPositions at;
    MathTextPrinter p(window, profile, at);
    if (v.find('/') != std::string::npos) printFraction(p);
    else printRun(p, v);

    p.newLine();
    w = "";
    window.FontSize = closingSize;
}

}  // namespace vovevez
