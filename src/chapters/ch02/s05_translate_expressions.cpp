// Section 2.5: translating verbal expressions and sentences. The student reads a phrase, a
// sentence or a short word problem and types the expression or equation it describes. Eight
// levels: phrases of two numbers, the same with "a number n", phrases whose second operand is
// itself a phrase, sentences ending in "is" and a number, the other part or the rest in terms of
// n, and sentences about consecutive integers, differences, products, quotients and multiples.
// The operands stay in XY and X for the worked solution, which reads a little and translates a
// little.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "boxes/box_renderers.h"
#include "chapters/ch02/ch02.h"
#include "chapters/ch02/common.h"
#include "core/filter.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/stepping.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch02::filtered;
using ch02::numText;
using platform::InStr;
using platform::Left;
using platform::Mid;

// What the worked solution needs of the problem that no other routine may overwrite between the
// problem's building and the solution: the clean-up, which the answer check runs, uses v9 as a
// work value.
struct TranslateHandOver {
    // Only nestedPhraseLevel writes this, with the operands already put in. phraseSteps reads it
    // for levels 3 to 5 alone, so a value left from an earlier problem does no harm at the other
    // levels.
    std::string innerAnswer;  // levels 3 to 5: the inner phrase's answer, the outer phrase's operand
};
TranslateHandOver handOver;

// The phrase table: phrase; display answer[; comparison answer]. "xx" and "yy" stand for the
// operands, "`" is the hard blank between the phrase's pieces.
void setPhraseTable()
{
    // The position of a row is its type number, and other code depends on it: groupOf and signOf
    // list rows by number, phraseLevel picks its alternatives by number, and nestedPhraseLevel
    // takes rows 1 to 6 as outer phrases and 7 to 13 as inner ones. A row inserted or moved has to
    // be followed in all of these. The third field is present only where the comparison text
    // differs from the display: raised exponents and the division sign.
    const std::string rows[20] = {
        "xx increased by`yy;(xx+yy)",
        "xx decreased by`yy;(xx-yy)",
        "xx more than`yy;(yy+xx)",
        "xx less than`yy;(yy-xx)",
        "xx times`yy;xx(yy)",
        "xx multiplied by`yy;xx(yy)",
        "twice`the sum of`xx and yy;2(xx+yy)",
        "twice`the difference between`xx and yy;2(xx-yy)",
        "the sum of`xx and yy;(xx+yy)",
        "the total of`xx and yy;(xx+yy)",
        "the difference between`xx and yy;(xx-yy)",
        "the square of xx;(xx" + SQUARE + ");(xx^{2})",
        "the cube of xx;(xx" + CUBE + ");(xx^{3})",
        "the product of`xx and yy;xx(yy)",
        "the quotient of`xx and yy;xx\\yy;xx/yy",
        "the ratio of`xx and yy;xx\\yy;xx/yy",
        "xx divided by`yy;xx\\yy;xx/yy",
        "xx minus`yy;(xx-yy)",
        "xx added to`yy;(yy+xx)",
        "xx subtracted from`yy;(yy-xx)",
    };
    // s is filled from 1, so TIPE and TIPE2 index it directly.
    for (int n = 1; n <= 20; ++n) s(n) = rows[n - 1];
}

// Splits a row of the phrase table into PROBLEM, ANS and CPT.
void splitRow(const std::string& row)
{
    where = InStr(row, ";");
    // Positions count from 1, so the phrase ends at where - 1 and the answers begin at where + 1.
    PROBLEM = Left(row, where - 1);
    ANS = Mid(row, where + 1);
    where = InStr(ANS, ";");
    // A second semicolon means a separate comparison answer. For "xx\\yy;xx/yy" the display part
    // is what stands before it and CPT what follows; a row without one uses the same text for
    // both.
    if (where > 0) {
        // CPT has to be cut out first, because the next statement shortens ANS.
        CPT = Mid(ANS, where + 1);
        ANS = Left(ANS, where - 1);
    } else {
        CPT = ANS;
    }
}

// `text` with "xx" and "yy" replaced by the two operands.
std::string withOperands(const std::string& text, const std::string& first, const std::string& second)
{
    // REPLACE works on the shared v, so this call overwrites whatever v held before. With
    // "(yy-xx)", "3" and "8" it returns "(8-3)".
    v = text;
    REPLACE("xx", first);
    // The square and cube rows have no second operand, hence the test.
    if (InStr(v, "yy") > 0) REPLACE("yy", second);
    return v;
}

