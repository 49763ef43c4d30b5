// Section 8.7: the basic percent equation PB=A. Two of the percent P, the base B and the amount A
// are given and the third is asked: level 1 as letters under the equation, level 2 as a short
// sentence, level 3 as a word problem from one of eight topics of three sentences each. The base
// is raised until the amount is whole. P, B and A stay in X(0) to X(2) and, at level 3, the problem
// reworded as a percent sentence in p, for the worked solution.
#include <cstdint>
#include <string>

#include "chapters/ch08/ch08.h"
#include "core/built_text.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using texts::bare;
using texts::cleaned;
using texts::num;

// The sentence templates, three to a topic: the first asks for A (slots x0 and x1), the second for
// B (x0 and x2), the third for P (x1 and x2).
const char* const templates[] = {
    "A student's salary increased by x0%. If the student's salary was $x1, what was the increase?",
    "A student's salary increased by x0%. If the increase was $x2, what was the student's salary before the increase?",
    "A student's salary increased by $x2. If the student's salary was $x1 before the increase, what % was the "
    "increase?",
    "A print shop finished x0% of a job. If the whole job needs x1 hours, how many hours did it work?",
    "A print shop finished x0% of a job. If it worked x2 hours, how many hours does the whole job need?",
    "A print shop worked for x2 hours on a job. If the whole job requires x1 hours, what % of the whole job did it do?",
    "x0% of the cars in a lot are foreign. If the lot has x1 cars, how many cars are foreign?",
    "x0% of the cars in a lot are foreign. If the lot has x2 foreign cars how many cars are in the lot?",
    "A lot has x2 foreign cars. If there are x1 cars in the lot, what % of the cars are foreign?",
    "x0% of a tank is filled with water. If the whole tank can hold x1 liters of water, how many liters of water are "
    "in the tank?",
    "x0% of a tank is filled with water. If the tank has x2 liters of water, how many liters can the whole tank hold?",
    "A tank has x2 liters of water. If the tank could hold x1 liters, what % of the tank is filled with water?",
    "A candidate received x0% of the votes. If x1 votes were cast, how many votes did the candidate receive?",
    "A candidate received x0% of the votes. If the candidate received x2 votes, how many votes were cast?",
    "A candidate received x2 votes. If x1 votes were cast, what % of the votes did the cadidate receive?",
    "A retiree's pension is x0% of his salary. If his salary was was $x1, how much is the pension?",
    "A retiree's pension is x0% of his salary. If his pension is $x2, what was his salary?",
    "A retiree's pension is $x2. If his salary was $x1 before he retired, what % of his salary is the pension?",
    "This year a salesman sold x0% more TV's than last year. If he sold x1 TV's last year, how many more TV's did he "
    "sell this year?",
    "This year a salesman sold x0% more TV's than last year. If he sold x2 more TV's this year, how many TV's did he "
    "sell last year?",
    "This year a salesman sold x2 more TV's than last year. If he sold x1 TV's last year, by what % did he sell more "
    "TV's this year?",
    "A student answered x0% of all questions on a test correctly. If the test had x1 questions, how many questions "
    "did the student answer correctly?",
    "A student answered x0% of all questions on a test correctly.If the student answered x2 questions correctly, how "
    "many questions were on the test?",
    "A student answered x2 questions correctly. If the test had x1 questions, what % of the questions did the student "
    "answer correctly?",
};

// The first occurrence of `slot` in `text` replaced by `number`.
void fillSlot(std::string& text, const std::string& slot, const std::string& number)
{
    // The search takes plain text, so a dollar or percent sign beside the slot stays in the
    // sentence: "$x1" becomes a dollar sign followed by the number.
    const auto at = text.find(slot);
    // A slot that is absent leaves both the text and the shared position as they were.
    if (at == std::string::npos) return;
    where = static_cast<std::int32_t>(at) + 1;
    text.replace(at, slot.size(), number);
}

// One pass of the draw: false when the base cannot be raised to a whole amount within its bound,
// or a level-3 percent is above 99.
bool drawPercentProblem()
{
    // The largest base allowed: 1000 in the word problems, 200 at the other levels.
    Amt = level == 3 ? 1000 : 200;
    const auto bound = static_cast<std::int32_t>(Amt);
    // The percent starts as a multiple of 5 from 5 to 50. The factor drawn below in about half the
    // passes can take it to 400 and keeps it a multiple of 5.
    X(0) = 5 * randomWhole(1, 10);
    if (platform::Rnd() < 0.5) X(0) *= randomWhole(2, 8);
    X(1) = randomWhole(1, bound);
    // Since P is a multiple of 5, P times any multiple of 20 divides by 100, so the base climbs to
    // the next multiple of 20 at the furthest. With P=15 and B=33 the product 495 fails, and B
    // rises to 40, where 600 passes.
    while (X(0) * X(1) % 100 != 0) {
        ++X(1);
        if (X(1) > bound) return false;
    }
    // The loop above has made this division exact: 15 times 40 over 100 gives 6 with nothing lost.
    X(2) = X(0) * X(1) / 100;
    // These texts must match the final X values, so they are made after the base has stopped
    // rising. The percent's text carries its sign, the other two are bare numbers.
    v3 = num(X(0)) + "%";
    v4 = num(X(1));
    v5 = num(X(2));
    // At level 3 a percent of 100 or more, such as 50 times 2, sends the caller back for a whole
    // new draw.
    return level != 3 || X(0) <= 99;
}

