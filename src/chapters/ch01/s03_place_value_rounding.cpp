// Section 1.3: place value, expanded form and rounding. Levels 1, 2 and 6 ask for the digit in a
// place or the place of a digit, level 3 for the expanded form, levels 4 and 5 for a whole number
// rounded to a place, levels 7 and 8 for a decimal rounded to a tenth, hundredth or thousandth.
// A draw that does not fit its type starts over from the choice of the type. The worked solution
// shows a digit and place-value table, the products of the expanded form, or the rounding as a
// column sum with the kept digits.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "lesson/lesson_cycle.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "platform/runtime.h"
#include "boxes/box_renderers.h"
#include "core/text_edit.h"
#include "lesson/lesson_face.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using platform::CStr;
using platform::Len;
using platform::Mid;

// The place exponent XP (1 tens ... 6 millions, -1 tenths ... -3 thousandths) and its name.
void setPlace(std::int16_t exponent, bool singular = false)
{
    static const char* const wholePlaces[] = {"tens", "hundreds", "thousands", "ten-thousands",
                                              "hundred-thousands", "millions"};
    static const char* const decimalPlaces[] = {"tenths", "hundredths", "thousandths"};
    XP = exponent;
    if (exponent > 0) {
        Q = wholePlaces[exponent - 1];
    } else {
        Q = decimalPlaces[-exponent - 1];
        if (singular) Q.pop_back();
    }
}

bool digitOccursElsewhere(const std::string& number, std::int32_t position)
{
    const char digit = number[static_cast<std::size_t>(position - 1)];
    return std::count(number.begin(), number.end(), digit) > 1;
}

// The digit or the place of a digit: the odd type asks for the digit, the even type for the place.
void namingRecord()
{
    if (TIPE % 2 == 1) {
        ANS = p;
        INSTRUCTIONS = "Name the digit in the " + Q + " place value.";
    } else {
        ANS = Q;
        INSTRUCTIONS = "Name the place value of the digit " + p;
    }
    CPT = ANS;
}

// Levels 1 and 2: a whole number and one of its places; the digit there must be the only one of
// its kind in the number, so that "the digit 5" names one place.
bool buildWholeNaming()
{
    if (level == 1) {
        maxTIPE = 12;
        getTIPE();
        static const std::int32_t highest[] = {510, 5010, 50010};
        const std::int32_t row = ((TIPE - 1) % 6) / 2;
        setPlace(static_cast<std::int16_t>(row + 1));
        x1 = randomWhole(11, highest[row]);
    } else {
        maxTIPE = 6;
        getTIPE();
        static const std::int32_t highest[] = {500010, 500010, 5000010};
        const std::int32_t row = (TIPE - 1) / 2;
        setPlace(static_cast<std::int16_t>(row + 4));
        x1 = randomWhole(11, highest[row]);
    }
    const std::string digits = CStr(x1);
    where = Len(digits) - XP;
    if (where < 1) return false;
    p = Mid(digits, where, 1);
    if (digitOccursElsewhere(digits, where)) return false;
    PROBLEM = ch01::groupedText(x1);
    namingRecord();
    return true;
}

// Level 3: the expanded form, types in order; types 1 to 3 have no zero digit, type 4 at least
// three.
bool buildExpandedForm()
{
    maxTIPE = 4;
    getPROGtipe();
    static const std::int32_t lowest[] = {125, 125, 25, 500000};
    static const std::int32_t highest[] = {924, 8124, 80024, 1299999};
    x1 = randomWhole(lowest[TIPE - 1], highest[TIPE - 1]);
    const std::string digits = CStr(x1);
    Amt = static_cast<double>(std::count(digits.begin(), digits.end(), '0'));
    if (TIPE <= 3 ? Amt > 0 : Amt < 3) return false;

    std::string expanded;
    for (std::int32_t n = 1; n <= Len(digits); ++n) {
        const std::string digit = Mid(digits, n, 1);
        if (digit == "0") continue;
        if (!expanded.empty()) expanded += "+";
        expanded += digit + std::string(static_cast<std::size_t>(Len(digits) - n), '0');
    }
    PROBLEM = ch01::groupedText(x1);
    ANS = expanded;
    CPT = ANS;
    INSTRUCTIONS = "Write the number in expanded form.";
    return true;
}

