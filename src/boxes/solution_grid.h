// The worked-solution grid of the lesson window, LFface->pixgrid: tables that worked solutions lay
// their steps out in, cell by cell. An entry is drawn in the scratch picture LFface->pixBOX and a
// copy of that picture is handed to its cell in memory; nothing goes through a file. Border lines
// are small black picture boxes added to the lesson window over the grid, one per cell side.
//
// Rows and columns are counted from 0. Every operation works on the lesson window's own grid and
// scratch picture; the per-problem reset (CLEAR, clearLFform) removes the border lines and
// empties the cells (clearpixgrid), but keeps the grid's rows, columns and sizes.
#pragma once

#include <cstdint>
#include <string>

namespace vovevez {

// --- The polynomial tables (column work, long division) ----------------------------------------

// Prepares the grid for entries: shows it, makes every column 10 twips wide, gives the scratch
// picture and every row the height of "A" in the scratch picture's current font and size, and
// makes the grid as high as its rows. Row and column counts stay.
void setupGRIDpixENTRY();

// Draws `text` (plain characters; character 30 raises what follows to 8 points, character 31
// returns to 16.8) into the cell (row, column), at the cell's top right. The grid grows until the
// cell exists (a new row takes the height of the row above it, new columns are 10 wide), the
// column widens to the entry, and the grid is resized to its rows and columns. The text colour is
// `pixboxFCOLOR` when it holds a value (a number, 0 included), else the scratch picture's pen.
// `LOKATEline` names the border line to add: "right", "left", "top", "bottom" or "box" (all four);
// when it is not empty every line is then put back onto its cell (adjustLINES) and it is emptied.
// The scratch picture's pen is black afterwards.
void GRIDpixENTRY(std::int32_t row, std::int32_t column, const std::string& text);

// Puts every border line back onto its cell, after cells have moved or widened; empties
// `LOKATEline`.
void adjustLINES();

// Removes every border line from the lesson window.
void ClearALLgridLINES();

// Fits every column to the widest text of its cells, measured in the scratch picture's font: at
// least 200 twips, and 200 more than the widest text unless that text is at most 100 wider than
// a narrower one met before it in the column. The grid's width becomes 100 plus the table's
// columns: the first four and any further one that holds text. Rows that an earlier table of
// pictures left (higher rows, or more of them than the table uses) make the grid follow its font
// again and as high as the table's rows and lines, so that it shows the table alone.
void AutoSizePixGrid();

// The name of the border line on one side ("right", "left", "top", "bottom") of a cell. A line is
// one per cell and side: writing the same side again replaces it.
std::string gridLineName(const std::string& side, std::int32_t row, std::int32_t column);

// --- Where the grid stands ----------------------------------------------------------------------

// Puts the grid at the lesson window's own place for it (its design place beside the problem box),
// which keepGridClearOfTheWorking may then adjust. A solution that moves the grid itself keeps
// its place.
void placeGridAt(double left, double top);

// While the grid is shown where the lesson window put it: moves it, the least distance it can,
// so that it lies inside the problem box and over nothing drawn in it (with a small margin); its
// border lines go with it. Where no such place is left, it goes where it covers the fewest
// drawings. A grid that a solution placed itself, or a hidden one, stays where it is. The lesson
// window calls it before every step pause of a worked solution and at the solution's end, so
// that what a step printed is never hidden under the table while the student reads it.
void keepGridClearOfTheWorking();

// True while the grid stands where the lesson window put it (not where a solution moved it).
bool gridAtTheLessonWindowsPlace();

// --- Single cells (word-problem tables, tables of values) -------------------------------------

// Writes plain text, centred, into the cell (row, column) and refits every column
// (AutoSizePixGrid). Trailing blanks are cut from the caller's own variable first (leading blanks
// stay; a text of blanks only becomes empty); an empty text empties the cell. The cell must exist.
void wordGRIDp(std::int32_t row, std::int32_t column, std::string& text);
void wordGRIDp(std::int32_t row, std::int32_t column, const std::string& text);

// Draws `text` in the cell notation into the scratch picture at 8 points and hands the whole
// picture to the cell (row, column), which must exist: "/" stacks a fraction (numerator over
// denominator with a bar); "\" draws "/" (a text wrapped in "\" on both ends and without "/" loses
// every "\"); "[" ... "]" a radical with its radicand overlined; characters 30 and 31 set 12 and 7
// points; 20 and 21 lower and raise a subscript; "<", ">", 163, 179 and 185 are relation signs,
// "q" theta (not before "u"), 213 pi, 168 delta, the grave accent a blank, "_" ends the line.
// Under `Color` = "yes", "R" turns the pen red and "D" black again ("D" also under "blue").
// The column widens to the text's width (without "R" and "D") and the grid is resized to its
// first four rows and columns. Trailing blanks are cut as for wordGRIDp. The scratch picture is
// left at 7 points with the pen as the text left it.
void wordGRIDpic(std::int32_t row, std::int32_t column, std::string& text);
void wordGRIDpic(std::int32_t row, std::int32_t column, const std::string& text);

// The synthetic-division table: shows the text in `v` in the cell (`x1`, `y1`), drawn as
// GRIDpixENTRY draws an entry, in the pen colour the caller set on the scratch picture (the
// grid grows as needed and no border line is added). A hidden grid is set up and shown first.
// Then clears the scratch picture and sets its pen black.
void polygridCELLp();

}  // namespace vovevez
