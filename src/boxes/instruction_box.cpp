/*
 * Draws the instruction text into the lesson window's message box one character at a time.
 * iboxprint copies the text into the shared v, puts each character in the shared A and, unless it
 * is an underscore, hands it to drawCharacter, which prints it, changes the font or radicand
 * state, or passes a blank to wrapAtBlank. The helpers read v, A and RADical as shared state, so
 * these must be set before a helper runs. Fonts are saved in a single shared slot, so each save
 * must be restored before the next.
 */
#include "boxes/instruction_box.h"

#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "render/shown_text.h"
#include "render/word_hyphen.h"

namespace vovevez {

namespace {

using platform::PrintEnd;

void put(platform::PictureBox& box, const std::string& text) { box.Print(text, PrintEnd::Stay); }

// The bar over a radicand's character: 20 twips high near the top of the line, from 20 twips
// left of the character to its right end; the pen goes back under it.
void radicandBar(platform::PictureBox& box)
{
    if (RADical != 1) return;
    x1 = platform::CLng(box.CurrentX);
    y1 = platform::CLng(box.CurrentY);
    // Measured in the font in force, so a caller that prints in the symbol font switches to it
    // before calling; otherwise the bar would not match the sign's width.
    W1 = platform::CInt(box.TextWidth(A));
    box.Line(x1 - 20, y1 + 20, x1 + W1, y1 + 40, box.ForeColor, platform::LineStyle::FilledBox);
    box.CurrentX = x1;
    box.CurrentY = y1;
}

void saveName(platform::PictureBox& box) { prevFONTname = box.FontName; }
void saveNameAndSize(platform::PictureBox& box)
{
    prevFONTname = box.FontName;
    // Rounded to a whole number: 12 and 16 come back unchanged, but 9.6 would come back as 10.
    prevFONTsize = platform::CLng(box.FontSize);
}
void restoreName(platform::PictureBox& box) { box.FontName = prevFONTname; }
void restoreNameAndSize(platform::PictureBox& box)
{
    box.FontName = prevFONTname;
    box.FontSize = prevFONTsize;
}

// At a blank: the blank and the next word go on this line when they fit beside the type display,
// else a new line starts two blanks in.
void wrapAtBlank(platform::PictureBox& box, std::int32_t position)
{
    where = platform::InStr(position + 1, v, " ");
    // The word is measured with its leading blank: in "Find the x", the blank at position 5 gives
    // where = 9 and the four characters " the".
    WORD = platform::Mid(v, position, where - position);
    NEEDED = platform::CLng(box.TextWidth(WORD));
    Amt = LFface->TypesFrame.isVisible() ? LFface->TypesFrame.width() : 0;
    if (box.CurrentX + NEEDED <= box.width() - Amt) {
        put(box, " ");
    } else {
        box.Print();
        put(box, "  ");
    }
}

// One character of the instruction, by the first matching rule.
void drawCharacter(platform::PictureBox& box, std::int32_t position)
{
    // Unsigned, because a plain char may be signed, and codes such as 213 would then be negative
    // and match no branch.
    const unsigned char code = static_cast<unsigned char>(A[0]);
    const std::string next = platform::Mid(v, position + 1, 1);
    if (A == "*") {
        put(box, "\xBA");
    } else if (A == " ") {
        wrapAtBlank(box, position);
    } else if (code == 30) {
        box.FontSize = 12;
    } else if (code == 31) {
        box.FontSize = 16;
    } else if (A == "q" && next == "u") {
        // This case has to come before the plain "q" one, or "square" would show a theta.
        radicandBar(box);
        put(box, "q");
    } else if (A == "q") {
        saveNameAndSize(box);
        box.FontName = "symbol";
        put(box, " q ");
        restoreNameAndSize(box);
    } else if (A == "<" || A == ">" || code == 163 || code == 179 || code == 185) {
        saveName(box);
        box.FontName = "symbol";
        radicandBar(box);
        put(box, A);
        restoreName(box);
    } else if (A == "[") {
        saveName(box);
        box.FontName = "symbol";
        box.FontBold = true;
        put(box, "\xD6");
        restoreName(box);
        // Set after the sign is printed, so the bar starts with the next character and lasts until
        // "]".
        RADical = 1;
    } else if (A == "]") {
        RADical = 0;
    } else if (code == 168) {
        saveNameAndSize(box);
        box.FontName = "symbol";
        put(box, "D");
        restoreNameAndSize(box);
    } else if (code == 165 || code == 200) {
        saveNameAndSize(box);
        box.FontName = "symbol";
        box.FontSize = 7;
        put(box, A);
        restoreNameAndSize(box);
    } else if (code == 250) {
        saveNameAndSize(box);
        box.FontName = "wingdings";
        put(box, A);
        restoreNameAndSize(box);
    } else if (code == 213) {
        saveNameAndSize(box);
        box.FontName = "symbol";
        box.FontBold = true;
        radicandBar(box);
        put(box, A);
        restoreNameAndSize(box);
    } else if (A == "-" && render::isWordHyphen(v, position, nullptr)) {
        radicandBar(box);
        put(box, A);
    } else if (A == "-") {
        box.CurrentX += 0.6 * box.TextWidth(".");
        put(box, "-");
        box.CurrentX += 0.6 * box.TextWidth(".");
    } else if (A == "`") {
        radicandBar(box);
        put(box, " ");
    } else {
        radicandBar(box);
        put(box, A);
    }
}

}  // namespace

void iboxprint()
{
    platform::FailureScope scope("iboxprint", {{"INSTRUCTIONS", INSTRUCTIONS}});
    const render::ShownTextScope shown(render::ShownIn::ibox, INSTRUCTIONS, false);
    auto& box = LFface->Mbox;
    box.FontSize = 16;
    // The added blank ends the last word, so the search in wrapAtBlank finds one after it; the
    // loop stops at the original length and never draws it.
    v = INSTRUCTIONS + " ";
    const auto length = static_cast<std::int32_t>(INSTRUCTIONS.size());
    for (std::int32_t position = 1; position <= length; ++position) {
        A = platform::Mid(v, position, 1);
        if (A == "_") {
            box.Print();
            put(box, " ");
        } else {
            drawCharacter(box, position);
        }
    }
    box.CurrentX = 0;
    box.CurrentY = 0;
}

}  // namespace vovevez
