// Section 2.1, level 8: the sum of six signed decimals, and its worked solution. The terms are
// drawn as whole numbers, tenths, hundredths or thousandths and then held as whole thousandths,
// so that every term, sum and total text is exact. The solution lines the terms up on their
// decimal points, the positives in one column and the negatives in a second one, adds red
// placeholder zeros and prints each column's sum under it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch02/s01_signed_numbers.h"
#include "core/built_text.h"
#include "core/number_format.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez::ch02 {

namespace {

// The value of a rounded number text (".7", "13.70", "1.0", "5") in thousandths.
std::int64_t thousandthsOf(const std::string& text)
{
    std::int64_t whole = 0, fraction = 0;
    int decimals = -1;
    bool negative = false;
    for (char ch : text) {
        if (ch == '-') negative = true;
        else if (ch == '.') decimals = 0;
        else if (ch >= '0' && ch <= '9') {
            if (decimals < 0) {
                whole = whole * 10 + (ch - '0');
            } else if (decimals < 3) {
                fraction = fraction * 10 + (ch - '0');
                ++decimals;
            }
        }
    }
    for (int d = std::max(decimals, 0); d < 3; ++d) fraction *= 10;
    const std::int64_t value = whole * 1000 + fraction;
    return negative ? -value : value;
}

// A number text with "0" before a leading decimal point, after its sign or blank (.7 becomes
// 0.7, -.71 becomes -0.71).
std::string withLeadingZero(std::string text)
{
    const std::size_t start = !text.empty() && (text[0] == ' ' || text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start < text.size() && text[start] == '.') text.insert(start, "0");
    return text;
}

// One term drawn by its kind: a whole number from 1 to 20, or a random fraction (with a whole
// part from 1 to 20 for kinds 1 and 2) rounded to tenths, hundredths or thousandths.
std::int64_t drawTerm(int n)
{
    Dec(n) = static_cast<float>(platform::Rnd());
    X(n) = randomWhole(0, 5);
    Y(n) = randomWhole(1, 20);
    v = platform::StrSingle(static_cast<float>(Y(n)) + Dec(n));
    std::int64_t value = 0;
    switch (X(n)) {
    case 1: tenTH(); value = thousandthsOf(v); break;
    case 2: hundredTH(); value = thousandthsOf(v); break;
    case 3:
        v = platform::StrSingle(Dec(n));
        tenTH();
        value = thousandthsOf(v);
        break;
    case 4:
        v = platform::StrSingle(Dec(n));
        hundredTH();
        value = thousandthsOf(v);
        break;
    case 5:
        if (platform::Rnd() < 0.9) {
            value = 1000 * randomWhole(1, 20);
        } else {
            v = platform::StrSingle(Dec(n));
            thousandTH();
            value = thousandthsOf(v);
        }
        break;
    default: value = 1000 * randomWhole(1, 20); break;
    }
    Dec(n) = static_cast<float>(value) / 1000;
    return value;
}

std::string signedText(std::int64_t thousandths) { return texts::plusSigned(thousandthsText(thousandths)); }

}  // namespace

std::string thousandthsText(std::int64_t thousandths)
{
    const std::int64_t size = std::abs(thousandths);
    std::string text = thousandths < 0 ? "-" : " ";
    if (size >= 1000) text += std::to_string(size / 1000);
    std::int64_t fraction = size % 1000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 3 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    } else if (size == 0) {
        text += "0";
    }
    return text;
}

