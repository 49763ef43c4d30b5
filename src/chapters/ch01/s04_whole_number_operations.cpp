// Section 1.4: adding, subtracting, multiplying and dividing whole numbers. Eight levels: column
// addition, subtraction as the inverse of an addition, addition and subtraction in words,
// estimating a sum by rounding, the properties of addition, three-digit multiplication, the
// properties of multiplication and long division with a remainder. The numbers stay in X, s, G,
// a1, b1, x1, x2, X3, SUM, p, Q and R for the worked solution, which lays them out in columns
// whose right ends (or last commas) line up on one anchor.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "lesson/lesson_cycle.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "platform/runtime.h"
#include "boxes/box_renderers.h"
#include "lesson/lesson_form.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch01::groupedText;
using platform::CStr;

// a1 addends of exactly b1 digits each in X(1..a1), grouped in s(1..a1); their sum in SUM;
// p = the grouped addends joined by "+"; v = the grouped sum.
void drawAddends()
{
    SUM = 0;
    p.clear();
    for (std::int32_t n = 1; n <= a1; ++n) {
        redrawWhile(
            RedrawRule::keepAnswerRight, [n] { X(n) = randomWhole(0, ch01::powerOfTen(b1) - 1); },
            [n] { return X(n) < ch01::powerOfTen(b1 - 1); });
        SUM += static_cast<float>(X(n));
        s(n) = groupedText(X(n));
        p += s(n);
        if (n < a1) p += "+";
    }
    v = groupedText(static_cast<std::int32_t>(SUM));
}

void additionLevel()
{
    maxTIPE = 3;
    getPROGtipe();
    a1 = 3;
    b1 = TIPE + 3;
    drawAddends();
    ANS = v;
    CPT = ANS;
    PROBLEM = p;
    v = "Add without using a calculator.";
}

void subtractionLevel()
{
    maxTIPE = 6;
    getPROGtipe();
    a1 = 2;
    b1 = (TIPE - 1) % 3 + 4;
    drawAddends();
    SWAPS(v, s(1));  // the sum is shown first, the first addend is the answer
    ANS = v;
    CPT = ANS;
    PROBLEM = s(1) + "-" + s(2);
    v = "Subtract without using a calculator.";
}

void wordsLevel()
{
    maxTIPE = 10;
    getTIPE();
    a1 = 2;
    b1 = 3;
    drawAddends();
    s(3) = v;
    struct Question {
        const char* text;
        const char* phrase;
    };
    static const Question questions[] = {
        {"What is x1 increased by x2 ?", "increased by"},
        {"What is x2 more than x1 ?", "more than"},
        {"What is x2 added to x1 ?", "added to"},
        {"What is the total of x1 and x2 ?", "total of"},
        {"What is the sum of x1 and x2 ?", "sum of"},
        {"What is the difference between x1 and x2 ?", "difference"},
        {"What is x1 minus x2 ?", "minus"},
        {"What is x2 less than x1 ?", "less than"},
        {"What is x1 decreased by x2 ?", "decreased by"},
        {"What is x2 subtracted from x1 ?", "subtracted from"},
    };
    v = questions[TIPE - 1].text;
    Q = questions[TIPE - 1].phrase;
    const bool subtraction = TIPE >= 6;
    if (subtraction) SWAPS(s(3), s(1));  // x1 becomes the sum, the answer the first addend
    ANS = s(3);
    CPT = ANS;
    // The answer may be typed with or without its thousands separators; the check compares the
    // numbers' values.
    CPTval = "yes";
    REPLACE("x1", s(1));
    REPLACE("x2", s(2));
    PROBLEM = v;
    R = subtraction ? "subtraction" : "addition";
}

void estimateLevel()
{
    maxTIPE = 5;
    getPROGtipe();
    a1 = 3;
    b1 = TIPE + 1;
    drawAddends();
    s(4) = CStr(static_cast<std::int32_t>(SUM));
    // Each addend is rounded to the place of its first digit.
    static void (*const roundToFirstPlace[])() = {TEN, HUNDRED, THOUSAND, TenTHOUSAND, HundredTHOUSAND};
    SUM = 0;
    for (std::int32_t n = 1; n <= 3; ++n) {
        v = CStr(X(n));
        roundToFirstPlace[b1 - 2]();
        X(n) = static_cast<std::int32_t>(platform::Val(v));
        SUM += static_cast<float>(X(n));
        G(n) = groupedText(X(n));
    }
    ANS = groupedText(static_cast<std::int32_t>(SUM));
    CPT = ANS;
    PROBLEM = s(1) + "+" + s(2) + "+" + s(3);
    v = "Estimate by rounding. Use commas to separate groups.";
}

