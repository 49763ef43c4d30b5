/*
 * Checks the arithmetic problems posed by the generators a104 and a109 at eight levels, from
 * addition up to division with remainder. A generator takes no arguments and returns nothing: it
 * leaves its problem in shared variables such as PROBLEM, ANS, CPT and TIPE, so a test must build
 * a problem first and read or judge it afterwards. Fixed seeds are compared with a table of full
 * records, while a long run over many seeds recomputes the answers from the problem text through
 * one check function per kind of level. The remaining tests judge typed answers and look at the
 * instructions and property names.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chapters/ch01/ch01.h"
#include "generator_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using WholeNumberOperationsTest = testing::GeneratorTest;

// The numbers drawn, as the table writes them: X(1..4) | s(1..4) | G(1..3) | x1, x2, X3 | a1, b1 | SUM | p | Q | R
using Case = testing::RecordCase;

// A row opens with level, type and seed, then the record in the layout of drawnNow. Differences
// are built backwards from a sum: at level 2, type 1, 6548 and 4630 are drawn, 11,178 is shown,
// and the answer is the first draw, 6,548. Level 4 keeps rounded numbers in the first group and
// exact ones in the second. Division rows satisfy 49 * 312 + 19 = 15307. Literals are cut after
// \xB7 and \xB8 because a hex escape swallows every hex digit that follows, so "\xB7" "17" must
// not be joined.
const Case cases[] = {
    {1, 1, 101, "8164,2686,5545,0|8,164;2,686;5,545;|;;|0,0,0|3,4|16395|8,164+2,686+5,545||", "8,164+2,686+5,545", "16,395", "16,395", ""},
    {1, 2, 102, "59612,48529,53905,0|59,612;48,529;53,905;|;;|0,0,0|3,5|162046|59,612+48,529+53,905||", "59,612+48,529+53,905", "162,046", "162,046", ""},
    {1, 3, 103, "101185,660303,206651,0|101,185;660,303;206,651;|;;|0,0,0|3,6|968139|101,185+660,303+206,651||", "101,185+660,303+206,651", "968,139", "968,139", ""},
    {2, 1, 201, "6548,4630,0,0|11,178;4,630;;|;;|0,0,0|2,4|11178|6,548+4,630||", "11,178-4,630", "6,548", "6,548", ""},
    {2, 2, 202, "90078,66593,0,0|156,671;66,593;;|;;|0,0,0|2,5|156671|90,078+66,593||", "156,671-66,593", "90,078", "90,078", ""},
    {2, 3, 203, "707342,576643,0,0|1,283,985;576,643;;|;;|0,0,0|2,6|1283985|707,342+576,643||", "1,283,985-576,643", "707,342", "707,342", ""},
    {2, 4, 204, "9986,7902,0,0|17,888;7,902;;|;;|0,0,0|2,4|17888|9,986+7,902||", "17,888-7,902", "9,986", "9,986", ""},
    {2, 5, 205, "66084,51316,0,0|117,400;51,316;;|;;|0,0,0|2,5|117400|66,084+51,316||", "117,400-51,316", "66,084", "66,084", ""},
    {2, 6, 206, "420935,532870,0,0|953,805;532,870;;|;;|0,0,0|2,6|953805|420,935+532,870||", "953,805-532,870", "420,935", "420,935", ""},
    {3, 1, 301, "895,102,0,0|895;102;997;|;;|0,0,0|2,3|997|895+102|increased by|addition", "What is 895 increased by 102 ?", "997", "997", ""},
    {3, 2, 302, "582,246,0,0|582;246;828;|;;|0,0,0|2,3|828|582+246|more than|addition", "What is 246 more than 582 ?", "828", "828", ""},
    {3, 3, 303, "219,255,0,0|219;255;474;|;;|0,0,0|2,3|474|219+255|added to|addition", "What is 255 added to 219 ?", "474", "474", ""},
    {3, 4, 304, "886,529,0,0|886;529;1,415;|;;|0,0,0|2,3|1415|886+529|total of|addition", "What is the total of 886 and 529 ?", "1,415", "1,415", ""},
    {3, 5, 305, "231,909,0,0|231;909;1,140;|;;|0,0,0|2,3|1140|231+909|sum of|addition", "What is the sum of 231 and 909 ?", "1,140", "1,140", ""},
    {3, 6, 306, "555,914,0,0|1,469;914;555;|;;|0,0,0|2,3|1469|555+914|difference|subtraction", "What is the difference between 1,469 and 914 ?", "555", "555", ""},
    {3, 7, 307, "483,213,0,0|696;213;483;|;;|0,0,0|2,3|696|483+213|minus|subtraction", "What is 696 minus 213 ?", "483", "483", ""},
    {3, 8, 308, "227,749,0,0|976;749;227;|;;|0,0,0|2,3|976|227+749|less than|subtraction", "What is 749 less than 976 ?", "227", "227", ""},
    {3, 9, 309, "783,662,0,0|1,445;662;783;|;;|0,0,0|2,3|1445|783+662|decreased by|subtraction", "What is 1,445 decreased by 662 ?", "783", "783", ""},
    {3, 10, 310, "145,507,0,0|652;507;145;|;;|0,0,0|2,3|652|145+507|subtracted from|subtraction", "What is 507 subtracted from 652 ?", "145", "145", ""},
    {4, 1, 401, "70,60,90,0|65;59;91;215|70;60;90|0,0,0|3,2|220|65+59+91||", "65+59+91", "220", "220", ""},
    {4, 2, 402, "700,1000,900,0|675;990;850;2515|700;1,000;900|0,0,0|3,3|2600|675+990+850||", "675+990+850", "2,600", "2,600", ""},
    {4, 3, 403, "8000,4000,8000,0|8,361;4,007;8,042;20410|8,000;4,000;8,000|0,0,0|3,4|20000|8,361+4,007+8,042||", "8,361+4,007+8,042", "20,000", "20,000", ""},
    {4, 4, 404, "90000,50000,80000,0|85,134;48,461;83,411;217006|90,000;50,000;80,000|0,0,0|3,5|220000|85,134+48,461+83,411||", "85,134+48,461+83,411", "220,000", "220,000", ""},
    {4, 5, 405, "100000,900000,500000,0|134,176;850,367;528,460;1513003|100,000;900,000;500,000|0,0,0|3,6|1500000|134,176+850,367+528,460||", "134,176+850,367+528,460", "1,500,000", "1,500,000", ""},
    {5, 1, 501, "0,0,0,0|8;20;13;|;;|8,20,13|0,0|0||Addition Property of Zero|", "8 + 0 =  ?", "8", "8", "8"},
    {5, 2, 502, "0,0,0,0|3;13;18;|;;|3,13,18|0,0|0||Associative Property of Addition|", "3+(?+18) = (3+13)+18", "13", "13", "13"},
    {5, 3, 503, "0,0,0,0|18;16;10;|;;|18,16,10|0,0|0||Commutative Property of Addition|", " 18 + 16 =  ? + 18", "16", "16", "16"},
    {5, 4, 504, "0,0,0,0|8;4;16;|;;|8,4,16|0,0|0||Addition Property of Zero|", "8 + ? =  8", "0", "0", "0"},
    {5, 5, 505, "0,0,0,0|11;15;13;|;;|11,15,13|0,0|0||Associative Property of Addition|", "11+(15+13) = (11+15) + ?", "13", "13", "13"},
    {5, 6, 506, "0,0,0,0|9;17;5;|;;|9,17,5|0,0|0||Commutative Property of Addition|", " 9 + 17 = ?", "17+9", "17+9", "17+9"},
    {5, 7, 507, "0,0,0,0|10;12;18;|;;|10,12,18|0,0|0||Addition Property of Zero|", "? + 0 =  10", "10", "10", "10"},
    {5, 8, 508, "0,0,0,0|3;10;19;|;;|3,10,19|0,0|0||Associative Property of Addition|", "3+(10+19)=?", "(3+10)+19", "(3+10)+19", "3+10+19"},
    {5, 9, 509, "0,0,0,0|4;1;14;|;;|4,1,14|0,0|0||Commutative Property of Addition|", " 4 + 1 =  1  + ?", "4", "4", "4"},
    {6, 1, 601, "348,825,287100,0|348;825;287100;|;;|0,0,0|0,0|0|||", "(348)(825)", "287,100", "287,100", ""},
    {6, 2, 602, "237,642,152154,0|237;642;152154;|;;|0,0,0|0,0|0|||", "(237)(642)", "152,154", "152,154", ""},
    {6, 3, 603, "125,409,51125,0|125;409;51125;|;;|0,0,0|0,0|0|||", "(125)(409)", "51,125", "51,125", ""},
    {6, 4, 604, "318,210,66780,0|318;210;66780;|;;|0,0,0|0,0|0|||", "(318)(210)", "66,780", "66,780", ""},
    {6, 5, 605, "701,107,75007,0|701;107;75007;|;;|0,0,0|0,0|0|||", "(701)(107)", "75,007", "75,007", ""},
    {6, 6, 606, "460,760,349600,0|460;760;349600;|;;|0,0,0|0,0|0|||", "(460)(760)", "349,600", "349,600", ""},
    {7, 1, 701, "0,0,0,0|8;10;19;|;;|8,10,19|0,0|0||Multiplication Property of One|", "8 \xB7" " 1 =  ?", "8", "8", ""},
    {7, 2, 702, "0,0,0,0|12;5;9;|;;|12,5,9|0,0|0||Associative Property of Multiplication|", "12\xB7" "(?\xB7" "9) = (12\xB7" "5)\xB7" "9", "5", "5", ""},
    {7, 3, 703, "0,0,0,0|13;2;1;|;;|13,2,1|0,0|0||Commutative Property Multiplication|", " 13 \xB7" " 2 =  ? \xB7" " 13", "2", "2", ""},
    {7, 4, 704, "0,0,0,0|18;15;10;|;;|18,15,10|0,0|0||Multiplication Property of One|", "18 \xB7" " ? =  18", "1", "1", ""},
    {7, 5, 705, "0,0,0,0|2;10;16;|;;|2,10,16|0,0|0||Associative Property of Multiplication|", "2\xB7" "(10\xB7" "16) = (2\xB7" "10) \xB7" " ?", "16", "16", ""},
    {7, 6, 706, "0,0,0,0|17;11;7;|;;|17,11,7|0,0|0||Commutative Property of Multiplication|", " 17 \xB7" " 11 = ?", "11\xB7" "17", "11\xB7" "17", ""},
    {7, 7, 707, "0,0,0,0|17;4;18;|;;|17,4,18|0,0|0||Multiplication Property of One|", "? \xB7" " 1 =  17", "17", "17", ""},
    {7, 8, 708, "0,0,0,0|18;8;20;|;;|18,8,20|0,0|0||Associative Property of Multiplication|", "18\xB7" "(8\xB7" "20)=?", "(18\xB7" "8)\xB7" "20", "(18\xB7" "8)\xB7" "20", ""},
    {7, 9, 709, "0,0,0,0|7;5;20;|;;|7,5,20|0,0|0||Commutative Property of Multiplication|", " 7 \xB7" " 5 =  5  \xB7" " ?", "7", "7", ""},
    {8, 1, 801, "25,10725,429,0|25;10725;429;0|;;|0,0,0|0,0|0|||", "10725\xB8" "25", "429", "429", ""},
    {8, 2, 802, "49,15307,312,19|49;15307;312;19|;;|0,0,0|0,0|0|||", "15307\xB8" "49", "312r19", "312r19", ""},
    {8, 3, 803, "53,24380,460,0|53;24380;460;0|;;|0,0,0|0,0|0|||", "24380\xB8" "53", "460", "460", ""},
    {8, 4, 804, "44,12768,290,8|44;12768;290;8|;;|0,0,0|0,0|0|||", "12768\xB8" "44", "290r8", "290r8", ""},
    {8, 5, 805, "43,17372,404,0|43;17372;404;0|;;|0,0,0|0,0|0|||", "17372\xB8" "43", "404", "404", ""},
    {8, 6, 806, "27,10857,402,3|27;10857;402;3|;;|0,0,0|0,0|0|||", "10857\xB8" "27", "402r3", "402r3", ""},
};

// Turns the current state into the one-line form used in the table, so a single string comparison
// covers all the draws. It has to run after a generator and before the next one overwrites the
// variables. A change in the order or separators here means rewriting every row of the table.
std::string drawnNow()
{
    using platform::CStr;
    std::string o;
    // The arrays are read from index 1. Unused entries still get their separator, so an empty
    // third group appears as ";;" and the fields after it keep their places.
    for (int n = 1; n <= 4; ++n) o += CStr(X[n]) + (n < 4 ? "," : "|");
    for (int n = 1; n <= 4; ++n) o += s[n] + (n < 4 ? ";" : "|");
    for (int n = 1; n <= 3; ++n) o += G[n] + (n < 3 ? ";" : "|");
    o += CStr(x1) + "," + CStr(x2) + "," + CStr(X3) + "|" + CStr(a1) + "," + CStr(b1) + "|" +
         platform::CStrSingle(SUM) + "|" + p + "|" + Q + "|" + R;
    return o;
}

// The review of section 1.9 poses the same eight levels: the same draws give the same records.
void (*const generators[])() = {a104, a109};

TEST_F(WholeNumberOperationsTest, EveryLevelAndTypeOnFixedSeeds)
{
    // Both generators run against the same rows, so a changed draw in just one of them fails under
    // its own label, 1.4 or 1.9.
    for (auto generator : generators) {
        SCOPED_TRACE(generator == a104 ? "1.4" : "1.9");
        // Whole-number answers are judged by value; a statement's missing part and a quotient with
        // a remainder by their text.
        expectRecords(generator, cases, drawnNow, [](const Case& c) {
            // A row such as level 8, type 1 with answer 429 expects "yes", while type 2 with
            // 312r19 expects an empty CPTval because of the letter r. Levels 5 and 7 expect it
            // empty even when the answer is a plain number such as 8.
            const bool byValue = c.level != 5 && c.level != 7 && std::string(c.answer).find('r') == std::string::npos;
            EXPECT_EQ(CPTval, byValue ? "yes" : "");
        });
    }
}

// Separators may be left out altogether, but those that are typed must stand in the right places:
// 1500000 is right, 1500,000 is wrong.
TEST_F(WholeNumberOperationsTest, WholeNumberAnswersAreRightWithOrWithoutSeparators)
{
    // This local table hides the file-level one of the same name. Its levels, types and seeds
    // repeat rows of that table, where the expected answers can be looked up: seed 304 gives 1,415
    // and seed 802 gives 312r19. If the draws change, both tables need new values.
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        std::vector<std::pair<const char*, const char*>> verdicts;  // typed, verdict
    } cases[] = {
        {1, 1, 101, {{"16,395", "right"}, {"16395", "right"}, {"16,39", "wrong"}, {"1,6395", "wrong"}, {"1639", "wrong"}}},
        {2, 3, 203, {{"707,342", "right"}, {"707342", "right"}, {"70,7342", "wrong"}}},
        {3, 4, 304, {{"1,415", "right"}, {"1415", "right"}, {"14,15", "wrong"}}},
        {4, 5, 405, {{"1,500,000", "right"}, {"1500000", "right"}, {"1500,000", "wrong"}, {"15,00,000", "wrong"}}},
        {6, 1, 601, {{"287,100", "right"}, {"287100", "right"}, {"287,1", "wrong"}, {"2871", "wrong"}}},
        {8, 1, 801, {{"429", "right"}, {"429r0", "wrong"}, {"42", "wrong"}}},
        // A remainder keeps the text comparison: the quotient alone is not the answer.
        {8, 2, 802, {{"312r19", "right"}, {"312", "wrong"}, {"312r1", "wrong"}}},
        {5, 4, 504, {{"0", "right"}, {"00", "right"}, {"O", "wrong"}}},
        {7, 6, 706, {{"11\xB7" "17", "right"}, {"11", "wrong"}}},
    };
    for (auto generator : generators) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << (generator == a104 ? "1.4" : "1.9") << " level " << c.level);
            // The problem is built once per row and then judged for each typed text. verdictOn
            // gets only the text, so it depends on the state this call leaves behind.
            buildFresh(generator, c.level, c.type, c.seed);
            for (const auto& [typed, verdict] : c.verdicts) EXPECT_EQ(verdictOn(typed), verdict) << typed;
        }
    }
}

// Pins what surrounds the problem: the number of types per level, the word for how types are
// chosen, and the instructions.
TEST_F(WholeNumberOperationsTest, TypesChoosersAndInstructionsPerLevel)
{
    const struct {
        std::int32_t level, types;
        const char* chooser;
        const char* instructions;
    } cases[] = {
        {1, 3, "In Order", "Add without using a calculator."},
        {2, 6, "In Order", "Subtract without using a calculator."},
        {3, 10, "Random", nullptr},  // the question itself
        {4, 5, "In Order", "Estimate by rounding. Use commas to separate groups."},
        {5, 9, "Random", "Use the Associative Property of Addition to complete the statement."},
        {6, 6, "Random", "Multiply without using a calculator."},
        {7, 9, "Random",
         "Use the Associative Property of Multiplication to complete the statement. Use the special key for "
         "the multiplication dot."},
        {8, 6, "In Order",
         "Divide without using a calculator. If there is a remainder, show it after the letter 'r.' Example: 34 r 5"},
    };
    for (auto generator : generators) {
        for (const auto& c : cases) {
            // Type 2 is fixed for every level, which is why the expected instructions at levels 5
            // and 7 name the associative property. Building another type here would call for other
            // texts in the table.
            build(generator, c.level, 2, 9);
            SCOPED_TRACE(::testing::Message() << "level " << c.level);
            EXPECT_EQ(TOPlevel, 8);
            EXPECT_EQ(maxTIPE, c.types);
            EXPECT_EQ(RotateWord, c.chooser);
            // A null entry means that the instructions must equal the problem text. The test for
            // null comes first because a std::string must not be made from a null pointer.
            EXPECT_EQ(INSTRUCTIONS, c.instructions ? std::string(c.instructions) : PROBLEM);
        }
    }
}

TEST_F(WholeNumberOperationsTest, PropertyNamesPerType)
{
    // The names repeat in a cycle of three over the nine types, so the index is (type - 1) % 3:
    // type 5 gives 1, the associative property, and type 6 gives 2, the commutative one.
    const char* const addition[] = {"Addition Property of Zero", "Associative Property of Addition",
                                    "Commutative Property of Addition"};
    // The third name serves type 3 only, since types 6 and 9 are compared with the longer wording
    // below.
    const char* const multiplication[] = {"Multiplication Property of One", "Associative Property of Multiplication",
                                          "Commutative Property Multiplication"};
    for (std::int32_t type = 1; type <= 9; ++type) {
        build(a104, 5, type, 3);
        EXPECT_EQ(Q, addition[(type - 1) % 3]) << type;
        build(a104, 7, type, 3);
        // Type 3 names the commutative property without "of"; types 6 and 9 with it.
        EXPECT_EQ(Q, type == 6 || type == 9 ? "Commutative Property of Multiplication"
                                            : multiplication[(type - 1) % 3])
            << type;
    }
}

// Cuts the text at every occurrence of the separator and keeps empty parts, so the result has at
// least one element and callers can assert the exact count. "11,178-4,630" cut at "-" gives
// "11,178" and "4,630". The separator must not be empty: it would be found again at the same place
// and the loop would not end.
std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        // Without a further separator the rest of the text becomes the last part. If the text ends
        // with a separator, start equals its length, which substr allows, and the last part is
        // empty.
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + separator.size();
    }
}

// Reads a numeral such as "16,395" as 16395. A badly grouped one records a failure and yields -1,
// so the caller carries on. EXPECT is used because the ASSERT macros return without a value and do
// not compile in a function that returns one.
std::int64_t valueOfGrouped(const std::string& numeral)
{
    const auto digits = testing::ungrouped(numeral);
    EXPECT_TRUE(digits.has_value()) << "badly grouped: " << numeral;
    return digits ? std::stoll(*digits) : -1;
}

// Rounds a non-negative number to its leading digit, with halves going up. It works in integers,
// apart from the code under test, so that the estimates are truly recomputed.
std::int64_t roundedToFirstPlace(std::int64_t n)
{
    // The loop ends with the place value of the first digit: 850367 gives 100000, and a number
    // below 10 leaves 1, so it stays unchanged.
    std::int64_t unit = 1;
    while (n / unit >= 10) unit *= 10;
    // Adding half a unit before the integer division does the rounding: 65 becomes 70 / 10 * 10 =
    // 70. A carry into a new digit works too: 990 becomes 1040 / 100 * 100 = 1000.
    return (n + unit / 2) / unit * unit;
}

// The check functions return void because the ASSERT macros need that. A failed ASSERT leaves only
// the check function, and the loop over the seeds goes on with the next problem.
void checkAddition()
{
    const auto addends = split(PROBLEM, "+");
    ASSERT_EQ(addends.size(), 3u);
    std::int64_t sum = 0;
    for (std::size_t n = 0; n < 3; ++n) {
        const auto digits = testing::ungrouped(addends[n]);
        ASSERT_TRUE(digits.has_value()) << PROBLEM;
        // The type sets the size of the addends: four digits for type 1, up to six for type 3.
        // Separators are not counted, as they have been removed.
        EXPECT_EQ(static_cast<std::int32_t>(digits->size()), TIPE + 3);
        EXPECT_EQ(addends[n], s(static_cast<int>(n) + 1));
        sum += std::stoll(*digits);
    }
    EXPECT_EQ(valueOfGrouped(ANS), sum);
    EXPECT_EQ(static_cast<std::int64_t>(SUM), sum);
}

void checkSubtraction()
{
    const auto parts = split(PROBLEM, "-");
    ASSERT_EQ(parts.size(), 2u);
    // Types 1 to 3 and 4 to 6 both run through four, five and six digits: type 5 gives 4 % 3 + 4 =
    // 5, as in 117,400-51,316. Subtrahend and answer must have this length, while the minuend,
    // being their sum, may be one digit longer.
    const auto digits = (TIPE - 1) % 3 + 4;
    EXPECT_EQ(testing::ungrouped(parts[1])->size(), static_cast<std::size_t>(digits));
    EXPECT_EQ(testing::ungrouped(ANS)->size(), static_cast<std::size_t>(digits));
    EXPECT_EQ(valueOfGrouped(parts[0]) - valueOfGrouped(parts[1]), valueOfGrouped(ANS));
    EXPECT_EQ(parts[0], s(1));
    EXPECT_EQ(parts[1], s(2));
}

void checkWords()
{
    // Indexed by TIPE - 1, so the order of the ten questions is the order of the types. The first
    // five ask for a sum, the others for a difference.
    static const char* const questions[] = {
        "What is x1 increased by x2 ?", "What is x2 more than x1 ?",     "What is x2 added to x1 ?",
        "What is the total of x1 and x2 ?", "What is the sum of x1 and x2 ?",
        "What is the difference between x1 and x2 ?", "What is x1 minus x2 ?", "What is x2 less than x1 ?",
        "What is x1 decreased by x2 ?", "What is x2 subtracted from x1 ?"};
    std::string question = questions[TIPE - 1];
    // Each placeholder occurs once in a question, and the numerals put in for x1 cannot contain
    // "x2", so the two replacements do not disturb each other.
    question.replace(question.find("x1"), 2, s(1));
    question.replace(question.find("x2"), 2, s(2));
    EXPECT_EQ(PROBLEM, question);
    EXPECT_EQ(INSTRUCTIONS, PROBLEM);
    const auto first = valueOfGrouped(s(1));
    const auto second = valueOfGrouped(s(2));
    // The larger number of a difference is in s(1) whatever the word order. "What is 749 less than
    // 976 ?" has s(1) = 976, and the answer is 976 - 749 = 227.
    EXPECT_EQ(valueOfGrouped(ANS), TIPE <= 5 ? first + second : first - second);
    EXPECT_EQ(R, TIPE <= 5 ? "addition" : "subtraction");
    EXPECT_EQ(CPTval, "yes");
    EXPECT_GE(valueOfGrouped(ANS), 100);
}

// The addends are rounded first and added afterwards. For 65+59+91 that gives 70 + 60 + 90 = 220,
// whereas rounding the exact sum 215 to its first place would give 200.
void checkEstimate()
{
    const auto addends = split(PROBLEM, "+");
    ASSERT_EQ(addends.size(), 3u);
    std::int64_t exact = 0, estimate = 0;
    for (std::size_t n = 0; n < 3; ++n) {
        const auto value = valueOfGrouped(addends[n]);
        // Type 1 has addends of two digits and type 5 of six. The length is taken from the value,
        // so separators do not count.
        EXPECT_EQ(std::to_string(value).size(), static_cast<std::size_t>(TIPE + 1));
        exact += value;
        const auto rounded = roundedToFirstPlace(value);
        EXPECT_EQ(valueOfGrouped(G(static_cast<int>(n) + 1)), rounded);
        estimate += rounded;
    }
    EXPECT_EQ(valueOfGrouped(ANS), estimate);
    // The exact sum is kept without separators, for example 20410, so it is compared as plain
    // text.
    EXPECT_EQ(s(4), std::to_string(exact));
}

// Puts the answer in place of the question mark and requires both sides to have the same value:
// 3+(?+18) = (3+13)+18 with 13 gives 34 on each side. Equal value says nothing about order or
// grouping, since 17+9 and 9+17 agree; APropertysOrderOrGroupingIsTheAnswer covers that.
void checkProperty()
{
    // The three numbers must differ. With two equal ones, swapping them would leave the statement
    // as it was, and the commutative answer could not be told from the problem.
    EXPECT_NE(x1, x2);
    EXPECT_NE(x1, X3);
    EXPECT_NE(x2, X3);
    for (auto n : {x1, x2, X3}) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 20);
    }
    std::string completed = PROBLEM;
    const auto mark = completed.find('?');
    ASSERT_NE(mark, std::string::npos);
    // The brackets keep an answer such as 17+9 together as one operand, whatever stands next to
    // the question mark.
    completed.replace(mark, 1, "(" + ANS + ")");
    const auto sides = split(completed, "=");
    ASSERT_EQ(sides.size(), 2u);
    const auto left = testing::valueOfExpression(sides[0]);
    const auto right = testing::valueOfExpression(sides[1]);
    ASSERT_TRUE(left && right) << completed;
    EXPECT_EQ(*left, *right) << completed;
}

void checkMultiplication()
{
    // The fixed length comes first because the factors are cut out by position, at 1 to 3 and 6 to
    // 8, and substr throws when it starts beyond the end. Rebuilding the text from both factors
    // then confirms the brackets.
    ASSERT_EQ(PROBLEM.size(), 10u) << PROBLEM;  // (abc)(def)
    const std::string first = PROBLEM.substr(1, 3), second = PROBLEM.substr(6, 3);
    EXPECT_EQ(PROBLEM, "(" + first + ")(" + second + ")");
    EXPECT_EQ(valueOfGrouped(ANS), std::stoll(first) * std::stoll(second));
    // s(3) holds the product without separators, 287100, while ANS has it grouped as 287,100.
    EXPECT_EQ(s(3), std::to_string(std::stoll(first) * std::stoll(second)));
    EXPECT_NE(first[0], '0');
    EXPECT_NE(second[0], '0');
    // The types differ in where zeros stand. Types 1 and 2 forbid them in the tens or the ones of
    // both factors, 3 and 4 demand one in the tens or the ones of the second factor, as in 409 and
    // 210, and 5 and 6 demand them in both factors, as in (701)(107) and (460)(760).
    switch (TIPE) {
    case 1: EXPECT_TRUE(first[1] != '0' && second[1] != '0') << PROBLEM; break;
    case 2: EXPECT_TRUE(first[2] != '0' && second[2] != '0') << PROBLEM; break;
    case 3: EXPECT_EQ(second[1], '0') << PROBLEM; break;
    case 4: EXPECT_EQ(second[2], '0') << PROBLEM; break;
    case 5: EXPECT_TRUE(first[1] == '0' && second[1] == '0') << PROBLEM; break;
    default: EXPECT_TRUE(first[2] == '0' && second[2] == '0') << PROBLEM; break;
    }
}

void checkDivision()
{
    const auto parts = split(PROBLEM, DIV);
    ASSERT_EQ(parts.size(), 2u);
    const std::int64_t dividend = std::stoll(parts[0]), divisor = std::stoll(parts[1]);
    EXPECT_EQ(parts[0].size(), 5u);
    EXPECT_GE(divisor, 10);
    EXPECT_LE(divisor, 59);
    const auto r = ANS.find('r');
    // Without an r in the answer, find gives npos and substr returns the whole answer as the
    // quotient; the remainder then counts as 0.
    const std::string quotient = ANS.substr(0, r);
    const std::int64_t remainder = r == std::string::npos ? 0 : std::stoll(ANS.substr(r + 1));
    EXPECT_EQ(quotient.size(), 3u);
    // Together with the remainder being smaller than the divisor, this equation leaves just one
    // possible result: 10857 = 27 * 402 + 3.
    EXPECT_EQ(dividend, divisor * std::stoll(quotient) + remainder) << PROBLEM << " " << ANS;
    EXPECT_LT(remainder, divisor);
    // Even types leave a remainder and odd types divide exactly, so an answer like 429r0 would not
    // fit either kind.
    EXPECT_EQ(remainder > 0, TIPE % 2 == 0) << ANS;
    // Zeros in the quotient also go by type: none in the tens for types 1 to 4, one in the ones
    // for 3 and 4, as in 290, and one in the tens but not the ones for 5 and 6, as in 402.
    if (TIPE <= 4) { EXPECT_NE(quotient[1], '0') << ANS; }
    if (TIPE == 3 || TIPE == 4) { EXPECT_EQ(quotient[2], '0') << ANS; }
    if (TIPE >= 5) { EXPECT_TRUE(quotient[1] == '0' && quotient[2] != '0') << ANS; }
    EXPECT_EQ(s(3), quotient);
    EXPECT_EQ(s(4), std::to_string(remainder));
}

// Over many seeds and every level of both sections: the answer is the sum, difference, estimate,
// missing number, product or quotient and remainder, worked out here independently; the numbers
// are grouped by threes; the shown answer typed is accepted.
TEST_F(WholeNumberOperationsTest, AnswerKeyIsRightOverManySeeds)
{
    for (auto generator : generators) {
        for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
            // Emptied once per level and generator, not per seed. What a generator leaves in it
            // carries over to the next seed, so a failing seed run alone may start from a
            // different state.
            TIPES.clear();
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                correct = static_cast<std::int32_t>(seed % 6);  // types in order at levels 1, 2, 4, 8
                clearProblemRecord();
                level = lvl;
                // The product keeps the seeds of all levels apart, since the level adds at most 8:
                // seed 1 at level 2 gives 32452845. Seeding directly before the generator ties the
                // draws to the values shown in the trace.
                platform::Randomize(seed * 32452843 + lvl);
                generator();
                // The trace is set up after the generator has run because its text is composed at
                // once, and TIPE is known only then.
                SCOPED_TRACE(::testing::Message() << (generator == a104 ? "1.4" : "1.9") << " level " << lvl << " type "
                                                  << TIPE << " seed " << seed);
                ASSERT_EQ(level, lvl);
                // The range is asserted before the checks run, because checkWords uses TIPE - 1 as
                // an array index. A failure here ends the whole test.
                ASSERT_GE(TIPE, 1);
                ASSERT_LE(TIPE, maxTIPE);
                ASSERT_FALSE(PROBLEM.empty());
                ASSERT_FALSE(ANS.empty());
                ASSERT_FALSE(INSTRUCTIONS.empty());
                EXPECT_EQ(CPT, ANS);
                EXPECT_TRUE(literallyAccepted(typedAnswer(ANS))) << "ANS " << ANS << " CPT " << CPT;
                switch (lvl) {
                case 1: checkAddition(); break;
                case 2: checkSubtraction(); break;
                case 3: checkWords(); break;
                case 4: checkEstimate(); break;
                case 5:
                case 7: checkProperty(); break;
                case 6: checkMultiplication(); break;
                default: checkDivision(); break;
                }
            }
        }
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(WholeNumberOperationsTest, AnswersInTheNotationsStudentsWrite)
{
    // The typed texts belong to one particular draw per level, type and third number, such as
    // 22,832 or 319r20, and must be replaced when the draws change. A leading plus sign and spaces
    // around the r are accepted.
    const testing::TypedCase cases[] = {
        {1, 1, 1, "22832", "right"},
        {1, 1, 1, "+22,832", "right"},
        {1, 1, 1, "22,823", "wrong"},
        {5, 1, 1, "12", "right"},
        {5, 1, 1, "21", "wrong"},
        {8, 2, 1, "319 r 20", "right"},
        {8, 2, 1, "20r319", "wrong"},  // quotient and remainder swapped
        {8, 2, 1, "319r2", "wrong"},
    };
    testing::expectNotationVerdicts(a104, cases);
}

// Where a property's statement is to be completed, the order or the grouping is the answer:
// the problem's own order or grouping typed back is wrong, the other order of the key too. The
// review of section 1.9 poses the same problems.
TEST_F(WholeNumberOperationsTest, APropertysOrderOrGroupingIsTheAnswer)
{
    // Right and wrong texts often have the same value, as (15+7)+9 and 15+(7+9) both give 31, so
    // these rows fail if the answers are ever judged by value. The levels differ on missing
    // brackets: 15+7+9 is accepted at level 5, but the matching product is wrong at level 7.
    const testing::TypedCase cases[] = {
        {5, 6, 2, "7+15", "right"},
        {5, 6, 2, "15+7", "wrong"},  // the problem's own order
        {5, 8, 2, "(15+7)+9", "right"},
        {5, 8, 2, "15+7+9", "right"},        // the clean-up's own form of the key
        {5, 8, 2, "15+(7+9)", "wrong"},      // the problem's own grouping
        {5, 8, 2, "(7+15)+9", "wrong"},      // the order changed as well
        {7, 6, 2, "7{dot}15", "right"},
        {7, 6, 2, "15{dot}7", "wrong"},
        {7, 8, 2, "(15{dot}7){dot}9", "right"},
        {7, 8, 2, "15{dot}(7{dot}9)", "wrong"},
        {7, 8, 2, "15{dot}7{dot}9", "wrong"},  // no grouping at all
        {7, 8, 1, "(12{dot}15){dot}20", "right"},
        {7, 8, 1, "12{dot}(15{dot}20)", "wrong"},
    };
    testing::expectNotationVerdicts(a104, cases);
    testing::expectNotationVerdicts(a109, cases);
}

}  // namespace
}  // namespace vovevez