// The drawing start: X(1) to X(3) from 2 to 9 with neighbours different, X(4) from 2 to 9 and
// negative with chance 0.6, their texts in XY, and the phrase table.
void drawStart()
{
    // Later steps scale or replace these values in place, so each draw has to begin here again.
    X(1) = randomWhole(2, 9);
    // Unequal neighbours keep the difference of the two operands from being 0, and they give the
    // level 7 problems two different percentages even after both are multiplied by 4.
    redrawWhile(RedrawRule::keepAnswerRight, [] { X(2) = randomWhole(2, 9); }, [] { return X(2) == X(1); });
    redrawWhile(RedrawRule::keepAnswerRight, [] { X(3) = randomWhole(2, 9); }, [] { return X(3) == X(2); });
    X(4) = randomWhole(2, 9);
    // The sign matters where X(4) is the number a sentence states (level 6) or the unknown's value
    // behind a level 8 equation. The fourth type of level 7 draws X(4) anew.
    if (static_cast<float>(platform::Rnd()) < 0.6F) X(4) = -X(4);
    for (int n = 1; n <= 4; ++n) XY(n) = filtered(numText(X(n)));
    setPhraseTable();
}

// Builds levels 1, 2 and 6 from a single table row. Row 4 with the operands 3 and 8 gives "3 less
// than`8" and, before the clean-up, "(8-3)". Level 6 also appends "`is " and the number to the
// phrase and "=" and the number to the answers; that number is drawn independently of the
// operands, since the equation is only translated and not solved.
void phraseLevel()
{
    if (level != 1) XY(1) = "n";
    maxTIPE = 20;
    getTIPE();
    splitRow(s(TIPE));
    // The words "a number" belong to the phrase alone; the answers take the bare n.
    const std::string prefix = XY(1) == "n" ? " a number " : "";
    PROBLEM = withOperands(PROBLEM, prefix + XY(1), XY(2));
    const std::string is = level == 6 ? "=" + XY(4) : "";
    if (level == 6) PROBLEM += "`is " + XY(4);
    ANS = filtered(withOperands(ANS, XY(1), XY(2)) + is);
    CPT = filtered(withOperands(CPT, XY(1), XY(2)) + is);
    // The operands of a sum or a product may come in the other order.
    const char* other = nullptr;
    // Rows 1 and 9 have xx first in their answer, so the alternative turns them round.
    if (TIPE == 1 || TIPE == 9) other = "(yy+xx)";
    // Rows 3 and 19 already put yy first, so here the order as read is the alternative.
    if (TIPE == 3 || TIPE == 19) other = "(xx+yy)";
    if (TIPE == 5 || TIPE == 6 || TIPE == 14) other = "yy(xx)";
    // The ending goes on here too, so that at level 6 the alternative is a whole equation and not
    // just its left side.
    if (other) ALT(1) = filtered(withOperands(other, XY(1), XY(2)) + is);
    // A product has four accepted spellings in all. With 4 and 7 they are 4(7) in ANS, 7(4) in
    // ALT(1), (4)(7) in ALT(2) and (4)7 in ALT(3), before the clean-up.
    if (TIPE == 5 || TIPE == 6 || TIPE == 14) {
        ALT(2) = filtered(withOperands("(xx)(yy)", XY(1), XY(2)) + is);
        ALT(3) = filtered(withOperands("(xx)yy", XY(1), XY(2)) + is);
    }
}