// Three different whole numbers from 1 to 20 in x1, x2, X3 and s(1..3).
void drawThreeDifferent()
{
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            x1 = randomWhole(1, 20);
            x2 = randomWhole(1, 20);
            X3 = randomWhole(1, 20);
        },
        [] { return x1 == x2 || x1 == X3 || x2 == X3; });
    s(1) = CStr(x1);
    s(2) = CStr(x2);
    s(3) = CStr(X3);
}

// A statement of a property: its template and its answer, where x1, x2, x3 stand for the three
// numbers and "*" for the multiplication dot.
struct PropertyStatement {
    const char* property;
    const char* statement;
    const char* answer;
};

// The text with x1, x2, x3 replaced by the three numbers and "*" by the multiplication dot.
std::string filledIn(const char* text)
{
    v = text;
    REPLACE("x1", s(1));
    REPLACE("x2", s(2));
    REPLACE("x3", s(3));
    REPLACE("*", DOT);
    return v;
}

// Levels 5 and 7: three different numbers and the statement of the chosen type, with the
// property's name in Q.
void propertyLevel(const PropertyStatement (&statements)[9])
{
    maxTIPE = 9;
    getTIPE();
    drawThreeDifferent();
    const PropertyStatement& chosen = statements[TIPE - 1];
    Q = chosen.property;
    PROBLEM = filledIn(chosen.statement);
    ANS = filledIn(chosen.answer);
    CPT = ANS;
}

void additionPropertiesLevel()
{
    static const PropertyStatement statements[9] = {
        {"Addition Property of Zero", "x1 + 0 =  ?", "x1"},
        {"Associative Property of Addition", "x1+(?+x3) = (x1+x2)+x3", "x2"},
        {"Commutative Property of Addition", " x1 + x2 =  ? + x1", "x2"},
        {"Addition Property of Zero", "x1 + ? =  x1", "0"},
        {"Associative Property of Addition", "x1+(x2+x3) = (x1+x2) + ?", "x3"},
        {"Commutative Property of Addition", " x1 + x2 = ?", "x2+x1"},
        {"Addition Property of Zero", "? + 0 =  x1", "x1"},
        {"Associative Property of Addition", "x1+(x2+x3)=?", "(x1+x2)+x3"},
        {"Commutative Property of Addition", " x1 + x2 =  x2  + ?", "x1"},
    };
    propertyLevel(statements);
    // The cleaned form too: the clean-up drops the parentheses of a grouped sum.
    v = CPT;
    FILTER();
    altCPT = v;
    v = "Use the " + Q + " to complete the statement.";
}

void multiplicationPropertiesLevel()
{
    static const PropertyStatement statements[9] = {
        {"Multiplication Property of One", "x1 * 1 =  ?", "x1"},
        {"Associative Property of Multiplication", "x1*(?*x3) = (x1*x2)*x3", "x2"},
        {"Commutative Property Multiplication", " x1 * x2 =  ? * x1", "x2"},
        {"Multiplication Property of One", "x1 * ? =  x1", "1"},
        {"Associative Property of Multiplication", "x1*(x2*x3) = (x1*x2) * ?", "x3"},
        {"Commutative Property of Multiplication", " x1 * x2 = ?", "x2*x1"},
        {"Multiplication Property of One", "? * 1 =  x1", "x1"},
        {"Associative Property of Multiplication", "x1*(x2*x3)=?", "(x1*x2)*x3"},
        {"Commutative Property of Multiplication", " x1 * x2 =  x2  * ?", "x1"},
    };
    propertyLevel(statements);
    v = "Use the " + Q + " to complete the statement. Use the special key for the multiplication dot.";
}

