// Section 3.2: the generator's records on fixed seeds, the answers and the worked-solution lines
// checked against their formulas at random letter values, and the worked solutions on fixed
// problems and over every level and type.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "chapters/ch03/ch03.h"
#include "chapters/ch03/s02_literal_equations.h"
#include "solution_support.h"
#include "support/math_text_eval.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using LiteralEquationsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Strings = std::vector<std::string>;
using testing::Exact;

// Indexed by level - 1. The sum is 41, which is also the number of rows in the record table below,
// one for each level and type; the loops here take their upper type bound from this list, so a new
// type has to be added in both places.
const std::vector<std::int32_t> typesPerLevel = {6, 4, 12, 8, 8, 3};

// \x1E opens a raised part and \x1F closes it. The literal is split after \x1E because a hex
// escape swallows the hex digits that follow it: written in one piece, "\x1E2" would be read as a
// single escape. The table rows are split for the same reason.
const std::string sq = "\x1E" "2\x1F";
const std::string cube = "\x1E" "3\x1F";
// Pi is a single byte in the problem text, so letterValues can give it a value like any letter and
// fractionKeys can map it to its own key.
const std::string pi = "\xD5";

// The letters and numbers a level draws, as the table writes them.
std::string drawnNow()
{
    // The parts are joined with bars: number of the first letter, the four letters, the letter
    // asked for. Seed 301 gives "13|prst|w"; at levels 1 and 2 the last part is empty, so the
    // string ends in a bar, as in "1|abcd|".
    const auto& e = ch03::literalEquation;
    std::string out = platform::CStr(e.firstLetter) + "|" + e.p + e.Q + e.R + e.M + "|" + e.letter;
    // Level 6 also draws numbers, so X(1) to X(4) follow, separated by commas: "3|cdef||5,3,1,1".
    // The doubled bar is the empty letter part in front of them.
    if (level == 6)
        for (int m = 1; m <= 4; ++m) out += (m == 1 ? "|" : ",") + platform::CStr(e.X(m));
    return out;
}

