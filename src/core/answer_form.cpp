// The canonical form of an answer tree and the comparison of two answers by it. Canonical nodes
// are written out as texts with the kind of every node spelled, so that two canonical trees are
// equal exactly when their texts are, and sorting uses those texts.
#include "core/answer_form.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/answer_tree.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

using answer::Kind;
using answer::Node;

constexpr char kLessOrEqual = '\xA3';
constexpr char kGreaterOrEqual = '\xB3';
constexpr char kNotEqual = '\xB9';
constexpr char kDegree = '\xBA';

// At most this many items come from the plus-or-minus signs of one item (four signs).
constexpr std::size_t kMostPlusMinusItems = 16;

std::string written(const Node& node)
{
    std::string text = std::to_string(static_cast<int>(node.kind)) + "'" + node.text + "'";
    if (!node.kids.empty()) {
        text += "(";
        for (std::size_t n = 0; n < node.kids.size(); ++n) {
            if (n > 0) text += ";";
            text += written(node.kids[n]);
        }
        text += ")";
    }
    return text;
}

bool byWrittenForm(const Node& a, const Node& b) { return written(a) < written(b); }

Node negated(Node node) { return Node{Kind::Negate, {}, {std::move(node)}}; }

bool isZero(const Node& node) { return node.kind == Kind::Number && node.text == "0"; }

// Takes the sign off a negated node: true when there was one.
bool takeSign(Node& node)
{
    if (node.kind != Kind::Negate) return false;
    Node inner = std::move(node.kids.front());
    node = std::move(inner);
    return true;
}

Node canonical(const Node& node, const AnswerRules& rules);

// The kids of a joint of one kind, with joints of the same kind inside it opened up: a sum
// inside a sum is only bracketed ("a+(b+c)"), a product inside a product too.
std::vector<Node> flattened(std::vector<Node> kids, Kind kind)
{
    std::vector<Node> flat;
    for (Node& kid : kids) {
        if (kid.kind == kind) {
            for (Node& inner : kid.kids) flat.push_back(std::move(inner));
        } else {
            flat.push_back(std::move(kid));
        }
    }
    return flat;
}

// A product's factors may be sorted unless the product holds more than one plain number or a
// plain number after another factor: "319r20" (a quotient and its remainder) and "x3" keep the
// order in which they are written, so that "20r319" never reads as "319r20".
bool factorsMayBeSorted(const std::vector<Node>& factors)
{
    int numbers = 0;
    for (std::size_t n = 0; n < factors.size(); ++n) {
        if (factors[n].kind != Kind::Number) continue;
        ++numbers;
        if (n > 0) return false;
    }
    return numbers <= 1;
}

bool isNumberFraction(const Node& node)
{
    return node.kind == Kind::Quotient && node.kids[0].kind == Kind::Number && node.kids[1].kind == Kind::Number;
}

// The factors of a product as one node: sorted where they may be, one factor standing alone.
Node productOf(std::vector<Node> factors)
{
    if (factorsMayBeSorted(factors)) std::sort(factors.begin(), factors.end(), byWrittenForm);
    return factors.size() == 1 ? std::move(factors.front()) : Node{Kind::Product, {}, std::move(factors)};
}

// A number or a quotient, with or without a sign of its own.
bool isNumberOrQuotient(const Node& node)
{
    const Node& unsigned_ = node.kind == Kind::Negate ? node.kids.front() : node;
    return unsigned_.kind == Kind::Number || unsigned_.kind == Kind::Quotient;
}

bool isSignedNumberFraction(const Node& node)
{
    return isNumberFraction(node) || (node.kind == Kind::Negate && isNumberFraction(node.kids.front()));
}

// A fraction of two numbers among the other factors of a term, and no other number, is the
// term's coefficient: (6/5)x is written 6x/5 as well, (1/2)x as x/2 (the coefficient 1 is not
// written), and (-3/4)x, the coefficient -3/4 bracketed so as to stand on one line, as -3x/4.
// Only where the fraction is the one number of the term: 2(3/5)x keeps its form.
std::optional<Node> coefficientFractionOverTerm(const std::vector<Node>& factors)
{
    if (factors.size() < 2) return std::nullopt;
    const auto found = std::find_if(factors.begin(), factors.end(), isSignedNumberFraction);
    if (found == factors.end()) return std::nullopt;
    for (auto it = factors.begin(); it != factors.end(); ++it)
        if (it != found && isNumberOrQuotient(*it)) return std::nullopt;
    const bool negative = found->kind == Kind::Negate;
    const Node& fraction = negative ? found->kids.front() : *found;
    std::vector<Node> numerator;
    if (fraction.kids[0].text != "1") numerator.push_back(fraction.kids[0]);
    for (auto it = factors.begin(); it != factors.end(); ++it)
        if (it != found) numerator.push_back(*it);
    Node term{Kind::Quotient, {}, {productOf(std::move(numerator)), fraction.kids[1]}};
    return negative ? negated(std::move(term)) : term;
}

