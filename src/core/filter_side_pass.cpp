// The side pass of FILTER: the rules that clean one numerator, denominator, side of an equation
// or whole text. They remove signs that a bracket, a relation sign or a fraction bar makes
// needless, coefficients and exponents 1, exponents 0 (unless ZEROexp is "yes"), empty exponent
// and radical marks, and parentheses that change nothing. Each rule runs once, in order.
#include <string>

#include "core/filter_rules.h"
#include "platform/runtime.h"

namespace vovevez::cleanup {

namespace {

using platform::InStr;
using platform::Len;
using platform::Mid;

const std::string kRaisedOne = {kSuperscriptOn, '1', kSuperscriptOff};
const std::string kRaisedZero = {kSuperscriptOn, '0', kSuperscriptOff};

// True when the group closing at q carries an exponent: (xy)^{2} is not xy^{2}, so a group of
// more than one character keeps its parentheses before a power.
bool raisesGroup(std::int32_t q) { return at(q + 1) == kSuperscriptOn || at(q + 1) == '^'; }

// A group "(" ... ")" that holds no sign, digit or capital letter (codes 42 to 90) is taken
// out of its parentheses, (x)(y) giving xy. The rule always looks at the first "(" and stops at
// the first group that does not qualify; function names f(x), g(x), h(x), a group raised to
// the power 0 and a denominator of several letters keep their parentheses.
void letterGroups()
{
    for (;;) {
        const std::int32_t p = find("(");
        if (p == 0) return;
        if (p > 1) {
            const std::string name = Mid(v, p - 1, 4);
            if (name == "f(x)" || name == "g(x)" || name == "h(x)") return;
        }
        const std::int32_t q = find(")", p + 1);
        if (q == 0 || q == p + 1) return;
        // A denominator of several letters keeps its parentheses: a/(bc) is not a/bc.
        if (isOneOf(at(p - 1), "/\\") && q > p + 2) return;
        if (at(q + 1) == kSuperscriptOn && at(q + 2) == '0') return;
        if (at(q + 1) == '^' && at(q + 2) == '{' && at(q + 3) == '0') return;
        if (q > p + 2 && raisesGroup(q)) return;
        for (std::int32_t n = p + 1; n < q; ++n)
            if (at(n) >= 42 && at(n) <= 90) return;
        blank(p);
        blank(q);
        closeUp();
    }
}

// A power with exponent 0. A lone power (its base stands alone between signs or the
// ends of the text) equals 1; a power that is a factor of a longer term is removed. A mark with
// no base before it (at the very start) cannot be simplified: it is passed over and the search
// goes on after it, so the loop always ends. An emptied text reads "1".
void zeroExponents(const std::string& mark)
{
    std::int32_t from = 1;  // in the text without the padding blanks
    for (;;) {
        v = " " + v + " ";
        const std::int32_t p = find(mark, from + 1);
        if (p == 0) break;
        if (p == 2) {  // the character before the mark is the leading padding blank
            from = p;
            closeUp();
            continue;
        }
        // The base is the character before the mark, or the whole group when that is ")":
        // (x+1)^{0} goes as one piece, never leaving a lone "(" behind.
        std::int32_t base = p - 1;
        if (at(base) == ')') {
            int depth = 0;
            for (std::int32_t n = base; n >= 1; --n) {
                if (at(n) == ')') ++depth;
                if (at(n) == '(' && --depth == 0) {
                    base = n;
                    break;
                }
            }
        }
        const std::int32_t after = p + Len(mark);
        const bool lonePower = isOneOf(at(base - 1), " +-") && isOneOf(at(after), "+- ");
        v = platform::Left(v, base - 1) + (lonePower ? "1" : "") + Mid(v, after);
        closeUp();
    }
    closeUp();
    if (v.empty()) v = "1";
}

// The position of the ")" that closes the "(" at p, or 0 when none does.
std::int32_t closingBracket(std::int32_t p)
{
    int depth = 0;
    for (std::int32_t n = p; n <= Len(v); ++n) {
        if (at(n) == '(') ++depth;
        if (at(n) == ')' && --depth == 0) return n;
    }
    return 0;
}

// Doubled parentheses lose their outer pair, ((x+1)) giving (x+1). Only a pair that doubles one
// group goes: the outer pair of ((x+4)(x+2)) groups a product, as a denominator after a fraction
// bar needs it, and ((a)+b) holds a sum.
void doubledParentheses()
{
    std::int32_t from = 1;
    for (;;) {
        const std::int32_t p = find("((", from);
        if (p == 0) return;
        const std::int32_t inner = closingBracket(p + 1);
        if (inner == 0 || at(inner + 1) != ')') {
            from = p + 1;
            continue;
        }
        blank(p);
        blank(inner + 1);
        closeUp();
        from = 1;
    }
}

// A "+" after "\" goes, up to the first "\+\".
void signsAfterBackslash()
{
    std::int32_t from = 1;
    for (;;) {
        const std::int32_t p = find("\\+", from);
        if (p == 0 || at(p + 2) == '\\') return;
        blank(p + 1);
        from = p + 1;
    }
}

// True when the text from position p to q holds a "+", "-" or plus-or-minus after its first
// character: a sum or difference, which a fraction bar next to it would split.
bool holdsInnerSign(std::int32_t p, std::int32_t q)
{
    for (std::int32_t n = p + 1; n <= q; ++n)
        if (isOneOf(at(n), "+-\xB1")) return true;
    return false;
}

// A leading group followed by "+" or "-" loses its parentheses, and so does one followed by "/"
// unless it is a sum: (x+1)-3 gives x+1-3, but (x+1)/3, and 1 plus-or-minus sqr[7] in brackets
// over 3, keep their numerator whole.
void leadingGroup()
{
    if (at(1) != '(') return;
    const std::int32_t q = find(")");
    if (q < 3) return;
    if (isOneOf(at(q + 1), "+-") || (at(q + 1) == '/' && !holdsInnerSign(2, q - 1))) {
        blank(1);
        blank(q);
    }
}

// One character in parentheses before an exponent, (x)^{2} giving x^{2}.
void singleCharacterBases()
{
    std::int32_t from = 1;
    for (;;) {
        const std::int32_t p = find("(", from);
        if (p == 0) return;
        const std::int32_t q = find(")^{", p);
        if (q == 0) return;
        if (q == p + 2) {
            blank(p);
            blank(q);
        } else {
            from = p + 1;
        }
    }
}

// A group after "+" that ends a term loses its parentheses, and the "+" too when the group
// starts with a sign: 3+(x-2) gives 3+x-2, a+(-3)+b gives a-3+b. A group that is a factor keeps
// them; a blank after its "+" moves the search on.
void groupsAfterPlus()
{
    closeUp();
    for (;;) {
        const std::int32_t p = find("+(");
        if (p == 0) return;
        const std::int32_t q = find(")", p + 1);
        if (q == 0) return;
        if (isOneOf(at(q + 1), "+-=") || q == Len(v)) {
            const bool signedGroup = isOneOf(at(p + 2), "-+");
            blank(p + 1);
            blank(q);
            if (signedGroup) blank(p);
        } else {
            insertAt(p + 1, " ");
        }
    }
}

// True when the group from p to q holds a fraction bar and a factor follows it: -(3/4)x is the
// fraction times x, which -3/4x, read as 3 over 4x, is not.
bool fractionBeforeFactor(std::int32_t p, std::int32_t q)
{
    bool bar = false;
    for (std::int32_t n = p + 1; n < q; ++n) bar = bar || isOneOf(at(n), "/\\");
    return bar && (isLetter(at(q + 1)) || isDigit(at(q + 1)) || isOneOf(at(q + 1), "(["));
}

// A group after "-" loses its parentheses unless it holds a sign (which the "-" would
// change) or is a fraction before a factor; a kept group gets a blank after its "-" so that the
// search moves on.
void groupsAfterMinus()
{
    for (;;) {
        const std::int32_t p = find("-(");
        if (p == 0) return;
        const std::int32_t q = find(")", p + 1);
        if (q == 0) return;
        bool holdsSign = false;
        for (std::int32_t n = p + 1; n <= q; ++n) holdsSign = holdsSign || isOneOf(at(n), "+-");
        if (holdsSign || (q > p + 3 && raisesGroup(q)) || fractionBeforeFactor(p + 1, q)) {
            insertAt(p + 1, " ");
        } else {
            blank(p + 1);
            blank(q);
        }
    }
}

// True when the text between positions p and q (exclusive) is one number or one letter, signed
// or not, with at most one exponent: a factor that a fraction bar cannot split.
bool singleFactorBetween(std::int32_t p, std::int32_t q)
{
    std::int32_t n = p + 1;
    if (isOneOf(at(n), "+-")) ++n;
    if (isLetter(at(n))) {
        ++n;
    } else {
        const std::int32_t start = n;
        while (n < q && (isDigit(at(n)) || at(n) == '.')) ++n;
        if (n == start) return false;
    }
    if (n < q && Mid(v, n, 2) == "^{") {
        const std::int32_t close = find("}", n);
        if (close == 0 || close + 1 != q || Mid(v, n + 2, close - n - 2).find_first_of("{}()") != std::string::npos)
            return false;
        n = close + 1;
    }
    return n == q;
}

// After the first "/(", a group that runs to the end of the text is the whole denominator; its
// parentheses go only when it is a single factor: a/(b) gives a/b, but a/(b+c) and a/(2x) keep
// them, since a/b+c and a/2x would read as something else.
void groupAfterSlash()
{
    const std::int32_t p = find("/(");
    if (p == 0) return;
    v9 = platform::Left(v, p - 1);
    v = Mid(v, p + 1);
    closeUp();
    if (find(")") == Len(v) && singleFactorBetween(1, Len(v))) {
        blank(1);
        blank(Len(v));
    }
    v = v9 + "/" + v;
}

// "((" whose inner group holds one character: the outer "(" and the inner ")" go, so the
// inner "(" pairs with the outer ")": (a+b)((x)+1) gives (a+b)(x+1).
void innerSingleCharacterGroups()
{
    for (;;) {
        const std::int32_t p = find("((");
        if (p == 0) return;
        if (at(p + 3) == ')') {
            blank(p);
            blank(p + 3);
        } else {
            insertAt(p + 1, " ");
        }
    }
}

// Parentheses around the whole text, with no group or list inside.
void enclosingParentheses()
{
    const std::int32_t length = Len(v);
    if (length < 2 || at(1) != '(' || at(length) != ')') return;
    const std::string inside = v.substr(1, static_cast<std::size_t>(length - 2));
    if (inside.find_first_of("(),") != std::string::npos) return;
    blank(1);
    blank(length);
    closeUp();
}

// An exponent in parentheses, x^{(a+b)} giving x^{a+b}. A group that cannot be treated
// (no ")}" after it, or a ")" inside) is passed over and later groups are still looked at.
void exponentGroups()
{
    std::int32_t from = 1;
    for (;;) {
        const std::int32_t p = find("^{(", from);
        if (p == 0) return;
        const std::int32_t q = find(")}", p + 3);
        if (q > 0 && Mid(v, p + 3, q - p - 3).find(')') == std::string::npos) {
            blank(p + 2);
            blank(q);
            closeUp();
        } else {
            from = p + 1;
        }
    }
}

// One more doubled pair, when nothing but plain text lies between "((" and "))".
void lastDoubledPair()
{
    const std::int32_t p = find("((");
    const std::int32_t q = find("))");
    if (p == 0 || q == 0 || q < p + 2) return;
    const std::string inside = Mid(v, p + 2, q - p - 2);
    if (inside.find_first_of("()") != std::string::npos) return;
    blank(p);
    blank(q);
    closeUp();
}

// True when the "x" at position p is the times sign of scientific notation (1x10^{-5}): the 1
// before it is the number's own first factor, no coefficient 1.
bool timesTen(std::int32_t p)
{
    return at(p) == 'x' && Mid(v, p + 1, 2) == "10" && (at(p + 3) == '^' || at(p + 3) == kSuperscriptOn);
}

bool noNumberBefore(std::int32_t p) { return !isDigit(at(p - 1)) && at(p - 1) != '.'; }

void cutSecond(std::int32_t p) { cut(p + 1); }

}  // namespace

void sidePass()
{
    // A letter that starts the joining word of two inequalities ("x<1orx>3", "x>-1andx<4") is
    // no letter that a coefficient 1 multiplies.
    const auto followedByLetterExcept = [](std::int32_t offset, const char* excluded) {
        return [offset, excluded](std::int32_t p) {
            const std::int32_t q = p + offset;
            const bool joiningWord = Mid(v, q, 2) == "or" || Mid(v, q, 3) == "and";
            return letterExcept(at(q), excluded) && !joiningWord;
        };
    };
    const auto blankAndCloseUp = [](std::int32_t count) {
        return [count](std::int32_t p) {
            blank(p, count);
            closeUp();
        };
    };

    closeUp();

    // Exponents 1, unless the section keeps a raised 1 (b^{1}=b is the answer there).
    if (ONEexp != "yes") {
        every("^{1}", blankAndCloseUp(4));
        every("^{+1}", blankAndCloseUp(5));
        every(kRaisedOne, blankAndCloseUp(3));
    }

    // A coefficient 1 before a leading group, then groups of letters.
    if (startsWith("1(") && Len(v) > 2) cut(1);
    letterGroups();
    closeUp();

    // Exponents 0, unless the section keeps them.
    if (ZEROexp != "yes") {
        zeroExponents("^{0}");
        zeroExponents(kRaisedZero);
    }
    doubledParentheses();

    // Needless signs after a list comma and a "", and a leading "+" or coefficient 1.
    if (const std::int32_t p = find(",+"); p > 0) cut(p + 1);
    if (const std::int32_t p = find("\\+1"); p > 0 && letterExcept(at(p + 3), "RD")) blank(p + 1, 2);
    signsAfterBackslash();
    if (startsWith("+")) cut(1);
    if (Len(v) > 1 && at(1) == '1' && letterExcept(at(2), "RDLG") && !timesTen(2)) cut(1);

    // No "+" after an opening bracket, a raise or lower mark, or a relation sign.
    every("{+", cutSecond);
    every("(+", cutSecond);
    every("(R+", [](std::int32_t p) { cut(p + 2); });
    for (const char mark : {kSuperscriptOn, kSubscriptOn, kSubscriptOff})
        every(std::string{mark, '+'}, cutSecond);
    every(std::string{kSubscriptOff} + "R+", [](std::int32_t p) { blank(p + 2); });
    every("[+", cutSecond);
    for (const char sign : kRelationSigns) every(std::string{sign, '+'}, cutSecond);

    // No coefficient 1 before a letter or a bracket.
    for (const char* pattern : {"(1", "{1", "R1", "[1"})
        every(pattern, followedByLetterExcept(2, "RD"), cutSecond);
    for (const char sign : kRelationSigns)
        every(std::string{sign, '1'}, followedByLetterExcept(2, "RDGL"), cutSecond);
    every("+1", followedByLetterExcept(2, "DR"), cutSecond);
    every(std::string{kSuperscriptOn, '1'}, followedByLetterExcept(2, "DR"), cutSecond);
    every("-1", followedByLetterExcept(2, "DRLG"), cutSecond);
    every(std::string{kPlusMinus, '1'}, followedByLetterExcept(2, "DR"), cutSecond);
    for (const char* pattern : {"-1(", "-1{", "-1[", "+1(", "+1{"}) every(pattern, cutSecond);
    every("1(", noNumberBefore, [](std::int32_t p) { blank(p); });
    closeUp();
    every(std::string{kPlusMinus} + "1s", cutSecond);
    every(std::string{kPlusMinus} + "1[", cutSecond);
    every("+1[", cutSecond);
    every("/+1", followedByLetterExcept(3, ""), [](std::int32_t p) { cut(p + 1, 2); });
    every("/+", cutSecond);

    // Empty exponent and radical marks, and a coefficient 1 before a radical.
    if (endsWith("^{")) cut(Len(v) - 1, 2);
    if (endsWith("sqr[")) cut(Len(v) - 3, 4);
    every("sqr[\\", [](std::int32_t p) { cut(p, 4); });
    every("^{\\", [](std::int32_t p) { cut(p, 2); });
    if (startsWith("1[")) cut(1);

    // Parentheses that change nothing.
    leadingGroup();
    singleCharacterBases();
    if (KEEPparen.empty()) groupsAfterPlus();
    groupsAfterMinus();
    groupAfterSlash();
    innerSingleCharacterGroups();
    closeUp();
    enclosingParentheses();
    every("1(", noNumberBefore, [](std::int32_t p) { cut(p); });
    exponentGroups();
    lastDoubledPair();

    // A "1" goes between every "\" and a "/" right after it.
    every("\\/", [](std::int32_t p) { insertAt(p + 1, "1"); });
}

}  // namespace vovevez::cleanup