// clang-format off
const Case cases[] = {
    {1, 1, 101, "12|nprs|", "nx=p", " p / n ", "\\p\\/\\n\\", ""},
    {1, 2, 102, "1|abcd|", "x+a=b", "b-a", "b-a", ""},
    {1, 3, 103, "2|bcde|", "bx+c=d", " d-c / b ", "\\d-c\\/\\b\\", ""},
    {1, 4, 104, "4|defg|", "\\x/e\\=\\f\\", "fe", "fe", ""},
    {1, 5, 105, "11|mnpr|", "\\rx/n\\=\\p\\", " pn / r ", "\\pn\\/\\r\\", ""},
    {1, 6, 106, "2|bcde|", "(b+d)x=c", " c / b+d ", "\\c\\/\\b+d\\", ""},
    {2, 1, 201, "10|kmnp|", "kx+mx=n", " n / k+m ", "\\n\\/\\k+m\\", ""},
    {2, 2, 202, "13|prst|", "px=s-rx", " s / p+r ", "\\s\\/\\p+r\\", ""},
    {2, 3, 203, "10|kmnp|", "kx+p=n-mx", " n-p / k+m ", "\\n-p\\/\\k+m\\", ""},
    {2, 4, 204, "2|bcde|", "b(x+e)=d(c+x)", " dc-be / b-d ", "\\dc-be\\/\\b-d\\", ""},
    {3, 1, 301, "13|prst|w", "A=Lw", "A/L", "\\A\\/\\L\\", ""},
    {3, 2, 302, "9|jkmn|m", "F=ma", "F/a", "\\F\\/\\a\\", ""},
    {3, 3, 303, "4|defg|P", "i=Prt", "i/rt", "\\i\\/\\rt\\", ""},
    {3, 4, 304, "13|prst|c\x1E" "2\x1F", "E=mc\x1E" "2\x1F", "E/m", "\\E\\/\\m\\", ""},
    {3, 5, 305, "4|defg|r", "A=P+Prt", "A-P/Pt", "\\A-P\\/\\Pt\\", ""},
    {3, 6, 306, "8|hjkm|w", "P=2L+2w", "P-2L/2", "\\P-2L\\/\\2\\", ""},
    {3, 7, 307, "7|ghjk|a\x1E" "2\x1F", "a\x1E" "2\x1F+b\x1E" "2\x1F=c\x1E" "2\x1F",
     "c\x1E" "2\x1F-b\x1E" "2\x1F", "c^{2}-b^{2}", ""},
    {3, 8, 308, "4|defg|r\x1E" "2\x1F", "A=\xD5r\x1E" "2\x1F", "A/\xD5", "\\A\\/\\\xD5\\", ""},
    {3, 9, 309, "11|mnpr|x", "y=mx+b", "y-b/m", "\\y-b\\/\\m\\", ""},
    {3, 10, 310, "3|cdef|n", "L=a+(n-1)d", "L-a+d/d", "\\L-a+d\\/\\d\\", ""},
    {3, 11, 311, "8|hjkm|d", "L=a+(n-1)d", "L-a/n-1", "\\L-a\\/\\n-1\\", ""},
    {3, 12, 312, "12|nprs|n", "\\S=\\n(a+L)/2\\", "2S/a+L", "\\2S\\/\\a+L\\", ""},
    {4, 1, 401, "10|kmnp|P", "A=P+Prt", "A/1+rt", "\\A\\/\\1+rt\\", ""},
    {4, 2, 402, "10|kmnp|m", "T=fm-gm", "T/f-g", "\\T\\/\\f-g\\", ""},
    {4, 3, 403, "12|nprs|S", "a=S-Sr", "a/1-r", "\\a\\/\\1-r\\", ""},
    {4, 4, 404, "2|bcde|w", "S=2(Lw+Lh+wh)", "S-2Lh/2L+2h", "\\S-2Lh\\/\\2L+2h\\", ""},
    {4, 5, 405, "2|bcde|I", "E=IR+Inr", "E/R+nr", "\\E\\/\\R+nr\\", ""},
    {4, 6, 406, "13|prst|r", "\\S=\\a-Lr/1-r\\", "S-a/S-L", "\\S-a\\/\\S-L\\", ""},
    {4, 7, 407, "9|jkmn|a", "\\S=\\n(a+L)/2\\", "2S-nL/n", "\\2S-nL\\/\\n\\", ""},
    {4, 8, 408, "8|hjkm|L", "\\S=\\n(a+L)/2\\", "2S-na/n", "\\2S-na\\/\\n\\", ""},
    {5, 1, 501, "14|rstu|b", "\\A=\\1/2\\h(a+b)\\", "2A-ha/h", "\\2A-ha\\/\\h\\", ""},
    {5, 2, 502, "2|bcde|a", "\\A=\\1/2\\h(a+b)\\", "2A-hb/h", "\\2A-hb\\/\\h\\", ""},
    {5, 3, 503, "13|prst|F", "\\C=\\5/9\\(F-32)\\", "9C+160/5", "\\9C+160\\/\\5\\", ""},
    {5, 4, 504, "8|hjkm|C", "\\F=\\9/5\\C+32\\", "5F-160/9", "\\5F-160\\/\\9\\", ""},
    {5, 5, 505, "8|hjkm|r\x1E" "3\x1F", "\\V=\\4/3\\\xD5r\x1E" "3\x1F\\", "3V/4\xD5", "\\3V\\/\\4\xD5\\", ""},
    {5, 6, 506, "7|ghjk|c", "\\A=\\1/2\\h(c-d)\\", "2A+hd/h", "\\2A+hd\\/\\h\\", ""},
    {5, 7, 507, "7|ghjk|n", "\\a=\\(n-2)180/n\\", "-360/a-180", "\\-360\\/\\a-180\\", ""},
    {5, 8, 508, "2|bcde|a", "\\H=\\2ab/a+b\\", "Hb/2b-H", "\\Hb\\/\\2b-H\\", ""},
    {6, 1, 601, "4|defg||1,4,0,0", "\\x/d\\+\\x/e\\=1\\", " de / e+d ", "\\de\\/\\e+d\\", ""},
    {6, 2, 602, "3|cdef||5,3,1,1", "\\5/x+c\\=\\3/x+d\\", " 3c-5d / 2 ", "\\3c-5d\\/\\2\\", ""},
    {6, 3, 603, "11|mnpr||2,5,1,1", "\\x+m/2\\=\\x+n/5\\", " 5m-2n / -3 ", "\\5m-2n\\/\\-3\\", ""},
};
// clang-format on

TEST_F(LiteralEquationsTest, EveryLevelAndTypeOnFixedSeeds)
{
    // The lambda runs as an extra check on a record: these answers are made of letters, so CPTval,
    // unlike CPT, has to stay empty.
    expectRecords(a302, cases, drawnNow, [](const Case&) { EXPECT_EQ(CPTval, ""); });
}

// Checks the settings a build leaves behind besides the problem itself. Where a power is asked
// for, the instruction names the power as a whole, c squared or r cubed, and not the bare letter.
TEST_F(LiteralEquationsTest, LevelsTypesChoosersAndInstructions)
{
    const struct {
        std::int32_t level, type;
        const char* chooser;
        std::string instructions;
    } rows[] = {
        {1, 3, "In Order", "Solve the literal equation for x."},
        {2, 4, "In Order", "Solve the literal equation for x."},
        {3, 4, "Random", "Solve the formula for c" + sq},
        {3, 5, "Random", "Solve the formula for r"},
        {4, 8, "Random", "Solve the formula for L"},
        {5, 5, "Random", "Solve the formula for r" + cube},
        {6, 2, "Random", "Solve the literal equation for x."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << r.level << " type " << r.type);
        build(a302, r.level, r.type, 17);
        EXPECT_EQ(TOPlevel, 6);
        // The maximum type belongs to the level just built, so it has to agree with typesPerLevel,
        // which the sweeping tests rely on to reach the last type and not go past it.
        EXPECT_EQ(maxTIPE, typesPerLevel[r.level - 1]);
        EXPECT_EQ(RotateWord, r.chooser);
        EXPECT_EQ(INSTRUCTIONS, r.instructions);
    }
    // A level above the last one is brought back to 6 by the build. The test of a level outside
    // the section therefore has to set the level by hand.
    build(a302, 7, 1, 3);
    EXPECT_EQ(level, 6);
}