// The canonical factors of a product as one node: products inside it opened up where grouping
// is free, a number fraction as the coefficient of the rest, sorted where they may be.
Node productOfFactors(std::vector<Node> factors, const AnswerRules& rules)
{
    if (!rules.groupingKept) factors = flattened(std::move(factors), Kind::Product);
    std::optional<Node> term = rules.factorsInOrder ? std::nullopt : coefficientFractionOverTerm(factors);
    if (term) return std::move(*term);
    if (!rules.factorsInOrder) return productOf(std::move(factors));
    return factors.size() == 1 ? std::move(factors.front()) : Node{Kind::Product, {}, std::move(factors)};
}

bool isNegated(const Node& node) { return node.kind == Kind::Negate; }

// A minus written on the first factor, the one sign among the factors, is the minus of the
// product: (-3)x is -3x, as -(3x) and -3(x) are, the bracket only grouping, and x^{2}+(-8)(x) is
// x^{2}-8x. Every other factor keeps the sign it is written with: 2(-b) is not -2b, nor (-8)(-x)
// 8x, since the signs of a product of terms are what a simplified term shows. Only a factoring
// gathers its factors' signs (gatherFactoringSigns).
Node canonicalProduct(const Node& node, const AnswerRules& rules)
{
    std::vector<Node> factors;
    for (const Node& kid : node.kids) factors.push_back(canonical(kid, rules));
    if (!rules.groupingKept) factors = flattened(std::move(factors), Kind::Product);
    const bool firstSignOnly =
        isNegated(factors.front()) && std::count_if(factors.begin(), factors.end(), isNegated) == 1;
    if (firstSignOnly) takeSign(factors.front());
    Node product = productOfFactors(std::move(factors), rules);
    return firstSignOnly ? negated(std::move(product)) : product;
}

Node canonicalSum(const Node& node, const AnswerRules& rules)
{
    std::vector<Node> terms;
    for (const Node& kid : node.kids) {
        Node term = canonical(kid, rules);
        if (term.kind == Kind::Sum && !rules.groupingKept) {
            for (Node& inner : term.kids) terms.push_back(std::move(inner));
        } else {
            terms.push_back(std::move(term));
        }
    }
    if (!rules.termsInOrder) std::sort(terms.begin(), terms.end(), byWrittenForm);
    return terms.size() == 1 ? std::move(terms.front()) : Node{Kind::Sum, {}, std::move(terms)};
}

// A canonical sum with the sign of every term turned (2x-5 gives -2x+5), in canonical order.
Node sumNegated(const Node& sum, const AnswerRules& rules)
{
    Node turned{Kind::Sum, {}, {}};
    for (const Node& kid : sum.kids) {
        Node term = kid;
        if (!takeSign(term) && !isZero(term)) term = negated(std::move(term));
        turned.kids.push_back(std::move(term));
    }
    if (!rules.termsInOrder) std::sort(turned.kids.begin(), turned.kids.end(), byWrittenForm);
    return turned;
}

// A sum and the same sum negated differ only by a sign that can stand in front of the fraction
// that holds them: 5-2x is -(2x-5). Of the two, the one whose written form comes first is kept,
// so that both give the same; true when the sum was turned and its sign is to go in front.
bool turnedToFirstOfItsSigns(Node& sum, const AnswerRules& rules)
{
    Node turned = sumNegated(sum, rules);
    if (!(written(turned) < written(sum))) return false;
    sum = std::move(turned);
    return true;
}

// Where the question keeps grouping or the order of factors as written, a sign stays where it
// is written inside a sum.
bool signsMayLeaveSums(const AnswerRules& rules) { return !rules.groupingKept && !rules.factorsInOrder; }

bool isWholeNumber(const Node& node)
{
    return node.kind == Kind::Number && node.text.find('.') == std::string::npos;
}

bool isOddWholeNumber(const Node& node) { return isWholeNumber(node) && (node.text.back() - '0') % 2 == 1; }

// A factor of two or more terms, or a whole power of one.
bool isSumOrPowerOfSum(const Node& node)
{
    return node.kind == Kind::Sum ||
           (node.kind == Kind::Power && node.kids[0].kind == Kind::Sum && isWholeNumber(node.kids[1]));
}

// A factor that is a sum, or a whole power of a sum, turned to the first of its signs: 7-d as
// -(d-7), (7-d)^{2} as (d-7)^{2}, (7-d)^{3} as -(d-7)^{3}. True when the factor was turned;
// `negative` turns where the factor's sign did.
bool factorTurnedToFirstOfItsSigns(Node& factor, bool& negative, const AnswerRules& rules)
{
    if (factor.kind == Kind::Sum) {
        if (!turnedToFirstOfItsSigns(factor, rules)) return false;
        negative = !negative;
        return true;
    }
    if (!isSumOrPowerOfSum(factor) || !turnedToFirstOfItsSigns(factor.kids[0], rules)) return false;
    if (isOddWholeNumber(factor.kids[1])) negative = !negative;
    return true;
}