// Builds levels 3 to 5 by putting one table row in the place of another row's yy. XY(1) is the
// outer operand, XY(2) and XY(3) the inner ones. With 5, 3 and 8, outer row 2 and inner row 9 give
// "5 decreased by`the sum of`3 and 8" and, before the clean-up, "(5-(3+8))".
void nestedPhraseLevel()
{
    if (level >= 4) XY(1) = "n";
    // At level 5 the same n stands in both phrases, which is why the second mention below reads
    // "the number n" and not "a number n".
    if (level == 5) XY(2) = "n";
    // Rows 1 to 6 all end in yy, so the inner phrase can follow as the last part of the text.
    maxTIPE = 6;
    getTIPE();
    splitRow(s(TIPE));
    // The second call of splitRow overwrites PROBLEM, ANS and CPT, so the outer row's parts are
    // saved before it.
    const std::string outerAnswer = ANS;
    const std::string outerComparison = CPT;
    v = PROBLEM;
    // The outer xx must be filled in before the inner phrase is inserted. The inner phrase has an
    // xx of its own, which stands for XY(2).
    REPLACE("xx", (XY(1) == "n" ? " a number " : "") + XY(1));
    const std::string outerPhrase = v;
    // The inner phrase: a "twice" phrase never follows a product.
    redrawWhile(RedrawRule::keepAnswerRight, [] { TIPE2 = randomWhole(7, 13); },
                [] { return (TIPE == 5 || TIPE == 6) && (TIPE2 == 7 || TIPE2 == 8); });
    // From here PROBLEM, ANS and CPT hold the inner row; they are rebuilt as the combined problem
    // below.
    splitRow(s(TIPE2));
    v1 = PROBLEM;
    v9 = ANS;
    v5 = CPT;
    v = outerPhrase;
    REPLACE("yy", v1);
    PROBLEM = withOperands(v, (XY(2) == "n" ? " the number " : "") + XY(2), XY(3));
    // Joins two answer patterns in the same order as the phrase: the outer xx first, then the
    // inner pattern for yy, and last the inner operands. In another order the two pairs of
    // placeholders would be confused.
    auto combined = [](const std::string& outer, const std::string& inner) {
        v = filtered(outer);
        REPLACE("xx", XY(1));
        REPLACE("yy", inner);
        return filtered(withOperands(v, XY(2), XY(3)));
    };
    // The copy is needed because combined runs the clean-up, which uses v9 as a work value.
    const std::string innerAnswer = v9;
    ANS = combined(outerAnswer, innerAnswer);
    CPT = combined(outerComparison, v5);
    // The inner answer alone, with its operands, is what the worked solution shows as the second
    // operand of the outer phrase.
    v9 = filtered(withOperands(innerAnswer, XY(2), XY(3)));
    handOver.innerAnswer = v9;
}

// The first six types describe a whole split in two, answered by the whole minus n; the other four
// describe something X(3) less than n, answered by n minus X(3). The scaled values are written
// back into X, because the worked solution builds its tables and rows from them. The result is
// false only when the fourth type's numbers are unusable.
bool wordProblemLevel()
{
    maxTIPE = 10;
    getTIPE();
    // Reads X at the moment of the call, so the scaling in a case has to come before its text is
    // put together.
    auto t = [](int n) { return numText(X(n)); };
    std::string text;
    std::string answer;
    switch (TIPE) {
    case 1:
        X(1) = 20 * X(1);
        text = "Split the number " + t(1) + " into two parts. If  the first part is n, What is the other part ?";
        break;
    case 2:
        X(1) = 30 * X(1);
        text = "The sum of two numbers is " + t(1) + ". If the smaller number is n, what is the larger number ?";
        break;
    case 3:
        // Gives 500 to 2250 dollars, well above the largest trial of 50 dollars in the worked
        // solution.
        X(1) = 250 * X(1);
        text = "You invest $" + t(1) + " part , n , at " + t(2) + "% and the rest at " + t(3) + "%. How much is invested at " +
               t(3) + "%?";
        break;
    case 4:
        // The strengths: the mixture's lies strictly between the two that are mixed, or no
        // mixture of them could have it.
        X(4) = randomWhole(5, 54);
        X(2) = randomWhole(5, 54);
        X(3) = randomWhole(5, 54);
        // At least 10 Liters, so the last trial of the worked solution, 10 Liters used, leaves 0
        // and not a negative amount.
        X(1) = randomWhole(10, 59);
        // The three strengths must all differ for the sort below to leave one strictly in the
        // middle. The amount is also kept apart from the two strengths that are mixed.
        if (X(2) == X(3) || X(1) == X(2) || X(1) == X(3) || X(4) == X(2) || X(4) == X(3)) return false;
        {
            // Sorting is what puts the mixture between the others. Draws of X(2) = 40, X(4) = 12
            // and X(3) = 25 become X(2) = 12, X(4) = 25 and X(3) = 40.
            std::int32_t strengths[3] = {X(2), X(4), X(3)};
            std::sort(strengths, strengths + 3);
            X(2) = strengths[0];
            X(4) = strengths[1];
            X(3) = strengths[2];
        }
        text = "You need " + t(1) + " Liters of a " + t(4) + "% acid solution. If you use n Liters from a  " + t(2) +
               "%, how many Liters would you take from a " + t(3) + "% solution?";
        break;
    case 5:
        // At least 6 feet, so trial cuts of 1 to 5 feet in the worked solution always leave a
        // piece.
        X(1) = 3 * X(1);
        text = "A " + t(1) + " foot board is cut into 2 pieces. If the first piece is n feet, how big is the other "
                             "piece that's left?";
        break;
    case 6:
        X(1) = 4 * X(1);
        text = "A student leaves home with $" + t(1) + " and spends n dollars. How much money is left?";
        break;
    case 7:
        X(1) = 4 * X(1);
        X(2) = 4 * X(2);
        X(3) = 6 * X(3);
        text = "You mix n Liters of a " + t(1) + "% acid solution with" + t(3) + " less Liters of  a" + t(2) +
               "% acid solution. What is the" + t(2) + "% amount?";
        break;
    case 8:
        X(1) = 4 * X(1);
        X(2) = 4 * X(2);
        X(3) = 23 * X(3);
        text = "You invest some money , n , at " + t(1) + "% and $" + t(3) + " less at" + t(2) +
               "%. How much is invested at " + t(2) + "%?";
        break;
    case 9:
        X(3) = 2 * X(3);
        text = "A board is cut into 2 pieces. If the smaller piece is " + t(3) +
               " feet less than the larger. If the larger is n feet, how big is the smaller piece?";
        break;
    default:
        text = "A student  is " + t(3) + " younger than her brother. If the brother is n years old, how old is the "
                                         "student ?";
        break;
    }
    // The split at type 6 is the same one that howtoa205 uses to choose the solution, so a new
    // type has to join the right group in both places. With X(1) = 5 drawn for the third type the
    // answer is 1250-n.
    answer = TIPE <= 6 ? t(1) + "-n" : "n-" + t(3);
    PROBLEM = text;
    ANS = filtered(answer);
    CPT = ANS;
    return true;
}