// Levels 4 and 5: a whole number rounded to a place, half up. At level 4, types 1 to 3 keep a
// digit other than 9 in the place; types 4 to 6 put a 9 there with a next digit of 5 or more, so
// that the rounding carries to the left.
bool buildWholeRounding()
{
    std::int32_t highest = 0;
    if (level == 4) {
        maxTIPE = 6;
        getTIPE();
        static const std::int32_t highestOfRow[] = {510, 5010, 50010};
        const std::int32_t row = (TIPE - 1) % 3;
        setPlace(static_cast<std::int16_t>(row + 1));
        highest = highestOfRow[row];
    } else {
        maxTIPE = 3;
        getTIPE();
        static const std::int32_t highestOfRow[] = {500010, 500010, 5000010};
        setPlace(static_cast<std::int16_t>(TIPE + 3));
        highest = highestOfRow[TIPE - 1];
    }
    x1 = randomWhole(11, highest);
    std::string digits = CStr(x1);
    where = Len(digits) - XP;
    if (where < 1) return false;
    if (level == 4) {
        if (TIPE <= 3) {
            if (Mid(digits, where, 1) == "9") return false;
        } else {
            digits[static_cast<std::size_t>(where - 1)] = '9';
            char& next = digits[static_cast<std::size_t>(where)];
            if (next < '5') next = '5';
            x1 = static_cast<std::int32_t>(platform::Val(digits));
        }
    }
    const std::int32_t unit = ch01::powerOfTen(XP);
    if (x1 < unit) return false;

    PROBLEM = ch01::groupedText(x1);
    ANS = ch01::groupedText((x1 + unit / 2) / unit * unit);
    CPT = ANS;
    INSTRUCTIONS = "Round the number to the " + Q + " place value.";
    return true;
}

// The decimal of levels 6 to 8 in PROBLEM: a whole part (Amt, 1 to 100) unless the number is a
// pure decimal, and four decimals (R). AMT1 = the position of the point. A fraction so close to 1
// that its four decimals round to 1.0000 is no decimal part: that draw is rejected.
bool buildDecimal(bool pureDecimal)
{
    Amt = randomWhole(1, 100);
    v = platform::CStrSingle(static_cast<float>(platform::Rnd()));
    TENthousandth();
    R = v;
    if (platform::Left(R, 1) != ".") return false;
    PROBLEM = (pureDecimal ? std::string("0") : CStr(static_cast<std::int32_t>(Amt))) + R;
    AMT1 = platform::InStr(PROBLEM, ".");
    return true;
}

// Level 6: the digit in a decimal place, or the place of a digit; types 1 to 6 are pure
// decimals, types 7 to 12 have a whole part. The leading 0 of a pure decimal counts as a digit.
bool buildDecimalNaming()
{
    maxTIPE = 12;
    getTIPE();
    setPlace(static_cast<std::int16_t>(-(((TIPE - 1) % 6) / 2 + 1)));
    if (!buildDecimal(TIPE <= 6)) return false;
    where = AMT1 - XP;
    p = Mid(PROBLEM, where, 1);
    std::string digits = PROBLEM;
    digits.erase(static_cast<std::size_t>(AMT1 - 1), 1);
    if (std::count(digits.begin(), digits.end(), p[0]) > 1) return false;
    namingRecord();
    return true;
}

// Levels 7 (pure decimal) and 8 (whole part): a decimal rounded to the nearest tenth, hundredth
// or thousandth, half up. Types 1 to 3 (and 7 to 9) keep a digit other than 9 in the place;
// types 4 to 6 (and 10 to 12) put a 9 there.
bool buildDecimalRounding()
{
    maxTIPE = 12;
    getTIPE();
    const std::int32_t row = (TIPE - 1) % 6;
    setPlace(static_cast<std::int16_t>(-(row % 3 + 1)), true);
    if (!buildDecimal(level == 7)) return false;
    where = AMT1 - XP;
    if (row < 3) {
        if (Mid(PROBLEM, where, 1) == "9") return false;
    } else {
        PROBLEM[static_cast<std::size_t>(where - 1)] = '9';
    }
    v = PROBLEM;
    switch (-XP) {
    case 1: tenTH(); break;
    case 2: hundredTH(); break;
    default: thousandTH(); break;
    }
    ANS = v;
    CPT = ANS;
    INSTRUCTIONS = "Round to the nearest " + Q;
    return true;
}

}  // namespace

