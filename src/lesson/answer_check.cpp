// The lesson window's answer check: the window side around the judge of answer_judge.h. It puts
// the answer controls away, runs the judge, prints the verdict or shows the correct answer, and
// refreshes the grade displays.
#include "boxes/box_renderers.h"
#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "graphing/answer_lines.h"
#include "lesson/answer_judge.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "roster/current_grade_row.h"
#include "roster/grade_summaries.h"

namespace vovevez {

namespace {

constexpr const char* kRight = " \xA1\xA1\xA1 RIGHT !!!";

// A number as the debug lines print it: its sign place, the digits, a blank after.
std::string debugNumber(double x) { return platform::Str(x) + " "; }

}  // namespace

void LessonForm::OK_Click()
{
    platform::FailureScope scope("OK_Click", {{"STU", STU}, {"stuDEN", stuDEN}, {"STUans", STUans}});
    if (STUans.empty() && STU.empty()) return;
    // One verdict per problem: once judged (typed or plotted), further checks change nothing
    // until the next problem is set up.
    if (answerJudged_) return;
    answerJudged_ = true;

    if (!STU.empty()) {
        Mbox.Cls();
        buttonsINVISIBLE();
        MESSAGE = "";
        HELP.setZOrder(1);
        SeeSOLUTION.setCaption("&See All Steps");
        graph.setEnabled(false);
        numberline.setEnabled(false);
        SBOX.setEnabled(false);
        ReDo.setEnabled(false);
        // The answer is taken: the cursor mark goes and blinks no more beside it.
        stopAnswerCursor();
    }
    prepareTypedAnswer();
    applyGraphAnswer();
    ShowDebugBox();

    judgeAnswer();
    lastVerdict_ = v == "right" ? "right" : "wrong";
    verdictOfLastCheck_ = lastVerdict_;
    ++checksJudged_;
    if (lastVerdict_ == "right") {
        prevFONTsize = platform::CInt(Mbox.FontSize);
        Mbox.FontSize = 32;
        Mbox.Print(kRight);
        Mbox.FontSize = prevFONTsize;
        righton();
    } else {
        wrong();
        correctanswer();
    }
    readGradeRow([] {
        // The grade bar, the grade graph and the level bars show one reading of the row.
        GradeRowReading reading;
        currCUM();
        SETUPgradegraph();
        printLEVELS();
    });
}

void LessonForm::ShowDebugBox()
{
    if (exe != "no") return;
    DEBUGBOX.setVisible(true);
    DEBUGBOX.setZOrder(0);
    DEBUGBOX.Cls();
    DEBUGBOX.Print("cpt$=" + CPT + "]" + debugNumber(static_cast<double>(CPT.size())));
    DEBUGBOX.Print("stu$=" + STU + "]" + debugNumber(static_cast<double>(STU.size())));
    DEBUGBOX.Print("correct=" + debugNumber(correct));
    DEBUGBOX.Print("altcpt$=" + altCPT);
    DEBUGBOX.Print("cptval$=" + CPTval);
}

void LessonForm::correctanswer()
{
    DEBUGBOX.setVisible(false);
    if (CPTgraph.empty()) {
        ansboxW = platform::CInt(ANSBOX.width());
        ansboxFONTsize = platform::CInt(ANSBOX.FontSize);
        ansboxfW = platform::CInt(ANSBOXFrame.width());
        v = ANS;
        ansboxprint();
        return;
    }
    const std::string seeSteps = "Click on see all steps for correct answer.";
    const std::string seePoints = "Click on see all steps to see the points.";
    const bool shifted = STUplot == 0 && STUans == "shift";
    auto show = [](const std::string& text) {
        v = text;
        ansboxprint();
    };
    const std::string& kind = CPTgraph;
    if (kind == "point") {
        show("The blue point is the correct point.");
        p = CPT;
        quickPOINT();
    } else if (kind == "line") {
        show("The blue line is the correct line.");
        CPTline();
    } else if (kind == "xyinequality" || kind == "angle" || kind == "xinequality") {
        show(seeSteps);
    } else if (kind == "exp" || kind == "negexp" || kind == "log" || kind == "neglog" || kind == "sin" ||
               kind == "cos" || kind == "tan" || kind == "csc" || kind == "sec" || kind == "cot" ||
               kind == "invsin" || kind == "invcos" || kind == "invtan") {
        if (STUplot != 0)
            show(seePoints);
        else
            show(shifted ? seeSteps : ANS);
    } else if (kind == "ellipse" || kind == "hyperbola") {
        show(seePoints);
    } else if (shifted) {
        show(seeSteps);
    }
}

}  // namespace vovevez
