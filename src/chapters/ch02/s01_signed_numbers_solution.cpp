// The worked solution of section 2.1, levels 1 to 7: the two numbers marked on the number line
// (red the first, blue the second), the absolute values simplified and compared as distances from
// school, sums of signed numbers as sums and differences of absolute values (with a diet story for
// two numbers), and two fractions brought to their least common denominator. Level 8 is in
// s01_decimal_sums.cpp. It reads the problem from ch02::signedNumbers.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch02/ch02.h"
#include "chapters/ch02/s01_signed_numbers.h"
#include "core/built_text.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "graphing/number_line.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using steps::explain;
using steps::printBeside;
using steps::printLine;
using texts::bare;
using texts::num;
using texts::plusSigned;

// Every helper in this file reads the problem through this read-only reference, so the solution
// cannot alter what the generator left behind. The arrays x, y and sign are read from index 1
// here.
const ch02::SignedNumbersRecord& kept() { return ch02::signedNumbers; }
std::int32_t first() { return kept().x[1]; }
std::int32_t second() { return kept().x[2]; }

std::string signedText(std::int64_t value) { return plusSigned(num(value)); }

// The signed text, in red when the number is negative.
std::string marked(std::int64_t value)
{
    // Red starts at R and ends at D, and these letters are plain text until a print call is told
    // to honour them. A line built from this result therefore needs the colour argument of
    // printLine, or printFilteredInColour. Zero counts as not negative and gets no marks.
    const std::string text = signedText(value);
    return value < 0 ? "R" + text + "D" : text;
}

// A line cleaned by FILTER with its colour spans on, then printed in red where marked.
void printFilteredInColour(const std::string& text)
{
    // FILTER has no parameters: it works on the shared v and leaves its result there. Both Color
    // and v must be set before the call, and v is read back only afterwards.
    Color = "yes";
    v = text;
    FILTER();
    printLine(v, 1, true);
}

// The first number as a red dot, the second as a blue dot, on the number line (8 units a unit).
void numberLineDots()
{
    drawnumberline();
    platform::PictureBox& line = LFface->numberline;
    // The fill style belongs to the shared picture box, so it is saved here and put back after the
    // two dots. Otherwise later drawing on the number line would come out filled.
    const int keepFill = line.FillStyle;
    line.FillStyle = platform::fillSolid;
    line.FillColor = 255;
    // The scale of 8 puts -3 at -24, left of the origin. Colours carry red in the low byte, so 255
    // is red and 16711680 (255 * 65536) is blue. With equal numbers the blue dot, drawn second,
    // covers the red one.
    line.Circle(8.0 * first(), 0, 2, 255);
    line.FillColor = 16711680;
    line.Circle(8.0 * second(), 0, 2, 16711680);
    line.FillStyle = keepFill;
}

// `text` with its "?" replaced by the answer symbol.
std::string answered(std::string text)
{
    // The text comes in by value, so the caller's string keeps its question mark. One mark at most
    // is replaced, and text without a mark comes back unchanged.
    const auto mark = text.find('?');
    if (mark != std::string::npos) text.replace(mark, 1, ANS);
    return text;
}

void smallerOrLarger()
{
    numberLineDots();
    // Each pair of words is packed into one string with equal widths, and `at` selects the half.
    // When amt1 is 2, substr(7, 7) gives "greater" and "larger " while substr(5, 5) gives "right";
    // otherwise the first halves give "less", "smaller" and "left". The padding blanks keep the
    // offsets right, so a changed word must keep its width.
    const std::size_t at = kept().amt1 == 2 ? 1 : 0;
    const std::string less = std::string("less   greater ").substr(at * 7, 7);
    const std::string smaller = std::string("smallerlarger ").substr(at * 7, 7);
    const std::string left = std::string("left right").substr(at * 5, 5);
    explain("  " + ANS + " is " + less + " or " + smaller + "... because on the number line it is more to the " + left +
            ".");
}