// The sum factors of a product turned to the first of their signs, each sign taken out turning
// `negative`; the factors sorted again where any was turned.
void takeSignsOutOfFactors(Node& product, bool& negative, const AnswerRules& rules)
{
    bool turned = false;
    for (Node& factor : product.kids)
        if (factorTurnedToFirstOfItsSigns(factor, negative, rules)) turned = true;
    if (turned) product = productOf(std::move(product.kids));
}

// A factoring, a product with a factor of two or more terms (or a whole power of such a sum),
// with the signs it carries gathered in front: the signs its factors are written with, then the
// sign of each sum factor turned to the first of its signs, each one turning `negative`, which
// holds the one minus written in front of it. So (-3)(x+5) is -3(x+5), (7-d)(7-d) is
// (d-7)(d-7) and (1-3x)(2x+9) is -(3x-1)(2x+9). A factor's own sign after the minus in front
// stays, as -(-3)(x+1) is written to be worked out; a product that is no factoring, and any
// other node, is left as it is, `negative` with it.
void gatherFactoringSigns(Node& node, bool& negative, const AnswerRules& rules)
{
    if (node.kind == Kind::Power) {
        factorTurnedToFirstOfItsSigns(node, negative, rules);
        return;
    }
    if (node.kind != Kind::Product) return;
    std::vector<Node> factors = node.kids;
    bool oddSigns = false;
    for (Node& factor : factors)
        if (takeSign(factor)) oddSigns = !oddSigns;
    if (std::none_of(factors.begin(), factors.end(), isSumOrPowerOfSum)) return;
    if (oddSigns && negative) return;
    negative = negative != oddSigns;
    node = productOfFactors(std::move(factors), rules);
    if (node.kind == Kind::Product) takeSignsOutOfFactors(node, negative, rules);
}

// A line of a fraction with every sign that the fraction may carry in front taken out of it:
// the line's own sign, a sum's (5-2x as -(2x-5)), and those of a factoring on the line (4(-4x-5)
// as -4(4x+5), (-3)(x+5) as -3(x+5), (5-2x)^{3} as -(2x-5)^{3}). Each sign taken out turns
// `negative`.
void takeSignsOutOfLine(Node& line, bool& negative, const AnswerRules& rules)
{
    const bool lineSigned = takeSign(line);
    if (lineSigned) negative = !negative;
    if (!signsMayLeaveSums(rules)) return;
    if (line.kind == Kind::Sum) {
        if (turnedToFirstOfItsSigns(line, rules)) negative = !negative;
        return;
    }
    bool lineNegative = lineSigned;
    gatherFactoringSigns(line, lineNegative, rules);
    if (lineNegative != lineSigned) negative = !negative;
}

// True when a line of the fraction holds a sum, on its own or as a factor, whose sign may move
// to the front of the fraction.
bool holdsASumOnALine(const Node& quotient)
{
    for (const Node& kid : quotient.kids) {
        const Node& line = kid.kind == Kind::Negate ? kid.kids.front() : kid;
        if (line.kind == Kind::Sum) return true;
        if (line.kind == Kind::Product &&
            std::any_of(line.kids.begin(), line.kids.end(), [](const Node& f) { return f.kind == Kind::Sum; }))
            return true;
    }
    return false;
}

// True when a line of a fraction, canonical, holds a sum or a factoring: a sum, a whole power of
// one, or a product with such a factor, with or without a sign of its own.
bool holdsSumOrFactoring(const Node& line)
{
    const Node& unsigned_ = isNegated(line) ? line.kids.front() : line;
    if (isSumOrPowerOfSum(unsigned_)) return true;
    return unsigned_.kind == Kind::Product &&
           std::any_of(unsigned_.kids.begin(), unsigned_.kids.end(), isSumOrPowerOfSum);
}

// A fraction of canonical lines with the signs of its lines in front: (-4)/7, 4/(-7) and -4/7
// alike, and a minus moved between the numerator, the denominator and the front of a fraction
// whose line holds a sum ((5-2x)/(7x-1), (2x-5)/(-7x+1) and -(2x-5)/(7x-1) alike). `negative` is
// a minus written in front that joins the signs of the lines (canonicalNegatedQuotient), the
// numerator's own where the numerator has none. Both lines negated where neither holds a sum or a
// factoring is no such move but two signs to be worked out, as in (-8)(-x): -35 over -37 is not
// the 35/37 asked, so the two signs stay on their lines.
Node quotientOfLines(Node numerator, Node denominator, bool negative, const AnswerRules& rules)
{
    const bool bothLinesNegated = (negative || isNegated(numerator)) && isNegated(denominator);
    if (bothLinesNegated && !holdsSumOrFactoring(numerator) && !holdsSumOrFactoring(denominator)) {
        if (negative) numerator = negated(std::move(numerator));
        return Node{Kind::Quotient, {}, {std::move(numerator), std::move(denominator)}};
    }
    takeSignsOutOfLine(numerator, negative, rules);
    takeSignsOutOfLine(denominator, negative, rules);
    Node quotient{Kind::Quotient, {}, {std::move(numerator), std::move(denominator)}};
    return negative ? negated(std::move(quotient)) : quotient;
}

