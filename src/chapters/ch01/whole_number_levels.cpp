// The level builders of the whole-number operations: column addition, subtraction as the inverse
// of an addition, addition and subtraction in words, estimating a sum by rounding, the properties
// of addition and multiplication, three-digit multiplication and long division with a remainder.
#include <cstdint>
#include <string>

#include "chapters/ch01/common.h"
#include "chapters/ch01/whole_numbers.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"

namespace vovevez::ch01 {

namespace {

using platform::CStr;

// A whole-number answer is judged by its value, so that it may be typed with or without its
// thousands separators ("12326" and "12,326"); separators out of their groups of three are wrong.
void compareByValue() { CPTval = "yes"; }

// a1 addends of exactly b1 digits each in X(1..a1), grouped in s(1..a1); their sum in SUM;
// p = the grouped addends joined by "+"; v = the grouped sum.
void drawAddends()
{
    SUM = 0;
    p.clear();
    for (std::int32_t n = 1; n <= a1; ++n) {
        redrawWhile(
            RedrawRule::keepAnswerRight, [n] { X(n) = randomWhole(0, powerOfTen(b1) - 1); },
            [n] { return X(n) < powerOfTen(b1 - 1); });
        SUM += static_cast<float>(X(n));
        s(n) = groupedText(X(n));
        p += s(n);
        if (n < a1) p += "+";
    }
    v = groupedText(static_cast<std::int32_t>(SUM));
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

}  // namespace

void additionLevel()
{
    maxTIPE = 3;
    getPROGtipe();
    a1 = 3;
    b1 = TIPE + 3;
    drawAddends();
    ANS = v;
    CPT = ANS;
    compareByValue();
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
    compareByValue();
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
    compareByValue();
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
    compareByValue();
    PROBLEM = s(1) + "+" + s(2) + "+" + s(3);
    v = "Estimate by rounding. Use commas to separate groups.";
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
    compareByValue();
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
    // A quotient with a remainder ("407r5") is no number: it keeps the text comparison.
    if (X(4) == 0) compareByValue();
    PROBLEM = s(2) + DIV + s(1);
    v = "Divide without using a calculator. If there is a remainder, "
        "show it after the letter 'r.' Example: 34 r 5";
    return true;
}

void wholeNumberProblem()
{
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

}  // namespace vovevez::ch01
