// The engine behind PBOXprint and BIGpboxprint: the layout of one text (columns, alignment on a
// relation sign, segments, stacked fractions, brackets, radicals over fractions, complex-fraction
// bars, rows and the end of the call) and the run printer that draws the characters of each run
// with their inline codes. Both renderers are this one engine on another surface with another
// profile, so the problem box and the big window can never drift apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "render/statement_area.h"

namespace vovevez::render {

// What differs between the problem box and the big window.
struct RenderProfile {
    double normalSize = 16;    // points, times FSF
    double smallSize = 12;     // exponents, subscripts, root index
    double radicalSize = 20;   // the radical sign
    double radicalDrop = 10;   // twips from the row's top to a radical's overline
    double plainScale = 1;     // the FSF at which a numerator's overline is not lowered
    double outerWidth = 0;     // the surface's outer width (long-problem test, problem bar)
    bool problemBar = true;    // new line and a bar under the problem statement
    bool roundPositions = true;  // print position and rows kept in whole twips
    // Code sizes are these sizes times FSF; a box with fixed sizes turns this off.
    bool sizesFollowFSF = true;
    // The exponent switches follow FSF too (the message box keeps its exponents at fixed sizes
    // while its subscripts follow the font scale).
    bool exponentsFollowFSF = true;
};

// Print position, rows and continuation values of a call. The problem box keeps them in the
// shared state between calls; the big window keeps its own for one call.
struct PrintPositions {
    double pbX = 0, pbY = 0;
    double pbX0 = 0, pbY0 = 0, pbX1 = 0;
    double PBOXTH = 0;
    double pbyNUM = 0, pbySIGN = 0, pbyDEN = 0;
    double pboxlastY = 0;
};

class MathTextPrinter {
public:
    MathTextPrinter(platform::DrawingSurface& box, const RenderProfile& profile, PrintPositions& at)
        : box_(box), profile_(profile), at_(at)
    {
    }

    // Draws the text in `v` (layout and end of the call).
    void print();

    // --- used by the run printer's code handlers -------------------------------------------
    platform::DrawingSurface& box() { return box_; }
    const RenderProfile& profile() const { return profile_; }
    PrintPositions& at() { return at_; }
    // A position or size value as the surface keeps it: whole twips in the problem box.
    double fix(double value) const;
    double TW(const std::string& text) const { return box_.TextWidth(text); }
    double TH(const std::string& text) const { return box_.TextHeight(text); }
    // Prints at the pen and stays on the row.
    void put(const std::string& text);
    // The pen to the left edge, one line of the current font lower.
    void newLine() { box_.Print(); }
    void setNormalSize();
    void setSmallSize();
    void setRadicalSize();
    // The sizes that the exponent switches set.
    void setExponentOnSize();
    void setExponentOffSize();
    // A filled box (or a horizontal line when y1 == y2) that leaves the pen where it was.
    void fillBox(double x1, double y1, double x2, double y2, platform::Color color);
    // A straight line in the pen colour that leaves the pen where it was.
    void straightLine(double x1, double y1, double x2, double y2);
    // The overline of a radical (or of DoOverLine) under the current character.
    void radicalBar();
    // The highlight box under the current character.
    void highlight();
    // Sets pbX from CENTER for the named columns and puts the pen there.
    void columnStep();
    // Saves and restores the font name and the size (whole points).
    void saveFont();
    void restoreFont();

    // The drawing record's entry of the bar under the problem statement, once this call drew it.
    std::optional<std::size_t> problemBarOp;
    // Set before print(): the bar under the problem statement is not drawn but left in
    // heldProblemBar (its place) and heldBarWidth (the line width it is drawn with), for the
    // caller to draw or leave out.
    bool holdProblemBar = false;
    std::optional<Area> heldProblemBar;
    int heldBarWidth = 1;

    // Values local to one call: the last tall left parenthesis.
    std::int32_t pbxNUM = 0;
    std::int32_t RightParenNumY = 0;
    std::int32_t RightParenDenY = 0;
    std::int16_t PBamt = 0, PBamt2 = 0, PBamt3 = 0;
    std::int16_t FSFv = 0;

private:
    double sizeScale() const;
    double exponentScale() const;
    // The run printer: draws v3 (after appending its blank) at the pen.
    void printRun(const std::string& run);
    void wrapBeforeWord();
    void printSegments();
    void printFraction(const std::string& segment);
    void printPlainSegment(std::string segment);
    void drawTallBrackets();
    void drawRadicalOverFraction();
    void endOfCall(const std::string& callText);

    platform::DrawingSurface& box_;
    const RenderProfile& profile_;
    PrintPositions& at_;
    bool bracketMark_ = false;
    double numOffset_ = 0, denOffset_ = 0;
    double barY_ = 0;
    // While the problem statement is drawn: the lowest text bottom it reached, which the bar
    // under the statement stays below.
    bool trackBottom_ = false;
    double lowestTextBottom_ = 0;
};

// One code group of the run printer: handles the current character `khr` at index `i` of `v3`
// and returns true, or returns false when the character is not its own.
using CodeHandler = bool (*)(MathTextPrinter& printer);

// The code groups in the order they are tested; the last one prints any character.
const std::vector<CodeHandler>& runCodeHandlers();

// False when a text is surely no wider than `room` in the box's pen font, as box.TextWidth gives
// it; true when it may be wider, which the whole text's width then decides. A text on one line is
// never wider than twice the sum of its characters measured one by one (kerning is off, and a
// ligature is about as wide as its letters), and each face keeps its characters' widths, while a
// text measured afresh is laid out whole: a long text far from the limit is answered by the sum.
bool mayBeWiderThan(const platform::DrawingSurface& box, const std::string& text, double room);

// The column of a named column code ("tab.5" to "tab4.5" and "5") as a fraction of the surface's
// width; negative for any other code.
double columnFraction(const std::string& code);

// The code groups that other boxes share with the run printer, where their notation is the same.
// Each takes the character `khr` at index `i` of `v3` (advancing `i` when it consumes the next
// one) and neither draws an overline nor a highlight, so any surface's printer can use them.
namespace codes {
bool exponentSwitches(MathTextPrinter& p);      // characters 30 and 31
bool subscriptSwitches(MathTextPrinter& p);     // characters 20 and 21
bool rowSubscriptSwitches(MathTextPrinter& p);  // characters 28 and 29
bool printZone(MathTextPrinter& p);             // character 232
bool radicalEnd(MathTextPrinter& p);            // "]"
bool degreeSign(MathTextPrinter& p);            // "*"
bool omega(MathTextPrinter& p);                 // character 219
bool delta(MathTextPrinter& p);                 // character 168
bool quLetter(MathTextPrinter& p);              // "q" before "u" stays a letter
bool plainSigns(MathTextPrinter& p);            // "\\", "=" and "`" in plain labels
bool relationSignsAt18(MathTextPrinter& p);     // relation signs, symbol font, 18 points
}  // namespace codes

}  // namespace vovevez::render
