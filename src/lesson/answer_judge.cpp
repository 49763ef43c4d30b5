#include "lesson/answer_judge.h"

#include <algorithm>
#include <cctype>

#include "core/filter.h"
#include "lesson/asked_form.h"
#include "platform/runtime.h"

namespace vovevez {

using platform::Left;
using platform::Len;
using platform::Right;
using platform::Val;

namespace {

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string cleaned(const std::string& text)
{
    v = text;
    FILTER();
    return v;
}

// True when the plotted points 1..count are all there, all different and each occurs in CPT; so
// they may be plotted in any order, but a missing or repeated point never passes.
bool plottedPointsInCpt(int count)
{
    for (int n = 1; n <= count; ++n) {
        if (STUxy[n].empty() || CPT.find(STUxy[n]) == std::string::npos) return false;
        for (int m = 1; m < n; ++m)
            if (STUxy[m] == STUxy[n]) return false;
    }
    return true;
}

// Splits at the commas that stand outside every bracket.
std::vector<std::string> topLevelListItems(const std::string& text)
{
    std::vector<std::string> items;
    int depth = 0;
    std::string item;
    for (char ch : text) {
        if (ch == '(' || ch == '[' || ch == '{') ++depth;
        if (ch == ')' || ch == ']' || ch == '}') --depth;
        if (ch == ',' && depth == 0) {
            items.push_back(item);
            item.clear();
            continue;
        }
        item += ch;
    }
    items.push_back(item);
    return items;
}

// The factors of a product of parenthesised groups, or nothing when the text is not one.
std::optional<std::vector<std::string>> productFactors(const std::string& text)
{
    const auto open = text.find('(');
    if (open == std::string::npos) return std::nullopt;
    std::vector<std::string> factors;
    if (open > 0) {
        const std::string lead = text.substr(0, open);
        // A leading factor is a number or letters, never a sum.
        if (lead.find_first_of("+-=<>") != std::string::npos && lead != "-") return std::nullopt;
        factors.push_back(lead);
    }
    std::size_t p = open;
    while (p < text.size()) {
        if (text[p] != '(') return std::nullopt;
        int depth = 0;
        std::size_t q = p;
        for (; q < text.size(); ++q) {
            if (text[q] == '(') ++depth;
            if (text[q] == ')' && --depth == 0) break;
        }
        if (q >= text.size()) return std::nullopt;
        std::size_t end = q + 1;
        // A power belongs to its group: (x+1)^{2}.
        if (end + 1 < text.size() && text[end] == '^' && text[end + 1] == '{') {
            const auto close = text.find('}', end);
            if (close == std::string::npos) return std::nullopt;
            end = close + 1;
        }
        factors.push_back(text.substr(p, end - p));
        p = end;
    }
    return factors;
}

std::string lowerCase(std::string text)
{
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The keys besides CPT that the check accepts.
std::vector<std::string> otherKeys()
{
    std::vector<std::string> keys{altCPT};
    if (!ALT[1].empty())
        for (int n = 1; n <= 9; ++n) keys.push_back(ALT[n]);
    return keys;
}

// True when another accepted answer lists the items of CPT in another order: the problem's own
// sign that the order of its list does not matter.
bool keysListItemsInAnotherOrder(const AnswerRules& rules)
{
    const auto items = canonicalAnswerItems(CPT, rules);
    if (!items || items->size() < 2) return false;
    std::vector<std::string> sorted = *items;
    std::sort(sorted.begin(), sorted.end());
    for (const std::string& key : otherKeys()) {
        auto other = key.empty() ? std::nullopt : canonicalAnswerItems(key, rules);
        if (!other || *other == *items) continue;
        std::sort(other->begin(), other->end());
        if (*other == sorted) return true;
    }
    return false;
}

bool sameItemsInAnyOrder(const std::string& answer, const std::string& key)
{
    std::vector<std::string> a = anyOrderItems(answer);
    std::vector<std::string> b = anyOrderItems(key);
    if (a.size() < 2 || a.size() != b.size()) return false;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// True when the answer and the key are lists of numbers of the same length whose items have the
// same values in the same order (-.84,.84 for -0.84,0.84). A key that reads as one number with
// thousands separators (1,000) is no list.
bool sameNumberList(const std::string& answer, const std::string& key)
{
    if (key.empty() || wholeNumberValue(key)) return false;
    const std::vector<std::string> a = topLevelListItems(answer);
    const std::vector<std::string> b = topLevelListItems(key);
    if (a.size() < 2 || a.size() != b.size()) return false;
    for (std::size_t n = 0; n < a.size(); ++n) {
        const std::optional<double> x = wholeNumberValue(a[n]);
        const std::optional<double> y = wholeNumberValue(b[n]);
        if (!x || !y || *x != *y) return false;
    }
    return true;
}

// The positions where `letter` stands in `text` as a letter of its own, not inside a word.
std::vector<std::size_t> placesOfLetter(const std::string& text, char letter)
{
    std::vector<std::size_t> places;
    for (std::size_t p = text.find(letter); p != std::string::npos; p = text.find(letter, p + 1))
        if (p == 0 || !std::isalpha(static_cast<unsigned char>(text[p - 1]))) places.push_back(p);
    return places;
}

// True when the letter at p is written as a function: before a bracket or before the raised -1
// of its inverse (f(x), g^{-1}(x)).
bool functionAt(const std::string& text, std::size_t p)
{
    static const std::string marks[] = {"(", "^{-1}(", std::string{'\x1E'} + "-1" + '\x1F' + "("};
    for (const std::string& mark : marks)
        if (text.compare(p + 1, mark.size(), mark) == 0) return true;
    return false;
}

bool writesAsFunction(const std::string& text, char letter)
{
    const std::vector<std::size_t> places = placesOfLetter(text, letter);
    return std::any_of(places.begin(), places.end(), [&](std::size_t p) { return functionAt(text, p); });
}

bool writesOnlyAsFunction(const std::string& text, char letter)
{
    const std::vector<std::size_t> places = placesOfLetter(text, letter);
    return !places.empty() && std::all_of(places.begin(), places.end(), [&](std::size_t p) { return functionAt(text, p); });
}

// The letters among f, g and h that the problem writes as functions, or that its answer writes
// as nothing else (f(x)=x^{2}-8x+15). Elsewhere such a letter is a variable like any other: 3f(f+4)
// is a product where the problem is 3f^{4}+192f.
std::string lettersUsedAsFunctions()
{
    std::string letters;
    for (const char letter : {'f', 'g', 'h'})
        if (writesAsFunction(PROBLEM, letter) || writesAsFunction(INSTRUCTIONS, letter) ||
            writesOnlyAsFunction(CPT, letter))
            letters += letter;
    return letters;
}

}  // namespace

std::vector<std::string> anyOrderItems(const std::string& text)
{
    std::vector<std::string> items = topLevelListItems(text);
    if (items.size() > 1) return items;
    if (auto factors = productFactors(text)) return *factors;
    return {text};
}

void closeAndCleanLine(std::string& line, const std::string& modes)
{
    if (endsWith(line, "^{")) line = Left(line, Len(line) - 2);
    const char last = modes.empty() ? '\0' : modes.back();
    if (last == '1') {
        if (!endsWith(line, "}")) line += "}";
    } else if (last == '5') {
        if (!endsWith(line, "]")) line += "]";
    } else if (last == '6') {
        if (!endsWith(line, "}]")) line += endsWith(line, "}") ? "]" : "}]";
    }
    line = cleaned(line);
}

void prepareTypedAnswer()
{
    // A number-line code is compared as the line wrote it: the clean-up would cut an open
    // bracket's "1" at its start.
    if (STUans == "xinequality") return;
    // Where the grouping is the answer, the clean-up keeps the brackets that group a sum.
    if (!STU.empty()) {
        if (askedFormKeepsGrouping()) KEEPparen = "yes";
        closeAndCleanLine(STU, WHAT);
    }
    if (stuDEN.empty()) return;
    closeAndCleanLine(stuDEN, WHATden);
    if (stuDEN == "1")
        stuDEN.clear();
    else if (!stuDEN.empty())
        stuDEN = cleaned(stuDEN);
    if (CPT.find("\\/\\") != std::string::npos && !stuDEN.empty()) STU = "\\" + STU + "\\/\\" + stuDEN + "\\";
}

void applyGraphAnswer()
{
    static const char* const curves[] = {"exp", "negexp", "log", "neglog", "sin", "cos", "tan", "csc", "sec", "cot"};
    if (STUans == "point") {
        STU = STUxy[1];
    } else if (STUans == "2points") {
        STU = STUxy[1] + "," + STUxy[2];
    } else if (STUans == "ellipse") {
        if (plottedPointsInCpt(4)) STU = CPT;
    } else if (std::find(std::begin(curves), std::end(curves), STUans) != std::end(curves)) {
        if (plottedPointsInCpt(3)) STU = CPT;
    }
}

AnswerRules answerRulesOfProblem()
{
    AnswerRules rules;
    const std::string asked = lowerCase(INSTRUCTIONS);
    rules.termsInOrder = has(asked, "descending") || has(asked, "ascending");
    addAskedForm(asked, rules);
    rules.askedLetters = askedUnknowns();
    rules.askedNames = askedNames();
    rules.askedPowers = askedPowers();
    rules.degreeMarkOptional = CPTval == "yes";
    rules.degreeMarkOnAngle = asksForAnAngleInDegrees();
    rules.unknownLetterFree = problemNamesNoLetter();
    rules.functionLetters = lettersUsedAsFunctions();
    rules.thousandsSeparators = !has(asked, "comma") || has(asked, "separate groups");
    const bool orderAsked = has(asked, "in order") || has(asked, "first") || has(asked, "then the");
    rules.listsInAnyOrder = !orderAsked && (has(asked, "list ") || keysListItemsInAnotherOrder(rules));
    rules.rootsAsked = asksForRoots();
    return rules;
}

void judgeAnswer()
{
    v = "wrong";
    const bool typed = STUans.empty();
    // The problem's rules are read when a comparison first needs them: an answer that matches
    // its key letter for letter needs none.
    std::optional<AnswerRules> readRules;
    const auto rules = [&]() -> const AnswerRules& {
        if (!readRules) readRules = typed ? answerRulesOfProblem() : AnswerRules{};
        return *readRules;
    };
    // A numeric match needs both the key and the answer to be wholly a number, not just to
    // begin with one: "12x" is not 12, "1,999" is not 1,234, and a key "12x" is compared as text
    // only, so that a typed 12 never matches it. Separators count only where the problem allows
    // them.
    if (CPTval == "yes" && (STU.find(',') == std::string::npos || rules().thousandsSeparators)) {
        const std::optional<double> key = wholeNumberValue(CPT);
        const std::optional<double> answer = wholeNumberValue(STU);
        // Where the decimal places are asked for, .5 is not the .5000 asked.
        const bool placesAsAsked =
            !rules().decimalsAsWritten || decimalPlacesOfNumbers(STU) == decimalPlacesOfNumbers(CPT);
        if (key && *key != 0 && answer && *answer == *key && placesAsAsked) v = "right";
    }
    if (STU == CPT || STU == altCPT) v = "right";
    // A typed answer is compared by its canonical form; a plotted one by its text, a list of
    // numbers by their values. These comparisons can only find a wrong answer right.
    const auto sameAnswer = [&](const std::string& key) {
        if (key.empty()) return false;
        return typed ? sameAnswerForm(STU, key, rules()) : sameNumberList(STU, key);
    };
    if (v != "right" && !STU.empty() && (sameAnswer(CPT) || sameAnswer(altCPT))) v = "right";
    if (STU.empty()) v = "wrong";

    // Any order: the answer's items (list entries or product factors) may come in any order.
    // It can only accept an answer that is otherwise judged wrong, never reject one.
    if (ANYorder == "yes") {
        ANYorder.clear();
        if (v != "right" && !STU.empty()) {
            AnswerRules anyOrder = rules();
            anyOrder.listsInAnyOrder = true;
            if (sameItemsInAnyOrder(STU, CPT) || (typed && sameAnswerForm(STU, CPT, anyOrder))) v = "right";
        }
    }

    if (!ALT[1].empty()) {
        for (j = 1; j <= 9; ++j) {
            if (ALT[j].empty() || (ALT[j] != STU && (STU.empty() || !sameAnswer(ALT[j])))) continue;
            v = "right";
            for (int n = 1; n <= 9; ++n) ALT[n].clear();
            break;
        }
    }
}

}  // namespace vovevez