TEST_F(LiteralEquationsTest, LettersAreFourConsecutiveOfTheTable)
{
    // The table leaves out i, l, o and q, so the letters are consecutive in this string and not in
    // the alphabet: h is followed by j, and k by m.
    const std::string table = "abcdefghjkmnprstuv";
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // Even seeds build level 1 and odd seeds level 2, so the 300 seeds are shared equally
        // between the two.
        build(a302, 1 + static_cast<std::int32_t>(seed % 2), 1, seed);
        const auto& e = ch03::literalEquation;
        const auto at = table.find(e.p);
        ASSERT_NE(at, std::string::npos);
        // Index 13 is r, which gives "rstu", the set numbered 14 in the record table, where
        // counting starts at 1. A later start would fail here even though "stuv" still fits in the
        // string.
        EXPECT_LE(at, 13u);
        EXPECT_EQ(e.Q + e.R + e.M, table.substr(at + 1, 3));
    }
}

// The comparison forms a problem accepts: CPT and the ALT entries.
Strings acceptedForms()
{
    // CPT comes first, then the ALT entries in order of their number. Empty entries are skipped
    // wherever they stand, so a gap between two used ones does no harm.
    Strings forms{CPT};
    for (int n = 1; n <= 9; ++n)
        if (!ALT(n).empty()) forms.push_back(ALT(n));
    return forms;
}

// The keys that type a comparison form: a two-line fraction as numerator, Down, denominator.
std::string keysOf(const std::string& form)
{
    // The bar is found by the backslash that closes the numerator, the slash, and the backslash
    // that opens the denominator. A form without it, such as "b-a", is typed as it stands.
    const auto bar = form.find("\\/\\");
    if (bar == std::string::npos) return form;
    return form.substr(1, bar - 1) + "{down}" + form.substr(bar + 3, form.size() - bar - 4);
}

TEST_F(LiteralEquationsTest, AcceptedFormsTypedByAStudent)
{
    build(a302, 2, 4, 204);
    // Copied before the loop, which builds the problem again for each form. The eight forms are
    // the two orders of dc times the two orders of be, first as dc-be over b-d and then with both
    // lines negated.
    const Strings forms = acceptedForms();
    EXPECT_EQ(forms, (Strings{"\\dc-be\\/\\b-d\\", "\\cd-be\\/\\b-d\\", "\\dc-eb\\/\\b-d\\", "\\cd-eb\\/\\b-d\\",
                              "\\be-dc\\/\\d-b\\", "\\be-cd\\/\\d-b\\", "\\eb-dc\\/\\d-b\\", "\\eb-cd\\/\\d-b\\"}));
    for (const std::string& form : forms) {
        build(a302, 2, 4, 204);
        EXPECT_EQ(testing::typedVerdict(keysOf(form)), "right") << form;
    }
    build(a302, 2, 4, 204);
    // Turning round the denominator alone changes the sign of the value, so this must not pass
    // along with the forms that turn both lines round.
    EXPECT_EQ(testing::typedVerdict("dc-be{down}d-b"), "wrong");

    // Keys are typed as a student would: {down} leaves a numerator for the denominator, and after
    // {up} it comes back from the raised position. The rows depend on the letters drawn by their
    // seed, so seed and keys have to be changed together.
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        const char* keys;
        const char* verdict;
    } cases[] = {
        {1, 4, 104, "fe", "right"},
        {1, 4, 104, "ef", "right"},
        {1, 4, 104, "f{dot}e", "right"},  // the times key between the factors
        {1, 4, 104, "f+e", "wrong"},
        {1, 5, 105, "np{down}r", "right"},
        {3, 7, 307, "c{up}2{down}-b{up}2{down}", "right"},  // c squared, minus, b squared
        {3, 7, 307, "-b{up}2{down}+c{up}2{down}", "right"},
        {3, 7, 307, "b{up}2{down}-c{up}2{down}", "wrong"},
        {3, 4, 304, "E{down}m", "right"},
        {3, 8, 308, "A{down}{pi}", "right"},
        {5, 5, 505, "3V{down}4{pi}", "right"},
        {5, 3, 503, "9C+160{down}5", "right"},
        {5, 3, 503, "9C+180{down}5", "wrong"},
        {6, 1, 601, "ed{down}d+e", "right"},
        {6, 3, 603, "2n-5m{down}3", "right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type << ": " << c.keys);
        build(a302, c.level, c.type, c.seed);
        EXPECT_EQ(testing::typedVerdict(c.keys), c.verdict);
    }
}

// ---- Formulas, answers and lines at random letter values -------------------------------------

// Distinct odd primes for every letter (and pi), drawn anew for each set: no sum, difference or
// double that a formula divides by comes out 0.
std::map<char, Exact> letterValues(std::uint64_t draw)
{
    // There are 61 primes here for 52 letters (25 small ones, 26 capitals and pi), so the pool
    // cannot run out while values are handed out. Adding letters beyond 61 would make the
    // remainder below divide by zero.
    static const std::int64_t primes[] = {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71,
                                          73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
                                          157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233,
                                          239, 241, 251, 257, 263, 269, 271, 277, 281, 283, 293};
    std::vector<std::int64_t> pool(std::begin(primes), std::end(primes));
    // A linear congruential generator on 64 bits, where overflow of the unsigned type wraps by
    // definition. The same draw gives the same values on any run, so a failure can be repeated
    // from its seed.
    std::uint64_t state = draw * 6364136223846793005ULL + 1442695040888963407ULL;
    std::map<char, Exact> values;
    // The small x is left out: where it is the unknown, holdsWith gives it the value of the
    // answer.
    const std::string letters = "abcdefghijklmnopqrstuvwyzABCDEFGHIJKLMNOPQRSTUVWXYZ\xD5";
    for (char letter : letters) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The high bits are used because the low bits of a generator with a power of two as
        // modulus repeat after short periods.
        const auto at = static_cast<std::size_t>((state >> 33) % pool.size());
        values[letter] = Exact(pool[at]);
        // Taking the prime out of the pool is what keeps the values distinct; with two equal
        // letters a denominator such as b-d would be 0.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return values;
}

// `text` with every occurrence of `unit` (a letter or a letter with its raised power) read as
// the one letter '#'.
std::string withUnit(std::string text, const std::string& unit)
{
    if (unit.size() == 1) return text;
    for (auto at = text.find(unit); at != std::string::npos; at = text.find(unit)) text.replace(at, unit.size(), "#");
    return text;
}

// Whether the equation holds when the unknown `unit` has the value of `answer`.
bool holdsWith(const std::string& equation, const std::string& unit, const std::string& answer,
               std::map<char, Exact> values)
{
    // The answer is evaluated first, with the drawn values, and its result then takes the place of
    // the unknown. The map is a copy, so the caller can use the same values for the next form or
    // line.
    const auto value = testing::exactValue(answer, values);
    if (!value) return false;
    values[unit.size() == 1 ? unit[0] : '#'] = *value;
    // Both sides are compared as exact values, so no tolerance is needed. An answer or equation
    // that cannot be evaluated counts as not holding, which makes a malformed line fail the test
    // instead of slipping through.
    const auto sides = testing::exactSides(withUnit(equation, unit), values);
    return sides && sides->first == sides->second;
}

// Substitutes the answer into the problem and into the lines of its worked solution: a step that
// changes the solution of the equation shows up as a line that no longer holds.
TEST_F(LiteralEquationsTest, AnswersAndEveryLineHoldAtRandomLetterValues)
{
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = 1; type <= typesPerLevel[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                build(a302, lvl, type, seed);
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM);
                // In the formulas of levels 3 to 5 the unknown is the letter the record names,
                // possibly with its power; at the other levels it is x.
                const std::string unit = lvl >= 3 && lvl <= 5 ? ch03::literalEquation.letter : "x";
                const auto steps = ch03::literalSolutionSteps();
                ASSERT_FALSE(steps.empty());
                for (std::uint64_t draw = 1; draw <= 3; ++draw) {
                    // Seed 1 uses draws 11 to 13 and seed 40 uses 401 to 403, so no two problems
                    // of the same type share a set of values.
                    const auto values = letterValues(seed * 10 + draw);
                    for (const std::string& form : acceptedForms())
                        EXPECT_TRUE(holdsWith(PROBLEM, unit, form, values)) << form;
                    for (const auto& step : steps) {
                        // Colour codes are taken out first, because their letters would otherwise
                        // be read as factors of the equation.
                        const std::string line = step.colour ? testing::withoutColourSpans(step.line) : step.line;
                        // A line without an equals sign states nothing that could be checked by
                        // substitution.
                        if (line.find('=') == std::string::npos) continue;
                        EXPECT_TRUE(holdsWith(line, unit, CPT, values)) << line;
                    }
                }
                // The last line isolates the letter asked for on one side.
                std::string last;
                // Without backslashes and blanks, the last line can be split at its equals sign
                // and compared with the unit as plain text.
                for (char ch : steps.back().line)
                    if (ch != '\\' && ch != ' ') last += ch;
                const auto equals = last.find('=');
                ASSERT_NE(equals, std::string::npos);
                // The unknown may stand on either side: dividing A-P=Prt by Pt leaves r on the
                // right, while transposing in x+a=b leaves x on the left.
                EXPECT_TRUE(last.substr(0, equals) == unit || last.substr(equals + 1) == unit) << last;
            }
        }
    }
}

// A counter-check on holdsWith: if it accepted these, its passing in the test above would prove
// nothing.
TEST_F(LiteralEquationsTest, TheFormerLinesAndAnswersFailTheSameCheck)
{
    // The lines and keys the mended rows used to have: 5 times 32 taken as 180, 3V over pi alone,
    // and only the left side multiplied by the common denominator.
    const auto values = letterValues(7);
    // Multiplying C=5/9(F-32) by 9 gives 9C=5F-160, so F is 9C+160 over 5. With 180 in place of
    // 160 the two sides differ whatever value C has.
    EXPECT_FALSE(holdsWith("\\C=\\5/9\\(F-32)\\", "F", "\\9C+180\\/\\5\\", values));
    EXPECT_FALSE(holdsWith("\\F=\\9/5\\C+32\\", "C", "\\5F-180\\/\\9\\", values));
    EXPECT_FALSE(holdsWith("\\3V/" + pi + "\\=\\r" + cube + "\\", "r" + cube, "\\3V\\/\\4" + pi + "\\", values));
    // With x = 2hj/(j+h) the left side is jx+hx = 2hj, which is not 2 for the primes used. The
    // line after it has 2(hj) on the right as well and therefore holds.
    EXPECT_FALSE(holdsWith("\\hjx/h\\+\\hjx/j\\=2\\", "x", "\\2hj\\/\\j+h\\", values));
    EXPECT_TRUE(holdsWith("\\(hj)x/h\\+\\(hj)x/j\\=2(hj)\\", "x", "\\2hj\\/\\j+h\\", values));
}

// ---- The same solved fraction in the forms a careful teacher accepts --------------------------

// The terms of one line of a fraction with their signs: "S-2Lh" gives {+, S}, {-, 2Lh}; a sign
// inside brackets stays with its term.
std::vector<std::pair<char, std::string>> termsOf(const std::string& line)
{
    std::vector<std::pair<char, std::string>> terms;
    int depth = 0;
    for (char ch : line) {
        // Signs split terms only at depth 0, so "5(F-32)" is one term with a plus sign, not two.
        depth += ch == '(' ? 1 : ch == ')' ? -1 : 0;
        if (depth == 0 && (ch == '+' || ch == '-')) {
            terms.push_back({ch, ""});
            continue;
        }
        // A line that does not begin with a sign gets a plus for its first term. With a leading
        // sign, as in "-360", the term has already been opened by the branch above.
        if (terms.empty()) terms.push_back({'+', ""});
        terms.back().second += ch;
    }
    return terms;
}

// The line times -1, as a student writes it: the terms that turn positive first.
std::string negated(const std::string& line)
{
    // Terms with a minus go to first and lose it, the others go to rest and gain one: "S-2Lh"
    // becomes "2Lh-S", and "L-a+d" becomes "a-L-d". With no minus in the line the result starts
    // with one, as "a+b" gives "-a-b".
    std::string first, rest;
    for (const auto& [sign, body] : termsOf(line)) {
        if (sign == '-') first += (first.empty() ? "" : "+") + body;
        else rest += "-" + body;
    }
    return first + rest;
}

// True for a minus outside brackets, and that includes a leading one: "-360" counts although it is
// a single term, while "5(F-32)" does not.
bool holdsADifference(const std::string& line)
{
    for (const auto& [sign, body] : termsOf(line))
        if (sign == '-') return true;
    return false;
}

// The line with the common whole-number factor of its terms' coefficients taken out ("5F-160"
// gives "5(F-32)"); empty when the line is one term or its coefficients have none above 1.
std::string commonFactorOut(const std::string& line)
{
    const auto terms = termsOf(line);
    if (terms.size() < 2) return "";
    std::vector<std::pair<std::int64_t, std::string>> split;  // coefficient, the letters after it
    // Starting from 0 works because gcd(0, n) is n, so the first coefficient sets the value. For
    // "5F-160" it goes from 0 to 5 and stays 5 after -160, since std::gcd works with absolute
    // values.
    std::int64_t common = 0;
    for (const auto& [sign, body] : terms) {
        std::size_t digits = 0;
        while (digits < body.size() && std::isdigit(static_cast<unsigned char>(body[digits]))) ++digits;
        // A term without digits has the coefficient 1, which brings the common factor down to 1:
        // "S-2Lh" therefore gives an empty result.
        const std::int64_t coefficient = digits ? std::stoll(body.substr(0, digits)) : 1;
        split.push_back({sign == '-' ? -coefficient : coefficient, body.substr(digits)});
        common = std::gcd(common, coefficient);
    }
    if (common < 2) return "";
    std::string inside;
    for (const auto& [coefficient, letters] : split) {
        const std::int64_t rest = coefficient / common;
        std::string term = std::to_string(rest);
        // A 1 in front of letters is not written, but a term that is just a number keeps it. In
        // "5F-160" the quotients are 1 and -32: the first is written "F", the second "-32".
        if (!letters.empty() && (rest == 1 || rest == -1)) term = rest < 0 ? "-" : "";
        // A negative quotient brings its own sign, so a plus is added only between terms and
        // before a positive one.
        if (!inside.empty() && rest > 0) inside += "+";
        inside += term + letters;
    }
    return std::to_string(common) + "(" + inside + ")";
}

// The keys that type a two-line fraction: numerator, Down, denominator; pi by its key.
std::string fractionKeys(const std::string& top, const std::string& bottom)
{
    std::string keys;
    // The byte \x01 marks the place between the two lines, so that a single pass can turn both it
    // and pi into named keys.
    for (char ch : top + "\x01" + bottom)
        keys += ch == '\x01' ? std::string("{down}") : ch == '\xD5' ? std::string("{pi}") : std::string(1, ch);
    return keys;
}

