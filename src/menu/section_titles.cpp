/*
 * Fills the shared table `sectionTITLE` from a constant array of literals, and so decides which
 * sections the menu offers. `GETlessonTITLES` copies the entries of the chosen chapter onto the
 * section buttons, and `seeALLsecs` hides a section and its level bar when its part 0 is empty.
 * The fill therefore has to run before a chapter is shown. When a section button is clicked its
 * caption becomes `lessonNAME`, so the wording here travels on into the lesson.
 */
#include "menu/section_titles.h"

#include "core/shared_state.h"

namespace vovevez {

namespace {

// The titles of sections 1, 2, ... of chapters 1 to 11, exactly as shown (blanks included).
const char* const kChapterTitles[12][15] = {
    {},
    {
        "Reading and Writing Whole Numbers",
        "Reading and Writing Decimal Numbers",
        "Expanding and Rounding Numbers",
        "Add, Subtract, Multiply, Divide Whole Numbers",
        "Factors, Exponents, Primes, Order of  Operations",
        "LCM, GCF, Introduction to Fractions",
        "Addition and Subtraction of Fractions",
        "Multiplication and Division of Fractions",
    },
    {
        "Inequality Symbols / Combine Signed Numbers",
        "Remove Parentheses Multiply Divide Signed Numbers",
        "Evaluate Variable Expressions",
        "Simplify Variable Expressions",
        "Translate Verbal Expressions and Sentences",
    },
    {
        "Linear Equations",
        "Solve Literal Equations and Formulas.",
        "Solve Systems of Equations by Addition and Substitution",
        "Solve Fraction Equations and Proportions.",
        "Solve Quadratic Equations by Factoring.",
        "Solve Quadratic Equations By Roots/Squares",
        "Solve Equations With The Quadratic Formula",
        "Solve Quadratic Equations With Imaginary Roots",
        "Solve Inequalities",
        "Solve Absolute Value Equations",
        "Solve Absolute Value Inequalities",
    },
    {
        "Multiply and Divide Exponential Expressions",
        "Powers of Exponential Expressions",
        "Integer Exponents",
        "Scientific Notation",
        "Add/Subtract Polynomials",
        "Multiply Monomials",
        "Multiply Polynomials",
        "Divide Polynomials",
    },
    {
        "Remove The GCF From a Polynomial",
        "Factor a Trinomial ax\xB2" "+bx+c  ",
        "Factor The Sum or Difference of Cubes.",
        "Reduce Rational Expressions.",
        "Multiply Rational Expressions.",
        "Divide Rational Expressions.",
        "Combine Fractions With Different Denominators.",
        "Simplify Complex Fractions.",
    },
    {
        "Introduction to Radicals",
        "Combine Radical Expressions",
        "Multiply Radical Expressions",
        "Divide Radical Expressions",
        "Solve Radical Equations",
        "Rational Exponents",
        "Introduction To Complex Numbers",
        "Combine Complex Numbers",
        "Multiply / Divide Complex Numbers",
    },
    {
        "Introduction to Graphs",
        "Graph Linear Equations",
        "X and Y Intercepts",
        "Slopes and y-intercepts",
        "Equations of Lines",
        "Parallel and Perpendicular Lines",
        "Solve Systems of Equations by Graphing",
        "Graphing Linear Inequalities Two Variables",
        "The Parabola",
        "The Circle",
        "The Ellipse",
        "The Hyperbola",
    },
    {
        "Number Word Problems",
        "Markup and Discount Word Problems",
        "Investment Word Problems",
        "Mixture Word Problems",
        "Uniform Motion Problems",
        "Geometry Word Problems",
        "The Basic Percent Equation PB=A",
        "Solve Work Problems With Fraction Equations.",
        "Solve Motion Problems With Fraction Equations.",
        "Solve Word Problems Using x/y With Addition.",
        "Solve Word Problems x/y With Substitution.",
        "Solve Word Problems With a Quadratic Equation",
    },
    {
        "The Exponential Functions",
        "Graph Exponential Functions",
        "Graph Shifted Exponential Functions",
        "Exponential and Logarithm Forms, Evaluate ",
        "Express As A Single Log, Expand, Evaluate",
        "Graph Logarithmic Functions",
        "Solve Exponential And Logarithmic Equations",
        "Compound Interest/Exponential Decay",
        "Exponential Growth/Doubling Time/pH/Richter Scale ",
    },
    {
        "Defining Angles, Degrees, Radians",
        "Defining The Trigonometric Functions",
        "Values Of The Trigonometric Functions",
        "Trigonometry And The Right Triangle",
        "Trigonometric Functions In All 4 Quadrants",
        "Graphs Of Sin, Cos, Tan, Csc, Sec and Cot Functions",
        "Inverse Trigonometric Functions",
        "Trigonometric Identities",
        "Sum And Difference and Double Angle Formulas",
        "Vectors",
        "The Law Of Sines",
        "The Law Of Cosines",
        "Complex Numbers, DeMoivre's Theorem",
        "Circular Sectors, Angular Speed",
    },
    {
        "Evaluate Functions",
        "Domain And Range",
        "Name The Graph, Odd, Even, Shifting, Reflecting",
        "Combinations, Inverses Of Functions",
        "Zeros, Factors, Synthetic Division",
        "Graph Rational Functions",
    },
};

}  // namespace

// Takes no input and writes constants, so a second call puts the same titles in the same places.
// It assigns only where a title exists and clears nothing: the entries without one are empty only
// because nothing has filled them before.
void GetSectionTitles()
{
    // Row 0 of the array is an empty filler, which lets the chapter number serve as the row index
    // without an offset. The array ends at row 11, so the loop must stop there; chapter 12 is
    // written separately below.
    for (int chapter = 1; chapter <= 11; ++chapter) {
        // A title's place in its row is its section number, and `sect_Click` passes that on as the
        // lesson number. Inserting a title in the middle of a row would therefore renumber every
        // lesson after it.
        for (int section = 1; section <= 15; ++section) {
            // Sections count from 1 and array columns from 0: section 8 of chapter 1 is read from
            // column 7, and section 15 from column 14, the last one.
            const char* title = kChapterTitles[chapter][section - 1];
            // Places a row doesn't list are null pointers, and a string must not be assigned from
            // null. Chapter 2 lists five titles, so sections 6 to 15 are skipped and the menu
            // hides them.
            if (title) sectionTITLE[chapter][section][0] = title;
        }
    }
    // Chapter 12 is one section of three parts.
    sectionTITLE[12][1][0] = "The Normal Curve Z-Scrores";
    // The last index is the part, and each part gets its own button within section 1. For this
    // chapter `sect_Click` takes the lesson number from the button, index + 1, so this title at
    // part 1 starts lesson 2.
    sectionTITLE[12][1][1] = "The Normal Curve X-Scrores";
    sectionTITLE[12][1][2] = "The Normal Curve Applications";
}

}  // namespace vovevez
