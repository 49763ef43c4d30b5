// Section 2.2: removing parentheses, multiplying and dividing signed numbers. Eight levels, each
// with its types in random order: the opposite of a number or a letter, powers of negative
// numbers and a minus sign before parentheses and brackets, the product of two and of three to
// five signed numbers, quotients (with zero and division by zero), the order of operations, and
// the product and quotient of two signed fractions that need cancelling. A rejected draw starts
// its level over, type choice included. What the worked solution needs is kept in
// ch02::signedProducts.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chapters/ch02/ch02.h"
#include "chapters/ch02/s02_signed_products.h"
#include "core/built_text.h"
#include "core/filter.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using texts::cleaned;
using texts::num;
using texts::plusSigned;
using texts::signedClean;
using texts::sup;

std::string signedText(std::int64_t value) { return plusSigned(num(value)); }

bool withChance(double chance) { return platform::Rnd() < chance; }

// For a plain number both answer strings are the same. Levels that need a different form for ANS
// and CPT set them separately.
void answerIs(std::int64_t value)
{
    ANS = cleaned(num(value));
    CPT = ANS;
}

void oppositesLevel()
{
    // maxTIPE has to be set before getTIPE, which settles TIPE for this level. The other levels
    // follow the same order.
    maxTIPE = 6;
    getTIPE();
    // One draw serves as both the number and the place of the letter. With 1 to 10, the offset
    // X(1) - 1 runs from 0 to 9 and stays inside the string.
    X(1) = randomWhole(1, 10);
    p = std::string("abcdefstxyz").substr(X(1) - 1, 1);
    INSTRUCTIONS = "Simplify.";
    std::string answer;
    switch (TIPE) {
    case 1:
        PROBLEM = "-(" + signedText(X(1)) + ")";
        answer = num(-X(1));
        break;
    case 2:
        PROBLEM = signedText(X(1));
        INSTRUCTIONS = "What is the opposite of the number?";
        answer = num(-X(1));
        break;
    case 3:
        // The number is made negative before the text is built, so a draw of 7 gives -(-7) with
        // the answer 7.
        X(1) = -X(1);
        PROBLEM = "-(" + signedText(X(1)) + ")";
        answer = num(-X(1));
        break;
    case 4:
        PROBLEM = "-(-" + p + ")";
        answer = p;
        break;
    case 5:
        PROBLEM = "-(" + p + ")";
        answer = "-" + p;
        break;
    default:
        PROBLEM = "-(+" + p + ")";
        answer = "-" + p;
        break;
    }
    ANS = cleaned(answer);
    CPT = ANS;
}

bool powersAndGroupsLevel()
{
    INSTRUCTIONS = "Simplify and combine.";
    for (int n = 1; n <= 4; ++n) X(n) = -randomWhole(1, 10);
    maxTIPE = 8;
    getTIPE();
    // From type 5 on, the pair is ordered by absolute value and the first is made positive. A draw
    // of -7 and -3 becomes 3 and -7, so a + b is zero or negative. Because b is negative, its own
    // minus joins the two numbers in the text and no operator has to be written.
    if (TIPE >= 5) {
        if (std::abs(X(1)) > std::abs(X(2))) SWAP(X(1), X(2));
        X(1) = std::abs(X(1));
    }
    const std::int64_t a = X(1), b = X(2);
    std::string text;
    std::int64_t answer = 0;
    switch (TIPE) {
    case 1:
        text = num(a) + sup("2");
        // Without parentheses the exponent belongs to the number and not to its minus. For a = -3
        // this gives -9, while type 3 with (-3) squared gives 9. Type 2 follows the same rule with
        // the fourth power.
        answer = -(a * a);
        break;
    case 2:
        text = num(a) + sup("4");
        answer = -(a * a * a * a);
        break;
    case 3:
        text = "(" + num(a) + ")" + sup("2");
        answer = a * a;
        break;
    case 4:
        text = "(" + num(a) + ")" + sup("3");
        answer = a * a * a;
        break;
    case 5:
        text = "-(" + num(a) + num(b) + ")";
        answer = -(a + b);
        break;
    case 6:
        X(3) = std::abs(X(3));
        text = num(X(3)) + "-(" + num(a) + num(b) + ")";
        answer = X(3) - (a + b);
        break;
    case 7:
        // When a + b is zero the inner parentheses vanish, and the attempt is rejected. The false
        // return makes retryUntil start the level again with new numbers and a new type.
        if (a + b == 0) return false;
        X(3) = std::abs(X(3));
        text = num(X(4)) + "{" + num(X(3)) + "-(" + num(a) + num(b) + ")" + "}";
        // X(4) stays negative in this type and multiplies the braces: with -2, 5, 3 and -7 the
        // answer is (5 + 4) * -2 = -18. The last type makes X(4) positive and subtracts the braces
        // instead, so 2, 5, 3 and -7 give 2 - 9 = -7.
        answer = (X(3) - (a + b)) * X(4);
        break;
    default:
        X(3) = std::abs(X(3));
        X(4) = std::abs(X(4));
        text = num(X(4)) + "-{" + num(X(3)) + "-(" + num(a) + num(b) + ")" + "}";
        answer = X(4) - (X(3) - (a + b));
        break;
    }
    PROBLEM = signedClean(text);
    answerIs(answer);
    return true;
}