// Derives equivalent fractions from the stored answer, instead of listing them by hand, and types
// them for many seeds. Each new form is first checked by value, so that a mistake in the helpers
// above is not taken for a wrong verdict.
TEST_F(LiteralEquationsTest, EquivalentFormsOfTheSolvedFractionAreRight)
{
    int negatedForms = 0, factoredForms = 0;
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = 1; type <= typesPerLevel[lvl - 1]; ++type) {
            for (std::uint64_t seed = 1; seed <= 30; ++seed) {
                build(a302, lvl, type, seed);
                // A copy, because the verdict lambda builds the problem again while the key is
                // still needed for comparison.
                const std::string key = CPT;
                SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << type << " seed " << seed << ": "
                                                  << PROBLEM << " key " << key);
                const auto bar = key.find("\\/\\");
                // Answers that are not two-line fractions, such as "b-a" or "fe", have no separate
                // lines to negate or factor.
                if (bar == std::string::npos) continue;
                const std::string top = key.substr(1, bar - 1), bottom = key.substr(bar + 3, key.size() - bar - 4);

                // Each form typed against the problem built afresh; its value is the key's at
                // several sets of letter values, the wrong one's never.
                const auto verdict = [&](const std::string& up, const std::string& down) {
                    build(a302, lvl, type, seed);
                    return testing::typedVerdict(fractionKeys(up, down));
                };
                const auto sameValue = [&](const std::string& up, const std::string& down) {
                    for (std::uint64_t draw = 1; draw <= 3; ++draw) {
                        const auto values = letterValues(seed * 10 + draw);
                        const auto form = testing::exactValue("\\" + up + "\\/\\" + down + "\\", values);
                        const auto answer = testing::exactValue(key, values);
                        // One set of values where the forms differ, or cannot be evaluated, is
                        // enough to reject them; equality has to hold for all three.
                        if (!form || !answer || !(*form == *answer)) return false;
                    }
                    return true;
                };
                // Problems without a minus in either line, such as p over n, are left out here;
                // typing both lines with a leading minus is not something this test asks for.
                if (holdsADifference(top) || holdsADifference(bottom)) {
                    ++negatedForms;
                    ASSERT_TRUE(sameValue(negated(top), negated(bottom)));
                    EXPECT_EQ(verdict(negated(top), negated(bottom)), "right")
                        << negated(top) << " over " << negated(bottom);
                    // Only one line negated: the value's opposite, wrong.
                    ASSERT_FALSE(sameValue(negated(top), bottom));
                    EXPECT_EQ(verdict(negated(top), bottom), "wrong") << negated(top) << " over " << bottom;
                    EXPECT_EQ(verdict(top, negated(bottom)), "wrong") << top << " over " << negated(bottom);
                }
                // One line is factored at a time, with the other left as it is in the key. An
                // empty result means there was nothing to factor, and that pair is skipped.
                for (const auto& [up, down] : {std::pair{commonFactorOut(top), bottom},
                                               std::pair{top, commonFactorOut(bottom)}}) {
                    if (up.empty() || down.empty()) continue;
                    ++factoredForms;
                    ASSERT_TRUE(sameValue(up, down));
                    EXPECT_EQ(verdict(up, down), "right") << up << " over " << down;
                    // A factored line may still stand over or under a difference: S-2Lh over
                    // 2(L+h) negates to 2Lh-S over -2(L+h). For 5(F-32) over 9 no minus is left
                    // outside the brackets, so there is no further form.
                    if (holdsADifference(up) || holdsADifference(down))
                        EXPECT_EQ(verdict(negated(up), negated(down)), "right")
                            << negated(up) << " over " << negated(down);
                }
            }
        }
    }
    // Neither kind of form was passed over: the loop met both, at many problems.
    EXPECT_GT(negatedForms, 300);
    // Without these lower bounds the test would also pass if the helpers found no minus signs or
    // common factors at all.
    EXPECT_GT(factoredForms, 50);
}

TEST_F(LiteralEquationsTest, TheReportedFormsAreRight)
{
    // (a-S)/(L-S) for (S-a)/(S-L), and 5(F-32)/9 for (5F-160)/9.
    const struct {
        // In 5(F-160) the 5 has been taken out of 5F but not out of 160: multiplied out it gives
        // 5F-800, hence wrong. For -360 over a-180, both signs turned give 360 over 180-a.
        std::int32_t level, type;
        const char* keys;
        const char* verdict;
    } cases[] = {
        {4, 6, "a-S{down}L-S", "right"},
        {4, 6, "a-S{down}S-L", "wrong"},
        {5, 4, "5(F-32){down}9", "right"},
        {5, 4, "160-5F{down}-9", "right"},
        {5, 4, "5(F-160){down}9", "wrong"},
        {5, 7, "360{down}180-a", "right"},
        {4, 4, "S-2Lh{down}2(L+h)", "right"},
        {3, 11, "a-L{down}1-n", "right"},
    };
    for (const auto& c : cases) {
        // One seed serves these rows because their keys use the formula's own letters, not drawn
        // ones: seed 504 draws hjkm, yet the problem is written in F and C.
        build(a302, c.level, c.type, 1);
        EXPECT_EQ(testing::typedVerdict(c.keys), c.verdict) << "level " << c.level << " type " << c.type << ": " << c.keys;
    }
}

// ---- Worked solutions ------------------------------------------------------------------------

struct SolutionCase {
    std::int32_t level, type;
    std::uint64_t seed;
    // The text rows expected in the solution box. Raised digits appear as plain ones, so a squared
    // reads "a2", and a two-line fraction is spread over separate rows for its numerator and
    // denominator.
    Strings rows;
    // The expected messages in order. There can be fewer of them than equation lines, since a line
    // may be printed without an explanation of its own.
    Strings steps;
};

