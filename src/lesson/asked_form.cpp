#include "lesson/asked_form.h"

#include <cctype>
#include <set>

#include "core/answer_tree.h"
#include "core/shared_state.h"

namespace vovevez {

namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A property's statement to complete: the order or the grouping of its numbers is the answer.
bool asksForAStatementOfAProperty(const std::string& asked)
{
    return has(asked, "property") && has(asked, "complete the statement");
}

// Named forms whose terms come in a fixed order, and whether the form also fixes the sides of
// its equation: a+bi and r(cos+isin) for a complex number, ax+by=c for a line. The other forms
// that instructions name (expanded form, y=mx+b, y=a(x-h)^2+k, "standard/general form") are
// about which terms and groups the answer holds, which the comparison keeps anyway; their terms
// may come in any order.
struct NamedForm {
    const char* phrase;  // in lower case, as the instructions write it
    bool sidesInOrder;
};

constexpr NamedForm kNamedForms[] = {
    {"a+bi form", false},
    {"trigonometric form", false},
    {"(ax+by=c)", true},
};

// The letter that stands at position p of `text` as a word of its own: a letter with no letter
// next to it and no raised part after it (the c of "for c" but not of "for c" squared). The
// article "a" (and "A", "I" before a word) is no unknown: "for a fraction".
bool unknownLetterAt(const std::string& text, std::size_t p)
{
    if (p >= text.size() || !isLetter(text[p])) return false;
    if (p > 0 && isLetter(text[p - 1])) return false;
    if (p + 1 == text.size()) return true;
    const char after = text[p + 1];
    if (isLetter(after) || after == '\x1E' || after == '\x14') return false;
    const bool article = text[p] == 'a' || text[p] == 'A' || text[p] == 'I';
    return !(article && after == ' ' && p + 2 < text.size() && isLetter(text[p + 2]));
}

// Every letter that follows one of the words in `before` ("for ", "value of ") as an unknown.
void addLettersAfter(const std::string& text, const char* before, std::set<char>& letters)
{
    const std::string word = before;
    for (auto p = text.find(word); p != std::string::npos; p = text.find(word, p + 1)) {
        const std::size_t q = p + word.size();
        if (unknownLetterAt(text, q)) letters.insert(text[q]);
    }
}

// A letter in brackets of its own after a blank: "the slope (m)", "the y-intercept (b)". The
// letter of a function's argument, as in f(x) or (f+g)(x), names no unknown.
void addBracketedLetters(const std::string& text, std::set<char>& letters)
{
    for (std::size_t p = 1; p + 2 < text.size(); ++p)
        if (text[p - 1] == ' ' && text[p] == '(' && isLetter(text[p + 1]) && text[p + 2] == ')')
            letters.insert(text[p + 1]);
}

// The words that name an angle, a side of a triangle or the modulus of a complex number by its
// letter.
constexpr const char* kNamingWords[] = {"angle", "side", "modulus"};

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The letter that a naming word at p names, or 0: the letter after a blank ("Angle A", "side c",
// "MODULUS r", "the angle q,"), or a capital written against the word ("angleB"; a small letter
// there belongs to the word, as in "angles"). The letter stands alone: no letter and no raised
// part after it ("angle between", "side of" name nothing).
char letterNamedAt(const std::string& text, std::size_t p, std::size_t wordLength)
{
    std::size_t q = p + wordLength;
    const bool glued = q < text.size() && isLetter(text[q]);
    if (glued && !isCapital(text[q])) return 0;
    if (!glued) {
        if (q >= text.size() || text[q] != ' ') return 0;
        while (q < text.size() && text[q] == ' ') ++q;
    }
    if (q >= text.size() || !isLetter(text[q])) return 0;
    if (q + 1 < text.size() && (isLetter(text[q + 1]) || text[q + 1] == '\x1E' || text[q + 1] == '\x14')) return 0;
    return text[q];
}

// The letters that the naming words name outside brackets. A bracket describes what the question
// asks for and names nothing asked itself: "Find side b (adjacent to angle A)" asks for b only.
void addNamedLetters(const std::string& text, std::set<char>& letters)
{
    int depth = 0;
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (text[p] == '(') ++depth;
        if (text[p] == ')' && depth > 0) --depth;
        if (depth > 0 || (p > 0 && isLetter(text[p - 1]))) continue;
        for (const char* word : kNamingWords) {
            const std::size_t length = std::char_traits<char>::length(word);
            if (p + length > text.size()) continue;
            bool same = true;
            for (std::size_t n = 0; n < length && same; ++n)
                same = std::tolower(static_cast<unsigned char>(text[p + n])) == word[n];
            if (!same) continue;
            if (const char letter = letterNamedAt(text, p, length)) letters.insert(letter);
        }
    }
}

// A letter asked for by a question mark after it: "y=?", "A=?".
void addQuestionedLetters(const std::string& text, std::set<char>& letters)
{
    for (std::size_t p = 0; p + 2 < text.size(); ++p)
        if (unknownLetterAt(text, p) && text[p + 1] == '=' && text[p + 2] == '?') letters.insert(text[p]);
}

// The letters of an equation that are no part of a function name (log, sin ...).
std::set<char> lettersOfEquation(const std::string& text)
{
    std::set<char> letters;
    std::size_t p = 0;
    while (p < text.size()) {
        if (!isLetter(text[p])) {
            ++p;
            continue;
        }
        std::size_t end = p;
        while (end < text.size() && isLetter(text[end])) ++end;
        // A function name at the start of a run of letters is no unknown.
        for (std::size_t length = 6; length >= 2; --length) {
            if (p + length <= end && answer::isFunctionName(text.substr(p, length))) {
                p += length;
                break;
            }
        }
        for (; p < end; ++p) letters.insert(text[p]);
    }
    return letters;
}

bool holdsCapital(const std::string& text)
{
    for (char c : text)
        if (c >= 'A' && c <= 'Z') return true;
    return false;
}

}  // namespace