bool twoFactorsLevel()
{
    NEGatives = 0;
    for (int n = 1; n <= 2; ++n) {
        X(n) = randomWhole(3, 6);
        if (withChance(0.7)) {
            X(n) = -X(n);
            ++NEGatives;
        }
    }
    maxTIPE = 7;
    getTIPE();
    // Type 7 asks for twice a number, so the first factor becomes a positive 2. It may have been
    // counted as negative above, so NEGatives is worked out again from the second factor.
    if (TIPE == 7) {
        X(1) = 2;
        NEGatives = X(2) < 0 ? 1 : 0;
    }
    PRODuct = X(1) * X(2);
    // In about three draws out of ten the second factor becomes zero, except in type 7. NEGatives
    // may still count the sign that X(2) had before. The worked solution handles a zero product
    // before it looks at that count.
    if (TIPE != 7 && withChance(0.3)) {
        X(2) = 0;
        PRODuct = 0;
    }
    v1 = "(" + signedText(X(1)) + ")";
    v2 = "(" + signedText(X(2)) + ")";
    // Two positive factors would leave no sign rule to practise, so the draw is rejected. A
    // positive number times zero passes.
    if (X(1) > 0 && X(2) > 0) return false;
    std::string text;
    switch (TIPE) {
    case 1: text = cleaned(v1 + DOT + v2); break;
    case 2: text = cleaned(v1 + v2); break;
    case 3: text = v1 + v2; break;
    case 4: text = "What`is`" + v1 + "`multiplied`by`" + v2 + "?"; break;
    case 5: text = "Find`the`product`of`" + v1 + "`and`" + v2 + "."; break;
    case 6: text = "What`is`" + v1 + "`times`" + v2 + "`?"; break;
    default: text = "What`is`twice`" + v2 + "`?"; break;
    }
    PROBLEM = cleaned(text);
    k1 = PRODuct;
    CPT = PRODuct != 0 ? signedClean(num(PRODuct)) : "0";
    ANS = CPT;
    INSTRUCTIONS = "Multiply.";
    return true;
}

void manyFactorsLevel()
{
    NEGatives = 0;
    for (int n = 1; n <= 5; ++n) X(n) = randomWhole(2, 3);
    maxTIPE = 10;
    getTIPE();
    struct Row {
        std::int32_t factors, negatives;
        const char* negated;  // the factors negated, by number
    };
    // The row is chosen by TIPE - 1, so the table must have as many rows as maxTIPE. In each row
    // `negatives` equals the number of digits in `negated`, and no digit is larger than `factors`;
    // a new row has to keep both rules.
    static const Row rows[] = {{3, 1, "2"},   {3, 2, "23"},  {3, 2, "12"},   {4, 1, "3"},    {4, 2, "23"},
                               {4, 3, "234"}, {5, 4, "1345"}, {5, 5, "12345"}, {5, 3, "135"}, {5, 2, "15"}};
    const Row& row = rows[TIPE - 1];
    AMT1 = row.factors;
    NEGatives = static_cast<std::int16_t>(row.negatives);
    // Each character is turned into an index by subtracting '0', so "23" negates X(2) and X(3).
    for (const char* n = row.negated; *n; ++n) X(*n - '0') = -X(*n - '0');
    // Type 3 uses three factors, so a zero in the last one makes the whole product zero. It has to
    // be set before the product is taken below.
    if (TIPE == 3) X(3) = 0;
    std::string text = signedText(X(1));
    std::int32_t product = X(1);
    for (int n = 2; n <= AMT1; ++n) {
        product *= X(n);
        text += "(" + num(X(n)) + ")";
    }
    PRODuct = product;
    PROBLEM = cleaned(texts::withoutBlanks(plusSigned(text)));
    k1 = product;
    ANS = product != 0 ? signedText(product) : "0";
    CPT = cleaned(ANS);
    INSTRUCTIONS = "Multiply the signed numbers.";
}

