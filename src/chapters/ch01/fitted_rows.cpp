/*
 * Works out, before printing, how large a row may be or how many rows a text takes, by asking the
 * problem box for widths and heights. Results follow the box's current font, and fitted rows also
 * the column in `CENTER`, so both must be set first. Measuring at another size changes the font
 * only during the call, whereas scaleToFit overwrites shared print variables and leaves them
 * reset.
 */
#include "chapters/ch01/fitted_rows.h"

#include <algorithm>

#include "chapters/ch01/common.h"
#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "render/pbox_print.h"

namespace vovevez::ch01 {

namespace {

// Measures the problem box's text at `size` times the normal size for as long as it lives.
class MeasuredAtSize {
public:
    explicit MeasuredAtSize(double size) : normal_(LFface->pbox.FontSize) { LFface->pbox.FontSize = normal_ * size; }
    ~MeasuredAtSize() { LFface->pbox.FontSize = normal_; }
    // A copy would put the font size back a second time, perhaps over a newer one.
    MeasuredAtSize(const MeasuredAtSize&) = delete;
    MeasuredAtSize& operator=(const MeasuredAtSize&) = delete;

private:
    double normal_;
};

}  // namespace

double widthOf(const std::string& text) { return LFface->pbox.TextWidth(text); }
double columnX(const std::string& code) { return std::max(0.0, problemBoxColumnX(code)); }

double fittingSize(const std::string& measured, double preferred)
{
    const double room = LFface->pbox.ScaleWidth() - edgeMargin - columnX(CENTER);
    // With 3000 of room and a measured width of 4000 the size is at most 0.75; the floor of 1
    // avoids dividing by zero.
    return std::min(preferred, room / std::max(1.0, widthOf(measured + "AAA")));
}

void printFitting(const std::string& text, const std::string& measured, double preferred, bool colour)
{
    printLine(text, fittingSize(measured, preferred), colour);
}

void printFitting(const std::string& text, double preferred) { printFitting(text, text, preferred); }

double drawnWidth(const std::string& text)
{
    auto& box = LFface->pbox;
    double width = 0;
    for (char ch : text) {
        if (std::string(1, ch) != DIV) {
            width += widthOf(std::string(1, ch));
            continue;
        }
        const std::string font = box.FontName;
        box.FontName = "symbol";
        width += widthOf(" " + DIV + " ");
        box.FontName = font;
    }
    return width;
}

double rowHeightAt(double size)
{
    MeasuredAtSize measured(size);
    return LFface->pbox.TextHeight("A");
}

std::int32_t wrappedRows(const std::string& text, const std::string& code, double size)
{
    MeasuredAtSize measured(size);
    // The text is made of a few characters: each is measured once.
    double widths[256] = {};
    // Zero marks a character not yet measured; the added blank makes sure the blank has a width
    // too.
    for (unsigned char ch : text + " ")
        if (widths[ch] == 0) widths[ch] = drawnWidth(std::string(1, static_cast<char>(ch)));
    auto width = [&widths](const std::string& part) {
        double sum = 0;
        for (unsigned char ch : part) sum += widths[ch];
        return sum;
    };
    const std::string run = text + " ";
    const double left = columnX(code);
    const double right = LFface->pbox.ScaleWidth();
    const double spare = widthOf("AAA");
    double x = left;
    std::int32_t rows = 1;
    for (std::size_t n = 0; n < run.size(); ++n) {
        if (run[n] == ' ') {
            const auto next = run.find(' ', n + 1);
            // The word is measured with its closing blank, which the one added to `run` supplies
            // for the last word.
            if (next != std::string::npos && spare + width(run.substr(n + 1, next - n)) > right - x) {
                ++rows;
                x = left;
            }
        }
        x += widths[static_cast<unsigned char>(run[n])];
    }
    return rows;
}

double scaleToFit(const std::vector<SizedRow>& rows, double top, double smallest)
{
    const double bottom = LFface->pbox.ScaleHeight() - edgeMargin;
    double scale = 1;
    // If the rows need 4000 at full size, in proportion, and 3500 is free, the steps 1, 0.95 and
    // 0.9 fail and 0.85 fits at 3400.
    for (; scale > smallest; scale -= 0.05) {
        double height = 0;
        for (const SizedRow& row : rows) {
            // PBOXrowAdvance takes no arguments, so each row is handed over in the shared
            // variables.
            v = row.text;
            FSF = row.size * scale;
            Color = row.colour ? "yes" : "";
            height += PBOXrowAdvance();
        }
        if (top + height <= bottom) break;
    }
    // Otherwise the last measured row's text, size and colour would stay in force for later
    // printing.
    v = "";
    FSF = 1;
    Color = "";
    return std::max(scale, smallest);
}

}  // namespace vovevez::ch01