Node canonicalQuotient(const Node& node, const AnswerRules& rules)
{
    return quotientOfLines(canonical(node.kids[0], rules), canonical(node.kids[1], rules), false, rules);
}

// The minus in front of a fraction joins the signs of its lines, so that it may have moved into
// them: a fraction with a sum on a line, and a fraction whose numerator has no sign of its own,
// where the minus is the numerator's sign written on one line (-42/-5 is -42 over -5). A sign in
// front of a numerator that carries its own stays: -(-4)/7 and -(-3)x/7 are written so in order
// to be worked out.
Node canonicalNegatedQuotient(const Node& quotient, const AnswerRules& rules)
{
    Node numerator = canonical(quotient.kids[0], rules);
    Node denominator = canonical(quotient.kids[1], rules);
    const bool joins = (signsMayLeaveSums(rules) && holdsASumOnALine(quotient)) || !isNegated(numerator);
    Node lines = quotientOfLines(std::move(numerator), std::move(denominator), joins, rules);
    return joins ? lines : negated(std::move(lines));
}

char flippedSign(char sign)
{
    switch (sign) {
    case '>': return '<';
    case '<': return '>';
    case kGreaterOrEqual: return kLessOrEqual;
    case kLessOrEqual: return kGreaterOrEqual;
    default: return sign;
    }
}

// A relation read from either side: a chain of greater-than signs is read from its other end
// (x>11 as 11<x), and the two sides of one equal or not-equal sign are put in order.
Node canonicalRelation(const Node& node, const AnswerRules& rules)
{
    std::vector<Node> sides;
    for (const Node& kid : node.kids) sides.push_back(canonical(kid, rules));
    std::string signs = node.text;
    if (rules.sidesInOrder) return Node{Kind::Relation, signs, std::move(sides)};
    const bool allGreater =
        std::all_of(signs.begin(), signs.end(), [](char s) { return s == '>' || s == kGreaterOrEqual; });
    if (allGreater) {
        std::reverse(sides.begin(), sides.end());
        std::reverse(signs.begin(), signs.end());
        for (char& s : signs) s = flippedSign(s);
    } else if (signs.size() == 1 && (signs[0] == '=' || signs[0] == kNotEqual)) {
        std::sort(sides.begin(), sides.end(), byWrittenForm);
    }
    return Node{Kind::Relation, signs, std::move(sides)};
}

// A number over a number followed by named functions only ("1/2log^{6}r", "9/2sinx") is a
// coefficient written on one line: the functions are not part of the denominator, so it reads as
// the product of the fraction and the functions, as "(1/2)log^{6}r" does. Other unbracketed
// denominators ("1/2x") stay loose, since they can be read either way.
bool isCoefficientBeforeFunctions(const Node& node)
{
    if (node.kind != Kind::LooseQuotient || node.kids.size() < 3) return false;
    if (node.kids[0].kind != Kind::Number || node.kids[1].kind != Kind::Number) return false;
    return std::all_of(node.kids.begin() + 2, node.kids.end(), [](const Node& kid) { return kid.kind == Kind::Function; });
}

Node coefficientTimesFunctions(const Node& node)
{
    Node product{Kind::Product, {}, {Node{Kind::Quotient, {}, {node.kids[0], node.kids[1]}}}};
    product.kids.insert(product.kids.end(), node.kids.begin() + 2, node.kids.end());
    return product;
}

// A trigonometric function with a whole power on its name (cos^{2}x) is the power of the
// function ((cosx)^{2}). A raised -1 names the inverse function, and the raised part of log is
// its base: neither is a power.
bool isRaisedTrigFunction(const Node& node)
{
    static const char* const names[] = {"sin", "cos", "tan", "csc", "sec", "cot", "sinh", "cosh", "tanh"};
    if (node.kind != Kind::Function || node.kids.size() != 2 || node.kids[1].kind != Kind::Number) return false;
    return std::find(std::begin(names), std::end(names), node.text) != std::end(names);
}

Node poweredFunction(const Node& node)
{
    return Node{Kind::Power, {}, {Node{Kind::Function, node.text, {node.kids[0]}}, node.kids[1]}};
}

// A logarithm written without its base is the common logarithm: log x is log to the base 10 of x,
// as the calculator and the lessons write it.
bool isLogarithmWithoutBase(const Node& node)
{
    return node.kind == Kind::Function && node.text == "log" && node.kids.size() == 1;
}

Node withBaseTen(const Node& node)
{
    return Node{Kind::Function, node.text, {node.kids[0], Node{Kind::Number, "10", {}}}};
}

bool isNumber(const Node& node, const char* value) { return node.kind == Kind::Number && node.text == value; }

