// Deletion: Backspace removes the last visible thing on the active line of the answer box (a
// character, an exponent or subscript character, the sign of an empty radical, or the last
// character under a closed radical together with the radical's closing). The glyph is wiped by
// drawing it again in the background colour where it was drawn, the mirror and the mode string
// lose their last entries, and the answer text is cut back to what the remaining entries wrote.
//
// What each entry is comes from the editor's own mode codes, never from the characters: a typed
// "{", "}", "[" or "]" is a character like any other, while exponent groups and radicals are
// told by the codes and levels that the editor recorded.
#include <vector>

#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "entry/answer_line.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"

namespace vovevez {

using entry::AnswerLine;
using entry::contains;

namespace {

// Where the answer text written by each entry of the mode string ends, with the group marks that
// the arrow keys wrote between the entries ("^{" before the first character of a group, "}" after
// its last) counted to the entry that follows them.
std::vector<std::size_t> entryEnds(const std::string& text, const std::string& modes)
{
    std::vector<std::size_t> ends;
    std::size_t p = 0;
    std::int16_t level = 0;
    auto at = [&](const char* mark) { return text.compare(p, std::char_traits<char>::length(mark), mark) == 0; };
    for (char code : modes) {
        if (code == '[') {
            p += at("sqr[") ? 4 : (p < text.size() ? 1 : 0);
        } else if (code == ']') {
            if (level != 0 && at("}")) ++p;
            level = 0;
            if (at("]")) ++p;
        } else {
            std::int16_t entryLevel = 0;
            entry::levelOfCode(code, entryLevel);
            if (entryLevel != level) {
                if (level != 0 && at("}")) {
                    ++p;
                    level = 0;
                }
                if (entryLevel != level && at("^{")) p += 2;
                level = entryLevel;
            }
            if (p < text.size()) ++p;
        }
        ends.push_back(p);
    }
    return ends;
}

void setPenMode(LessonForm& lf, const AnswerLine& line, std::int16_t level)
{
    line.level = level;
    line.lastf = level == 0 ? 14 : 8;
    lf.SBOX.FontSize = line.lastf;
}

void deleteLast(LessonForm& lf, const AnswerLine& line)
{
    if (line.mirror.empty()) return;
    auto& box = lf.SBOX;
    ERASEcursor();

    // Entries whose code is missing (a mirror longer than its modes) count as baseline characters.
    while (line.modes.size() < line.mirror.size()) line.modes += '0';
    while (line.modes.size() > line.mirror.size()) line.modes.pop_back();

    const std::vector<std::size_t> ends = entryEnds(line.text, line.modes);
    std::size_t removed = 1;
    std::string g = line.mirror.substr(line.mirror.size() - 1);
    char code = line.modes.back();

    if (code == '[') {
        // The sign of a radical with nothing under it yet; on the numerator a cube root's small
        // index goes with it.
        if (line.numerator && contains(CPT, "[#")) {
            tempX0 = box.CurrentX;
            tempY0 = box.CurrentY;
            box.ForeColor = box.BackColor;
            prevFONTsize = platform::CLng(box.FontSize);
            box.FontSize = 0.6 * prevFONTsize;
            box.CurrentX = cubeX;
            box.CurrentY = cubeY;
            box.Print("3", platform::PrintEnd::Stay);
            box.FontSize = prevFONTsize;
            box.CurrentX = tempX0;
            box.CurrentY = tempY0;
        }
        g = entry::chr(214);
        line.radical = 0;
        lf.SquareRootOff();
    } else if (code == ']' && line.mirror.size() >= 2) {
        // A closed radical: its closing goes, and the last character under it is wiped; the pen
        // goes back under the radical.
        removed = 2;
        g = line.mirror.substr(line.mirror.size() - 2, 1);
        code = line.modes[line.modes.size() - 2];
        line.radical = 1;
    }

    std::int16_t glyphLevel = 0;
    const bool isCharacter = entry::levelOfCode(code, glyphLevel);
    prevFONTname = box.FontName;
    if (code == '[' || (isCharacter && entry::isSymbolFontChar(g[0]))) box.FontName = "symbol";
    if (isCharacter) setPenMode(lf, line, glyphLevel);

    // Wipe the glyph where it was drawn: ending at the line's next x, at its line's top (or the
    // subscript top for a logarithm's base).
    box.CurrentY = glyphLevel == -1 ? line.logY() : line.baseY();
    const double end = box.CurrentX;
    const double width = box.TextWidth(g);
    box.CurrentX = end - width;
    box.ForeColor = box.BackColor;
    prevX = box.CurrentX;
    const double start = box.CurrentX;
    box.Print(g, platform::PrintEnd::Stay);
    box.CurrentX = start;
    if (line.radical == 1 && code != '[') {
        // The glyph's overline segment, drawn again in the background colour from the same whole
        // twips as character entry drew it. A character before it under the radical shares the
        // segment's first pixel; that pixel keeps its colour.
        const double x1 = platform::CLng(end);
        const double y1 = platform::CLng(box.CurrentY) + 25;
        const std::size_t index = line.mirror.size() - removed;
        const bool joined = index > 0 && (line.modes[index - 1] == '5' || line.modes[index - 1] == '6');
        const double jointX = platform::CLng(start);
        const platform::Color joint = joined ? box.Point(jointX - 15, y1) : 0;
        w = platform::CStr(width);
        box.Line(x1, y1, x1 - platform::Val(w), y1);
        if (joined) box.Line(jointX, y1, jointX, y1, joint);
        box.CurrentX = start;
        box.CurrentY = y1 - 25;
    }
    box.ForeColor = SboxForeColor;

    line.mirror.resize(line.mirror.size() - removed);
    line.modes.resize(line.modes.size() - removed);
    const std::size_t kept = line.mirror.size();
    line.text.resize(kept == 0 ? 0 : ends[kept - 1]);
    if (removed == 2) lf.SquareRootOn();

    if (exe == "no") debugANS();
    box.FontName = prevFONTname;

    // The pen continues in the mode of the entry that is now last.
    std::int16_t lastLevel = 0;
    if (!line.modes.empty() && entry::levelOfCode(line.modes.back(), lastLevel)) {
        setPenMode(lf, line, lastLevel);
        box.CurrentY = lastLevel == -1 ? line.logY() : line.baseY();
    } else {
        setPenMode(lf, line, 0);
        box.CurrentY = line.baseY();
    }
    line.lastx = static_cast<float>(box.CurrentX);
    if (exe == "no") debugANS();
    box.FontName = sboxFONTNAME;
}

}  // namespace

void LessonForm::numBACKSPACE() { deleteLast(*this, entry::numeratorLine()); }

void LessonForm::denBACKSPACE() { deleteLast(*this, entry::denominatorLine()); }

}  // namespace vovevez