// Most types start from a value for n and compute the stated number from it, so the equation has a
// whole solution. In types 4 to 12 that value is X(4), taken after any change the case makes to
// it.
void sentenceLevel()
{
    maxTIPE = 12;
    getTIPE();
    auto t = [](int n) { return numText(X(n)); };
    std::int32_t number = 0;
    std::string answer;
    switch (TIPE) {
    case 1:
        // Three times the middle integer is the sum: X(1) = 5 gives 15 = 4+5+6, so n is 4.
        number = 3 * X(1);
        PROBLEM = "The sum of 3 consecutive integers is " + numText(number);
        answer = "n+(n+1)+(n+2)=" + numText(number);
        // delBLANKS works on v, so an alternative is assembled there and then copied to ALT. The
        // first is the sum without parentheses, the second has its terms combined.
        v = "n+n+1+n+2=" + numText(number);
        delBLANKS();
        ALT(1) = v;
        v = "3n+3=" + numText(number);
        delBLANKS();
        ALT(2) = v;
        break;
    case 2:
    case 3:
        // Makes the middle number odd or even as the sentence demands. A draw of 4 in type 2
        // becomes 9, and the sum is 27 = 7+9+11. The changed X(1) stays, since sentenceSteps works
        // out the sum from it again.
        X(1) = TIPE == 2 ? 2 * X(1) + 1 : 2 * X(1);
        number = 3 * X(1);
        PROBLEM = std::string("The sum of 3 consecutive ") + (TIPE == 2 ? "ODD" : "EVEN") + " integers is " +
                  numText(number);
        answer = "n+(n+2)+(n+4)=" + numText(number);
        v = "3n+6=" + numText(number);
        delBLANKS();
        ALT(1) = v;
        break;
    case 4:
        number = X(4) - X(1);
        PROBLEM = "The difference between a number n and " + t(1) + " is " + numText(number);
        // The minus sign comes from the negated number itself. X(1) = 4 and X(4) = -6 give
        // "n-4=-10".
        answer = "n" + numText(-X(1)) + "=" + numText(number);
        break;
    case 5:
        number = X(1) - X(4);
        PROBLEM = "The difference between" + t(1) + " and a number n is " + numText(number);
        answer = t(1) + "-n=" + numText(number);
        break;
    case 6:
        number = X(4) * X(1);
        PROBLEM = "The product of " + t(1) + " and a number n is " + numText(number);
        answer = t(1) + "n=" + numText(number);
        break;
    case 7:
        // The dividend is made as a product, so the division is exact. X(4) = -3 and X(3) = 5 give
        // -15 divided by n is 5, with n = -3.
        X(1) = X(4) * X(3);
        number = X(1) / X(4);
        PROBLEM = "The quotient of " + t(1) + " and a number n  is " + numText(number);
        answer = t(1) + "\\n=" + numText(number);
        break;
    case 8:
        // Here the unknown is the dividend: X(3) = 5 and X(1) = 4 make n = 20 and the stated
        // quotient 5.
        X(4) = X(3) * X(1);
        number = X(4) / X(1);
        PROBLEM = "The quotient of a number n and " + t(1) + " is " + numText(number);
        answer = "n\\" + t(1) + "=" + numText(number);
        break;
    case 9:
        // With X(4) = 3, X(2) = 5 and X(1) = 2 the number is 13 and the answer 5n-2=13; the number
        // named first is the one subtracted.
        number = X(4) * X(2) - X(1);
        PROBLEM = t(1) + " less than " + t(2) + " times a number n is " + numText(number);
        answer = t(2) + "n" + numText(-X(1)) + "=" + numText(number);
        break;
    case 10:
        number = (X(4) + X(2)) * X(1);
        PROBLEM = t(1) + " times the sum of a number n and" + t(2) + " is " + numText(number);
        answer = t(1) + "(n+" + t(2) + ")=" + numText(number);
        break;
    case 11:
        number = (2 * X(4) + X(2)) * X(1);
        PROBLEM = t(1) + " times the sum of twice a number n and" + t(2) + " is " + numText(number);
        answer = t(1) + "(2n+" + t(2) + ")=" + numText(number);
        break;
    default:
        number = (2 * X(4) - X(2)) * X(1);
        // The one sentence that states its number first, and its answer keeps that order. X(4) =
        // 5, X(2) = 3 and X(1) = 4 give 28=4(2n-3).
        PROBLEM = numText(number) + " is" + t(1) + " times the difference of twice a number n and" + t(2);
        answer = numText(number) + "=" + t(1) + "(2n-" + t(2) + ")";
        break;
    }
    ANS = filtered(answer);
    CPT = ANS;
    where = InStr(CPT, "\\");
    // The quotient types write their division with a backslash for display, while the comparison
    // text uses a slash. where counts from 1 and the string index from 0.
    if (where > 0) CPT[static_cast<std::size_t>(where - 1)] = '/';
}

}  // namespace

