// The lesson window's load, activation, New Problem and background click, and the notation
// constants that every generator and renderer finds set before the first problem.
#include "boxes/figure_box.h"
#include "boxes/solution_grid.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/pending_services.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "roster/grades_form.h"

namespace vovevez {

namespace {

constexpr platform::Color cyan = 16776960;
constexpr platform::Color lightGrey = 14737632;

std::string chr(int code) { return std::string(1, static_cast<char>(code)); }

void setSymbolCaption(platform::CommandButton& key, int code)
{
    key.setFontName("symbol");
    key.setCaption(chr(code));
}

}  // namespace

void LessonForm::bindHandlers()
{
    NewPROBLEM.onClick("NewPROBLEM_Click", [this] { NewPROBLEM_Click(); });
    // The New Problem action runs when the button takes the focus from inside the window, not
    // when the window merely gets its focus back from another window, nor when a mouse button
    // pressed on it brings the focus: the click of its release builds the problem then, after
    // clearing the previous one's pictures.
    NewPROBLEM.onGotFocus("NEWproblem_GotFocus", [this] {
        if (!NewPROBLEM.focusReturnedWithWindow() && !NewPROBLEM.focusCameWithPress()) NEWproblem_GotFocus();
    });
    ShowBigPbox.onClick("ShowBigPbox_Click", [this] { ShowBigPbox_Click(); });
    ReDo.onClick("ReDo_Click", [this] { ReDo_Click(); });
    Timer1.onTimer("Timer1_Timer", [this] { Timer1_Timer(); });
    TIMER.onTimer("Timer_Timer", [this] { Timer_Timer(); });
    SeeSOLUTION.onClick("SEEsolution_Click", [this] { SEEsolution_Click(); });
    PicLEVEL.onClick("picLEVEL_Click", [this](int index) { picLEVEL_Click(index); });
    GoToMenu.onClick("GoToMenu_Click", [this] { GoToMenu_Click(); });
    ChangeChapter.onClick("ChangeChapter_Click", [this] { ChangeChapter_Click(); });
    QuickEXIT.onClick("QUICKexit_Click", [this] { QUICKexit_Click(); });
    bindSideHandlers();
    bindEntryHandlers();
    bindGraphHandlers();
}

void LessonForm::Timer1_Timer()
{
    const std::string now = platform::TimeText(platform::Now());
    TimeNow.setCaption(now.substr(0, now.size() >= 3 ? now.size() - 3 : 0));
}

void LessonForm::Form_Load()
{
    pixBOX.FontSize = 16.8;
    ClearAllSpecialKeys();
    ReDo.move(SboxFrame.left() + SboxFrame.width() - ReDo.width(), SboxFrame.top());
    TypesFrame.move(pbox.left() + pbox.width() - TypesFrame.width(), Mbox.top());
    // The answer boxes' design sizes and places, which each new problem restores. They are kept
    // once, here: kept again at a later activation, they would keep what a long answer had
    // stretched the boxes to.
    sboxT = platform::CInt(SBOX.top());
    sboxL = platform::CInt(SBOX.left());
    sboxH = platform::CInt(SBOX.height());
    sboxW = platform::CInt(SBOX.width());
    sboxfT = platform::CInt(SboxFrame.top());
    sboxfL = platform::CInt(SboxFrame.left());
    sboxfH = platform::CInt(SboxFrame.height());
    sboxfW = platform::CInt(SboxFrame.width());
    sboxFONTsize = platform::CInt(SBOX.FontSize);
    sboxFONTNAME = SBOX.FontName;
    ansboxW = platform::CInt(ANSBOX.width());
    ansboxFONTsize = platform::CInt(ANSBOX.FontSize);
    ansboxfW = platform::CInt(ANSBOXFrame.width());
    REDOw = platform::CInt(ReDo.left());
    answerFrameTop_ = ANSBOXFrame.top();
    bigButtonTop_ = ShowBigPbox.top();
    LTbut.setCaption("<");
    GTbut.setCaption(">");
    setSymbolCaption(LTEbut, 163);
    setSymbolCaption(GTEbut, 179);
    setSymbolCaption(SquareRoot, 214);
    INF.setCaption(chr(165));
    minx = -8;
    maxx = 8;
    miny = -8;
    maxy = 8;
    xunit = 1;
    yunit = 1;
    HiddenBox.setText("");
    sboxprevLEFT = platform::CLng(SboxFrame.left());
}

void LessonForm::setNotationConstants()
{
    PY = 3.1415927;
    E = 2.7182818284;
    PEE = chr(213);
    DG = chr(186);
    THETA = chr(113);
    OMEGA = chr(219);
    DOT = chr(183);
    DIV = chr(184);
    AB = chr(96) + chr(124) + chr(96);
    SQUARE = chr(30) + "2" + chr(31);
    CUBE = chr(30) + "3" + chr(31);
    FORTH = chr(30) + "4" + chr(31);
    n1EXP = chr(30) + "-1" + chr(31);
    cptSQUARE = "^{2}";
    cptCUBE = "^{3}";
    cptFORTH = "^{4}";
    LT = "<";
    GT = ">";
    LTE = chr(163);
    GTE = chr(179);
    NE = chr(185);
    PM = chr(177);
    INFIN = chr(165);
    negINFIN = "-" + chr(165);
    u = chr(200);
    DELTA = chr(168);
    ss1 = chr(28) + "1" + chr(29);
    ss2 = chr(28) + "2" + chr(29);
    ssx = chr(28) + "x" + chr(29);
    AMP = 1;
    CYCLE = 1;
    REFLECT = 1;
    FSF = 1;
}

void LessonForm::Form_Activate()
{
    HELP.setEnabled(true);
    pixBOX.FontSize = 16.8;
    // Back from the calculator, the area table or the grade sheet: the problem and the typed
    // answer stay, and the keys go on into the answer.
    const bool fromGradeSheet = backFromTheGradeSheet();
    if (areasOFF == "off" || calcOFF == "off" || fromGradeSheet) {
        areasOFF = "";
        calcOFF = "";
        keysBackToTheAnswer();
        return;
    }
    ReDo_Click();
    if (ShowBigPbox.caption().empty()) {
        ShowBigPbox.setCaption("Big");
        return;
    }
    if (SeeSOLUTION.caption() == "&See Next Step") return;
    // A new problem's grid starts at its own place beside the problem box; a solution on show
    // keeps its table where it stands.
    placeGridAt((pbox.width() + pbox.left()) / 2, (pbox.height() + pbox.top()) / 2);

    SBOX.ForeColor = 0;
    SboxForeColor = 0;
    ShiftFrame.setVisible(false);
    Timer1.setEnabled(true);
    Timer1.setInterval(1000);
    Timer1_Timer();
    TickerTimer.setEnabled(true);
    SeeSOLUTION.setBackColor(cyan);
    NewPROBLEM.setBackColor(lightGrey);
    BigFrame.setZOrder(1);
    BigFrame.move(picCHAPless.left() - 100, picCHAPless.top() - 100, pbox.width() + 200,
                  pbox.height() + picCHAPless.height() + Mbox.height() + 400);
    TypesFrame.setZOrder(1);
    ThisLEVELgrade.setTop(TopicBOX.top() - 100);
    AllLEVELSframe.setTop(ThisLEVELgrade.height() + TopicBOX.top());
    BUTTONSFrame.setTop(AllLEVELSframe.height() + AllLEVELSframe.top());
    pixBOX.setZOrder(1);
    makeVISIBLE();
    setSymbolCaption(ShiftUp, 173);
    setSymbolCaption(ShiftDown, 175);
    setSymbolCaption(ShiftLeft, 172);
    setSymbolCaption(ShiftRight, 174);
    readGradeRow(printLEVELS);
    SETUPgradegraph();
    pixgrid.setVisible(false);
    setNotationConstants();
    clearpixgrid();
    Cls();
    HiddenBox.setText("");
    Mbox.Cls();
    pbox.Cls();
    SBOX.CurrentX = 0;
    SBOX.CurrentY = 0;
    TOPP = 1;
    Nlevel = Dlevel = Nradical = Dradical = 0;
    NUMlastx = DENlastx = 0;
    STUplot = 0;
    CPTplot = 0;
    TOTALstuPOINTS = 0;
    SquareRootOff();
    SeeSOLUTION.setVisible(true);
    SeeSOLUTION.setCaption("&See Solution");
    SeeSOLUTION.setEnabled(true);
    pbox.FontSize = 16 * FSF;
    PBOXTH = platform::CLng(pbox.TextHeight("A"));
    for (platform::PictureBox* paper : {&graph, &TRIGgraph}) {
        paper->move(pbox.left(), pbox.top(), pbox.width() / 2, pbox.height());
        paper->setVisible(false);
    }
    // The coordinate readout stands just right of the papers' lower right corner, beside the
    // x-axis labels the pointer is read against, where no key or answer frame of a graph answer
    // stands.
    SHOWpoint.move(graph.left() + graph.width() + 60, graph.top() + graph.height() - SHOWpoint.height(),
                   SHOWpoint.width(), SHOWpoint.height());
    closeFigureBox();
    SHOWpoint.setVisible(false);
    SetUpLessonForm();
}

// The grade sheet does not take the lesson's input, so the student may come back to the lesson
// while it is still open, and again when it closes; the return after it closed is the last to keep
// the problem.
bool LessonForm::backFromTheGradeSheet()
{
    if (!gradeSheetOverLesson_) return false;
    if (!grades.isLoaded() || !grades->isVisible()) gradeSheetOverLesson_ = false;
    return true;
}

void LessonForm::Form_Click() { makeVISIBLE(); }

void LessonForm::NewPROBLEM_Click()
{
    closeFigureBox();
    if (!ShowNormal.empty()) {
        ShowNormal = "";
        Normalpic.Cls();
        Normalpic.setVisible(false);
        ShowAreaTable.setVisible(false);
    }
    QuickGraphpic.Cls();
    QuickGraphpic.setVisible(false);
    // The focus that comes to the button builds the problem. A button that holds the focus
    // already (the press of this click gave it, or the window gave it back to the button when a
    // message closed) receives none, so then the click builds the problem itself.
    const int built = newProblemsBuilt_;
    NewPROBLEM.setFocus();
    if (newProblemsBuilt_ == built) NEWproblem_GotFocus();
}

void LessonForm::NEWproblem_GotFocus()
{
    ++newProblemsBuilt_;
    HELP.setEnabled(true);
    ShowBigPbox.setVisible(true);
    buttonsINVISIBLE();
    SETUPgradegraph();
    const std::string stage = SeeSOLUTION.caption();
    if (stage == "&See Solution" || stage == "&See All Steps" || stage == "&See Next Step") CLEAR();
    clearpixgrid();
    SetUpLessonForm();
}

}  // namespace vovevez
