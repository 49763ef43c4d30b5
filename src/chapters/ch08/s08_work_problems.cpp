// Section 8.8: work problems with fraction equations. Two workers (people, machines, pipes,
// faucets, drains) each do a job alone in a whole number of hours or minutes; the levels ask for
// the time working together, or for the second worker's time alone given the time together, a
// stretch worked together before one finishes, or a stretch worked alone before the other joins.
// The times are built backwards from 1/X1 + 1/X2 = 1/X3, so every part and answer is whole. The
// worked solution fills a rate-time-part table, clears the fractions of the work equation with
// their least common denominator and solves it, then checks that the parts done add up to 1.
#include <cstdint>
#include <string>

#include "boxes/solution_grid.h"
#include "chapters/ch08/ch08.h"
#include "chapters/ch08/rate_table.h"
#include "core/built_text.h"
#include "core/fractions.h"
#include "core/redraw.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_face.h"
#include "lesson/solution_steps.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

using ch08::n;
using steps::explain;
using steps::printLine;

std::string filtered(const std::string& text) { return texts::cleaned(text); }
std::string signedOut(const std::string& text) { return texts::signedClean(text); }
std::string digits(std::int64_t value) { return texts::bare(value); }

void cell(std::int32_t row, std::int32_t column, const std::string& text) { wordGRIDp(row, column, text); }

const char* const kWorkers[] = {
    "A`man,His`son,paint a house,hour,25",
    "A`farmer,His`helper,plow a field,hour,25",
    "An`electrician,His`helper,wire a house,hour,25",
    "A`machine`,A`2nd`machine`,fill cookie boxes,hour,25",
    "A`pipeline`,A`2nd`pipeline`,fill an oil tank,minute,25",
    "A`faucet`,A`2nd`faucet`,fill a pool,minute,25",
    "An`owner,His`helper,check inventory,hour,25",
    "A`drain`,A`2nd`drain`,empty a pool,minute,25",
    "An`owner,His`helper,make 100 sandwiches,minute,25",
    "A`man,His`son,mow a lawn,minute,25",
    "A`farmer,His`child,milk the cows,minute,25",
    "A`teacher,His`wife,mark homeworks,minute,90",
};

const char* const kSizes = "03040506070809101215161820";

// A worker field after an article of the text's own: its leading determiner and hard blank go
// ("A`man" reads "man" after "the "), so no sentence says "the A man".
std::string afterArticle(const std::string& field)
{
    const std::size_t mark = field.find('`');
    return mark == std::string::npos ? field : field.substr(mark + 1);
}

// A worker field as a table cell shows it: the grid prints plain text, so its hard blanks become
// blanks (and the closing one is trimmed with the cell).
std::string asCell(std::string field)
{
    for (char& ch : field)
        if (ch == '`') ch = ' ';
    return field;
}

// The times of two workers whose joint time is whole: false when they came out equal, which
// starts the whole generation over.
bool drawTimes()
{
    UNIT = " hour";
    UNITS = " hours";
    bool equal = false;
    retryUntil(RedrawRule::keepAnswerRight, [&equal] {
        const std::int32_t k = randomWhole(1, 13);
        b1 = std::stoi(std::string(kSizes + 2 * (k - 1), 2));
        b2 = b1;
        redrawWhile(
            RedrawRule::keepAnswerRight, [] { a1 = randomWhole(1, 10); }, [] { return a1 >= b1; });
        a2 = b1 - a1;
        d1 = a1;
        d2 = a2;
        findLCD();
        X(3) = LEAST;
        X(1) = b1 * LEAST / a1;
        X(2) = b2 * LEAST / a2;
        equal = X(1) == X(2);
        return equal || (X(1) <= 50 && X(2) <= 50);
    });
    return !equal;
}

// Splits the record into the workers, the job and the unit.
void readRecord(const std::string& record)
{
    std::string fields[5];
    std::size_t from = 0;
    for (int f = 0; f < 5; ++f) {
        const std::size_t comma = record.find(',', from);
        fields[f] = record.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        from = comma == std::string::npos ? record.size() : comma + 1;
    }
    WHO1 = fields[0];
    WHO2 = fields[1];
    does = " can " + fields[2];
    para = " to " + fields[2];
    UNIT = " " + fields[3];
    UNITS = UNIT + "s";
}

// Levels 3 and 4: the stretch worked together (X4) and the stretch the other worker adds (X5),
// in whole time units; false when X5 is not whole or not positive.
bool sharedStretch()
{
    d1 = X(1);
    d2 = X(2);
    findLCD();
    X(4) = randomWhole(1, 5);
    X(5) = LEAST - X(4) * LEAST / X(1) - X(4) * LEAST / X(2);
    if (static_cast<std::int64_t>(X(5)) * X(2) % LEAST != 0) return false;
    X(5) = static_cast<std::int32_t>(static_cast<std::int64_t>(X(5)) * X(2) / LEAST);
    return X(5) >= 1;
}