// Sets up one problem of the chosen level: the operands, then PROBLEM with ANS, CPT and any
// alternatives, and last the instructions. It leaves level, TIPE, X, XY and the answer texts as
// howtoa205 needs them.
void a205()
{
    ch02::setLevels(8);
    // Only level 7's fourth type rejects a draw; it starts over at the drawing start, the type
    // choice included.
    retryUntil(RedrawRule::keepAnswerRight, [] {
        drawStart();
        switch (level) {
        case 1:
        case 2:
        case 6: phraseLevel(); return true;
        case 3:
        case 4:
        case 5: nestedPhraseLevel(); return true;
        case 7: return wordProblemLevel();
        case 8: sentenceLevel(); return true;
        default: return true;  // below level 1 nothing is built
        }
    });
    const std::string lineBreak = "\r";
    if (level >= 1 && level <= 6) {
        // Among levels 1 to 6 only level 6 puts an equals sign into the answer, so the sign
        // decides between a sentence and a phrase.
        INSTRUCTIONS = (InStr(ANS, "=") > 0 ? "Translate the sentence into an equation."
                                            : " Translate into a variable expression. ") +
                       lineBreak + "   DO NOT compute. DO NOT solve." + lineBreak + "   Use a / for division or ratio.";
    } else if (level == 7) {
        INSTRUCTIONS = "Answer in terms of n. That is, use n for the unknowns. Your answer should have an n in it.";
    } else if (level == 8) {
        INSTRUCTIONS = "Translate the sentence into an equation.  Do not compute. Do not solve.";
    }
}

}  // namespace vovevez