void whichSymbol()
{
    // ANS holds the comparison symbol itself. It selects the wording here and then fills the
    // question mark of the problem below.
    if (ANS == "<")
        explain(num(first()) + " is less than " + num(second()) + "... because on the number line it is more to the left.  ");
    else
        explain(num(first()) + " is greater than " + num(second()) +
                "... because on the number line it is more to the right.  ");
    numberLineDots();
    // PBOXprint is called without arguments, so the text goes into v and the starting column into
    // pbX first.
    v = answered(PROBLEM);
    pbX = 30;
    PBOXprint();
}

void absoluteValue()
{
    CENTER = "tab2.5";
    skip2lines();
    // Types up to 3 are solved in one step, so the problem and its answer fit on one line. The
    // later types have a minus outside the absolute value and need two steps: for -7 the first
    // line is -(7), and the answer follows with the outer minus applied.
    if (TIPE <= 3) {
        explain("  The absolute value ... of a positive number is positive.... of a negative number is positive.... of zero "
                "is zero.");
        explain("  The absolute value is never negative, ALWAYS positive or zero.");
        printLine(PROBLEM + "=" + CPT);
        return;
    }
    printLine("-(" + texts::withoutBlanks(num(std::abs(first()))) + ")");
    explain("First evaluate the absolute. It's always positive.");
    printLine(ANS);
    explain("The negative on the outside makes the answer negative.");
}

// "You live -3= 3 miles South (negative)  of the school".
std::string distanceLine(const std::string& who, std::int32_t value)
{
    const std::string direction = value < 0 ? "South (negative) " : "North (positive) ";
    return who + signedText(value) + "=" + num(std::abs(value)) + " miles " + direction + " of the school";
}

void absoluteComparison()
{
    CENTER = "tab2.5";
    printLine(PROBLEM);
    // The question mark stays between the two simplified values so that the same string can be
    // printed twice, first open and then completed by answered(). For -3 and 5 the values compared
    // are 3 and 5.
    const std::string simplified = signedText(std::abs(first())) + " ?" + " " + signedText(std::abs(second()));
    CENTER = "tab2.5";
    printLine(simplified);
    explain("First simplify each absolute.");
    CENTER = "tab2.5";
    printLine(answered(simplified));
    explain("Now, decide which symbol to use.");
    CENTER = "";
    skip1line();
    printLine(distanceLine("You live ", first()));
    printLine(distanceLine("Your friend lives ", second()));
    explain("Suppose the signed numbers indicate you and your friend's direction and distance from school.");
    // This wording follows CPT while the reason further down follows ANS. Both are compared with
    // symbols, so they must agree for the school story and the number line text to match.
    const std::string how = CPT == "=" ? "the same distance as  (=)" : CPT == "<" ? "closer, less than (<)"
                                                                                 : "farther, more than (>)";
    explain("Then you live " + how + " your friend does to school.");
    // PROBLEM is shared and holds the solved comparison from here on. That is why the open form is
    // printed at the top of the method, before this assignment.
    PROBLEM = answered(PROBLEM);
    skip1line();
    CENTER = "tab2.5";
    printLine(PROBLEM);
    explain("That's why the correct symbol is: " + ANS);
    std::string why;
    if (ANS == "<")
        why = "|" + num(first()) + "|  is less than |" + num(second()) +
              "|  ... because on the number line it is closer to zero than" + num(second()) + ".";
    else if (ANS == ">")
        why = "|" + num(first()) + "| is greater than |" + num(second()) +
              "|  ... because on the number line it is further from zero than" + num(second()) + ".";
    else
        why = "|" + num(first()) + "| is equal to |" + num(second()) +
              "|  ... because on the number line both are the same distance from zero.";
    explain(why + "  ");
    numberLineDots();
}

// "SUM=-8", red when negative.
void printSumLine(std::int64_t sum)
{
    // The marks enclose the whole line, so a negative sum turns the word SUM red as well as the
    // number.
    const std::string text = plusSigned("SUM=" + num(sum));
    printLine(sum < 0 ? "R" + text + "D" : text, 1, true);
}

