// The answer picture's run printer and layout. The exponent and subscript switches, the end of a
// radicand and the degree mark are the problem box's own handlers at this picture's sizes; the
// other codes draw differently here (the radical sign at the size in force, signs padded with
// blanks, an overline under every character of a radicand) and are this picture's own.
#include "boxes/answer_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "boxes/box_codes.h"
#include "core/shared_state.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "render/kept_scalars.h"
#include "render/math_text_printer.h"
#include "render/scratch_copy.h"
#include "render/shown_text.h"
#include "render/statement_area.h"
#include "render/word_hyphen.h"

namespace vovevez::boxes {

namespace {

using render::CodeHandler;
using render::MathTextPrinter;

// A fraction or a centred line is centred in the width of these words.
const std::string centringText = "THE ANSWER IS";

// The printer of one call, with the style its own handlers read.
class AnswerPrinter : public MathTextPrinter {
public:
    AnswerPrinter(platform::DrawingSurface& box, const render::RenderProfile& profile, render::PrintPositions& at,
                  const AnswerPictureStyle& style)
        : MathTextPrinter(box, profile, at), style(style)
    {
    }
    const AnswerPictureStyle& style;
};

const AnswerPictureStyle& styleOf(MathTextPrinter& p) { return static_cast<AnswerPrinter&>(p).style; }

// Whether the current character is the one of a one-character literal: asked of every character
// by every code group, so the literal is not measured each time.
template <std::size_t N>
bool is(const char (&code)[N])
{
    static_assert(N == 2, "a code is one character");
    return khr.size() == 1 && khr[0] == code[0];
}

// Under every character of a radicand, after it is printed: a band 20 twips high, from the
// character's left edge to 20 twips before where it ended. The print position ends in whole
// twips.
void overline(MathTextPrinter& p, const std::string& measured)
{
    if (RADical != 1) return;
    auto& box = p.box();
    x1 = platform::CLng(box.CurrentX);
    y1 = platform::CLng(box.CurrentY);
    W1 = platform::CInt(p.TW(measured));
    p.fillBox(x1 - 20, y1 + 20, x1 - W1, y1 + 40, box.ForeColor);
    box.CurrentX = x1;
    box.CurrentY = y1;
}

void printOverlined(MathTextPrinter& p, const std::string& text)
{
    p.put(text);
    overline(p, text);
}

// The backslash as "/", braces as square brackets (never overlined), the hard blank as a blank,
// and "+" and "-" with a blank on each side, except a hyphen between two words.
bool replacedSigns(MathTextPrinter& p)
{
    if (is("\\")) {
        printOverlined(p, "/");
    } else if (is("{")) {
        p.put("[");
    } else if (is("}")) {
        p.put("]");
    } else if (is("`")) {
        p.put(" ");
        overline(p, styleOf(p).hardBlankBarAsGrave ? "`" : " ");
    } else if (is("-") && render::isWordHyphen(v3, i, nullptr)) {
        printOverlined(p, khr);
    } else if (is("-") || is("+")) {
        printOverlined(p, " " + khr + " ");
    } else {
        return false;
    }
    return true;
}

// The degree mark; its overline is as wide as the "*" it stands for.
bool degreeSign(MathTextPrinter& p)
{
    if (!render::codes::degreeSign(p)) return false;
    overline(p, khr);
    return true;
}

// "[": the radical sign at the size in force, then the text size for the radicand.
bool radicalSign(MathTextPrinter& p)
{
    if (!boldRadicalSign(p)) return false;
    p.box().FontSize = styleOf(p).textSize;
    return true;
}

// Less-or-equal, greater-or-equal, infinity, not-equal and union in the symbol font at the size
// in force, and pi at 0.8 of it, each overlined as drawn. Where pi is lowered, the row itself
// comes back after it.
bool symbols(MathTextPrinter& p)
{
    const bool pi = is("\xD5");
    if (!pi && !is("\xA3") && !is("\xB3") && !is("\xA5") && !is("\xB9") && !is("\xC8")) return false;
    auto& box = p.box();
    p.saveFont();
    box.FontName = "symbol";
    const bool lowered = pi && styleOf(p).lowerPi;
    if (pi) box.FontSize = 0.8 * prevFONTsize;
    if (lowered) {
        prevY = box.CurrentY;
        box.CurrentY = box.CurrentY + 0.05 * box.CurrentY;
    }
    printOverlined(p, khr);
    if (lowered) box.CurrentY = prevY.num();
    p.restoreFont();
    return true;
}

bool anyCharacter(MathTextPrinter& p)
{
    printOverlined(p, khr);
    return true;
}

const std::vector<CodeHandler>& answerPictureCodes()
{
    static const std::vector<CodeHandler> table = {
        replacedSigns,
        degreeSign,
        render::codes::subscriptSwitches,
        render::codes::exponentSwitches,
        radicalSign,
        render::codes::radicalEnd,
        symbols,
        anyCharacter,
    };
    return table;
}

// Prints one run (the numerator, the denominator or the whole text) from the print position,
// with one blank appended and word wrap at blanks; a wrapped line starts at the left edge with
// the blank. The last blank has no word after it and never wraps.
void printRun(AnswerPrinter& p, const std::string& run)
{
    auto& box = p.box();
    const double wrapWidth = p.style.wrapAtOuterWidth ? p.profile().outerWidth : box.ScaleWidth();
    v3 = run + " ";
    const auto last = static_cast<std::int32_t>(v3.size());
    const auto& codes = answerPictureCodes();
    for (i = 1; i <= last; ++i) {
        khr = platform::Mid(v3, i, 1);
        if (khr == " ") {
            const auto next = v3.find(' ', static_cast<std::size_t>(i));
            if (next != std::string::npos) {
                const std::string word = v3.substr(static_cast<std::size_t>(i), next + 1 - static_cast<std::size_t>(i));
                if (wrapWidth - box.CurrentX < p.TW(word + "AAA")) p.newLine();
            }
        }
        for (CodeHandler handler : codes) {
            if (handler(p)) break;
        }
    }
}

// Where a text `width` wide starts to be centred in the width of the centring words.
std::int32_t centredStart(AnswerPrinter& p, std::int32_t width)
{
    k1 = platform::CLng((platform::CLng(p.TW(centringText)) - width) / 2.0);
    if (p.style.keepInsideLeftEdge && k1 < 0) k1 = 0;
    return k1;
}

// The numerator over the denominator, each centred over the other, the pair centred in the width
// of the centring words, with a bar 40 twips high between the rows that reaches past the longer
// row's appended blank.
void printFraction(AnswerPrinter& p)
{
    auto& box = p.box();
    const FractionRows rows =
        fractionRows([&p](const std::string& text) { return static_cast<double>(platform::CLng(p.TW(text))); });
    numWidth = platform::CLng(rows.numWidth);
    denWidth = platform::CLng(rows.denWidth);
    const double numOffset = rows.numOffset, denOffset = rows.denOffset;
    k2 = std::max(numWidth, denWidth);
    const std::int32_t left = centredStart(p, k2);

    box.CurrentX = left + numOffset;
    box.CurrentY = 0;
    printRun(p, N);
    const double numeratorEnd = box.CurrentX;
    p.newLine();
    fractionBAR = platform::CLng(box.CurrentY);
    box.CurrentX = left + denOffset;
    printRun(p, D);
    const double denominatorEnd = box.CurrentX;
    p.fillBox(left, fractionBAR - 20, std::max(numeratorEnd, denominatorEnd), fractionBAR + 20, box.ForeColor);
    numWidth = platform::CLng(numeratorEnd);
    denWidth = platform::CLng(denominatorEnd);
    fractionBAR = platform::CLng(std::max(numeratorEnd, denominatorEnd));
}

void printLine(AnswerPrinter& p)
{
    auto& box = p.box();
    box.CurrentX = 0;
    if (p.style.centreOneLine) {
        numWidth = platform::CLng(p.TW(withoutExponentSwitches(v)));
        box.CurrentX = centredStart(p, numWidth);
    }
    printRun(p, v);
}

}  // namespace

namespace {

// Draws the text in `v` on `surface`, whose words wrap against `outerWidth` where the style says so.
void drawOn(platform::DrawingSurface& surface, double outerWidth, const AnswerPictureStyle& style)
{
    render::RenderProfile profile;
    profile.normalSize = style.textSize;
    profile.smallSize = style.scriptSize;
    profile.sizesFollowFSF = false;
    profile.outerWidth = outerWidth;
    render::PrintPositions at;
    AnswerPrinter p(surface, profile, at, style);
    if (v.find('/') != std::string::npos) printFraction(p);
    else printLine(p);

    p.newLine();
    w = "";
    surface.FontSize = style.closingSize;
    RADical = 0;
}

}  // namespace

void drawAnswerPicture(platform::PictureBox& box, const AnswerPictureStyle& style)
{
    drawOn(box, box.width(), style);
}

AnswerReach answerPictureReach(const platform::PictureBox& box, double outerWidth, const AnswerPictureStyle& style)
{
    const render::KeptScalars kept;
    static render::ScratchCopy scratch;
    const std::size_t first = scratch.takeOver(box);
    // The answer is drawn from where the box's pen stands, as on the box itself.
    scratch.CurrentX = box.CurrentX;
    scratch.CurrentY = box.CurrentY;
    drawOn(scratch, outerWidth, style);
    kept.restore();
    AnswerReach reach;
    bool any = false;
    for (const render::Area& area : render::areasOf(scratch.drawRecord(), first)) {
        reach.left = any ? std::min(reach.left, area.left) : area.left;
        reach.right = any ? std::max(reach.right, area.right) : area.right;
        reach.bottom = any ? std::max(reach.bottom, area.bottom) : area.bottom;
        any = true;
    }
    return reach;
}

}  // namespace vovevez::boxes

namespace vovevez {

// The answer picture keeps the box's own size up to the first size code, sets 12 points for
// scripts and 7 after them, centres a single line like a fraction, wraps against the inside of
// the box and lowers pi on the rows below the first.
void pixboxprintOn(platform::PictureBox& box)
{
    platform::FailureScope scope("pixboxprint", {{"v", v}});
    const render::ShownTextScope shown(render::ShownIn::pixbox, v, false);
    box.Cls();
    boxes::AnswerPictureStyle style;
    style.textSize = 7;
    style.scriptSize = 12;
    style.closingSize = 7;
    style.centreOneLine = true;
    style.keepInsideLeftEdge = true;
    style.wrapAtOuterWidth = false;
    style.lowerPi = true;
    style.hardBlankBarAsGrave = true;
    boxes::drawAnswerPicture(box, style);
}

}  // namespace vovevez
