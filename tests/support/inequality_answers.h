// A test-only reader of inequalities in x and of the answers that name their solutions, so that
// an answer key can be checked against the problem it answers at many values of x, in exact
// fractions. It reads what the display and comparison notations write: relation chains (x<2,
// -2<x<3, |2x-1|+4<9, 2x+3=5), the absolute-value bars (plain or between hard blanks), stacked
// fractions, "or" and "and" between two statements (the second of an "or" may leave out its x:
// x<-2or>3), the words "R"/"r" (every number), "empty" and "no" (none), a bare number or a list
// "3,-2" (those numbers), and the 29-character number-line code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/math_text_eval.h"

namespace vovevez::testing {

namespace inequality_detail {

// The relation signs, the symbol-font ones included.
inline bool isRelation(char ch) { return ch == '<' || ch == '>' || ch == '=' || ch == '\xA3' || ch == '\xB3'; }

inline bool related(const Exact& left, char relation, const Exact& right)
{
    const Exact difference = left - right;
    const bool negative = difference.num < 0, zero = difference.num == 0;
    switch (relation) {
    case '<': return negative;
    case '>': return !negative && !zero;
    case '\xA3': return negative || zero;
    case '\xB3': return !negative;
    default: return zero;
    }
}

// Splits `text` at the first "or"/"and" word; empty when it holds none.
inline std::vector<std::string> splitAt(const std::string& text, const std::string& word)
{
    const auto at = text.find(word);
    if (at == std::string::npos) return {};
    return {text.substr(0, at), text.substr(at + word.size())};
}

}  // namespace inequality_detail

// Whether a chain of relations ("a<b", "a<b<c", sides possibly with |...|) holds at x; nothing
// when a side cannot be read. Hard blanks and blanks are ignored.
inline std::optional<bool> chainHolds(const std::string& written, const Exact& x)
{
    using namespace inequality_detail;
    std::string text;
    for (char ch : written)
        if (ch != ' ' && ch != '`') text += ch;
    // Each pair of bars becomes the value of what stands between them.
    for (auto open = text.find('|'); open != std::string::npos; open = text.find('|')) {
        const auto close = text.find('|', open + 1);
        if (close == std::string::npos) return std::nullopt;
        const auto inside = exactValue(text.substr(open + 1, close - open - 1), {{'x', x}});
        if (!inside) return std::nullopt;
        const Exact magnitude = inside->num < 0 ? -*inside : *inside;
        text = text.substr(0, open) + "(" + magnitude.text() + ")" + text.substr(close + 1);
    }
    std::vector<std::string> sides{""};
    std::string relations;
    for (char ch : text) {
        if (isRelation(ch)) {
            relations += ch;
            sides.emplace_back();
        } else {
            sides.back() += ch;
        }
    }
    if (relations.empty()) return std::nullopt;
    std::vector<Exact> values;
    for (const std::string& side : sides) {
        const auto value = exactValue(side.find('\\') != std::string::npos ? "\\" + side + "\\" : side, {{'x', x}});
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    for (std::size_t n = 0; n < relations.size(); ++n)
        if (!related(values[n], relations[n], values[n + 1])) return false;
    return true;
}

// Whether x satisfies a problem statement or is named by an answer, as the header describes.
inline std::optional<bool> statementHolds(const std::string& written, const Exact& x)
{
    using namespace inequality_detail;
    std::string text;
    for (char ch : written)
        if (ch != ' ' && ch != '`') text += ch;
    if (text == "R" || text == "r") return true;
    if (text == "empty" || text == "no") return false;
    if (text.size() == 29 && text.find_first_not_of("x1234") == std::string::npos) {
        // Number-line code: position k stands for k - 15.
        std::vector<std::pair<std::int64_t, char>> marks;
        for (std::size_t k = 0; k < text.size(); ++k)
            if (text[k] != 'x') marks.emplace_back(static_cast<std::int64_t>(k) - 14, text[k]);
        const auto inside = [&](std::int64_t at, char code) {
            switch (code) {
            case '1': return related(x, '>', Exact(at));
            case '2': return related(x, '<', Exact(at));
            case '3': return related(x, '\xB3', Exact(at));
            default: return related(x, '\xA3', Exact(at));
            }
        };
        if (marks.size() == 1) return inside(marks[0].first, marks[0].second);
        if (marks.size() == 2 && (marks[0].second == '1' || marks[0].second == '3') &&
            (marks[1].second == '2' || marks[1].second == '4'))
            return inside(marks[0].first, marks[0].second) && inside(marks[1].first, marks[1].second);
        return std::nullopt;
    }
    if (const auto parts = splitAt(text, "or"); !parts.empty()) {
        const std::string second = !parts[1].empty() && isRelation(parts[1][0]) ? "x" + parts[1] : parts[1];
        const auto a = statementHolds(parts[0], x), b = statementHolds(second, x);
        if (!a || !b) return std::nullopt;
        return *a || *b;
    }
    if (const auto parts = splitAt(text, "and"); !parts.empty()) {
        const auto a = statementHolds(parts[0], x), b = statementHolds(parts[1], x);
        if (!a || !b) return std::nullopt;
        return *a && *b;
    }
    if (text.find(',') != std::string::npos) {
        bool any = false;
        std::size_t start = 0;
        for (;;) {
            const auto comma = text.find(',', start);
            const auto item = statementHolds(text.substr(start, comma - start), x);
            if (!item) return std::nullopt;
            any = any || *item;
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return any;
    }
    bool relation = false;
    for (char ch : text) relation = relation || isRelation(ch);
    return chainHolds(relation ? text : "x=" + text, x);
}

// The first half-integer from -25 to 25 where the answer and the problem disagree ("" when they
// agree everywhere), or the text that could not be read.
inline std::string firstDisagreement(const std::string& problem, const std::string& answer)
{
    for (std::int64_t twice = -50; twice <= 50; ++twice) {
        const Exact x(twice, 2);
        const auto truth = statementHolds(problem, x);
        const auto said = statementHolds(answer, x);
        if (!truth) return "unreadable problem " + problem;
        if (!said) return "unreadable answer " + answer;
        if (*truth != *said) return "x=" + x.text() + ": problem " + (*truth ? "holds" : "fails") + ", answer says " +
                                    (*said ? "yes" : "no");
    }
    return "";
}

}  // namespace vovevez::testing
