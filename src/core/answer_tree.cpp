// Reading a text of the comparison notation into its expression tree. The reader is a plain
// recursive descent over the characters, from the loosest joint to the tightest:
//
//   list      items joined by ","
//   or, and   statements joined by the words "or" and "and"
//   relation  sides joined by =, <, >, less or equal, greater or equal, not equal
//   sum       terms joined by +, - and plus-or-minus, with an optional leading sign
//   quotient  products joined by "/" (the typed "\" and the division sign read alike)
//   product   factors side by side, or joined by the multiplication dot
//   factor    a primary with its exponents, subscripts, degree and minute marks, percent sign
//   primary   number, letter, function, radical, bracketed group, point, interval, set, bars
//
// A two-line fraction "\" numerator "\/\" denominator "\" is the whole text. A denominator
// written without brackets that holds more than one factor ("1/2x") is read as exactly what it
// shows and is never taken for a bracketed one: nobody can tell 1/(2x) from (1/2)x there.
#include "core/answer_tree.h"

#include <array>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace vovevez::answer {

namespace {

constexpr char kSuperscriptOn = '\x1E';
constexpr char kSuperscriptOff = '\x1F';
constexpr char kSubscriptOn = '\x14';
constexpr char kSubscriptOff = '\x15';
constexpr char kSmallSubscriptOn = '\x1C';
constexpr char kSmallSubscriptOff = '\x1D';
constexpr char kHardBlank = '`';
constexpr char kLessOrEqual = '\xA3';
constexpr char kGreaterOrEqual = '\xB3';
constexpr char kNotEqual = '\xB9';
constexpr char kPlusMinus = '\xB1';
constexpr char kPi = '\xD5';
constexpr char kInfinity = '\xA5';
constexpr char kDegree = '\xBA';
constexpr char kTimesDot = '\xB7';
constexpr char kDivisionSign = '\xB8';
constexpr char kTimesSign = '\xD7';
constexpr char kUnion = '\xC8';

// Longest names first, so that "arcsin" is not read as "arc" and "sin".
constexpr std::array<const char*, 14> kFunctionNames = {"arcsin", "arccos", "arctan", "sinh", "cosh", "tanh",
                                                        "sin",    "cos",    "tan",    "csc",  "sec",  "cot",
                                                        "log",    "ln"};

// The words that answers are written in: number words, place values and the answer words of the
// lessons. A run of letters made only of these (hyphens between them allowed) is a word answer,
// compared as written, never a product of letters.
constexpr std::array<const char*, 79> kAnswerWords = {
    "zero",      "one",        "two",         "three",        "four",       "five",        "six",
    "seven",     "eight",      "nine",        "ten",          "eleven",     "twelve",      "thirteen",
    "fourteen",  "fifteen",    "sixteen",     "seventeen",    "eighteen",   "nineteen",    "twenty",
    "thirty",    "forty",      "fifty",       "sixty",        "seventy",    "eighty",      "ninety",
    "hundred",   "thousand",   "million",     "billion",      "trillion",   "and",         "ones",
    "tens",      "hundreds",   "thousands",   "millions",     "billions",   "tenth",       "tenths",
    "hundredth", "hundredths", "thousandth",  "thousandths",  "millionth",  "millionths",  "prime",
    "undefined", "identity",   "conditional", "contradiction", "dependent", "consistent",  "inconsistent",
    "yes",       "no",         "none",        "empty",        "neither",    "parallel",    "perpendicular",
    "positive",  "negative",   "odd",         "even",         "rises",      "falls",       "binomial",
    "monomial",  "trinomial",  "polynomial",  "true",         "false",      "solution",    "all",
    "real",      "numbers"};

// After these words a comma may stand, as number words are usually written ("seven thousand,
// three hundred three"); it belongs to the words and is not read.
constexpr std::array<const char*, 4> kScaleWords = {"thousand", "million", "billion", "trillion"};

struct Unreadable : std::runtime_error {
    Unreadable() : std::runtime_error("unreadable") {}
};

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isRelationSign(char c)
{
    return c == '=' || c == '<' || c == '>' || c == kLessOrEqual || c == kGreaterOrEqual || c == kNotEqual;
}

Node leaf(Kind kind, std::string text) { return Node{kind, std::move(text), {}}; }
Node branch(Kind kind, std::vector<Node> kids, std::string text = {}) { return Node{kind, std::move(text), std::move(kids)}; }

// A number's digits as its value reads: no leading zeros before the point, no trailing zeros
// after it, no point without decimals; "0.10", ".1" and "00.1" all give "0.1".
std::string numberValueText(const std::string& digits)
{
    std::string whole = digits, fraction;
    const auto point = digits.find('.');
    if (point != std::string::npos) {
        whole = digits.substr(0, point);
        fraction = digits.substr(point + 1);
    }
    const auto firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

class Reader {
public:
    Reader(const std::string& text, const std::string& functionLetters) : s_(text), functionLetters_(functionLetters) {}

    Node whole()
    {
        Node node = list();
        if (p_ != s_.size()) throw Unreadable();
        return node;
    }

private:
    const std::string& s_;
    const std::string& functionLetters_;
    std::size_t p_ = 0;
    int barDepth_ = 0;  // how many absolute-value bars are open

    char peek(std::size_t ahead = 0) const { return p_ + ahead < s_.size() ? s_[p_ + ahead] : '\0'; }
    bool at(const char* word) const { return s_.compare(p_, std::char_traits<char>::length(word), word) == 0; }
    bool atEnd() const { return p_ >= s_.size(); }
    void expect(char c)
    {
        if (peek() != c) throw Unreadable();
        ++p_;
    }

    bool atJoiningWord() const { return at("or") || at("and"); }

    // The length of the answer word that starts at position q and is longest, 0 when none does.
    std::size_t answerWordAt(std::size_t q) const
    {
        std::size_t longest = 0;
        for (const char* word : kAnswerWords) {
            const std::size_t length = std::char_traits<char>::length(word);
            if (length > longest && s_.compare(q, length, word) == 0) longest = length;
        }
        return longest;
    }

    // True when the letters from q to end (exclusive) split wholly into answer words.
    bool splitsIntoWords(std::size_t q, std::size_t end) const
    {
        if (q == end) return true;
        for (const char* word : kAnswerWords) {
            const std::size_t length = std::char_traits<char>::length(word);
            if (q + length <= end && s_.compare(q, length, word) == 0 && splitsIntoWords(q + length, end)) return true;
        }
        return false;
    }

    static bool endsWithScaleWord(const std::string& text)
    {
        for (const char* scale : kScaleWords) {
            const std::size_t length = std::char_traits<char>::length(scale);
            if (text.size() >= length && text.compare(text.size() - length, length, scale) == 0) return true;
        }
        return false;
    }

    // The letters of one run from q: letters, with single hyphens between letters.
    std::size_t letterRunEnd(std::size_t q) const
    {
        while (q < s_.size()) {
            if (isLetter(s_[q])) {
                ++q;
            } else if (s_[q] == '-' && q > 0 && isLetter(s_[q - 1]) && q + 1 < s_.size() && isLetter(s_[q + 1])) {
                ++q;
            } else {
                break;
            }
        }
        return q;
    }

    // True when the pieces between the hyphens of s_[q, end) all split into answer words.
    bool runIsWords(std::size_t q, std::size_t end) const
    {
        while (q < end) {
            std::size_t piece = q;
            while (piece < end && s_[piece] != '-') ++piece;
            if (!splitsIntoWords(q, piece)) return false;
            q = piece + 1;
        }
        return true;
    }

    // A word answer that starts here (at the start of a run of letters): its text, with the
    // commas after scale words dropped; nothing when the letters are no answer words.
    std::optional<std::string> wordsHere()
    {
        if (p_ > 0 && isLetter(s_[p_ - 1])) return std::nullopt;
        std::size_t end = letterRunEnd(p_);
        if (answerWordAt(p_) == 0 || !runIsWords(p_, end)) return std::nullopt;
        std::string text = s_.substr(p_, end - p_);
        while (end + 1 < s_.size() && s_[end] == ',' && endsWithScaleWord(text) && isLetter(s_[end + 1])) {
            const std::size_t next = letterRunEnd(end + 1);
            if (!runIsWords(end + 1, next)) break;
            text += s_.substr(end + 1, next - end - 1);
            end = next;
        }
        // A full stop that ends the answer after its words ends the sentence ("type 'no.'"); it
        // is no part of the answer.
        if (end + 1 == s_.size() && s_[end] == '.') ++end;
        p_ = end;
        return text;
    }

    Node list()
    {
        std::vector<Node> items{orStatement()};
        while (peek() == ',') {
            ++p_;
            items.push_back(orStatement());
        }
        return items.size() == 1 ? std::move(items.front()) : branch(Kind::List, std::move(items));
    }

    Node orStatement()
    {
        std::vector<Node> parts{andStatement()};
        while (at("or")) {
            p_ += 2;
            parts.push_back(andStatement(&parts.back()));
        }
        return parts.size() == 1 ? std::move(parts.front()) : branch(Kind::Or, std::move(parts));
    }

    // `before` is the statement joined before this one: a statement that starts with its
    // relation sign ("x<-4or>4") takes its left side from there.
    Node andStatement(const Node* before = nullptr)
    {
        std::vector<Node> parts{unionOfSets(before)};
        while (at("and")) {
            p_ += 3;
            parts.push_back(unionOfSets(&parts.back()));
        }
        return parts.size() == 1 ? std::move(parts.front()) : branch(Kind::And, std::move(parts));
    }

    Node unionOfSets(const Node* before)
    {
        std::vector<Node> parts{relation(before)};
        while (peek() == kUnion) {
            ++p_;
            parts.push_back(relation(nullptr));
        }
        return parts.size() == 1 ? std::move(parts.front()) : branch(Kind::Union, std::move(parts));
    }

    Node relation(const Node* before = nullptr)
    {
        std::vector<Node> sides;
        std::string signs;
        if (before && isRelationSign(peek())) {
            while (before->kind == Kind::And || before->kind == Kind::Or) before = &before->kids.front();
            if (before->kind != Kind::Relation) throw Unreadable();
            sides.push_back(before->kids.front());
        } else {
            sides.push_back(sum());
        }
        while (isRelationSign(peek())) {
            signs += peek();
            ++p_;
            sides.push_back(sum());
        }
        return signs.empty() ? std::move(sides.front()) : branch(Kind::Relation, std::move(sides), signs);
    }

    static bool isSign(char c) { return c == '+' || c == '-' || c == kPlusMinus; }

    // One term with the sign before it ("+" or nothing, "-", or plus-or-minus). A second sign
    // right after the first ("x+-3") is the term's own.
    Node signedTerm(char sign)
    {
        Node term = isSign(peek()) ? leadingSigned() : quotient();
        if (sign == '-') return branch(Kind::Negate, {std::move(term)});
        if (sign == kPlusMinus) return branch(Kind::PlusMinus, {std::move(term)});
        return term;
    }

    Node leadingSigned()
    {
        const char sign = peek();
        ++p_;
        return signedTerm(sign);
    }

    Node sum()
    {
        std::vector<Node> terms;
        terms.push_back(isSign(peek()) ? leadingSigned() : quotient());
        while (isSign(peek())) {
            const char sign = peek();
            ++p_;
            terms.push_back(signedTerm(sign));
        }
        return terms.size() == 1 ? std::move(terms.front()) : branch(Kind::Sum, std::move(terms));
    }

    bool atFractionBar() const
    {
        return peek() == '/' || peek() == kDivisionSign || (peek() == '\\' && !at("\\/\\"));
    }

    Node quotient()
    {
        Node numerator = product();
        while (atFractionBar()) {
            ++p_;
            if (isSign(peek())) {
                // A signed denominator: 3/-4.
                Node denominator = leadingSigned();
                numerator = branch(Kind::Quotient, {std::move(numerator), std::move(denominator)});
                continue;
            }
            std::vector<Node> factors = productFactors();
            if (factors.size() == 1) {
                numerator = branch(Kind::Quotient, {std::move(numerator), std::move(factors.front())});
            } else {
                factors.insert(factors.begin(), std::move(numerator));
                numerator = branch(Kind::LooseQuotient, std::move(factors));
            }
        }
        return numerator;
    }

    bool startsFactor() const
    {
        const char c = peek();
        if (atEnd()) return false;
        if (isLetter(c)) return !atJoiningWord();
        if (isDigit(c) || c == '(' || c == '[' || c == '{' || c == kPi || c == kInfinity) return true;
        if (c == '.' && isDigit(peek(1))) return true;
        if (c == '|') return barDepth_ == 0 || !closesBar();
        if (c == kTimesDot || c == kTimesSign || timesLetterHere()) return true;
        // Characters with no structure of their own stand for themselves.
        return !(isSign(c) || isRelationSign(c) || c == ',' || c == ')' || c == ']' || c == '}' || c == '/' || c == kUnion ||
                 c == '\\' || c == kDivisionSign || c == kSuperscriptOff || c == kSubscriptOff ||
                 c == kSmallSubscriptOff);
    }

    // The letter x between two numbers is a times sign, as in scientific notation (7x10^{3}).
    bool timesLetterHere() const
    {
        if ((peek() != 'x' && peek() != 'X') || p_ == 0) return false;
        const char before = s_[p_ - 1];
        return (isDigit(before) || before == '.') && isDigit(peek(1));
    }

    bool atTimesSign() const { return peek() == kTimesDot || peek() == kTimesSign || timesLetterHere(); }

    // A bar closes an open absolute value unless an operand must follow it (after a sign or at
    // the start of a group).
    bool closesBar() const
    {
        if (p_ == 0) return false;
        const char before = s_[p_ - 1];
        return !(isSign(before) || isRelationSign(before) || before == '(' || before == ',' || before == '|');
    }

    // A first factor 1 or -1 in brackets before a letter or a bracket, as in (-1)b, (1)ab or
    // (-1)(x+4): the bracket around a first factor's own sign only groups, and a coefficient 1
    // before a letter or a bracket is not written, as the clean-up drops it where it stands
    // unbracketed (-1b is -b). Read past it; the result tells whether it was -1. Before a number,
    // a times sign or anything else the factor stays as written: (-1)9 and (-1)*9 are products
    // still to be worked out, as -1*9 is.
    std::optional<bool> unitCoefficientInBrackets()
    {
        const bool negative = at("(-1)");
        if (!negative && !at("(1)")) return std::nullopt;
        const std::size_t save = p_;
        p_ += negative ? 4 : 3;
        const char next = peek();
        // The letters that the clean-up keeps a coefficient 1 before.
        const bool letter = isLetter(next) && std::string_view("DRLG").find(next) == std::string_view::npos;
        if ((letter && startsFactor()) || next == '(' || next == '[' || next == '{') return negative;
        p_ = save;
        return std::nullopt;
    }

    std::vector<Node> productFactors()
    {
        std::vector<Node> factors;
        const std::optional<bool> unit = unitCoefficientInBrackets();
        while (startsFactor()) {
            if (atTimesSign()) {
                ++p_;
                if (factors.empty() || !startsFactor()) throw Unreadable();
                continue;
            }
            factors.push_back(factor());
        }
        if (factors.empty()) throw Unreadable();
        // The -1 is the minus of the factors after it, as a leading minus is of its term.
        if (unit && *unit) {
            Node rest = factors.size() == 1 ? std::move(factors.front()) : branch(Kind::Product, std::move(factors));
            factors = {branch(Kind::Negate, {std::move(rest)})};
        }
        return factors;
    }

    Node product()
    {
        std::vector<Node> factors = productFactors();
        return factors.size() == 1 ? std::move(factors.front()) : branch(Kind::Product, std::move(factors));
    }

    // The group of a raised or lowered part, opened by `open` (already read) and closed by `close`.
    Node group(char close)
    {
        Node inside = list();
        expect(close);
        return inside;
    }

    Node factor()
    {
        Node base = primary();
        for (;;) {
            if (at("^{")) {
                p_ += 2;
                base = branch(Kind::Power, {std::move(base), group('}')});
            } else if (peek() == kSuperscriptOn) {
                ++p_;
                base = branch(Kind::Power, {std::move(base), group(kSuperscriptOff)});
            } else if (peek() == kSubscriptOn) {
                ++p_;
                base = branch(Kind::Subscript, {std::move(base), group(kSubscriptOff)});
            } else if (peek() == kSmallSubscriptOn) {
                ++p_;
                base = branch(Kind::Subscript, {std::move(base), group(kSmallSubscriptOff)});
            } else if (peek() == kDegree) {
                ++p_;
                base = branch(Kind::Degree, {std::move(base)});
            } else if (peek() == '\'') {
                ++p_;
                base = branch(Kind::Minutes, {std::move(base)});
            } else if (peek() == '%') {
                ++p_;
                base = branch(Kind::Percent, {std::move(base)});
            } else {
                return base;
            }
        }
    }

    std::string digits()
    {
        const std::size_t start = p_;
        while (isDigit(peek())) ++p_;
        return s_.substr(start, p_ - start);
    }

    Node number()
    {
        std::string text = digits();
        if (peek() == '.' && isDigit(peek(1))) {
            ++p_;
            text += "." + digits();
        } else if (peek() == '.' && !text.empty() && !isDigit(peek(1))) {
            ++p_;  // "2." is the number 2
        }
        // A mixed number: whole part, hard blank, numerator "/" denominator.
        if (text.find('.') == std::string::npos && peek() == kHardBlank && isDigit(peek(1))) {
            const std::size_t save = p_;
            ++p_;
            const std::string numerator = digits();
            if ((peek() == '/' || peek() == '\\') && isDigit(peek(1))) {
                ++p_;
                const std::string denominator = digits();
                return branch(Kind::Mixed, {leaf(Kind::Number, numberValueText(text)),
                                            leaf(Kind::Number, numberValueText(numerator)),
                                            leaf(Kind::Number, numberValueText(denominator))});
            }
            p_ = save;
        }
        return leaf(Kind::Number, numberValueText(text));
    }

    // A bracketed group: a single item is only grouping; two items in round brackets are a
    // point, in square or mixed brackets an interval.
    Node bracketed(char open)
    {
        ++p_;
        Node inside = list();
        const char close = peek();
        if (close != ')' && close != ']') throw Unreadable();
        ++p_;
        const bool pair = inside.kind == Kind::List;
        if (!pair) {
            if (open == '(' && close == ')') return inside;
            if (open == '[' && close == ']') return inside;
            throw Unreadable();
        }
        if (open == '(' && close == ')') return branch(Kind::Tuple, std::move(inside.kids));
        if (inside.kids.size() != 2) throw Unreadable();
        return branch(Kind::Interval, std::move(inside.kids), std::string{open, close});
    }

    std::optional<std::string> functionNameHere() const
    {
        for (const char* name : kFunctionNames)
            if (at(name)) return std::string(name);
        return std::nullopt;
    }

    // A function name, its raised part (a power, or a logarithm's base), and its argument: a
    // bracketed group, or the factors up to the next operator or function name.
    Node function(const std::string& name)
    {
        p_ += name.size();
        std::optional<Node> raised;
        if (at("^{")) {
            p_ += 2;
            raised = group('}');
        } else if (peek() == kSuperscriptOn) {
            ++p_;
            raised = group(kSuperscriptOff);
        }
        while (peek() == kHardBlank) ++p_;
        std::vector<Node> argument;
        if (peek() == '(') {
            argument.push_back(factor());
        } else {
            // An angle with its degree mark ends the argument: sin51.3ºi is i times sin 51.3º.
            while (startsFactor() && !atTimesSign() && !functionNameHere() &&
                   (argument.empty() || argument.back().kind != Kind::Degree))
                argument.push_back(factor());
        }
        Node node = branch(Kind::Function, {}, name);
        if (argument.empty())
            node.kids.push_back(leaf(Kind::Symbol, ""));
        else
            node.kids.push_back(argument.size() == 1 ? std::move(argument.front())
                                                     : branch(Kind::Product, std::move(argument)));
        if (raised) node.kids.push_back(std::move(*raised));
        return node;
    }

    // f(x), g(x), h(x) and their inverses f^{-1}(x): a function of the bracketed argument, never
    // a product with it, where the letter names a function.
    std::optional<Node> application()
    {
        const char name = peek();
        if (functionLetters_.find(name) == std::string::npos) return std::nullopt;
        const std::size_t save = p_;
        ++p_;
        Node raised = leaf(Kind::Symbol, "");
        if (at("^{")) {
            p_ += 2;
            raised = group('}');
        }
        if (peek() != '(') {
            p_ = save;
            return std::nullopt;
        }
        ++p_;
        Node argument = list();
        expect(')');
        return branch(Kind::Apply, {std::move(raised), std::move(argument)}, std::string(1, name));
    }

    Node primary()
    {
        const char c = peek();
        // A point starts a number only before a digit (.5); a point with no digit on either side
        // stands for itself, as in "p.m.", so that reading always moves on.
        if (isDigit(c) || (c == '.' && isDigit(peek(1)))) return number();
        if (at("sqr[")) {
            p_ += 4;
            std::string index;
            if (peek() == '@' || peek() == '#' || peek() == '$' || peek() == '%') index = std::string(1, s_[p_++]);
            Node radicand = list();
            expect(']');
            return branch(Kind::Root, {std::move(radicand)}, index);
        }
        if (isLetter(c)) {
            if (auto words = wordsHere()) return leaf(Kind::Word, *words);
            if (auto name = functionNameHere()) return function(*name);
            if (auto applied = application()) return *applied;
            ++p_;
            return leaf(Kind::Letter, std::string(1, c));
        }
        if (c == '(' || c == '[') return bracketed(c);
        if (c == '{') {
            ++p_;
            Node inside = list();
            expect('}');
            return branch(Kind::Set, inside.kind == Kind::List ? std::move(inside.kids) : std::vector<Node>{inside});
        }
        if (c == '|') {
            ++p_;
            ++barDepth_;
            Node inside = sum();
            --barDepth_;
            expect('|');
            return branch(Kind::Abs, {std::move(inside)});
        }
        ++p_;
        if (c == kPi) return leaf(Kind::Constant, "pi");
        if (c == kInfinity) return leaf(Kind::Constant, "infinity");
        return leaf(Kind::Symbol, std::string(1, c));
    }
};

// "\" numerator "\/\" denominator "\" as the whole text.
std::optional<std::pair<std::string, std::string>> twoLineParts(const std::string& text)
{
    const auto bar = text.find("\\/\\");
    if (bar == std::string::npos || text.size() < 5 || text.front() != '\\' || text.back() != '\\') return std::nullopt;
    if (bar == 0) return std::nullopt;
    return std::make_pair(text.substr(1, bar - 1), text.substr(bar + 3, text.size() - bar - 4));
}

Node readWhole(const std::string& text, const std::string& functionLetters)
{
    if (text.empty()) throw Unreadable();
    return Reader(text, functionLetters).whole();
}

}  // namespace

bool isFunctionName(const std::string& name)
{
    for (const char* known : kFunctionNames)
        if (name == known) return true;
    return false;
}

std::optional<Node> readAnswerTree(const std::string& text, const std::string& functionLetters)
{
    std::string plain;
    for (char c : text)
        if (c != ' ') plain += c;
    try {
        if (auto parts = twoLineParts(plain))
            return branch(Kind::Quotient,
                          {readWhole(parts->first, functionLetters), readWhole(parts->second, functionLetters)});
        return readWhole(plain, functionLetters);
    } catch (const Unreadable&) {
        return std::nullopt;
    }
}

}  // namespace vovevez::answer