// |a|+|b| or |a|-|b| with the absolute values worked out below it, then the sum.
void sumOfAbsolutes(const std::string& absolutes, std::int64_t larger, char sign, std::int64_t smaller,
                    std::size_t indent, std::int64_t sum)
{
    // Three rows come out: the absolutes as written, their values, and the result. Callers may
    // pass signed numbers because std::abs is taken here. For -3 and -5 the rows are |-3|+|-5|,
    // 3+5 and 8, the last two indented by `indent` and twice `indent`. The sign of the sum is left
    // for printSumLine.
    CENTER = "tab2.5";
    printFilteredInColour(absolutes);
    printLine(std::string(indent, ' ') + num(std::abs(larger)) + sign + num(std::abs(smaller)));
    printLine(std::string(2 * indent, ' ') + num(std::abs(sum)));
}

void twoNumbersSum()
{
    const std::int32_t a = first(), b = second();
    const std::int64_t sum = kept().sum;
    const std::string v1 = marked(a), v2 = marked(b);
    // A positive product means equal signs with neither number zero. The product is taken in 64
    // bits so that it cannot overflow. A zero addend goes to the subtraction branch, where it
    // becomes the smaller absolute value.
    if (static_cast<std::int64_t>(a) * b > 0) {
        sumOfAbsolutes("|" + v1 + "|+|" + v2 + "|", a, '+', b, 3, sum);
        explain("  ADD the absolutes.");
        printSumLine(sum);
        explain("  Use the COMMON sign. ");
    } else {
        // For -8 and 3 the first is larger, giving |-8|-|3|, then 8-3, 5 and SUM=-5. On a tie such
        // as 5 and -5 the second is put first, which changes nothing in the result because the
        // difference is zero.
        const bool secondLarger = std::abs(a) <= std::abs(b);
        const std::int32_t larger = secondLarger ? b : a, smaller = secondLarger ? a : b;
        sumOfAbsolutes("|" + (secondLarger ? v2 : v1) + "|-|" + (secondLarger ? v1 : v2) + "|", larger, '-', smaller, 3, sum);
        explain("  Subtract the absolutes.");
        // A zero sum has no sign to choose, so the last step is left out.
        if (sum != 0) {
            printSumLine(sum);
            explain("  Use the sign of the larger. ");
        }
    }
    // The diet story, as a column addition of what you gain and lose.
    skip2lines();
    printLine(v1 + "=" + (a < 0 ? "you lose " : "you gain ") + num(std::abs(a)) + " pounds", 1, true);
    printLine("\\" + v2 + "=" + (b < 0 ? "you lose " : "you gain") + num(std::abs(b)) + " pounds" + "/ \\", 1, true);
    explain("Suppose you're on a diet.");
    BACK1line();
    std::string result = signedText(sum);
    const std::string pounds = num(std::abs(sum)) + " pounds !!";
    std::string said;
    if (sum < 0) {
        // D closes the red right after the number, which leaves the words that follow in the
        // normal colour.
        result = "R" + result + "D= you lose" + pounds;
        said = "You've LOST" + pounds;
    } else if (sum > 0) {
        said = "You've GAINED" + pounds;
        result += "= you gain" + pounds;
    } else {
        said = "You've LOST zero (no) pounds";
    }
    printLine(result, 1, true);
    explain(said);
}

