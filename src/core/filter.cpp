// FILTER: the whole-text pass, the split into parts and the rule-language helpers. The side pass
// that cleans each part is in filter_side_pass.cpp.
#include "core/filter.h"

#include <algorithm>

#include "core/comparison_form.h"
#include "core/filter_rules.h"
#include "core/text_edit.h"
#include "platform/runtime.h"

namespace vovevez {

namespace cleanup {

// The search of InStr, without building a text of the pattern for each call: the rules look for
// dozens of short literal patterns on every pass.
std::int32_t find(std::string_view pattern, std::int32_t from)
{
    if (from < 1 || static_cast<std::size_t>(from) > v.size()) {
        where = 0;
    } else if (pattern.empty()) {
        where = from;
    } else {
        const auto pos = std::string_view(v).find(pattern, static_cast<std::size_t>(from - 1));
        where = pos == std::string_view::npos ? 0 : static_cast<std::int32_t>(pos + 1);
    }
    return where;
}

bool startsWith(std::string_view pattern) { return v.compare(0, pattern.size(), pattern) == 0; }

bool endsWith(std::string_view pattern)
{
    return v.size() >= pattern.size() && v.compare(v.size() - pattern.size(), pattern.size(), pattern) == 0;
}

void blank(std::int32_t p, std::int32_t count)
{
    for (std::int32_t n = p; n < p + count; ++n)
        if (n >= 1 && n <= platform::Len(v)) v[static_cast<std::size_t>(n - 1)] = ' ';
}

void cut(std::int32_t p, std::int32_t count)
{
    if (p < 1 || p > platform::Len(v)) return;
    v.erase(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(count));
}

void insertAt(std::int32_t p, const std::string& text)
{
    if (p < 1 || p > platform::Len(v) + 1) return;
    v.insert(static_cast<std::size_t>(p - 1), text);
}

void closeUp() { delBLANKS(); }

}  // namespace cleanup

namespace {

using namespace cleanup;

// A blank between a whole number and a fraction is the gap of a mixed number: it becomes the
// comparison form's separator (a hard blank) before the blanks are closed up, so that "2 1/3"
// cleans to 2`1/3 and stays apart from the improper fraction 21/3. Further blanks of the same
// gap are closed up as usual.
void markMixedNumbers()
{
    for (std::int32_t p = 1; p <= platform::Len(v); ++p)
        if (at(p) == ' ' && isMixedNumberGap(v, p))
            v[static_cast<std::size_t>(p - 1)] = kMixedNumberSeparator;
}

bool relationBefore(std::int32_t p) { return isRelation(at(p - 1)); }

// A relation sign, "\" or "/" stands before position p.
bool barOrRelationBefore(std::int32_t p) { return isRelation(at(p - 1)) || isOneOf(at(p - 1), "\\/"); }

// The whole-text pass: each rule once, in order, over the whole incoming text.
void wholeTextPass()
{
    markMixedNumbers();

    // A "+" right after the only "\" of the text.
    if (std::count(v.begin(), v.end(), '\\') == 1) {
        const std::int32_t p = find("\\");
        if (at(p + 1) == '+') blank(p + 1);
    }
    // The number text of 1 before a letter is a coefficient 1.
    every(" 1", [](std::int32_t p) { return platform::Len(v) >= 3 && letterExcept(at(p + 2), "DR"); },
          [](std::int32_t p) { cut(p + 1); });
    // A leading zero term.
    if (startsWith("0+")) {
        blank(1, 2);
        closeUp();
    }
    if (startsWith("0-")) {
        cut(1);
        closeUp();
    }
    // A leading "-0" before another term is a zero term too: -0+3 reads 3, -0-3 reads -3.
    if (startsWith("-0") && isOneOf(at(3), "+-")) cut(1, 2);
    // A leading "+".
    if (startsWith("+") && platform::Len(v) > 1) cut(1);
    // A zero term before a relation sign; the blanks so far are closed up in any case.
    if (const std::int32_t p = find("+0"); p > 0 && isRelation(at(p + 2))) blank(p, 2);
    closeUp();
    // A zero coefficient takes its letter with it, and the letter's exponent too: a raised one
    // or one written "^{...}" would otherwise stand alone where the term was (+0x² is nothing).
    every("+0", [](std::int32_t p) { return letterExcept(at(p + 2), "RD"); },
          [](std::int32_t p) {
              blank(p, 3);
              const std::int32_t exponent = p + 3;
              std::int32_t end = 0;
              if (at(exponent) == static_cast<unsigned char>(kSuperscriptOn))
                  end = find(std::string_view(&kSuperscriptOff, 1), exponent);
              else if (at(exponent) == '^' && at(exponent + 1) == '{')
                  end = find("}", exponent);
              if (end > 0) blank(exponent, end - exponent + 1);
          });
    // The sign after a logarithm becomes a hard blank.
    for (const char* name : {"log+", "ln+"}) {
        const std::string pattern = name;
        every(pattern, [&pattern](std::int32_t p) {
            v[static_cast<std::size_t>(p - 1) + pattern.size() - 1] = kHardBlank;
            closeUp();
        });
    }
    // A zero term right after a relation sign; again closed up in any case.
    if (const std::int32_t p = find("+0"); p > 1 && relationBefore(p)) blank(p);
    closeUp();
    // A "+" opening a colour span at the start of a side (colour spans are live only while
    // Color is set).
    if (!Color.empty()) {
        every("R+", [](std::int32_t p) { return p == 1 || barOrRelationBefore(p); },
              [](std::int32_t p) {
                  blank(p + 1);
                  closeUp();
              });
    }
    // A "+" after a colour span that closes right after a relation sign or a fraction bar.
    every("D+", barOrRelationBefore, [](std::int32_t p) {
        blank(p + 1);
        closeUp();
    });
    // Zero terms inside parentheses.
    every("(+0)", [](std::int32_t p) {
        cut(p + 1);
        closeUp();
    });
    every("+0)", [](std::int32_t p) {
        blank(p, 2);
        closeUp();
    });
    // Signs of raised exponents 0 and 1.
    every(std::string{kSuperscriptOn} + "+0", [](std::int32_t p) { cut(p + 1); });
    every(std::string{kSuperscriptOn} + "+1", [](std::int32_t p) { cut(p + 1); });
    // The sign of an exponent 0.
    every("^{+0}", [](std::int32_t p) {
        blank(p + 2);
        closeUp();
    });
    // No zero before the point of a decimal, wherever the number starts: "0.5", "x=0.5",
    // "(0.5,0.25)" and "-0.84,0.84" all lose it, so every way of writing the number reads alike.
    // A whole "0" and the zeros inside a number ("10.5") stay.
    for (std::int32_t p = 1; p < platform::Len(v); ++p)
        if (at(p) == '0' && at(p + 1) == '.' && !isDigit(at(p - 1)) && at(p - 1) != '.') blank(p);
    closeUp();
    // A trailing zero term goes; a whole answer "-0" (alone or after a relation sign) is 0.
    if (endsWith("-0")) {
        const std::int32_t sign = platform::Len(v) - 1;
        if (sign == 1 || isRelation(at(sign - 1)))
            cut(sign);
        else
            cut(sign, 2);
    }
    // What the rules blanked goes; from here on the text holds no blank.
    closeUp();
}

// The side pass on one part held in `part`; an empty part stays empty.
void cleanPart(std::string& part)
{
    v = part;
    if (!v.empty()) sidePass();
    part = v;
}

// One pass of the clean-up: the whole-text pass, the split and the side pass over each part.
void cleanOnce()
{
    wholeTextPass();

    const std::int32_t bar = platform::InStr(v, "\\/\\");
    const std::int32_t equals = platform::InStr(v, "=");
    if (bar > 0) {
        // A two-line fraction "\" numerator "\/\" denominator "\": the outer "\" are dropped and
        // each line is cleaned by itself.
        const std::int32_t length = platform::Len(v);
        leftSIDE = platform::Mid(v, 2, std::max(0, bar - 2));
        rightSIDE = platform::Mid(v, bar + 3, std::max(0, length - bar - 3));
        cleanPart(leftSIDE);
        cleanPart(rightSIDE);
        v = "\\" + leftSIDE + "\\/\\" + rightSIDE + "\\";
    } else if (equals > 0 && equals < platform::Len(v)) {
        // An equation: each side of the first "=" is cleaned by itself.
        leftSIDE = platform::Left(v, equals - 1);
        rightSIDE = platform::Mid(v, equals + 1);
        cleanPart(leftSIDE);
        cleanPart(rightSIDE);
        v = leftSIDE + "=" + rightSIDE;
    } else {
        sidePass();
    }
}

}  // namespace

// One rule can leave work for an earlier one ("+0-13i" loses its "+" only after the rule for a
// leading "0-" has run), so the passes repeat until the text stays as it is: a cleaned text is
// its own clean-up, and an answer key built through FILTER matches the same answer typed. The
// rules shorten or settle the text, so a few passes reach it; the bound only keeps a text that
// the rules would turn about for ever from hanging the lesson.
void FILTER()
{
    if (v.size() <= 1) return;

    // Blanks mean nothing: a lone character with blanks around it is that character, which the
    // rules leave as it is (" +" and "+ " are the sign "+", never cut as a leading "+"), and
    // blanks alone are no text at all (never the "1" that the rules make of a text they empty).
    if (std::count_if(v.begin(), v.end(), [](char c) { return c != ' '; }) <= 1) {
        delBLANKS();
        KEEPparen.clear();
        return;
    }

    constexpr int kMostPasses = 8;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        const std::string before = v;
        cleanOnce();
        if (v == before || v.size() <= 1) break;
    }

    KEEPparen.clear();
}

}  // namespace vovevez
