// Helpers shared by the chapter 3 generators and worked solutions: the level range, number
// texts, sign texts, and the lines and steps of a worked solution.
//
// A solution line is printed by a recipe: a list of the calls made on the line's text, in order,
// separated by blanks. "B" is blank2PLUS, "F" FILTER, "K" delBLANKS, "C" turns the colour spans
// on, "U" rules a line under the printed row, "Z" prints smaller, "S" skips a line, "H" half a line, "P" prints the text in the problem box; any other word
// is the column code that CENTER takes ("tab2.5", "=tab3"). The order matters: FILTER treats
// colour markers one way with the colour on and another with it off.
#pragma once

#include <cstdint>
#include <string>

namespace vovevez::ch03 {

// Sets TOPlevel to `top` and holds `level` within 1..TOPlevel.
void setLevels(std::int32_t top);

// A number as text with its sign place: a leading blank when it is not negative (" 7", "-7",
// " .5"). The whole-number form, the decimal form (at most 15 significant digits) and the single
// precision form.
std::string n(std::int32_t value);
std::string n(std::int64_t value);
std::string n(double value);
std::string nSingle(float value);
// The same without the leading blank.
std::string t(std::int32_t value);
std::string t(std::int64_t value);

// A sign text of one character: "-" for a negative value, a blank for 0 and "+" for a positive
// one.
std::string signOf(std::int64_t value);
// "-" for a negative value and a blank otherwise.
std::string minusOrBlank(std::int64_t value);

// `text` after blank2PLUS and FILTER, and after FILTER alone.
std::string signedAndCleaned(const std::string& text);
std::string cleaned(const std::string& text);

// A whole number from `lowest` to `highest`, negated when a fresh random fraction is below
// `chance`.
std::int32_t randomSigned(std::int32_t lowest, std::int32_t highest, double chance);

// True when the two whole numbers share a factor above 1 (the toolkit's nocf).
bool shareAFactor(std::int32_t first, std::int32_t second);

// numerator/denominator reduced (REDUCEit), with "\" as the fraction bar of the shown answer.
std::string reducedWithBar(std::int32_t numerator, std::int32_t denominator);

// `text` with every `from` replaced by `to` ("/" for "\", "sqr[" for "[").
std::string replacedAll(const std::string& text, char from, const std::string& to);

// The whole square root of a whole number that is a perfect square.
std::int32_t wholeRoot(double square);

// The square-root sections' shared draw: c(1) from 2 to 7, c(2) from 1 to 10, c(3) = c(1),
// c(4) = -c(2) (so -c(2)c(4) is the square c(2)²), c(5) from 1 to 10 with a random sign. False
// when c(1) and c(2) share a factor (the draw is rejected).
bool squareAndShiftDraw();

// The plus-minus sign (character 177), and the explanation of the step that takes the square root
// of each side.
inline const std::string plusMinus = "\xB1";
inline const std::string squareRootMessage =
    " Take the square root of each side. Note the use of the plus\\minus symbol.";

// The two steps that complete the square of x² + AMT1·x (AMT1 even): half the coefficient, then
// its square. Leaves the square in AMT2 and its coloured text (R+9D) in `p`.
void halfAndSquareSteps();

// a/b divided by their greatest common factor (the toolkit's nocf: the signs stay where they
// are); true when they had one.
bool divideOutCommonFactor(std::int32_t& a, std::int32_t& b);

// The binomial coefficient·x + constant and the polynomial square·x² + linear·x + constant, in
// display notation, as the toolkit writes them (makebino, makepoly in x).
std::string binomial(std::int32_t coefficient, std::int32_t constant);
std::string polynomial(std::int32_t square, std::int32_t linear, std::int32_t constant);

// Prints `text` by the recipe (see above). Returns what the print left in `v`.
std::string line(const std::string& text, const std::string& recipe);

// The extra room between lines ("S" and "H" of a recipe, and skipRow) left out, for a script
// whose lines would otherwise run past the bottom of the problem box. Holds while it lives.
class CompactRows {
public:
    explicit CompactRows(bool compact);
    ~CompactRows();
    CompactRows(const CompactRows&) = delete;
    CompactRows& operator=(const CompactRows&) = delete;

private:
    bool before_;
};

// An empty row, or half of one, between lines (none in a compact script).
void skipRow();
void skipHalfRow();

// One explanation: `text` in the message box, then the step pause. The second form applies
// blank2PLUS to the text first.
void explain(const std::string& text);
void explainSigned(const std::string& text);

// The last action of every worked solution: the solution button goes away.
void endSolution();

// The absolute-value sections (|ax + b| + c R k, the numbers in X(0) to X(3)):
// the first boundary X(0) from 1 to 8, a from 2 to 3, b and c from 1 to 8, each negative with
// chance 0.6; then the type (getTIPE, four types) sets the sign of X(0): type 1 makes it 0 (unless
// `zeroAtTypeOne` is off), 2 negative, 3 positive, 4 leaves it.
void drawAbsoluteValueNumbers(bool zeroAtTypeOne);
// The text of ax + b with b left out when it is 0.
std::string absoluteValueInside();
// k(0) = a·X(0) + b + c, the boundaries Y(1) = X(0) and Y(2) from the negative side, and PROBLEM
// as |ax + b| + c `relation` k. False when Y(2) is not whole.
bool absoluteValueProblem(const std::string& relation);

}  // namespace vovevez::ch03