void manyNumbersSum()
{
    const ch02::SignedNumbersRecord& r = kept();
    CENTER = "tab2";
    skip2lines();
    printLine("");
    std::string negatives, positives;
    std::int64_t sum1 = 0, sum2 = 0;
    // Each number joins one of two groups, with zero counted among the positives. So sum1 is at
    // most 0 and sum2 at least 0. For 4, -7 and 2 the loop ends with sum1 = -7 and sum2 = 6, and
    // their sum is -1.
    for (std::int32_t n = 1; n <= r.amt3; ++n) {
        if (r.x[n] < 0) {
            negatives += num(r.x[n]);
            sum1 += r.x[n];
        } else {
            positives += num(r.x[n]);
            sum2 += r.x[n];
        }
    }
    negatives = plusSigned(negatives);
    positives = plusSigned(positives);
    const std::int64_t sum = sum1 + sum2;
    // Types 1 and 2 contain one sign only and return early. The steps further down compare two
    // groups and would have an empty one here.
    if (TIPE == 1) {
        printLine(positives + "=" + num(sum2));
        explain("  There are ONLY positives. Just add all the absolutes and use a POSITIVE sign.");
        return;
    }
    if (TIPE == 2) {
        printLine("R" + negatives + "=" + texts::cleaned(num(sum1)) + "D", 1, true);
        explain("  There are ONLY negatives. Just add all the absolutes and use a NEGATIVE sign.");
        return;
    }
    if (TIPE == 5) {
        // The subtracted groups in red; then each number under its old place, the signs and
        // parentheses taking their room unseen, red where the sign changed.
        std::string withParentheses, removed;
        // The index shifts in this loop: the signs in q count from 0 while x and y count from 1. y
        // is the number as written inside the parentheses and x is the number once they are gone,
        // so a difference between them shows a changed sign.
        for (std::int32_t n = 1; n <= r.amt3; ++n) {
            const char outside = r.q[n - 1];
            const bool subtracted = outside == '-';
            withParentheses += std::string(subtracted ? "R" : "") + outside + "(" + num(r.y[n]) + ")" + (subtracted ? "D" : "");
            const bool changed = r.x[n] != r.y[n];
            // Spans follow one another and are not nested: each R is closed by its D before the
            // next one opens. Keep that order when changing this string, since the column
            // alignment with the row above depends on it.
            removed += std::string("RX") + outside + "(D" + (changed ? "R" : "") + num(r.x[n]) + (changed ? "D" : "") + "RX)D";
        }
        printLine(plusSigned(withParentheses), 1, true);
        explain("First, remove parentheses. If there is a negative outside, change the sign inside.");
        printLine(plusSigned(removed), 1, true);
        explain("There are negatives and positives.");
    }
    skip2lines();
    printLine("R" + negatives + "=" + num(sum1) + "D", 1, true);
    explain("  Combine the negatives.");
    printLine(positives + "=+" + texts::cleaned(num(sum2)));
    explain("  Combine the positives.");
    printLine("");
    // The group with the larger absolute value goes first, so the difference is not negative. With
    // -7 and 6 the rows are |-7|-|+6|, 7-6 and 1, followed by SUM=-1. Equal groups take the second
    // branch and end with the remark about zero.
    if (std::abs(sum2) < std::abs(sum1))
        sumOfAbsolutes("|R" + num(sum1) + "D|-|+" + num(sum2) + "|", sum1, '-', sum2, 4, sum);
    else
        sumOfAbsolutes("|+" + num(sum2) + "|-|R" + num(sum1) + "D|", sum2, '-', sum1, 4, sum);
    explain("  Subtract the absolutes.");
    if (sum != 0) {
        printSumLine(sum);
        explain("  Use the sign of the larger. ");
    } else {
        explain("  ZERO has no sign.");
    }
}

