// The inline codes of the display notation, one small handler per code group. Each handler both
// moves the pen and draws, through the surface's own Print, so what a run measures and what it
// draws are one and the same operation. The table's order is the order in which the codes are
// tested; the last group prints any character as itself.
#include <string>

#include "core/shared_state.h"
#include "platform/runtime.h"
#include "render/math_text_printer.h"
#include "render/word_hyphen.h"

namespace vovevez::render {

namespace {

constexpr platform::Color black = 0;
constexpr platform::Color red = 255;
constexpr platform::Color blue = 16711680;
constexpr platform::Color green = 3329330;

std::string nextCharacter() { return platform::Mid(v3, i + 1, 1); }
// Whether the current character is the one of a one-character literal: asked of every character
// by every code group, so the literal is not measured each time.
template <std::size_t N>
bool is(const char (&code)[N])
{
    static_assert(N == 2, "a code is one character");
    return khr.size() == 1 && khr[0] == code[0];
}

// Prints the current character with the overline and highlight steps before it.
void plain(MathTextPrinter& p, const std::string& text)
{
    p.radicalBar();
    p.highlight();
    p.put(text);
}

// "(!" and ")!": the two pieces of a tall parenthesis over the numerator and denominator rows.
void tallLeftParenthesis(MathTextPrinter& p)
{
    auto& box = p.box();
    auto& at = p.at();
    p.pbxNUM = platform::CLng(box.CurrentX);
    prevFONTname = box.FontName;
    box.FontName = "symbol";
    box.CurrentY = at.pbyNUM;
    p.RightParenNumY = platform::CLng(box.CurrentY);
    p.PBamt3 = platform::CInt(box.CurrentY);
    p.put("\xE6");
    box.CurrentX = p.pbxNUM;
    box.CurrentY = at.pbyDEN;
    p.RightParenDenY = platform::CLng(box.CurrentY);
    p.PBamt2 = platform::CInt(box.CurrentY);
    p.put("\xE8");
    box.FontName = prevFONTname;
    box.CurrentY = at.pbyNUM;
    p.PBamt = platform::CInt((p.PBamt2 + p.PBamt3) / 2.0);
    const double x = p.pbxNUM + 25 * FSF;
    p.straightLine(x, p.PBamt + 100 * FSF, x, p.PBamt + 200 * FSF);
    p.put(" ");
}

void tallRightParenthesis(MathTextPrinter& p)
{
    auto& box = p.box();
    prevFONTname = box.FontName;
    box.FontName = "symbol";
    p.pbxNUM = platform::CLng(box.CurrentX);
    box.CurrentY = p.RightParenDenY;
    p.put("\xF8");
    box.CurrentX = p.pbxNUM;
    box.CurrentY = p.RightParenNumY;
    p.put("\xF6");
    box.FontName = prevFONTname;
    const double x = p.pbxNUM + 100 * FSF;
    p.straightLine(x, p.PBamt + 100 * FSF, x, p.PBamt + 200 * FSF);
}

bool parentheses(MathTextPrinter& p)
{
    if (!is("(") && !is(")")) return false;
    if (nextCharacter() == "!") {
        if (is("(")) tallLeftParenthesis(p);
        else tallRightParenthesis(p);
        ++i;
        return true;
    }
    p.radicalBar();
    p.put(khr);
    return true;
}

// "R" opens a colour span ("Rb" blue, "Rg" green, "RX" hidden, "R!" highlighted, "R" red) and
// "D" closes it, while colour codes are on; otherwise both are letters.
bool colourSpans(MathTextPrinter& p)
{
    auto& box = p.box();
    if (is("R")) {
        if (Color != "yes") {
            plain(p, khr);
            return true;
        }
        const std::string code = nextCharacter();
        if (code == "X") box.ForeColor = box.BackColor;
        else if (code == "b") box.ForeColor = blue;
        else if (code == "g") box.ForeColor = green;
        else if (code == "!") HighLite = "yes";
        else box.ForeColor = red;
        if (code == "X" || code == "b" || code == "g" || code == "!") ++i;
        return true;
    }
    if (is("D")) {
        if (Color == "yes") {
            box.ForeColor = black;
            HighLite = "";
        } else {
            p.highlight();
            p.put(khr);
        }
        return true;
    }
    return false;
}

// Blanks that never wrap: the hard blank (grave accent) and "#"; ";" prints nothing.
bool hardBlanks(MathTextPrinter& p)
{
    if (is("`")) {
        plain(p, " ");
        return true;
    }
    if (is("#")) {
        p.highlight();
        p.put(" ");
        return true;
    }
    return is(";");
}

}  // namespace

namespace codes {

// Exponent on and off: the smaller text keeps the row's top, so it sits high.
bool exponentSwitches(MathTextPrinter& p)
{
    if (is("\x1E")) p.setExponentOnSize();
    else if (is("\x1F")) p.setExponentOffSize();
    else return false;
    return true;
}

// Subscript on and off: half a row of the size in force down, and exactly back.
bool subscriptSwitches(MathTextPrinter& p)
{
    auto& box = p.box();
    if (is("\x14")) {
        box.CurrentY += 0.5 * p.TH("A");
        p.setSmallSize();
    } else if (is("\x15")) {
        p.setNormalSize();
        box.CurrentY -= 0.5 * p.TH("A");
    } else {
        return false;
    }
    return true;
}

// The subscript that returns to the row it left (characters 28 and 29).
bool rowSubscriptSwitches(MathTextPrinter& p)
{
    auto& box = p.box();
    if (is("\x1C")) {
        p.at().pbY = p.fix(box.CurrentY);
        box.CurrentY = p.at().pbY + 0.5 * p.TH("A");
        p.setSmallSize();
    } else if (is("\x1D")) {
        p.setNormalSize();
        box.CurrentY = p.at().pbY;
    } else {
        return false;
    }
    return true;
}

// Character 232: the next print zone.
bool printZone(MathTextPrinter& p)
{
    if (!is("\xE8")) return false;
    p.box().Print("", platform::PrintEnd::NextZone);
    return true;
}

bool radicalEnd(MathTextPrinter&)
{
    if (!is("]")) return false;
    RADical = 0;
    return true;
}

// "*" is the degree mark of the box's own font.
bool degreeSign(MathTextPrinter& p)
{
    if (!is("*")) return false;
    p.put("\xBA");
    return true;
}

// Omega, raised a little.
bool omega(MathTextPrinter& p)
{
    if (!is("\xDB")) return false;
    auto& box = p.box();
    p.saveFont();
    box.FontName = "symbol";
    p.at().pbY = p.fix(box.CurrentY);
    box.CurrentY = p.at().pbY - 0.1 * p.TH("A");
    p.put("w");
    p.restoreFont();
    box.CurrentY = p.at().pbY;
    return true;
}

bool delta(MathTextPrinter& p)
{
    if (!is("\xA8")) return false;
    p.saveFont();
    p.box().FontName = "symbol";
    p.put("D");
    p.restoreFont();
    return true;
}

// A "q" before a "u" is the letter ("equation"); any other "q" is theta.
bool quLetter(MathTextPrinter& p)
{
    if (!is("q") || nextCharacter() != "u") return false;
    p.put("q");
    return true;
}

// The backslash as "/", "=" with a blank after it, the grave accent (the hard blank) as a blank:
// how the boxes that print plain labels and cells show those three.
bool plainSigns(MathTextPrinter& p)
{
    if (is("\\")) p.put("/");
    else if (is("=")) p.put("= ");
    else if (is("`")) p.put(" ");
    else return false;
    return true;
}

// "<", ">", less-or-equal, greater-or-equal and not-equal in the symbol font at 18 points, with
// 0.4 of a dot's width before and 0.6 after.
bool relationSignsAt18(MathTextPrinter& p)
{
    if (!is("<") && !is(">") && !is("\xA3") && !is("\xB3") && !is("\xB9")) return false;
    auto& box = p.box();
    p.saveFont();
    box.FontName = "symbol";
    box.FontSize = 18;
    box.CurrentX += 0.4 * p.TW(".");
    p.put(khr);
    box.CurrentX += 0.6 * p.TW(".");
    p.restoreFont();
    return true;
}

}  // namespace codes

namespace {

// "[" draws the radical sign (with a small root index after "@", "#", "$" or "%") and starts the
// overline.
bool radicalSign(MathTextPrinter& p)
{
    auto& box = p.box();
    if (!is("[")) return false;
    tempX0 = box.CurrentX;
    tempY0 = box.CurrentY;
    prevFONTname = box.FontName;
    box.FontName = "symbol";
    p.setRadicalSize();
    p.put("\xD6");
    // The radicand starts where the sign ends, also after an index drawn over the sign.
    const double radicandX = box.CurrentX;
    box.FontName = prevFONTname;
    p.setNormalSize();
    RADical = 1;
    w = nextCharacter();
    static const std::string marks = "@#$%";
    const auto mark = w.empty() ? std::string::npos : marks.find(w);
    if (mark != std::string::npos) {
        box.CurrentX = tempX0 + 0.3 * p.TW(" ");
        box.CurrentY = tempY0 - 0.2 * p.TH("`");
        ++i;
        p.setSmallSize();
        p.put(std::to_string(mark + 2));
        p.setNormalSize();
        box.CurrentX = radicandX;
        box.CurrentY = tempY0;
    }
    return true;
}

// Characters drawn as another: the backslash and 221 as "/", braces as square brackets.
bool replacedSigns(MathTextPrinter& p)
{
    if (is("\\") || is("\xDD")) khr = "/";
    else if (is("{")) khr = "[";
    else if (is("}")) khr = "]";
    else return false;
    plain(p, khr);
    return true;
}

// Symbol-font and dingbat characters: division sign, multiplication dot, the composition sign,
// theta, union and pi.
bool symbols(MathTextPrinter& p)
{
    auto& box = p.box();
    auto& at = p.at();
    if (is("\xB8")) {
        p.saveFont();
        box.FontName = "symbol";
        at.pbY = p.fix(box.CurrentY);
        p.put(" \xB8 ");
        p.restoreFont();
        box.CurrentY = at.pbY;
    } else if (is("\xB7")) {
        p.saveFont();
        box.FontName = "symbol";
        at.pbY = p.fix(box.CurrentY);
        box.CurrentY = at.pbY - 0.1 * p.TH("A");
        p.highlight();
        p.put("\xB7");
        p.restoreFont();
        box.CurrentY = at.pbY;
    } else if (is("\xFA")) {
        p.saveFont();
        box.FontName = "wingdings";
        p.put("\xFA");
        p.restoreFont();
    } else if (is("q")) {
        p.saveFont();
        box.FontName = "symbol";
        box.CurrentX += p.TW("!");
        box.CurrentY -= 0.1 * p.TH("-");
        p.put("q");
        box.CurrentY += 0.1 * p.TH("-");
        p.restoreFont();
    } else if (is("\xC8") || is("\xD5")) {
        p.saveFont();
        box.FontSize = 0.8 * box.FontSize;
        box.FontName = "symbol";
        p.put(khr);
        p.restoreFont();
    } else {
        return false;
    }
    return true;
}

// Relation signs of the symbol font (less-or-equal, greater-or-equal, infinity, not-equal) and
// the plain "+" and "-", each with a little room on both sides; a hyphen between two words is no
// sign and stands close to its letters.
bool paddedSigns(MathTextPrinter& p)
{
    auto& box = p.box();
    const bool relation = is("\xA3") || is("\xB3") || is("\xA5") || is("\xB9");
    if (!relation && !is("-") && !is("+")) return false;
    if (is("-") && isWordHyphen(v3, i, Color == "yes" ? "Xbg!" : nullptr)) {
        plain(p, khr);
        return true;
    }
    if (relation) {
        prevFONTname = box.FontName;
        box.FontName = "symbol";
    }
    p.radicalBar();
    box.CurrentX += 0.4 * p.TW(".");
    p.radicalBar();
    p.highlight();
    p.put(khr);
    p.radicalBar();
    box.CurrentX += (is("+") ? 0.4 : 0.6) * p.TW(".");
    if (relation) {
        box.FontName = prevFONTname;
        p.setNormalSize();
    }
    return true;
}

// Character 13: a new row inside the run, two blanks in from the left edge.
bool lineBreak(MathTextPrinter& p)
{
    if (!is("\r")) return false;
    auto& box = p.box();
    auto& at = p.at();
    p.highlight();
    p.newLine();
    p.put("  ");
    if (CENTER == "tab3") box.CurrentX = at.pbX;
    at.pbY = p.fix(box.CurrentY);
    at.pbyNUM = at.pbY;
    at.pbySIGN = p.fix(at.pbY + 0.5 * at.PBOXTH);
    at.pbyDEN = at.pbY + at.PBOXTH;
    p.radicalBar();
    return true;
}

bool anyCharacter(MathTextPrinter& p)
{
    plain(p, khr);
    return true;
}

}  // namespace

const std::vector<CodeHandler>& runCodeHandlers()
{
    static const std::vector<CodeHandler> table = {
        parentheses,
        colourSpans,
        hardBlanks,
        codes::exponentSwitches,
        codes::subscriptSwitches,
        codes::rowSubscriptSwitches,
        codes::printZone,
        codes::radicalEnd,
        radicalSign,
        replacedSigns,
        codes::degreeSign,
        codes::omega,
        codes::delta,
        codes::quLetter,
        symbols,
        paddedSigns,
        lineBreak,
        anyCharacter,
    };
    return table;
}

}  // namespace vovevez::render