// The unknown the problem asks for: 'A', 'B' or 'P'.
char unknownOfProblem()
{
    // Level 2 has two wordings for each unknown, so types 1 and 2 ask for A, 3 and 4 for B, 5 and
    // 6 for P. The switch in a807 must keep this order, because the answer and the worked solution
    // both depend on it.
    if (level == 2) return TIPE <= 2 ? 'A' : TIPE <= 4 ? 'B' : 'P';
    return TIPE == 1 ? 'A' : TIPE == 2 ? 'B' : 'P';
}

}  // namespace

// Draws P, B and A together first and only then picks which one to hide, so the same numbers serve
// any type. The level, TIPE, ANS, the X values and, at level 3, p must stay unchanged until
// howtoa807 has used them.
void a807()
{
    steps::setLevels(3);
    // The table counts from 0 and s() from 1, hence the shift.
    for (int n = 1; n <= 24; ++n) s(n) = templates[n - 1];
    // Index of the first sentence in a topic's group of three: 1, 4, 7 and so on to 22. A draw of
    // 3 gives 7, and type 2 then reads s(8), the foreign cars sentence that asks for B.
    TIPE1 = 3 * (randomWhole(1, 8) - 1) + 1;
    retryUntil(RedrawRule::keepAnswerRight, drawPercentProblem);

    const std::string& pct = v3;
    if (level == 1) {
        maxTIPE = 3;
        getTIPE();
        std::string values;
        switch (TIPE) {
        case 1: values = "P=" + pct + " B=" + v4 + " A=?"; break;
        case 2: values = "P=" + pct + " A=" + v5 + " B=?"; break;
        default: values = "A=" + v5 + " B=" + v4 + " P=?"; break;
        }
        PROBLEM = "PB=A\r" + values;
    } else if (level == 2) {
        maxTIPE = 6;
        getTIPE();
        std::string sentence;
        switch (TIPE) {
        case 1: sentence = "Find " + pct + " of" + v4; break;
        case 2: sentence = pct + " of" + v4 + " is what"; break;
        case 3: sentence = num(X(0)) + "% of what is " + v5; break;
        case 4: sentence = v5 + " is" + pct + " of what "; break;
        case 5: sentence = "What % is " + v5 + " of" + v4; break;
        default: sentence = v5 + " is what % of" + v4; break;
        }
        PROBLEM = "PB=A\r" + sentence;
    } else {
        maxTIPE = 3;
        getTIPE();
        // A copy is filled in, so the template held in s() keeps its slots.
        std::string text = s(TIPE1 + TIPE - 1);
        switch (TIPE) {
        case 1:
            // The template has its own percent sign after x0, so the bare number goes in here and
            // not the text with the sign.
            fillSlot(text, "x0", num(X(0)));
            fillSlot(text, "x1", v4);
            p = pct + " of " + v4 + " is what?";
            break;
        case 2:
            fillSlot(text, "x0", num(X(0)));
            fillSlot(text, "x2", v5);
            p = pct + " of what is " + v5 + "?";
            break;
        default:
            fillSlot(text, "x1", v4);
            fillSlot(text, "x2", v5);
            p = "What % of " + v4 + " is " + v5 + "?";
            break;
        }
        PROBLEM = text;
    }
    const char unknown = unknownOfProblem();
    ANS = unknown == 'A' ? bare(X(2)) : unknown == 'B' ? bare(X(1)) : bare(X(0)) + "%";
    CPT = ANS;
    // For an unknown percent the answer is also kept without its sign, so "15%" has "15" beside
    // it.
    if (CPT.find('%') != std::string::npos) altCPT = CPT.substr(0, CPT.size() - 1);
    INSTRUCTIONS = "Solve using the basic percent formula PB=A ";
    // Levels 1 and 2 name the unknown letter, while at level 3 the student has to find it from the
    // wording.
    if (level <= 2) INSTRUCTIONS += "for " + std::string(1, unknown);
}