bool decimalSumsProblem()
{
    maxTIPE = 3;
    getPROGtipe();
    AMT1 = AMT2 = 0;
    SUM1 = SUM2 = 0;
    std::int64_t value[11];
    for (int n = 1; n <= 10; ++n) value[n] = drawTerm(n);
    for (int n = 1; n <= 6; ++n) {
        const bool negative = TIPE == 2 || (TIPE == 3 && platform::Rnd() < 0.6);
        if (negative) {
            value[n] = -value[n];
            ++AMT1;
        } else {
            ++AMT2;
        }
    }
    if (AMT1 < 2 && TIPE == 3) return false;
    if (AMT2 < 2 && TIPE == 3) return false;

    SignedNumbersRecord& kept = signedNumbers;
    std::int64_t negatives = 0, positives = 0;
    PROBLEM.clear();
    for (int n = 1; n <= 6; ++n) {
        if (value[n] == 0) return false;
        if (value[n] < 0) negatives += value[n];
        else positives += value[n];
        std::string text = withLeadingZero(texts::withoutBlanks(thousandthsText(value[n])));
        if (value[n] > 0) text = "+" + text;
        G(n) = text;
        PROBLEM += text;
        kept.thousandths[n] = value[n];
        kept.term[n] = text;
    }
    const std::int64_t total = negatives + positives;
    // A zero total would leave the numeric check nothing to match.
    if (total == 0) return false;
    s(7) = texts::plusSigned(withLeadingZero(thousandthsText(negatives)));
    s(8) = texts::plusSigned(withLeadingZero(thousandthsText(positives)));
    s(9) = signedText(total);
    ANS = s(9);
    const auto point = ANS.find('.');
    const std::size_t pointAt = point == std::string::npos ? 0 : point + 1;
    if (ANS.size() - pointAt > 3) return false;
    CPT = ANS;
    CPTval = "yes";
    INSTRUCTIONS = "Combine the decimal numbers. ";
    SUM1 = static_cast<float>(negatives) / 1000;
    SUM2 = static_cast<float>(positives) / 1000;
    SUM = static_cast<float>(total) / 1000;
    kept.sum1 = negatives;
    kept.sum2 = positives;
    kept.sum = total;
    kept.negativeSum = s(7);
    kept.positiveSum = s(8);
    kept.total = s(9);
    return true;
}

namespace {

// Where the columns stand and how far each has grown: the decimal points line up at `pointX`,
// the negatives `negativeShift` twips right of the positives; each column's next row.
struct Columns {
    double pointX = 0;
    double negativeShift = 1000;
    std::int32_t positiveRow = 0, negativeRow = 0;
    std::size_t mostDecimals = 0;
};

// The width of `text` up to and including its decimal point, in the problem box.
double widthToPoint(const std::string& text) { return LFface->pbox.TextWidth(text.substr(0, text.find('.') + 1)); }

// How far right of the positives' decimal point the negatives' point stands: 1000 twips, or more
// where the widest positive, its placeholder zeros added, would otherwise reach within half a blank
// of the widest negative (a two-digit negative beside three decimals), so that the two columns
// never run into one another.
double negativesShift(const std::array<std::string, 7>& terms, const std::string& positiveSum,
                      const std::string& negativeSum)
{
    const SignedNumbersRecord& r = signedNumbers;
    const auto withPoint = [](std::string text) { return text.find('.') == std::string::npos ? text + "." : text; };
    const auto decimalsOf = [](const std::string& text) { return text.size() - text.find('.') - 1; };
    std::size_t mostDecimals = 0;
    for (int n = 1; n <= 6; ++n) mostDecimals = std::max(mostDecimals, decimalsOf(withPoint(terms[n])));
    const auto widthAfterPoint = [&](const std::string& text) {
        const std::string padded = withPoint(text);
        const std::size_t decimals = decimalsOf(padded);
        return LFface->pbox.TextWidth(padded.substr(padded.find('.') + 1) +
                                      std::string(mostDecimals > decimals ? mostDecimals - decimals : 0, '0'));
    };
    double positivesRight = 0, negativesLeft = 0;
    bool anyPositive = false, anyNegative = false;
    for (int n = 1; n <= 6; ++n) {
        if (r.thousandths[n] > 0) {
            positivesRight = std::max(positivesRight, widthAfterPoint(terms[n]));
            anyPositive = true;
        } else {
            negativesLeft = std::max(negativesLeft, widthToPoint(withPoint(terms[n])));
            anyNegative = true;
        }
    }
    if (!anyPositive || !anyNegative) return 1000;
    positivesRight = std::max(positivesRight, widthAfterPoint(positiveSum));
    negativesLeft = std::max(negativesLeft, widthToPoint(withPoint(negativeSum)));
    return std::max(1000.0, std::ceil(positivesRight + LFface->pbox.TextWidth(" ") / 2 + negativesLeft));
}

// One row of a column: `text` with its decimal point at the column's point.
void printInColumn(const std::string& text, double shift, std::int32_t& row, bool underline)
{
    chrALIGN = static_cast<float>(LFface->pbox.CurrentX + shift);
    pbY = row;
    if (underline) DoUnderLine = 1;
    steps::printLine(text, 1, text.find('R') != std::string::npos);
    row = pbY;
}

void printColumns(Columns& at, std::array<std::string, 7>& terms, std::string& negativeSum, std::string& positiveSum,
                  bool withSums)
{
    const SignedNumbersRecord& r = signedNumbers;
    std::int32_t positivesPrinted = 0, negativesPrinted = 0;
    for (int n = 1; n <= 6; ++n) {
        if (terms[n].find('.') == std::string::npos) terms[n] += ".";
        const std::size_t where = terms[n].find('.') + 1;
        at.mostDecimals = std::max(at.mostDecimals, terms[n].size() - where);
        LFface->pbox.CurrentX = at.pointX - widthToPoint(terms[n]);
        const bool positive = r.thousandths[n] > 0;
        std::string& sumText = positive ? positiveSum : negativeSum;
        std::int32_t& row = positive ? at.positiveRow : at.negativeRow;
        const double shift = positive ? 0 : at.negativeShift;
        const bool last = positive ? ++positivesPrinted == r.amt2 : ++negativesPrinted == r.amt1;
        printInColumn(terms[n], shift, row, last);
        if (last && withSums) {
            if (sumText.find('.') == std::string::npos) sumText += ".";
            LFface->pbox.CurrentX = at.pointX - widthToPoint(sumText);
            chrALIGN = static_cast<float>(LFface->pbox.CurrentX + shift);
            pbY = row;
            steps::printLine(sumText, 1, true);
            row = pbY;
        }
    }
}

// The placeholder zeros that give `text` as many decimals as the longest term, in red.
void addPlaceholderZeros(std::string& text, std::size_t mostDecimals)
{
    if (text.find('.') == std::string::npos) text += ".";
    const std::size_t decimals = text.size() - text.find('.') - 1;
    text += "R" + std::string(mostDecimals > decimals ? mostDecimals - decimals : 0, '0') + "D";
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "RD") == 0) text.erase(text.size() - 2);
}