void a103()
{
    ch01::setLevels(8);
    retryUntil(RedrawRule::keepAnswerRight, [] {
        switch (level) {
        case 1:
        case 2: return buildWholeNaming();
        case 3: return buildExpandedForm();
        case 4:
        case 5: return buildWholeRounding();
        case 6: return buildDecimalNaming();
        default: return buildDecimalRounding();
        }
    });
    if (platform::Left(PROBLEM, 1) == ".") PROBLEM = "0" + PROBLEM;
}

}  // namespace vovevez

namespace vovevez {

namespace {

using platform::CStr;
using platform::InStr;
using platform::Left;
using platform::Len;
using platform::Mid;

using ch01::explain;
using ch01::printLine;

std::string withoutCommas(const std::string& text)
{
    v = text;
    REPLACE(",", "");
    return v;
}

// The digit and place-value table of the number in PROBLEM: a heading, then one row per digit
// (decimal places as 10th, 100th, ...). With `markDigit` the row of the digit in `p` is red.
void placeValueTable(bool markDigit)
{
    w = withoutCommas(PROBLEM);
    printLine("digit    place value");
    const std::int32_t point = InStr(w, ".");
    const std::string whole = point > 0 ? Left(w, point - 1) : w;
    const std::string decimals = point > 0 ? Mid(w, point + 1) : std::string();
    const std::string gap(10, ' ');
    auto row = [&](const std::string& digit, const std::string& placeValue) {
        std::string text = digit + gap + placeValue;
        if (markDigit && digit == p) text = "R" + text + "D";
        printLine(text, 1, markDigit);
    };
    for (std::int32_t n = 1; n <= Len(whole); ++n)
        row(Mid(whole, n, 1), "1" + std::string(static_cast<std::size_t>(Len(whole) - n), '0'));
    if (point > 0) {
        printLine("." + gap + "decimal");
        for (std::int32_t n = 1; n <= Len(decimals); ++n)
            row(Mid(decimals, n, 1), "1" + std::string(static_cast<std::size_t>(n), '0') + "th");
    }
}

// Levels 1, 2 and 6: the table, then the number with the digit in red.
void nameDigitOrPlace()
{
    skip1line();
    placeValueTable(true);
    explain("Each digit has a particular place value.");

    A = PROBLEM;
    if (const std::int32_t at = InStr(A, p); at > 0) A = Left(A, at - 1) + "R" + p + "D" + Mid(A, at + 1);
    if (level == 6) skip1line();
    CENTER = "tab2";
    printLine(A, 2, true);
    explain(p + " is the digit in the " + Q + " place.");
}

// Level 3: the table, a column of digit-times-place products beside it, then their sum.
void expandedForm()
{
    skip1line();
    placeValueTable(false);
    explain("Each digit has a particular place value.");

    pbY = 0;
    skip2lines();
    CENTER = "tab2.5";
    Q = "";
    printLine("products");
    const std::string digits = withoutCommas(PROBLEM);
    for (std::int32_t n = 1; n <= Len(digits); ++n) {
        const std::string zeros(static_cast<std::size_t>(Len(digits) - n), '0');
        X(1) = ch01::powerOfTen(Len(digits) - n);
        X(2) = static_cast<std::int32_t>(platform::Val(Mid(digits, n, 1)));
        if (X(2) == 0) Q = "non-zero";
        printLine(Mid(digits, n, 1) + "(1" + zeros + ")=R" + CStr(X(1) * X(2)) + "D", 1, true);
    }
    explain("Multiply each digit by its place value.");

    skip2lines();
    CENTER = "tab2";
    printLine(ANS);
    explain("Sum all the " + Q + " products.");
}

// The opening of both rounding flows: the place in red, the number with the digit at `where`
// red, a bar after it and the next digit blue, and the two questions.
void markPlace(const std::string& placeName, const std::string& next, const std::string& keptPart)
{
    printLine("R" + placeName + " placeD", 2, true);
    printLine(Left(PROBLEM, where - 1) + "R" + p + "D|Rb" + next + "D" + Mid(PROBLEM, where + 2), 2, true);
    explain("The red digit " + p + " is the digit in the " + placeName + " place, the given place value.");
    explain("Do we keep the " + p + " or do where add 1 to it and make it" +
            platform::Str(static_cast<std::int32_t>(platform::Val(p)) + 1) + " ?" +
            " Look at the NEXT digit the blue digit:" + next);
    if (!keptPart.empty()) {
        v1 = keptPart;
        v2 = CStr(static_cast<std::int32_t>(platform::Val(v1)) + 1);
        explain("That is, do we keep the " + v1 + " or do we add 1 and make it " + v2 + "?");
    }
}

// The 0 or 1 added under the red digit, as in a column sum, with its bar and the reason.
void addUnderRedDigit(const std::string& next)
{
    const bool roundsUp = platform::Val(next) >= 5;
    printLine("RX" + Left(PROBLEM, where - 1) + (roundsUp ? "D1RX|" : "D0RX|") + Mid(PROBLEM, where + 1) + "D", 2,
              true);
    BACKSKIP(-1);
    printLine(std::string(static_cast<std::size_t>(Len(PROBLEM)), '_'), 2);
    explain(roundsUp ? "Since the blue digit is 5 or more, we do ADD 1 to the red digit. "
                     : "Since the blue digit is LESS THAN 5, we do NOT add 1 to the red digit. ");
}

void finalLine()
{
    ch01::rowsDownWithin(1, 2);  // one line down when the double-size line still fits below it
    printLine(ANS + " to nearest " + M, 2);
    explain("The final result rounded to the nearest " + M + ".");
}

// Levels 4 and 5: keep the digits up to the place, the rest become zeros.
void roundWholeNumber()
{
    CENTER = "tab1";
    PROBLEM = withoutCommas(PROBLEM);
    M = Q;
    where = Len(PROBLEM) - XP;
    p = Mid(PROBLEM, where, 1);
    const std::string next = Mid(PROBLEM, where + 1, 1);
    markPlace(Q, next, Left(PROBLEM, where));
    Q = next;
    addUnderRedDigit(next);

    v1 = withoutCommas(ANS);
    where = Len(v1) - XP;
    printLine(Left(v1, where) + "RX|" + Mid(v1, where + 1) + "D", 2, true);
    explain("Keep all the digits up to the given place value.");
    BACKSKIP(-1);
    printLine(Left(v1, where) + "|" + Mid(v1, where + 1), 2);
    explain("Change all the digits after the given place value to zeros.");
    finalLine();
}

// Levels 7 and 8: keep the digits up to the place, drop the rest.
void roundDecimal()
{
    CENTER = "tab1";
    XP = static_cast<std::int16_t>(std::abs(XP));
    M = Q;
    where = InStr(PROBLEM, ".") + XP;
    p = Mid(PROBLEM, where, 1);
    Q = Mid(PROBLEM, where + 1, 1);
    markPlace(M, Q, "");
    addUnderRedDigit(Q);

    if (Left(ANS, 1) == ".") ANS = "0" + ANS;
    printLine(Left(ANS, where) + "RX|" + Mid(ANS, where + 1) + "D", 2, true);
    explain("Keep all the digits up to the given place value.");
    BACKSKIP(-1);
    printLine(Left(ANS, where) + "|" + std::string(static_cast<std::size_t>(std::max(Len(PROBLEM) - where, 0)), 'x'),
              2);
    explain("Drop all the digits after the given place value.");
    finalLine();
}

}  // namespace

void howtoa103()
{
    switch (level) {
    case 1:
    case 2:
    case 6: nameDigitOrPlace(); break;
    case 3: expandedForm(); break;
    case 4:
    case 5: roundWholeNumber(); break;
    case 7:
    case 8: roundDecimal(); break;
    default: break;
    }
    LFface->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez
