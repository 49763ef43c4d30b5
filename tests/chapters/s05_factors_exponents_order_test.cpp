// Section 1.5: the generator's records on fixed seeds, its answer keys worked out independently
// over many seeds, and the worked solutions on fixed problems and over every level and type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "chapters/ch01/ch01.h"
#include "solution_support.h"
#include "typed_check.h"

namespace vovevez {
namespace {

using FactorsExponentsTest = testing::SolutionTest;
using Case = testing::RecordCase;
using Strings = std::vector<std::string>;

// The multiplication dot is a single byte, so find('\xB7') can split a problem at it. In the
// literals below, the string is closed after such an escape because a hex escape swallows every
// hex digit that follows: "\xB7" "7" is a dot and a seven, while "\xB77" would be one oversized
// escape.
const std::string dot = "\xB7";
// This byte stands for the division sign in the problems: 24, this byte, then 8+15 has the answer
// 18, since 24 / 8 = 3 and 3 + 15 = 18.
const std::string div = "\xB8";

// The numbers drawn, as the table writes them: X(0..3) | Y(1..3) | s(1..3) | G(1..3) | AMT1 | x1 | Amt | Q
const Case cases[] = {
    {1, 1, 101, "0,13,0,0|0,0,0|;;|;;|0|0|2|", "13", "1,13", "1,13", ""},
    {1, 2, 102, "0,12,0,0|0,0,0|;;|;;|0|0|6|", "12", "1,2,3,4,6,12", "1,2,3,4,6,12", ""},
    {1, 3, 103, "0,20,0,0|0,0,0|;;|;;|0|0|6|", "20", "1,2,4,5,10,20", "1,2,4,5,10,20", ""},
    {1, 4, 104, "0,37,0,0|0,0,0|;;|;;|0|0|2|", "37", "1,37", "1,37", ""},
    {1, 5, 105, "0,22,0,0|0,0,0|;;|;;|0|0|4|", "22", "1,2,11,22", "1,2,11,22", ""},
    {1, 6, 106, "0,28,0,0|0,0,0|;;|;;|0|0|6|", "28", "1,2,4,7,14,28", "1,2,4,7,14,28", ""},
    {1, 7, 107, "0,61,0,0|0,0,0|;;|;;|0|0|2|", "61", "1,61", "1,61", ""},
    {1, 8, 108, "0,86,0,0|0,0,0|;;|;;|0|0|4|", "86", "1,2,43,86", "1,2,43,86", ""},
    {1, 9, 109, "0,44,0,0|0,0,0|;;|;;|0|0|6|", "44", "1,2,4,11,22,44", "1,2,4,11,22,44", ""},
    {2, 1, 201, "0,7,13,19|3,2,3|7;13;19|;;|0|0|2|", "7\xB7" "7\xB7" "7\xB7" "13\xB7" "13", "7\x1E" "3\x1F" "\xB7" "13\x1E" "2\x1F", "7^{3}\xB7" "13^{2}", "7^{3}13^{2}"},
    {2, 2, 202, "0,2,3,19|2,4,3|2;3;19|;;|0|0|3|", "2\xB7" "2\xB7" "3\xB7" "3\xB7" "3\xB7" "3\xB7" "19\xB7" "19\xB7" "19", "2\x1E" "2\x1F" "\xB7" "3\x1E" "4\x1F" "\xB7" "19\x1E" "3\x1F", "2^{2}\xB7" "3^{4}\xB7" "19^{3}", "2^{2}3^{4}19^{3}"},
    {2, 3, 203, "0,2,5,19|2,2,4|a;b;19|;;|0|0|1|", "a\xB7" "a", "a\x1E" "2\x1F", "a^{2}", "a^{2}"},
    {2, 4, 204, "0,2,5,17|4,3,4|a;b;17|;;|0|0|2|", "a\xB7" "a\xB7" "a\xB7" "a\xB7" "b\xB7" "b\xB7" "b", "a\x1E" "4\x1F" "\xB7" "b\x1E" "3\x1F", "a^{4}\xB7" "b^{3}", "a^{4}b^{3}"},
    {2, 5, 205, "0,7,17,19|4,3,4|7;17;19|;;|0|0|3|", "7\xB7" "7\xB7" "7\xB7" "7\xB7" "17\xB7" "17\xB7" "17\xB7" "19\xB7" "19\xB7" "19\xB7" "19", "7\x1E" "4\x1F" "\xB7" "17\x1E" "3\x1F" "\xB7" "19\x1E" "4\x1F", "7^{4}\xB7" "17^{3}\xB7" "19^{4}", "7^{4}17^{3}19^{4}"},
    {2, 6, 206, "0,7,11,17|2,4,2|x;y;z|;;|0|0|3|", "x\xB7" "x\xB7" "y\xB7" "y\xB7" "y\xB7" "y\xB7" "z\xB7" "z", "x\x1E" "2\x1F" "\xB7" "y\x1E" "4\x1F" "\xB7" "z\x1E" "2\x1F", "x^{2}\xB7" "y^{4}\xB7" "z^{2}", "x^{2}y^{4}z^{2}"},
    {3, 1, 301, "0,5,3,4|3,0,0|5;3;4|c;d;e|1|3|0|5\x1E" "3\x1F", "5\x1E" "3\x1F", "125", "125", "125"},
    {3, 2, 302, "0,3,4,2|3,4,0|3;4;4|a;b;c|2|1|0|3\x1E" "3\x1F" "\xB7" "4\x1E" "4\x1F", "3\x1E" "3\x1F" "\xB7" "4\x1E" "4\x1F", "6,912", "6912", "6,912"},
    {3, 3, 303, "0,5,2,10|2,2,2|5;2;10|d;e;f|3|4|0|5\x1E" "2\x1F" "\xB7" "2\x1E" "2\x1F" "\xB7" "10\x1E" "2\x1F", "5\x1E" "2\x1F" "\xB7" "2\x1E" "2\x1F" "\xB7" "10\x1E" "2\x1F", "10,000", "10000", "10,000"},
    {3, 4, 304, "0,0,3,5|4,4,0|0;3;4|a;b;c|2|1|0|0\x1E" "4\x1F" "\xB7" "3\x1E" "4\x1F", "0\x1E" "4\x1F" "\xB7" "3\x1E" "4\x1F", "0", "0", "0"},
    {3, 5, 305, "0,3,0,5|3,4,0|3;0;4|c;d;e|2|3|0|3\x1E" "3\x1F" "\xB7" "0\x1E" "4\x1F", "3\x1E" "3\x1F" "\xB7" "0\x1E" "4\x1F", "0", "0", "0"},
    {3, 6, 306, "0,10,10,2|3,0,0|10;3;4|a;b;c|1|1|0|10\x1E" "3\x1F", "10\x1E" "3\x1F", "1,000", "1000", "1,000"},
    {3, 7, 307, "0,2,10,5|3,2,0|2;10;4|c;d;e|2|3|0|2\x1E" "3\x1F" "\xB7" "10\x1E" "2\x1F", "2\x1E" "3\x1F" "\xB7" "10\x1E" "2\x1F", "800", "800", "800"},
    {3, 8, 308, "0,0,2,4|2,0,0|0;3;4|b;c;d|1|2|0|0\x1E" "2\x1F", "0\x1E" "2\x1F", "0", "0", "0"},
    {3, 9, 309, "0,1,4,5|4,0,0|1;3;4|a;b;c|1|1|0|1\x1E" "4\x1F", "1\x1E" "4\x1F", "1", "1", "1"},
    {3, 10, 310, "0,0,5,4|3,0,0|0;3;4|d;e;f|1|4|0|0\x1E" "3\x1F", "0\x1E" "3\x1F", "0", "0", "0"},
    {4, 1, 401, "0,8,0,0|2,0,0|8;;|;;|0|0|0|", "What is the square of 8?", "64", "64", "64"},
    {4, 2, 402, "0,8,0,0|3,0,0|8;;|;;|0|0|0|", "What is the cube of 8?", "512", "512", "512"},
    {4, 3, 403, "0,10,0,0|4,0,0|10;;|;;|0|0|0|", "What is the fourth power of 10?", "10,000", "10000", "10,000"},
    {4, 4, 404, "0,2,0,0|5,0,0|2;;|;;|0|0|0|", "What is the fifth power of 2?", "32", "32", "32"},
    {4, 5, 405, "0,3,0,0|2,0,0|z;;|;;|0|0|0|", "What is the square of z?", "z\x1E" "2\x1F", "z^{2}", ""},
    {4, 6, 406, "0,10,0,0|3,0,0|z;;|;;|0|0|0|", "What is the cube of z?", "z\x1E" "3\x1F", "z^{3}", ""},
    {5, 1, 501, "0,3,10,5|4,0,0|3;3;4|a;b;c|1|1|0|3\x1E" "4\x1F", "a\x1E" "4\x1F" "`````a=3", "81", "81", "81"},
    {5, 2, 502, "0,2,5,10|3,3,0|2;5;4|c;d;e|2|3|0|2\x1E" "3\x1F" "\xB7" "5\x1E" "3\x1F", "c\x1E" "3\x1F" "d\x1E" "3\x1F" "`````c=2`````d=5", "1,000", "1000", "1,000"},
    {5, 3, 503, "0,10,5,4|4,3,2|10;5;4|c;d;e|3|3|0|10\x1E" "4\x1F" "\xB7" "5\x1E" "3\x1F" "\xB7" "4\x1E" "2\x1F", "c\x1E" "4\x1F" "d\x1E" "3\x1F" "e\x1E" "2\x1F" "`````c=10`````d=5`````e=4", "20,000,000", "20000000", "20,000,000"},
    {5, 4, 504, "0,0,2,5|2,4,0|0;2;4|a;b;c|2|1|0|0\x1E" "2\x1F" "\xB7" "2\x1E" "4\x1F", "a\x1E" "2\x1F" "b\x1E" "4\x1F" "`````a=0`````b=2", "0", "0", "0"},
    {5, 5, 505, "0,2,0,4|3,3,0|2;0;4|a;b;c|2|1|0|2\x1E" "3\x1F" "\xB7" "0\x1E" "3\x1F", "a\x1E" "3\x1F" "b\x1E" "3\x1F" "`````a=2`````b=0", "0", "0", "0"},
    {5, 6, 506, "0,10,10,3|4,0,0|10;3;4|b;c;d|1|2|0|10\x1E" "4\x1F", "b\x1E" "4\x1F" "`````b=10", "10,000", "10000", "10,000"},
    {5, 7, 507, "0,2,10,10|4,2,0|2;10;4|b;c;d|2|2|0|2\x1E" "4\x1F" "\xB7" "10\x1E" "2\x1F", "b\x1E" "4\x1F" "c\x1E" "2\x1F" "`````b=2`````c=10", "1,600", "1600", "1,600"},
    {5, 8, 508, "0,0,4,10|3,0,0|0;3;4|d;e;f|1|4|0|0\x1E" "3\x1F", "d\x1E" "3\x1F" "`````d=0", "0", "0", "0"},
    {5, 9, 509, "0,1,4,10|2,0,0|1;3;4|a;b;c|1|1|0|1\x1E" "2\x1F", "a\x1E" "2\x1F" "`````a=1", "1", "1", "1"},
    {5, 10, 510, "0,0,3,4|4,0,0|0;3;4|c;d;e|1|3|0|0\x1E" "4\x1F", "c\x1E" "4\x1F" "`````c=0", "0", "0", "0"},
    {6, 1, 601, "0,2,0,0|2,4,2|2;3;5|;;|0|4|0|", "4", "2\x1E" "2\x1F", "2^{2}", "2^{2}"},
    {6, 2, 602, "0,2,3,0|1,3,2|2;3;5|;;|0|54|0|", "54", "2\x1E" "1\x1F" "\xB7" "3\x1E" "3\x1F", "2\xB7" "3^{3}", ""},
    {6, 3, 603, "0,2,3,5|1,2,1|2;3;5|;;|0|90|0|", "90", "2\x1E" "1\x1F" "\xB7" "3\x1E" "2\x1F" "\xB7" "5\x1E" "1\x1F", "2\xB7" "3^{2}\xB7" "5", ""},
    {6, 4, 604, "0,3,0,0|2,1,1|2;3;5|;;|0|9|0|", "9", "3\x1E" "2\x1F", "3^{2}", "3^{2}"},
    {6, 5, 605, "0,5,0,0|1,1,3|2;3;5|;;|0|5|0|", "5", "prime", "prime", "5"},
    {6, 6, 606, "0,7,0,0|1,2,1|2;3;5|;;|0|7|0|", "7", "prime", "prime", "7"},
    {6, 7, 607, "0,5,7,0|1,1,2|2;3;5|;;|0|35|0|", "35", "5\x1E" "1\x1F" "\xB7" "7\x1E" "1\x1F", "5\xB7" "7", ""},
    {6, 8, 608, "0,2,5,0|2,2,2|2;3;5|;;|0|100|0|", "100", "2\x1E" "2\x1F" "\xB7" "5\x1E" "2\x1F", "2^{2}\xB7" "5^{2}", "2^{2}5^{2}"},
    {6, 9, 609, "0,2,7,0|1,1,1|2;3;5|;;|0|14|0|", "14", "2\x1E" "1\x1F" "\xB7" "7\x1E" "1\x1F", "2\xB7" "7", ""},
    {6, 10, 610, "0,3,7,0|1,1,2|2;3;5|;;|0|21|0|", "21", "3\x1E" "1\x1F" "\xB7" "7\x1E" "1\x1F", "3\xB7" "7", ""},
    {6, 11, 611, "0,3,5,0|2,2,3|2;3;5|;;|0|225|0|", "225", "3\x1E" "2\x1F" "\xB7" "5\x1E" "2\x1F", "3^{2}\xB7" "5^{2}", "3^{2}5^{2}"},
    {6, 12, 612, "0,61,0,0|1,2,2|2;3;5|;;|0|61|0|", "61", "prime", "prime", "61"},
    {7, 1, 701, "18,24,8,15|0,0,0|24;8;15|;;|0|0|0|", "24\xB8" "8+15", "18", "18", ""},
    {7, 2, 702, "9,9,3,6|0,0,0|9;3;6|;;|0|0|0|", "6+9\xB8" "3", "9", "9", ""},
    {7, 3, 703, "10,4,2,2|0,0,0|4;2;2|;;|0|0|0|", "4\xB7" "2+2", "10", "10", ""},
    {7, 4, 704, "32,4,2,14|0,0,0|4;2;14|;;|0|0|0|", "4+2\xB7" "14", "32", "32", ""},
    {7, 5, 705, "10,2,2,3|0,0,0|2;2;3|;;|0|0|0|", "2+2\x1E" "3\x1F", "10", "10", ""},
    {7, 6, 706, "40,6,5,5|0,0,0|6;5;5|;;|0|0|0|", "6\xB7" "5+5\xB7" "2", "40", "40", ""},
    {7, 7, 707, "26,14,4,15|0,0,0|14;4;15|;;|0|0|0|", "14\xB7" "4-15\xB7" "2", "26", "26", ""},
    {7, 8, 708, "31,15,2,3|0,0,0|15;2;3|;;|0|0|0|", "15+2\xB7" "2\x1E" "3\x1F", "31", "31", ""},
    {7, 9, 709, "6,6,3,3|0,0,0|6;3;3|;;|0|0|0|", "6\xB7" "(3+3)\xB8" "6", "6", "6", ""},
    {7, 10, 710, "24,18,6,8|0,0,0|18;6;8|;;|0|0|0|", "18\xB8" "6\xB7" "8", "24", "24", ""},
    {7, 11, 711, "8,32,16,12|0,0,0|32;16;12|;;|0|0|0|", "2(32+16)\xB8" "12", "8", "8", ""},
    {7, 12, 712, "2,7,16,6|0,0,0|7;16;6|;;|0|0|5|", "7 - (16-6)\xB8" "2", "2", "2", ""},
    {8, 1, 801, "16,18,9,14|0,0,0|18;9;14|;;|0|0|0|18\xB8" "9+14", "x\xB8" "y+z      x=18 y=9 z=14", "16", "16", ""},
    {8, 2, 802, "10,8,4,8|0,0,0|8;4;8|;;|0|0|0|8+8\xB8" "4", "z+x\xB8" "y      x=8 y=4 z=8", "10", "10", ""},
    {8, 3, 803, "18,4,2,10|0,0,0|4;2;10|;;|0|0|0|4\xB7" "2+10", "x\xB7" "y+z      x=4 y=2 z=10", "18", "18", ""},
    {8, 4, 804, "37,7,15,2|0,0,0|7;15;2|;;|0|0|0|7+15\xB7" "2", "x+y\xB7" "z      x=7 y=15 z=2", "37", "37", ""},
    {8, 5, 805, "18,2,2,4|0,0,0|2;2;4|;;|0|0|0|2+2\x1E" "4\x1F", "x+y\x1E" "4\x1F" "      x=2 y=2 z=4", "18", "18", ""},
    {8, 6, 806, "68,8,8,2|0,0,0|8;8;2|;;|0|0|0|8\xB7" "8+2\xB7" "2", "x\xB7" "y+z\xB7" "2      x=8 y=8 z=2", "68", "68", ""},
    {8, 7, 807, "42,14,5,14|0,0,0|14;5;14|;;|0|0|0|14\xB7" "5-14\xB7" "2", "x\xB7" "y-z\xB7" "2      x=14 y=5 z=14", "42", "42", ""},
    {8, 8, 808, "46,14,4,2|0,0,0|14;4;2|;;|0|0|0|14+2\xB7" "4\x1E" "2\x1F", "x+2\xB7" "y\x1E" "2\x1F" "      x=14 y=4 z=2", "46", "46", ""},
    {8, 9, 809, "5,11,3,2|0,0,0|11;3;2|;;|0|0|0|11\xB7" "(3+2)\xB8" "11", "x\xB7" "(y+z)\xB8" "x      x=11 y=3 z=2", "5", "5", ""},
    {8, 10, 810, "18,21,7,6|0,0,0|21;7;6|;;|0|0|0|21\xB8" "7\xB7" "6", "x\xB8" "y\xB7" "z      x=21 y=7 z=6", "18", "18", ""},
    {8, 11, 811, "6,15,12,9|0,0,0|15;12;9|;;|0|0|0|2(15+12)\xB8" "9", "2(x+y)\xB8" "z      x=15 y=12 z=9", "6", "6", ""},
    {8, 12, 812, "16,16,14,14|0,0,0|16;14;14|;;|0|0|0|16 - (14-14)\xB8" "2", "x - (y-z)\xB8" "2      x=16 y=14 z=14", "16", "16", ""},
};

// Joins the generator's globals into one string in the column order given above the table, so a
// single comparison covers all the numbers drawn. Numbers are parted by commas, texts by
// semicolons and groups by bars. Any change to this layout must be made in the table as well.
std::string drawnNow()
{
    using platform::CStr;
    std::string o;
    // X is read from index 0 while Y, s and G start at 1. At levels 7 and 8 X[0] carries the
    // answer: "18,24,8,15" belongs to 24 / 8 + 15 = 18.
    for (int n = 0; n <= 3; ++n) o += CStr(X[n]) + (n < 3 ? "," : "|");
    for (int n = 1; n <= 3; ++n) o += CStr(Y[n]) + (n < 3 ? "," : "|");
    for (int n = 1; n <= 3; ++n) o += s[n] + (n < 3 ? ";" : "|");
    for (int n = 1; n <= 3; ++n) o += G[n] + (n < 3 ? ";" : "|");
    // Amt passes through a 32-bit integer, so the record shows it as a whole number. Q comes last,
    // and when it is empty the record simply ends with the bar.
    return o + CStr(AMT1) + "|" + CStr(x1) + "|" + CStr(static_cast<std::int32_t>(Amt)) + "|" + Q;
}

TEST_F(FactorsExponentsTest, EveryLevelAndTypeOnFixedSeeds)
{
    // The table has no column for CPTval, so the callback checks that it stays empty.
    expectRecords(a105, cases, drawnNow, [](const Case&) { EXPECT_EQ(CPTval, ""); });
}

TEST_F(FactorsExponentsTest, TypesChoosersAndInstructionsPerLevel)
{
    // One row per level. The number of types must agree with the list given to the sweep in
    // EverySolutionRunsToItsEndInsideTheBox, so a type added to a level has to be entered in both
    // places.
    const struct {
        std::int32_t level, types;
        const char* chooser;
        const char* instructions;
    } levels[] = {
        {1, 9, "In Order", "List all the factors in order. Separate them with commas."},
        {2, 6, "In Order", "Write in exponential form."},
        {3, 10, "Random", "Evaluate."},
        {4, 6, "Random", nullptr},  // the question itself
        {5, 10, "Random", "Evaluate for the given values of the variables."},
        {6, 12, "Random",
         "Find the prime factorization of the number using exponents. If the number is prime, say so."},
        {7, 12, "Random", "Use the order of operations to simplify."},
        {8, 12, "Random", "Substitute and evaluate using the order of operations."},
    };
    for (const auto& c : levels) {
        // The values checked below belong to the level and not to a type, so one type and one seed
        // are enough. Type 2 exists at every level.
        build(a105, c.level, 2, 9);
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        EXPECT_EQ(TOPlevel, 8);
        EXPECT_EQ(maxTIPE, c.types);
        EXPECT_EQ(RotateWord, c.chooser);
        // A null entry means that the instructions must repeat the problem text itself, which
        // happens at level 4, where the problem is a full question.
        EXPECT_EQ(INSTRUCTIONS, c.instructions ? std::string(c.instructions) : PROBLEM);
    }
}

// The numbers a type can give, over many seeds.
std::set<std::string> problemsOf(std::int32_t lvl, std::int32_t type)
{
    // A set drops repeated problems, so what comes back is the distinct texts seen over seeds 1 to
    // 400. Callers compare it whole, which is why the number of seeds has to be large beside the
    // number of possible values.
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        testing::GeneratorTest::build(a105, lvl, type, seed);
        seen.insert(PROBLEM);
    }
    return seen;
}

TEST_F(FactorsExponentsTest, TypesThatAcceptOnlyAFewNumbers)
{
    // Equality of the sets tests two things at once: no number outside the list is ever drawn over
    // these seeds, and each number in the list does turn up.
    EXPECT_EQ(problemsOf(1, 1), (std::set<std::string>{"2", "3", "5", "7", "11", "13"}));
    EXPECT_EQ(problemsOf(1, 3), (std::set<std::string>{"12", "18", "20", "24"}));
    EXPECT_EQ(problemsOf(4, 4), (std::set<std::string>{"What is the fifth power of 2?", "What is the fifth power of 3?",
                                                        "What is the fifth power of 4?", "What is the fifth power of 5?",
                                                        "What is the fifth power of 6?"}));
    // A prime from 53 to 97, and only with exponent 1.
    for (const std::string& number : problemsOf(6, 12)) {
        // At level 6 the problem is the bare number, so it converts directly.
        const int n = std::stoi(number);
        EXPECT_TRUE(n >= 53 && n <= 97) << n;
        // Trial division may stop at the square root, because a composite number has a divisor no
        // larger than that. For 97 the last d tried is 9, as 10 * 10 already exceeds 97.
        for (int d = 2; d * d <= n; ++d) EXPECT_NE(n % d, 0) << n;
    }
}

TEST_F(FactorsExponentsTest, PrimeFactorizationKeysAndTheirVerdicts)
{
    // The expected keys come in three forms: the answer as shown, with its raised exponents and an
    // explicit exponent 1; the comparison form, which drops the exponent 1; and the dot-free
    // alternative, which is empty where leaving out the dots would be ambiguous. For 300 the
    // dot-free text would read 2^{2}35^{2}, so there is none. For 28 the factor 7 stands last and
    // runs into nothing, so 2^{2}7 is accepted.
    const struct {
        std::int32_t type;
        const char* number;
        const char *answer, *comparison, *alternative;
        std::vector<std::pair<const char*, const char*>> verdicts;  // typed, verdict
    } cases[] = {
        {1, "2", "prime", "prime", "2", {{"prime", "right"}, {"2", "right"}, {"2^{1}", "right"}}},
        {12, "53", "prime", "prime", "53", {{"prime", "right"}, {"53", "right"}, {"1\xB7" "53", "wrong"}}},
        {3, "300", "2\x1E" "2\x1F" "\xB7" "3\x1E" "1\x1F" "\xB7" "5\x1E" "2\x1F", "2^{2}\xB7" "3\xB7" "5^{2}", "",
         {{"2^{2}\xB7" "3\xB7" "5^{2}", "right"}, {"2^{2}\xB7" "3^{1}\xB7" "5^{2}", "right"}, {"2^{2}35^{2}", "wrong"}}},
        // Without dots, an exponent 1 runs its factor into the next base: 23 is not 2 times 3.
        {2, "6", "2\x1E" "1\x1F" "\xB7" "3\x1E" "1\x1F", "2\xB7" "3", "",
         {{"23", "wrong"}, {"2^{1}3^{1}", "wrong"}, {"2\xB7" "3", "right"}, {"6", "wrong"}}},
        {4, "243", "3\x1E" "5\x1F", "3^{5}", "3^{5}", {{"3^{5}", "right"}, {"243", "wrong"}}},
        {9, "28", "2\x1E" "2\x1F" "\xB7" "7\x1E" "1\x1F", "2^{2}\xB7" "7", "2^{2}7",
         {{"2^{2}7", "right"}, {"2^{2}\xB7" "7", "right"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // The wanted number is found by searching seeds, so the test does not depend on which seed
        // happens to draw it. A result of 0 is taken to mean that none did.
        const auto seed = seedWhere(a105, 6, c.type, [&] { return PROBLEM == c.number; });
        ASSERT_NE(seed, 0u);
        // The problem is built again from the seed found, so that the globals compared below
        // belong to this number.
        build(a105, 6, c.type, seed);
        EXPECT_EQ(ANS, c.answer);
        EXPECT_EQ(CPT, c.comparison);
        EXPECT_EQ(altCPT, c.alternative);
        for (const auto& [typed, verdict] : c.verdicts) EXPECT_EQ(verdictOn(typed), verdict) << typed;
    }
}

// The product is 10,000 * 625 * 256 = 1,600,000,000, which still fits a signed 32-bit integer (at
// most 2,147,483,647). The last answer tried has a zero too few, which shows that accepting
// separators does not loosen the comparison of the digits.
TEST_F(FactorsExponentsTest, LargeProductsAreRightWithAndWithoutSeparators)
{
    // 10^4 5^4 4^4, the largest product of level 3.
    const auto seed = seedWhere(a105, 3, 3, [] { return CPT == "1600000000"; }, 20000);
    ASSERT_NE(seed, 0u);
    build(a105, 3, 3, seed);
    EXPECT_EQ(ANS, "1,600,000,000");
    EXPECT_EQ(verdictOn("1,600,000,000"), "right");
    EXPECT_EQ(verdictOn("1600000000"), "right");
    EXPECT_EQ(verdictOn("160,000,000"), "wrong");
}

// ---- Independent answer keys ----------------------------------------------------------------

// The base-exponent pairs of a product of powers "2\x1E3\x1F\xB75\x1E2\x1F" (a letter base takes
// its value from `values`).
std::vector<std::pair<std::int64_t, std::int64_t>> powersOf(const std::string& text)
{
    // Reads the text from left to right, one power at a time. The sample above gives (2,3) and
    // then (5,2). Level 5 problems are checked through Q, where the numbers already stand in place
    // of the letters.
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The dot is skipped if present, so the first power, which has none before it, takes the
        // same path as the others.
        if (text[pos] == '\xB7') ++pos;
        // Both marks must be there for each power, even with exponent 1: the base is the text
        // before \x1E and the exponent the text between \x1E and \x1F.
        const auto open = text.find('\x1E', pos);
        const auto close = text.find('\x1F', open);
        out.emplace_back(std::stoll(text.substr(pos, open - pos)), std::stoll(text.substr(open + 1, close - open - 1)));
        pos = close + 1;
    }
    return out;
}

std::int64_t valueOfPowers(const std::vector<std::pair<std::int64_t, std::int64_t>>& powers)
{
    // Starting from 1 makes an empty list, or an exponent of 0, leave the product unchanged. A
    // base of 0 with a positive exponent turns the whole product into 0, as in 0^4 * 3^4. The
    // 64-bit type leaves ample room for the largest product, 1,600,000,000.
    std::int64_t value = 1;
    for (const auto& [base, exponent] : powers)
        for (std::int64_t n = 0; n < exponent; ++n) value *= base;
    return value;
}

bool isPrime(std::int64_t n)
{
    // 0, 1 and negative numbers are not prime. Without this line the loop below would not run for
    // them and they would pass as primes.
    if (n < 2) return false;
    // The comparison must include equality, or squares of primes would slip through: for 49 the
    // only divisor that gives it away is 7, where d * d equals n.
    for (std::int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

void checkFactors()
{
    // The factors are found by trying each number from 1 up to n itself, with no use of pairs, so
    // this key shares no shortcut with the worked solution. For 12 it builds "1,2,3,4,6,12",
    // without blanks, which is how CPT is written.
    const std::int64_t n = std::stoll(PROBLEM);
    std::string factors;
    for (std::int64_t d = 1; d <= n; ++d)
        if (n % d == 0) factors += (factors.empty() ? "" : ",") + std::to_string(d);
    EXPECT_EQ(CPT, factors);
}

// The repeated product counted factor by factor against the exponents of the answer.
void checkExponentialForm()
{
    // Counts runs of equal neighbouring factors: a, a, a, a, b, b, b becomes (a,4) and (b,3),
    // giving a^{4} and b^{3}. Factors are kept as text, so letters and numbers are handled alike.
    // Since a factor is compared with the last run only, equal factors that were not side by side
    // would form two runs and fail the comparison with CPT.
    std::vector<std::pair<std::string, int>> counts;
    std::size_t start = 0;
    // The bound includes the end of the text, so a problem ending in a dot yields one more, empty
    // factor and fails. With a strict bound, such a stray dot would go unnoticed. The usual way
    // out is the break after the last factor.
    while (start <= PROBLEM.size()) {
        const auto end = PROBLEM.find('\xB7', start);
        const std::string factor = PROBLEM.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (counts.empty() || counts.back().first != factor) counts.emplace_back(factor, 0);
        ++counts.back().second;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::string expected, dotFree;
    for (const auto& [factor, count] : counts) {
        expected += (expected.empty() ? "" : dot) + factor + "^{" + std::to_string(count) + "}";
        dotFree += factor + "^{" + std::to_string(count) + "}";
        // Exponents of 2 to 4 mean that 1 never occurs at this level. That is why a dot-free form
        // exists for each problem here, unlike at level 6: the braces always part a factor from
        // the next base.
        EXPECT_TRUE(count >= 2 && count <= 4) << PROBLEM;
    }
    EXPECT_EQ(CPT, expected);
    EXPECT_EQ(altCPT, dotFree);
}

void checkProductOfPowers()
{
    // An ASSERT in a helper leaves that helper alone; the loop over the seeds that called it goes
    // on.
    ASSERT_FALSE(Q.empty());
    // Q holds the numeric powers at levels 3 and 5 alike, so one check serves both. For 3^3 * 4^4
    // it works out 27 * 256 = 6912.
    EXPECT_EQ(std::to_string(valueOfPowers(powersOf(Q))), CPT) << Q;
    // Only level 3 shows the numeric powers as the problem. Level 5 shows letters and their values
    // instead, so there the two texts differ.
    if (level == 3) { EXPECT_EQ(PROBLEM, Q); }
    // The shown answer may carry thousands separators while the comparison form has none: "6,912"
    // against "6912". The alternative repeats the shown answer, so a student may type either.
    EXPECT_EQ(testing::ungrouped(ANS), CPT);
    EXPECT_EQ(altCPT, ANS);
}

void checkPowerInWords()
{
    static const char* const words[] = {"square", "cube", "fourth power", "fifth power"};
    // Cuts out the word after the last blank, without the question mark. "What is the square of
    // 8?" has 24 characters with its last blank at index 21, so the length taken is 24 - 21 - 2 =
    // 1, the "8".
    const std::string base = PROBLEM.substr(PROBLEM.rfind(' ') + 1, PROBLEM.size() - PROBLEM.rfind(' ') - 2);
    // Types 1 to 4 have a number as base, and the type picks the word. Types 5 and 6 have a
    // letter.
    if (TIPE <= 4) {
        EXPECT_EQ(PROBLEM, std::string("What is the ") + words[TIPE - 1] + " of " + base + "?");
        std::int64_t value = 1;
        // The loop runs TIPE + 1 times, which is the exponent: type 1 multiplies twice for a
        // square, type 4 five times for a fifth power.
        for (int n = 0; n <= TIPE; ++n) value *= std::stoll(base);
        EXPECT_EQ(CPT, std::to_string(value));
        EXPECT_EQ(testing::ungrouped(ANS), CPT);
    } else {
        // A letter has no value to work out, so the answer remains a power: z^{2} for type 5 and
        // z^{3} for type 6.
        EXPECT_EQ(CPT, base + "^{" + (TIPE == 5 ? "2" : "3") + "}");
    }
}

void checkPrimeFactorization()
{
    // The number is read back from the problem, and the key is checked by multiplying its factors
    // together rather than by factoring the number a second time. Increasing prime bases whose
    // product is n can only be the prime factorization of n.
    const std::int64_t n = std::stoll(PROBLEM);
    EXPECT_LE(n, 300);
    if (CPT == "prime") {
        EXPECT_TRUE(isPrime(n)) << n;
        // A prime may also be answered by the number itself, which the alternative holds.
        EXPECT_EQ(altCPT, PROBLEM);
        return;
    }
    EXPECT_FALSE(isPrime(n)) << n;
    // The comparison form multiplies back to the number, over increasing primes.
    std::int64_t value = 1, lastBase = 1;
    // Records whether a factor without an exponent has another factor after it. In the key for 54,
    // 2 stands bare before 3^{3}; without the dot the two would read as 23^{3}, so no dot-free
    // form may exist.
    bool exponentOneBeforeLast = false;
    std::size_t start = 0;
    while (start < CPT.size()) {
        auto end = CPT.find('\xB7', start);
        // The last factor has no dot after it, so it ends with the text. Then start becomes one
        // more than the size and the loop stops.
        if (end == std::string::npos) end = CPT.size();
        const std::string factor = CPT.substr(start, end - start);
        const auto open = factor.find("^{");
        const std::int64_t base = std::stoll(factor.substr(0, open));
        // A factor without "^{" has exponent 1. Otherwise the number is read from behind the
        // brace, and stoll stops by itself at the closing one.
        const std::int64_t exponent = open == std::string::npos ? 1 : std::stoll(factor.substr(open + 2));
        // Because lastBase starts at 1 and each base must exceed the one before, this also rules
        // out a prime written twice, such as 2 times 2 in place of 2^{2}.
        EXPECT_TRUE(isPrime(base) && base > lastBase) << CPT;
        if (exponent == 1 && end < CPT.size()) exponentOneBeforeLast = true;
        for (std::int64_t m = 0; m < exponent; ++m) value *= base;
        lastBase = base;
        start = end + 1;
    }
    EXPECT_EQ(value, n) << CPT;
    // The dot-free form only where it cannot run a factor into the next base.
    EXPECT_EQ(altCPT.empty(), exponentOneBeforeLast) << CPT << " " << altCPT;
}

void checkOrderOfOperations()
{
    // Level 7 shows the expression itself. At level 8 the problem is in letters, so the expression
    // with the numbers put in is taken from Q.
    const std::string expression = level == 7 ? PROBLEM : Q;
    const auto value = testing::valueOfExpression(expression);
    // No value means that the expression could not be evaluated. Stopping here keeps the lines
    // below from reading an empty optional.
    ASSERT_TRUE(value.has_value()) << expression;
    EXPECT_EQ(std::to_string(*value), CPT) << expression;
    // No problem of these levels may lead to a negative answer, even where it subtracts, as in 14
    // * 4 - 15 * 2 = 26.
    EXPECT_GE(*value, 0);
    if (level == 8) {
        // The values follow the expression after six blanks, as in "x=18 y=9 z=14". They must be
        // X(1) to X(3) in that order, or the student would substitute other numbers than the key
        // used.
        EXPECT_EQ(PROBLEM.substr(PROBLEM.find("      x=")),
                  "      x=" + std::to_string(X(1)) + " y=" + std::to_string(X(2)) + " z=" + std::to_string(X(3)));
    }
}

// Over many seeds and every level: the answer is worked out here independently of the generator.
TEST_F(FactorsExponentsTest, AnswerKeyIsRightOverManySeeds)
{
    for (std::int32_t lvl = 1; lvl <= 8; ++lvl) {
        // Emptied once for each level and not for each seed, so nothing in it from one level
        // reaches the next, while the generator can carry it from problem to problem within a
        // level.
        TIPES.clear();
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            correct = static_cast<std::int32_t>(seed % 9);  // types in order at levels 1 and 2
            // Level 2 has six types, so the nine remainders are folded again: 6, 7 and 8 become 0,
            // 1 and 2, which therefore come up twice as often as the others.
            if (lvl == 2) correct %= 6;
            // Clearing first makes sure that a field the generator fails to set shows up as empty
            // and cannot pass with the value of the previous problem.
            clearProblemRecord();
            level = lvl;
            // Adding the level gives the same seed number a different start at each level. The
            // generator is called directly, not through build, so that it chooses the type itself.
            platform::Randomize(seed * 32452843 + lvl);
            a105();
            // This has to come after the generator has run, since the type is not known before. It
            // stays in force to the end of the pass, so failures inside the helpers below name the
            // level, type and seed too.
            SCOPED_TRACE(::testing::Message() << "level " << lvl << " type " << TIPE << " seed " << seed);
            ASSERT_GE(TIPE, 1);
            ASSERT_LE(TIPE, maxTIPE);
            ASSERT_FALSE(PROBLEM.empty());
            ASSERT_FALSE(CPT.empty());
            switch (lvl) {
            case 1: checkFactors(); break;
            case 2: checkExponentialForm(); break;
            case 3:
            case 5: checkProductOfPowers(); break;
            case 4: checkPowerInWords(); break;
            case 6: checkPrimeFactorization(); break;
            // Levels 7 and 8 share this check, which tells them apart by itself.
            default: checkOrderOfOperations(); break;
            }
        }
    }
}

// ---- Worked solutions ------------------------------------------------------------------------

// The problem box's text line by line, in the order the lines were first drawn: a run joins the
// line whose top is within 150 twips (less than half a text line) of its own (so raised exponents and dots stay in
// their line), its blanks dropped. Only the runs that begin from `fromX` up to `toX` count.
Strings lines(double fromX = -1, double toX = 1e9)
{
    // The two lists run side by side: tops[n] is the height at which line n was opened and out[n]
    // its text. Raised exponents lose their height here, so 2 to the third times 3 reads as "23",
    // a dot and "3".
    Strings out;
    std::vector<double> tops;
    for (const platform::DrawOp& op : LF->pbox.drawRecord()) {
        // Both limits are moved left by the same 2 twips. A run starting a hair before a column
        // therefore still counts in it, and two ranges that share a limit never both take the same
        // run.
        if (op.kind != platform::DrawKind::Text || op.x < fromX - 2 || op.x >= toX - 2) continue;
        std::string text;
        for (char ch : op.text)
            if (ch != ' ') text += ch;
        // A run of blanks alone must not open a line, or empty strings would appear among the
        // rows.
        if (text.empty()) continue;
        // Looks for the first line close enough in height. The height of the run that opened the
        // line is kept, so a line cannot drift downwards as more runs join it.
        std::size_t n = 0;
        while (n < tops.size() && std::abs(tops[n] - op.y) >= 150) ++n;
        if (n == tops.size()) {
            tops.push_back(op.y);
            out.emplace_back();
        }
        out[n] += text;
    }
    return out;
}

TEST_F(FactorsExponentsTest, FactorsSolutionPairsTheEvenDivisions)
{
    build(a105, 1, 2, 102);
    ASSERT_EQ(PROBLEM, "12");
    play(howtoa105);
    EXPECT_EQ(messages(), (Strings{"Divide the number by 1,2,3,4,... Until the factors repeat. Do not consider "
                                   "numbers that do NOT divide evenly.",
                                   "Factors come in pairs and eventually repeat.",
                                   "List the factors in order from 1 separated by commas."}));
    // Each even division on a row of its own, in red, and its pair beside it; the uneven ones
    // under "Not Evenly", on the row of the first division.
    const double tab2 = LF->pbox.ScaleWidth() / 4, tab35 = LF->pbox.ScaleWidth() * 5 / 8;
    // Builds the expected text of the left and middle columns together, one entry for each divisor
    // of 12. For 3 these are "12", the division sign, "3=4" and "3and4arefactorsof12", without
    // blanks because lines() drops them.
    Strings divisions, pairs;
    for (int d : {1, 2, 3, 4, 6, 12}) {
        const std::string q = std::to_string(12 / d);
        divisions.push_back("12" + div + std::to_string(d) + "=" + q);
        pairs.push_back(std::to_string(d) + "and" + q + "arefactorsof12");
        EXPECT_EQ(runOf(std::to_string(d) + " and " + q).color, 255);
        // The blank after the quotient matters: "=1" on its own is also the beginning of "=12",
        // the quotient of the first division.
        EXPECT_EQ(runOf(std::to_string(d) + " and " + q).y, runOf("=" + q + " ").y);
    }
    // (The answer line, the last row, runs across all three columns.)
    auto withoutLast = [](Strings rows) {
        // The rows are passed by value, so dropping the last one changes a copy. The answer line
        // has to go from each column before comparing, since its runs may fall into any of them.
        rows.pop_back();
        return rows;
    };
    EXPECT_EQ(withoutLast(lines(0, tab2)), (Strings{"12", "Evenly", divisions[0], divisions[1], divisions[2],
                                                    divisions[3], divisions[4], divisions[5]}));
    EXPECT_EQ(withoutLast(lines(tab2, tab35)), pairs);
    std::string uneven;
    // The uneven divisions are joined into one string, so the test fixes their order but not how
    // many of them fit on a row.
    for (const std::string& row : withoutLast(lines(tab35))) uneven += row;
    std::string expected = "NotEvenly";
    for (int d : {5, 7, 8, 9, 10, 11}) expected += "12" + div + std::to_string(d);
    EXPECT_EQ(uneven, expected);
    EXPECT_EQ(runOf("Not Evenly").y, runOf("=12 ").y);
    EXPECT_EQ(runOf("Factors of 12 are: 1,2,3,4,6,12").fontSize, 32);
    EXPECT_EQ(drawnOutsideTheBox(), "");
}

TEST_F(FactorsExponentsTest, FactorsSolutionOfManyNumbersStaysInsideTheBox)
{
    // 101: ninety-nine uneven divisions; 96: twelve factors and a long answer.
    for (const char* number : {"101", "96"}) {
        // The type is one that can draw the number: 101 is a prime and comes from type 7, 96 from
        // type 9.
        const std::int32_t type = std::string(number) == "101" ? 7 : 9;
        const auto seed = seedWhere(a105, 1, type, [&] { return PROBLEM == number; });
        ASSERT_NE(seed, 0u) << number;
        build(a105, 1, type, seed);
        play(howtoa105);
        EXPECT_EQ(steps.size(), 3u);
        EXPECT_EQ(drawnOutsideTheBox(), "") << number;
        // The answer line stands under every other row.
        const auto answer = runOf("Factors of " + std::string(number) + " are: " + ANS);
        for (const platform::DrawOp& op : LF->pbox.drawRecord())
            if (op.kind == platform::DrawKind::Text && op.y < answer.y) {
                // A run that starts above the answer line must also end above it. The extra twip
                // leaves room for rounding.
                EXPECT_LE(op.y + op.height, answer.y + 1) << op.text;
            }
    }
}

TEST_F(FactorsExponentsTest, TrialDivisionOfACompositeNumber)
{
    const auto seed = seedWhere(a105, 6, 2, [] { return PROBLEM == "24"; });
    ASSERT_NE(seed, 0u);
    build(a105, 6, 2, seed);
    play(howtoa105);
    // Each trial has a message here, also the one that fails: 24, 12 and 6 are divided by 2, then
    // 2 does not go into 3, and 3 divided by 3 gives 1, which ends the process.
    EXPECT_EQ(messages(), (Strings{"Use the primes as your trial divisors. Start with 2.",
                                   "the prime 2 DIVIDES 24.", "the prime 2 DIVIDES 12.", "the prime 2 DIVIDES 6.",
                                   "the prime 2 does NOT divide 3.", "the prime 3 DIVIDES 3.",
                                   "The process ENDS when the result is 1.",
                                   "There are 3 factors of 2  1 factors of 3  ",
                                   "Write the factors using exponents."}));
    // The failed trial of 2 into 3 leaves no row in the finished box. The last entry is the answer
    // with its exponents raised, 2 to the third times 3 to the first, which lines() reads as "23"
    // and "31".
    EXPECT_EQ(lines(), (Strings{"24Trialdivisors:2,3,5,7,11,13,17,19,23,...",
                                "24" + div + "2=12Theprime2divides24theresultis:12.",
                                "12" + div + "2=6Theprime2divides12theresultis:6.",
                                "6" + div + "2=3Theprime2divides6theresultis:3.",
                                "3" + div + "3=1Theprime3divides3theresultis:1.",
                                "2" + dot + "2" + dot + "2" + dot + "3", "23" + dot + "31"}));
    EXPECT_EQ(runOf("prime").color, 255);
    EXPECT_EQ(runOf("Trial divisors: ").y, 0);
    EXPECT_EQ(drawnOutsideTheBox(), "");
}

// Primes are tried until the square of the next one exceeds the number. For 53, 7 must still be
// tried as 49 is below 53, but 11 need not be, since 121 is above it. For 5 the trials end after
// 2, because 9 exceeds 5. The number 2 needs no trial at all, so it has neither divisions nor a
// message about stopping.
TEST_F(FactorsExponentsTest, TrialDivisionOfAPrimeStopsAtTheNextPrimesSquare)
{
    const struct {
        std::int32_t type;
        const char* number;
        Strings lines;      // the trial divisions shown
        std::string stop;   // the message about the next prime's square, if any
    } cases[] = {
        {12, "53", {"53" + div + "2Theprime2doesNOTdivide53.", "53" + div + "3Theprime3doesNOTdivide53.",
                    "53" + div + "5Theprime5doesNOTdivide53.", "53" + div + "7Theprime7doesNOTdivide53."},
         "No more dividing because the square of the next prime 11 is greater than the number 53"},
        {5, "5", {"5" + div + "2Theprime2doesNOTdivide5."},
         "No more dividing because the square of the next prime 3 is greater than the number 5"},
        {1, "2", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const auto seed = seedWhere(a105, 6, c.type, [&] { return PROBLEM == c.number; });
        ASSERT_NE(seed, 0u);
        build(a105, 6, c.type, seed);
        play(howtoa105);
        Strings expected = {"Use the primes as your trial divisors. Start with 2."};
        if (!c.stop.empty()) expected.push_back(c.stop);
        expected.push_back("The number " + std::string(c.number) + " is PRIME. It can only be divided EVENLY by "
                                                                   "itself and 1.");
        EXPECT_EQ(messages(), expected);
        Strings rows = lines();
        Strings divisions;
        // Picks out the rows of failed trials, so the heading and the final line do not have to be
        // listed in the table. For a prime these rows stay in the box, while the messages do not
        // mention the single trials.
        for (const std::string& row : rows)
            if (row.find("doesNOTdivide") != std::string::npos) divisions.push_back(row);
        EXPECT_EQ(divisions, c.lines);
        EXPECT_EQ(rows.back(), std::string(c.number) + "isprime");
    }
}

TEST_F(FactorsExponentsTest, OrderOfOperationsRuleByRule)
{
    // The problem is set by hand instead of being drawn, so each global that this solution needs
    // must be given here. Working from the left gives 15 / 5 = 3 and then 3 * 4 = 12; multiplying
    // first would divide 15 by 20.
    level = 7;
    TIPE = 10;
    X(1) = 15, X(2) = 5, X(3) = 4;
    PROBLEM = "15" + div + "5" + dot + "4";
    ANS = "12";
    play(howtoa105);
    EXPECT_EQ(messages(), (Strings{"There are NO PARENTHESES.", "there are NO EXPONENTS.",
                                   "Divide (before you multiply because it's the first operation on the left.)",
                                   "Multiply."}));
    const std::string problem = "15" + div + "5" + dot + "4";
    EXPECT_EQ(lines(), (Strings{problem, problem + "OperationsinParentheses", problem + "Exponents",
                                "3" + dot + "4Multiplication&Division(LefttoRight)",
                                "12Multiplication&Division(LefttoRight)"}));
    // The solution puts the labels of its rules into s, overwriting what the generator may have
    // left there.
    EXPECT_EQ(s(1), "Operations in Parentheses");
    EXPECT_EQ(s(4), "Addition & Subtraction (Left to Right)");
    // The labels stand in one column beside the lines.
    EXPECT_EQ(runOf("Exponents").x, runOf("Operations in Parentheses").x);
    EXPECT_EQ(drawnOutsideTheBox(), "");
}

TEST_F(FactorsExponentsTest, SubstitutionOpensLevelEight)
{
    build(a105, 8, 1, 801);
    play(howtoa105);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(messages()[0], "Substitute the given values of the variables.");
    // The rows come in the order in which they were first drawn, so the substituted line precedes
    // the row of the problem with its rule label. The steps then lead from 18 / 9 + 14 to 2 + 14 =
    // 16.
    const Strings rows = lines();
    EXPECT_EQ(rows[1], "18" + div + "9+14");
    EXPECT_EQ(rows[2], "x" + div + "y+zx=18y=9z=14OperationsinParentheses");
    EXPECT_EQ(rows.back(), "16Addition&Subtraction(LefttoRight)");
}

TEST_F(FactorsExponentsTest, ProductOfPowersExpandsAndMultiplies)
{
    // The rows expected after the problem: the powers written out, then the value of each power,
    // then the product. For seed 307 this is 2 * 2 * 2 * 10 * 10, then 8 * 100, then 800.
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        Strings lines;
        std::size_t steps;
    } cases[] = {
        {3, 7, 307, {"2" + dot + "2" + dot + "2" + dot + "10" + dot + "10", "8" + dot + "100", "800"}, 2},
        // One base: the power is the answer and is not shown twice.
        {3, 6, 306, {"10" + dot + "10" + dot + "10", "1,000"}, 2},
        {3, 8, 308, {"0" + dot + "0", "0"}, 2},
        {5, 2, 502, {"2" + dot + "2" + dot + "2" + dot + "5" + dot + "5" + dot + "5", "8" + dot + "125", "1,000"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        build(a105, c.level, c.type, c.seed);
        play(howtoa105);
        EXPECT_EQ(steps.size(), c.steps);
        Strings rows = lines();
        rows.erase(rows.begin());  // the problem
        // Level 5 has one more step than level 3, in which the values replace the letters. The row
        // it adds is taken off, so that the rest compares like level 3.
        if (c.level == 5) {
            EXPECT_EQ(rows.front(), "23" + dot + "53");  // Q, its exponents raised
            rows.erase(rows.begin());
        }
        EXPECT_EQ(rows, c.lines);
        EXPECT_EQ(runOf(c.lines.back()).fontSize, 32);
    }
}

TEST_F(FactorsExponentsTest, PowersInWordsAndExponentialForm)
{
    build(a105, 4, 2, 402);  // the cube of 8
    play(howtoa105);
    EXPECT_EQ(messages(), (Strings{"Write the expression as a base to a power.", "Expand the expression and simplify."}));
    EXPECT_EQ(lines().back(), "512");
    build(a105, 4, 5, 405);  // the square of z
    play(howtoa105);
    // The list must hold the messages of this second run alone, so each play has to start it
    // afresh.
    EXPECT_EQ(messages(), (Strings{"Write the expression as a base to a power.", "The expression CANNOT be simplified."}));
    build(a105, 2, 5, 205);
    play(howtoa105);
    EXPECT_EQ(messages(), Strings{"The exponents are how many times each factor appears."});
    // This is 7 to the fourth, 17 to the third and 19 to the fourth. The exponents follow their
    // bases directly because lines() ignores their height.
    EXPECT_EQ(lines().back(), "Exponentialform:74" + dot + "173" + dot + "194");
    EXPECT_EQ(drawnOutsideTheBox(), "");
}

TEST_F(FactorsExponentsTest, ALevelOutsideTheSectionOnlyHidesTheButton)
{
    // The section has levels 1 to 8, so 9 is the first one beyond it. The solution must then
    // return without a step.
    level = 9;
    play(howtoa105);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(LF->SeeSOLUTION.isVisible());
}

TEST_F(FactorsExponentsTest, EverySolutionRunsToItsEndInsideTheBox)
{
    // A longer run: VOVEVEZ_SOLUTION_SEEDS=1000.
    const char* asked = std::getenv("VOVEVEZ_SOLUTION_SEEDS");
    // The default of 25 seeds keeps the ordinary run short. A value that is not a number is read
    // as 0 by strtoull.
    const std::uint64_t seeds = asked ? std::strtoull(asked, nullptr, 10) : 25;
    // The list gives the number of types at levels 1 to 8 in order, matching the table in
    // TypesChoosersAndInstructionsPerLevel.
    sweep(a105, howtoa105, {9, 6, 10, 6, 10, 12, 12, 12}, seeds);
}

TEST_F(FactorsExponentsTest, Screenshots)
{
    std::filesystem::create_directories("/tmp/shots");
    // A seed of 0 marks a shot whose number is searched for below, so that the picture shows 24 or
    // 96 whatever seed draws it.
    const struct {
        std::int32_t level, type;
        std::uint64_t seed;
        const char* name;
    } shots[] = {{6, 2, 0, "s105_24"}, {6, 12, 3, "s105_prime"}, {1, 9, 0, "s105_factors"}, {7, 8, 3, "s105_order"},
                 {8, 5, 3, "s105_letters"}, {5, 3, 503, "s105_powers"}};
    for (const auto& shot : shots) {
        std::uint64_t seed = shot.seed;
        if (shot.name == std::string("s105_24")) seed = seedWhere(a105, 6, 2, [] { return PROBLEM == "24"; });
        if (shot.name == std::string("s105_factors")) seed = seedWhere(a105, 1, 9, [] { return PROBLEM == "96"; });
        build(a105, shot.level, shot.type, seed);
        onStep = [&](std::size_t step) {
            if (step == 3) saveShots(std::string(shot.name) + "_mid");
        };
        play(howtoa105);
        // The callback refers to the loop's own variable, so it is removed before that variable
        // goes out of scope and before another solution is played.
        onStep = nullptr;
        saveShots(std::string(shot.name) + "_end");
        EXPECT_TRUE(std::filesystem::exists(std::string("/tmp/shots/") + shot.name + "_end_pbox.png"));
    }
}

// Right answers in the notations a student writes for the levels, and the classic wrong ones.
TEST_F(FactorsExponentsTest, AnswersInTheNotationsStudentsWrite)
{
    // The marks {up}, {down} and {dot} stand for raising, lowering and the multiplication dot. A
    // final exponent needs no {down}. The order of the powers does not matter, but a correct value
    // in the wrong form is refused: 6 to the third equals 2 to the third times 3 to the third,
    // 216, yet 6 is not prime.
    const testing::TypedCase cases[] = {
        {1, 2, 1, "1, 2, 4, 8, 16", "right"},
        {1, 2, 1, "16,8,4,2,1", "wrong"},  // the instructions ask for the factors in order
        {1, 2, 1, "1,2,4,8", "wrong"},
        {2, 2, 1, "19{up}4{down}{dot}11{up}3{down}{dot}13{up}3", "right"},
        {2, 2, 1, "11{up}3{down}13{up}3{down}19{up}4", "right"},
        {2, 2, 1, "11{up}3{down}{dot}13{up}3{down}{dot}19{up}3", "wrong"},
        {6, 2, 1, "3{up}3{down}{dot}2{up}3", "right"},
        {6, 2, 1, "6{up}3", "wrong"},  // not a prime factorization
        {6, 2, 1, "2{up}3{down}{dot}3{up}2", "wrong"},
        {7, 1, 1, "18", "right"},
        {7, 1, 1, "18.0", "right"},
        {7, 1, 1, "81", "wrong"},
    };
    testing::expectNotationVerdicts(a105, cases);
}

}  // namespace
}  // namespace vovevez