void addAskedForm(const std::string& asked, AnswerRules& rules)
{
    if (asksForAStatementOfAProperty(asked)) {
        rules.termsInOrder = true;
        rules.factorsInOrder = true;
        rules.groupingKept = true;
    }
    for (const NamedForm& form : kNamedForms) {
        if (!has(asked, form.phrase)) continue;
        rules.termsInOrder = true;
        if (form.sidesInOrder) rules.sidesInOrder = true;
    }
    if (has(asked, "place decimal")) rules.decimalsAsWritten = true;
    // Instructions that speak of exponents, radicals or roots ask for powers and roots in their
    // own form ("the POWER rule for exponents", "radical form"): there (jk)^2 is not j^2k^2, nor
    // x^(1/2) the square root of x.
    if (has(asked, "exponent")) {
        rules.powersOfProductsWrittenOut = false;
        rules.squareRootsAsHalfPowers = false;
    }
    if (has(asked, "radical") || has(asked, "root")) rules.squareRootsAsHalfPowers = false;
}

bool askedFormKeepsGrouping()
{
    std::string asked = INSTRUCTIONS;
    for (char& c : asked) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return asksForAStatementOfAProperty(asked);
}

std::string askedUnknowns()
{
    std::set<char> letters;
    addLettersAfter(INSTRUCTIONS, "for ", letters);
    addLettersAfter(INSTRUCTIONS, "value of ", letters);
    addBracketedLetters(INSTRUCTIONS, letters);
    addNamedLetters(INSTRUCTIONS, letters);
    addQuestionedLetters(PROBLEM, letters);
    // "Solve the radical equation": the one unknown of the equation shown.
    std::string asked = INSTRUCTIONS;
    for (char& c : asked) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (has(asked, "solve") && has(PROBLEM, "=")) {
        const std::set<char> unknowns = lettersOfEquation(PROBLEM);
        if (unknowns.size() == 1) letters.insert(*unknowns.begin());
    }
    const bool lowered = !holdsCapital(CPT);
    std::string result;
    for (char c : letters) {
        const char letter = lowered ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
        if (result.find(letter) == std::string::npos) result += letter;
    }
    return result;
}

}  // namespace vovevez
