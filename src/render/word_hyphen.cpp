/*
 * Tells a hyphen from a minus sign by testing the raw neighbours first, then rebuilding the text
 * as shown and judging the whole letter runs on both sides.
 */
#include "render/word_hyphen.h"

#include <cstring>
#include <vector>

namespace vovevez::render {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

bool wordLike(const std::string& word)
{
    if (word.empty()) return false;
    for (std::size_t n = 1; n < word.size(); ++n) {
        if (isCapital(word[n])) return false;
    }
    return true;
}

// Compares prefixes in lower case, so "Sinx" counts as well as "sin".
bool startsWithFunctionName(const std::string& word)
{
    static const char* const names[] = {"sin", "cos", "tan", "csc", "sec", "cot", "log", "ln"};
    std::string lower = word;
    for (char& c : lower) {
        if (isCapital(c)) c = static_cast<char>(c - 'A' + 'a');
    }
    for (const char* name : names) {
        if (lower.rfind(name, 0) == 0) return true;
    }
    return false;
}

}  // namespace

bool isWordHyphen(const std::string& text, std::int32_t position, const char* spanLetters)
{
    // Position 0 wraps to a huge index, so the position test below must come before any use of
    // `at`.
    const auto at = static_cast<std::size_t>(position - 1);
    if (position < 2 || at + 1 >= text.size() || text[at] != '-') return false;
    if (!isLetter(text[at - 1]) || !isLetter(text[at + 1])) return false;

    // The characters the printer shows, with the colour codes read past.
    std::vector<char> shown;
    std::size_t hyphen = 0;
    for (std::size_t n = 0; n < text.size(); ++n) {
        const char c = text[n];
        if (spanLetters != nullptr && c == 'D') continue;
        if (spanLetters != nullptr && c == 'R') {
            // strchr also finds the terminating zero, so a zero character in the text is ruled out
            // first.
            if (n + 1 < text.size() && text[n + 1] != '\0' && std::strchr(spanLetters, text[n + 1]) != nullptr) ++n;
            continue;
        }
        // Dropped codes shift the index: in "Rten-thousands", `at` 4 becomes 3 when only the "R"
        // is dropped.
        if (n == at) hyphen = shown.size();
        shown.push_back(c);
    }

    std::string before, after;
    // The raw neighbour may have been a code letter, so this run can be empty, which wordLike
    // refuses.
    for (std::size_t n = hyphen; n > 0 && isLetter(shown[n - 1]); --n) before.insert(before.begin(), shown[n - 1]);
    for (std::size_t n = hyphen + 1; n < shown.size() && isLetter(shown[n]); ++n) after.push_back(shown[n]);
    return after.size() >= 3 && wordLike(before) && wordLike(after) && !startsWithFunctionName(after);
}

}  // namespace vovevez::render
