// The entry hint built for a new problem, and the correct answer shown for each kind of answer.
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

class EntryHintsTest : public LessonTest {};

// Closes every expected hint below except the mouse one. It has no trailing blank because nothing
// follows it, while the log and inequality sentences end in one so that they can be repeated or
// run on into this text.
const std::string kEnd = "Use the BACKSPACE to make corrections. Press ENTER when done to check your answer.";
const std::string kLog = "This answer involves a log. Press the DOWN arrow, type the base then press the UP arrow. ";
const std::string kIneq = "This answer has an inequality symbol. Use one of the INEQUALITY buttons. ";
// Expected alone, without the closing sentence about typing and ENTER, in the case whose STUplot
// is 4.
const std::string kMouse = "Use the MOUSE to graph. LEFT click to graph a point. To erase a RED point click on it. "
                           "Click on the CHECK MY GRAPH Button when done.";

TEST_F(EntryHintsTest, HintsFollowTheComparisonAnswer)
{
    LF->Show();
    struct Case {
        std::string cpt;
        std::string stuans;
        int stuplot;
        std::string message;
        // A pointer to a member of the form, so the table can name a frame without an object;
        // nullptr means the case checks no frame, not that all of them must be hidden.
        platform::Frame LessonForm::*frame;
    };
    // A sentence is expected once per occurrence, not once per kind: "log(x)+ln(x)" has two logs
    // and expects kLog twice, and "x>\xB3" has two relation signs and expects kIneq twice, each
    // followed by a single kEnd.
    const Case cases[] = {
        {"12", "", 0, kEnd, nullptr},
        {"\\3\\/\\4\\", "", 0, "Use the UP/DOWN arrows to switch between the NUMERATOR and the DENOMINATOR. " + kEnd, nullptr},
        {"3/4", "", 0, "This answer is a fraction. Use the forward slash / for the fraction bar. " + kEnd, nullptr},
        {"log(x)+ln(x)", "", 0, kLog + kLog + kEnd, nullptr},
        {"x>\xB3", "", 0, kIneq + kIneq + kEnd, &LessonForm::InequalityFrame},
        {"sqr[2]", "", 0,
         "This answer has a radical. Press the radical button. Type under the radical. Then press the radical "
         "button again to END writing under the radical. " + kEnd,
         &LessonForm::RadicalFrame},
        {"3\xB7x", "", 0, "This answer has the DOT for multiplication. Use the  DOT button." + kEnd,
         &LessonForm::specialkeysframe},
        {"(1,2)", "", 4, kMouse, nullptr},
        {"x^{2}", "shift", 0,
         "Use the shift up/down/left/right buttons. When done click on CHECK MY GRAPH"
         "This answer has an exponent. Press the UP arrow, type the exponent then press the DOWN arrow. " + kEnd,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cpt);
        LF->ClearAllSpecialKeys();
        // Emptied for each case, so that the comparison cannot see text left by the case before.
        MESSAGE = "";
        CPT = c.cpt;
        STUans = c.stuans;
        STUplot = c.stuplot;
        // Takes no arguments: the shared answer fields must be set before the call, and the result
        // is read back from MESSAGE.
        setMESSAGE();
        EXPECT_EQ(MESSAGE, c.message);
        if (c.frame) { EXPECT_TRUE(((*LF).*(c.frame)).isVisible()); }
    }
}

TEST_F(EntryHintsTest, CorrectAnswerByGraphKind)
{
    LF->Show();
    struct Case {
        const char* kind;
        int stuplot;
        const char* stuans;
        std::string shown;
    };
    // "exp" stands here twice because the kind alone does not decide the text: with STUplot 0 the
    // answer itself is shown, with 4 a pointer to the steps.
    const Case cases[] = {
        {"point", 0, "", "The blue point is the correct point."},
        {"line", 0, "", "The blue line is the correct line."},
        {"xinequality", 0, "", "Click on see all steps for correct answer."},
        {"exp", 0, "", "y=2^{x}"},
        {"exp", 4, "", "Click on see all steps to see the points."},
        {"sin", 0, "shift", "Click on see all steps for correct answer."},
        {"hyperbola", 0, "", "Click on see all steps to see the points."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.stuplot));
        LF->ANSBOX.Cls();
        CPTgraph = c.kind;
        STUplot = c.stuplot;
        STUans = c.stuans;
        // The same for every case, yet only "exp" with STUplot 0 expects this text to be shown.
        ANS = "y=2^{x}";
        CPT = "(1,2)";
        LF->correctanswer();
        const std::string kind = c.kind;
        if (kind == "point" || kind == "line") {
            // Drawing the correct point or line uses the work string; the box shows the text.
            EXPECT_NE(printed(LF->ANSBOX).find(c.shown), std::string::npos) << printed(LF->ANSBOX);
        } else {
            // For these kinds the work string still holds the shown text after the call, so it is
            // compared whole instead of searched for in the box.
            EXPECT_EQ(v, c.shown);
        }
        if (kind == "point") {
            // The point case must leave the coordinates from CPT in p.
            EXPECT_EQ(p, "(1,2)");
        }
    }
}

}  // namespace
}  // namespace vovevez::testing
