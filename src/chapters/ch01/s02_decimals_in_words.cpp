// Section 1.2: reading and writing decimal numbers. Odd levels show the numeral and ask for the
// words, even levels the other way round. Levels 1 to 4 use pure decimals, levels 5 to 8 a whole
// part from 1 to 100; the decimal part has one, two or three digits, the last one never 0.
#include <cstdint>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "lesson/lesson_cycle.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/number_words.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

// The words that NumToText puts before the decimal words of a pure decimal: "zero and" and the
// hard blank. The section leaves them out of the words it shows.
const std::string kZeroAnd = "zero and`";

// The decimal part for the current type, in Q (text from the point on). `kinds` is 6 at levels
// whose types also ask the fixed values .1, .01 and .001, otherwise 3.
void decimalPartForType(std::int32_t kinds)
{
    switch ((TIPE - 1) % kinds) {
    case 0: v = Q; tenTH(); Q = v; break;
    case 1: v = Q; hundredTH(); Q = v; break;
    case 2: v = Q; thousandTH(); Q = v; break;
    case 3: Q = ".1"; break;
    case 4: Q = ".01"; break;
    default: Q = ".001"; break;
    }
}

// The comparison form of number words: the hard blanks removed, then cleaned (blanks go too).
std::string comparisonWords(const std::string& words)
{
    v = words;
    w = "`";
    delKHR();
    FILTER();
    return v;
}

}  // namespace

void a102()
{
    ch01::setLevels(8);
    const bool withFixedValues = (level == 1 || level == 2 || level == 5 || level == 6);
    const std::int32_t kinds = withFixedValues ? 6 : 3;

    // A rounded decimal part that ends in 0 (.70, 1.0) would not have the number of digits its
    // type asks for: the whole draw, type included, is made again.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [kinds] {
            Amt = randomWhole(1, 100);
            p = platform::CStr(Amt);
            Q = platform::CStrSingle(static_cast<float>(platform::Rnd()));
            if (level <= 4) p.clear();
            maxTIPE = (kinds == 6) ? 12 : 9;
            getTIPE();
            decimalPartForType(kinds);
        },
        [] { return Q.empty() || Q.back() == '0'; });

    v1 = p + Q;
    if (platform::Left(v1, 1) == ".") v1 = "0" + v1;

    v = v1;
    NumToText();
    const std::string fullWords = v;
    v2 = v;
    if (platform::Left(v2, platform::Len(kZeroAnd)) == kZeroAnd) v2 = platform::Mid(v2, platform::Len(kZeroAnd) + 1);

    if (level % 2 == 1) {
        PROBLEM = v1;
        ANS = v2;
        CPT = comparisonWords(v2);
        // The instruction lets the student leave out "zero" of a pure decimal: the words with
        // "zero and" in front are right too.
        if (fullWords != v2) altCPT = comparisonWords(fullWords);
        INSTRUCTIONS = "Write the number in words. If the whole part is zero, "
                       "you can omit the word 'zero.'";
    } else {
        ANS = v1;
        v = v1;
        FILTER();
        CPT = v;
        PROBLEM = v2;
        INSTRUCTIONS = "Write the words as a numeral.";
    }
}

}  // namespace vovevez
