// The canonical form of an answer: two texts of the comparison notation are the same answer when
// their expression trees (answer_tree.h) agree once put in one order and one notation. The form
// only reorders and renotates, it never computes, so whatever form a question asks for (reduced,
// simplified, factored, expanded) is kept: "2/4" is not "1/2", "3(x+1)" is not "3x+3".
//
// What the canonical form makes alike:
//   - the terms of a sum and the factors of a product in any order (-3a-3h+3 and 3-3h-3a);
//   - a one-line fraction with or without brackets and the two-line fraction ((2a+3)/(a));
//   - brackets that only group, and a sign moved out of a line of a fraction ((-4)/7 and -4/7);
//     the one sign of a product written on its first factor is the product's ((-3)x and -3x,
//     x^{2}+(-8)(x) and x^{2}-8x); any other sign of a factor stays where it is written
//     ((-8)(-x) is not 8x, 2(-b) is not -2b) unless the product is a factoring, below; a first
//     factor 1 or -1 in brackets before a letter or a bracket is the coefficient 1 that is not
//     written ((-1)b and -b, (1)ab and ab, (-1)(9) and -(9)), where (-1)·9 stays a product;
//   - a number by its value (.1, 0.10 and .10);
//   - a relation read from either side (11<x and x>11, 4>x>-4 and -4<x<4, x=5 and 5=x), the
//     parts of "or" and "and" in any order, a left side that the second part repeats or leaves
//     out (x<-4orx>4 and x<-4or>4);
//   - a plus-or-minus and the two items it stands for (3±sqr[2] and 3+sqr[2],3-sqr[2]);
//   - a double root written once or twice (8,8 and 8; 8 and 8,8 only where roots or zeros are
//     asked), never with more items than that (180,180,180 is not 180,180);
//   - the letter x or the multiplication dot between two numbers (7x10^{3} and 7·10^{3});
//   - number words with a comma after thousand, million or billion;
//   - a number fraction before the rest of a term as its coefficient ((6/5)x and 6x/5, (-3/4)x
//     and -3x/4);
//   - a power of a trigonometric function written on its name or on the bracketed function
//     (cos^{2}x and (cosx)^{2});
//   - a logarithm written without its base and the logarithm to the base 10 (log1 and log^{10}1);
//   - where the rules allow: a power of a product of letters written out where the key writes
//     the power (j^{2}k^{2} for (jk)^{2}; where the key writes a^{2}b^{2}, that form is kept), and
//     the square root and the power 1/2 of the same base alike (sqr[x] for x^{1/2}, (x-1)^{1/2}
//     for sqr[x-1]);
//   - where the rules allow: lists in any order, a degree mark left out where the key has one
//     (added where it has none only where the question asks for an angle in degrees: 3.1
//     radians is no angle of 3.1 degrees), a range given as an interval ([-1,1] for -1£y£1), the
//     asked unknown, name or power named before its value (x=5 for 5, AB=8.6 for 8.6, r^{2}=A/pi
//     for A/pi), the key's one unknown named by another letter where the problem names none
//     (x+x+2=10 for n+n+2=10).
//   - the signs of a factoring's factors (a product with a factor of two or more terms) and the
//     minus in front of it moved in pairs ((7-d)(7-d) and (d-7)(d-7), (1-3x)(2x+9) and
//     -(3x-1)(2x+9), (7-d)^{2} and (d-7)^{2}, (-3)(x+1) and -3(x+1)), where the factoring is the
//     whole answer, an item of a list or a line of a fraction; one sign moved alone is another
//     product; not where the question fixes the form of the terms or asks for the signs as
//     written;
//   - a minus moved between the numerator, the denominator and the front of a fraction whose
//     line holds a sum ((5-2x)/(7x-1), (2x-5)/(-7x+1) and -(2x-5)/(7x-1); -4(4x+5)/3 and
//     4(-4x-5)/3), and a minus in front of a fraction whose numerator has no sign of its own as
//     the numerator's sign (-42/-5 and -42 over -5); a fraction with both lines negated where
//     neither holds a sum or a factoring keeps its two signs, to be worked out (-42/-5 is not
//     42/5).
//   - a full stop after a word answer that ends it (no. and no).
//
// Where the question asks for an order, a grouping or a number of decimal places, the rules
// keep it instead: the terms of 5x-8y=4 in that order, (7+15)+9 grouped as written, .5000 with
// its four places.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vovevez {

