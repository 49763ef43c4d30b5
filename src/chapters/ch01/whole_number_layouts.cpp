// The worked solutions of the whole-number operations, done as on paper: numbers in columns
// whose right ends (or last commas) line up, partial products shifted place by place, and a long
// division that grows digit by digit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "boxes/box_renderers.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/fitted_rows.h"
#include "chapters/ch01/whole_numbers.h"
#include "core/number_format.h"
#include "core/text_edit.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez::ch01 {

namespace {

using platform::CStr;
using platform::InStrRev;
using platform::Left;
using platform::Mid;

std::string upToLastComma(const std::string& text) { return Left(text, InStrRev(text, ",")); }

// The routine that rounds a number of `digits` digits to the place of its first digit.
void roundToLeadingPlace(std::int32_t digits)
{
    switch (digits) {
    case 2: TEN(); break;
    case 3: HUNDRED(); break;
    case 4: THOUSAND(); break;
    case 5: TenTHOUSAND(); break;
    default: HundredTHOUSAND(); break;
    }
}

// A partial product: "000" when the digit is 0.
std::string partialProduct(std::int32_t digit) { return digit == 0 ? "000" : CStr(X(1) * digit); }

}  // namespace

void anchorOnWidestRow(const std::vector<LayoutColumn>& columns)
{
    double widest = 0;
    double limit = LFface->pbox.ScaleWidth();
    for (const LayoutColumn& column : columns) {
        for (const std::string& text : column.leftOfAnchor) widest = std::max(widest, widthOf(text));
        limit = std::min(limit, LFface->pbox.ScaleWidth() - edgeMargin - column.rightOfAnchor - columnX(column.code));
    }
    FIRSTX = static_cast<std::int16_t>(platform::CLng(std::min(widest, limit)));
}

void rightJustified(const std::string& text, const std::string& measured, bool overLine, bool underLine)
{
    y1 = platform::CLng(widthOf(measured));
    RJustify = static_cast<float>(FIRSTX - y1);
    if (overLine) DoOverLine = 1;
    if (underLine) DoUnderLine = 1;
    v = text;
    PBOXprint();
}

void rightJustified(const std::string& text, bool overLine, bool underLine)
{
    rightJustified(text, text, overLine, underLine);
}

// Levels 1 and 2: the numbers of the sum in a column, lined up on their last commas.
void columnSum()
{
    LayoutColumn column{"tab2", {}, 0};
    std::vector<std::string> rows;
    for (std::int32_t n = 1; n <= a1; ++n) rows.push_back(s(n));
    rows.push_back(ANS);
    for (const std::string& row : rows) {
        column.leftOfAnchor.push_back(upToLastComma(row));
        column.rightOfAnchor = std::max(column.rightOfAnchor, widthOf(Mid(row, InStrRev(row, ",") + 1)));
    }
    anchorOnWidestRow({column});
    for (std::size_t n = 0; n < rows.size(); ++n) {
        where = InStrRev(rows[n], ",");
        chrALIGN = static_cast<float>(FIRSTX - platform::CLng(widthOf(upToLastComma(rows[n]))));
        if (n + 1 == rows.size()) DoOverLine = 1;
        v = rows[n];
        PBOXprint();
    }
    explain("Locate where you made a mistake.");
}

// Level 3: the phrase and its operation, then the column sum or difference.
void wordsOperation()
{
    const bool adding = TIPE <= 5;
    const std::string letter = adding ? "X" : "x";
    anchorOnWidestRow({{"tab2", {s(1), letter + s(2), s(3)}, 0}});
    // The phrase at double size and three rows of numbers.
    rowsDownWithin(4, 5);
    FSF = 2;
    v = Q + " means " + R;
    PBOXprint();
    explain("The phrase " + Q + " indicates the operation of " + R);
    rightJustified(s(1));
    rightJustified((adding ? "+" : "-") + s(2), letter + s(2));
    rightJustified(s(3), true);
    explain("Locate where you made a mistake.");
}