// The power 1/2 is the square root written as a power: x^{1/2} is sqr[x].
bool isHalfPower(const Node& node)
{
    if (node.kind != Kind::Power) return false;
    const Node& exponent = node.kids[1];
    return exponent.kind == Kind::Quotient && isNumber(exponent.kids[0], "1") && isNumber(exponent.kids[1], "2");
}

Node squareRootOf(const Node& power) { return Node{Kind::Root, "", {power.kids[0]}}; }

// A whole power of a product of plain letters is the product of the letters' powers written out:
// (jk)^{2} is j^{2}k^{2}. Only letters: a number's power would have to be worked out, and a
// letter that already has a power would need its exponents multiplied.
bool isPowerOfLetters(const Node& node)
{
    if (node.kind != Kind::Power || node.kids[1].kind != Kind::Number) return false;
    const Node& base = node.kids[0];
    return base.kind == Kind::Product &&
           std::all_of(base.kids.begin(), base.kids.end(), [](const Node& kid) { return kid.kind == Kind::Letter; });
}

Node lettersPowersWrittenOut(const Node& power)
{
    Node product{Kind::Product, {}, {}};
    for (const Node& letter : power.kids[0].kids)
        product.kids.push_back(Node{Kind::Power, {}, {letter, power.kids[1]}});
    return product;
}

Node canonical(const Node& node, const AnswerRules& rules)
{
    switch (node.kind) {
    case Kind::Sum: return canonicalSum(node, rules);
    case Kind::Product: return canonicalProduct(node, rules);
    case Kind::LooseQuotient:
        if (isCoefficientBeforeFunctions(node)) return canonicalProduct(coefficientTimesFunctions(node), rules);
        break;
    case Kind::Quotient: return canonicalQuotient(node, rules);
    case Kind::Relation: return canonicalRelation(node, rules);
    case Kind::Negate: {
        const Node& kid = node.kids.front();
        if (kid.kind == Kind::Quotient) return canonicalNegatedQuotient(kid, rules);
        Node inner = canonical(kid, rules);
        if (isZero(inner)) return inner;
        return negated(std::move(inner));
    }
    case Kind::Degree:
        if (rules.degreeMarkOptional) return canonical(node.kids.front(), rules);
        break;
    case Kind::Function:
        if (isRaisedTrigFunction(node)) return canonical(poweredFunction(node), rules);
        if (isLogarithmWithoutBase(node)) return canonical(withBaseTen(node), rules);
        break;
    case Kind::Power:
        if (rules.squareRootsAsHalfPowers && isHalfPower(node)) return canonical(squareRootOf(node), rules);
        if (rules.powersOfProductsWrittenOut && isPowerOfLetters(node))
            return canonical(lettersPowersWrittenOut(node), rules);
        break;
    case Kind::Or:
    case Kind::And:
    case Kind::Set:
    case Kind::Union: {
        std::vector<Node> parts;
        for (const Node& kid : node.kids) parts.push_back(canonical(kid, rules));
        if (node.kind != Kind::Set) parts = flattened(std::move(parts), node.kind);
        std::sort(parts.begin(), parts.end(), byWrittenForm);
        return Node{node.kind, node.text, std::move(parts)};
    }
    default: break;
    }
    Node copy{node.kind, node.text, {}};
    for (const Node& kid : node.kids) copy.kids.push_back(canonical(kid, rules));
    return copy;
}

// The first plus-or-minus sign of a tree, taken once as a plus and once as a minus.
bool splitFirstPlusMinus(const Node& node, Node& plus, Node& minus)
{
    if (node.kind == Kind::PlusMinus) {
        plus = node.kids.front();
        minus = negated(node.kids.front());
        return true;
    }
    for (std::size_t n = 0; n < node.kids.size(); ++n) {
        Node kidPlus, kidMinus;
        if (!splitFirstPlusMinus(node.kids[n], kidPlus, kidMinus)) continue;
        plus = node;
        minus = node;
        plus.kids[n] = std::move(kidPlus);
        minus.kids[n] = std::move(kidMinus);
        return true;
    }
    return false;
}

// The items that an item with plus-or-minus signs stands for; the item itself when it has none.
std::vector<Node> plusMinusItems(const Node& item)
{
    std::vector<Node> items{item};
    for (;;) {
        std::vector<Node> next;
        bool split = false;
        for (const Node& one : items) {
            Node plus, minus;
            if (splitFirstPlusMinus(one, plus, minus)) {
                next.push_back(std::move(plus));
                next.push_back(std::move(minus));
                split = true;
            } else {
                next.push_back(one);
            }
        }
        if (!split || next.size() > kMostPlusMinusItems) return items;
        items = std::move(next);
    }
}

struct CanonicalItems {
    std::vector<std::string> items;
    bool fromPlusMinus = false;  // some item stood for several
    bool statements = false;     // some item is a relation or joins relations ("x=5", "x<1orx>3")
};

bool isStatement(const Node& node)
{
    return node.kind == Kind::Relation || node.kind == Kind::Or || node.kind == Kind::And;
}