// What the question fixes about the answer's form beyond its notation.
struct AnswerRules {
    bool termsInOrder = false;      // a sum keeps the order of its terms ("in descending powers")
    bool factorsInOrder = false;    // a product keeps the order of its factors (a property's statement)
    bool groupingKept = false;      // a sum or product inside another keeps its brackets ("(7+15)+9")
    bool sidesInOrder = false;      // a relation keeps its sides as written ("ax+by=c")
    bool decimalsAsWritten = false;  // a number keeps its decimal places ("a four place decimal")
    // The question asks for the signs where it puts them: a leading negative taken out in front
    // ("remove that negative": 4(-m-4) is not the -4(m+4) asked), or an expression that is not
    // to be worked out ("DO NOT compute"). A product's factors then keep their signs.
    bool factorSignsAsWritten = false;
    // The letters of the unknowns the question asks for: an answer item "x=5" or "5=x" answers 5
    // where the key names no unknown itself.
    std::string askedLetters;
    // The names of more than one letter that the question asks for ("AB" where it asks for "the
    // distance AB", "pH"): "AB=8.6" answers 8.6, written in that order.
    std::vector<std::string> askedNames;
    // The powers of letters the question asks for, in comparison notation ("r^{2}" where it says
    // "Solve the formula for r" squared): "r^{2}=A/pi" answers A/pi.
    std::vector<std::string> askedPowers;
    bool listsInAnyOrder = false;   // the items of a list may come in any order
    // The question asks for the roots or zeros of an equation or a function: a double root that
    // the key writes once may be written twice (0,0 for the 0 of |x|=0).
    bool rootsAsked = false;
    bool degreeMarkOptional = false;  // an angle may be given without the degree mark of its key
    bool degreeMarkOnAngle = false;   // the question asks for an angle in degrees: its degree mark
                                      // is the same answer where the key writes none
    // The problem names no letter: the one unknown that the key introduces may be named by
    // another letter, the same all through the answer (x+x+2=10 for n+n+2=10).
    bool unknownLetterFree = false;
    // How powers and roots are written is free where the question says nothing of them: where
    // it speaks of exponents, of radicals or of roots, the form it asks for is kept.
    bool powersOfProductsWrittenOut = true;  // a key's (jk)^{2} may be written j^{2}k^{2}
    bool squareRootsAsHalfPowers = true;     // x^{1/2} and sqr[x] are one answer
    bool thousandsSeparators = true;  // "1,234" may be one number with a thousands separator
    std::string functionLetters = "fgh";  // the letters that name a function before a bracket
};

// True when `answer` and `key` read as the same answer under `rules`. Texts that cannot be read
// as expressions of the notation are never the same by this test (an exact text match is the
// caller's own first test).
bool sameAnswerForm(const std::string& answer, const std::string& key, const AnswerRules& rules);

// The canonical form of each item of `text` (one item unless it is a list, or holds a
// plus-or-minus), as texts that compare equal exactly when the items are the same; nothing when
// the text cannot be read. The items keep the text's order.
std::optional<std::vector<std::string>> canonicalAnswerItems(const std::string& text, const AnswerRules& rules);

// How many decimal places each number of `text` is written with, in the text's order: ".5000"
// gives 4, "0.5" gives 1, "12" gives 0.
std::vector<int> decimalPlacesOfNumbers(const std::string& text);

// The value of a text that is wholly one number (sign, digits with or without correct thousands
// separators, decimals, an E-notation exponent); nothing when the text holds anything else.
std::optional<double> wholeNumberValue(const std::string& text);

}  // namespace vovevez