// The first colour span's markers taken out.
void unmark(std::string& text)
{
    const auto r = text.find('R');
    if (r == std::string::npos) return;
    text.erase(r, 1);
    const auto d = text.find('D', r);
    if (d != std::string::npos) text.erase(d, 1);
}

}  // namespace

void playDecimalSums()
{
    const SignedNumbersRecord& r = signedNumbers;
    platform::PictureBox& box = LFface->pbox;
    Columns at;
    at.pointX = platform::CLng((box.left() + box.width()) / 2.0);
    at.positiveRow = at.negativeRow = static_cast<std::int32_t>(box.CurrentY);
    const double keepX = box.CurrentX, keepY = box.CurrentY;
    std::array<std::string, 7> terms = r.term;
    std::string negativeSum = r.negativeSum, positiveSum = r.positiveSum, total = r.total;
    at.negativeShift = negativesShift(terms, positiveSum, negativeSum);
    printColumns(at, terms, negativeSum, positiveSum, false);
    const bool mixed = TIPE == 3;
    steps::explain(mixed ? "Separate the positive and negative numbers. Be sure to line up the decimals."
                         : "Put the numbers in a column. Be sure to LINE UP the decimals.");
    for (int n = 1; n <= 6; ++n) addPlaceholderZeros(terms[n], at.mostDecimals);
    for (std::string* sum : {&negativeSum, &positiveSum, &total}) addPlaceholderZeros(*sum, at.mostDecimals);
    box.CurrentX = keepX;
    box.CurrentY = keepY;
    at.positiveRow = at.negativeRow = static_cast<std::int32_t>(box.CurrentY);
    steps::explain(std::string("Add placeholder zeros. ") +
                   (mixed ? "Combine the positives and combine the negatives." : "Combine the signed numbers."));
    printColumns(at, terms, negativeSum, positiveSum, true);
    PAWS();
    if (!mixed) return;

    BACKSKIP(3);
    for (std::string* sum : {&negativeSum, &positiveSum, &total}) unmark(*sum);
    if (std::abs(r.sum1) < std::abs(r.sum2)) SWAPS(negativeSum, positiveSum);
    const std::string* rows[] = {&negativeSum, &positiveSum, &total};
    for (const std::string* row : rows) {
        chrALIGN = static_cast<float>(at.pointX - widthToPoint(*row));
        if (row == &positiveSum) DoUnderLine = 1;
        steps::printLine(*row, 1, true);
    }
    steps::explain("Now, combine the two sums. Subtract the absolute values and use the sign of the larger.");
}

}  // namespace vovevez::ch02