// The letters of a product of letters as written ("AB" for A times B); empty for anything else.
std::string lettersWritten(const Node& product)
{
    std::string letters;
    for (const Node& kid : product.kids) {
        if (kid.kind != Kind::Letter) return {};
        letters += kid.text;
    }
    return letters;
}

// True when `side` names one of the unknowns that `asked` lists: one of its letters, one of its
// names of more letters in their order (AB), or one of its powers of a letter (r^{2}).
bool namesAskedUnknown(const Node& side, const AnswerRules& asked)
{
    if (side.kind == Kind::Letter) return asked.askedLetters.find(side.text) != std::string::npos;
    if (side.kind == Kind::Product) {
        const std::string name = lettersWritten(side);
        return !name.empty() &&
               std::find(asked.askedNames.begin(), asked.askedNames.end(), name) != asked.askedNames.end();
    }
    if (side.kind != Kind::Power || side.kids[0].kind != Kind::Letter || side.kids[1].kind != Kind::Number)
        return false;
    const std::string power = side.kids[0].text + "^{" + side.kids[1].text + "}";
    return std::find(asked.askedPowers.begin(), asked.askedPowers.end(), power) != asked.askedPowers.end();
}

// The value of an item that names one of the unknowns asked (`asked`, or none) before it ("x=5"
// or "5=x" gives 5, "r^{2}=A/pi" gives A/pi); any other item as it is.
const Node& withoutAskedUnknown(const Node& item, const AnswerRules* asked)
{
    if (!asked || item.kind != Kind::Relation || item.text != "=" || item.kids.size() != 2) return item;
    const auto isAsked = [&](const Node& side) { return namesAskedUnknown(side, *asked); };
    if (isAsked(item.kids[0])) return item.kids[1];
    if (isAsked(item.kids[1])) return item.kids[0];
    return item;
}

// True when `node` or a node inside it meets `test`.
bool holdsNode(const Node& node, bool (*test)(const Node&))
{
    if (test(node)) return true;
    return std::any_of(node.kids.begin(), node.kids.end(), [&](const Node& kid) { return holdsNode(kid, test); });
}

// A factoring given as a whole answer item, with the signs of its factors paired: the minus in
// front and the signs of its factors and sum factors may move between them, since an even number
// of them moved leaves the same product ((7-d)(7-d) is (d-7)(d-7), (1-3x)(2x+9) is
// -(3x-1)(2x+9), (7-d)^{2} is (d-7)^{2}); one moved alone gives another product. Where the
// question fixes the form of its terms (a+bi form, trigonometric form, descending powers) or
// asks for the signs as written, the factors keep theirs; so do those of any product that is no
// factoring (gatherFactoringSigns).
Node withFactorSignsPaired(Node item, const AnswerRules& rules)
{
    if (!signsMayLeaveSums(rules) || rules.termsInOrder || rules.factorSignsAsWritten) return item;
    bool negative = takeSign(item);
    gatherFactoringSigns(item, negative, rules);
    return negative ? negated(std::move(item)) : item;
}

// The canonical items of a tree; an item that names one of the unknowns `asked` lists before its
// value stands for that value.
CanonicalItems canonicalItemsOfTree(const Node& tree, const AnswerRules& rules, const AnswerRules* asked = nullptr)
{
    const std::vector<Node> written = tree.kind == Kind::List ? tree.kids : std::vector<Node>{tree};
    CanonicalItems result;
    for (const Node& writtenItem : written) {
        const Node& item = withoutAskedUnknown(writtenItem, asked);
        if (isStatement(item)) result.statements = true;
        const std::vector<Node> meant = plusMinusItems(item);
        if (meant.size() > 1) result.fromPlusMinus = true;
        for (const Node& one : meant)
            result.items.push_back(vovevez::written(withFactorSignsPaired(canonical(one, rules), rules)));
    }
    return result;
}

std::optional<CanonicalItems> canonicalItemsOf(const std::string& text, const AnswerRules& rules,
                                               const AnswerRules* asked = nullptr)
{
    const std::optional<Node> tree = answer::readAnswerTree(text, rules.functionLetters);
    if (!tree) return std::nullopt;
    return canonicalItemsOfTree(*tree, rules, asked);
}

// The letters that stand for unknowns in a tree: its letters other than the constants e and i.
// `applies` tells whether it writes a function of a bracketed argument (f(x)), whose letter the
// function's own name ties.
void collectUnknownLetters(const Node& node, std::string& letters, bool& applies)
{
    if (node.kind == Kind::Apply) applies = true;
    if (node.kind == Kind::Letter && node.text != "e" && node.text != "i" &&
        letters.find(node.text) == std::string::npos)
        letters += node.text;
    for (const Node& kid : node.kids) collectUnknownLetters(kid, letters, applies);
}

// The key's one unknown letter, or nothing where the key has none, several, or a function.
std::optional<std::string> soleUnknownLetter(const Node& tree)
{
    std::string letters;
    bool applies = false;
    collectUnknownLetters(tree, letters, applies);
    if (applies || letters.size() != 1) return std::nullopt;
    return letters;
}

