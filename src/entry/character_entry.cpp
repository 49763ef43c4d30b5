// Character entry: one typed character drawn on the active line of the answer box at the pen,
// and recorded in the line's answer text, glyph mirror and mode string.
#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "entry/answer_line.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"

namespace vovevez {

using entry::AnswerLine;
using entry::contains;

namespace {

bool holdsCapital(const std::string& text)
{
    for (char ch : text)
        if (ch >= 'A' && ch <= 'Z') return true;
    return false;
}

char modeCode(const AnswerLine& line)
{
    if (line.level == -1) return '9';
    if (line.level == 1) return line.radical == 1 ? '6' : '1';
    return line.radical == 1 ? '5' : '0';
}

void printChar(LessonForm& lf, const AnswerLine& line)
{
    if (line.text.size() >= kAnswerLineMax) return;
    auto& box = lf.SBOX;
    std::string c = stuCHR;
    if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z' && !holdsCapital(CPT)) c[0] = static_cast<char>(c[0] - 'A' + 'a');
    if (c.size() == 1 && entry::isSymbolFontChar(c[0])) box.FontName = "symbol";
    const double width = box.TextWidth(c);
    NEEDED = platform::CLng(width);
    makeRoomAtPen(width, line.numerator);

    line.modes += modeCode(line);
    KOLOR = box.BackColor;
    ERASEcursor();
    lastCHRX = static_cast<float>(box.CurrentX);
    box.Print(c, platform::PrintEnd::Stay);

    // A "/" in an answer without fractions is stored as "\" (the "/" stays drawn). The mirror
    // keeps the glyph as drawn, so that deletion wipes exactly that glyph.
    const std::string stored = (c == "/" && !contains(CPT, "/")) ? "\\" : c;
    line.mirror += c;
    line.text += stored;

    // Under a radical the character gets its overline segment, from whole twips; the pen keeps
    // its exact place after the character, where deletion will look for the character's end.
    if (line.radical == 1) {
        const double x = box.CurrentX;
        const double y = box.CurrentY;
        const double x1 = platform::CLng(x);
        const double y1 = platform::CLng(y);
        w = platform::CStr(box.TextWidth(c));
        box.Line(x1, y1 + 25, x1 - platform::Val(w), y1 + 25);
        box.CurrentX = x;
        box.CurrentY = y;
    }

    line.lastx = static_cast<float>(box.CurrentX);
    if (exe == "no") debugANS();
    box.FontName = sboxFONTNAME;
}

}  // namespace

void LessonForm::numPRINTCHR() { printChar(*this, entry::numeratorLine()); }

void LessonForm::denPRINTCHR() { printChar(*this, entry::denominatorLine()); }

}  // namespace vovevez
