// The message box: one explanation of a worked solution, drawn with word wrap and its own subset
// of the display notation, then the step pause. The codes that mean here what they mean in the
// problem box (exponents, subscripts, the print zone, the end of a radicand, the degree mark,
// omega, Delta and the "qu" letter pair) go to the problem box's handlers; the rest are this box's
// own.
#include <cstdint>
#include <string>
#include <vector>

#include "boxes/box_codes.h"
#include "boxes/box_renderers.h"
#include "core/shared_state.h"
#include "lesson/stepping.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "render/math_text_printer.h"
#include "render/shown_text.h"
#include "render/word_hyphen.h"

namespace vovevez {

namespace {

using render::CodeHandler;
using render::MathTextPrinter;

constexpr platform::Color black = 0;
constexpr platform::Color red = 255;
constexpr platform::Color blue = 16711680;
constexpr platform::Color green = 32768;

// A text longer than this is drawn at 0.8 of the box's size.
constexpr std::size_t longText = 222;
constexpr double boxSize = 16;

// Whether the current character is the one of a one-character literal: asked of every character
// by every code group, so the literal is not measured each time.
template <std::size_t N>
bool is(const char (&code)[N])
{
    static_assert(N == 2, "a code is one character");
    return khr.size() == 1 && khr[0] == code[0];
}
std::string nextCharacter() { return platform::Mid(v3, i + 1, 1); }

// The bar over a radicand: a band 20 twips high near the top of the character's row, from 20
// twips left of the character to its right edge. The print position ends in whole twips.
void radicandBar(MathTextPrinter& p)
{
    if (RADical != 1) return;
    auto& box = p.box();
    x1 = platform::CLng(box.CurrentX);
    y1 = platform::CLng(box.CurrentY);
    W1 = platform::CInt(p.TW(khr));
    p.fillBox(x1 - 20, y1 + 20, x1 + W1, y1 + 40, box.ForeColor);
    box.CurrentX = x1;
    box.CurrentY = y1;
}

// With colour codes on, "R" opens a span ("RX" hidden, "Rb" blue, "Rr" red, "R" before anything
// else green) and "D" returns to black; otherwise both are letters.
bool colourSpans(MathTextPrinter& p)
{
    auto& box = p.box();
    if (is("R")) {
        if (Color != "yes") {
            p.put("R");
            return true;
        }
        const std::string code = nextCharacter();
        if (code == "X") box.ForeColor = box.BackColor;
        else if (code == "b") box.ForeColor = blue;
        else if (code == "r") box.ForeColor = red;
        else box.ForeColor = green;
        if (code == "X" || code == "b" || code == "r") ++i;
        return true;
    }
    if (is("D")) {
        if (Color == "yes") box.ForeColor = black;
        else p.put("D");
        return true;
    }
    return false;
}

// Signs drawn as other text: the backslash as "/", "=" and "-" with a blank after them (not a
// hyphen between two words), the hard blank as a blank.
bool spacedSigns(MathTextPrinter& p)
{
    if (is("\\")) p.put("/");
    else if (is("=")) p.put("= ");
    else if (is("`")) p.put(" ");
    else if (is("-")) p.put(render::isWordHyphen(v3, i, Color == "yes" ? "Xbr" : nullptr) ? "-" : "- ");
    else return false;
    return true;
}

// Less-or-equal, greater-or-equal, not-equal and union: the symbol font at 12 points with a
// little room on both sides.
bool relationSigns(MathTextPrinter& p)
{
    if (!is("\xA3") && !is("\xB3") && !is("\xB9") && !is("\xC8")) return false;
    auto& box = p.box();
    p.saveFont();
    box.FontName = "symbol";
    box.FontSize = 12;
    box.CurrentX += 0.4 * p.TW(".");
    p.put(khr);
    box.CurrentX += 0.6 * p.TW(".");
    p.restoreFont();
    return true;
}

// Theta between two blanks and the composition sign; both come back at the saved size times the
// font scale.
bool thetaAndComposition(MathTextPrinter& p)
{
    const bool theta = is("q");
    if (!theta && !is("\xFA")) return false;
    auto& box = p.box();
    p.saveFont();
    box.FontName = theta ? "symbol" : "wingdings";
    p.put(theta ? " q " : "\xFA");
    box.FontName = prevFONTname;
    box.FontSize = prevFONTsize * FSF;
    return true;
}

// Pi a little smaller, the division sign, and infinity raised and enlarged.
bool symbols(MathTextPrinter& p)
{
    auto& box = p.box();
    if (is("\xD5")) {
        p.saveFont();
        box.FontName = "symbol";
        box.FontSize = 0.9 * box.FontSize;
        p.put("\xD5");
        p.restoreFont();
    } else if (is("\xB8")) {
        prevFONTname = box.FontName;
        box.FontName = "symbol";
        p.put("\xB8");
        box.FontName = prevFONTname;
    } else if (is("\xA5")) {
        p.saveFont();
        box.FontName = "symbol";
        Y0 = platform::CLng(box.CurrentY);
        mbY = Y0;
        box.CurrentY -= 0.3 * p.TH("A");
        box.FontSize = 1.3 * box.FontSize;
        p.put("\xA5");
        box.CurrentY = Y0;
        p.restoreFont();
    } else {
        return false;
    }
    return true;
}

// Any other character, with the radicand's bar under way; a carriage return is a new line that
// starts two blanks in.
bool anyCharacter(MathTextPrinter& p)
{
    radicandBar(p);
    if (is("\r")) {
        p.newLine();
        p.put("  ");
    } else {
        p.put(khr);
    }
    return true;
}

const std::vector<CodeHandler>& messageBoxCodes()
{
    static const std::vector<CodeHandler> table = {
        colourSpans,
        spacedSigns,
        render::codes::degreeSign,
        relationSigns,
        render::codes::exponentSwitches,
        render::codes::subscriptSwitches,
        render::codes::quLetter,
        thetaAndComposition,
        symbols,
        render::codes::omega,
        boxes::boldRadicalSign,
        render::codes::radicalEnd,
        render::codes::delta,
        render::codes::printZone,
        anyCharacter,
    };
    return table;
}

// At a blank: when the next word (raw, up to and including the blank after it) and "AAA" no
// longer fit in the box's outer width, a new line three blanks in.
void wrapBeforeWord(MathTextPrinter& p)
{
    const auto next = v3.find(' ', static_cast<std::size_t>(i));
    if (next == std::string::npos) return;
    const std::string word = v3.substr(static_cast<std::size_t>(i), next + 1 - static_cast<std::size_t>(i));
    auto& box = p.box();
    if (p.profile().outerWidth - box.CurrentX < p.TW(word + "AAA")) {
        p.newLine();
        box.CurrentX = p.TW("   ");
    }
}

}  // namespace

void MBOXprintOn(platform::PictureBox& mbox)
{
    platform::FailureScope scope("MBOXprint", {{"v", v}, {"Color", Color}});
    const render::ShownTextScope shown(render::ShownIn::mbox, v, Color == "yes");
    if (v.size() > longText) mbox.FontSize = 0.8 * mbox.FontSize;
    mbox.Cls();

    render::RenderProfile profile;
    profile.normalSize = boxSize;
    profile.smallSize = 14;
    profile.exponentsFollowFSF = false;
    profile.outerWidth = mbox.width();
    render::PrintPositions at;
    MathTextPrinter p(mbox, profile, at);

    // Two hard blanks indent the first line; the final blank gives the last word its wrap test.
    v3 = "``" + v + " ";
    const auto last = static_cast<std::int32_t>(v3.size());
    const auto& codes = messageBoxCodes();
    for (i = 1; i <= last; ++i) {
        khr = platform::Mid(v3, i, 1);
        if (khr == "_") {
            p.newLine();
            p.put("  ");
            continue;
        }
        if (khr == " ") wrapBeforeWord(p);
        for (CodeHandler handler : codes) {
            if (handler(p)) break;
        }
    }

    p.newLine();
    mbX = platform::CLng(mbox.CurrentX);
    mbY = platform::CLng(mbox.CurrentY);
    w = "";
    mbox.FontSize = boxSize;
    PAWS();
    Color = "";
}

}  // namespace vovevez