bool multiplicationLevel()
{
    maxTIPE = 6;
    getTIPE();
    X(1) = randomWhole(100, 987);
    X(2) = randomWhole(100, 987);
    s(1) = CStr(X(1));
    s(2) = CStr(X(2));
    // The tens digit is the second character of a factor, the units digit the third.
    auto digit = [](std::int32_t factor, std::int32_t place) { return s(factor)[static_cast<std::size_t>(place - 1)]; };
    auto makeZero = [](std::int32_t factor, std::int32_t place) {
        s(factor)[static_cast<std::size_t>(place - 1)] = '0';
        X(factor) = static_cast<std::int32_t>(platform::Val(s(factor)));
    };
    switch (TIPE) {
    case 1:
        if (digit(1, 2) == '0' || digit(2, 2) == '0') return false;
        break;
    case 2:
        if (digit(1, 3) == '0' || digit(2, 3) == '0') return false;
        break;
    case 3: makeZero(2, 2); break;
    case 4: makeZero(2, 3); break;
    case 5:
        makeZero(1, 2);
        makeZero(2, 2);
        break;
    default:
        makeZero(1, 3);
        makeZero(2, 3);
        break;
    }
    X(3) = X(1) * X(2);
    s(3) = CStr(X(3));
    ANS = groupedText(X(3));
    CPT = ANS;
    PROBLEM = "(" + s(1) + ")(" + s(2) + ")";
    v = "Multiply without using a calculator.";
    return true;
}

bool divisionLevel()
{
    maxTIPE = 6;
    getPROGtipe();
    X(3) = randomWhole(100, 487);
    X(1) = randomWhole(10, 59);
    s(3) = CStr(X(3));
    s(1) = CStr(X(1));
    X(4) = 0;
    if (TIPE % 2 == 0) {
        X(4) = randomWhole(1, 20);
        if (X(4) >= X(1)) return false;
    }
    // The tens digit of the quotient is its second character, the units digit the third.
    std::string& quotient = s(3);
    if (TIPE <= 4) {
        if (quotient[1] == '0') return false;
        if (TIPE >= 3) quotient[2] = '0';
    } else {
        if (quotient[2] == '0') return false;
        quotient[1] = '0';
    }
    X(3) = static_cast<std::int32_t>(platform::Val(quotient));
    s(4) = CStr(X(4));
    X(2) = X(1) * X(3) + X(4);
    s(2) = CStr(X(2));
    if (platform::Len(s(2)) < 5) return false;

    v = s(3);
    if (X(4) != 0) v += "r" + s(4);
    ANS = v;
    CPT = ANS;
    PROBLEM = s(2) + DIV + s(1);
    v = "Divide without using a calculator. If there is a remainder, "
        "show it after the letter 'r.' Example: 34 r 5";
    return true;
}

}  // namespace

void a104()
{
    ch01::setLevels(8);
    // Levels 6 and 8 reject some draws; a rejected draw starts the level over, type included.
    retryUntil(RedrawRule::keepAnswerRight, [] {
        switch (level) {
        case 1: additionLevel(); return true;
        case 2: subtractionLevel(); return true;
        case 3: wordsLevel(); return true;
        case 4: estimateLevel(); return true;
        case 5: additionPropertiesLevel(); return true;
        case 6: return multiplicationLevel();
        case 7: multiplicationPropertiesLevel(); return true;
        default: return divisionLevel();
        }
    });
    INSTRUCTIONS = v;
}

}  // namespace vovevez