// The leading blank is part of the message text as it is compared, as in the other messages.
const std::string simplify = " Simplify.";

// clang-format off
const SolutionCase solutions[] = {
    {1, 2, 102, {"x+a=b", "x+a=b", "x=b-a"},
     {" The x term is not alone on the left side. Transpose a.", " The a changes sign."}},
    // A line printed without an explanation, then the next one with it.
    {2, 2, 202, {"px=s-rx", "px+rx=s", "(p+r)x=s", "(p+r)x s", "(p+r) (p+r)", "=", "x=", "s", "p+r"},
     {" Two terms have x. Transpose the x term from the right side to the left. Factor out the x.",
      " Divide both sides by (p+r)", simplify}},
    {3, 3, 303, {"i=Prt", "i Prt", "rt rt", "=", "i", "rt", "= P"},
     {" Divide both sides by rt the coefficient of P.", simplify}},
    {3, 5, 305, {"A=P+Prt", "A-P=Prt", "A-P Prt", "Pt Pt", "=", "A-P", "Pt", "= r"},
     {" Transpose the P.", " Divide both sides by Pt the coefficient of r.", simplify}},
    {3, 7, 307, {"a2+b2=c2", "a2=c2-b2"}, {" Transpose the b" + sq}},
    {5, 3, 503,
     {"C= (F-32)", "5", "9", "9C=5(F-32)", "9C=5F-160", "9C+160=5F", "9C+160 5F", "5 5", "=", "9C+160", "5", "= F"},
     {" Multiply both sides by 9.", " Distribute the 5.", " Transpose the -160.", " Divide by 5 the coefficient of F.",
      simplify}},
    {5, 4, 504,
     {"F= C+32", "9", "5", "5F= C+5(32)", "5(9)", "5", "5F=9C+160", "5F-160=9C", "5F-160 9C", "9 9", "=",
      "5F-160", "9", "= C"},
     {" Multiply both sides by 5.", simplify, " Transpose the +160.", " Divide by 9 the coefficient of C.", simplify}},
    {5, 5, 505,
     {"V= " + pi + "r3", "4", "3", "3V=4" + pi + "r3", "3V 4" + pi + "r3", "4" + pi + " 4" + pi, "=", "3V",
      "4" + pi, "= r3"},
     {" Multiply both sides by 3.", " Divide both sides by 4" + pi + ".", simplify}},
    {6, 1, 601,
     {"x x", "d e", "+ =1", "(de)x (de)x", "d e", "+ =(de)", "ex+dx=de", "(e+d)x=de", "(e+d)x de",
      "(e+d) (e+d)", "=", "x=", "de", "e+d"},
     {" Clear the denominators. Multiply with the LCD=(de)", " Cancel the denominators.", " Factor out the x.",
      " Divide both sides by (e+d)", simplify}},
    {6, 2, 602,
     {"5 3", "x+c x+d", "=", "5(x+d)=3(x+c)", "5x+5d=3x+3c", "5x-3x=3c-5d", "2x=3c-5d", "2x 3c-5d", "2 2", "=",
      "x=", "3c-5d", "2"},
     {" Cross multiply the proportion.",
      " Collect the x terms on the left side and the terms without x on the right.", "Combine the x terms.",
      " Divide both sides by  2.", simplify}},
};
// clang-format on

TEST_F(LiteralEquationsTest, WorkedSolutionsOnFixedProblems)
{
    for (const auto& c : solutions) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " type " << c.type);
        build(a302, c.level, c.type, c.seed);
        play(howtoa302);
        EXPECT_EQ(boxRows(), c.rows);
        EXPECT_EQ(messages(), c.steps);
        // After the last step the button that starts the solution has to be hidden, and nothing
        // may have been drawn beyond the box.
        EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
        EXPECT_EQ(drawnOutsideTheBox(), "");
    }
}

TEST_F(LiteralEquationsTest, LevelOneTypeOneDrawsItsFirstLineAsTheProblem)
{
    build(a302, 1, 1, 101);
    // The statement has to be checked before playing, because for this type the solution itself
    // overwrites PROBLEM with the divided equation.
    ASSERT_EQ(PROBLEM, "nx=p");
    play(howtoa302);
    EXPECT_EQ(PROBLEM, "\\nx/n\\=\\p/n\\");
    // Drawn in the problem statement's blue; the answer line after it in black.
    EXPECT_EQ(runOf("nx").color, 16711680);
    EXPECT_EQ(runOf("x=").color, 0);
    EXPECT_EQ(messages(), (Strings{" Only one term has x. Divide both sides by the coefficient of x, n", simplify}));
}