void quotientsLevel()
{
    // X(1) starts out as the quotient and X(2) as the divisor. Building the dividend from them
    // makes the division come out whole.
    X(1) = randomWhole(1, 10);
    X(2) = randomWhole(1, 10);
    INSTRUCTIONS = "Divide the signed numbers.";
    maxTIPE = 5;
    getTIPE();
    switch (TIPE) {
    case 1: X(1) = -X(1); break;
    case 2: X(2) = -X(2); break;
    case 3: X(1) = 0; break;
    case 4: X(2) = 0; break;
    default: X(1) = -X(1); X(2) = -X(2); break;
    }
    // The dividend is the product of the quotient and the divisor.
    PRODuct = X(1) * X(2);
    // After the swap X(1) is the dividend and PRODuct the quotient. In type 1, draws of 6 and 3
    // become -6 and 3, the product is -18, and the problem is -18 divided by 3 with the answer -6.
    SWAP(X(1), PRODuct);
    // A zero divisor has made the dividend zero as well. A new one from 1 to 12 gives a nonzero
    // number over zero, whose answer is "undefined".
    if (X(2) == 0) X(1) = randomWhole(1, 12);
    Amt = randomWhole(1, 3);
    std::string text;
    if (Amt == 1) {
        text = "(" + num(X(1)) + ")" + DIV + "(" + num(X(2)) + ")";
    } else if (Amt == 2) {
        text = "\\" + num(X(1)) + "/" + num(X(2)) + "\\";
    } else {
        // The third form puts a minus before the fraction and makes both its terms negative, so
        // the quotient must be negative: -(-18/-3) = -6. A zero dividend or divisor stays zero.
        X(1) = -std::abs(X(1));
        X(2) = -std::abs(X(2));
        PRODuct = -std::abs(PRODuct);
        text = "\\-\\" + num(X(1)) + "/" + num(X(2)) + "\\";
    }
    PROBLEM = cleaned(text);
    if (X(2) == 0) {
        ANS = "undefined";
        CPT = ANS;
        return;
    }
    k1 = PRODuct;
    ANS = PRODuct != 0 ? signedText(PRODuct) : "0";
    CPT = cleaned(ANS);
}

// Draws X(1) from 1 to `highest` until `fits` holds, within 99 tries; false when none fits.
bool drawFirstWithin99(std::int32_t highest, bool (*fits)())
{
    // The test receives no argument: `fits` reads the shared X, and X(1) is drawn again before
    // each call. After a failure X(1) still holds the last draw, so the caller rejects the whole
    // attempt.
    for (int tries = 1; tries < 100; ++tries) {
        X(1) = randomWhole(1, highest);
        if (fits()) return true;
    }
    return false;
}