void renameLetter(Node& node, const std::string& from, const std::string& to)
{
    if (node.kind == Kind::Letter && node.text == from) node.text = to;
    for (Node& kid : node.kids) renameLetter(kid, from, to);
}

// The answer with its one unknown letter named as the key's one unknown letter: where the
// problem names no letter, the student's choice of letter is as good as the key's, as long as
// the answer names its unknown by that one letter all through (x+x+2 is n+n+2, x+n+2 is not).
std::optional<Node> answerInKeysLetter(const std::string& answer, const Node& keyTree, const AnswerRules& rules)
{
    const std::optional<std::string> keyLetter = soleUnknownLetter(keyTree);
    if (!keyLetter) return std::nullopt;
    std::optional<Node> tree = answer::readAnswerTree(answer, rules.functionLetters);
    if (!tree) return std::nullopt;
    const std::optional<std::string> answerLetter = soleUnknownLetter(*tree);
    if (!answerLetter || *answerLetter == *keyLetter) return std::nullopt;
    renameLetter(*tree, *answerLetter, *keyLetter);
    return tree;
}

bool allTheSame(const std::vector<std::string>& items)
{
    return std::all_of(items.begin(), items.end(), [&](const std::string& s) { return s == items.front(); });
}

// A double root: a list whose items are all the same may be written with that item once (8 for
// 8,8), and where the question asks for roots or zeros a root that the key writes once may be
// written twice (0,0 for the 0 of |x|=0); both lists then stand as that one item. An answer that
// lists more items than that is another answer: 180,180,180 are not the two amounts 180,180.
void collapseDoubleRoot(std::vector<std::string>& answer, std::vector<std::string>& key, bool rootsAsked)
{
    if (answer.empty() || key.empty() || !allTheSame(answer) || !allTheSame(key)) return;
    const bool writtenTwice = rootsAsked && key.size() == 1 && answer.size() == 2;
    if (answer.size() > key.size() && !writtenTwice) return;
    answer.resize(1);
    key.resize(1);
}

// A range asked for as a chain "a£y£b" may be given as the interval of interval notation: the
// interval reads as the chain of the key's own variable, a square bracket as "£", a round one
// as "<".
std::optional<std::string> intervalAsKeyChain(const std::string& answerText, const std::string& keyText,
                                              const AnswerRules& rules)
{
    const std::optional<Node> interval = answer::readAnswerTree(answerText, rules.functionLetters);
    const std::optional<Node> chain = answer::readAnswerTree(keyText, rules.functionLetters);
    if (!interval || !chain || chain->kind != Kind::Relation) return std::nullopt;
    // Round brackets on both ends read as a point; against a chain they are the open interval.
    const bool open = interval->kind == Kind::Tuple && interval->kids.size() == 2;
    if (interval->kind != Kind::Interval && !open) return std::nullopt;
    if (chain->kids.size() != 3 || chain->kids[1].kind != Kind::Letter) return std::nullopt;
    const std::string brackets = open ? "()" : interval->text;
    const char left = brackets[0] == '[' ? kLessOrEqual : '<';
    const char right = brackets[1] == ']' ? kLessOrEqual : '<';
    const Node asChain{Kind::Relation, std::string{left, right},
                       {interval->kids[0], chain->kids[1], interval->kids[1]}};
    return written(canonical(asChain, rules));
}

// True when the numbers of both texts are written with the same decimal places, in any order.
bool sameDecimalPlaces(const std::string& answer, const std::string& key)
{
    std::vector<int> a = decimalPlacesOfNumbers(answer);
    std::vector<int> k = decimalPlacesOfNumbers(key);
    std::sort(a.begin(), a.end());
    std::sort(k.begin(), k.end());
    return a == k;
}

bool isThousandsGroup(const std::string& digits, bool first)
{
    return first ? (!digits.empty() && digits.size() <= 3) : digits.size() == 3;
}

}  // namespace

std::optional<std::vector<std::string>> canonicalAnswerItems(const std::string& text, const AnswerRules& rules)
{
    auto items = canonicalItemsOf(text, rules);
    if (!items) return std::nullopt;
    return items->items;
}

