// Section 1.3: place value, expanded form and rounding. Levels 1, 2 and 6 ask for the digit in a
// place or the place of a digit, level 3 for the expanded form, levels 4 and 5 for a whole number
// rounded to a place, levels 7 and 8 for a decimal rounded to a tenth, hundredth or thousandth.
// A draw that does not fit its type starts over from the choice of the type.
#include <algorithm>
#include <cstdint>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "lesson/lesson_cycle.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "platform/runtime.h"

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
