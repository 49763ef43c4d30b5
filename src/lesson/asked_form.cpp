#include "lesson/asked_form.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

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

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

bool isSmall(char c) { return c >= 'a' && c <= 'z'; }

std::string lowered(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool isGap(char c) { return c == ' ' || c == '`' || c == '\r' || c == '\n' || c == '\t'; }

bool isRaisedOrLowered(char c) { return c == '\x1E' || c == '\x14' || c == '\x1C'; }

// The words that open the phrase of what a question asks for.
constexpr const char* kQuestionWords[] = {"find", "what is", "what are"};

// The words that end that phrase: what follows them only describes the quantity asked ("the
// magnitude R of an earthquake", "the angle the string makes with the ground").
constexpr const char* kPhraseEnds[] = {
    "of",   "to",    "for",   "in",    "if",   "where",   "with",  "that",  "whose", "which", "under",
    "using", "when", "from",  "so",    "such", "on",      "at",    "by",    "between", "above", "below",
    "as",   "is",    "are",   "will",  "would", "can",    "than",  "and",   "use"};

// The words after which "of" still names the quantity asked: "the measure of each of the equal
// angles" asks for angles.
constexpr const char* kOfGoesOn[] = {"measure", "each", "both", "all", "one", "any"};

template <std::size_t N>
bool among(const std::string& word, const char* const (&words)[N])
{
    for (const char* w : words)
        if (word == w) return true;
    return false;
}

// What a question's phrase says of the quantity it asks for: its words (in lower case, without
// articles and numbers) and the letter that names the quantity there, if any, or its name of two
// letters ("the distance AB", "the pH").
struct AskedPhrase {
    std::vector<std::string> words;
    char letter = 0;
    std::string name;
    // The words of what the quantity belongs to, after its "of" and an article ("the length of
    // the cable": cable).
    std::vector<std::string> owner;
};

// The letter of a hyphenated name ("z-score", "x-intercept"), or 0: one letter, a hyphen, a word.
char hyphenatedLetter(const std::string& token)
{
    if (token.size() < 3 || !isLetter(token[0]) || token[1] != '-') return 0;
    for (std::size_t n = 2; n < token.size(); ++n)
        if (!isLetter(token[n]) && token[n] != '-') return 0;
    return token[0];
}

// A word with a capital letter written against it ("angleB"; "pH" is a word of its own).
char gluedCapital(const std::string& token)
{
    if (token.size() < 4 || !isCapital(token.back())) return 0;
    for (std::size_t n = 0; n + 1 < token.size(); ++n)
        if (!isSmall(token[n])) return 0;
    return token.back();
}

// The short words that a line written in capitals may hold; none of them names a quantity.
constexpr const char* kTwoLetterWords[] = {"an", "or", "it", "no", "be", "do", "up", "we", "he", "us", "me", "my", "go"};

// A name of two letters whose second letter is a capital ("AB", the segment from A to B, or
// "pH"): no English word is written so, except in a line of capitals.
bool isTwoLetterName(const std::string& token)
{
    if (token.size() != 2 || !isLetter(token[0]) || !isCapital(token[1])) return false;
    const std::string word = lowered(token);
    return !among(word, kPhraseEnds) && !among(word, kTwoLetterWords);
}

bool isWord(const std::string& token)
{
    if (token.empty() || !isLetter(token.front()) || !isLetter(token.back())) return false;
    for (char c : token)
        if (!isLetter(c) && c != '-') return false;
    return true;
}

bool isNumberToken(const std::string& token)
{
    return !token.empty() && token.find_first_not_of("0123456789#.,%$") == std::string::npos;
}

// The position after the bracket group that opens at p (brackets of any kind, nested).
std::size_t afterBracketGroup(const std::string& text, std::size_t p)
{
    int depth = 0;
    for (; p < text.size(); ++p) {
        if (text[p] == '(' || text[p] == '[' || text[p] == '{') ++depth;
        if ((text[p] == ')' || text[p] == ']' || text[p] == '}') && --depth == 0) return p + 1;
    }
    return p;
}

// The single letter in brackets at p ("(b)"), or 0.
char bracketedLetterAt(const std::string& text, std::size_t p)
{
    if (p + 2 < text.size() && text[p] == '(' && isLetter(text[p + 1]) && text[p + 2] == ')') return text[p + 1];
    return 0;
}

// The position of the first character at or after p that is no gap.
std::size_t afterGaps(const std::string& text, std::size_t p)
{
    while (p < text.size() && isGap(text[p])) ++p;
    return p;
}

// The word or sign that starts at `start`, up to a gap or an opening bracket, without the
// sentence's punctuation after it; `end` is set to the position after it, and `sentenceEnds`
// tells whether punctuation closed it.
std::string tokenAt(const std::string& text, std::size_t start, std::size_t& end, bool& sentenceEnds)
{
    end = start;
    while (end < text.size() && !isGap(text[end]) && text[end] != '(' && text[end] != '[' && text[end] != '{') ++end;
    std::string token = text.substr(start, end - start);
    sentenceEnds = false;
    while (!token.empty() && std::string(",.?;:!").find(token.back()) != std::string::npos) {
        token.pop_back();
        sentenceEnds = true;
    }
    return token;
}

// The letter or the name of two letters that a quantity's words go on to after its "of", from p
// (right after the "of"): words that go on naming the quantity, then the letter or the name
// before the end of the sentence or a word that ends the phrase ("the angle of elevation A of
// the top of the pole" names A, "the length of segment AB" names AB). An article after the "of"
// begins what the quantity belongs to ("the height of the pole"): no name.
std::string nameAfterOf(const std::string& text, std::size_t p)
{
    bool words = false;
    for (;;) {
        bool sentenceEnds = false;
        const std::string token = tokenAt(text, afterGaps(text, p), p, sentenceEnds);
        if ((token.size() == 1 && isLetter(token[0])) || isTwoLetterName(token)) {
            if (!words) return {};
            if (sentenceEnds || p >= text.size()) return token;
            const std::size_t next = afterGaps(text, p);
            std::size_t end = next;
            while (end < text.size() && isLetter(text[end])) ++end;
            const std::string after = lowered(text.substr(next, end - next));
            return end == next || among(after, kPhraseEnds) ? token : std::string();
        }
        if (!isWord(token) || sentenceEnds) return {};
        const std::string word = lowered(token);
        if (word == "the" || word == "a" || word == "an" || among(word, kPhraseEnds)) return {};
        words = true;
    }
}

// The words of what a quantity belongs to, from p (right after its "of"), where an article
// begins them: words up to a word that ends the phrase, a sign or the end of the sentence ("the
// length of the cable to the nearest tenth" gives cable).
std::vector<std::string> ownerWordsAfterOf(const std::string& text, std::size_t p)
{
    std::vector<std::string> words;
    bool sentenceEnds = false;
    const std::string article = lowered(tokenAt(text, afterGaps(text, p), p, sentenceEnds));
    if (sentenceEnds || !(article == "the" || article == "a" || article == "an")) return words;
    while (!sentenceEnds) {
        const std::string token = tokenAt(text, afterGaps(text, p), p, sentenceEnds);
        if (!isWord(token) || among(lowered(token), kPhraseEnds)) break;
        words.push_back(lowered(token));
    }
    return words;
}

// Reads the phrase that starts at p, right after a question word: words up to a word that ends
// the phrase, a sign or the end of a sentence; brackets in between only describe it. A letter of
// its own there names the quantity asked ("Find the magnitude R", "Find side a", "the angle q,"),
// as does a hyphenated name ("the missing cutoff z-score"; "the y-intercept (b)" names b). The
// article "a" right after the question word names nothing ("Find a polynomial function").
AskedPhrase readAskedPhrase(const std::string& text, std::size_t p)
{
    AskedPhrase phrase;
    std::string previous;
    for (;;) {
        while (p < text.size() && isGap(text[p])) ++p;
        if (p >= text.size()) return phrase;
        if (text[p] == '(' || text[p] == '[' || text[p] == '{') {
            p = afterBracketGroup(text, p);
            continue;
        }
        bool sentenceEnds = false;
        std::string token = tokenAt(text, p, p, sentenceEnds);
        if (token.size() == 1 && isLetter(token[0])) {
            // A letter before a bracket is a function or an expression written out ("Find
            // f(2)", "Find P(x<3)"), not a name.
            if (!sentenceEnds && p < text.size() && !isGap(text[p])) return phrase;
            std::size_t next = p;
            while (next < text.size() && isGap(text[next])) ++next;
            const bool article = phrase.words.empty() && (token[0] == 'a' || token[0] == 'A' || token[0] == 'I') &&
                                 !sentenceEnds && next < text.size() && isLetter(text[next]);
            if (!article) phrase.letter = token[0];
            if (!article || sentenceEnds) return phrase;
            previous = lowered(token);
            continue;
        }
        if (const char letter = hyphenatedLetter(token)) {
            std::size_t next = p;
            while (next < text.size() && isGap(text[next])) ++next;
            const char bracketed = next < text.size() ? bracketedLetterAt(text, next) : 0;
            phrase.letter = bracketed ? bracketed : letter;
            phrase.words.push_back(lowered(token.substr(2)));
            return phrase;
        }
        if (isTwoLetterName(token)) {
            phrase.name = token;
            return phrase;
        }
        if (const char capital = gluedCapital(token)) {
            phrase.words.push_back(token.substr(0, token.size() - 1));
            phrase.letter = capital;
            return phrase;
        }
        if (isNumberToken(token)) {
            if (sentenceEnds) return phrase;
            continue;
        }
        if (!isWord(token)) return phrase;
        const std::string word = lowered(token);
        if (among(word, kPhraseEnds) && !(word == "of" && among(previous, kOfGoesOn))) {
            if (word == "of" && !sentenceEnds) {
                const std::string name = nameAfterOf(text, p);
                if (name.size() == 1) phrase.letter = name[0];
                else phrase.name = name;
                phrase.owner = ownerWordsAfterOf(text, p);
            }
            return phrase;
        }
        const bool article = word == "the" || word == "a" || word == "an";
        // An article after the quantity's own word begins what describes it: in "the angle the
        // plane makes" the plane is no name of the angle asked.
        if (article && !phrase.words.empty() && previous == phrase.words.back() && previous != "of") return phrase;
        if (!article) phrase.words.push_back(word);
        previous = word;
        if (sentenceEnds) return phrase;
    }
}

// The phrases of `text` that say what its questions ask for.
std::vector<AskedPhrase> askedPhrases(const std::string& text)
{
    std::vector<AskedPhrase> phrases;
    const std::string lower = lowered(text);
    for (const char* question : kQuestionWords) {
        const std::string word = question;
        for (auto p = lower.find(word); p != std::string::npos; p = lower.find(word, p + 1)) {
            const std::size_t end = p + word.size();
            if ((p > 0 && isLetter(lower[p - 1])) || (end < lower.size() && isLetter(lower[end]))) continue;
            phrases.push_back(readAskedPhrase(text, end));
        }
    }
    return phrases;
}

// The letters that `word` names at p of `text`, or "": the word on its own (any letter case),
// then blanks and a run of letters that is given no value there ("makes an angle A with the
// ground", "a cable AB that makes", but not "angle A=30"; "the angle between" names "between").
std::string namedByWordAt(const std::string& text, std::size_t p, const std::string& word)
{
    if (p > 0 && isLetter(text[p - 1])) return {};
    std::size_t q = p + word.size();
    if (q >= text.size() || text[q] != ' ') return {};
    while (q < text.size() && text[q] == ' ') ++q;
    std::size_t end = q;
    while (end < text.size() && isLetter(text[end])) ++end;
    const char after = end < text.size() ? text[end] : ' ';
    if (isRaisedOrLowered(after) || after == '=') return {};
    return text.substr(q, end - q);
}

// Calls `visit` with what each of `words` names in `text` (namedByWordAt), outside brackets: a
// bracket describes what is asked and names nothing asked itself.
template <class Visit>
void forEachNamedBy(const std::vector<std::string>& words, const std::string& text, Visit visit)
{
    const std::string lower = lowered(text);
    for (const std::string& word : words) {
        if (word.size() < 3) continue;
        int depth = 0;
        std::size_t scanned = 0;
        for (auto p = lower.find(word); p != std::string::npos; p = lower.find(word, p + 1)) {
            for (; scanned < p; ++scanned) {
                if (text[scanned] == '(') ++depth;
                if (text[scanned] == ')' && depth > 0) --depth;
            }
            if (depth > 0) continue;
            const std::string named = namedByWordAt(text, p, word);
            if (!named.empty()) visit(named);
        }
    }
}

// The letters that the words of an asked phrase name elsewhere in `text`: the question "find the
// angle the ladder makes with the ground" asks for the angle A that "makes an angle A with the
// ground" names.
void addLettersNamedBy(const std::vector<std::string>& words, const std::string& text, std::set<char>& letters)
{
    forEachNamedBy(words, text, [&](const std::string& named) {
        if (named.size() == 1) letters.insert(named[0]);
    });
}

// True when the phrase asks for a length: the length of a thing is its name where the problem
// names it as a segment ("a cable AB" and "the length of the cable" ask for AB).
bool asksForALength(const AskedPhrase& phrase) { return !phrase.words.empty() && phrase.words.back() == "length"; }

// The letters by which the questions of the problem name what they ask for, in the question
// itself or where the problem names the quantity asked.
void addAskedQuantityLetters(std::set<char>& letters)
{
    for (const std::string* text : {&INSTRUCTIONS, &PROBLEM}) {
        for (const AskedPhrase& phrase : askedPhrases(*text)) {
            if (phrase.letter) {
                letters.insert(phrase.letter);
                continue;
            }
            addLettersNamedBy(phrase.words, PROBLEM, letters);
            addLettersNamedBy(phrase.words, INSTRUCTIONS, letters);
        }
    }
}

// A letter asked for by a question mark after it: "y=?", "A=?".
void addQuestionedLetters(const std::string& text, std::set<char>& letters)
{
    for (std::size_t p = 0; p + 2 < text.size(); ++p)
        if (unknownLetterAt(text, p) && text[p + 1] == '=' && text[p + 2] == '?') letters.insert(text[p]);
}

// Calls `visit(start, end)` for each run of letters of `text` in turn, while it returns true;
// true when every run was visited.
template <class Visit>
bool everyLetterRun(const std::string& text, Visit visit)
{
    for (std::size_t p = 0; p < text.size();) {
        if (!isLetter(text[p])) {
            ++p;
            continue;
        }
        std::size_t end = p;
        while (end < text.size() && isLetter(text[end])) ++end;
        if (!visit(p, end)) return false;
        p = end;
    }
    return true;
}

// The letters of an equation that are no part of a function name (log, sin ...).
std::set<char> lettersOfEquation(const std::string& text)
{
    std::set<char> letters;
    everyLetterRun(text, [&](std::size_t p, std::size_t end) {
        // A function name at the start of a run of letters is no unknown.
        for (std::size_t length = 6; length >= 2; --length) {
            if (p + length <= end && answer::isFunctionName(text.substr(p, length))) {
                p += length;
                break;
            }
        }
        for (; p < end; ++p) letters.insert(text[p]);
        return true;
    });
    return letters;
}

bool holdsCapital(const std::string& text)
{
    for (char c : text)
        if (c >= 'A' && c <= 'Z') return true;
    return false;
}

// The characters of a formula that a letter next to it belongs to: digits, signs, brackets and
// the raised and lowered parts ("3x", "x+1", "f(x)", "x^2"). A hyphen joins words as well
// ("half-life"), so it is not among them.
bool isFormulaCharacter(char c)
{
    static constexpr std::string_view formula =
        "0123456789=+*/\\^()[]{}<>|_\x1E\x1F\x14\x15\x1C\x1D\xA3\xB3\xB9\xB1\xB7\xB8\xD7";
    return formula.find(c) != std::string_view::npos;
}

// True when `text` names no letter: no letter stands alone (the article "a", "A" or "I" before a
// word aside) and no run of letters belongs to a formula.
bool namesNoLetter(const std::string& text)
{
    return everyLetterRun(text, [&](std::size_t p, std::size_t end) {
        const bool article = (text[p] == 'a' || text[p] == 'A' || text[p] == 'I') && end + 1 < text.size() &&
                             text[end] == ' ' && isLetter(text[end + 1]);
        if (end - p == 1 && !article) return false;
        return !(p > 0 && isFormulaCharacter(text[p - 1])) && !(end < text.size() && isFormulaCharacter(text[end]));
    });
}

// "Solve the radical equation": the one unknown of the equation shown, or nothing where the
// question solves none or the equation has more unknowns.
std::optional<char> unknownOfEquationToSolve()
{
    if (!has(lowered(INSTRUCTIONS), "solve") || !has(PROBLEM, "=")) return std::nullopt;
    const std::set<char> unknowns = lettersOfEquation(PROBLEM);
    if (unknowns.size() != 1) return std::nullopt;
    return *unknowns.begin();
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
    // A leading negative to be put in front, or an expression to be left as it is: the signs of
    // a product's factors are part of the answer.
    for (const char* phrase : {"remove that negative", "not compute", "not evaluate", "not simplify"})
        if (has(asked, phrase)) rules.factorSignsAsWritten = true;
    // Instructions that speak of exponents, radicals or roots ask for powers and roots in their
    // own form ("the POWER rule for exponents", "radical form"): there (jk)^2 is not j^2k^2, nor
    // x^(1/2) the square root of x.
    if (has(asked, "exponent")) {
        rules.powersOfProductsWrittenOut = false;
        rules.squareRootsAsHalfPowers = false;
    }
    if (has(asked, "radical") || has(asked, "root")) rules.squareRootsAsHalfPowers = false;
}

bool askedFormKeepsGrouping() { return asksForAStatementOfAProperty(lowered(INSTRUCTIONS)); }

bool asksForAnAngleInDegrees()
{
    // An angle in radians has no degree mark: "the radian measure of the central angle", or a
    // key written with pi.
    if (has(lowered(PROBLEM), "radian") || has(lowered(INSTRUCTIONS), "radian") || has(CPT, "\xD5")) return false;
    for (const std::string* text : {&INSTRUCTIONS, &PROBLEM})
        for (const AskedPhrase& phrase : askedPhrases(*text))
            for (const std::string& word : phrase.words)
                if (word == "angle" || word == "angles") return true;
    return false;
}

bool asksForRoots()
{
    const std::string asked = lowered(INSTRUCTIONS);
    return has(asked, "roots") || has(asked, "zeros") || has(asked, "solution") ||
           unknownOfEquationToSolve().has_value();
}

bool problemNamesNoLetter() { return !PROBLEM.empty() && namesNoLetter(PROBLEM) && namesNoLetter(INSTRUCTIONS); }

std::vector<std::string> askedPowers()
{
    std::vector<std::string> powers;
    const bool lowerCase = !holdsCapital(CPT);
    const std::string word = "for ";
    for (auto p = INSTRUCTIONS.find(word); p != std::string::npos; p = INSTRUCTIONS.find(word, p + 1)) {
        // A letter of its own with a raised whole number after it, and nothing more to the word.
        const std::size_t q = p + word.size();
        if (q + 3 >= INSTRUCTIONS.size() || !isLetter(INSTRUCTIONS[q]) || INSTRUCTIONS[q + 1] != '\x1E') continue;
        if (p > 0 && isLetter(INSTRUCTIONS[p - 1])) continue;
        const std::size_t close = INSTRUCTIONS.find('\x1F', q + 2);
        if (close == std::string::npos || close == q + 2) continue;
        const std::string exponent = INSTRUCTIONS.substr(q + 2, close - q - 2);
        if (exponent.find_first_not_of("0123456789") != std::string::npos) continue;
        if (close + 1 < INSTRUCTIONS.size() && isLetter(INSTRUCTIONS[close + 1])) continue;
        const char letter = lowerCase ? static_cast<char>(std::tolower(static_cast<unsigned char>(INSTRUCTIONS[q])))
                                      : INSTRUCTIONS[q];
        powers.push_back(std::string(1, letter) + "^{" + exponent + "}");
    }
    return powers;
}

std::vector<std::string> askedNames()
{
    std::vector<std::string> names;
    const bool lowerCase = !holdsCapital(CPT);
    for (const std::string* text : {&INSTRUCTIONS, &PROBLEM}) {
        for (const AskedPhrase& phrase : askedPhrases(*text)) {
            const auto add = [&](const std::string& written) {
                const std::string name = lowerCase ? lowered(written) : written;
                if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
            };
            if (!phrase.name.empty()) add(phrase.name);
            if (!asksForALength(phrase)) continue;
            for (const std::string* naming : {&PROBLEM, &INSTRUCTIONS})
                forEachNamedBy(phrase.owner, *naming, [&](const std::string& named) {
                    if (isTwoLetterName(named)) add(named);
                });
        }
    }
    return names;
}

std::string askedUnknowns()
{
    std::set<char> letters;
    addLettersAfter(INSTRUCTIONS, "for ", letters);
    addLettersAfter(INSTRUCTIONS, "value of ", letters);
    addBracketedLetters(INSTRUCTIONS, letters);
    addAskedQuantityLetters(letters);
    addQuestionedLetters(PROBLEM, letters);
    if (const std::optional<char> unknown = unknownOfEquationToSolve()) letters.insert(*unknown);
    const bool lowerCase = !holdsCapital(CPT);
    std::string result;
    for (char c : letters) {
        const char letter = lowerCase ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
        if (result.find(letter) == std::string::npos) result += letter;
    }
    return result;
}

}  // namespace vovevez
