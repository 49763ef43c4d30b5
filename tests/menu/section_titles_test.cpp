/*
 * Checks the title table sectionTITLE, indexed by chapter, section and part, after
 * GetSectionTitles has filled it. The first test looks at which entries are filled, the second at
 * chosen titles byte for byte, the third at the whole run of titles in chapters 1 to 11. Each test
 * calls GetSectionTitles itself before it reads the table, so none depends on another having run.
 * A title reworded in chapters 1 to 11 must also be reworded in the third test, and in the second
 * if it stands there; one added or removed alters the counts of the first too.
 */
#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "menu/section_titles.h"
#include "support/fixture.h"

namespace vovevez {
namespace {

using SectionTitles = testing::SharedStateTest;

// Walks 16 chapters by 16 sections by 6 parts, 1536 entries, and compares whether each is filled
// with a rule worked out from its indexes. A title left in an entry outside the rule, from
// whatever source, fails here as well.
TEST_F(SectionTitles, EveryLessonHasItsTitleAndNothingElseIsWritten)
{
    GetSectionTitles();
    // The number of titles in chapter c stands at index c; the leading 0 fills the place of
    // chapter 0. Chapter 12 is left out because its titles differ by part, not by section.
    const int sections[] = {0, 8, 5, 11, 8, 8, 9, 12, 12, 9, 14, 6};
    int written = 0;
    for (int c = 0; c <= 15; ++c) {
        for (int s = 0; s <= 15; ++s) {
            for (int p = 0; p <= 5; ++p) {
                // The check c <= 11 has to come before sections[c]: the array has 12 elements, and
                // && stops there for chapters 12 to 15. As an example, 2.5 part 0 is expected
                // since 5 <= sections[2], but 2.6 part 0 and 2.5 part 1 are not.
                const bool expected = (c >= 1 && c <= 11 && s >= 1 && s <= sections[c] && p == 0) ||
                                      (c == 12 && s == 1 && p <= 2);
                EXPECT_EQ(!sectionTITLE[c][s][p].empty(), expected) << c << "." << s << " part " << p;
                written += !sectionTITLE[c][s][p].empty();
            }
        }
    }
    // The section counts add up to 102, and the three parts of 12.1 make it 105.
    EXPECT_EQ(written, 105);
}

// Spelling, double blanks and trailing blanks belong to the expected values, so tidying a title in
// the table fails this test.
TEST_F(SectionTitles, TitlesAreExactlyAsStoredBlanksAndSlipsIncluded)
{
    GetSectionTitles();
    struct Case {
        int chapter, section, part;
        const char* title;
    };
    // \xB2 is a single byte, the superscript two of Latin-1, not its two-byte UTF-8 form. A hex
    // escape runs on while hex digits follow; the + ends it before the b.
    const Case cases[] = {
        {1, 1, 0, "Reading and Writing Whole Numbers"},
        {1, 4, 0, "Add, Subtract, Multiply, Divide Whole Numbers"},
        {1, 5, 0, "Factors, Exponents, Primes, Order of  Operations"},
        {1, 8, 0, "Multiplication and Division of Fractions"},
        {2, 1, 0, "Inequality Symbols / Combine Signed Numbers"},
        {3, 2, 0, "Solve Literal Equations and Formulas."},
        {3, 7, 0, "Solve Equations With The Quadratic Formula"},
        {3, 11, 0, "Solve Absolute Value Inequalities"},
        {4, 5, 0, "Add/Subtract Polynomials"},
        {5, 2, 0, "Factor a Trinomial ax\xB2+bx+c  "},
        {5, 8, 0, "Simplify Complex Fractions."},
        {6, 9, 0, "Multiply / Divide Complex Numbers"},
        {7, 8, 0, "Graphing Linear Inequalities Two Variables"},
        {7, 12, 0, "The Hyperbola"},
        {8, 7, 0, "The Basic Percent Equation PB=A"},
        {8, 12, 0, "Solve Word Problems With a Quadratic Equation"},
        {9, 4, 0, "Exponential and Logarithm Forms, Evaluate "},
        {9, 9, 0, "Exponential Growth/Doubling Time/pH/Richter Scale "},
        {10, 6, 0, "Graphs Of Sin, Cos, Tan, Csc, Sec and Cot Functions"},
        {10, 13, 0, "Complex Numbers, DeMoivre's Theorem"},
        {10, 14, 0, "Circular Sectors, Angular Speed"},
        {11, 3, 0, "Name The Graph, Odd, Even, Shifting, Reflecting"},
        {11, 6, 0, "Graph Rational Functions"},
        {12, 1, 0, "The Normal Curve Z-Scrores"},
        {12, 1, 1, "The Normal Curve X-Scrores"},
        {12, 1, 2, "The Normal Curve Applications"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sectionTITLE[c.chapter][c.section][c.part], c.title) << c.chapter << "." << c.section;
    // Calling it again writes the same values.
    GetSectionTitles();
    // If the function appended instead of assigning, this entry would now hold its title twice.
    EXPECT_EQ(sectionTITLE[5][2][0], "Factor a Trinomial ax\xB2+bx+c  ");
}

// Every title of chapters 1 to 11, joined by "|" in section order.
TEST_F(SectionTitles, AllTitlesOfEachChapter)
{
    GetSectionTitles();
    // No title here contains the bar, so a missing, extra or swapped title changes the joined
    // text.
    const char* const chapters[] = {
        "Reading and Writing Whole Numbers|Reading and Writing Decimal Numbers|Expanding and Rounding Numbers|Add, Subtract, Multiply, Divide Whole Numbers|Factors, Exponents, Primes, Order of  Operations|LCM, GCF, Introduction to Fractions|Addition and Subtraction of Fractions|Multiplication and Division of Fractions",
        "Inequality Symbols / Combine Signed Numbers|Remove Parentheses Multiply Divide Signed Numbers|Evaluate Variable Expressions|Simplify Variable Expressions|Translate Verbal Expressions and Sentences",
        "Linear Equations|Solve Literal Equations and Formulas.|Solve Systems of Equations by Addition and Substitution|Solve Fraction Equations and Proportions.|Solve Quadratic Equations by Factoring.|Solve Quadratic Equations By Roots/Squares|Solve Equations With The Quadratic Formula|Solve Quadratic Equations With Imaginary Roots|Solve Inequalities|Solve Absolute Value Equations|Solve Absolute Value Inequalities",
        "Multiply and Divide Exponential Expressions|Powers of Exponential Expressions|Integer Exponents|Scientific Notation|Add/Subtract Polynomials|Multiply Monomials|Multiply Polynomials|Divide Polynomials",
        "Remove The GCF From a Polynomial|Factor a Trinomial ax\xB2" "+bx+c  |Factor The Sum or Difference of Cubes.|Reduce Rational Expressions.|Multiply Rational Expressions.|Divide Rational Expressions.|Combine Fractions With Different Denominators.|Simplify Complex Fractions.",
        "Introduction to Radicals|Combine Radical Expressions|Multiply Radical Expressions|Divide Radical Expressions|Solve Radical Equations|Rational Exponents|Introduction To Complex Numbers|Combine Complex Numbers|Multiply / Divide Complex Numbers",
        "Introduction to Graphs|Graph Linear Equations|X and Y Intercepts|Slopes and y-intercepts|Equations of Lines|Parallel and Perpendicular Lines|Solve Systems of Equations by Graphing|Graphing Linear Inequalities Two Variables|The Parabola|The Circle|The Ellipse|The Hyperbola",
        "Number Word Problems|Markup and Discount Word Problems|Investment Word Problems|Mixture Word Problems|Uniform Motion Problems|Geometry Word Problems|The Basic Percent Equation PB=A|Solve Work Problems With Fraction Equations.|Solve Motion Problems With Fraction Equations.|Solve Word Problems Using x/y With Addition.|Solve Word Problems x/y With Substitution.|Solve Word Problems With a Quadratic Equation",
        "The Exponential Functions|Graph Exponential Functions|Graph Shifted Exponential Functions|Exponential and Logarithm Forms, Evaluate |Express As A Single Log, Expand, Evaluate|Graph Logarithmic Functions|Solve Exponential And Logarithmic Equations|Compound Interest/Exponential Decay|Exponential Growth/Doubling Time/pH/Richter Scale ",
        "Defining Angles, Degrees, Radians|Defining The Trigonometric Functions|Values Of The Trigonometric Functions|Trigonometry And The Right Triangle|Trigonometric Functions In All 4 Quadrants|Graphs Of Sin, Cos, Tan, Csc, Sec and Cot Functions|Inverse Trigonometric Functions|Trigonometric Identities|Sum And Difference and Double Angle Formulas|Vectors|The Law Of Sines|The Law Of Cosines|Complex Numbers, DeMoivre's Theorem|Circular Sectors, Angular Speed",
        "Evaluate Functions|Domain And Range|Name The Graph, Odd, Even, Shifting, Reflecting|Combinations, Inverses Of Functions|Zeros, Factors, Synthetic Division|Graph Rational Functions",
    };
    for (int c = 1; c <= 11; ++c) {
        std::string joined;
        // Stops at the first empty title, so a gap in a chapter cuts the text short and fails the
        // comparison. Five titles, as in chapter 2, give four bars. The parentheses keep the +
        // from becoming part of the last branch of ?:.
        for (int s = 1; s <= 15 && !sectionTITLE[c][s][0].empty(); ++s) joined += (s > 1 ? "|" : "") + sectionTITLE[c][s][0];
        EXPECT_EQ(joined, chapters[c - 1]) << "chapter " << c;
    }
}

}  // namespace
}  // namespace vovevez
