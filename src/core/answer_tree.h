// The expression tree of the comparison notation: what an answer text says, read once, so that two
// texts can be compared by what they mean rather than character by character. Reading never
// computes: "2/4" stays two over four, "3(x+1)" stays a product, "-(a+b)" stays the negation of a
// sum. Brackets that only group are not kept as nodes; the tree's shape carries the grouping.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vovevez::answer {

enum class Kind {
    Number,     // text: the digits of its value, "12.5", ".5" read as "0.5" (no sign)
    Letter,     // text: one letter (a variable, i, e, or the symbol font's theta)
    Constant,   // text: pi, infinity
    Word,       // text: a word that is no function name ("conditional", "identity")
    Symbol,     // text: a character the notation gives no structure
    Sum,        // kids: the terms; a subtracted term is a Negate kid, a "+-" term a PlusMinus kid
    Product,    // kids: the factors
    Quotient,   // kids: numerator, denominator
    LooseQuotient,  // kids: numerator, then the factors of an unbracketed denominator ("1/2x")
    Power,      // kids: base, exponent
    Root,       // text: the index mark ("" square root, "#" cube root ...); kids: radicand
    Negate,     // kids: the negated expression
    PlusMinus,  // kids: the expression after a plus-or-minus sign
    Function,   // text: sin, cos, log ...; kids: argument, then the raised part if any
    Apply,      // text: f, g, h ...; kids: the raised part (or empty), the argument
    Relation,   // kids: the sides; text: the signs between them, one character each
    Or,         // kids: the joined statements
    And,        // kids: the joined statements
    Union,      // kids: the joined sets (intervals)
    List,       // kids: the items of a comma list
    Tuple,      // kids: the coordinates of a point "(x,y)"
    Interval,   // text: the two brackets, e.g. "[)"; kids: the ends
    Set,        // kids: the members of "{...}"
    Mixed,      // kids: whole part, numerator, denominator (2`1/3)
    Degree,     // kids: the angle
    Minutes,    // kids: the angle part in minutes
    Percent,    // kids: the number
    Subscript,  // kids: base, subscript
    Abs,        // kids: the expression between bars
};

struct Node {
    Kind kind = Kind::Symbol;
    std::string text;
    std::vector<Node> kids;
};

// The tree of a text in comparison notation, or nothing when the text is not one expression of
// the notation (an unmatched bracket, an operator with nothing after it ...). `functionLetters`
// are the letters that name a function before a bracket (f(x), g^{-1}(x)); any other letter
// before a bracket is a factor, as the f of 3f(f+4) is where f is the variable.
std::optional<Node> readAnswerTree(const std::string& text, const std::string& functionLetters = "fgh");

// The function names the notation writes in letters; every other letter stands for itself.
bool isFunctionName(const std::string& name);

}  // namespace vovevez::answer