bool workAttempt()
{
    for (std::int32_t entry = 1; entry <= 12; ++entry) s(entry) = kWorkers[entry - 1];
    maxTIPE = 6;
    getTIPE();
    if (!drawTimes()) return false;
    readRecord(platform::Rnd() < 0.5 ? s(TIPE + 6) : s(TIPE));
    const std::string w1 = afterArticle(WHO1);
    const std::string w2 = afterArticle(WHO2);
    switch (level) {
    case 1:
        PROBLEM = WHO1 + does + " in " + n(X(1)) + UNITS + ". " + WHO2 + does + " in" + n(X(2)) + UNITS + ". How many" +
                  UNITS + " would it take " + "if they work together?";
        ANS = CPT = filtered(n(static_cast<double>(X(1)) * X(2) / (X(1) + X(2))));
        break;
    case 2:
        if (!drawTimes()) return false;
        PROBLEM = "A " + w1 + " and " + w2 + does + " in" + n(X(3)) + UNITS + ". The " + w1 + " alone " + does + " in" +
                  n(X(1)) + UNITS + ". How long would it take the " + w2 + " working alone to " + "complete the job?";
        ANS = CPT = filtered(n(X(2)));
        break;
    case 3:
        if (!sharedStretch()) return false;
        PROBLEM = "A " + w1 + " and a " + w2 + " work together" + para + ". After " + n(X(4)) + UNITS + ", the " + w1 +
                  " rests " + " and the " + w2 + " finishes in " + n(X(5)) + UNITS + "." + "If the " + w1 + does +
                  " alone in " + n(X(1)) + UNITS + ", how long would it take the " + w2 + " working alone to " +
                  "complete the job?";
        ANS = CPT = texts::withoutBlanks(n(X(2)));
        break;
    default:
        if (!sharedStretch()) return false;
        PROBLEM = "A " + w1 + does + " alone in " + n(X(2)) + UNITS + ". After the " + w1 + " works alone for " +
                  n(X(5)) + UNITS + ", he is joined by a " + w2 + " and together the job is done " + " in " + n(X(4)) +
                  UNITS + ". How long would it take the " + w2 + " working alone to " + "complete the job?";
        ANS = CPT = texts::withoutBlanks(n(X(1)));
        break;
    }
    return true;
}

// --- The worked solution ----------------------------------------------------------------------

// "6/15=2/5": a part done and its reduced form.
std::string partDone(std::int32_t top, std::int32_t bottom, const std::string& bottomText)
{
    N0 = top;
    D0 = bottom;
    REDUCEit();
    return digits(top) + "/" + bottomText + "=" + texts::withoutBlanks(nd);
}

void workEquation(const std::string& equation)
{
    CENTER = "";
    printLine(equation);
    explain(" Write the work equation. The sum of both parts done is the whole job or 1.");
}

void clearFractions(const std::string& equation)
{
    Color = "yes";
    CENTER = "";
    printLine(filtered(equation));
    explain(" Solve the equation. First use the lcd=" + LCD + " to clear the fractions.", true);
}

void atTab2(const std::string& text)
{
    CENTER = "tab2";
    printLine(text);
}

void togetherSolution()
{
    cell(1, 0, asCell(WHO1));
    cell(2, 0, asCell(WHO2));
    cell(1, 2, "x");
    cell(2, 2, "x");
    explain(" Let x=the time it would take each one working together.");
    cell(1, 1, "1/" + digits(X(1)));
    cell(2, 1, "1/" + digits(X(2)));
    explain(" The unit rate for each is 1 over the time working alone.");
    cell(1, 3, "x/" + digits(X(1)));
    cell(2, 3, "x/" + digits(X(2)));
    explain(" Multiply across to get the Part Done for each.");
    cell(3, 3, "1");
    explain(" Put a 1 in the total of parts done. 1 means the whole job.");
    const std::string equation = filtered("\\x/" + n(X(1)) + "\\+\\x/" + n(X(2)) + "\\=1\\");
    BACK1line();
    pbX = 0;
    workEquation(equation);
    d1 = X(1);
    d2 = X(2);
    findLCD();
    LCD = "R" + filtered(n(LEAST)) + "D";
    skip1line();
    clearFractions("\\" + LCD + "x/" + n(X(1)) + "\\+\\" + LCD + "x/" + n(X(2)) + "\\=(" + LCD + ")1\\");
    skip1line();
    X(4) = LEAST / X(1);
    X(5) = LEAST / X(2);
    atTab2(signedOut(n(X(4)) + "x" + n(X(5)) + "x=" + n(LEAST)));
    explain(" Cancel the denominators.");
    atTab2(signedOut(n(X(4) + X(5)) + "x=" + n(LEAST)));
    explain(" Solve the equation.");
    atTab2(signedOut("x=" + ANS + "`" + UNITS));
    explain(" Working together they can complete the job in " + ANS + UNITS);
    cell(1, 2, ANS);
    cell(2, 2, ANS);
    explain(" Check the answer. Replace each time with " + ANS);
    const std::int32_t answer = static_cast<std::int32_t>(platform::Val(ANS));
    cell(1, 3, partDone(answer, X(1), digits(X(1))));
    cell(2, 3, partDone(answer, X(2), digits(X(2))));
    explain(" Multiply across to get the Part Done for each.");
    explain(" Combine the 2 fractions. You get 1.");
}

