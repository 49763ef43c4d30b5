// Single cells of the worked-solution grid: plain text (word-problem tables, area tables) and
// text in the cell notation drawn as a picture (tables of values). The cell notation is a small
// subset of the display notation at fixed small sizes, with its own run printer.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

#include "boxes/box_codes.h"
#include "boxes/solution_grid.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "render/math_text_printer.h"
#include "render/shown_text.h"

namespace vovevez {

namespace {

using render::CodeHandler;
using render::MathTextPrinter;

constexpr double baseSize = 8;
constexpr double closingSize = 7;
constexpr double raisedOnSize = 12;
constexpr double raisedOffSize = 7;
constexpr double piFactor = 0.9;
constexpr platform::Color red = 255;
constexpr platform::Color black = 0;
// The grid is sized to its first four rows and columns, plus this many grid-line widths.
constexpr int sizedCells = 4;
constexpr double gridMargin = 10;

// Cuts the trailing blanks; a text of blanks only becomes empty.
void cutTrailingBlanks(std::string& text)
{
    const auto last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
}

// Whether the current character is the one of a one-character literal: asked of every character
// by every code group, so the literal is not measured each time.
template <std::size_t N>
bool is(const char (&code)[N])
{
    static_assert(N == 2, "a code is one character");
    return khr.size() == 1 && khr[0] == code[0];
}
std::string nextCharacter() { return platform::Mid(v3, i + 1, 1); }

// Prints at the pen, staying on the row; under a radicand, every character that this row of the
// table handles gets a line along the top of its line first, as wide as the character.
bool anyCharacter(MathTextPrinter& p)
{
    auto& box = p.box();
    if (RADical == 1) {
        x1 = platform::CLng(box.CurrentX);
        y1 = platform::CLng(box.CurrentY);
        const std::int16_t width = platform::CInt(p.TW(khr));
        box.Line(x1, y1, x1 + width, y1);
        box.CurrentX = x1;
        box.CurrentY = y1;
    }
    p.put(khr);
    return true;
}

// "R" turns the pen red and "D" black, while colour codes are on; otherwise both are letters.
bool colourCodes(MathTextPrinter& p)
{
    if (is("R") && Color == "yes") {
        p.box().ForeColor = red;
        return true;
    }
    if (is("D") && (Color == "yes" || Color == "blue")) {
        p.box().ForeColor = black;
        return true;
    }
    return false;
}



// Exponent on and off at fixed sizes.
bool exponentSwitches(MathTextPrinter& p)
{
    if (is("\x1E")) p.box().FontSize = raisedOnSize;
    else if (is("\x1F")) p.box().FontSize = raisedOffSize;
    else return false;
    return true;
}

// A "q" that is not the start of "qu" is theta, between two blanks, in the symbol font; the size
// afterwards is the kept size times the font scale.
bool theta(MathTextPrinter& p)
{
    if (!is("q") || nextCharacter() == "u") return false;
    auto& box = p.box();
    p.saveFont();
    box.FontName = "symbol";
    p.put(" q ");
    box.FontName = prevFONTname;
    box.FontSize = prevFONTsize * FSF;
    return true;
}

bool pi(MathTextPrinter& p)
{
    if (!is("\xD5")) return false;
    auto& box = p.box();
    p.saveFont();
    box.FontName = "symbol";
    box.FontSize = prevFONTsize * piFactor;
    p.put(khr);
    p.restoreFont();
    return true;
}

const std::vector<CodeHandler>& cellCodes()
{
    static const std::vector<CodeHandler> table = {
        colourCodes,
        render::codes::plainSigns,
        render::codes::relationSignsAt18,
        exponentSwitches,
        render::codes::subscriptSwitches,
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

// Draws one run (the numerator, the denominator or the whole text) from the pen, with one blank
// appended; the character after a "_" starts a new line.
void printCellRun(MathTextPrinter& p, const std::string& run)
{
    boxes::printRunBreakingAtUnderscores(p, run, cellCodes());
}

// The width the cell needs: "A" and every character but "R" and "D", at 8 points.
std::int32_t neededWidth(platform::PictureBox& scratch, const std::string& text)
{
    std::int32_t total = 0;
    for (char ch : text) {
        if (ch == 'R' || ch == 'D') continue;
        total = platform::CLng(total + scratch.TextWidth(std::string(1, ch)));
    }
    return platform::CLng(scratch.TextWidth("A") + total);
}

// The numerator over the denominator from the picture's left edge, the narrower centred on the
// wider, with a bar 40 twips high from the left edge to the end of the longer row.
void printCellFraction(MathTextPrinter& p, const std::string& text)
{
    auto& box = p.box();
    const auto slash = text.find('/');
    N = text.substr(0, slash);
    D = text.substr(slash + 1);
    numWidth = platform::CLng(p.TW(boxes::withoutExponentSwitches(N)));
    denWidth = platform::CLng(p.TW(boxes::withoutExponentSwitches(D)));
    double numOffset = 0, denOffset = 0;
    if (numWidth < denWidth) numOffset = (denWidth - numWidth) / 2.0;
    else denOffset = (numWidth - denWidth) / 2.0;
    box.CurrentX = numOffset;
    printCellRun(p, N);
    numWidth = platform::CLng(box.CurrentX);
    p.newLine();
    const double row = box.CurrentY;
    box.CurrentX = denOffset;
    printCellRun(p, D);
    denWidth = platform::CLng(box.CurrentX);
    fractionBAR = std::max(numWidth, denWidth);
    p.fillBox(0, row - 20, fractionBAR, row + 20, box.ForeColor);
}

}  // namespace

void wordGRIDp(std::int32_t row, std::int32_t column, std::string& text)
{
    platform::FailureScope scope("wordGRIDp", {{"row", row}, {"column", column}, {"text", text}});
    auto& grid = LFface->pixgrid;
    cutTrailingBlanks(text);
    const render::ShownTextScope shown(render::ShownIn::grid, text, false, row, column);
    grid.setRow(row);
    grid.setCol(column);
    grid.setCellAlignment(platform::flexAlignCenterCenter);
    grid.setText(text);
    AutoSizePixGrid();
}

void wordGRIDp(std::int32_t row, std::int32_t column, const std::string& text)
{
    std::string copy = text;
    wordGRIDp(row, column, copy);
}

void wordGRIDpic(std::int32_t row, std::int32_t column, std::string& text)
{
    platform::FailureScope scope("wordGRIDpic", {{"row", row}, {"column", column}, {"text", text},
                                                 {"Color", Color}});
    LessonFace& form = *LFface;
    auto& scratch = form.pixBOX;
    auto& grid = form.pixgrid;

    scratch.Cls();
    cutTrailingBlanks(text);
    const render::ShownTextScope shown(render::ShownIn::grid, text, Color == "yes", row, column);
    grid.setRow(row);
    grid.setCol(column);
    scratch.FontSize = baseSize;
    const std::int32_t needed = neededWidth(scratch, text);

    // A text wrapped in backslashes, without a fraction, is drawn without them.
    if (text.find('/') == std::string::npos && text.find('\\') != std::string::npos && text.front() == '\\'
        && text.back() == '\\') {
        text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
    }

    render::RenderProfile profile;
    profile.normalSize = 16;  // what character 21 returns to, times FSF
    profile.smallSize = 12;   // a subscript, times FSF
    render::PrintPositions at;
    MathTextPrinter p(scratch, profile, at);
    if (text.find('/') != std::string::npos) {
        printCellFraction(p, text);
    } else {
        printCellRun(p, text);
        p.newLine();
        mbX = 0;
        mbY = platform::CLng(scratch.CurrentY);
    }
    w = "";
    scratch.FontSize = closingSize;

    grid.setCellPicture(scratch.image().copy());
    if (needed > grid.colWidth(column)) grid.setColWidth(column, needed);
    const double margin = gridMargin * grid.gridLineWidth();
    double gridWidth = margin, gridHeight = margin;
    for (int n = 0; n < sizedCells; ++n) {
        gridWidth += grid.colWidth(n);
        gridHeight += grid.rowHeight(n);
    }
    grid.setWidth(gridWidth);
    grid.setHeight(gridHeight);
}

void wordGRIDpic(std::int32_t row, std::int32_t column, const std::string& text)
{
    std::string copy = text;
    wordGRIDpic(row, column, copy);
}

}  // namespace vovevez
