// Measures that keep a worked solution's rows inside the problem box: widths and heights of text
// as the box draws it, the size at which a row still fits the box's width, and how many rows a
// long text takes once the box wraps it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vovevez::ch01 {

// Room kept free at the right and bottom edges of the problem box.
inline constexpr double edgeMargin = 120;

// The width of a text in the problem box's current font.
double widthOf(const std::string& text);

// The x at which a row printed at the column code begins (0 for a code that is not a column).
double columnX(const std::string& code);

// The width of a text as the problem box draws it at its current size: the division sign with a
// blank on each side in the symbol font, every other character in the box's own font.
double drawnWidth(const std::string& text);

// The largest size, up to `preferred` times the normal one, at which a row as wide as `measured`
// at the normal size still ends inside the box when it starts at the current column (with the
// three letters to spare that the box keeps before it wraps a row).
double fittingSize(const std::string& measured, double preferred);

// A row at `preferred` times the normal size, or smaller when it would not fit the box's width.
void printFitting(const std::string& text, const std::string& measured, double preferred, bool colour = false);
void printFitting(const std::string& text, double preferred);

// The height of a row of text at `size` times the normal size.
double rowHeightAt(double size);

// How many rows a text takes at `size` times the normal size when printed at the column `code`
// and wrapped at blanks the way the problem box wraps it: before a word that, with three letters
// to spare, no longer fits the rest of the row.
std::int32_t wrappedRows(const std::string& text, const std::string& code, double size);

// A row of a worked solution as `scaleToFit` measures it: its text, its size (times the normal
// one) and whether its colour codes are on. An empty text is a row move of the size given.
struct SizedRow {
    std::string text;
    double size = 1;
    bool colour = false;
};

// The largest scale, 1 at most and `smallest` at least, by which the sizes of `rows` can be
// multiplied so that, printed one under the other from the row `top`, they all end above the
// bottom of the box (less its margin).
double scaleToFit(const std::vector<SizedRow>& rows, double top, double smallest = 0.5);

}  // namespace vovevez::ch01