// Level 4: exact addends, rounded addends and their sum side by side, then the actual sum.
//
// The label " (estimate)" follows the estimate on its row, after the blank that ends the estimate
// and a column step "X", and reaches right towards the actual column: when the widest row of that
// column (the actual sum, or an addend with its rule) would begin less than a blank's room right
// of the label, the whole column moves right by what is missing.
void estimate()
{
    const std::string groupedSum = groupedText(static_cast<std::int32_t>(platform::Val(s(4))));
    const std::vector<std::string> actualRows = {s(1), s(2), s(3), groupedSum};
    double actualWidest = 0;
    for (const std::string& row : actualRows) actualWidest = std::max(actualWidest, widthOf(row));
    const double labelRoom = widthOf(" ") + widthOf("X") + widthOf(" (estimate)");
    // Both ends measured from the anchor FIRSTX, which the two columns share.
    const double labelEnd = columnX("tab2") + labelRoom;
    const double actualStart = columnX("tab3") - actualWidest;
    const auto actualShift =
        static_cast<std::int16_t>(std::ceil(std::max(0.0, labelEnd + widthOf(" ") - actualStart)));
    anchorOnWidestRow({{"tab1", {s(1), s(2), s(3)}, 0},
                       {"tab2", {G(1), G(2), G(3), ANS}, labelRoom},
                       {"tab3", actualRows, actualShift + widthOf(" (actual sum)")}});
    // Four rows in the middle column, two rows down, and the estimate at double size.
    rowsDownWithin(3, 8);
    pbY1 = pbY;
    CENTER = "tab1";
    for (std::int32_t n = 1; n <= 3; ++n) rightJustified(s(n), false, n == 3);
    CENTER = "tab2";
    pbY = pbY1;
    for (std::int32_t n = 1; n <= 3; ++n) rightJustified(G(n));
    explain("Round each number to the highest place value.");

    rightJustified(ANS, true);
    NEXTO();
    v = " (estimate)";
    PBOXprint();
    explain("Sum the rounded numbers.");

    skip2lines();
    CENTER = "tab1";
    FSF = 2;
    v = "estimate=" + ANS;
    PBOXprint();

    CENTER = "tab3";
    pbY = pbY1;
    // The actual column's rows end at the anchor moved by the column's shift.
    const std::int16_t anchor = FIRSTX;
    FIRSTX = static_cast<std::int16_t>(anchor + actualShift);
    for (std::int32_t n = 1; n <= 3; ++n) rightJustified(s(n), false, n == 3);
    rightJustified(groupedSum + " (actual sum)", groupedSum);
    FIRSTX = anchor;

    v = s(4);
    roundToLeadingPlace(b1);
    p = groupedText(static_cast<std::int32_t>(platform::Val(v)));
    s(4) = groupedSum;
    explain("The actual sum is " + s(4) + ".");
    std::string text = "Note that the estimate " + ANS + " is the sum of the " + CStr(a1) +
                       " rounded numbers.The actual sum " + s(4) + " rounded would ";
    text += ANS != p ? "not be " + ANS + " but would be " + p : "be " + p + " also. ";
    explain(text);
}

// Levels 5 and 7: the completed statement with the answer in red, and the property in words.
void property()
{
    rowsDownWithin(4, 2);  // the statement at double size
    CENTER = "tab1";
    v = PROBLEM;
    REPLACE("?", "R" + ANS + "D");
    FSF = 2;
    Color = "yes";
    PBOXprint();
    static const char* const addition[][2] = {
        {"The Addition Property of Zero says, that you can add zero to ",
         "any number and the number's value is unchanged."},
        {"The Associative Property of Addition says that if you are adding numbers, ",
         "you can group them in any way without changing the sum."},
        {"The Commutative Property of Addition says that you can add two numbers ",
         "in either order and the sum will be the same."},
    };
    static const char* const multiplication[][2] = {
        {"The  Multiplication Property of One says, that you can multiply ",
         "any number by one and the number's value is unchanged."},
        {"The Associative Property of Multiplication says that if you are multiplying numbers, ",
         "you can group them in any way without changing the product."},
        {"The Commutative Property of Multiplication says that you can multiply two numbers ",
         "in either order and the product will be the same."},
    };
    const auto& texts = level == 5 ? addition : multiplication;
    const int kind = (TIPE - 1) % 3;
    explain(std::string(texts[kind][0]) + texts[kind][1]);
}