namespace vovevez {

namespace {

using ch02::explain;
using ch02::printLine;

// How a row of the phrase table lays out its operands in the worked solution.
enum class RowGroup { firstOperandFirst, secondOperandFirst, bothInParentheses, twice, power };

// Takes a row number of setPhraseTable. At levels 3 to 5 that is the outer row, so only 1 to 6
// occur there and the inner phrase counts as one operand.
RowGroup groupOf(std::int32_t row)
{
    switch (row) {
    case 3:
    case 4:
    case 19:
    case 20: return RowGroup::secondOperandFirst;
    case 9:
    case 10:
    case 11:
    case 14:
    case 15:
    case 16: return RowGroup::bothInParentheses;
    case 7:
    case 8: return RowGroup::twice;
    case 12:
    case 13: return RowGroup::power;
    // Rows 1, 2, 5, 6, 17 and 18 end here: they name xx first and write it first.
    default: return RowGroup::firstOperandFirst;
    }
}

// The operation sign written between the operands of a row ("" for a product).
std::string signOf(std::int32_t row)
{
    // For rows 7 and 8 this is the sign inside the doubled parentheses. The power rows also give
    // "", but phraseSteps does not use a sign for them.
    switch (row) {
    case 1:
    case 3:
    case 7:
    case 9:
    case 10:
    case 19: return "+";
    case 2:
    case 4:
    case 8:
    case 11:
    case 18:
    case 20: return "-";
    case 15:
    case 16:
    case 17: return "\\";
    default: return "";
    }
}

// Level 6: the last row again with "=" and the number that the sentence states.
void finishWithTheNumber()
{
    // Goes back to the row just printed, so the longer line replaces it. PREV must already hold
    // that line; it may carry colour marks, which is why it is printed as a coloured line.
    BACKSKIP(-1);
    printLine(PREV + "=" + numText(X(4)), true);
    explain(" Finish with:=" + numText(X(4)));
}

// Takes the phrase apart at the hard blanks and shows the expression growing beside it. TIPE
// selects the layout through groupOf and the operator through signOf, and PREV carries the last
// line shown to the final comparison with ANS.
void phraseSteps()
{
    explain(" Read a little, translate a little.");
    // The whole inner answer becomes the second operand, so a nested phrase goes through the same
    // steps as a simple one: for 5 and an inner 3+8 the second operand is the inner sum.
    if (level >= 3 && level <= 5) XY(2) = handOver.innerAnswer;
    skip2lines();
    CENTER = "tab1";
    const RowGroup group = groupOf(TIPE);
    const std::string sign = signOf(TIPE);
    const std::string& first = XY(1);
    const std::string& second = XY(2);
    if (group == RowGroup::power) {
        // A power is shown as the finished answer. At level 6 that already includes the equals
        // sign and the number, so finishWithTheNumber is not called here.
        printLine(ANS);
        PREV = ANS;
        explain(TIPE == 12 ? " For the square use an exponent of 2" : " For the cube use an exponent of 3");
    } else if (group == RowGroup::twice) {
        printLine("2(      )");
        A = PROBLEM;
        where = InStr(A, "`");
        // "twice`the sum of`4 and 7" is cut into "twice" for the first explanation and the
        // remainder for the second.
        v = Left(A, where - 1);
        A = Mid(A, where + 1);
        explain(" Start with:" + v);
        PREV = "2(" + first + sign + second + ")";
        printLine(PREV);
        where = InStr(A, "is");
        // The word "is" occurs only in a level 6 sentence. The text before it is explained now,
        // and the number is left for the finishing step.
        if (where > 0) {
            v = Left(A, where - 1);
            A = Mid(A, where);
        } else {
            v = A;
        }
        explain(" Continue with:" + v);
        if (level == 6) finishWithTheNumber();
    } else {
        A = PROBLEM;
        where = InStr(A, "`");
        v1 = Left(A, where - 1);
        B = Mid(A, where + 1);
        // R and D enclose the red part, here the words being translated. The rest of the phrase
        // follows from the hard blank on, uncoloured.
        const std::string markedProblem = "R" + v1 + "D" + Mid(PROBLEM, where) + ";";
        explain(" Start with:" + v1);
        printLine(markedProblem, true);
        std::string skeleton;
        std::string filled;
        if (group == RowGroup::firstOperandFirst) {
            skeleton = "R" + first + sign + "(DRX" + second + "DR)D";
            filled = "R" + first + sign + "(D" + second + "R)D";
        } else if (group == RowGroup::secondOperandFirst) {
            // The order turns round here: 3 less than 8 becomes (8)-3, with the operand read first
            // written last.
            skeleton = "R(DRX" + second + "DR)" + sign + first + "D";
            filled = "R(D" + second + "R)" + sign + first + "D";
        } else {
            skeleton = "R(DRX" + first + "DR)D" + sign + "R(DRX" + second + "DR)D";
            filled = "R(D" + first + "R)D" + sign + "R(D" + second + "R)D";
        }
        // The operation first with the operands still hidden in their places, then filled in.
        printLine(skeleton, true);
        // The student sees the operation alone until the pause ends; then the filled line is drawn
        // on the same row.
        PAWS();
        BACKSKIP(-1);
        printLine(filled, true);
        PREV = filled;
        explain(" Continue with:" + B);
        if (level == 6) finishWithTheNumber();
    }
    // A filled line still has its colour marks in PREV, so it never equals ANS and the plain
    // answer follows. The line is left out for a power, and for a doubled phrase whose line
    // already reads like the answer.
    if (PREV != ANS) {
        printLine(ANS);
        explain("Remove the parentheses that are not necessary. That is, parentheses preceded by a + sign or at "
                "the beginning of an expression.");
    }
}

// The closing advice for both kinds of level 7 problem. The R and D in the text are colour marks
// around the two patterns, not letters of the expression.
void keyWordsExplanation()
{
    Color = "yes";
    explain(" Looking for key words & ideas:If the problem says 'Less' or 'Less than' then start with Rn-D . "
            "Otherwise, if the problem mentions what's left, the remainder, the rest, etc. end with R-nD.");
}

// Lets the student find the subtraction from numbers: a table with the whole, the part and the
// rest in three columns, five trial values for the part, and then the same row with n. TIPE must
// be 1 to 6, as it selects the headings.
void partAndRestSteps()
{
    static const char* const headers[6][3] = {
        {"Number", " First Part", "The Other part"},
        {"Sum", "First Number", "Second Number"},
        {"Sum", "Part @", "The rest @"},
        {"You Need", "You Use @", "Take @"},
        {"Board", "Cut Off", "Other Piece (What's left)"},
        {"Leaves", "Spends", "What's left"},
    };
    const auto& header = headers[TIPE - 1];
    std::string second = header[1];
    std::string third = header[2];
    // These headings end in "@" and still need the percentage of their own account or solution.
    if (TIPE == 3 || TIPE == 4) {
        second += numText(X(2)) + "%";
        third += numText(X(3)) + "%";
    }
    CENTER = "tab1";
    printLine(header[0]);
    // Returning one row after each heading puts all three side by side; CENTER chooses the column.
    BACKSKIP(-1);
    CENTER = "tab2";
    printLine(second);
    BACKSKIP(-1);
    CENTER = "tab3";
    printLine(third);
    // The step between trials: 10 dollars for the investment, 2 Liters for the mixture and 1
    // otherwise. The explanations below spell out the same values, so a change here has to be made
    // there too.
    X(0) = TIPE == 3 ? 10 : TIPE == 4 ? 2 : 1;

    // Five trials, column by column.
    CENTER = "tab1";
    for (Amt = 1; Amt <= 5; Amt += 1) printLine(numText(X(1)));
    // Back up the five rows just printed, so the next column starts level with the first.
    BACKSKIP(-5);
    CENTER = "tab2";
    for (Amt = 1; Amt <= 5; Amt += 1) printLine(numText(X(0) * Amt));
    BACKSKIP(-5);
    CENTER = "tab3";
    // The result stands beside the subtraction that gives it: 40 Liters with 6 used shows 34 and
    // then 40-6. The negated product brings its own minus sign.
    for (Amt = 1; Amt <= 5; Amt += 1)
        printLine(numText(X(1) - X(0) * Amt) + " which is: " + numText(X(1)) + numText(-X(0) * Amt));

    switch (TIPE) {
    case 1:
        explain("Suppose that the 1st part was 1 or 2,3,4,5. Then,  to get the other part, subtract the first part "
                " that is, 1 or 2,3,4,5 from the number.");
        break;
    case 2:
        explain("Suppose the smaller number was 1 or 2,3,4,5. Then to get the larger number, we would subtract 1 or "
                "2,3,4,5 from the sum.");
        break;
    case 3:
        explain("Suppose that the 1st part was 10 or 20,30,40,50. Then,  then, to get the other part, subtract the "
                "first part  that is, 10 or 20,30,40,50 from the sum.");
        break;
    case 4:
        explain("Suppose that you use 2 or 4,6,8,10 at  @" + numText(X(2)) +
                "%. Then,  then, to get the other part, subtract the first part  that is, 2 or 4,6,8,10 from what you "
                "need.");
        break;
    case 5:
        explain("Suppose that what you cut was 1 or 2,3,4,5. Then,  to get what's left, subtract the first part  that "
                "is, 1 or 2,3,4,5 from the number.");
        break;
    default:
        explain("Suppose that what the student spends is $1 or $2,$3,$4,$5. Then,  to get what's left, subtract what "
                "the student spends  that is, 1 or 2,3,4,5 from what the student leaves home with.");
        break;
    }

    // The same with n.
    BACKSKIP(1);
    CENTER = "tab1";
    printLine(numText(X(1)));
    BACKSKIP(-1);
    CENTER = "tab2";
    printLine("n");
    BACKSKIP(-1);
    CENTER = "tab3";
    // The last row repeats the pattern of the trials with n in place of the number, which is the
    // answer sought.
    printLine(numText(X(1)) + " - n");

    switch (TIPE) {
    case 1:
    case 3:
        explain(std::string(TIPE == 1 ? " " : "") +
                "Do the same when the first part is n. To get the other part, subtract the first part (n) from the "
                "number.");
        break;
    case 2:
        explain("Do the same when the smaller number is 'n.' We're starting with the sum" + numText(X(1)) +
                ". If we subtract the smaller number 'n' then 'what's left' is the " + ANS);
        break;
    case 4:
        explain(" Do the same when you use n. To get the other part, subtract the first part (n) from what you "
                "need.");
        break;
    case 5:
        explain(" Do the same when you cut off  n. To get what's left, subtract what you cut off  (n) from the "
                "number.");
        break;
    default:
        explain(" Do the same when the student spends  n. To get what's left, subtract what the student spends  (n) "
                "from what the student leaves home with.");
        explain(" The student starts with $" + numText(X(1)) + ". After spending n dollars 'what's left' is ..." + ANS);
        break;
    }
    keyWordsExplanation();
}

// Shortens the wording row by row until the subtraction appears. For X(3) = 12 the last two rows
// are "12 less than n" and "n - 12"; the amount stays red so the change of place can be followed.
void lessThanSteps()
{
    const std::string amount = "R" + numText(X(3)) + "D";
    std::vector<std::string> rows;
    switch (TIPE) {
    case 7: rows = {amount + " less than the amount at " + numText(X(1)) + "%"}; break;
    case 8: rows = {amount + " less than the amount invested at " + numText(X(1)) + "%"}; break;
    case 9: rows = {amount + " feet  less than the larger"}; break;
    // This type has one row more, since "younger than" must first be reworded as "less than".
    default: rows = {amount + " younger than her brother. ", amount + " less than her brother. "}; break;
    }
    rows.push_back(amount + " less than n");
    rows.push_back("n - " + amount);
    CENTER = "tab1";
    for (const std::string& row : rows) {
        printLine(row, true);
        PAWS();
    }
    explain("When you translate 'less than' you reverse the order !");
    keyWordsExplanation();
}

void sentenceSteps()
{
    // Meaningful for types 1 to 3 only, where X(1) is still the middle integer and three times it
    // is the stated sum.
    const std::string sum = numText(3 * X(1));
    switch (TIPE) {
    case 1:
        // The working is written in x, and ANS is replaced to match, so the closing line shows x
        // as well. CPT keeps the equation in n.
        ANS = "x+(x+1)+(x+2)=" + sum;
        altANS = "3x+3=" + sum;
        PROBLEM = "The sum of 3 consecutive integers is " + sum;
        printLine("x, x+1,x+2");
        explain(" If x is the first number, the next number is one more, and the third number is 2 more than the "
                "first.");
        printLine(ANS);
        explain(" Their sum is " + sum);
        break;
    case 2:
    case 3: {
        ANS = "x+(x+2)+(x+4)=" + sum;
        printLine("x, x+2,x+4");
        // Picks four characters by type: from position 1 "ODD" with its blank for type 2, from
        // position 5 "EVEN" for type 3.
        w = Mid("ODD EVEN", (TIPE - 2) * 4 + 1, 4);
        explain(" If x is the first number, the next " + w + " number is two more, and the third " + w +
                " number is 4 more than the first.");
        printLine(ANS);
        explain(" Their sum is " + sum);
        break;
    }
    case 9: explain(" With the words less than the order of the numbers is switched."); break;
    case 10:
    case 11: explain(" The sum goes in parentheses."); break;
    case 12: explain(" The difference goes in parentheses."); break;
    default: explain(" Just translate."); break;
    }
    // For types 4 to 12 the hint comes first and the equation appears here.
    printLine(filtered(ANS));
    PAWS();
}

}  // namespace

// Shows the worked solution for the problem a205 built, and must run while that problem's level,
// TIPE, operands and texts are still in place. Level 7 is divided at type 6 because the first six
// types subtract n from a whole and the others subtract from n.
void howtoa205()
{
    if (level >= 1 && level <= 6) phraseSteps();
    else if (level == 7 && TIPE <= 6) partAndRestSteps();
    else if (level == 7) lessThanSteps();
    else if (level == 8) sentenceSteps();
    LFface->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez
