// The layout of one text in the display notation: set-up, column, alignment on a relation sign,
// segments, stacked fractions with their bar, tall brackets and radicals over fractions, the
// complex-fraction bar, new rows, the problem statement and the end of the call.
#include <algorithm>
#include <cmath>

#include "core/shared_state.h"
#include "core/text_edit.h"
#include "platform/runtime.h"
#include "render/math_text_printer.h"

namespace vovevez::render {

using platform::PrintEnd;
using platform::roundHalfEven;

namespace {

constexpr platform::Color black = 0;
constexpr platform::Color blue = 16711680;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::int32_t whole(double value) { return platform::CLng(value); }

// A text as the layout measures it: without the exponent switches and, while colour codes may be
// live, without the colour markers.
std::string measuredText(const std::string& text, bool dropColourMarkers)
{
    std::string out;
    for (char ch : text) {
        if (ch == '\x1E' || ch == '\x1F') continue;
        // These two letters count as markers only when the caller asks for it; otherwise they are
        // ordinary letters and add to the width.
        if (dropColourMarkers && (ch == 'R' || ch == 'D')) continue;
        out += ch;
    }
    return out;
}

// The width of the problem statement in the pen's font. Every call of a worked solution asks
// for it again, with the same statement on the same box, and a long text is laid out afresh for
// each measure; so the last answer is kept with everything the width depends on.
double problemWidth(const platform::DrawingSurface& box)
{
    struct Measured {
        bool valid = false;
        std::string text, fontName;
        double fontSize = 0;
        bool bold = false, italic = false, underline = false, strikethru = false;
        double scaleWidth = 0, widthTwips = 0;
        double width = 0;
    };
    // Kept across calls and shared by all surfaces, which is why font, style and both widths are
    // compared along with the text. A new property that changes the measured width must join both
    // the comparison and the refill below, or a stale width comes back.
    static Measured last;
    if (!last.valid || last.text != PROBLEM || last.fontName != box.FontName || last.fontSize != box.FontSize ||
        last.bold != box.FontBold || last.italic != box.FontItalic || last.underline != box.FontUnderline ||
        last.strikethru != box.FontStrikethru || last.scaleWidth != box.ScaleWidth() ||
        last.widthTwips != box.surfaceWidthTwips()) {
        last = {true,          PROBLEM,          box.FontName,       box.FontSize,      box.FontBold,
                box.FontItalic, box.FontUnderline, box.FontStrikethru, box.ScaleWidth(), box.surfaceWidthTwips(),
                box.TextWidth(PROBLEM)};
    }
    return last.width;
}

}  // namespace

double columnFraction(const std::string& code)
{
    // The steps are not even at the end: "tab4" is 3/4, "tab4.5" is 13/16 and "5" is 7/8. "tab0"
    // is missing on purpose of the lookup, since print() handles it itself, so here it gives -1.
    static const std::pair<const char*, double> columns[] = {
        {"tab.5", 1.0 / 16}, {"tab1", 1.0 / 8},   {"tab1.5", 3.0 / 16}, {"tab2", 1.0 / 4},
        {"tab2.5", 3.0 / 8}, {"tab3", 1.0 / 2},   {"tab3.5", 5.0 / 8},  {"tab4", 3.0 / 4},
        {"tab4.5", 13.0 / 16}, {"5", 7.0 / 8},
    };
    for (const auto& [name, fraction] : columns) {
        if (code == name) return fraction;
    }
    return -1;
}

bool mayBeWiderThan(const platform::DrawingSurface& box, const std::string& text, double room)
{
    if (text.find_first_of("\r\n") != std::string::npos) return true;
    double sum = 0;
    for (const char c : text) sum += box.TextWidth(std::string(1, c));
    // Equality counts as "may be wider". With a character sum of 100 and room for 300, 200 < 300
    // settles it as false; with a sum of 150 the caller has to measure the whole text.
    return !(2 * sum < room);
}

double MathTextPrinter::fix(double value) const { return profile_.roundPositions ? roundHalfEven(value) : value; }

void MathTextPrinter::put(const std::string& text)
{
    // The top is read before printing, and the height is taken in the font the text was drawn
    // with. Text drawn straight through box_.Print is not tracked.
    const double top = box_.CurrentY;
    box_.Print(text, PrintEnd::Stay);
    if (trackBottom_) lowestTextBottom_ = std::max(lowestTextBottom_, top + TH(text));
}

void MathTextPrinter::setNormalSize() { box_.FontSize = profile_.normalSize * sizeScale(); }
void MathTextPrinter::setSmallSize() { box_.FontSize = profile_.smallSize * sizeScale(); }
void MathTextPrinter::setRadicalSize() { box_.FontSize = profile_.radicalSize * sizeScale(); }
void MathTextPrinter::setExponentOnSize() { box_.FontSize = profile_.smallSize * exponentScale(); }
void MathTextPrinter::setExponentOffSize() { box_.FontSize = profile_.normalSize * exponentScale(); }
double MathTextPrinter::sizeScale() const { return profile_.sizesFollowFSF ? FSF : 1; }
// Exponents scale only when both profile switches are on. With FSF 0.9 a small size of 12 becomes
// 10.8; with either switch off it stays 12.
double MathTextPrinter::exponentScale() const { return profile_.exponentsFollowFSF ? sizeScale() : 1; }

void MathTextPrinter::fillBox(double x1, double y1, double x2, double y2, platform::Color color)
{
    const double x = box_.CurrentX, y = box_.CurrentY;
    box_.Line(x1, y1, x2, y2, color, platform::LineStyle::FilledBox);
    box_.CurrentX = x;
    box_.CurrentY = y;
}

void MathTextPrinter::straightLine(double x1, double y1, double x2, double y2)
{
    const double x = box_.CurrentX, y = box_.CurrentY;
    box_.Line(x1, y1, x2, y2);
    box_.CurrentX = x;
    box_.CurrentY = y;
}

void MathTextPrinter::columnStep()
{
    const double fraction = columnFraction(CENTER);
    // A code outside the table leaves pbX alone, so the pen goes back to the x already held there.
    if (fraction >= 0) at_.pbX = fix(box_.ScaleWidth() * fraction - numWidth);
    box_.CurrentX = at_.pbX;
}

void MathTextPrinter::saveFont()
{
    prevFONTname = box_.FontName;
    // The size is kept as a whole number, so 14.4 points come back as 14.
    prevFONTsize = whole(box_.FontSize);
}

void MathTextPrinter::restoreFont()
{
    box_.FontName = prevFONTname;
    box_.FontSize = prevFONTsize;
}

void MathTextPrinter::print()
{
    // Set-up.
    trackBottom_ = profile_.problemBar && v == PROBLEM;
    lowestTextBottom_ = 0;
    NumDen = "num";
    setNormalSize();
    const double longProblem = 4 * profile_.outerWidth;
    // The tests run from cheap to costly: the full width is measured only when the character sum
    // cannot rule it out. Widths depend on the pen's font, so the normal size must be set before
    // this. The test looks at PROBLEM whatever text is drawn, so lines printed under a long
    // statement shrink with it.
    if (FSF == 1 && mayBeWiderThan(box_, PROBLEM, longProblem) && problemWidth(box_) > longProblem) {
        FSF = 0.9;
        setNormalSize();
    }
    // Taken after the font scale is settled, because every row below is derived from this height.
    at_.PBOXTH = fix(TH("A"));
    cf = "";
    // The contains test also guards front() and back() against an empty text.
    if (!contains(v, "/") && contains(v, "\\") && v.front() == '\\' && v.back() == '\\') {
        w = "\\";
        delKHR();
    }
    N = "";
    D = "";
    if (v.empty()) {
        // An empty text still passes through the end of the call, which moves the print position
        // on and resets the options.
        endOfCall(v);
        return;
    }

    // A sentence-like problem statement gets its final period once.
    if (v == PROBLEM && v.back() >= 'a' && v.back() <= 'z' && PROBLEM.size() >= 21 && contains(v, " ")) {
        v += ".";
        // PROBLEM changes together with v, since later steps recognise the statement by comparing
        // the two. The text now ends in a period, so a repeated call does not add another.
        PROBLEM = v;
    }
    // Kept because printSegments consumes v, while endOfCall still has to compare the text with
    // PROBLEM.
    const std::string callText = v;

    // With pbY 1000 and a row height of 300 the numerator row is 1000, the sign row 1150 and the
    // denominator row 1300.
    at_.pbyNUM = at_.pbY;
    at_.pbySIGN = fix(at_.pbY + 0.5 * at_.PBOXTH);
    at_.pbyDEN = at_.pbY + at_.PBOXTH;
    cfx0 = whole(at_.pbX);
    numWidth = 0;

    // Alignment on the first relation sign of the list that occurs in the text.
    if (!CENTER.empty() && CENTER.front() == '=') {
        // The "=" is only a prefix: "=tab2" aligns at column "tab2". The order of the list
        // decides, not the position in the text, so "a<b=c" is aligned on its "=" and N becomes
        // "a<b".
        CENTER.erase(0, 1);
        N = "";
        for (const char* sign : {"=", "<", ">", "\xA3", "\xB3", "\xB9"}) {
            const auto at = v.find(sign);
            if (at != std::string::npos) {
                N = v.substr(0, at);
                break;
            }
        }
        numWidth = whole(TW(measuredText(N, false)));
    }

    // Column.
    if (CENTER == "tab0") {
        at_.pbX = 0;
    } else if (const double fraction = columnFraction(CENTER); fraction >= 0) {
        // Subtracting the width before the sign puts the sign itself on the column: on a box 8000
        // wide "tab2" is 2000, and a left side 500 wide starts at 1500.
        at_.pbX = fix(box_.ScaleWidth() * fraction - numWidth);
    } else {
        at_.pbX = fix(at_.pbX + TW("X"));
    }
    if (chrALIGN != 0) at_.pbX = fix(at_.pbX + chrALIGN);
    if (RJustify != 0) at_.pbX = fix(at_.pbX + RJustify);
    // Taken before the edge correction below, so it can be negative. It is the left end of the
    // complex-fraction bar and of the underline.
    cfx0 = whole(at_.pbX);
    // Zero from "tab0" and starts left of the edge both end up at 10.
    if (at_.pbX < 5) at_.pbX = 10;
    box_.CurrentX = at_.pbX;

    if (v == PROBLEM) {
        box_.ForeColor = blue;
        if (contains(v, "()")) {
            at_.pbX = fix(at_.pbX + TW("AAA"));
            box_.CurrentX = at_.pbX;
        }
    }

    if (!contains(v, "/")) {
        box_.CurrentX = at_.pbX;
        box_.CurrentY = at_.pbY;
        printRun(v);
        at_.pbX0 = fix(box_.CurrentX);
        at_.pbY0 = fix(box_.CurrentY);
    } else {
        printSegments();
    }
    endOfCall(callText);
}

void MathTextPrinter::printSegments()
{
    // Each turn removes one segment but leaves its closing "\" as the opening one of the next.
    // "\x=\1/2\" yields "x=", then "1/2", and the lone "\" that remains ends the loop.
    if (v.front() != '\\') v = "\\" + v + "\\";
    while (v != "\\") {
        // The segment runs to the next "\"; a text that is not closed by a final "\" ends its
        // last segment at the end of the text.
        const auto next = v.find('\\', 1);
        std::string segment;
        if (next == std::string::npos) {
            segment = v.substr(1);
            v = "\\";
        } else {
            segment = v.substr(1, next - 1);
            v = v.substr(next);
        }
        // printFraction sets only one of the two offsets, so the other must not survive from the
        // segment before.
        numOffset_ = 0;
        denOffset_ = 0;
        if (contains(segment, "/")) printFraction(segment);
        else printPlainSegment(segment);
    }
    box_.ForeColor = black;
}

void MathTextPrinter::printPlainSegment(std::string segment)
{
    if (!segment.empty() && segment.front() == '\r') {
        // A leading carriage return starts a new row inside the same text. The pen's new row
        // becomes the sign row, with the numerator half a row above it and the denominator half a
        // row below.
        newLine();
        box_.Print("   ");
        columnStep();
        at_.pbySIGN = fix(box_.CurrentY);
        at_.pbyNUM = fix(at_.pbySIGN - 0.5 * at_.PBOXTH);
        at_.pbyDEN = at_.pbyNUM + at_.PBOXTH;
    }
    box_.CurrentY = at_.pbySIGN;
    // The bar spans from the row's start to the pen, and what follows is printed under it from the
    // same start. With pbY 1000 and a height of 300 the bar is centred on 1600 and the new rows
    // are 1750, 1900 and 2050.
    if (segment == "cf") {
        cf = "yes";
        cfx1 = whole(box_.CurrentX);
        const double y = at_.pbY + 2 * TH("A");
        box_.CurrentY = y;
        cflasty = whole(y);
        fillBox(cfx0, y - 15, cfx1, y + 15, box_.ForeColor);
        const double lower = fix(at_.pbY + 2.5 * TH("A"));
        at_.pbyNUM = lower;
        at_.pbySIGN = fix(lower + 0.5 * at_.PBOXTH);
        at_.pbyDEN = lower + at_.PBOXTH;
        box_.CurrentX = cfx0;
    } else if (!segment.empty()) {
        printRun(segment);
    }
    at_.pbX = fix(box_.CurrentX);
    at_.pbY = fix(box_.CurrentY);
}

void MathTextPrinter::printFraction(const std::string& segment)
{
    const auto slash = segment.find('/');
    // Only the first slash divides: "3/4/5" has the numerator "3" and the denominator "4/5".
    N = segment.substr(0, slash);
    D = segment.substr(slash + 1);
    // The marks are looked for in this order, so "()[]" gives both brackets and a radical, while
    // in "[]()" the "()" stays in the numerator.
    if (N.rfind("()", 0) == 0) {
        bracketMark_ = true;
        N.erase(0, 2);
    }
    if (N.rfind("[]", 0) == 0) {
        ROOT = "yes";
        N.erase(0, 2);
    }

    const bool dropMarkers = !Color.empty();
    numWidth = whole(TW(measuredText(N, dropMarkers)));
    if (contains(D, "[")) at_.pbyDEN = fix(at_.pbyDEN + 0.2 * at_.PBOXTH);
    denWidth = whole(TW(measuredText(D, dropMarkers)));
    // Centres the narrower part: a numerator of 500 over a denominator of 300 shifts the
    // denominator by 100.
    if (numWidth >= denWidth) denOffset_ = (numWidth - denWidth) / 2.0;
    else numOffset_ = (denWidth - numWidth) / 2.0;

    at_.pbX = fix(box_.CurrentX);
    box_.CurrentX += numOffset_;
    box_.CurrentY = at_.pbyNUM;
    printRun(N);
    at_.pbX0 = fix(box_.CurrentX);
    at_.pbY0 = fix(box_.CurrentY);
    // From here numWidth holds the x of the numerator's right end, no longer a width; denWidth
    // changes in the same way below. Their maximum, fractionBAR, is therefore the x where the bar
    // ends.
    numWidth = whole(box_.CurrentX);

    newLine();
    // The bar's height is wherever one new line from the numerator row leaves the pen, so it must
    // be read before the pen moves to the denominator.
    barY_ = box_.CurrentY;

    box_.CurrentX = at_.pbX + denOffset_;
    box_.CurrentY = at_.pbyDEN;
    NumDen = "den";
    printRun(D);
    NumDen = "num";

    at_.pbX1 = fix(box_.CurrentX);
    if (at_.pbX1 > at_.pbX0) at_.pbX0 = at_.pbX1;
    denWidth = whole(box_.CurrentX);
    fractionBAR = std::max(numWidth, denWidth);
    if (contains(N, "\x1C")) barY_ += 65;
    // An empty denominator gets no bar. The bar is black even inside a coloured span, and the pen
    // colour is put back for the text that follows.
    if (!D.empty()) {
        KOLOR = box_.ForeColor;
        box_.ForeColor = black;
        fillBox(at_.pbX, barY_, fractionBAR, barY_, box_.ForeColor);
        box_.ForeColor = KOLOR;
    }
    box_.CurrentX = at_.pbX0 + TW(" ");
    if (bracketMark_) drawTallBrackets();
    if (ROOT == "yes") drawRadicalOverFraction();
}

void MathTextPrinter::drawTallBrackets()
{
    // Cleared at once, so that a later fraction in the same text gets brackets only from its own
    // mark.
    bracketMark_ = false;
    const double s = TW(" ");
    const double t = at_.pbyNUM;
    // One row distance below the denominator row: rows at 1000 and 1300 give a foot at 1600.
    const double b = at_.pbyDEN + (at_.pbyDEN - at_.pbyNUM);
    const platform::Color pen = box_.ForeColor;
    const double left = at_.pbX - s;
    fillBox(left - 15, t - 30, left + 100, t, pen);
    fillBox(left - 15, t, left + 15, b, pen);
    fillBox(left - 15, b, left + 100, b + 30, pen);
    const double right = fractionBAR + s;
    fillBox(right - 100, t - 30, right + 15, t, pen);
    fillBox(right - 15, t, right + 15, b, pen);
    fillBox(right - 100, b, right + 15, b + 30, pen);
    // The right bracket stands one blank past the bar, so the pen moves on to clear it.
    box_.CurrentX += 2 * s;
}

void MathTextPrinter::drawRadicalOverFraction()
{
    ROOT = "";
    const double s = TW(" ");
    const double t = at_.pbyNUM;
    const double b = at_.pbyDEN + (at_.pbyDEN - at_.pbyNUM);
    const double x = at_.pbX - s;
    const platform::Color pen = box_.ForeColor;
    fillBox(x - 15, t - 30, fractionBAR, t, pen);
    fillBox(x - 15, t, x + 15, b, pen);
    box_.DrawWidth = 2;
    // The slanted stroke runs from the foot of the upright up to the left; the thicker line
    // applies to it alone.
    straightLine(x + 15, b, x - 200, b - 550);
    box_.DrawWidth = 1;
}

void MathTextPrinter::endOfCall(const std::string& callText)
{
    if (profile_.problemBar && callText == PROBLEM) {
        newLine();
        // The statement area holds its tallest line: a statement whose last segment left the
        // pen on the sign row still has its denominators below that row.
        if (box_.CurrentY < lowestTextBottom_) box_.CurrentY = lowestTextBottom_;
        if (holdProblemBar) {
            // The pen stays above the held bar, so the rows that follow are the same whether or
            // not the caller draws it.
            heldProblemBar = Area{0, box_.CurrentY + 100, profile_.outerWidth, box_.CurrentY + 200};
            heldBarWidth = box_.DrawWidth;
        } else {
            // The record's length before the drawing is the index that the bar's entry will get,
            // so this must precede fillBox.
            problemBarOp = box_.drawRecord().size();
            fillBox(0, box_.CurrentY + 100, profile_.outerWidth, box_.CurrentY + 200, black);
        }
    }
    trackBottom_ = false;
    RADical = 0;
    at_.pboxlastY = fix(box_.CurrentY);

    // v3 decides how the call leaves the row. A ";" after a fraction returns the pen to the sign
    // row, so the next call continues level with the bar; a "/" without ";" moves two lines down.
    const bool keepsLine = contains(v3, ";");
    if (!keepsLine && !contains(v3, "/")) {
        box_.Print(" ");
    } else if (!keepsLine) {
        newLine();
        newLine();
    } else if (N.empty() && D.empty()) {
        box_.Print(" ");
    } else {
        box_.CurrentY = at_.pbySIGN;
    }
    at_.pbX = fix(box_.CurrentX);
    at_.pbY = fix(box_.CurrentY);

    box_.ForeColor = black;
    Color = "";
    if (cf == "yes") {
        cf = "";
        // Goes over the middle of the earlier bar in black, 10 twips high against its 30.
        fillBox(cfx0, cflasty - 5, cfx1, cflasty + 5, black);
    }
    // A row aligned on its "=" left of the box's edge starts at the edge; so does its rule.
    if (DoUnderLine == 1) fillBox(std::max<std::int32_t>(cfx0, 0), at_.pbY - 5, cfx1, at_.pbY + 5, black);
    // The scale is reset before the size is set, so the font left on the box is the unscaled one
    // and a shrunken statement does not affect the next call.
    FSF = 1;
    setNormalSize();
    chrALIGN = 0;
    RJustify = 0;
    DoOverLine = 0;
    DoUnderLine = 0;
}

}  // namespace vovevez::render