// Levels 2 to 4: the second worker's time alone, with the first worker's time alone T1 and the
// times w1 and w2 the two actually work.
void aloneSolution()
{
    const std::int32_t t1 = level == 4 ? X(2) : X(1);
    const std::int32_t w1 = level == 2 ? X(3) : level == 3 ? X(4) : X(4) + X(5);
    const std::int32_t w2 = level == 2 ? X(3) : level == 3 ? X(4) + X(5) : X(4);
    const std::string first = afterArticle(WHO1);
    const std::string second = afterArticle(WHO2);
    cell(1, 0, asCell(WHO1));
    cell(2, 0, asCell(WHO2));
    cell(2, 1, "1/x");
    explain(" Let x=the time it would take the " + second + " working alone. " + "This means that the rate of work is 1\\x");
    cell(1, 1, "1/" + digits(t1));
    explain(" The " + first + " alone can complete the job in " + n(t1) + UNITS + ". Therefore, the " + first +
            "'s rate of work is 1 over" + n(t1) + ".");
    cell(1, 2, n(w1));
    cell(2, 2, n(w2));
    if (level == 2)
        explain(" They each work " + n(X(3)) + UNITS + ".");
    else if (level == 3)
        explain(" The " + first + " works" + n(X(4)) + UNITS + ". The " + second + " also works " + n(X(4)) + UNITS +
                " but continues for another " + n(X(5)) + UNITS + " or a total of " + n(X(4) + X(5)) + UNITS);
    else
        explain(" The " + first + " works" + n(X(5)) + UNITS + " alone and then another " + n(X(4)) + UNITS +
                " after the " + second + " joins in for a total of " + n(X(4) + X(5)) + UNITS + ". The " + second +
                " works " + n(X(4)) + UNITS + ".");
    cell(1, 3, digits(w1) + "/" + digits(t1));
    cell(2, 3, digits(w2) + "/x");
    explain(" Multiply across to get the Part Done for each.");
    cell(3, 3, "1");
    explain(" Put a 1 in the total of parts done. 1 means the whole job.");
    const std::string equation = filtered("\\" + n(w1) + "/" + n(t1) + "\\+\\" + n(w2) + "/x\\=1\\");
    pbX = 0;
    BACK1line();
    workEquation(equation);
    LCD = "R" + digits(t1) + "xD";
    if (level == 4)
        skip1line();
    else
        skipHALFline();
    clearFractions("\\" + LCD + "(" + n(w1) + ")/" + n(t1) + "\\+\\" + LCD + "(" + n(w2) + ")/x\\=" + LCD + "(1)\\");
    skipHALFline();
    atTab2(signedOut(n(w1) + "x" + n(w2 * t1) + "=" + n(t1) + "x"));
    explain(" Cancel the denominators.");
    atTab2(signedOut(n(w1) + "x" + n(-t1) + "x=" + n(-(w2 * t1))));
    atTab2(signedOut(n(w1 - t1) + "x=" + n(-(w2 * t1))));
    explain(" Solve the equation.");
    atTab2(signedOut("x=" + ANS + "`" + UNITS));
    explain(" Working alone the " + second + " can do the job in " + ANS + UNITS);
    cell(2, 1, "1/" + ANS);
    explain(" Check the answer. Replace the " + second + "'s rate of work " + "with 1\\" + ANS);
    const std::int32_t answer = static_cast<std::int32_t>(platform::Val(ANS));
    cell(1, 3, partDone(w1, t1, digits(t1)));
    cell(2, 3, partDone(w2, answer, ANS));
    explain(" Multiply across to get the Part Done for each.");
    explain(" Combine the 2 fractions. You get 1.");
}

}  // namespace

void a808()
{
    steps::setLevels(4);
    retryUntil(RedrawRule::keepAnswerRight, workAttempt);
    INSTRUCTIONS = "Solve the work problem using an equation with fractions.";
}

void howtoa808()
{
    LFface->pixgrid.setVisible(true);
    LFface->pixgrid.setZOrder(0);
    cell(0, 1, " Rate");
    cell(0, 2, " Time");
    cell(0, 3, " Part Done");
    cell(3, 0, "TOTALS");
    if (level == 1)
        togetherSolution();
    else if (level >= 2 && level <= 4)
        aloneSolution();
    steps::endSolution();
}

}  // namespace vovevez
