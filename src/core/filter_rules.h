// The rule language of the math-text clean-up, shared by its whole-text pass and its side pass.
// Every helper works on the shared work string `v` and counts characters from 1, as the rules are
// written. A position outside the text holds no character, and no character there meets any
// condition: `at` gives -1 for it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/shared_state.h"

namespace vovevez::cleanup {

// Character codes the rules look at.
inline constexpr char kSuperscriptOn = '\x1E';   // character 30
inline constexpr char kSuperscriptOff = '\x1F';  // character 31
inline constexpr char kSubscriptOn = '\x14';     // character 20
inline constexpr char kSubscriptOff = '\x15';    // character 21
inline constexpr char kHardBlank = '`';          // character 96
inline constexpr char kLessOrEqual = '\xA3';     // character 163
inline constexpr char kGreaterOrEqual = '\xB3';  // character 179
inline constexpr char kPlusMinus = '\xB1';       // character 177

// The relation signs in the order the rules take them one after the other.
inline constexpr char kRelationSigns[] = {'=', '<', '>', kLessOrEqual, kGreaterOrEqual};

// The code of the character at position p of `v`, or -1 outside the text.
inline int at(std::int32_t p)
{
    if (p < 1 || p > static_cast<std::int32_t>(v.size())) return -1;
    return static_cast<unsigned char>(v[static_cast<std::size_t>(p - 1)]);
}

inline bool isLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool isDigit(int c) { return c >= '0' && c <= '9'; }
inline bool isRelation(int c)
{
    for (char sign : kRelationSigns)
        if (c == static_cast<unsigned char>(sign)) return true;
    return false;
}
inline bool isOneOf(int c, const char* set)
{
    if (c < 0) return false;
    for (const char* s = set; *s; ++s)
        if (c == static_cast<unsigned char>(*s)) return true;
    return false;
}
// A letter that is none of the characters in `excluded`.
inline bool letterExcept(int c, const char* excluded) { return isLetter(c) && !isOneOf(c, excluded); }

// Position of the first `pattern` in `v` at or after `from`, 0 when there is none; also left in
// the shared position variable `where`.
std::int32_t find(std::string_view pattern, std::int32_t from = 1);
bool startsWith(std::string_view pattern);
bool endsWith(std::string_view pattern);

void blank(std::int32_t p, std::int32_t count = 1);  // characters become blanks, in place
void cut(std::int32_t p, std::int32_t count = 1);    // characters are taken out
void insertAt(std::int32_t p, const std::string& text);  // text goes in before position p
void closeUp();                                          // every blank is removed

// "Every": occurrences of `pattern` are handled from the left until none is left that meets
// `condition`; one that fails it is passed over. After each change the search starts again from
// the left, since a change may make a new occurrence; every change takes the occurrence apart
// (cutting, blanking or replacing one of its characters), so the loop always ends.
template <typename Condition, typename Change>
void every(std::string_view pattern, Condition condition, Change change)
{
    std::int32_t p = find(pattern);
    while (p > 0) {
        if (condition(p)) {
            change(p);
            p = find(pattern);
        } else {
            p = find(pattern, p + 1);
        }
    }
}

template <typename Change>
void every(std::string_view pattern, Change change)
{
    every(pattern, [](std::int32_t) { return true; }, change);
}

// The side pass: the rules that run on each part of a split text (or on the whole text).
void sidePass();

}  // namespace vovevez::cleanup
