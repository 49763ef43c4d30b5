// Whole-number operations shared by the sections that practise them (1.4 and the review of 1.9):
// the eight level builders of the generator, the column layouts of the worked solution, and the
// right-justified rows that those layouts are made of.
//
// The builders fill the problem record and leave the numbers in X, s, G, a1, b1, x1, x2, X3, SUM,
// p, Q and R for the worked solution, which lays them out in columns whose right ends (or last
// commas) line up on one anchor, FIRSTX.
#pragma once

#include <string>
#include <vector>

namespace vovevez::ch01 {

// ---- Generator levels ----------------------------------------------------------------------
// Each builds one problem of its level and leaves its instruction text in `v`. The two that
// return a truth value reject some draws: false means start the level over, type included.

void additionLevel();                  // level 1: three addends of 4, 5 or 6 digits
void subtractionLevel();               // level 2: the sum of two addends minus one of them
void wordsLevel();                     // level 3: a sum or difference asked in words
void estimateLevel();                  // level 4: a sum estimated by rounding
void additionPropertiesLevel();        // level 5: complete a statement of a property of addition
bool multiplicationLevel();            // level 6: two three-digit factors
void multiplicationPropertiesLevel();  // level 7: complete a statement of a property of multiplication
bool divisionLevel();                  // level 8: long division with a three-digit quotient

// The problem of the current level (1 to 8), with every rejected draw started over.
void wholeNumberProblem();

// ---- Worked solutions ----------------------------------------------------------------------

void columnSum();       // levels 1 and 2: the numbers lined up on their last commas
void wordsOperation();  // level 3: the phrase, its operation and the column
void estimate();        // level 4: exact, rounded and summed columns side by side
void property();        // levels 5 and 7: the completed statement and the property in words
void multiplication();  // level 6: shifted partial products and their sum
void longDivision();    // level 8: the division growing digit by digit

// The worked solution of the problem just built by wholeNumberProblem, ending with the solution
// button hidden.
void wholeNumberSolution();

// ---- Layout rows -----------------------------------------------------------------------------

// One column of a layout: its code, the texts that its rows put left of the anchor, and the
// widest text that a row of it draws right of the anchor.
struct LayoutColumn {
    std::string code;
    std::vector<std::string> leftOfAnchor;
    double rightOfAnchor = 0;
};

// FIRSTX, the one anchor that every right-justified row of a solution shares: the widest row of
// the layout begins at its column, unless that would carry a row past the box's right edge, in
// which case the anchor moves left just enough to keep every row inside the box.
void anchorOnWidestRow(const std::vector<LayoutColumn>& columns);

// A row whose right end stands at the anchor; `measured` is what its width is taken from (the
// text with "0"s appended shifts the row one or two places to the left).
void rightJustified(const std::string& text, const std::string& measured, bool overLine = false,
                    bool underLine = false);
void rightJustified(const std::string& text, bool overLine = false, bool underLine = false);

}  // namespace vovevez::ch01