TEST_F(LiteralEquationsTest, ColouredLettersAreDrawn)
{
    // "Rg" and "Rb" are colour codes of the problem box: a coloured letter never follows the
    // colour mark directly. The message box draws "=" with a blank after it.
    for (const char* letter : {"b", "g", "r"}) {
        SCOPED_TRACE(letter);
        // The search runs until the first drawn letter is the wanted one. A result of 0 stands for
        // no such seed, which is why it is ruled out before the problem is built.
        const auto typeTwo = seedWhere(a302, 1, 2, [letter] { return ch03::literalEquation.p == letter; });
        ASSERT_NE(typeTwo, 0u);
        build(a302, 1, 2, typeTwo);
        play(howtoa302);
        // Row 0 is the equation as given; row 1 repeats it with the term to be transposed, and
        // here the drawn letter has to be readable in the text and not taken for a colour code.
        EXPECT_EQ(boxRows()[1], "x+" + std::string(letter) + "=" + ch03::literalEquation.Q);

        const auto fractions = seedWhere(a302, 6, 1, [letter] { return ch03::literalEquation.p == letter; });
        ASSERT_NE(fractions, 0u);
        build(a302, 6, 1, fractions);
        play(howtoa302);
        const std::string product = "(" + std::string(letter) + ch03::literalEquation.Q + ")";
        // Row 3 holds the common denominator put in front of both numerators, for example "(de)x
        // (de)x" for the letters d and e.
        EXPECT_EQ(boxRows()[3], product + "x " + product + "x");
        EXPECT_NE(steps[0].message.find("LCD= " + product), std::string::npos) << steps[0].message;
    }
}

// Ties the two outputs together: the lines checked by substitution come from literalSolutionSteps,
// so that check says something about the played solution only if both give the same explanations.
TEST_F(LiteralEquationsTest, ThePlayedStepsAreTheListedSteps)
{
    for (std::int32_t lvl = 1; lvl <= 6; ++lvl) {
        for (std::int32_t type = 1; type <= typesPerLevel[lvl - 1]; ++type) {
            build(a302, lvl, type, 31);
            Strings listed;
            // Steps without an explanation are lines printed along with the next one and produce
            // no message, so they are left out of the list.
            for (const auto& step : ch03::literalSolutionSteps())
                if (step.explained) listed.push_back(step.explanation);
            play(howtoa302);
            EXPECT_EQ(messages(), listed) << "level " << lvl << " type " << type;
        }
    }
}

TEST_F(LiteralEquationsTest, ALevelOutsideTheSectionOnlyHidesTheButton)
{
    // Set directly, because a build would bring 7 back to 6 and the solution would then find a
    // valid level.
    level = 7;
    play(howtoa302);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(LiteralEquationsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    sweep(a302, howtoa302, typesPerLevel, solutionSeeds(15));
}

TEST_F(LiteralEquationsTest, Screenshots)
{
    // The directory is made before the first picture is saved; create_directories does not object
    // when it already exists.
    std::filesystem::create_directories("/tmp/shots");
    build(a302, 4, 6, 406);
    onStep = [&](std::size_t step) {
        if (step == 3) saveShots("s302_level4_type6_mid");
    };
    play(howtoa302);
    // The hook is cleared once the mid-solution picture has been taken, so it is not called again
    // for a later play.
    onStep = nullptr;
    saveShots("s302_level4_type6_end");
    EXPECT_TRUE(std::filesystem::exists("/tmp/shots/s302_level4_type6_end_pbox.png"));
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(LiteralEquationsTest, AnswersInTheNotationsStudentsWrite)
{
    // With a slash on a single line the usual precedence applies, so brackets decide: "j/k+h" is
    // j/k plus h, and "9C/5+160" leaves the 160 undivided. The two-line form with {down} needs no
    // brackets, since each line is a group by itself.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "j/h", "right"},
        {1, 1, 1, "h/j", "wrong"},
        {1, 3, 1, "(k-j)/h", "right"},
        {1, 3, 1, "(-j+k)/h", "right"},
        {1, 3, 1, "k-j/h", "wrong"},  // k minus j/h
        {1, 6, 1, "j/(k+h)", "right"},
        {1, 6, 1, "j/k+h", "wrong"},
        {3, 3, 1, "i/(rt)", "right"},
        {3, 3, 1, "i/(tr)", "right"},
        {3, 3, 1, "i/rt", "wrong"},  // i/r times t, or i over rt: no telling
        {3, 7, 1, "-b{up}2{down}+c{up}2", "right"},
        {3, 7, 1, "b{up}2{down}-c{up}2", "wrong"},
        {5, 3, 1, "(160+9C)/5", "right"},
        {5, 3, 1, "9C+160{down}5", "right"},
        {5, 3, 1, "9C/5+160", "wrong"},
        {6, 1, 1, "2jh{down}h+j", "right"},
        {6, 2, 1, "(2j-5h)/3", "right"},
        {6, 2, 1, "(5h-2j)/3", "wrong"},  // a sign slip
    };
    testing::expectNotationVerdicts(a302, cases);
}

// The letter solved for may be named before the answer; another letter may not.
TEST_F(LiteralEquationsTest, TheAskedUnknownNamedBeforeTheValue)
{
    // Two things are tested apart: "x=h/j" names the right letter with the fraction upside down,
    // while "h=j/x" is a true rearrangement of hx=j that solves for the wrong letter. Either one
    // makes the answer wrong.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "x=j/h", "right"},
        {1, 1, 1, "j/h=x", "right"},
        {1, 1, 1, "h=j/x", "wrong"},
        {1, 1, 1, "x=h/j", "wrong"},
        {3, 1, 1, "w=A/L", "right"},
        {3, 1, 1, "x=A/L", "wrong"},
    };
    testing::expectNotationVerdicts(a302, cases);
}

}  // namespace
}  // namespace vovevez
