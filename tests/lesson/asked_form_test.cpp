// What the question asks of the answer's form, typed through the real answer editor and judged
// by the check: where the order or the grouping is itself the answer, or the instructions name
// a form, that order, grouping or form is kept; the unknown the question asks for may be named
// before its value; a list may come in any order only where the question fixes none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shared_state.h"
#include "lesson/asked_form.h"
#include "lesson/lesson_form.h"
#include "support/fixture.h"
#include "support/typed_answer.h"

namespace vovevez::testing {
namespace {

// One problem record and an answer typed against it.
struct AskedCase {
    // Rows fill this aggregate by position. The first five members have no default and are written
    // in each row, while the last three fall back to "". A row that needs only a later one must
    // still write "" for those before it, as in "right", "", "yes", which leaves altCPT empty and
    // sets CPTval.
    const char* instructions;
    // Holds the text of the problem itself, with \r between its lines. It is "" in rows whose
    // instructions already say enough for the rule under test.
    const char* problem;
    const char* key;           // CPT
    // A name in braces stands for one special key, such as {deg}, {dot} or {pi}; the other
    // characters are typed as they stand. {sqrt} appears twice around a radicand, once to open the
    // root and once to leave it, so 30i{sqrt}3{sqrt} ends outside the root.
    const char* keys;          // what the student types
    // Compared with the text that typedVerdict returns; the tables here use "right" and "wrong".
    const char* verdict;
    // A second accepted form, often looser than the key, such as 15+7+9 for (15+7)+9 or 51.2 for a
    // key with a degree mark. Rows with a looser alternative also show that it must not let a
    // wrong order or grouping through.
    const char* alternative = "";  // altCPT
    // "yes" allows a numeric match. Rows that set it and still expect "wrong" for an equal number,
    // such as .5 against .5000, show that the form is judged as well as the value.
    const char* numeric = "";      // CPTval
    // "yes" lets the members of a list come in any order; it does not excuse a missing or a wrong
    // member.
    const char* anyOrder = "";     // ANYorder
};

// Runs tables of typed answers against problem records. The record lives in shared globals
// (INSTRUCTIONS, PROBLEM, CPT and the rest), so a test writes them, types through typedVerdict and
// compares the verdict. The last two tests skip the typing and call the functions that read the
// asked letters and names out of the same globals.
class AskedFormTest : public SharedStateTest {
protected:
    // Runs before each test, so a test starts from the state set here and not from what the one
    // before it left in the globals.
    void SetUp() override
    {
        // The base set-up goes first, so nothing it does to the shared state can undo the
        // constants set on the next line.
        SharedStateTest::SetUp();
        // No LessonForm object is needed for this call, as the method is static; the tests rely on
        // it before they type or judge anything.
        LessonForm::setNotationConstants();
    }

    // Takes the table by reference to an array, so the compiler deduces its length N and a test
    // can add or drop rows without keeping a count. It is static because the state it works on is
    // global and none of it belongs to the fixture object.
    template <std::size_t N>
    static void expectVerdicts(const AskedCase (&cases)[N])
    {
        // The check inside is an EXPECT, so a failing row is reported and the rows after it still
        // run.
        for (const AskedCase& c : cases) {
            // From here each field of the record is written for each row, the empty ones too.
            // Without that, an alternative or a "yes" from one row would still be in force for the
            // next and could turn its verdict.
            INSTRUCTIONS = c.instructions;
            PROBLEM = c.problem;
            CPT = c.key;
            altCPT = c.alternative;
            CPTval = c.numeric;
            ANYorder = c.anyOrder;
            // Clears the answer left by the row before, so that this row is judged on its own
            // typing.
            STUans.clear();
            // Empties the further accepted answers 1 to 9, so CPT and altCPT are the only answers
            // a row supplies. A test that wants one of these must set it after this method has
            // run, as the test on the letter of the unknown does with ALT[1].
            for (int n = 1; n <= 9; ++n) ALT[n].clear();
            // The message is built only on a failure and after the verdict has been reached, so
            // STU then shows what the typing left in the answer, which may differ from the keys
            // listed in the row.
            EXPECT_EQ(typedVerdict(c.keys), c.verdict)
                << c.keys << " against " << c.key << " (typed " << STU << ") for: " << c.instructions;
        }
    }
};

// The answers in each group have the same value, so only order and grouping can separate right
// from wrong. For 15+(7+9) the key is (15+7)+9, and even 9+(15+7), a true statement of equal
// value, is refused because it also moves the 9. Spaces do not count: 7 + 15 passes for 7+15.
TEST_F(AskedFormTest, APropertysStatementKeepsItsOrderAndGrouping)
{
    // The property named here is what makes the order matter: 15+7 has the same value as the key
    // 7+15 but shows no exchange.
    const char* commutativeSum = "Use the Commutative Property of Addition to complete the statement.";
    // Here the brackets are the answer, and the numbers must also keep their places, so (7+15)+9
    // fails although its brackets stand where the key has them.
    const char* associativeSum = "Use the Associative Property of Addition to complete the statement.";
    // The product rows leave altCPT empty, so the key alone has to carry the comparison.
    const char* commutativeProduct = "Use the Commutative Property of Multiplication to complete the statement. "
                                     "Use the special key for the multiplication dot.";
    // Leaving the brackets out is refused as well: 10{dot}15{dot}9 does not say which pair is
    // multiplied first.
    const char* associativeProduct = "Use the Associative Property of Multiplication to complete the statement. "
                                     "Use the special key for the multiplication dot.";
    // A literal such as "7\xB7" "15" is split because a hex escape takes in as many hex digits as
    // follow it; written as one piece, the 15 would become part of the character code. The same
    // splits are needed in the other tables of this file. The "Simplify." rows at the end are the
    // control: they stop the strict rule from spreading to ordinary sums.
    const AskedCase cases[] = {
        {commutativeSum, " 15 + 7 = ?", "7+15", "7+15", "right", "7+15"},
        {commutativeSum, " 15 + 7 = ?", "7+15", "7 + 15", "right", "7+15"},
        {commutativeSum, " 15 + 7 = ?", "7+15", "15+7", "wrong", "7+15"},  // the problem copied back
        {associativeSum, "15+(7+9)=?", "(15+7)+9", "(15+7)+9", "right", "15+7+9"},
        {associativeSum, "15+(7+9)=?", "(15+7)+9", "15+(7+9)", "wrong", "15+7+9"},  // the problem copied back
        {associativeSum, "15+(7+9)=?", "(15+7)+9", "(7+15)+9", "wrong", "15+7+9"},
        {associativeSum, "15+(7+9)=?", "(15+7)+9", "9+(15+7)", "wrong", "15+7+9"},
        {commutativeProduct, " 15 \xB7 7 = ?", "7\xB7" "15", "7{dot}15", "right"},
        {commutativeProduct, " 15 \xB7 7 = ?", "7\xB7" "15", "15{dot}7", "wrong"},
        {associativeProduct, "10\xB7(15\xB7" "9)=?", "(10\xB7" "15)\xB7" "9", "(10{dot}15){dot}9", "right"},
        {associativeProduct, "10\xB7(15\xB7" "9)=?", "(10\xB7" "15)\xB7" "9", "10{dot}(15{dot}9)", "wrong"},
        {associativeProduct, "10\xB7(15\xB7" "9)=?", "(10\xB7" "15)\xB7" "9", "10{dot}15{dot}9", "wrong"},
        {associativeProduct, "10\xB7(15\xB7" "9)=?", "(10\xB7" "15)\xB7" "9", "9{dot}(10{dot}15)", "wrong"},
        // Elsewhere the same sums and products may come in any order and grouping.
        {"Simplify.", "", "x+3", "3+x", "right"},
        {"Simplify.", "", "(a+b)+c", "a+(b+c)", "right"},
    };
    // Each row is typed and judged afresh, so the order of the rows in the table does not matter.
    expectVerdicts(cases);
}

// Each form is tested from both sides: an equal answer in another arrangement fails under the
// instructions that name the form, and the last rows accept such rearrangements where the
// instructions do not bind them.
TEST_F(AskedFormTest, AFormNamedByTheInstructionsIsKept)
{
    // The real part has to come first: -.7i-1.2 equals the key and still fails. How a decimal is
    // written stays free, so -0.7i passes for -.7i.
    const char* complexRoot = "Find the 2nd of the 2 square roots of the complex number. Write your answer in a+bi "
                              "form with each part to the nearest TENTH.";
    // Both the order of the terms and the side they stand on are fixed, so 4=5x-8y fails along
    // with -8y+5x=4.
    const char* standard = "Write the equation of the line in standard form (ax+by=c) ";
    // The cosine term must come before the sine term; the two swapped give the same number but not
    // the named form.
    const char* trigonometric = "Write the complex number in TRIGONOMETRIC form with each angle to the nearest "
                                "tenth of a degree.";
    // Exactly four digits must follow the point. For .5000 both .5 and .50 are too short, and for
    // .0668 the answer .06680 has one too many. A zero before the point does not count, so 0.5000
    // passes.
    const char* fourPlaces = "Write your answer as a four place decimal.";
    // The control rows matter when the rule is changed. With "Evaluate." the pair .5000 and .5 is
    // right, so the refusal above comes from the instructions and not from the key. The mention of
    // y=mx+b, of expanded form or of y=a(x-h) squared plus k does not fix the order of the terms
    // either.
    const AskedCase cases[] = {
        {complexRoot, "", "-1.2-.7i", "-1.2-.7i", "right"},
        {complexRoot, "", "-1.2-.7i", "-1.2-0.7i", "right"},
        {complexRoot, "", "-1.2-.7i", "-.7i-1.2", "wrong"},
        {complexRoot, "", "-1.2-.7i", "-1.2+.7i", "wrong"},
        {"Find the PRODUCT of the 2 numbers. Express the answer in a+bi Form.", "", "30+30sqr[3]i",
         "30+30i{sqrt}3{sqrt}", "right"},
        {"Find the PRODUCT of the 2 numbers. Express the answer in a+bi Form.", "", "30+30sqr[3]i",
         "30{sqrt}3{sqrt}i+30", "wrong"},
        {standard, "", "5x-8y=4", "5x-8y=4", "right"},
        {standard, "", "5x-8y=4", "-8y+5x=4", "wrong"},
        {standard, "", "5x-8y=4", "4=5x-8y", "wrong"},
        {trigonometric, "", "5(cos90\xBA+isin90\xBA)", "5(cos90{deg}+isin90{deg})", "right"},
        {trigonometric, "", "5(cos90\xBA+isin90\xBA)", "5(isin90{deg}+cos90{deg})", "wrong"},
        // The places of a four place decimal, also where a numeric match is allowed.
        {fourPlaces, "", ".5000", ".5000", "right", "", "yes"},
        {fourPlaces, "", ".5000", "0.5000", "right", "", "yes"},
        {fourPlaces, "", ".5000", ".5", "wrong", "", "yes"},
        {fourPlaces, "", ".5000", ".50", "wrong", "", "yes"},
        {fourPlaces, "", ".0668", ".0668", "right", "", "yes"},
        {fourPlaces, "", ".0668", ".06680", "wrong", "", "yes"},
        // Without such instructions the forms may be written either way.
        {"Simplify", "", "-1.2-.7i", "-.7i-1.2", "right"},
        {"Evaluate.", "", ".5000", ".5", "right", "", "yes"},
        {"Find the equation (y=mx+b) Use the slope and the y-intercept.", "", "y=x-1", "y=-1+x", "right"},
        {"Write the number in expanded form.", "578", "500+70+8", "8+70+500", "right"},
        {"Rewrite, the equation into type: y=a(x-h)\x1E" "2\x1F+k", "y=6x\x1E" "2\x1F+36x", "y=6(x+3)^{2}-54",
         "y=-54+6(x+3){up}2{down}", "right"},
    };
    // The decimal rows pass "yes" as numeric, which the method writes to CPTval before typing; the
    // other rows reset it to "".
    expectVerdicts(cases);
}

// A prefix such as x= may be dropped from the answer only if its letter is the one asked for, and
// what remains must still match the key. Most wrong rows therefore pair the correct value with a
// letter that names something else, and a few pair the correct letter with a wrong value.
TEST_F(AskedFormTest, TheAskedUnknownMayBeNamedBeforeItsValue)
{
    // The asked letter is the one after "for". With P=40% and B=90 the value is .40 times 90 = 36,
    // so B=36 fails for its letter alone: B is already given as 90.
    const char* percent = "Solve using the basic percent formula PB=A for A";
    // The name and the value may stand on either side of the equals sign, and the degree mark may
    // be left out. A name with nothing after it, A=, is not an answer.
    const char* angleA = "Find Angle A to the nearest tenth.";
    // By the law of sines, sin A = 37 sin 115 / 43, about .780, which gives 51.2. The capitals C
    // and the small c in the text are an angle and a side, so a letter there can be a given value
    // and not the thing asked.
    const char* sinesGiven = "Given a triangle with C= 115\xBA and c=43 and a=37";
    // A side is a length, so c=42.8 passes and the same number with a degree mark fails, even with
    // CPTval set to "yes".
    const char* sideC = "Find side c to the nearest tenth.";
    // By the law of cosines, c squared = 35*35 + 46*46 - 2*35*46*cos 62, about 1829, so c is 42.8.
    const char* cosinesGiven = "Given a triangle with a=35, b=46 and C= 62";
    // For z=5+3i the modulus is the root of 25+9 = 34. The letter r comes from the instructions,
    // while z names the number given, so z= before the correct root is refused.
    const char* modulus = "Find the absolute value or MODULUS r of the complex number z. ";
    // With A=45 and c=8 both legs are 8 cos 45 = 5.7, so a=5.7 is a true statement here. It is
    // still wrong, because the question asks for b; the verdict rests on the letter and not on the
    // number.
    const char* sideB = "Find side b (adjacent to angle A)  to the nearest tenth.";
    // These instructions name no letter, so the asked one has to be found in the text of the
    // problem.
    const char* nearestTenth = "Round answer to nearest tenth.";
    // Like the line before, this gives only the rounding. In the rows that use it, the letter or
    // the absence of one comes from the problem.
    const char* nearestTenthCaps = "Round your answer to the nearest TENTH.";
    // R = log(600/3.4) + 4.2, about 2.25 + 4.2, rounds to 6.4. The text holds several letters, and
    // only R follows the word for the quantity to be found; T has a value of its own.
    const char* magnitude = "Find the magnitude R of an earthquake {on the Richter scale} with an amplitude a= 600 "
                            "micrometers and T= 3.4 seconds between waves. Use the formula R=log{a\\T)+4.2";
    // The sine is 4/6, so the angle is 41.8. The final request names no letter, but an earlier
    // phrase, "makes an angle A with the ground", ties A to the same angle.
    const char* ladder = "A ladder leans against a building and makes an angle A with the ground. If the distance "
                         "from the top of the ladder to the ground=4 and the length of the ladder = 6, find the angle "
                         "the ladder makes with the ground to the nearest tenth.";
    // The sine is 6/8, so the angle is 48.6. The letter A does stand in the text, but as a place
    // and not after the word angle, so it may not name the answer.
    const char* kite = "A child on the ground at A is flying a kite. If the height of the kite=6 and the length of "
                       "the string = 8, find the angle the string makes with the ground to the nearest tenth.";
    // The cosine is 4/8, so A is 60. The row with 30.0 carries the correct letter and the other
    // acute angle of the triangle, so the value is still checked once the name is accepted.
    const char* pole = "On a sunny day a flag pole casts a shadow and an observer is at A the end of the shadow. If "
                       "the length of the shadow=4 and the distance from the top of the pole to the observer = 8, "
                       "find the angle of elevation A of the top of the pole to the nearest tenth.";
    // The sine is 7/9, so the angle is 51.1. The text has A, B and AB, and only the letter that
    // follows the word angle may stand before the value.
    const char* plane = "A plane B takes off and rises at an angle A with the horizontal. If the height of the "
                        "plane=7 and the distance AB from takeoff = 9, find the angle the plane makes with the "
                        "horizontal to the nearest tenth.";
    // AB = 4 / sin 45, about 5.7. A two-letter name counts as a whole and in its order: neither
    // letter alone, nor BA, nor the longer ABC will do.
    const char* lighthouse = "From the top of a lighthouse B an observer sights a boat A. If the angle of "
                             "depression=45.0\xBA and the height of the lighthouse=4, find the distance AB of the "
                             "observer to the boat to the nearest tenth.";
    // AB = 4 / sin 38.7, about 6.4. Here A names the given angle and B the plane, so neither can
    // stand for the distance between them.
    const char* takeoff = "A plane B takes off and rises at an angle A with the horizontal. If the angle the plane "
                          "makes with the horizontal=38.7\xBA and the height of the plane=4, find the distance AB "
                          "from takeoff to the nearest tenth.";
    // With .0013 the formula gives 2.9. The name mixes a small and a capital letter, and it has to
    // be taken whole: H, p and Hp are refused, and so is pH with the sign of the value turned.
    const char* acidity = "Find the pH of a solution whose H+ or hydrogen ion concentration is  .0013 Use the formula "
                          "pH=-log{H+}";
    // The exponent stands between \x1E and \x1F in the record and is typed as {up}2{down}. What is
    // asked is the square, so r{up}2{down} may stand before the value, while r alone or another
    // power may not.
    const char* squared = "Solve the formula for r\x1E" "2\x1F";
    // Dividing A = pi r squared by pi gives the key A/pi; \xD5 is the character that the typed
    // {pi} matches.
    const char* circle = "A=\xD5r\x1E" "2\x1F";
    // A name may be given once, on one side: x=343=x fails. In a list each member may carry it, so
    // p=-3/4,p=7/3 passes with p read from the equation, as the instructions name no letter there.
    // The rows at the end guard against taking off too much: where the key itself is -4<x<4, a
    // leading x= is a fault in the answer and stays.
    const AskedCase cases[] = {
        {"Solve for x", "log\x14" "7\x15x`=`3", "343", "x=343", "right", "", "yes"},
        {"Solve for x", "log\x14" "7\x15x`=`3", "343", "343=x", "right", "", "yes"},
        {"Solve for x", "log\x14" "7\x15x`=`3", "343", "y=343", "wrong", "", "yes"},  // another letter
        {"Solve for x", "log\x14" "7\x15x`=`3", "343", "x=7", "wrong", "", "yes"},
        {"Solve for x", "log\x14" "7\x15x`=`3", "343", "x=343=x", "wrong", "", "yes"},
        {"Solve the literal equation for x.", "hx=j", "\\j\\/\\h\\", "x=j/h", "right"},
        {"Solve the literal equation for x.", "hx=j", "\\j\\/\\h\\", "h=j/x", "wrong"},
        {"Solve the radical equation. Type no if there is no solution.", "[x+9]=6", "27", "x=27", "right"},
        {"Solve the radical equation. Type no if there is no solution.", "[x+9]=6", "27", "z=27", "wrong"},
        {"Solve the equation. Separate each solution with a comma.", "(4p+3)(3p-7)=0", "-3/4,7/3", "p=-3/4,p=7/3",
         "right", "7/3,-3/4"},
        {"Solve the equation. Separate each solution with a comma.", "(4p+3)(3p-7)=0", "-3/4,7/3", "x=-3/4,x=7/3",
         "wrong", "7/3,-3/4"},
        {"What is the slope (m) of the line with the equation?", "y=-4", "0", "m=0", "right"},
        {"What is the slope (m) of the line with the equation?", "y=-4", "0", "y=0", "wrong"},
        {percent, "PB=A\rP= 40% B= 90 A=?", "36", "A=36", "right"},
        {percent, "PB=A\rP= 40% B= 90 A=?", "36", "B=36", "wrong"},
        {"Solve using the basic percent formula PB=A for P", "PB=A\rA= 36 B= 90 P=?", "40%", "P=40%", "right", "40"},
        {"Name the graph. Complete the equation.", "y=?", "sinx", "y=sinx", "right"},
        {"Name the graph. Complete the equation.", "y=?", "sinx", "x=siny", "wrong"},
        {"Name the graph. Complete the equation.", "y=?", "sinx", "f=sinx", "wrong"},
        // The angle, side or modulus asked for by its letter.
        {angleA, sinesGiven, "51.2\xBA", "A=51.2{deg}", "right", "51.2", "yes"},
        {angleA, sinesGiven, "51.2\xBA", "A=51.2", "right", "51.2", "yes"},
        {angleA, sinesGiven, "51.2\xBA", "51.2{deg}=A", "right", "51.2", "yes"},
        {angleA, sinesGiven, "51.2\xBA", "B=51.2{deg}", "wrong", "51.2", "yes"},  // another angle
        {angleA, sinesGiven, "51.2\xBA", "A=51.3{deg}", "wrong", "51.2", "yes"},
        {angleA, sinesGiven, "51.2\xBA", "A=", "wrong", "51.2", "yes"},
        {"Find angleB.", "Given a triangle with a=25, b=33 and c=42", "51.8\xBA", "B=51.8{deg}", "right", "51.8",
         "yes"},
        {"Find angleB.", "Given a triangle with a=25, b=33 and c=42", "51.8\xBA", "C=51.8{deg}", "wrong", "51.8",
         "yes"},
        {sideC, cosinesGiven, "42.8", "c=42.8", "right", "", "yes"},
        {sideC, cosinesGiven, "42.8", "a=42.8", "wrong", "", "yes"},
        {sideC, cosinesGiven, "42.8", "c=42.8{deg}", "wrong", "", "yes"},  // a side is no angle
        {modulus, "z=5+3i", "sqr[34]", "r={sqrt}34{sqrt}", "right"},
        {modulus, "z=5+3i", "sqr[34]", "z={sqrt}34{sqrt}", "wrong"},
        {modulus, "z=5+3i", "sqr[34]", "r={sqrt}35{sqrt}", "wrong"},
        {sideB, "A=45.0\xBA c=8", "5.7", "b=5.7", "right"},
        {sideB, "A=45.0\xBA c=8", "5.7", "a=5.7", "wrong"},  // the angle in brackets is not asked
        // The letter by which the question or the problem names what is asked.
        {nearestTenth, magnitude, "6.4", "R=6.4", "right", "", "yes"},
        {nearestTenth, magnitude, "6.4", "6.4=R", "right", "", "yes"},
        {nearestTenth, magnitude, "6.4", "Q=6.4", "wrong", "", "yes"},
        {nearestTenth, magnitude, "6.4", "T=6.4", "wrong", "", "yes"},  // a value the problem gives
        {nearestTenthCaps, ladder, "41.8\xBA", "A=41.8{deg}", "right", "", "yes"},
        {nearestTenthCaps, ladder, "41.8\xBA", "A=41.8", "right", "", "yes"},
        {nearestTenthCaps, ladder, "41.8\xBA", "B=41.8{deg}", "wrong", "", "yes"},
        {nearestTenthCaps, kite, "48.6\xBA", "A=48.6{deg}", "wrong", "", "yes"},  // A is where the child stands
        // The letter after the words that go on naming the quantity ("the angle of elevation A").
        {nearestTenthCaps, pole, "60.0\xBA", "A=60.0{deg}", "right", "", "yes"},
        {nearestTenthCaps, pole, "60.0\xBA", "60.0{deg}=A", "right", "", "yes"},
        {nearestTenthCaps, pole, "60.0\xBA", "B=60.0{deg}", "wrong", "", "yes"},
        {nearestTenthCaps, pole, "60.0\xBA", "A=30.0{deg}", "wrong", "", "yes"},
        // The angle at A that the plane makes; B is the plane, where the angle is 90\xBA-A.
        {nearestTenthCaps, plane, "51.1\xBA", "A=51.1{deg}", "right", "", "yes"},
        {nearestTenthCaps, plane, "51.1\xBA", "51.1{deg}", "right", "", "yes"},
        {nearestTenthCaps, plane, "51.1\xBA", "B=51.1{deg}", "wrong", "", "yes"},
        {nearestTenthCaps, plane, "51.1\xBA", "AB=51.1{deg}", "wrong", "", "yes"},
        // A name of two letters: the distance AB, the pH.
        {nearestTenthCaps, lighthouse, "5.7", "AB=5.7", "right", "", "yes"},
        {nearestTenthCaps, lighthouse, "5.7", "AB = 5.7", "right", "", "yes"},
        {nearestTenthCaps, lighthouse, "5.7", "5.7=AB", "right", "", "yes"},
        {nearestTenthCaps, lighthouse, "5.7", "5.7", "right", "", "yes"},
        {nearestTenthCaps, lighthouse, "5.7", "A=5.7", "wrong", "", "yes"},
        {nearestTenthCaps, lighthouse, "5.7", "B=5.7", "wrong", "", "yes"},
        {nearestTenthCaps, lighthouse, "5.7", "AC=5.7", "wrong", "", "yes"},
        {nearestTenthCaps, lighthouse, "5.7", "BA=5.7", "wrong", "", "yes"},
        {nearestTenthCaps, lighthouse, "5.7", "ABC=5.7", "wrong", "", "yes"},
        {nearestTenthCaps, lighthouse, "5.7", "AB=5.8", "wrong", "", "yes"},
        {nearestTenthCaps, takeoff, "6.4", "AB=6.4", "right", "", "yes"},
        {nearestTenthCaps, takeoff, "6.4", "A=6.4", "wrong", "", "yes"},
        {nearestTenthCaps, takeoff, "6.4", "B=6.4", "wrong", "", "yes"},
        {"", acidity, "2.9", "pH=2.9", "right", "", "yes"},
        {"", acidity, "2.9", "2.9", "right", "", "yes"},
        {"", acidity, "2.9", "H=2.9", "wrong", "", "yes"},
        {"", acidity, "2.9", "p=2.9", "wrong", "", "yes"},
        {"", acidity, "2.9", "Hp=2.9", "wrong", "", "yes"},
        {"", acidity, "2.9", "pH=-2.9", "wrong", "", "yes"},
        {"Find the length of side a.", "Given a triangle with A=30\xBA and c=8", "4", "a=4", "right"},
        {"Find the length of side a.", "Given a triangle with A=30\xBA and c=8", "4", "c=4", "wrong"},
        {"Find the height of the pole.", "The pole casts a shadow at A.", "12", "A=12", "wrong"},
        // The power of a letter that the formula is solved for.
        {squared, circle, "\\A\\/\\\xD5\\", "r{up}2{down}=A/{pi}", "right"},
        {squared, circle, "\\A\\/\\\xD5\\", "A/{pi}=r{up}2{down}", "right"},
        {squared, circle, "\\A\\/\\\xD5\\", "r=A/{pi}", "wrong"},  // r itself is not asked
        {squared, circle, "\\A\\/\\\xD5\\", "x{up}2{down}=A/{pi}", "wrong"},
        {squared, circle, "\\A\\/\\\xD5\\", "r{up}3{down}=A/{pi}", "wrong"},
        {squared, circle, "\\A\\/\\\xD5\\", "r{up}2{down}={pi}/A", "wrong"},
        {"", "Find the missing cutoff z-score.", "1.40", "z=1.40", "right", "", "yes"},
        {"", "Find the missing cutoff z-score.", "1.40", "x=1.40", "wrong", "", "yes"},
        {"", "Find the missing cutoff x-score.`````;m=94`;s=14", "124", "x=124", "right", "", "yes"},
        {"", "Find the missing cutoff x-score.`````;m=94`;s=14", "124", "z=124", "wrong", "", "yes"},
        {"", "Find the missing cutoff x-score.`````;m=94`;s=14", "124", "m=124", "wrong", "", "yes"},
        // The argument of a function is no unknown asked for.
        {"Find (f+g)(x)", "f(x)=2x\rg(x)=x+1", "3x+1", "x=3x+1", "wrong"},
        // "a" before a word is the article, never an unknown.
        {"Evaluate the variable expression when a=2,b=3 Use a slash (/) for a fraction.", "", "-3/2", "a=-3/2",
         "wrong"},
        // Where the key is itself a statement, nothing is taken off the answer.
        {"Solve the absolute value inequality for x.", "|x|<4", "-4<x<4", "x=-4<x<4", "wrong"},
        {"Write the equation of the line in standard form (ax+by=c) ", "", "x=4", "x=4", "right"},
    };
    // Rows in this table differ in CPTval, so both the exact and the numeric comparison are tried
    // after a name has been taken off.
    expectVerdicts(cases);
}

// Where the question asks for an angle in degrees, the degree mark is the same answer as the
// key's plain number; elsewhere (a length, an angle in radians) it names another quantity.
TEST_F(AskedFormTest, ADegreeMarkOnAnAngleAskedInDegrees)
{
    // With the second angle x the sum is 3x + x + (3x+5) = 180, so 7x = 175 and x = 25, a key
    // without a degree mark.
    const char* secondAngle = "One angle (the first) of a triangle is 3 times the second angle. The third angle is 5 "
                              "more than the first angle.";
    // With each equal angle x the sum is x + x + (x-9) = 180, so 3x = 189 and x = 63.
    const char* equalAngles = "An isosceles triangle has 2 equal angles. The measure of the third (unequal angle)  is "
                              "9 less than  each of the equal angles. ";
    // With x for one angle and 2x-9 for the other, 3x = 189 gives 63 and 117. The key is a list,
    // so the mark has to be accepted on each member, and the value of each is still checked:
    // 118{deg} fails.
    const char* supplementary = "One angle is  9 less than  2 times  another. If the angles are supplementary, find "
                                "both angles.";
    // The word angle in the question is not enough to allow the mark. The arc length, the radian
    // measure and the conversion to radians all mention an angle, yet their answers are not in
    // degrees. The last row would read as pi/6 of a degree, where the key means pi/6 radians,
    // which is 30 degrees.
    const AskedCase cases[] = {
        {"Find the second angle.", secondAngle, "25", "25{deg}", "right"},
        {"Find the second angle.", secondAngle, "25", "25", "right"},
        {"Find the second angle.", secondAngle, "25", "26{deg}", "wrong"},
        {"Find the measure of each of the equal angles.", equalAngles, "63", "63{deg}", "right"},
        {"Solve for both unknowns. Let x=the 1st angle", supplementary, "63,117", "63{deg},117{deg}", "right"},
        {"Solve for both unknowns. Let x=the 1st angle", supplementary, "63,117", "63{deg},118{deg}", "wrong"},
        // Not an angle, or an angle in radians.
        {"Find the length of each of the equal sides.", "An isosceles triangle has 2 equal sides.", "27", "27{deg}",
         "wrong"},
        {"Find side a (opposite angle A) to the nearest tenth.", "A=45.0\xBA c=8", "5.7", "5.7{deg}", "wrong"},
        {"Find the length of the arc intercepted by the given central angle to the nearest tenth.",
         "r= 13\rq= 255\xBA", "57.9", "57.9{deg}", "wrong"},
        {"Find the radian measure of the central angle of the circle to the nearest tenth.", "r= 4\rs= 17.6", "4.4",
         "4.4{deg}", "wrong"},
        {"Convert the given angle in degrees to an equal angle in radians to the nearest tenth.", "91.7\xBA", "1.6",
         "1.6{deg}", "wrong", "", "yes"},
        {"Find the reference angle.", "210\xBA", "\xD5/6", "{pi}/6{deg}", "wrong"},
    };
    // A degree mark that the key itself contains is a different case; the angle rows of the test
    // before cover it.
    expectVerdicts(cases);
}

// Where the problem names no letter, the letter of the unknown that its key introduces is the
// key's own choice: another letter, the same all through the answer, is as good.
TEST_F(AskedFormTest, AnUnknownTheProblemNamesNotMayTakeAnyLetter)
{
    // The answer is the equation itself, so a rearranged or bracketed equation may pass, but one
    // that says something else may not.
    const char* translate = "Translate the sentence into an equation.  Do not compute. Do not solve.";
    // The key writes the three integers as n, n+2 and n+4. The text names no letter at all, which
    // is what leaves the choice to the student.
    const char* odd = "The sum of 3 consecutive ODD integers is  39";
    // One letter of the key may be exchanged for one other letter throughout. So x+x+2+n+4=39
    // fails, since it would leave two unknowns, and the numbers must still agree: x+x+1+x+2=39
    // describes consecutive integers, not odd ones. A letter named by the problem or by the
    // instructions is not open to exchange.
    const AskedCase cases[] = {
        {translate, odd, "n+n+2+n+4=39", "x+x+2+x+4=39", "right"},
        {translate, odd, "n+n+2+n+4=39", "x+(x+2)+(x+4)=39", "right"},
        {translate, odd, "n+n+2+n+4=39", "39=y+y+2+y+4", "right"},
        {translate, odd, "n+n+2+n+4=39", "n+n+2+n+4=39", "right"},
        {translate, odd, "n+n+2+n+4=39", "x+x+2+n+4=39", "wrong"},  // two letters for one unknown
        {translate, odd, "n+n+2+n+4=39", "x+y+2+z+4=39", "wrong"},
        {translate, odd, "n+n+2+n+4=39", "x+x+2+x+4=40", "wrong"},
        {translate, odd, "n+n+2+n+4=39", "x+x+1+x+2=39", "wrong"},
        // A letter that the problem names stays the one asked.
        {translate, "The difference between a number n and  5 is -8", "n-5=-8", "x-5=-8", "wrong"},
        {"Answer in terms of n. That is, use n for the unknowns. Your answer should have an n in it.",
         "A student leaves home with $ 20 and spends n dollars. How much money is left?", "20-n", "20-x", "wrong"},
        // Two unknowns, or a function's argument, keep their letters.
        {"", "What is the equation of the circle in standard form?", "x^{2}+y^{2}=16", "a{up}2{down}+b{up}2{down}=16",
         "wrong"},
        {"Find a polynomial function with the given zeros.", "3,5", "f(x)=x^{2}-8x+15",
         "f(t)=t{up}2{down}-8t+15", "wrong"},
    };
    // This also leaves CPTval, ANYorder and ALT[1] to ALT[9] empty, which the hand-written record
    // below builds on.
    expectVerdicts(cases);
    // An accepted answer of the key written with another letter.
    INSTRUCTIONS = translate;
    // The record is written by hand because the table has no column for ALT and expectVerdicts
    // would clear an entry set before its call.
    PROBLEM = odd;
    CPT = "n+n+2+n+4=39";
    altCPT.clear();
    // The same equation with its terms collected: n + (n+2) + (n+4) = 3n+6.
    ALT[1] = "3n+6=39";
    // The typed answer differs from the key in both letter and shape, so it can match only if the
    // exchange of letters is tried on the further accepted answers as well as on CPT.
    EXPECT_EQ(typedVerdict("3x+6=39"), "right");
}

// Two kinds of list are set against each other: those whose record has ANYorder "yes", and one
// whose question speaks of a first and a second number and leaves it empty.
TEST_F(AskedFormTest, ListsInAnyOrderOnlyWhereTheQuestionFixesNone)
{
    // Shared by both kinds of list, so these instructions cannot be what decides whether the order
    // is free.
    const char* numbers = "Find the numbers. Separate the numbers with a comma.";
    // The two cutoffs lie on either side of zero, and neither comes first in the question, so they
    // may be swapped.
    const char* cutoff = "Express your answer to the nearest hundredth.";
    // A free order still needs the same members: 15,16 lacks one and 15,16,18 has a wrong one. The
    // answer .55,.55 fails because a repeated member cannot stand in for the missing -.55. In the
    // ordered rows 13,14 is right since 4*13 = 52 = 3*14 + 10, and 14,13 does not fit that
    // statement.
    const AskedCase cases[] = {
        {numbers, "The sum of 3 consecutive integers is  48. Find the 3 integers.", "15,16,17", "17,16,15", "right",
         "", "", "yes"},
        {numbers, "The sum of 3 consecutive integers is  48. Find the 3 integers.", "15,16,17", "16,15,17", "right",
         "", "", "yes"},
        {numbers, "The sum of 3 consecutive integers is  48. Find the 3 integers.", "15,16,17", "15,16", "wrong", "",
         "", "yes"},
        {numbers, "The sum of 3 consecutive integers is  48. Find the 3 integers.", "15,16,17", "15,16,18", "wrong",
         "", "", "yes"},
        {numbers, "Find two   consecutive integers such that 4 times the first is  10 more than  3 times the second.",
         "13,14", "14,13", "wrong"},
        {numbers, "Find two   consecutive integers such that 4 times the first is  10 more than  3 times the second.",
         "13,14", "13,14", "right"},
        {cutoff, "Find the missing cutoff z-score for the middle 42%", "-0.55,0.55", "0.55,-0.55", "right",
         "-.55,.55", "", "yes"},
        {cutoff, "Find the missing cutoff z-score for the middle 42%", "-0.55,0.55", "-.55,.55", "right", "-.55,.55",
         "", "yes"},
        {cutoff, "Find the missing cutoff z-score for the middle 42%", "-0.55,0.55", ".55,.55", "wrong", "-.55,.55",
         "", "yes"},
    };
    // The optional columns are positional, so these rows write "" for CPTval to reach ANYorder.
    expectVerdicts(cases);
}

// The rules read from the record, one by one.
TEST_F(AskedFormTest, TheUnknownsAQuestionAsksFor)
{
    // Local to this test, so the test after it can declare a Case of its own with a different last
    // member.
    struct Case {
        const char* instructions;
        const char* problem;
        const char* key;
        // The asked letters as one string in small letters, whatever their case in the text: "for
        // A" gives "a". More than one can be asked, and the comparison then depends on their
        // order, as in "nx". An empty string means that no single letter may be named before the
        // value.
        const char* letters;
    };
    // Many rows expect nothing, because a letter in the text is easily mistaken for the unknown:
    // an argument as in f(x), a given value as in z=1, a place as in "at A", or the article a. A
    // squared letter gives "" too, since the square is asked and not the letter. In the row with
    // "for x" over an equation in n, both letters are accepted.
    const Case cases[] = {
        {"Solve for x. Round to the nearest hundredth.", "log`x`=`.97", "9.33", "x"},
        {"Solve the formula for w", "A=Lw", "\\A\\/\\L\\", "w"},
        {"Solve the formula for P", "A=P+Prt", "\\A-P\\/\\1+rt\\", "P"},
        {"Solve the formula for c\x1E" "2\x1F", "a\x1E" "2\x1F+b\x1E" "2\x1F=c\x1E" "2\x1F", "a^{2}+b^{2}", ""},
        {"Solve using the basic percent formula PB=A for A", "PB=A\rP= 40% B= 90 A=?", "36", "a"},
        {"What is the y-intercept (b) of the line with the equation? If there is no y-intercept then type: no.",
         "y=-4", "(0,-4)", "b"},
        {"The point (k,2) lies on the line whose equation is x+y=5.\r Find the value of k.", "", "3", "k"},
        {"Solve for x. If necessary round the answer to the nearest thousandth .", "log`(n-4)+log`(n)=log 60", "10",
         "nx"},
        {"Solve the system by the addition method.", "x+y=5\rx-y=1", "(3,2)", ""},
        {"Find (f+g)(x)", "f(x)=2x\rg(x)=x+1", "3x+1", ""},  // the argument of a function
        {"Is the function f(x) odd, even or neither?", "f(x)=x\x1E" "3\x1F", "odd", ""},
        {"Evaluate the variable expression when a=2,b=3 Use a slash (/) for a fraction.", "a+b", "5", ""},
        {"Find the numbers. Separate the numbers with a comma.", "The sum of 3 consecutive integers is 48.",
         "15,16,17", ""},
        // An angle, a side or a modulus named by its letter.
        {"Find Angle A to the nearest tenth.", "Given a triangle with C= 115\xBA and c=43 and a=37", "51.2\xBA", "a"},
        {"Find angleC.", "Given a triangle with a=32, b=39 and c=33", "65.8\xBA", "c"},
        {"If there are 2 soloutions find the OBTUSE Angle B to the nearest tenth.If there are NO solutions type the "
         "word 'no'",
         "Given a triangle with A= 30\xBA and a=31 and b=51", "124.7\xBA", "b"},
        {"Find side c to the nearest tenth.", "Given a triangle with a=25, b=33 and C= 91", "41.7", "c"},
        {"Find side b (adjacent to angle A)  to the nearest tenth.", "A=45.0\xBA c=8", "5.7", "b"},
        {"Find the absolute value or MODULUS r of the complex number z. ", "z=4+5i", "sqr[41]", "r"},
        {"Find the angle q, the ARGUMENT (or AMPLITUDE) of the complex number z,  to the nearest tenth.", "z=4+5i",
         "51.3\xBA", "q"},
        // What the question asks for, named by a letter in the question or in the problem.
        {"Round answer to nearest tenth.",
         "Find the magnitude R of an earthquake {on the Richter scale} with an amplitude a= 500 micrometers and "
         "T= 1.3 seconds between waves. Use the formula R=log{a\\T)+4.2",
         "6.8", "r"},
        {"", "A ladder leans against a building and makes an angle A with the ground. If the length of the ladder = 6, "
             "find the angle the ladder makes with the ground to the nearest tenth.",
         "41.8\xBA", "a"},
        {"", "An observer is at A the end of the shadow. Find the angle of elevation A of the top of the pole.",
         "60.0\xBA", "a"},
        {"Find the length of side a.", "", "4", "a"},
        // The angle the plane makes: the plane's own letter names no angle.
        {"", "A plane B takes off and rises at an angle A with the horizontal. If the height of the plane=7, find the "
             "angle the plane makes with the horizontal to the nearest tenth.",
         "51.1\xBA", "a"},
        {"", "Find the angle of elevation of the top of the pole at A.", "60.0\xBA", ""},
        {"", "Find the height of the pole at A.", "12", ""},
        {"", "Find the missing cutoff z-score for the middle 42%", "-0.55,0.55", "z"},
        {"", "Find the missing cutoff x-score.`````;m=94`;s=14", "124", "x"},
        {"", "A bone has lost 40% of its carbon-14. Find the age t of the bone.", "4624", "t"},
        {"", "What is the half-life (to the nearest hundredth) k of the element?", "6.02", "k"},
        {"Find the x-intercept.", "2x-y=8", "(4,0)", "x"},
        // A letter given a value, a function written out or an article names nothing asked.
        {"Find the area under the normal curve between z=1 and z=2", "", ".1359", ""},
        {"Find f(2).", "f(x)=x+3", "5", ""},
        {"Find P(x<1.2)  using the standard normal distribution.", "", ".8849", ""},
        {"Find a polynomial function with the given zeros.", "3,5", "f(x)=x^{2}-8x+15", ""},
        {"Find the area to the nearest tenth of the triangle where A=40*, B=60*, and a=12", "", "41.2", ""},
        {"", "A child on the ground at A is flying a kite. If the height of the kite=6 and the length of the string = 8, "
             "find the angle the string makes with the ground to the nearest tenth.",
         "48.6\xBA", ""},
        // The words name nothing where no letter of its own follows them.
        {"Find the measure of each of the equal angles.", "", "19", ""},
        {"Find all three sides of the triangle. Separate them with a comma.", "", "11,44,44", ""},
        {"Transform the expression as a function of an angle between 0* and 90*", "sin44*cos16*+cos44*sin16*",
         "sin60\xBA", ""},
        {"A circle has the given radius r. Find the length of the arc intercepted by the given central angle to the "
         "nearest tenth.",
         "r= 13\rq= 255\xBA", "57.9", ""},
    };
    // Only the three fields that vary between rows are written; no answer is typed here, so the
    // answer and its alternatives play no part in the table.
    for (const Case& c : cases) {
        INSTRUCTIONS = c.instructions;
        PROBLEM = c.problem;
        CPT = c.key;
        // The reading takes no arguments and works from the globals just set, so the three
        // assignments have to come first.
        EXPECT_EQ(askedUnknowns(), c.letters) << c.instructions;
    }
}

// Names of two letters are read separately from single letters. In the lighthouse text A and B
// also stand alone as names of the boat and the lighthouse, and only the pair after "the distance"
// is what is asked.
TEST_F(AskedFormTest, TheNamesOfTwoLettersAQuestionAsksFor)
{
    // Unlike the single letters, names are listed one by one, since a run of joined letters could
    // not show where one name ends.
    struct Case {
        const char* instructions;
        const char* problem;
        const char* key;
        // The comparison covers the number of names, their order and their case; {} means that no
        // name is asked.
        std::vector<std::string> names;
    };
    // Names read from the question come back in small letters, as with "ab" and "ph", while a name
    // that the key writes, as in AB=4, comes back as "AB". The empty rows keep out pairs that only
    // look like names: the cable AB when the height is asked, and short words in capitals such as
    // AN, OF and UP.
    const Case cases[] = {
        {"", "From the top of a lighthouse B an observer sights a boat A. Find the distance AB of the observer to the "
             "boat to the nearest tenth.",
         "5.7", {"ab"}},
        {"", "Find the pH of a solution. Use the formula pH=-log{H+}", "2.9", {"ph"}},
        {"Find the length of segment AB.", "", "AB=4", {"AB"}},  // the key's capitals kept
        // Two letters named elsewhere, or written as words of a line in capitals, are no name asked.
        {"", "A balloon B is fastened by a cable AB. Find the height of the balloon.", "6", {}},
        {"FIND AN ANGLE OF THE TRIANGLE.", "", "40", {}},
        {"Find UP to two solutions.", "", "3", {}},
        {"Find the x-intercept.", "2x-y=8", "(4,0)", {}},
    };
    // As in the test before, the record is the whole input: each row overwrites its three fields,
    // so no row sees the text of another.
    for (const Case& c : cases) {
        INSTRUCTIONS = c.instructions;
        PROBLEM = c.problem;
        CPT = c.key;
        // The message gives the problem as well as the instructions, because in several rows the
        // instructions are empty and would not tell which row failed.
        EXPECT_EQ(askedNames(), c.names) << c.instructions << c.problem;
    }
}

}  // namespace
}  // namespace vovevez::testing
