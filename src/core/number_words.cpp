#include "core/number_words.h"

#include <cmath>
#include <cstdint>

#include "platform/runtime.h"

namespace vovevez {

using platform::InStr;
using platform::Left;
using platform::Len;
using platform::Mid;
using platform::Val;

namespace {

// The hard blank of the display notation: printed as a blank, never a place to wrap.
const std::string hardBlank = "`";

struct WordTables {
    platform::List<std::string, 0, 9> ones;
    platform::List<std::string, 0, 9> teens;
    platform::List<std::string, 0, 9> tens;
    platform::List<std::string, 0, 4> groups;  // a 16th whole digit runs off the end: error 9
};

WordTables wordTables()
{
    static const char* const ones[] = {"zero", "one", "two",   "three", "four",
                                       "five", "six", "seven", "eight", "nine"};
    static const char* const teens[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                        "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"",      "ten",   "twenty",  "thirty", "forty",
                                       "fifty", "sixty", "seventy", "eighty", "ninety"};
    static const char* const groups[] = {"", "thousand", "million", "billion", "trillion"};
    WordTables t;
    for (int n = 0; n <= 9; ++n) {
        t.ones[n] = ones[n];
        t.teens[n] = teens[n];
        t.tens[n] = tens[n];
    }
    for (int n = 0; n <= 4; ++n) t.groups[n] = groups[n];
    return t;
}

// The value of the one character at `pos` of `digits` (0 for anything that is not a digit).
int digitAt(const std::string& digits, std::int32_t pos) { return static_cast<int>(Val(Mid(digits, pos, 1))); }

// The words of a digit text, read from its units digit leftwards in groups of three. Every word
// is followed by one blank; tens and units are joined by a hyphen; a group whose three digits
// are all zero gets no group word.
std::string wordsOf(const std::string& strTemp, const WordTables& t)
{
    std::string strResult;
    const std::int32_t length = Len(strTemp);
    for (std::int32_t i = length; i >= 1; --i) {
        const int nDigit = digitAt(strTemp, i);
        const std::int32_t nPosition = length - i + 1;
        switch (nPosition % 3) {
        case 0:  // hundreds
            if (nDigit > 0) strResult = t.ones[nDigit] + " hundred " + strResult;
            break;
        case 1: {  // units of a group, with the group word
            bool bAllZeros = false;
            std::string tmpBuff;
            if (i == 1) {
                tmpBuff = t.ones[nDigit] + " ";
            } else if (Mid(strTemp, i - 1, 1) == "1") {
                tmpBuff = t.teens[nDigit] + " ";
                --i;  // the tens digit is part of the teen word
            } else if (nDigit == 0) {
                bAllZeros = true;
                if (i - 1 >= 1 && Mid(strTemp, i - 1, 1) != "0") bAllZeros = false;
                if (i - 2 >= 1 && Mid(strTemp, i - 2, 1) != "0") bAllZeros = false;
            } else {
                tmpBuff = t.ones[nDigit] + " ";
            }
            if (!bAllZeros && nPosition > 1) tmpBuff += t.groups[nPosition / 3] + " ";
            strResult = tmpBuff + strResult;
            break;
        }
        default:  // tens
            if (nDigit >= 1) {
                if (Mid(strTemp, i + 1, 1) != "0")
                    strResult = t.tens[nDigit] + "-" + strResult;
                else
                    strResult = t.tens[nDigit] + " " + strResult;
            }
            break;
        }
    }
    return strResult;
}

// The digits of a decimal fraction scaled to a whole number, padded to `places` digits
// (.07 at two places gives "07"). The scaling is rounded so that binary fractions such as
// .29 * 100 = 28.999... still give their written digits.
std::string scaledDigits(const std::string& decimals, int places)
{
    const double scaled = Val(decimals) * std::pow(10.0, places);
    std::string digits = std::to_string(std::llround(scaled));
    while (Len(digits) < places) digits = "0" + digits;
    return digits;
}

}  // namespace

void NumToText()
{
    static const WordTables tables = wordTables();

    if (Len(v) > 0 && v.back() == '.') v = Left(v, Len(v) - 1);

    std::string wholePart = v;
    std::string decimalPart;
    where = InStr(v, ".");
    if (where == 1) {
        wholePart.clear();
        decimalPart = v;
    } else if (where > 1) {
        wholePart = Left(v, where - 1);
        decimalPart = Mid(v, where);
    }

    std::string decimalWords;
    if (!decimalPart.empty()) {
        const int places = Len(decimalPart) - 1;
        std::string digitText = decimalPart;  // more than three decimals: words of the text as it is
        if (places >= 1 && places <= 3) {
            static const char* const placeWords[] = {"", "`tenth", "`hundredth", "`thousandth"};
            R = placeWords[places];
            digitText = scaledDigits(decimalPart, places);
        }
        if (Val(digitText) != 1) R += "s";
        decimalWords = wordsOf(digitText, tables);
        if (decimalWords.empty()) decimalWords = hardBlank + "zero" + hardBlank;
        if (!wholePart.empty()) decimalWords = "and" + hardBlank + decimalWords;
        decimalWords += R;
    }

    v = wordsOf(wholePart, tables) + decimalWords;
}

}  // namespace vovevez