bool orderOfOperationsLevel()
{
    maxTIPE = 8;
    getTIPE();
    INSTRUCTIONS = "Evaluate by using order of operations.";
    for (int n = 1; n <= 6; ++n) X(n) = randomWhole(2, 9);
    std::string text;
    std::int64_t answer = 0;
    switch (TIPE) {
    case 1:
        // Making X(2) a multiple of X(3) keeps the division exact. With X(3) = 3 and an X(2) of 4
        // it becomes 12, and X(1) = 5 gives 5 - 12 / 3 = 1.
        X(4) = X(3) * X(2);
        X(2) = X(4);
        if (withChance(0.5)) X(1) = randomWhole(1, 2);
        text = num(X(1)) + num(-X(2)) + DIV + num(X(3));
        answer = X(1) - X(2) / X(3);
        break;
    case 2:
        X(3) = 2;
        X(4) = X(3) * X(3) * X(3) * X(2);
        X(2) = X(4);
        // X(2) is a multiple of 8 here, so the test leaves X(1) a multiple of 8 as well, though
        // not equal to X(2). With X(2) = 24 a draw of 8 fits, and the answer is 8 - 24 / 8 = 5.
        if (!drawFirstWithin99(X(2), [] { return X(1) != X(2) && (X(1) - X(4)) % 8 == 0; })) return false;
        text = num(X(1)) + num(-X(2)) + DIV + num(X(3)) + sup("3");
        answer = X(1) - X(2) / (X(3) * X(3) * X(3));
        break;
    case 3:
        X(2) = X(5) * X(3);
        if (!drawFirstWithin99(3 * X(2), [] { return (X(1) - X(2)) % X(3) == 0; })) return false;
        text = num(X(1)) + "-" + num(X(2)) + DIV + num(X(3)) + "+" + num(X(4));
        answer = X(1) - X(2) / X(3) + X(4);
        break;
    case 4:
        X(2) = X(5) * X(3);
        // Here the second function tells when to draw again, the opposite sense of `fits` above.
        // Multiples of X(3) exist between 1 and 3 * X(2), so a fitting number can be found. With
        // 9, 6, 3 and 5 the answer is 9 - 5 * 6 / 3 = -1.
        redrawWhile(RedrawRule::keepAnswerRight, [] { X(1) = randomWhole(1, 3 * X(2)); },
                    [] { return (X(1) - X(2)) % X(3) != 0; });
        text = num(X(1)) + "-" + num(X(2)) + DIV + num(X(3)) + DOT + num(X(4));
        answer = X(1) - X(4) * X(2) / X(3);
        break;
    case 5:
        X(2) = randomWhole(2, 5);
        // Bases 2 and 3 are cubed and bases 4 and 5 are squared, which keeps the power at 27 or
        // less.
        X(3) = X(2) < 4 ? 3 : 2;
        // The raised exponent ends the text; it is left open.
        text = num(X(1)) + num(-X(2)) + "\x1E" + num(X(3));
        answer = X(1) - (X(3) == 3 ? X(2) * X(2) * X(2) : X(2) * X(2));
        break;
    case 6:
        if (withChance(0.7)) X(1) = -X(1);
        // The negated numbers bring their own minus into the text, which then stands for the
        // subtraction. With 4, 5, -3 and -2 the text reads 4(5-3)-2 and the answer is 6.
        X(3) = -X(3);
        X(4) = -X(4);
        text = num(X(1)) + "(" + num(X(2)) + num(X(3)) + ")" + num(X(4));
        answer = X(1) * (X(2) + X(3)) + X(4);
        break;
    case 7:
        X(4) = -X(4);
        text = num(X(1)) + num(X(2)) + DOT + texts::withoutBlanks(num(X(3))) + num(X(4)) + "\x1E" "2";
        // X(4) is negative and its square is subtracted, since the exponent does not take in the
        // minus. For 3, 2, 5 and -4 the answer is 3 + 10 - 16 = -3.
        answer = X(1) + X(2) * X(3) - X(4) * X(4);
        break;
    default:
        if (withChance(0.7)) X(1) = -X(1);
        X(3) = -X(3);
        text = num(X(1)) + DOT + num(X(2)) + num(X(3)) + DOT + num(X(4));
        answer = X(1) * X(2) + X(3) * X(4);
        break;
    }
    // Type 7 writes X(2) straight after X(1) with no operator between them, so it goes through
    // signedClean, which supplies the plus. The first five types spell out their operators or have
    // a negative number in that place.
    if (TIPE <= 5) PROBLEM = cleaned(text);
    else if (TIPE <= 7) PROBLEM = signedClean(text);
    else PROBLEM = texts::withoutBlanks(text);
    ANS = TIPE == 8 ? cleaned(texts::withoutBlanks(num(answer))) : cleaned(num(answer));
    CPT = ANS;
    return true;
}

// Reduces X(top) / X(bottom) in place.
void reducePair(int top, int bottom)
{
    // REDUCEit works on the shared N0 and D0, so the pair is loaded, reduced and copied back: 9
    // and 6 become 3 and 2.
    N0 = X(top);
    D0 = X(bottom);
    REDUCEit();
    X(top) = N0;
    X(bottom) = D0;
}

// A chance of one half for the sign -1, else 1.
std::int32_t drawSign() { return withChance(0.5) ? -1 : 1; }

std::string fractionText(std::int64_t top, std::int64_t bottom) { return num(top) + "/" + num(bottom); }

bool fractionsLevel()
{
    const bool dividing = level == 8;
    INSTRUCTIONS = dividing ? "Divide the fractions." : "Multiply the fractions.";
    for (int n = 1; n <= 4; ++n) X(n) = randomWhole(1, 10);
    // Reducing each numerator against both denominators removes their common factors, so the
    // cancelling that remains comes from c(1) and c(2). For example 6, 4, 9 and 10 become 1, 4, 3
    // and 5, which makes the product 4/15.
    reducePair(1, 3);
    reducePair(1, 4);
    reducePair(2, 3);
    reducePair(2, 4);
    // Two different factors to cancel, neither 1 once their common factor is gone.
    redrawWhile(
        RedrawRule::keepAnswerRight,
        [] {
            // The pair is reduced before it is tested. 4 and 6 become 2 and 3 and are kept; 3 and
            // 6 become 1 and 2 and are drawn again, because a factor of 1 cancels nothing.
            c(1) = randomWhole(2, 7);
            c(2) = randomWhole(2, 7);
            N0 = c(1);
            D0 = c(2);
            REDUCEit();
            c(1) = N0;
            c(2) = D0;
        },
        [] { return c(1) == c(2) || c(1) == 1 || c(2) == 1; });
    maxTIPE = 2;
    getTIPE();
    const std::int64_t c1 = c(1), c2 = c(2);
    const bool within = TIPE == 1;
    if (!dividing) {
        if (withChance(0.5)) X(1) = -X(1);
        // Type 1 puts a factor above and below in the same fraction, the other type across the
        // two. With 1, 4, 3, 5 and factors 2 and 3 the problems are 2/6 times 12/15, or 2/9 times
        // 12/10, and both come to 4/15.
        G(1) = fractionText(X(1) * c1, X(3) * (within ? c1 : c2));
        if (withChance(0.5)) X(2) = -X(2);
        G(2) = fractionText(X(2) * c2, X(4) * (within ? c2 : c1));
    } else {
        k(1) = drawSign();
        G(1) = fractionText(k(1) * c1 * X(1), X(3) * (within ? c1 : c2));
        k(2) = drawSign();
        // The second fraction is written upside down, with X(4) on top, so that inverting it gives
        // the product worked out below. Its sign k(2) ends up in the denominator.
        G(2) = fractionText(X(4) * (within ? c2 : c1), k(2) * c2 * X(2));
        if (k(1) == 1 && k(2) == 1) return false;
    }
    PROBLEM = dividing ? "\\(!\\" + G(1) + "\\)!\\" + "\\" + DIV + "\\(!\\" + G(2) + "\\)!\\"
                       : "\\(!\\" + G(1) + "\\)!\\" + "\\(!\\" + G(2) + "\\)!\\";
    PRODuct = dividing ? k(1) * k(2) * X(1) * X(2) : X(1) * X(2);
    N0 = PRODuct;
    D0 = X(3) * X(4);
    REDUCEit();
    // A denominator of 1 would make the answer a whole number, and the draw is rejected, because
    // the answer strings below are built as fractions.
    if (D0 == 1) return false;
    ANS = signedClean(num(N0) + "/" + num(D0));
    CPT = signedClean("\\" + num(N0) + "\\/\\" + num(D0) + "\\");
    return true;
}

bool signedProductsAttempt()
{
    switch (level) {
    case 1: oppositesLevel(); return true;
    case 2: return powersAndGroupsLevel();
    case 3: return twoFactorsLevel();
    case 4: manyFactorsLevel(); return true;
    case 5: quotientsLevel(); return true;
    case 6: return orderOfOperationsLevel();
    default: return fractionsLevel();
    }
}

void keepForTheSolution()
{
    ch02::SignedProductsRecord& kept = ch02::signedProducts;
    // The loop fills all 21 places of the record, whatever the level used. In the two short arrays
    // below, place 0 is a filler so that the indexes match those of c and k.
    for (int n = 0; n <= 20; ++n) kept.x[n] = X(n);
    kept.cancelled = {0, c(1), c(2)};
    kept.sign = {0, k(1), k(2)};
    kept.negatives = NEGatives;
    kept.factors = AMT1;
    kept.form = static_cast<std::int32_t>(Amt);
}

}  // namespace

void a202()
{
    TOPlevel = 8;
    if (level > 8) level = 8;
    // Only the fraction levels draw these two factors, so clearing them keeps old values out of
    // the record at other levels. Below level 1 the method returns without building a problem, and
    // the record keeps what it had.
    c(1) = 0;
    c(2) = 0;
    SUM = 0;
    if (level < 1) return;
    retryUntil(RedrawRule::keepAnswerRight, signedProductsAttempt);
    // Copying waits until an attempt has been accepted, since a rejected one leaves its half-built
    // numbers in X.
    keepForTheSolution();
}

}  // namespace vovevez