// Level 6: partial products shifted place by place, their sum, then the grouped product.
void multiplication()
{
    std::vector<std::string> rows = {s(1), s(2), CStr(X(1) * X(2))};
    const std::string shifts[] = {"", "0", "00"};
    for (int place = 0; place < 3; ++place)
        rows.push_back(partialProduct(static_cast<std::int32_t>(platform::Val(Mid(s(2), 3 - place, 1)))) +
                       shifts[place]);
    anchorOnWidestRow({{"tab1", rows, 0}});
    CENTER = "tab1";
    // Six rows of numbers, two rows down, and the product at double size.
    rowsDownWithin(3, 10);
    rightJustified(s(1));
    rightJustified(s(2), false, true);
    explain("Setup the multiplication problem in columns.");

    static const char* const which[] = {"rightmost", "MIDDLE", "FIRST"};
    for (int place = 0; place < 3; ++place) {
        const std::string d = Mid(s(2), 3 - place, 1);
        X0 = static_cast<std::int32_t>(platform::Val(d));
        const std::string product = partialProduct(X0);
        rightJustified(product, product + shifts[place]);
        explain("Multiply the first number by the second number's " + std::string(which[place]) + " digit " + d);
    }
    rightJustified(CStr(X(1) * X(2)), true);
    explain("Sum the results.");
    skip2lines();
    FSF = 2;
    v = ANS;
    PBOXprint();
    explain("Add commas between groups in the product.");
}

// Level 8: the long division, growing digit by digit under the dividend.
//
// Digits are not all of one width, so a row that ends at a column of the dividend is measured
// with the dividend's own digits right of that column (not with "0"s standing for them): the
// partial dividend that a dropped digit completes then stands exactly where its remainder was
// drawn. The quotient is one number whose right end is the dividend's: each of its digits is drawn
// once, where it stands in that number, when it is found.
void longDivision()
{
    FIRSTX = static_cast<std::int16_t>(pbX);
    FIRSTY = static_cast<std::int16_t>(pbY);
    const std::int32_t divisor = X(1);
    const std::string d[] = {Mid(s(3), 1, 1), Mid(s(3), 2, 1), Mid(s(3), 3, 1)};
    // The quotient's three digits stand over the dividend's last three; a row that ends at the
    // dividend's digit `column` (counted from 1) is measured with the digits right of it.
    const std::int32_t firstColumn = platform::Len(s(2)) - 2;
    auto rightOfColumn = [](std::int32_t column) { return Mid(s(2), column + 1); };

    BACKSKIP(1);
    y1 = platform::CLng(widthOf(s(1) + ")" + s(2)));
    LASTX = static_cast<std::int16_t>(FIRSTX - y1);
    RJustify = LASTX;
    v = s(1) + ")" + s(2);
    PBOXprint();
    BACKSKIP(-1);
    RJustify = static_cast<float>(LASTX + platform::CLng(widthOf(s(1))));
    DoOverLine = 1;
    v = ")" + s(2);
    PBOXprint();
    explain("Setup the divison problem.");
    LASTY = static_cast<std::int16_t>(pbY);

    PREVv = Left(s(2), 3);
    for (int step = 0; step < 3; ++step) {
        const std::int32_t column = firstColumn + step;
        pbY = FIRSTY;
        rightJustified(d[step], Mid(s(3), step + 1), false, true);
        explain("Divide " + PREVv + " by " + s(1));
        if (step == 1 && d[1] == "0")
            explain("Note that " + s(1) + " is larger than " + PREVv + ", so it does not go into " + PREVv +
                    ". So, we have to put a ZERO in the quotient !!!");
        if (step == 2 && d[2] == "0")
            explain(PREVv + "divided by " + s(1) + " is ZERO. We have to put a ZERO in the quotient !!!");

        X0 = static_cast<std::int32_t>(platform::Val(d[step]));
        pbY = LASTY;
        const std::string product = CStr(divisor * X0);
        rightJustified(product, product + rightOfColumn(column), false, true);
        explain("Multiply " + d[step] + " by " + s(1));

        x2 = static_cast<std::int32_t>(platform::Val(PREVv)) - divisor * X0;
        const std::string remainder = CStr(x2);
        rightJustified(remainder, remainder + rightOfColumn(column));
        explain("Subtract.");
        if (step == 2) {
            PREV = remainder;
            break;
        }

        BACKSKIP(-1);
        PREVv = remainder + Mid(s(2), column + 1, 1);
        rightJustified(PREVv, PREVv + rightOfColumn(column + 1), true);
        LASTY = static_cast<std::int16_t>(pbY);
        explain("Drop the next digit.");
    }
    if (x2 != 0) explain("there is a remainder of " + PREV);
    skip1line();
    FSF = 2;
    v = ANS;
    PBOXprint();
    explain("The quotient is " + ANS);
}

void wholeNumberSolution()
{
    CENTER = "tab2";
    v = "";
    PBOXprint();
    switch (level) {
    case 1:
    case 2: columnSum(); break;
    case 3: wordsOperation(); break;
    case 4: estimate(); break;
    case 5:
    case 7: property(); break;
    case 6: multiplication(); break;
    case 8: longDivision(); break;
    default: break;
    }
    LFface->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez::ch01
