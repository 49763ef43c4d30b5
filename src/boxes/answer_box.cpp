// The answer box: the correct answer, shown in its frame beside the answer entry. The box is
// widened for a long answer and draws one stacked fraction at most, with a small subset of the
// display notation. The exponent and subscript switches, the end of a radicand and the degree
// mark are the problem box's own handlers at this box's sizes; the other codes draw differently
// here (the radical sign at the size in force, signs padded with blanks, an overline under every
// character of a radicand) and are this box's own.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "boxes/box_codes.h"
#include "boxes/box_renderers.h"
#include "core/shared_state.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "render/math_text_printer.h"

namespace vovevez {

namespace {

using render::CodeHandler;
using render::MathTextPrinter;

constexpr double textSize = 12;
constexpr double smallSize = 8;
constexpr double closingSize = 14;
constexpr double frameAllowance = 500;
// A fraction is centred in the width of these words.
const std::string centringText = "THE ANSWER IS";

bool is(const char* code) { return khr == code; }

// Under every character of a radicand, after it is printed: a band 20 twips high, from the
// character's left edge to 20 twips before where it ended. The print position ends in whole
// twips.
void overline(MathTextPrinter& p, const std::string& printed)
{
    if (RADical != 1) return;
    auto& box = p.box();
    x1 = platform::CLng(box.CurrentX);
    y1 = platform::CLng(box.CurrentY);
    W1 = platform::CInt(p.TW(printed));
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
// and "+" and "-" with a blank on each side.
bool replacedSigns(MathTextPrinter& p)
{
    if (is("\\")) printOverlined(p, "/");
    else if (is("{")) p.put("[");
    else if (is("}")) p.put("]");
    else if (is("`")) printOverlined(p, " ");
    else if (is("-") || is("+")) printOverlined(p, " " + khr + " ");
    else return false;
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
    if (!boxes::boldRadicalSign(p)) return false;
    p.box().FontSize = textSize;
    return true;
}

// Less-or-equal, greater-or-equal, infinity, not-equal and union in the symbol font at the size
// in force, and pi at 0.8 of it, each overlined as drawn.
bool symbols(MathTextPrinter& p)
{
    const bool pi = is("\xD5");
    if (!pi && !is("\xA3") && !is("\xB3") && !is("\xA5") && !is("\xB9") && !is("\xC8")) return false;
    auto& box = p.box();
    p.saveFont();
    box.FontName = "symbol";
    if (pi) box.FontSize = 0.8 * prevFONTsize;
    printOverlined(p, khr);
    p.restoreFont();
    return true;
}

bool anyCharacter(MathTextPrinter& p)
{
    printOverlined(p, khr);
    return true;
}

const std::vector<CodeHandler>& answerBoxCodes()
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
// with one blank appended and word wrap at blanks against the box's outer width; a wrapped line
// starts at the left edge with the blank.
void printRun(MathTextPrinter& p, const std::string& run)
{
    auto& box = p.box();
    v3 = run + " ";
    const auto last = static_cast<std::int32_t>(v3.size());
    const auto& codes = answerBoxCodes();
    for (i = 1; i <= last; ++i) {
        khr = platform::Mid(v3, i, 1);
        if (khr == " ") {
            const auto next = v3.find(' ', static_cast<std::size_t>(i));
            if (next != std::string::npos) {
                const std::string word = v3.substr(static_cast<std::size_t>(i), next + 1 - static_cast<std::size_t>(i));
                if (p.profile().outerWidth - box.CurrentX < p.TW(word + "AAA")) p.newLine();
            }
        }
        for (CodeHandler handler : codes) {
            if (handler(p)) break;
        }
    }
}

// The numerator over the denominator, each centred over the other, the pair centred in the width
// of the centring words, with a bar 40 twips high between the rows that reaches past the longer
// row's appended blank.
void printFraction(MathTextPrinter& p)
{
    auto& box = p.box();
    const boxes::FractionRows rows =
        boxes::fractionRows([&p](const std::string& text) { return static_cast<double>(platform::CLng(p.TW(text))); });
    numWidth = platform::CLng(rows.numWidth);
    denWidth = platform::CLng(rows.denWidth);
    const double numOffset = rows.numOffset, denOffset = rows.denOffset;
    X0 = platform::CLng((platform::CLng(p.TW(centringText)) - std::max(numWidth, denWidth)) / 2.0);

    box.CurrentX = X0 + numOffset;
    box.CurrentY = 0;
    printRun(p, N);
    const double numeratorEnd = box.CurrentX;
    p.newLine();
    fractionBAR = platform::CLng(box.CurrentY);
    box.CurrentX = X0 + denOffset;
    printRun(p, D);
    const double denominatorEnd = box.CurrentX;
    p.fillBox(X0, fractionBAR - 20, std::max(numeratorEnd, denominatorEnd), fractionBAR + 20, box.ForeColor);
}

}  // namespace

void ansboxprintOn(platform::PictureBox& ansbox, platform::Frame& frame, const AnswerBoxWindow& window)
{
    platform::FailureScope scope("ansboxprint", {{"v", v}, {"ANS", ANS}});
    if (window.ClearAllSpecialKeys) window.ClearAllSpecialKeys();
    frame.setVisible(true);
    ansbox.setVisible(true);
    ansbox.FontSize = textSize;
    frame.setWidth(ansboxfW);
    ansbox.setWidth(ansboxW);

    frame.setLeft(window.SboxFrame.left());
    if (window.graph.isVisible()) {
        window.CheckMYgraph.setVisible(false);
        if (window.SBOX.isVisible()) frame.setLeft(window.SboxFrame.left());
        else frame.setLeft(window.pbox.width() - ansbox.width());
    }

    // A long answer widens the box, unless it is a fraction.
    if (ANS.find('/') == std::string::npos) {
        const double answerWidth = ansbox.TextWidth(ANS);
        if (answerWidth > ansbox.width()) {
            ansbox.setWidth(answerWidth);
            frame.setWidth(ansbox.width() + frameAllowance);
        }
    }

    if (v.empty()) {
        MESSAGE = "";
        window.HELP.setZOrder(1);
        frame.setVisible(false);
        return;
    }

    ansbox.setZOrder(0);
    ansbox.Cls();
    window.graph.setEnabled(false);

    render::RenderProfile profile;
    profile.normalSize = textSize;
    profile.smallSize = smallSize;
    profile.sizesFollowFSF = false;
    profile.outerWidth = ansbox.width();
    render::PrintPositions at;
    MathTextPrinter p(ansbox, profile, at);
    if (v.find('/') != std::string::npos) {
        printFraction(p);
    } else {
        ansbox.CurrentX = 0;
        printRun(p, v);
    }

    p.newLine();
    w = "";
    ansbox.FontSize = closingSize;
    RADical = 0;
}

}  // namespace vovevez