void fractionsSum()
{
    const ch02::SignedNumbersRecord& r = kept();
    // At this level the record's x has another layout: numerators at 1 and 2, denominators at 3
    // and 4. The signs are stored apart in r.sign and enter the arithmetic only when the
    // numerators are combined.
    const std::int32_t n1 = r.x[1], n2 = r.x[2], d1v = r.x[3], d2v = r.x[4];
    // findLCD takes its input from the shared d1 and d2 and leaves its result in LEAST. The result
    // is copied to a local at once, so the lines below do not depend on later changes to LEAST.
    d1 = d1v;
    d2 = d2v;
    findLCD();
    const std::int32_t least = LEAST;
    CENTER = "tab2";
    printLine("#The LCD=" + bare(least), 1.5);
    explain(" Find the LCD (least common denominator)=" + bare(least));
    const std::string p = r.sign[1] == 1 ? "+" : "-";
    const std::string q = r.sign[2] == 1 ? "+" : "-";
    // The factor that raises a denominator to the LCD: for 4 and an LCD of 12 it is (3), in red. A
    // denominator that already equals the LCD gets an empty string, so nothing is printed beside
    // it.
    const auto factor = [least](std::int32_t d) { return d == least ? std::string() : "R(" + bare(least / d) + ")D"; };
    const std::string f1 = factor(d1v), f2 = factor(d2v);
    printLine("\\\\" + p + "\\" + bare(n1) + f1 + "/" + bare(d1v) + f1 + "\\" + q + "\\" + bare(n2) + f2 + "/" + bare(d2v) +
                  f2 + "\\",
              1.5, true);
    const auto multiplyBy = [least](std::int32_t d, const char* has, const char* multiply) {
        return d == least ? std::string(has) : multiply + num(least / d);
    };
    explain(multiplyBy(d1v, " The 1st fraction has the LCD.", " Multiply the 1st denominator and its numerator by") + "\r" +
            multiplyBy(d2v, " The 2nd fraction has the LCD.", " Multiply the 2nd denominator and its numerator by"));
    // Multiplying before dividing keeps the result exact, since the LCD is a multiple of both
    // denominators. For 1/4 and 5/6 the LCD is 12 and the new numerators are 3 and 10.
    const std::int32_t top1 = n1 * least / d1v, top2 = n2 * least / d2v;
    // Equal denominators are already the LCD, so this row would only repeat the fractions
    // unchanged.
    if (d1v != d2v) {
        printLine("\\" + p + "\\" + bare(top1) + "/" + bare(least) + "\\" + q + "\\" + bare(top2) + "/" + bare(least) + "\\",
                  1.5);
        explain(" Simplify the numerators and the denominators.");
    }
    printLine("\\" + p + bare(top1) + q + bare(top2) + "/" + bare(least) + "\\", 1.5);
    explain(" Put both numerators together over the LCD using the same signs that the fractions have.");
    // The stored signs must be 1 or -1, because they are used as multipliers here while the
    // printed text treats whatever is not 1 as a minus. For 1/4 - 5/6 the total is 3 - 10 = -7,
    // over 12.
    const std::int32_t total = r.sign[1] * top1 + r.sign[2] * top2;
    printBeside("\\=\\" + bare(total) + "/" + bare(least) + "\\" + (total == 0 ? "\\=0\\" : ""), 1.5);
    explain(std::string(" Combine the numerators. ") + (total == 0 ? "The sum=0 so the entire fraction=0." : ""));
    // The sum once more as a one-line fraction: on a row of its own when the box has room for
    // one more row below, else beside.
    const std::string oneLine = bare(total) + "\\" + bare(least) + (total == 0 ? "=0" : "");
    if (pbY + 2.5 * PBOXTH <= LFface->pbox.ScaleHeight()) {
        skip1line();
        CENTER = "tab2";
        printLine(oneLine, 1.5);
    } else {
        printBeside("``" + oneLine, 1.5);
    }
    // REDUCEit takes its numerator and denominator from N0 and D0 and reports through REDUCE
    // whether there was something to cancel. The extra step is printed only on YES.
    N0 = total;
    D0 = least;
    REDUCEit();
    if (REDUCE == "YES") {
        printBeside(texts::cleaned("=" + ANS), 1.5);
        explain(" Reduce the result.");
    }
}

}  // namespace

void howtoa201()
{
    // Each case prints from the record and from shared state such as TIPE, PROBLEM and ANS, so a
    // problem has to be built before this runs. endSolution follows the switch, so it closes the
    // solution for an unlisted level too.
    switch (level) {
    case 1: smallerOrLarger(); break;
    case 2: whichSymbol(); break;
    case 3: absoluteValue(); break;
    case 4: absoluteComparison(); break;
    case 5: twoNumbersSum(); break;
    case 6: manyNumbersSum(); break;
    case 7: fractionsSum(); break;
    case 8: ch02::playDecimalSums(); break;
    default: break;
    }
    steps::endSolution();
}

}  // namespace vovevez