namespace vovevez {

namespace {

using platform::CStr;
using platform::InStrRev;
using platform::Left;
using platform::Mid;

// Room kept free at the right edge of the problem box.
constexpr double rightMargin = 120;

double widthOf(const std::string& text) { return LF->pbox.TextWidth(text); }

double columnX(const std::string& code)
{
    static const std::pair<const char*, double> columns[] = {{"tab1", 1.0 / 8}, {"tab2", 1.0 / 4}, {"tab3", 1.0 / 2}};
    for (const auto& [name, fraction] : columns)
        if (code == name) return LF->pbox.ScaleWidth() * fraction;
    return 0;
}

// One column of a layout: its code, the widths that its rows put left of the anchor, and the
// widest text that a row of it draws right of the anchor.
struct LayoutColumn {
    std::string code;
    std::vector<std::string> leftOfAnchor;
    double rightOfAnchor = 0;
};

// FIRSTX, the one anchor that every right-justified row of the solution shares: the widest row of
// the layout begins at its column, unless that would carry a row past the box's right edge, in
// which case the anchor moves left just enough to keep every row inside the box.
void anchorOnWidestRow(const std::vector<LayoutColumn>& columns)
{
    double widest = 0;
    double limit = LF->pbox.ScaleWidth();
    for (const LayoutColumn& column : columns) {
        for (const std::string& text : column.leftOfAnchor) widest = std::max(widest, widthOf(text));
        limit = std::min(limit, LF->pbox.ScaleWidth() - rightMargin - column.rightOfAnchor - columnX(column.code));
    }
    FIRSTX = static_cast<std::int16_t>(platform::CLng(std::min(widest, limit)));
}

using ch01::explain;


// A row whose right end stands at the anchor; `measured` is what its width is taken from (the
// text with "0"s appended shifts the row one or two places to the left).
void rightJustified(const std::string& text, const std::string& measured, bool overLine = false,
                    bool underLine = false)
{
    y1 = platform::CLng(widthOf(measured));
    RJustify = static_cast<float>(FIRSTX - y1);
    if (overLine) DoOverLine = 1;
    if (underLine) DoUnderLine = 1;
    v = text;
    PBOXprint();
}

void rightJustified(const std::string& text, bool overLine = false, bool underLine = false)
{
    rightJustified(text, text, overLine, underLine);
}

std::string upToLastComma(const std::string& text) { return Left(text, InStrRev(text, ",")); }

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
    ch01::rowsDownWithin(4, 5);
    FSF = 2;
    v = Q + " means " + R;
    PBOXprint();
    explain("The phrase " + Q + " indicates the operation of " + R);
    rightJustified(s(1));
    rightJustified((adding ? "+" : "-") + s(2), letter + s(2));
    rightJustified(s(3), true);
    explain("Locate where you made a mistake.");
}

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

// Level 4: exact addends, rounded addends and their sum side by side, then the actual sum.
void estimate()
{
    const std::string groupedSum = groupedText(static_cast<std::int32_t>(platform::Val(s(4))));
    anchorOnWidestRow({{"tab1", {s(1), s(2), s(3)}, 0},
                       {"tab2", {G(1), G(2), G(3), ANS}, widthOf("X (estimate)")},
                       {"tab3", {s(1), s(2), s(3), groupedSum}, widthOf(" (actual sum)")}});
    // Four rows in the middle column, two rows down, and the estimate at double size.
    ch01::rowsDownWithin(3, 8);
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
    for (std::int32_t n = 1; n <= 3; ++n) rightJustified(s(n), false, n == 3);
    rightJustified(groupedSum + " (actual sum)", groupedSum);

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
    ch01::rowsDownWithin(4, 2);  // the statement at double size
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

// A partial product: "000" when the digit is 0.
std::string partialProduct(std::int32_t digit) { return digit == 0 ? "000" : CStr(X(1) * digit); }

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
    ch01::rowsDownWithin(3, 10);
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
void longDivision()
{
    FIRSTX = static_cast<std::int16_t>(pbX);
    FIRSTY = static_cast<std::int16_t>(pbY);
    const std::int32_t divisor = X(1);
    const std::string d[] = {Mid(s(3), 1, 1), Mid(s(3), 2, 1), Mid(s(3), 3, 1)};
    const std::string shifts[] = {"00", "0", ""};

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
        pbY = FIRSTY;
        rightJustified(Left(s(3), step + 1), Left(s(3), step + 1) + shifts[step], false, true);
        explain("Divide " + PREVv + " by " + s(1));
        if (step == 1 && d[1] == "0")
            explain("Note that " + s(1) + " is larger than " + PREVv + ", so it does not go into " + PREVv +
                    ". So, we have to put a ZERO in the quotient !!!");
        if (step == 2 && d[2] == "0")
            explain(PREVv + "divided by " + s(1) + " is ZERO. We have to put a ZERO in the quotient !!!");

        X0 = static_cast<std::int32_t>(platform::Val(d[step]));
        pbY = LASTY;
        const std::string product = CStr(divisor * X0);
        rightJustified(product, product + shifts[step], false, true);
        explain("Multiply " + d[step] + " by " + s(1));

        x2 = static_cast<std::int32_t>(platform::Val(PREVv)) - divisor * X0;
        const std::string remainder = CStr(x2);
        rightJustified(remainder, remainder + shifts[step]);
        explain("Subtract.");
        if (step == 2) {
            PREV = remainder;
            break;
        }

        BACKSKIP(-1);
        PREVv = remainder + Mid(s(2), step + 4, 1);
        rightJustified(PREVv, PREVv + shifts[step + 1], true);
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

}  // namespace

void howtoa104()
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
    LF->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez
