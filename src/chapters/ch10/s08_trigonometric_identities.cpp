// Section 10.8: trigonometric identities. Every problem is a fixed expression in the six
// functions of x that simplifies to one function (or to 1); each level is a fixed table of rows
// "problem;shown answer[;comparison answer]" and only the row is drawn. The worked solution
// rewrites the expression step by step (in sine and cosine, distributing, combining over a common
// denominator, cancelling) with the changing factors in red; levels 4 and 5 also show the table of
// the Pythagorean identities.
#include <cstdint>
#include <string>
#include <vector>

#include "boxes/box_renderers.h"
#include "chapters/ch10/ch10.h"
#include "core/comparison_form.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/solution_steps.h"
#include "lesson/stepping.h"
#include "render/pbox_print.h"

namespace vovevez {

namespace {

// The tables below write a raised 2 as "#": the text with each "#" made the superscript 2.
std::string sq(const std::string& text)
{
    // Rows such as csc#x(1 - cos#x) hold several marks, so the whole text is scanned and each mark
    // is replaced. Text without a mark comes back unchanged, which lets put() and red() pass
    // everything through here.
    std::string out;
    for (char c : text) {
        if (c == '#') out += SQUARE;
        else out += c;
    }
    return out;
}

// Indexed by level - 1, then TIPE - 1, and the row count of a level becomes its maxTIPE: 7, 5, 5,
// 8, 6 and 4. The solution functions choose their steps by the same TIPE, so a row that is added,
// removed or moved here needs the same change there. A row may have only two fields, as the one
// whose answer is 1 in level 1.
const std::vector<std::vector<const char*>> kRows = {
    {"1/csc x;sin x;sinx", "1/sec x;cos x;cosx", "1/cot x;sin x/cos x;\\sinx\\/\\cosx\\",
     "tan x;sin x/cos x;\\sinx\\/\\cosx\\", "cot x;cos x/sin x;\\cosx\\/\\sinx\\", "sin#x + cos#x;1",
     "1 - sin#x;cos#x;cos^{2}x"},
    {"cos x csc x;cot x;cotx", "cot x sin x ;cos x;cosx", "cos x tan x ;sin x;sinx", "sin x sec x ;tan x;tanx",
     "cot x sec x ;csc x;cscx"},
    {"tan x/sin x;sec x;secx", "cos x/cot x;sin x;sinx", "csc x/sec x;cot x;cotx", "cot x/cos x;csc x;cscx",
     "sin x/tan x;cos x;cosx"},
    {"sin x(csc x - sin x);cos#x;cos^{2}x", "cos x(sec x - cos x);sin#x;sin^{2}x",
     "tan x(cot x + tan x);sec#x;sec^{2}x", "csc x(csc x - sin x);cot#x;cot^{2}x",
     "sec x(sec x - cos x);tan#x;tan^{2}x", "cot x(tan x + cot x);csc#x;csc^{2}x", "cos x(tan x + cot x);csc x;cscx",
     "sin x(cot x + tan x);sec x;secx"},
    {"csc#x(1 - cos#x);1;1", "cos#x(1 + tan#x);1;1", "sin x(1 + cot#x);csc x;cscx", "sec x(1 - sin#x);cos x;cosx",
     "cos x(1 + tan#x);sec x;secx", "csc x(1 - cos#x);sin x;sinx"},
    {"sin x tan x + cos x;sec x;secx", "sec x csc x - cot x;tan x;tanx", "cos x cot x + sin x;csc x;cscx",
     "csc x sec x - tan x;cot x;cotx"},
};

// --- the worked solution ---

void put(const std::string& text) { steps::printLine(sq(text)); }
// The part to be coloured stands between R and D inside the text, as in "cos x Rcsc xD", where
// only csc x turns red.
void red(const std::string& text) { steps::printLine(sq(text), 1, true); }
// The explanation does not go through sq(), so a "#" written in one would not become a
// superscript.
void say(const std::string& text) { steps::explain(text); }
// The next print continues beside the last one, half a line lower.
void besideHalf()
{
    // The callers follow this with "=" and ANS, which sets the final answer to the right of the
    // last fraction instead of under it.
    NEXTO();
    skipHALFline();
}

// Prints the nine identities from the top of the page at 0.8 size. It leaves pbY below the table,
// so a caller that goes on printing at the top has to reset pbY itself, as brackets() does.
void identityTable()
{
    static const char* const identities[9] = {
        "sin#x + cos#x=1", "1 - sin#x=cos#x", "1 - cos#x=sin#x", "sec#x - tan#x=1", "csc#x- cot#x=1",
        "1 + tan#x=sec#x", "1 + cot#x=csc#x", "sec#x - 1=tan#x", "csc#x - 1=cot#x"};
    // These slots are the ones a1008() filled with the level's problem rows. After this loop the
    // rows can no longer be read from s(), so the solution has to work from PROBLEM, ANS and TIPE.
    for (int k = 0; k < 9; ++k) s(k + 1) = sq(identities[k]);
    pbY = 0;
    skip2lines();
    steps::printLine("Pythagorean Identities", 0.8);
    // The shared Amt is the loop counter here and is left at 10.
    for (Amt = 1; Amt <= 9; ++Amt) steps::printLine(s(static_cast<std::int32_t>(Amt)), 0.8);
}

// Level 1 needs a single step: the problem is set equal to its answer and the relationship is
// named. Types 1 and 2 are reciprocals, 4 and 5 quotients, 6 and 7 Pythagorean. Type 3 takes two
// steps, because 1/cot x is first tan x and only then sin x/cos x.
void relationships()
{
    CENTER = "tab2";
    const std::string equation = "\\" + PROBLEM + "\\=\\" + ANS + "\\";
    if (TIPE <= 2) {
        put(equation);
        say("This is an example of a RECIPROCAL relationship.");
    } else if (TIPE == 3) {
        put("\\" + PROBLEM + "\\=tan x\\");
        say("This is an example of a RECIPROCAL relationship.");
        CENTER = "tab2.5";
        skip1line();
        put("\\=\\sin x/cos x\\");
        say("Now use the QUOTIENT relationship.");
    } else {
        put(equation);
        say(TIPE <= 5 ? "This is an example of a QUOTIENT relationship."
                      : "This is an example of a PYTHAGOREAN relationship.");
    }
    // The last explanation stays for one more step.
    MBOXprint();
}

// Level 2: the factor to be rewritten is shown in red, replaced by its form in sine and cosine,
// and then multiplied out or cancelled. Type 1 runs cos x csc x, cos x times 1/sin x, cos x/sin x,
// cot x.
void products()
{
    static const char* const first[5] = {"cos x Rcsc xD", "Rcot x Dsin x", "cos x Rtan xD", "sin x Rsec xD",
                                         "Rcot x sec xD"};
    // There is no range check here or in quotients(); howtoa1008() calls both only with TIPE from
    // 1 to 5, the size of these arrays.
    red(first[TIPE - 1]);
    say("Start by rewriting expressions in terms of sine and cosine.");
    switch (TIPE) {
    case 1:
    case 4:
        // Type 4 is type 1 with sine and cosine exchanged: sin x times 1/cos x gives sin x/cos x,
        // which is tan x.
        red(TIPE == 1 ? "\\cos x\\R1/sin xD\\" : "\\sin x\\R1/cos xD\\");
        PAWS();
        skipHALFline();
        put(TIPE == 1 ? "cos x/sin x" : "sin x/cos x");
        say("Multiply");
        skipHALFline();
        put(ANS);
        say("This is the QUOTIENT relationship.");
        break;
    case 2:
        red("\\Rcos x/sin xD\\sin x\\");
        PAWS();
        skip1line();
        // Written out rather than taken from ANS, so it has to agree with the answer of the second
        // level 2 row.
        put("cos x");
        say("Cancel sin x with sin x");
        break;
    case 3:
        red("\\cos x\\Rsin x/cos xD\\");
        PAWS();
        skipHALFline();
        put(ANS);
        say("Cancel cos x with cos x.");
        break;
    case 5:
        // Both factors are replaced in one step: cot x sec x becomes cos x/sin x times 1/cos x.
        // Cancelling leaves 1/sin x, so one more step is needed to reach csc x.
        put("\\cos x/sin x\\1/cos x\\");
        PAWS();
        skipHALFline();
        put("1/sin x");
        say("Cancel cos x with cos x.");
        skipHALFline();
        put(ANS);
        say("This is the RECIPROCAL relationship.");
        break;
    default:
        break;
    }
}

// Level 3: each fraction is split into a product first, so that the replacing and cancelling can
// go on as in products(). Types 1 and 4 share one path, types 2 and 5 another, and type 3 has its
// own.
void quotients()
{
    static const char* const first[5] = {"Rtan xD/sin x", "cos x/Rcot xD", "Rcsc x/sec xD", "Rcot xD/cos x",
                                         "sin x/Rtan xD"};
    red(first[TIPE - 1]);
    say("Start by rewriting expressions in terms of sine and cosine.");
    if (TIPE == 1 || TIPE == 4) {
        // f/g with f a quotient: separate, use the quotient, cancel, then the reciprocal.
        const bool tangent = TIPE == 1;
        const std::string top = tangent ? "tan x" : "cot x";
        const std::string over = tangent ? "1/sin x" : "1/cos x";
        red("\\R" + top + "D\\" + over + "\\");
        say("Separate the " + top + " from the fraction.");
        red(std::string(tangent ? "\\Rsin x/cos xD\\" : "\\Rcos x/sin xD\\") + over + "\\");
        say("Use the QUOTIENT relationship.");
        const std::string left = tangent ? "1/cos x" : "1/sin x";
        // The 1/1 is what remains of the cancelled pair. For type 1, sin x/cos x times 1/sin x
        // leaves 1/cos x times 1/1, which is sec x.
        put("\\" + left + "\\1/1\\");
        say(tangent ? "Cancel sin x with sin x." : "Cancel cos x with cos x.");
        put("\\" + left + "\\");
        say("Simplify.");
        besideHalf();
        put("=" + ANS);
        say("Use the RECIPROCAL relationship.");
    } else if (TIPE == 2 || TIPE == 5) {
        // Here the quotient function f is in the denominator, and g is its reciprocal, so dividing
        // by f becomes multiplying by g. Type 2 runs cos x/cot x, cos x tan x, cos x times sin
        // x/cos x, sin x. The strings must stay paired this way for the cancelling to hold.
        const bool cosine = TIPE == 2;
        const std::string a = cosine ? "cos x" : "sin x";
        const std::string f = cosine ? "cot x" : "tan x";
        const std::string g = cosine ? "tan x" : "cot x";
        const std::string gQuotient = cosine ? "sin x/cos x" : "cos x/sin x";
        red("\\" + a + "\\R1/" + f + "D\\");
        say("Separate the " + f + " from the fraction.");
        red("\\" + a + "\\R " + g + "D\\");
        say("Replace 1\\" + f + " with " + g);
        red("\\" + a + "\\R" + gQuotient + "D\\");
        say("Replace " + g + " with " + (cosine ? "sin x\\cos x." : "cos x\\sin x."));
        put(ANS);
        say(cosine ? "Cancel cos x with cos x." : "Cancel sin x with sin x.");
    } else if (TIPE == 3) {
        // csc x/sec x becomes csc x times 1/sec x, then 1/sin x times cos x, then cos x/sin x,
        // which is cot x.
        put("\\csc x\\1/sec x\\");
        say("Separate the parts of the fraction.");
        red("\\1/sin x\\cos x\\");
        say("Replace each fraction with its RECIPROCAL.");
        skipHALFline();
        red("\\cos x/sin x\\");
        say("Multiply.");
        skipHALFline();
        put(ANS);
        say("Use the QUOTIENT relationship.");
    }
}

// Level 4, types 1 to 6: distribute, replace by the reciprocal, cancel, Pythagorean identity.
struct Distribute {
    // The p fields are printed lines and the e fields explanations, listed in the order
    // distributing() shows them. p4 must be p3 with nothing added but the R and D marks, because
    // it is printed on top of p3. p6 starts with "=" because it stands beside p5.
    const char *p1, *p2, *e1, *p3, *e2, *p4, *p5, *e3, *p6;
};
// Row order is that of level 4 types 1 to 6. The first row runs sin x(csc x - sin x), sin x csc x
// - sin#x, 1 - sin#x, cos#x. The last field repeats the answer held in kRows, so the two must be
// changed together.
const Distribute kDistribute[6] = {
    {"sin x(csc x - sin x)", "sin x csc x - sin#x", "Distribute sin x", "\\sin x\\1/sin x\\ - sin#x\\",
     "Replace csc x with its reciprocal 1\\sin x", "\\Rsin xD\\1/Rsin xD\\ - sin#x\\", "1 - sin#x",
     "Cancel sin x with sin x", "=Rcos#xD"},
    {"cos x(sec x - cos x)", "cos x sec x - cos#x", "Distribute cos x", "\\cos x\\1/cos x\\ - cos#x\\",
     "Replace sec x with its RECIPROCAL 1\\cos x.", "\\Rcos xD\\1/Rcos xD\\ - cos#x\\", "1 - cos#x",
     "Cancel cos x with cos x", "=Rsin#xD"},
    {"tan x(cot x + tan x)", "tan x cot x + tan#x", "Distribute tan x", "\\tan x\\1/tan x\\ + tan#x\\",
     "Replace cot x with its RECIPROCAL 1\\tan x.", "\\Rtan xD\\1/Rtan xD\\ + tan#x\\", "1 + tan#x",
     "Cancel tan x with tan x", "=Rsec#xD"},
    {"csc x(csc x - sin x)", "csc #x - csc x sin x", "Distribute csc x", "\\csc #x - csc x\\1/csc x\\",
     "Replace sin x with its RECIPROCAL 1\\csc x.", "\\csc #x - Rcsc xD\\1/Rcsc xD\\", "csc#x - 1",
     "Cancel csc x with csc x", "=Rcot#xD"},
    {"sec x(sec x - cos x)", "sec #x - sec x cos x", "Distribute sec x", "\\sec #x - sec x\\1/sec x\\",
     "Replace cos x with its RECIPROCAL 1\\sec x.", "\\sec #x - Rsec xD\\1/Rsec xD\\", "sec#x - 1",
     "Cancel sec x with sec x", "=Rtan#xD"},
    {"cot x(tan x + cot x)", "cot x tan x + cot#x", "Distribute cot x", "\\cot x\\1/cot x\\ + cot#x\\",
     "Replace tan x with its RECIPROCAL 1\\cot x.", "\\Rcot xD\\1/Rcot xD\\ + cot#x\\", "1 + cot#x",
     "Cancel cot x with cot x", "=Rcsc#xD"},
};

// Level 4, types 7 and 8: replace by the quotients, combine over a common denominator.
struct Combine {
    // p5 is p4 with the first fraction widened, top and bottom, by the red factor. In the first
    // row sin x/1 becomes sin#x/sin x, which can be added to cos#x/sin x; the numerator is then 1,
    // leaving 1/sin x. The final answer comes from ANS, not from the table.
    const char *p1, *p2, *e1, *p3, *p4, *p5, *e2, *p6;
};
const Combine kCombine[2] = {
    {"cos x(tan x + cot x)", "cos x tan x + cos x cot x", "Distribute cos x",
     "\\cos x\\sin x/cos x\\+ cos x\\cos x/sin x\\", "\\sin x/1\\+\\cos#x/sin x\\",
     "\\sin xRsin xD/1Rsin xD\\+\\cos#x/sin x\\", "Combine the fractions using an LCD=sin x",
     "\\sin#x+cos#x/sin x\\=\\1/sin x\\"},
    {"sin x(cot x + tan x)", "sin x cot x + sin x tan x", "Distribute sin x",
     "\\sin x\\cos x/sin x\\+ sin x\\sin x/cos x\\", "\\cos x/1\\+\\sin#x/cos x\\",
     "\\cos xRcos xD/1Rcos xD\\+\\sin#x/cos x\\", "Combine the fractions using an LCD=cos x",
     "\\cos#x+sin#x/cos x\\=\\1/cos x\\"},
};

// Relies on howtoa1008() having set CENTER and put pbY at the top.
void distributing()
{
    if (TIPE < 1 || TIPE > 8) return;
    if (TIPE <= 6) {
        const Distribute& d = kDistribute[TIPE - 1];
        put(d.p1);
        put(d.p2);
        say(d.e1);
        // Saved before p3 is printed, since printing moves pbY; going back to it is what makes p4
        // cover p3 exactly. The saved position must fit in 16 bits.
        pbyLAST = static_cast<std::int16_t>(pbY);
        put(d.p3);
        say(d.e2);
        // The same row again, its cancelled factors now in red.
        pbY = pbyLAST;
        red(d.p4);
        skip1line();
        put(d.p5);
        say(d.e3);
        NEXTO();
        red(d.p6);
        say("Simplify using the PYTHAGOREAN identity.");
        // Comes after the last step because the table moves pbY back to the top; the steps above
        // no longer need their position.
        identityTable();
    } else {
        // Types 7 and 8 map to entries 0 and 1.
        const Combine& c = kCombine[TIPE - 7];
        put(c.p1);
        put(c.p2);
        say(c.e1);
        put(c.p3);
        say("Replace tan x and cot x using the QUOTIENT identities.");
        put(c.p4);
        say("Simplify.");
        red(c.p5);
        say(c.e2);
        skipHALFline();
        put(c.p6);
        say("Simplify.");
        besideHalf();
        put("=" + ANS);
        say("Use the RECIPROCAL identity.");
    }
    PAWS();
}

// Level 5: A (the bracket in red), B (the bracket replaced), C with its explanation, D, ending.
struct Bracket {
    // b is a with the bracket replaced by its Pythagorean equal, c writes the remaining function
    // as a fraction, and d is the product of the two.
    const char *a, *b, *c, *e1, *d;
};
// The third row runs sin x(1 + cot#x), sin x csc#x, sin x times 1/sin#x, sin x/sin#x. The order is
// that of the level 5 rows in kRows.
const Bracket kBracket[6] = {
    {"csc#x(R1 - cos#xD)", "csc#x Rsin#xD", "\\1/sin#x\\sin#x\\", "Replace csc with its reciprocal.",
     "sin#x/sin#x"},
    {"cos#x(R1 + tan#xD)", "cos#x Rsec#xD", "\\cos#x\\1/cos#x\\", "Replace sec with its reciprocal.",
     "cos#x/cos#x"},
    {"sin x(R1 + cot#xD)", "sin x Rcsc#xD", "\\sin x\\1/sin#x\\", "Replace csc with its reciprocal.",
     "sin x/sin#x"},
    {"sec x(R1 - sin#xD)", "sec x Rcos#xD", "\\1/cos x\\cos#x\\", "Replace sec with its reciprocal.",
     "cos#x/cos x"},
    {"cos x(R1 + tan#xD)", "cos x Rsec#xD", "\\cos x\\1/cos#x\\", "Replace sec with its reciprocal.",
     "cos x/cos#x"},
    {"csc x(R1 - cos#xD)", "csc x Rsin#xD", "\\1/sin x\\sin#x\\", "Replace csc with its reciprocal.",
     "sin#x/sin x"},
};

void brackets()
{
    if (TIPE < 1 || TIPE > 6) return;
    identityTable();
    CENTER = "tab3";
    // Back to the top after the table, so the steps start at the same height as the table, with
    // CENTER at tab3 to place them across the page.
    pbY = 0;
    skip2lines();
    const Bracket& b = kBracket[TIPE - 1];
    red(b.a);
    red(b.b);
    say("Use A PYTHAGOREAN identity.");
    put(b.c);
    say(b.e1);
    skip1line();
    put(b.d);
    say("Multiply.");
    // In these two types the square is in the denominator: sin x/sin#x leaves 1/sin x, which still
    // has to be turned into csc x. In the others the fraction reduces straight to the answer, as
    // cos#x/cos x does to cos x.
    if (TIPE == 3 || TIPE == 5) {
        NEXTO();
        put(TIPE == 3 ? "\\=\\1/sin x\\" : "\\=\\1/cos x\\");
        say("Simplify.");
        besideHalf();
        put("=" + ANS);
        say("Use the RECIPROCAL relationship.");
    } else {
        besideHalf();
        put("=" + ANS);
        say("Simplify.");
    }
}

// Level 6: everything is put in sine and cosine, brought to a common denominator, and simplified
// by a Pythagorean identity. Types 1 and 3 are sums, 2 and 4 differences, and within each pair
// sine and cosine change places. Another TIPE prints nothing.
void sumsAndDifferences()
{
    if (TIPE == 1 || TIPE == 3) {
        const bool first = TIPE == 1;
        red(first ? "sin x Rtan xD + cos x" : "cos x Rcot xD + sin x");
        red(first ? "\\sin x\\Rsin x/cos xD\\+ cos x\\" : "\\cos x\\Rcos x/sin xD\\+ sin x\\");
        say(first ? "Change tan x." : "Change cot x.");
        skipHALFline();
        put(first ? "\\sin#x/cos x\\+ cos x\\" : "\\cos#x/sin x\\+ sin x\\");
        say("Multiply.");
        // The remaining steps start again from the top, at tab2.5.
        pbY = 0;
        skip1line();
        CENTER = "tab2.5";
        // The lone cos x is multiplied by cos x/cos x, so sin#x/cos x + cos x becomes (sin#x +
        // cos#x)/cos x, which is 1/cos x or sec x.
        red(first ? "\\sin#x/cos x\\+\\cos xRcos x/cos xD\\" : "\\cos#x/sin x\\+\\sin xRsin x/sin xD\\");
        skipHALFline();
        put(first ? "\\sin#x/cos x\\+\\cos#x/cos x\\" : "\\cos#x/sin x\\+\\sin#x/sin x\\");
        skipHALFline();
        CENTER = "tab2.5";
        put(first ? "sin#x+cos#x/cos x\\" : "cos#x+sin#x/sin x\\");
        say(first ? "Combine using LCD=cos x." : "Combine using LCD=sin x.");
        NEXTO();
        put(first ? "\\=\\1/cos x\\" : "\\=\\1/sin x\\");
        say("Use the PYTHAGOREAN relationship to simplify the numerator.");
        besideHalf();
        put("=" + ANS);
        say("Use the RECIPROCAL relationship.");
    } else if (TIPE == 2 || TIPE == 4) {
        const bool second = TIPE == 2;
        put(second ? "\\1/cos x\\1/sin x\\-\\cos x/sin x\\" : "\\1/sin x\\1/cos x\\-\\sin x/cos x\\");
        say("Change all functions to sin/cos.");
        skipHALFline();
        put(second ? "\\1/cos x sin x\\-\\cos x/sin x\\" : "\\1/sin x cos x\\-\\sin x/cos x\\");
        say("Multiply.");
        pbY = 0;
        skip1line();
        CENTER = "tab2.5";
        // Only the second fraction lacks a factor of the common denominator. For type 2, cos x/sin
        // x becomes cos#x/(cos x sin x), the numerator 1 - cos#x is sin#x, and one sin x cancels
        // to leave sin x/cos x, which is tan x.
        red(second ? "\\1/cos x sin x\\-\\Rcos xD cos x/Rcos xD sin x\\"
                   : "\\1/sin x cos x\\-\\Rsin xD sin x/Rsin xD cos x\\");
        skipHALFline();
        put(second ? "\\1-cos#x/cos x sin x\\" : "\\1-sin#x/sin x cos x\\");
        say(second ? "Combine using LCD=cos x sin x." : "Combine using LCD=sin x cos x.");
        skipHALFline();
        CENTER = "tab2.5";
        put(second ? "sin#x/cos x sin x\\" : "cos#x/sin x cos x\\");
        say("Use the PYTHAGOREAN relationship to simplify the numerator.");
        NEXTO();
        put(second ? "\\=\\sin x/cos x\\" : "\\=\\cos x/sin x\\");
        say(second ? "Cancel sin x." : "Cancel cos x.");
        besideHalf();
        put("=" + ANS);
        say("Use the QUOTIENT relationship.");
    }
}

}  // namespace

void a1008()
{
    steps::setLevels(6);
    // The level is used as an index without a check, so it must be from 1 to 6, the number of
    // levels set just above.
    const auto& rows = kRows[static_cast<std::size_t>(level - 1)];
    maxTIPE = static_cast<std::int32_t>(rows.size());
    // s() counts from 1 to match TIPE, while the row vector counts from 0.
    for (std::int32_t k = 1; k <= maxTIPE; ++k) s(k) = sq(rows[static_cast<std::size_t>(k - 1)]);
    getTIPE();
    // v carries the chosen row for getAnsCpt(), so it has to be set before that call and may be
    // reused for the instructions only after it.
    v = s(TIPE);
    getAnsCpt();
    v = level == 1 ? "Simplify. If necessary, rewrite using only sin x and/or cos x"
                   : "Rewrite the expression as a single trigonometric function.";
    INSTRUCTIONS = v;
}

// Types out of range are stopped here for levels 1 to 3 and inside the called functions for levels
// 4 to 6. Whatever the level or type, control reaches endSolution().
void howtoa1008()
{
    switch (level) {
    case 1:
        if (TIPE >= 1 && TIPE <= 7) relationships();
        break;
    case 2:
    case 3:
        if (TIPE < 1 || TIPE > 5) break;
        CENTER = "tab2.5";
        pbY = 0;
        if (level == 2) products();
        else quotients();
        break;
    case 4:
        CENTER = "tab2.5";
        pbY = 0;
        distributing();
        break;
    case 5:
        // CENTER and pbY are not set here as for levels 2 to 4, because brackets() prints the
        // identity table first and then places its own steps.
        brackets();
        break;
    case 6:
        sumsAndDifferences();
        break;
    default:
        break;
    }
    steps::endSolution();
}

}  // namespace vovevez
