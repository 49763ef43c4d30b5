// Section 1.2: reading and writing decimal numbers. Odd levels show the numeral and ask for the
// words, even levels the other way round. Levels 1 to 4 use pure decimals, levels 5 to 8 a whole
// part from 1 to 100; the decimal part has one, two or three digits, the last one never 0. The
// worked solution translates the numeral part by part, or builds the numeral from the words.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/fitted_rows.h"
#include "lesson/lesson_cycle.h"
#include "core/filter.h"
#include "core/number_format.h"
#include "core/number_words.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "platform/runtime.h"
#include "boxes/box_renderers.h"
#include "lesson/lesson_face.h"
#include "render/pbox_print.h"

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

namespace vovevez {

namespace {

using platform::CStr;
using platform::InStr;
using platform::Left;
using platform::Len;
using platform::Mid;

using ch01::explain;
using ch01::printLine;

// The position of the first place word in `text` (tenth, else hundredth, else thousandth); 0 when
// none is there.
std::int32_t placeWordAt(const std::string& text)
{
    for (const char* word : {"tenth", "hundredth", "thousandth"}) {
        if (const std::int32_t at = InStr(text, word); at > 0) return at;
    }
    return 0;
}

std::string digitsBeforePoint(const std::string& numeral)
{
    const std::int32_t point = InStr(numeral, ".");
    return point > 0 ? Left(numeral, point - 1) : numeral;
}

std::string digitsAfterPoint(const std::string& numeral)
{
    const std::int32_t point = InStr(numeral, ".");
    return point > 0 ? Mid(numeral, point + 1) : std::string();
}

// The size of the reading's large rows: double size, or as large as lets every row of the reading
// (the large ones and the normal ones after them) stand between the row under the problem, `top`,
// and the bottom of the box.
double readingSize(const std::vector<std::string>& large, const std::vector<std::string>& normal, std::int32_t top)
{
    const double room = LFface->pbox.ScaleHeight() - ch01::edgeMargin - top;
    double rest = 0;
    for (const std::string& line : normal) rest += ch01::wrappedRows(line, "tab1", 1) * ch01::rowHeightAt(1);
    double size = 2;
    for (; size > 1; size -= 0.125) {
        double height = rest;
        for (const std::string& line : large) height += ch01::wrappedRows(line, "tab1", size) * ch01::rowHeightAt(size);
        if (height <= room) break;
    }
    return std::max(size, 1.0);
}

// Number to words: the numeral split at its point, each part translated, the reading assembled.
void numeralToWords(std::int32_t belowProblem)
{
    const std::int32_t andAt = InStr(ANS, "and`");
    P1 = andAt > 0 ? Left(ANS, andAt - 1) : " zero";
    X0 = placeWordAt(ANS);
    const std::int32_t wordsFrom = andAt > 0 ? andAt + 4 : 1;
    P2 = Mid(ANS, wordsFrom, std::max<std::int32_t>(X0 - wordsFrom, 0));
    Q = Mid(R, 2);
    v = PROBLEM;
    REPLACE(".", "R.");
    const std::string pointed = v;
    const std::string decimals = "R" + digitsAfterPoint(PROBLEM) + "D = " + P2;
    const std::string reading = PROBLEM + "=" + P1 + " and " + P2 + Q;
    std::vector<std::string> normal = {reading};
    if (Left(PROBLEM, 2) == "0.") normal.push_back(PROBLEM + "=" + ANS);
    // The rows start at the top of the box, beside the problem; a row that would run through the
    // problem goes below it, and the rows after it follow.
    const double size = readingSize(
        {pointed, digitsBeforePoint(PROBLEM) + "=" + P1, ".   =   and", decimals, "       " + Q}, normal, belowProblem);

    CENTER = "tab1";
    printLine(pointed, size, true);
    explain("The decimal separates the whole part from the fractional part.");

    printLine(digitsBeforePoint(PROBLEM) + "=" + P1, size);
    explain("Translate the whole part.");

    printLine(".   =   and", size);
    explain("Translate the demical as 'and.'.");

    X0 = placeWordAt(ANS);
    printLine(decimals, size, true);
    explain("Now translate the decimal fraction part.");

    X0 = Len(digitsAfterPoint(PROBLEM));
    printLine("       " + Q, size, true);
    explain("Since there are " + CStr(X0) + " digits AFTER the decimal point, finish with the word:" + Q);

    v = "";
    PBOXprint();
    BACKSKIP(-1);
    printLine(PROBLEM + "=" + P1 + " and " + P2 + Q, 1);
    explain(DOT + "Note the correct spelling of the numbers !!");

    if (Left(PROBLEM, 2) == "0.") {
        printLine(PROBLEM + "=" + ANS, 1);
        explain("Since the whole part is zero, the words 'zero and' can be omitted.");
    }
}

// Words to numeral with a whole part: up to "and", the point, then the digits the place word
// asks for.
void wordsWithWholePart()
{
    v = PROBLEM;
    REPLACE(" and", " RandD ");
    printLine(v, 1.5, true);
    explain("The word 'and' means that the number has both a whole part and a decimal part.");

    skip2lines();
    PREV = digitsBeforePoint(ANS);
    printLine(PREV, 1.5);
    explain("Translate up to the word 'and'.");

    printLine(PREV + ".", 1.5);
    explain("Use a decimal for the word 'and'");

    printLine(ANS, 1.5);
    AMT2 = Len(digitsAfterPoint(ANS));
    s(1) = "tenths";
    s(2) = "hundredths";
    s(3) = "thousandths";
    std::string text = "Translate the words after the decimal. Since the number ends with the word " + s(AMT2) +
                       " you need " + CStr(AMT2) + " digits after the decimal.";
    const std::string oneZero = "That's why it is necessary to add a zero after the decimal.";
    if (AMT2 == 2 && InStr(ANS, ".0") > 0) text += oneZero;
    if (AMT2 == 3) {
        if (InStr(ANS, ".00") > 0) {
            text += "That's why it is necessary to add 2 zeros after the decimal.";
        } else if (InStr(ANS, ".0") > 0) {
            text += oneZero;
        }
    }
    explain(text);
}

// Words to numeral of a pure decimal: "0." first, then as many digits as the place word says.
void wordsOfPureDecimal()
{
    printLine("pure decimal", 1.5);
    explain("The word 'and' does not appear. That means the number has NO whole part and is a pure decimal.");

    BACK1line();
    CENTER = "tab3";
    printLine("0.", 1.5);
    explain("Start your answer with 0.");

    p = PROBLEM + "`";
    for (const char* word : {"tenth", "hundredth", "thousandth"}) {
        if (const std::int32_t at = InStr(p, word); at > 0) {
            p = Left(p, at - 1);
            break;
        }
    }
    p += "`";

    const std::string digits = digitsAfterPoint(ANS);
    const std::int32_t count = Len(digits);
    static const char* const places[] = {"tenths", "hundredths", "thousandths"};
    Q = places[std::clamp(count, 1, 3) - 1];
    R = "." + std::string(static_cast<std::size_t>(std::clamp(count, 1, 3)), 'X');
    if (platform::Val(digits) < 2) Q = Left(Q, Len(Q) - 1);

    CENTER = "";
    printLine("R" + p + "D" + Q + "   " + R, 1.5, true);
    explain("The word " + Q + " means that there are " + CStr(count) + " digits after the decimal.");

    const std::int32_t point = InStr(ANS, ".");
    w = Left(ANS, point);
    p = Mid(ANS, point);
    v = ANS;
    REPLACE(w, " ");
    printLine("R" + v + "D`" + Q + "=" + p, 1.5, true);
    if (Q.empty() || Q.back() != 's') Q += "s";
    explain("Translate the amount of " + Q);

    skip2lines();
    printLine("answer=" + ANS, 1.5);
}

}  // namespace

void howtoa102()
{
    const std::int32_t belowProblem = pbY;
    pbY = 0;
    if (level % 2 == 1) {
        numeralToWords(belowProblem);
    } else {
        skip2lines();
        if (InStr(PROBLEM, " and") > 0) {
            wordsWithWholePart();
        } else {
            wordsOfPureDecimal();
        }
    }
    LFface->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez
