// Section 1.5: factors, exponents, primes and the order of operations. Eight levels: all factors
// of a number, a repeated product in exponential form, a product of powers evaluated, a power
// asked in words, the same product written with letters and their values, the prime
// factorization, and an expression of three numbers simplified by the order of operations (with
// numbers, then with letters and their values). The numbers stay in X, Y, s, G, AMT1 and Q for
// the worked solution.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/fitted_rows.h"
#include "core/filter.h"
#include "core/redraw.h"
#include "core/text_edit.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch01::groupedText;
using platform::CStr;
using platform::Left;
using platform::Len;
using platform::Mid;
using platform::Right;

// t raised: the display notation's superscript switches around it.
std::string raised(const std::string& t) { return "\x1E" + t + "\x1F"; }

// t as an exponent of the comparison notation.
std::string exponentOf(const std::string& t) { return "^{" + t + "}"; }

std::string cleaned(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

std::int64_t power(std::int64_t base, std::int32_t exponent)
{
    std::int64_t result = 1;
    for (std::int32_t n = 0; n < exponent; ++n) result *= base;
    return result;
}

std::string withoutLastCharacter(const std::string& text) { return Left(text, Len(text) - 1); }

// The value of a drawn entry of a number list.
std::int32_t valueOf(const std::string& text) { return static_cast<std::int32_t>(platform::Val(text)); }

// Level 1: all factors of a number whose count suits the type (primes, a few, many).
bool factorsLevel()
{
    maxTIPE = 9;
    getPROGtipe();
    struct Row {
        std::int32_t lowest, highest, fewestFactors, mostFactors;
    };
    static const Row rows[9] = {{2, 15, 1, 2},   {2, 21, 3, 7},   {2, 25, 6, 200},
                                {22, 51, 1, 2},  {22, 51, 3, 7},  {22, 71, 6, 200},
                                {22, 101, 1, 2}, {22, 101, 3, 7}, {22, 101, 6, 200}};
    const Row& row = rows[TIPE - 1];
    X(1) = randomWhole(row.lowest, row.highest);
    v.clear();
    Amt = 0;
    for (std::int32_t d = 1; d <= X(1); ++d) {
        if (X(1) % d != 0) continue;
        if (!v.empty()) v += ",";
        v += CStr(d);
        ++Amt;
    }
    if (Amt < row.fewestFactors || Amt > row.mostFactors) return false;
    ANS = v;
    CPT = ANS;
    PROBLEM = CStr(X(1));
    v = "List all the factors in order. Separate them with commas.";
    return true;
}

// Three different entries of s(1..count), drawn at random, as numbers in X(1..3); false when two
// are equal.
bool drawThreeDifferent(std::int32_t count)
{
    X(1) = valueOf(s(randomWhole(1, count)));
    X(2) = valueOf(s(randomWhole(1, count)));
    if (X(1) == X(2)) return false;
    X(3) = valueOf(s(randomWhole(1, count)));
    return X(3) != X(2) && X(3) != X(1);
}

// Level 2: a repeated product of primes or letters, to be written with exponents.
bool exponentialFormLevel()
{
    static const char* const primes[] = {"2", "3", "5", "7", "11", "13", "17", "19"};
    for (std::int32_t n = 1; n <= 8; ++n) s(n) = primes[n - 1];
    if (!drawThreeDifferent(8)) return false;
    // The bases in increasing order.
    if (X(2) < X(1)) SWAP(X(1), X(2));
    if (X(3) < X(2)) SWAP(X(2), X(3));
    if (X(2) < X(1)) SWAP(X(1), X(2));
    for (std::int32_t n = 1; n <= 3; ++n) s(n) = CStr(X(n));

    maxTIPE = 6;
    getPROGtipe();
    static const std::int32_t bases[] = {2, 3, 1, 2, 3, 3};
    Amt = bases[TIPE - 1];
    if (TIPE == 3 || TIPE == 4) {
        s(1) = "a";
        s(2) = "b";
    }
    if (TIPE == 6) {
        s(1) = "x";
        s(2) = "y";
        s(3) = "z";
    }
    for (std::int32_t n = 1; n <= 3; ++n) Y(n) = randomWhole(2, 4);
    const auto count = static_cast<std::int32_t>(Amt);

    PROBLEM.clear();
    for (std::int32_t n = 1; n <= count; ++n)
        for (std::int32_t m = 1; m <= Y(n); ++m) PROBLEM += s(n) + DOT;
    PROBLEM = withoutLastCharacter(PROBLEM);

    v.clear();
    v1.clear();
    v2.clear();
    for (std::int32_t n = 1; n <= count; ++n) {
        v += s(n) + raised(CStr(Y(n)));
        v1 += s(n) + exponentOf(CStr(Y(n)));
        v2 += s(n) + exponentOf(CStr(Y(n)));
        if (n != 3) {
            v += DOT;
            v1 += DOT;
        }
    }
    if (Right(v1, 1) == DOT) {
        v = withoutLastCharacter(v);
        v1 = withoutLastCharacter(v1);
    }
    ANS = v;
    CPT = cleaned(v1);
    altCPT = cleaned(v2);
    v = "Write in exponential form.";
    return true;
}

// Levels 3 and 5: a product of powers of small numbers, with numbers (level 3) or with letters
// and their values (level 5).
bool productOfPowersLevel()
{
    static const char* const numbers[] = {"2", "3", "4", "5", "10"};
    for (std::int32_t n = 1; n <= 5; ++n) s(n) = numbers[n - 1];
    if (!drawThreeDifferent(5)) return false;

    maxTIPE = 10;
    getTIPE();
    static const std::int32_t counts[] = {1, 2, 3, 2, 2, 1, 2, 1, 1, 1};
    AMT1 = counts[TIPE - 1];
    switch (TIPE) {
    case 4: X(1) = 0; break;
    case 5: X(2) = 0; break;
    case 6: X(1) = 10; break;
    case 7:
        X(1) = 2;
        X(2) = 10;
        break;
    case 8:
    case 10: X(1) = 0; break;
    case 9: X(1) = 1; break;
    default: break;
    }
    std::int64_t product = 1;
    for (std::int32_t n = 1; n <= AMT1; ++n) {
        Y(n) = randomWhole(2, 4);
        s(n) = CStr(X(n));
        product *= power(X(n), Y(n));
    }
    x1 = static_cast<std::int32_t>(product);  // at most 10^4 5^4 4^4 = 1,600,000,000
    CPT = CStr(x1);
    ANS = groupedText(x1);
    altCPT = ANS;

    PROBLEM.clear();
    for (std::int32_t n = 1; n <= AMT1; ++n) {
        if (n > 1) PROBLEM += DOT;
        PROBLEM += s(n) + raised(CStr(Y(n)));
    }
    Q = PROBLEM;

    // The letters: abc, bcd, cde or def.
    x1 = randomWhole(1, 4);
    for (std::int32_t n = 1; n <= 3; ++n) G(n) = Mid("abcdefgh", x1 + n - 1, 1);
    v.clear();
    for (std::int32_t n = 1; n <= AMT1; ++n) v += G(n) + raised(CStr(Y(n)));
    for (std::int32_t n = 1; n <= AMT1; ++n) v += "`````" + G(n) + "=" + s(n);
    if (level == 5) PROBLEM = v;
    v = level == 3 ? "Evaluate." : "Evaluate for the given values of the variables.";
    return true;
}

// Level 4: the square, cube, fourth or fifth power of a number, or the square or cube of a letter.
bool powersInWordsLevel()
{
    X(1) = randomWhole(2, 11);
    s(1) = CStr(X(1));
    maxTIPE = 6;
    getTIPE();
    if (TIPE == 4 && X(1) > 6) return false;
    if (TIPE >= 5) s(1) = Mid("abcxyz", randomWhole(1, 6), 1);
    static const char* const powers[] = {"square", "cube", "fourth power", "fifth power", "square", "cube"};
    Y(1) = TIPE <= 4 ? TIPE + 1 : TIPE - 3;
    PROBLEM = std::string("What is the ") + powers[TIPE - 1] + " of " + s(1) + "?";
    if (TIPE <= 4) {
        const auto value = static_cast<std::int32_t>(power(X(1), Y(1)));
        CPT = CStr(value);
        ANS = groupedText(value);
        altCPT = ANS;
    } else {
        ANS = s(1) + raised(CStr(Y(1)));
        CPT = s(1) + exponentOf(CStr(Y(1)));
    }
    v = PROBLEM;  // the question is the instruction
    return true;
}

// Level 6: the prime factorization of a number up to 300 from one to three prime powers, or
// "prime".
bool primeFactorizationLevel()
{
    static const char* const primes[] = {"2", "3", "5", "7", "11", "13", "17", "19", "23", "29"};
    for (std::int32_t n = 1; n <= 10; ++n) s(n) = primes[n - 1];
    X(1) = X(2) = X(3) = 0;
    Y(1) = randomWhole(1, 5);
    Y(2) = randomWhole(1, 4);
    Y(3) = randomWhole(1, 3);
    maxTIPE = 12;
    getTIPE();
    static const std::int32_t bases[11][3] = {{2, 0, 0}, {2, 3, 0}, {2, 3, 5}, {3, 0, 0}, {5, 0, 0}, {7, 0, 0},
                                              {5, 7, 0}, {2, 5, 0}, {2, 7, 0}, {3, 7, 0}, {3, 5, 0}};
    if (TIPE <= 11) {
        for (std::int32_t n = 1; n <= 3; ++n) X(n) = bases[TIPE - 1][n - 1];
    } else {
        // A prime from 53 to 97.
        X(1) = randomWhole(50, 99);
        for (std::int32_t n = 1; n <= 5; ++n)
            if (X(1) % valueOf(s(n)) == 0) return false;
    }
    v.clear();
    v1.clear();
    v2.clear();
    std::int64_t product = 1;
    std::int32_t factors = 0;
    // Written without dots, a factor with exponent 1 runs into the next base (2^{1}3 reads 23),
    // so the dot-free form is offered only when no factor before the last has exponent 1.
    bool dotFreeReadsRight = true;
    for (std::int32_t n = 1; n <= 3 && X(n) != 0; ++n) {
        v += CStr(X(n)) + raised(CStr(Y(n))) + DOT;
        v1 += CStr(X(n)) + exponentOf(CStr(Y(n))) + DOT;
        v2 += CStr(X(n)) + exponentOf(CStr(Y(n)));
        product *= power(X(n), Y(n));
        if (factors > 0 && Y(n - 1) == 1) dotFreeReadsRight = false;
        ++factors;
    }
    if (product > 300) return false;
    x1 = static_cast<std::int32_t>(product);
    ANS = withoutLastCharacter(v);
    CPT = cleaned(withoutLastCharacter(v1));
    altCPT = dotFreeReadsRight ? cleaned(v2) : "";
    PROBLEM = CStr(x1);
    if (PROBLEM == "2" || PROBLEM == "3" || PROBLEM == "5" || PROBLEM == "7" || TIPE == 12) {
        ANS = "prime";
        CPT = ANS;
    }
    v = "Find the prime factorization of the number using exponents. If the number is prime, say so.";
    return true;
}

// Levels 7 and 8: an expression of three numbers from 2 to 16 (level 8: of x, y and z with their
// values) simplified by the order of operations; every division comes out whole.
bool orderOfOperationsLevel()
{
    for (std::int32_t n = 1; n <= 10; ++n) {
        X(n) = randomWhole(2, 16);
        s(n) = CStr(X(n));
    }
    maxTIPE = 12;
    getTIPE();
    auto set = [](std::int32_t n, std::int32_t value) {
        X(n) = value;
        s(n) = CStr(value);
    };
    const std::string& dot = DOT;
    const std::string& div = DIV;
    switch (TIPE) {
    case 1:
        set(1, X(2) * randomWhole(2, 3));
        X(0) = X(1) / X(2) + X(3);
        v = "xx" + div + "yy+zz";
        v1 = "x" + div + "y+z";
        break;
    case 2:
        set(1, X(2) * randomWhole(2, 3));
        if (X(1) > 20 || (X(3) + X(1)) % X(2) != 0) return false;
        X(0) = X(3) + X(1) / X(2);
        v = "zz+xx" + div + "yy";
        v1 = "z+x" + div + "y";
        break;
    case 3:
        set(1, X(2) * 2);
        X(0) = X(1) * X(2) + X(3);
        if (X(0) > 50) return false;
        v = "xx" + dot + "yy+zz";
        v1 = "x" + dot + "y+z";
        break;
    case 4:
        X(0) = X(1) + X(2) * X(3);
        if (X(0) > 50) return false;
        v = "xx+yy" + dot + "zz";
        v1 = "x+y" + dot + "z";
        break;
    case 5:
        set(2, randomWhole(2, 4));
        set(3, randomWhole(2, 4));
        X(0) = X(1) + static_cast<std::int32_t>(power(X(2), X(3)));
        if (X(0) > 50) return false;
        v = "xx+yy" + raised("zz");
        v1 = "x+y" + raised(s(3));
        break;
    case 6:
        X(0) = X(1) * X(2) + X(3) * 2;
        if (X(0) > 75) return false;
        v = "xx" + dot + "yy+zz" + dot + "2";
        v1 = "x" + dot + "y+z" + dot + "2";
        break;
    case 7:
        X(0) = X(1) * X(2) - X(3) * 2;
        if (X(0) < 0) return false;
        v = "xx" + dot + "yy-zz" + dot + "2";
        v1 = "x" + dot + "y-z" + dot + "2";
        break;
    case 8:
        set(2, randomWhole(2, 4));
        set(3, randomWhole(2, 4));
        X(0) = X(1) + 2 * static_cast<std::int32_t>(power(X(2), X(3)));
        if (X(0) > 50) return false;
        v = "xx+2" + dot + "yy" + raised("zz");
        v1 = "x+2" + dot + "y" + raised(s(3));
        break;
    case 9:
        set(2, randomWhole(2, 4));
        set(3, randomWhole(2, 4));
        X(0) = X(1) * (X(2) + X(3)) / X(1);
        v = "xx" + dot + "(yy+zz)" + div + "xx";
        v1 = "x" + dot + "(y+z)" + div + "x";
        break;
    case 10:
        set(1, X(2) * randomWhole(3, 4));
        if (X(1) > 30) return false;
        X(0) = X(1) / X(2) * X(3);
        v = "xx" + div + "yy" + dot + "zz";
        v1 = "x" + div + "y" + dot + "z";
        break;
    case 11: {
        // x + y is a multiple of z, so the answer is 2 times that multiple (6 or 8).
        const std::int32_t a = randomWhole(3, 4);
        set(2, a);
        set(1, X(3) - a);
        const std::int32_t b = randomWhole(3, 4);
        set(2, b * X(2));
        set(1, b * X(1));
        if (X(1) < 1) return false;
        X(0) = 2 * (X(1) + X(2)) / X(3);
        v = "2(xx+yy)" + div + "zz";
        v1 = "2(x+y)" + div + "z";
        break;
    }
    default:
        // y - z is even, so half of it is whole; x is at least that half.
        if (X(2) - X(3) < 0 || (X(2) - X(3)) % 2 != 0) return false;
        Amt = (X(2) - X(3)) / 2;
        set(1, static_cast<std::int32_t>(Amt) + randomWhole(0, 19));
        X(0) = X(1) - (X(2) - X(3)) / 2;
        v = "xx - (yy-zz)" + div + "2";
        v1 = "x - (y-z)" + div + "2";
        break;
    }
    REPLACE("xx", s(1));
    REPLACE("yy", s(2));
    REPLACE("zz", s(3));
    ANS = CStr(X(0));
    CPT = ANS;
    if (level == 7) {
        PROBLEM = v;
        v = "Use the order of operations to simplify.";
    } else {
        Q = v;
        PROBLEM = v1 + "      x=" + s(1) + " y=" + s(2) + " z=" + s(3);
        v = "Substitute and evaluate using the order of operations.";
    }
    return true;
}

}  // namespace

void a105()
{
    ch01::setLevels(8);
    // A rejected draw starts the problem over, type choice included.
    retryUntil(RedrawRule::keepAnswerRight, [] {
        switch (level) {
        case 1: return factorsLevel();
        case 2: return exponentialFormLevel();
        case 3:
        case 5: return productOfPowersLevel();
        case 4: return powersInWordsLevel();
        case 6: return primeFactorizationLevel();
        default: return orderOfOperationsLevel();
        }
    });
    INSTRUCTIONS = v;
}

}  // namespace vovevez

namespace vovevez {

namespace {

using ch01::columnX;
using ch01::drawnWidth;
using ch01::edgeMargin;
using ch01::explain;
using ch01::fittingSize;
using ch01::groupedText;
using ch01::printFitting;
using ch01::printLine;
using ch01::rowHeightAt;
using ch01::widthOf;
using ch01::wrappedRows;
using platform::CStr;

// Room kept free between two columns.
constexpr double columnGap = 150;

// The pieces joined with `separator` between them.
std::string joined(const std::vector<std::string>& pieces, const std::string& separator)
{
    std::string out;
    for (const std::string& piece : pieces) out += (out.empty() ? "" : separator) + piece;
    return out;
}

// `factor` written `times` times, joined by the multiplication dot.
std::vector<std::string> repeated(const std::string& factor, std::int32_t times)
{
    return std::vector<std::string>(static_cast<std::size_t>(std::max(0, times)), factor);
}

// Level 1: the divisions that come out even beside their factor pairs, the ones that do not, and
// the factors in order. The rows shrink when the number has many factors, and the list of uneven
// divisions when it is long, so that everything stays inside the box.
void factorsSolution()
{
    const std::int32_t number = X(1);
    const std::string n = CStr(number);
    std::vector<std::int32_t> divisors;
    std::string notEvenly = "  ";
    for (std::int32_t d = 1; d <= number; ++d) {
        if (number % d == 0)
            divisors.push_back(d);
        else
            notEvenly += n + DIV + CStr(d) + "       ";
    }
    printLine("Evenly");
    const double lineHeight = PBOXTH;
    FIRSTY = static_cast<std::int16_t>(pbY);

    const std::string answerLine = "Factors of " + n + " are: " + ANS;
    CENTER = "tab1";
    const double answerSize = fittingSize(answerLine, 2);
    // The height left for the rows under "Evenly", the answer line kept free below them.
    const double room = LFface->pbox.ScaleHeight() - edgeMargin - FIRSTY - answerSize * lineHeight;
    double widestDivision = 0, widestPair = 0;
    for (std::int32_t d : divisors) {
        widestDivision = std::max(widestDivision, drawnWidth(n + DIV + CStr(d) + "=" + CStr(number / d)));
        widestPair = std::max(widestPair, widthOf(CStr(d) + " and " + CStr(number / d) + " are factors of " + n));
    }
    double rowSize = std::min(
        {1.0, room / (static_cast<double>(divisors.size()) * lineHeight),
         (columnX("tab2") - columnX("tab.5") - columnGap) / widestDivision,
         (columnX("tab3.5") - columnX("tab2") - columnGap) / widestPair});
    while (rowSize > 0.3 && static_cast<double>(divisors.size()) * rowHeightAt(rowSize) > room) rowSize -= 0.025;
    // Under the "Not Evenly" title, the list, with a row and a little height to spare for the
    // wrapping and the line spacing that the measure only nearly knows.
    double listSize = 1;
    while (listSize > 0.3 &&
           lineHeight + (wrappedRows(notEvenly, "tab3.5", listSize) + 1) * 1.05 * rowHeightAt(listSize) > room)
        listSize -= 0.025;

    CENTER = "tab.5";
    for (std::int32_t d : divisors)
        printLine(n + DIV + "R" + CStr(d) + "D=R" + CStr(number / d) + "D", rowSize, true);
    pbY = FIRSTY;
    CENTER = "tab3.5";
    printLine("Not Evenly");
    printLine(notEvenly, listSize);
    const std::int32_t listEnd = pbY;
    explain("Divide the number by 1,2,3,4,... Until the factors repeat. "
            "Do not consider numbers that do NOT divide evenly.");

    pbY = FIRSTY;
    CENTER = "tab2";
    for (std::int32_t d : divisors)
        printLine("R" + CStr(d) + " and " + CStr(number / d) + "D are factors of " + n, rowSize, true);
    explain("Factors come in pairs and eventually repeat.");

    // Three rows down under both columns, or fewer where the box ends.
    pbY = std::max(pbY, listEnd);
    const double spare = LFface->pbox.ScaleHeight() - edgeMargin - pbY - answerSize * lineHeight;
    pbY += static_cast<std::int32_t>(std::clamp(platform::Int(spare / lineHeight), 0.0, 3.0) * lineHeight);
    CENTER = "tab1";
    printLine(answerLine, std::clamp((LFface->pbox.ScaleHeight() - pbY) / lineHeight, 0.5, answerSize));
    explain("List the factors in order from 1 separated by commas.");
}

// Level 2: the repeated product in exponential form.
void exponentialFormSolution()
{
    ch01::rowsDownWithin(3, 2);
    CENTER = "tab1";
    printFitting("Exponential form:  " + ANS, 2);
    explain("The exponents are how many times each factor appears.");
}

// Levels 3 and 5: the values put in (level 5), the powers expanded, each power worked out and the
// product.
void productOfPowersSolution()
{
    BACKSKIP(1);
    CENTER = "tab.5";
    if (level == 5) {
        printFitting(Q, 2);
        explain("Replace each instance of a variable with its value.");
    }
    std::vector<std::string> factors, powers;
    for (std::int32_t n = 1; n <= AMT1; ++n) {
        for (const std::string& factor : repeated(CStr(X(n)), Y(n))) factors.push_back(factor);
        powers.push_back(CStr(static_cast<std::int32_t>(power(X(n), Y(n)))));
    }
    printFitting(joined(factors, DOT), 2);
    explain("Expand the expression. The exponents are how many times each factor appears.");
    PREVv = powers.size() == 1 ? groupedText(static_cast<std::int32_t>(platform::Val(powers[0]))) : joined(powers, DOT);
    printFitting(PREVv, 2);
    if (PREVv != ANS) printFitting(ANS, 2);
    explain("Multiply the like factors and simplify.");
}

// Level 4: the power written as a base with its exponent, expanded and worked out for a number.
void powersInWordsSolution()
{
    CENTER = "tab2";
    printLine(s(1) + raised(CStr(Y(1))), 2);
    explain("Write the expression as a base to a power.");
    if (TIPE <= 4) {
        printFitting(joined(repeated(CStr(X(1)), Y(1)), DOT), 2);
        printFitting(ANS, 2);
        explain("Expand the expression and simplify.");
    } else {
        explain("The expression CANNOT be simplified.");
    }
}

// Level 6: trial division by the primes in turn, each prime tried again on its quotient, until the
// quotient is 1; or, for a prime, until the square of the next prime passes the number.
void primeFactorizationSolution()
{
    pbY = 0;
    CENTER = "tab2";
    printLine("Trial divisors: R2,3,5,7,11,13,17,19,23,...D", 1, true);
    explain("Use the primes as your trial divisors. Start with 2.");
    CENTER = "tab.5";
    BACKSKIP(2);
    std::int32_t primeIndex = 1;
    std::int32_t remaining = static_cast<std::int32_t>(platform::Val(PROBLEM));
    auto prime = [&primeIndex] { return valueOf(s(primeIndex)); };

    if (ANS == "prime") {
        while (primeIndex < 8) {
            const std::int32_t p = prime();
            if (p * p > remaining) break;
            printLine(CStr(remaining) + DIV + CStr(p) + " The prime " + CStr(p) + " does NOT divide " +
                      CStr(remaining) + ".");
            ++primeIndex;
            if (prime() * prime() > remaining) {
                explain("No more dividing because the square of the next prime " + CStr(prime()) +
                        " is greater than the number " + PROBLEM);
                break;
            }
        }
        skip1line();
        CENTER = "tab3";
        printLine(PROBLEM + " is " + ANS);
        explain("The number " + PROBLEM + " is PRIME. It can only be divided EVENLY by itself and 1.");
        return;
    }

    do {
        const std::int32_t p = prime();
        if (remaining % p == 0) {
            const std::int32_t quotient = remaining / p;
            const std::string line = CStr(remaining) + DIV + "R" + CStr(p) + "D=" + CStr(quotient) +
                                     "  The RprimeD " + CStr(p) + " divides " + CStr(remaining) +
                                     " Dthe result is:" + CStr(quotient) + ".";
            printFitting(line, line, 1, true);
            explain("the prime " + CStr(p) + " DIVIDES " + CStr(remaining) + ".");
            remaining = quotient;
        } else {
            explain("the prime " + CStr(p) + " does NOT divide " + CStr(remaining) + ".");
            ++primeIndex;
        }
    } while (primeIndex < 8 && prime() <= remaining);
    explain("The process ENDS when the result is 1.");

    CENTER = "tab2.5";
    std::vector<std::string> factors;
    std::string count = "There are ";
    for (std::int32_t n = 1; n <= 3 && X(n) != 0; ++n) {
        for (const std::string& factor : repeated(CStr(X(n)), Y(n))) factors.push_back(factor);
        count += CStr(Y(n)) + " factors of " + CStr(X(n)) + "  ";
    }
    ch01::rowsDownWithin(2, 2);
    printLine(joined(factors, DOT));
    explain(count);
    printLine(ANS);
    explain("Write the factors using exponents.");
}

// Levels 7 and 8: the expression worked rule by rule (parentheses, exponents, multiplication and
// division, addition and subtraction), each rule's line beside its label.
void orderOfOperationsSolution()
{
    s(1) = "Operations in Parentheses";
    s(2) = "Exponents";
    s(3) = "Multiplication & Division (Left to Right)";
    s(4) = "Addition & Subtraction (Left to Right)";
    ch01::rowsDownWithin(3, level == 8 ? 7 : 6);
    if (level == 8) {
        CENTER = "tab.5";
        printLine(Q);
        explain("Substitute the given values of the variables.");
    }
    // One rule: its line, then beside it the rule's label (moved right of a long line and made
    // smaller where the box would end), then the message. A line that restates the problem is
    // drawn as the problem is, with its bar under it.
    auto rule = [](const std::string& line, std::int32_t label, const std::string& message) {
        const std::int32_t rowTop = pbY;
        CENTER = "tab.5";
        printLine(line);
        const double lineEnd = pbX0;
        const std::int32_t next = std::max(pbY, rowTop + PBOXTH);
        pbY = rowTop;
        CENTER = "tab2.5";
        const double start = std::max(columnX("tab2.5"), lineEnd + columnGap);
        const double size = std::min(1.0, (LFface->pbox.ScaleWidth() - edgeMargin - start) / widthOf(s(label) + "AAA"));
        RJustify = static_cast<float>(start - columnX("tab2.5"));
        printLine(s(label), size);
        pbY = next;
        explain(message);
    };
    const std::int32_t a = X(1), b = X(2), c = X(3);
    const std::string A = CStr(a), B = CStr(b), C = CStr(c);
    const std::string& dot = DOT;
    const std::string& div = DIV;
    const std::string noParentheses = "There are NO parentheses.";
    const std::string noExponents = "There are NO exponents.";
    switch (TIPE) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7: {
        rule(PROBLEM, 1, noParentheses);
        rule(PROBLEM, 2, noExponents);
        static const char* const steps[] = {"Divide.", "Divide.", "Multiply.", "Multiply.", "", "Multiply (twice).",
                                            "Multiply (twice)."};
        std::string line;
        switch (TIPE) {
        case 1: line = CStr(a / b) + "+" + C; break;
        case 2: line = C + "+" + CStr(a / b); break;
        case 3: line = CStr(b * a) + "+" + C; break;
        case 4: line = A + "+" + CStr(c * b); break;
        case 6: line = CStr(b * a) + "+" + CStr(c * 2); break;
        default: line = CStr(b * a) + "-" + CStr(c * 2); break;
        }
        rule(line, 3, steps[TIPE - 1]);
        rule(ANS, 4, TIPE == 7 ? "Subtract." : "Add.");
        break;
    }
    case 5:
        rule(PROBLEM, 1, noParentheses);
        PREVv = A + "+" + CStr(static_cast<std::int32_t>(power(b, c)));
        rule(PREVv, 2, "Simplify the EXPONENT.");
        rule(PREVv, 3, "There are NO multiplications or Divisions.");
        rule(ANS, 4, "Add.");
        break;
    case 8:
        rule(PROBLEM, 1, noParentheses);
        rule(A + "+2" + dot + CStr(static_cast<std::int32_t>(power(b, c))), 2, "Simplify the EXPONENT.");
        rule(A + "+" + CStr(2 * static_cast<std::int32_t>(power(b, c))), 3, "Multiply.");
        rule(ANS, 4, "Add.");
        break;
    case 9:
        PREVv = A + dot + CStr(c + b) + div + A;
        rule(PREVv, 1, "Simplify inside PARENTHESES.");
        rule(PREVv, 2, "there are NO EXPONENTS.");
        rule(CStr((c + b) * a) + div + A, 3, "Multiply.");
        rule(ANS, 3, "Divide.");
        break;
    case 10:
        rule(PROBLEM, 1, "There are NO PARENTHESES.");
        rule(PROBLEM, 2, "there are NO EXPONENTS.");
        rule(CStr(a / b) + dot + C, 3, "Divide (before you multiply because it's the first operation on the left.)");
        rule(ANS, 3, "Multiply.");
        break;
    case 11:
        PREVv = "2(" + CStr(b + a) + ")" + div + C;
        rule(PREVv, 1, "Simplify inside PARENTHESES.");
        rule(PREVv, 2, "there are NO EXPONENTS.");
        rule(CStr((b + a) * 2) + div + C, 3, "Multiply.");
        rule(ANS, 3, "Divide.");
        break;
    default:
        PREVv = A + "-" + CStr(b - c) + div + "2";
        rule(PREVv, 1, "Simplify inside PARENTHESES.");
        rule(PREVv, 2, "there are NO EXPONENTS.");
        rule(A + "-" + CStr((b - c) / 2), 3, "Divide.");
        rule(ANS, 4, "Subtract.");
        break;
    }
}

}  // namespace

void howtoa105()
{
    CENTER = "tab.5";
    switch (level) {
    case 1: factorsSolution(); break;
    case 2: exponentialFormSolution(); break;
    case 3:
    case 5: productOfPowersSolution(); break;
    case 4: powersInWordsSolution(); break;
    case 6: primeFactorizationSolution(); break;
    case 7:
    case 8: orderOfOperationsSolution(); break;
    default: break;
    }
    LFface->SeeSOLUTION.setVisible(false);
}

}  // namespace vovevez
