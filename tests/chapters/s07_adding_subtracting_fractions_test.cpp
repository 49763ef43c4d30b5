/*
 * Tests the generator a107, which makes sums and differences of fractions and mixed numbers at
 * five levels, through the globals it fills. Fixed seeds pin exact records, while a broad run over
 * many seeds turns the displayed PROBLEM into an exact rational value with read() and turns that
 * value into the expected answer text with written(). The same two helpers check that asking for a
 * level past the fifth still gives a sound level 5 problem. The remaining tests cover typed
 * answers and results that cancel or come out whole. As the state is global, each check concerns
 * the problem built last.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "fraction_values.h"
#include "generator_support.h"
#include "lesson/lesson_cycle.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using AddingSubtractingFractionsTest = testing::GeneratorTest;
using platform::CStr;

// The numbers drawn, as the table writes them: X(1..3) | Y(1..3) | k(1..3) | SIGNe(1..9) |
// c(3), c(6), c(9) | LEAST | WholeNum | Fraction | Mixed
using Case = testing::RecordCase;

// In the level 4 rows SIGNe(4) and SIGNe(5) are the two signs before the second term and SIGNe(6)
// is their product, which c(6) holds as 1 or -1; SIGNe(7) to SIGNe(9) and c(9) do the same for the
// third term. Rows with two terms still record a third X and Y, so those draws are pinned although
// they are not displayed. A mixed result has a space in Mixed where the answer has a backtick.
const Case cases[] = {
    // Like, unlike and multiple denominators; negative results keep their "-", in front of the
    // whole part of a mixed number.
    {1, 1, 101, "9,1,3|7,7,7|0,0,0|+,+,+,,-,-,+,-,|1,-1,0|7|||1 1\\7", "\\9/7\\-\\1/7\\", "1`1\\7", "1`1/7", ""},
    {1, 2, 102, "1,6,5|7,5,7|0,0,0|+,+,+,,+,+,-,+,|1,1,0|35|||1 12\\35", "\\1/7\\+\\6/5\\", "1`12\\35", "1`12/35", ""},
    {1, 3, 103, "2,7,2|15,5,4|0,0,0|+,+,+,,-,-,-,-,|1,-1,0|15|||-1 4\\15", "\\2/15\\-\\7/5\\", "-1`4\\15", "-1`4/15", ""},
    {1, 4, 104, "3,1,10|5,5,5|0,0,0|+,+,+,,-,+,-,+,|1,1,0|5||4\\5|", "\\3/5\\+\\1/5\\", "4\\5", "4/5", ""},
    {1, 5, 105, "10,7,3|3,4,2|0,0,0|+,+,+,,+,-,+,-,|1,-1,0|12|||1 7\\12", "\\10/3\\-\\7/4\\", "1`7\\12", "1`7/12", ""},
    {1, 6, 106, "3,5,1|2,4,4|0,0,0|+,+,+,,-,+,-,-,|1,1,0|4|||2 3\\4", "\\3/2\\+\\5/4\\", "2`3\\4", "2`3/4", ""},
    {1, 7, 107, "7,5,9|3,3,3|0,0,0|+,+,+,,-,-,+,+,|1,-1,0|3||2\\3|", "\\7/3\\-\\5/3\\", "2\\3", "2/3", ""},
    {1, 8, 108, "9,5,8|10,7,8|0,0,0|+,+,+,,-,-,+,+,|1,-1,0|70||13\\70|", "\\9/10\\-\\5/7\\", "13\\70", "13/70", ""},
    {1, 9, 109, "7,9,7|8,4,6|0,0,0|+,+,+,,+,-,-,-,|1,-1,0|8|||-1 3\\8", "\\7/8\\-\\9/4\\", "-1`3\\8", "-1`3/8", ""},
    {2, 1, 201, "7,5,9|8,8,8|0,0,0|+,+,+,+,-,-,+,-,|1,-1,0|8||1\\4|", "\\7/8\\\\+\\(!\\-\\5/8\\)!\\", "1\\4", "1/4", ""},
    {2, 2, 202, "2,1,5|3,7,6|0,0,0|+,+,+,+,+,+,-,+,|1,1,0|21||17\\21|", "\\2/3\\\\+\\(!\\+\\1/7\\)!\\", "17\\21", "17/21", ""},
    {2, 3, 203, "7,9,1|2,4,11|0,0,0|+,+,+,+,-,-,-,-,|1,-1,0|4|||1 1\\4", "\\7/2\\\\+\\(!\\-\\9/4\\)!\\", "1`1\\4", "1`1/4", ""},
    {3, 1, 301, "4,1,7|5,5,5|0,0,0|+,+,+,,-,-,+,-,-|1,-1,-1|5||-4\\5|", "\\4/5\\-\\1/5\\-\\7/5\\", "-4\\5", "-4/5", ""},
    {3, 2, 302, "5,8,9|8,9,3|0,0,0|+,+,+,,+,+,-,+,-|1,1,-1|72|||-1 35\\72", "\\5/8\\+\\8/9\\-\\9/3\\", "-1`35\\72", "-1`35/72", ""},
    {3, 3, 303, "9,5,1|16,8,10|0,0,0|+,+,+,,-,-,-,-,+|1,-1,1|80||3\\80|", "\\9/16\\-\\5/8\\+\\1/10\\", "3\\80", "3/80", ""},
    {4, 1, 401, "7,1,8|9,9,9|0,0,0|+,+,+,+,-,-,+,-,-|1,-1,-1|9||-2\\9|", "\\7/9\\\\+\\(!\\-\\1/9\\)!\\\\+\\(!\\-\\8/9\\)!\\", "-2\\9", "-2/9", ""},
    {4, 5, 405, "1,10,3|4,11,4|0,0,0|+,+,+,-,+,-,+,-,-|1,-1,-1|44|||-1 9\\22", "\\1/4\\\\-\\(!\\+\\10/11\\)!\\\\+\\(!\\-\\3/4\\)!\\", "-1`9\\22", "-1`9/22", ""},
    {4, 9, 409, "2,7,4|11,66,11|0,0,0|+,+,+,-,+,-,-,-,+|1,-1,1|66||29\\66|", "\\2/11\\\\-\\(!\\+\\7/66\\)!\\\\-\\(!\\-\\4/11\\)!\\", "29\\66", "29/66", ""},
    // Mixed numbers: a whole number minus a mixed number, carrying, borrowing and neither.
    {5, 1, 501, "0,8,2|11,11,11|8,7,4|+,+,+,,-,-,+,-,|1,-1,0|11||3\\11|", "\\8\\\\-\\7\\8/11\\", "3\\11", "3/11", ""},
    {5, 2, 502, "7,2,1|8,5,4|8,5,5|+,+,+,,+,+,-,+,|1,1,0|40|||14 11\\40", "\\8\\7/8\\+\\5\\2/5\\", "14`11\\40", "14`11/40", ""},
    {5, 3, 503, "2,8,1|5,15,3|7,6,4|+,+,+,,-,-,-,-,|1,-1,0|15||13\\15|", "\\7\\2/5\\-\\6\\8/15\\", "13\\15", "13/15", ""},
    {5, 6, 506, "4,5,8|7,21,5|7,3,2|+,+,+,,-,+,-,-,|1,1,0|21|||10 17\\21", "\\7\\4/7\\+\\3\\5/21\\", "10`17\\21", "10`17/21", ""},
    {5, 8, 508, "10,5,5|11,9,3|7,3,2|+,+,+,,-,-,+,+,|1,-1,0|99|||4 35\\99", "\\7\\10/11\\-\\3\\5/9\\", "4`35\\99", "4`35/99", ""},
    {5, 9, 509, "5,2,1|18,3,7|6,3,6|+,+,+,,+,-,-,-,|1,-1,0|18|||2 11\\18", "\\6\\5/18\\-\\3\\2/3\\", "2`11\\18", "2`11/18", ""},
};

std::string drawnNow()
{
    // Builds the record in the column order given above the table. An unset SIGNe keeps its place
    // as an empty entry between commas, as in "+,+,+,,-", so the later signs stay in their
    // positions.
    std::string o;
    for (int n = 1; n <= 3; ++n) o += CStr(X(n)) + (n < 3 ? "," : "|");
    for (int n = 1; n <= 3; ++n) o += CStr(Y(n)) + (n < 3 ? "," : "|");
    for (int n = 1; n <= 3; ++n) o += CStr(k(n)) + (n < 3 ? "," : "|");
    for (int n = 1; n <= 9; ++n) o += SIGNe(n) + (n < 9 ? "," : "|");
    return o + CStr(c(3)) + "," + CStr(c(6)) + "," + CStr(c(9)) + "|" + CStr(LEAST) + "|" + WholeNum + "|" +
           Fraction + "|" + Mixed;
}

TEST_F(AddingSubtractingFractionsTest, LevelsAndTypesOnFixedSeeds)
{
    // The callback ignores its row because the number of levels, the number of types and the
    // instructions are expected to be the same throughout this lesson.
    expectRecords(a107, cases, drawnNow, [](const Case&) {
        EXPECT_EQ(TOPlevel, 5);
        EXPECT_EQ(maxTIPE, 9);
        EXPECT_EQ(INSTRUCTIONS, "Combine. If your answer is a fraction then use a slash. Example: 1/3. If possible, "
                                "change to a whole number or a mixed number.");
    });
}

// ---- The answer key worked out independently --------------------------------------------------

using testing::Rational;

// Values are made through testing::normal and not filled in by hand, because written() depends on
// lowest terms and a positive denominator: it takes a denominator of 1 to mean a whole number.
Rational make(std::int64_t n, std::int64_t d) { return testing::normal(n, d); }

// Splits at backslashes and drops empty pieces, so doubled backslashes do no harm. The display of
// 8 - 7 8/11 becomes "8", "-", "7", "8/11".
std::vector<std::string> segments(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find('\\', start)) != std::string::npos; start = at + 1)
        if (at > start) out.push_back(text.substr(start, at - start));
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

// Accepts unsigned digits alone; read() deals with signs as segments of their own.
bool isNumber(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// fractions keeps each pair as displayed because a normalized Rational could no longer show that
// 9/3 was not reduced. terms and signs grow together and share an index, while fractions can be
// shorter, since a plain whole number adds none.
struct Shown {
    Rational value;
    std::vector<std::pair<std::int64_t, std::int64_t>> fractions;  // as written
    std::vector<Rational> terms;                                   // each term without its signs
    std::vector<int> signs;                                        // each term's two signs made one
};

// The value of the problem as displayed: terms joined by signs, a term in tall parentheses
// carrying its own sign, a whole number followed directly by a fraction being a mixed number.
std::optional<Shown> read(const std::string& problem)
{
    Shown shown;
    // operation is the sign between terms and inner the sign inside parentheses; both return to 1
    // after each term, so a missing sign counts as plus.
    int operation = 1, inner = 1;
    bool open = false;
    std::optional<Rational> term;
    // Ends the term being read and adds it to the value with its two signs multiplied. With no
    // term pending it does nothing.
    auto close = [&] {
        if (!term) return;
        shown.terms.push_back(*term);
        shown.signs.push_back(operation * inner);
        shown.value = shown.value + (operation * inner) * *term;
        term.reset();
        operation = inner = 1;
    };
    for (const std::string& s : segments(problem)) {
        if (s == "+" || s == "-") {
            // A sign right after the opening parenthesis belongs to the coming term; any other
            // sign ends the term before it. In 7/8 + (-5/8) the plus closes 7/8, the minus sets
            // inner to -1, and the result is 7/8 - 5/8 = 1/4.
            if (open && !term) {
                inner = s == "-" ? -1 : 1;
            } else {
                close();
                operation = s == "-" ? -1 : 1;
            }
        } else if (s == "(!") {
            open = true;
        } else if (s == ")!") {
            // The term stays pending here; the next sign or the end of the text closes it.
            open = false;
        } else if (isNumber(s)) {
            // A whole number can start a term but not follow another number, so such text is
            // reported as unreadable.
            if (term) return std::nullopt;
            term = make(std::stoll(s), 1);
        } else {
            const auto bar = s.find('/');
            if (bar == std::string::npos || !isNumber(s.substr(0, bar)) || !isNumber(s.substr(bar + 1))) return std::nullopt;
            const auto n = std::stoll(s.substr(0, bar)), d = std::stoll(s.substr(bar + 1));
            shown.fractions.emplace_back(n, d);
            // A fraction directly after a whole number is added to it, so 7 and 8/11 become the
            // single term 85/11.
            term = (term ? *term : Rational{}) + make(n, d);
        }
    }
    // No sign follows the last term, so it has to be closed here or it would be missing from the
    // value.
    close();
    return shown;
}

// The answer as it must be written: a whole number, a proper fraction in lowest terms, or a
// mixed number with a proper fraction part in lowest terms, the sign in front.
std::string written(Rational r)
{
    const std::string sign = r.n < 0 ? "-" : "";
    // Works on the size so that division and remainder are not affected by the sign: -19/15 has
    // size 19, whole part 1 and remainder 4, giving -1`4\15. Zero has the denominator 1 and comes
    // out as plain 0.
    const auto size = r.n < 0 ? -r.n : r.n;
    if (r.d == 1) return sign + std::to_string(size);
    if (size < r.d) return sign + std::to_string(size) + "\\" + std::to_string(r.d);
    return sign + std::to_string(size / r.d) + "`" + std::to_string(size % r.d) + "\\" + std::to_string(r.d);
}

void checkLevelFive(const Shown& shown)
{
    ASSERT_EQ(shown.terms.size(), 2u);
    // With the first whole part larger by at least 1 and the second fraction part below 1, the
    // difference stays positive even when it borrows.
    EXPECT_GT(k(1), k(2));
    const auto first = shown.terms[0], second = shown.terms[1];
    // The fraction parts, compared over the product of their denominators.
    const auto firstPart = TIPE == 1 ? 0 : X(1) * Y(2), secondPart = X(2) * Y(1);
    if (TIPE == 1) {
        ASSERT_EQ(shown.fractions.size(), 1u);  // a whole number minus a mixed number
        EXPECT_EQ(first.d, 1);
    } else {
        ASSERT_EQ(shown.fractions.size(), 2u);
        for (const auto& [n, d] : shown.fractions) EXPECT_LT(n, d);
    }
    EXPECT_GT(second.n, second.d);  // a mixed number
    const bool adding = shown.signs[1] == 1;
    // Both parts are brought over Y(1) * Y(2), so whole products can be compared. For 8 7/8 + 5
    // 2/5 they are 35 and 16 over 40, and 51 > 40 carries into the 14 of the answer. For 7 2/5 - 6
    // 8/15 they are 30 and 40 over 75, so the subtraction borrows. The default branch takes types
    // 1, 3, 5, 7 and 9.
    switch (TIPE) {
    case 2:
    case 4: EXPECT_TRUE(adding && firstPart + secondPart > Y(1) * Y(2)); break;  // carries
    case 6: EXPECT_TRUE(adding && firstPart > secondPart); break;
    case 8: EXPECT_TRUE(!adding && firstPart > secondPart); break;
    default: EXPECT_TRUE(!adding && firstPart < secondPart); break;  // borrows
    }
}

TEST_F(AddingSubtractingFractionsTest, AnswerKeyIsTheExactValueOverManySeeds)
{
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl) {
        // Cleared once per level and not per seed, so whatever a107 keeps there carries over from
        // one problem to the next within a level.
        TIPES.clear();
        for (std::uint64_t seed = 1; seed <= 1500; ++seed) {
            clearProblemRecord();
            level = lvl;
            platform::Randomize(seed * 104729 + static_cast<std::uint64_t>(lvl));
            a107();
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << TIPE << " seed " << seed << " "
                                              << PROBLEM);
            const auto shown = read(PROBLEM);
            ASSERT_TRUE(shown.has_value());
            EXPECT_EQ(ANS, written(shown->value));
            // CPT is expected to be ANS with each backslash turned into a slash and the backtick
            // kept: 1`12\35 becomes 1`12/35.
            std::string compared = ANS;
            for (char& ch : compared)
                if (ch == '\\') ch = '/';
            EXPECT_EQ(CPT, compared);

            const std::size_t count = lvl == 3 || lvl == 4 ? 3 : 2;
            ASSERT_EQ(shown->terms.size(), count);
            // Every fraction shown is in lowest terms; the third of level 3 need not be.
            for (std::size_t n = 0; n < shown->fractions.size(); ++n) {
                if (lvl == 3 && n == 2) continue;
                EXPECT_EQ(std::gcd(shown->fractions[n].first, shown->fractions[n].second), 1);
            }
            // The least common denominator of the fractions in play, at most 100.
            std::int64_t lcd = 1;
            // Uses the denominators as displayed, so an unreduced third fraction counts with the
            // one it shows: 5/8 + 8/9 - 9/3 gives lcm(8, 9, 3) = 72.
            for (const auto& [n, d] : shown->fractions) lcd = std::lcm(lcd, d);
            EXPECT_EQ(LEAST, lcd);
            EXPECT_LE(LEAST, 100);
            // The denominators of the first two fractions as the type says.
            const auto y1 = Y(1), y2 = Y(2);
            // The types repeat in threes: 1, 4, 7 have equal denominators; 2, 5, 8 have two of
            // which neither divides the other, such as 7 and 5; 3, 6, 9 have one that is a
            // multiple of the other, such as 15 and 5. Y is read and not the display because type
            // 1 of level 5 shows no first fraction.
            switch ((TIPE - 1) % 3) {
            case 0: EXPECT_EQ(y1, y2); break;
            case 1: EXPECT_TRUE(y1 % y2 != 0 && y2 % y1 != 0); break;
            default: EXPECT_TRUE(y1 != y2 && (y1 % y2 == 0 || y2 % y1 == 0)); break;
            }
            if (lvl == 5) checkLevelFive(*shown);
            if (seed % 10 == 0) {
                EXPECT_EQ(testing::typedVerdict(testing::keysOfShown(ANS)), "right") << ANS;
            }
        }
    }
}

TEST_F(AddingSubtractingFractionsTest, MixedNumberIsRightOnlyWithItsWholePartApart)
{
    build(a107, 5, 2, 502);
    ASSERT_EQ(ANS, "14`11\\40");
    // Dropping the space gives 1411/40, another number, while 571/40 equals 14 11/40 (14*40 + 11 =
    // 571) but is refused as an improper fraction.
    EXPECT_EQ(testing::typedVerdict("14 11/40"), "right");
    EXPECT_EQ(testing::typedVerdict("1411/40"), "wrong");
    EXPECT_EQ(testing::typedVerdict("571/40"), "wrong");
    build(a107, 1, 3, 103);
    ASSERT_EQ(ANS, "-1`4\\15");
    EXPECT_EQ(testing::typedVerdict("-1 4/15"), "right");
    EXPECT_EQ(testing::typedVerdict("1 4/15"), "wrong");
}

TEST_F(AddingSubtractingFractionsTest, ResultsThatCancelOrComeOutWhole)
{
    // Like fractions whose numerators cancel, and a whole-number sum.
    auto seed = seedWhere(a107, 1, 7, [] { return X(1) == X(2); });
    ASSERT_NE(seed, 0u);
    // A zero result has to be given as a whole number, with no fraction such as 0/3 left over.
    EXPECT_EQ(ANS, "0");
    EXPECT_EQ(CPT, "0");
    EXPECT_EQ(WholeNum, "0");
    EXPECT_EQ(Fraction, "");
    // Looks for a sum that reduces to a denominator of 1 and is not zero. The checks below read
    // the globals, so they depend on the search leaving the matching problem in place.
    seed = seedWhere(a107, 1, 4, [] { return N0 != 0 && D0 == 1; });
    ASSERT_NE(seed, 0u);
    EXPECT_EQ(ANS, CStr(N0));
    EXPECT_EQ(Fraction, "");
    EXPECT_EQ(Mixed, "");
}

TEST_F(AddingSubtractingFractionsTest, LevelsPastTheFifthBuildALevelFiveProblem)
{
    // Goes through GETlesson instead of calling a107 directly, so the chapter, section and lesson
    // have to be set first. No seed is chosen in this test, so the checks in the loop must hold
    // for any level 5 draw.
    CHAPter = 1;
    SECT = 7;
    lessonX = 7;
    for (std::int32_t asked : {6, 7, 8}) {
        clearProblemRecord();
        level = asked;
        GETlesson();
        EXPECT_EQ(level, 5) << asked;
        EXPECT_EQ(TOPlevel, 5);
        EXPECT_GT(k(1), k(2));
        const auto shown = read(PROBLEM);
        ASSERT_TRUE(shown.has_value()) << PROBLEM;
        EXPECT_EQ(ANS, written(shown->value)) << PROBLEM;
        // Tests that the display opens with the first whole part; the backslash after the number
        // keeps a 7 from matching 70.
        EXPECT_TRUE(std::string(PROBLEM).rfind("\\" + CStr(k(1)) + "\\", 0) == 0) << PROBLEM;
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(AddingSubtractingFractionsTest, AnswersInTheNotationsStudentsWrite)
{
    // The wrong entries are an improper fraction of equal value (47/33 is 1 14/33), a lost minus
    // sign and a fraction part that is not reduced.
    const testing::TypedCase cases[] = {
        {1, 2, 1, "1 14/33", "right"},
        {1, 2, 1, "47/33", "wrong"},
        {1, 3, 1, "-1 1/36", "right"},
        {1, 3, 1, "1 1/36", "wrong"},
        {3, 1, 1, "-1 1/2", "right"},
        {3, 1, 1, "-1 2/4", "wrong"},
    };
    testing::expectNotationVerdicts(a107, cases);
}

}  // namespace
}  // namespace vovevez