bool sameAnswerForm(const std::string& typed, const std::string& key, const AnswerRules& askedRules)
{
    if (typed.empty() || key.empty()) return false;
    AnswerRules rules = askedRules;
    std::string answer = typed;
    if (key.find(kDegree) == std::string::npos) {
        // A degree mark may be left out where the key has one; where the key has none, an answer
        // with a degree mark names another quantity (an angle in radians, a length), unless the
        // question asks for an angle in degrees: there the mark only says what the key's number
        // is (25º for 25, 63º,117º for 63,117).
        rules.degreeMarkOptional = false;
        if (rules.degreeMarkOnAngle) answer.erase(std::remove(answer.begin(), answer.end(), kDegree), answer.end());
        if (answer.empty()) return false;
    }
    if (rules.decimalsAsWritten && !sameDecimalPlaces(answer, key)) return false;
    // A number with thousands separators is one number wherever the key is one.
    // A key with a separator is that number and no list: 1,000 is never the list 1,0.
    const auto readsAsNumber = [&rules](const std::string& text) {
        return rules.thousandsSeparators || text.find(',') == std::string::npos ? wholeNumberValue(text)
                                                                                : std::nullopt;
    };
    if (const std::optional<double> keyValue = readsAsNumber(key)) {
        if (const std::optional<double> answerValue = readsAsNumber(answer)) return *keyValue == *answerValue;
        if (key.find(',') != std::string::npos) return false;
    }
    // A power of a product of letters may be written out where the key writes the power; where
    // the key writes the product of powers (a^{2}b^{2}), that is the form asked, and (ab)^{2} is
    // not it.
    const std::optional<Node> keyTree = answer::readAnswerTree(key, rules.functionLetters);
    if (!keyTree) return false;
    rules.powersOfProductsWrittenOut = rules.powersOfProductsWrittenOut && holdsNode(*keyTree, isPowerOfLetters);
    CanonicalItems k = canonicalItemsOfTree(*keyTree, rules);
    // The unknown named before the value is only a way of writing the value where the key is
    // the value alone; where the key is itself a statement, the answer is compared as written.
    const AnswerRules* asked = k.statements ? nullptr : &rules;
    const std::optional<Node> renamed =
        rules.unknownLetterFree ? answerInKeysLetter(answer, *keyTree, rules) : std::nullopt;
    std::optional<CanonicalItems> a =
        renamed ? std::optional<CanonicalItems>(canonicalItemsOfTree(*renamed, rules, asked))
                : canonicalItemsOf(answer, rules, asked);
    if (!a) return false;
    collapseDoubleRoot(a->items, k.items, rules.rootsAsked);
    if (rules.listsInAnyOrder || a->fromPlusMinus || k.fromPlusMinus) {
        std::sort(a->items.begin(), a->items.end());
        std::sort(k.items.begin(), k.items.end());
    }
    if (a->items == k.items) return true;
    if (k.items.size() == 1) {
        const std::optional<std::string> chain = intervalAsKeyChain(answer, key, rules);
        if (chain && *chain == k.items.front()) return true;
    }
    return false;
}

std::vector<int> decimalPlacesOfNumbers(const std::string& text)
{
    std::vector<int> places;
    std::size_t p = 0;
    while (p < text.size()) {
        const bool startsNumber = std::isdigit(static_cast<unsigned char>(text[p])) ||
                                  (text[p] == '.' && p + 1 < text.size() &&
                                   std::isdigit(static_cast<unsigned char>(text[p + 1])));
        if (!startsNumber) {
            ++p;
            continue;
        }
        while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) ++p;
        int decimals = 0;
        if (p < text.size() && text[p] == '.') {
            ++p;
            while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) {
                ++p;
                ++decimals;
            }
        }
        places.push_back(decimals);
    }
    return places;
}

std::optional<double> wholeNumberValue(const std::string& text)
{
    std::size_t p = 0;
    if (p < text.size() && (text[p] == '-' || text[p] == '+')) ++p;
    const std::size_t digitsStart = p;
    while (p < text.size() && (std::isdigit(static_cast<unsigned char>(text[p])) || text[p] == ',')) ++p;
    const std::string whole = text.substr(digitsStart, p - digitsStart);
    if (whole.find(',') != std::string::npos) {
        // Separators stand only between a first group of 1 to 3 digits and groups of exactly 3.
        std::size_t groupStart = 0;
        for (bool first = true;; first = false) {
            const auto comma = whole.find(',', groupStart);
            const std::size_t end = comma == std::string::npos ? whole.size() : comma;
            if (!isThousandsGroup(whole.substr(groupStart, end - groupStart), first)) return std::nullopt;
            if (comma == std::string::npos) break;
            groupStart = comma + 1;
        }
    }
    bool anyDigit = whole.find_first_of("0123456789") != std::string::npos;
    if (p < text.size() && text[p] == '.') {
        ++p;
        while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) {
            ++p;
            anyDigit = true;
        }
    }
    // The exponent part of a number text in E notation (1.5E-05), as the number text writes it.
    if (anyDigit && p + 1 < text.size() && text[p] == 'E') {
        std::size_t q = p + 1;
        if (text[q] == '+' || text[q] == '-') ++q;
        const std::size_t exponentDigits = q;
        while (q < text.size() && std::isdigit(static_cast<unsigned char>(text[q]))) ++q;
        if (q > exponentDigits) p = q;
    }
    if (!anyDigit || p != text.size()) return std::nullopt;
    std::string plain = text;
    plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
    // Digits past what a number can hold are no number to compare (rather than an overflow).
    if (!std::isfinite(std::strtod(plain.c_str(), nullptr))) return std::nullopt;
    return platform::Val(plain);
}

}  // namespace vovevez