namespace {

void line(const std::string& text) { steps::printLine(text); }
void filteredLine(const std::string& text) { line(cleaned(text)); }
std::string real(double value) { return platform::Str(value); }

// The three identification lines and their explanation; the solving column then starts again on
// the first of them.
void identify(char unknown)
{
    const std::int32_t P = X(0), B = X(1), A = X(2);
    const std::string LB = "\r";
    if (unknown == 'A') {
        line("P=" + num(P) + "%");
        line("B=" + num(B));
        line("A=?");
        steps::explain(" P is the number with the percent:" + num(P) + "%" + LB + " B is the number after the word 'of':" +
                       num(B) + LB + " A is the missing number. We'll solve for A.");
    } else if (unknown == 'B') {
        line("P=" + num(P) + "%");
        line("B=?");
        line("A=" + num(A));
        steps::explain(" P is the number with the percent:" + num(P) + "%" + LB +
                       " B is the number after the word 'of'. It's missing. " + "We'll solve for B." + LB +
                       " A is the second number:" + num(A));
    } else {
        line("P=?");
        line("B=" + num(B));
        line("A=" + num(A));
        steps::explain(" P is the number with the percent. It's missing. " + std::string("We'll solve for P.") + LB +
                       " B is the number after the word 'of:'" + num(B) + LB + " A is the second number:" + num(A));
    }
    // Goes back to the height saved in pbyLAST, which howtoa807 must have set just before calling
    // here.
    pbY = pbyLAST;
}

// Shared by the solutions for A and B, the two cases where P is given. Dividing by 100.0 keeps the
// fraction; an integer 100 would turn every percent below 100 into 0.
void percentAsDecimal()
{
    const double r = X(0) / 100.0;
    filteredLine("P=" + num(X(0)) + "%=" + real(r));
    steps::explain(" Express P as a decimal " + real(r));
}

// Substitutes P and B and shows the product. The last line takes ANS from the generator instead of
// multiplying again: 0.15 times 40 appears as 6.
void solveForA()
{
    percentAsDecimal();
    line("PB=A");
    filteredLine("(" + real(X(0) / 100.0) + ")(" + num(X(1)) + ")=A");
    steps::explain(" Replace P and B with their values.");
    line(ANS + "=A");
    steps::explain(" Multiply.");
}

// Substitutes P and A, clears the decimal and divides by P. With P=15 and A=6 the lines run
// 0.15B=6, 15B=600, B=40.
void solveForB()
{
    const std::int32_t P = X(0), A = X(2);
    percentAsDecimal();
    line("PB=A");
    filteredLine(real(P / 100.0) + "B=" + num(A));
    steps::explain(" Replace P and A with their values.");
    // P is a whole percent, so multiplying by 100 turns its decimal back into the whole number P,
    // and the next line can print P and 100A as integers.
    filteredLine("100(" + real(P / 100.0) + ")B=100(" + num(A) + ")");
    steps::explain(" Clear the decimal. Multiply both sides by 100.");
    // The rest of the steps go in a further column, starting again at the saved height. This needs
    // pbyLAST to be set at every level, level 1 included.
    CENTER = "tab4";
    pbY = pbyLAST;
    filteredLine(num(P) + "B=" + num(100 * A));
    steps::explain(" Simplify.");
    filteredLine("\\" + num(P) + "B/" + num(P) + "\\=\\" + num(100 * A) + "/" + num(P) + "\\");
    steps::explain(" Divide by" + num(P) + ".");
    skipHALFline();
    line("B=" + ANS);
    steps::explain(" Simplify.");
}

// Needs no decimal step first, since P is the unknown: with B=40 and A=6 it prints 40P=6, divides
// to 0.15 and ends with 15%.
void solveForP()
{
    const std::int32_t B = X(1), A = X(2);
    line("PB=A");
    filteredLine(num(B) + "P=" + num(A));
    steps::explain(" Replace B and A with their values.");
    filteredLine("\\" + num(B) + "P/" + num(B) + "\\=\\" + num(A) + "/" + num(B) + "\\");
    steps::explain(" Divide by" + num(B) + ".");
    skipHALFline();
    // The cast forces a real division; two integers would give 0 whenever A is smaller than B.
    filteredLine("P=" + real(static_cast<double>(A) / B));
    steps::explain(" Simplify.");
    NEXTO();
    // ANS already ends in a percent sign when P is asked, so none is added.
    filteredLine("=" + ANS);
    steps::explain(" Express P as a percent. Multiply by 100.");
}

}  // namespace

// Works from the state a807 left behind. Level 1 names its values by letter already and goes
// straight to solving, while levels 2 and 3 first sort the numbers into P, B and A.
void howtoa807()
{
    const char unknown = unknownOfProblem();
    if (level == 1) {
        pbyLAST = static_cast<std::int16_t>(pbY);
    } else if (level == 2) {
        steps::explain(" Identify first P, then B and finally A in this order !! Every " +
                       std::string("problem has 2 given numbers and 1 missing number."));
        skip1line();
        // Saved after the skipped line, so the identification and the solving column both begin
        // below the introduction.
        pbyLAST = static_cast<std::int16_t>(pbY);
        pbX = 0;
        identify(unknown);
    } else {
        CENTER = "tab1.5";
        // The reworded sentence is one a807 writes at level 3 only.
        line(p);
        steps::explain(" Reword the problem.");
        skip1line();
        pbyLAST = static_cast<std::int16_t>(pbY);
        identify(unknown);
    }
    // Set after identify so that the identification lines keep their own position and only the
    // solving lines move to this column.
    CENTER = "tab2.5";
    if (unknown == 'A') solveForA();
    else if (unknown == 'B') solveForB();
    else solveForP();
    steps::endSolution();
}

}  // namespace vovevez
