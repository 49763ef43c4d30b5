// The level bar (eight level pictures, the current one yellow, a click picks a level) and the
// grade graph (a bar per level: the percentage of right answers, with marks at 70 and 100).
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/stepping.h"
#include "platform/database.h"
#include "platform/runtime.h"
#include "roster/current_grade_row.h"
#include "roster/grade_summaries.h"

namespace vovevez {

namespace {

constexpr platform::Color white = 16777215;
constexpr platform::Color yellow = 65535;
constexpr platform::Color black = 0;

struct StatusColours {
    platform::Color pen;    // the level picture's pen and fill
    platform::Color graph;  // the bar on the grade graph
};

constexpr StatusColours noTries{0, 14737632};
constexpr StatusColours belowPass{255, 12632319};
constexpr StatusColours passed{65280, 12648384};

// Right answers and tries of level n stand at ordinals 3n and 3n + 1 of a grade row.
int rightOrdinal(int n) { return 3 * n; }
int triesOrdinal(int n) { return 3 * n + 1; }

}  // namespace

void SETUPgradegraph()
{
    auto& graph = LF->GradeGraph;
    graph.Cls();
    graph.Scale(-4, 120, 18, -40);
    graph.Line(-2, 0, 16, 0);
    graph.Line(1, 110, 1, -10);
    graph.Line(-1, 70, 1, 70);
    graph.Line(-1, 100, 1, 100);
    graph.CurrentX = -3.5;
    graph.CurrentY = 80;
    graph.Print("70");
    graph.CurrentX = -4;
    graph.CurrentY = 120;
    graph.Print("100");
}

void printLEVELS()
{
    auto& lf = *LF;
    if (level >= 1 && level <= 8) lf.PicLEVEL(level).BackColor = yellow;

    const GradeRow& row = currentGradeRow();

    auto& graph = lf.GradeGraph;
    graph.FillStyle = platform::fillSolid;
    for (int n = 1; n <= 8; ++n) {
        const double tries = row.found() ? row.field(triesOrdinal(n)).num() : 0;
        StatusColours status = noTries;
        pct0 = 0;
        if (tries != 0) {
            cumR = platform::CLng(row.field(rightOrdinal(n)).num());
            cumT = platform::CLng(tries);
            pct0 = gradePercent(cumR, cumT);
            status = pct0 < kPassingPercent ? belowPass : passed;
        }
        auto& picture = lf.PicLEVEL(n);
        picture.Cls();
        picture.CurrentX = 0;
        picture.CurrentY = 0;
        picture.Print(platform::Str(static_cast<std::int32_t>(n)));
        picture.ForeColor = status.pen;
        picture.FillColor = status.pen;
        graph.FillColor = status.graph;
        picture.Circle(165, 400, 75);
        graph.Line(2 * n - 1, 0, 2 * n + 1, pct0, platform::LineStyle::Box);
    }
    lf.PicLEVEL.forEach([](platform::PictureBox& picture) { picture.ForeColor = black; });

    graph.CurrentX = 1.5;
    graph.CurrentY = 40;
    graph.Print("1", platform::PrintEnd::Stay);
    for (int n = 2; n <= 8; ++n) {
        graph.CurrentX = 2 * n - 0.5;
        graph.Print(std::to_string(n), platform::PrintEnd::Stay);
    }
}

void LessonForm::picLEVEL_Click(int index)
{
    buttonsINVISIBLE();
    // A worked solution waiting for its next step ends here and draws nothing more.
    paused = 11;
    abandonWorkedSolution();
    if (index != level) {
        TIPES = "";
        correct = 0;
    }
    PROBLEM = ANS = CPT = "";
    // The problem on screen can no longer be judged.
    answerJudged_ = true;
    level = index;
    PicLEVEL.forEach([](platform::PictureBox& picture) { picture.BackColor = white; });
    PicLEVEL(level).BackColor = yellow;
    SeeSOLUTION.setCaption("&See Solution");
    NewPROBLEM.setEnabled(true);
    NewPROBLEM.setFocus();
}

}  // namespace vovevez
