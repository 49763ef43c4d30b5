// The per-problem reset, the lesson reset and the button sets of the lesson window.
#include "boxes/figure_box.h"
#include "boxes/solution_grid.h"
#include "core/shared_state.h"
#include "graphing/answer_lines.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/pending_services.h"
#include "lesson/stepping.h"

namespace vovevez {

namespace {

constexpr platform::Color cyan = 16776960;

// Hides a control unless it is hidden already: most of what a reset hides is not showing, and
// hiding it again would change nothing.
void hide(platform::Control& control)
{
    if (control.isVisible()) control.setVisible(false);
}

void showLevelPicturesUpToTop()
{
    for (int k = 3; k <= 8; ++k) {
        if (k <= TOPlevel && !LF->PicLEVEL(k).isVisible()) LF->PicLEVEL(k).setVisible(true);
    }
}

void hideTypePictures()
{
    LF->PicTYPE.forEach([](platform::PictureBox& box) { hide(box); });
}

void hideNumberLine()
{
    LF->numberline.Cls();
    hide(LF->numberline);
    for (platform::CommandButton* key : {&LF->LeftParen, &LF->RightParen, &LF->LeftBrak, &LF->RightBrak}) hide(*key);
}

void hideNormalCurve()
{
    LF->Normalpic.Cls();
    hide(LF->Normalpic);
    hide(LF->ShowAreaTable);
}

}  // namespace

void clearpixgrid() { LF->pixgrid.clear(); }

void CLEAR()
{
    auto& lf = *LF;
    PointsPlotted = 0;
    // A worked solution of the old problem still waiting for its next step ends here.
    abandonWorkedSolution();
    v1 = v2 = STU = WHAT = stuDEN = WHATden = "";
    for (int n = 1; n <= 9; ++n) {
        CPTxy(n) = "";
        STUxy(n) = "";
    }
    paused = 0;
    KOLOR = 0;
    SUM = SUM1 = SUM2 = 0;
    CENTER = gcf = B = D = v = CPTval = STUans = CPT = ANS = altCPTv = altCPT = altANS = PROBLEM = N = "";
    CPTplot = 0;
    STUplot = 0;
    TOTALstuPOINTS = 0;
    CPTgraph = "";
    INSTRUCTIONS = "";
    for (int n = 0; n <= 9; ++n) ALT(n) = "";
    REFLECT = 1;
    vSHIFT = hSHIFT = 0;
    cptREFLECT = 1;
    cptvSHIFT = cpthSHIFT = 0;
    ANGLE = 0;
    AMP = 1;
    CYCLE = 1;
    TOPP = 1;
    Nlevel = Nradical = Dlevel = Dradical = 0;
    lf.SBOX.CurrentX = 0;
    lf.SBOX.CurrentY = 0;
    NUMlastx = DENlastx = 0;
    xunit = yunit = 1;
    minx = miny = -8;
    maxx = maxy = 8;
    MESSAGE = "";
    ShowNormal = "";
    pbyLAST = 0;
    // A worked solution left at a step may have left its colour switch on; with it on, the next
    // problem's capital R and D would print as colour codes.
    Color = "";
    hideNormalCurve();
    lf.QuickGraphpic.Cls();
    hide(lf.QuickGraphpic);
    lf.SBOX.move(sboxL, sboxT, sboxW, sboxH);
    lf.SBOX.FontSize = sboxFONTsize;
    lf.SboxFrame.move(sboxfL, sboxfT, sboxfW, sboxfH);
    lf.ANSBOX.setWidth(ansboxW);
    lf.ANSBOX.FontSize = ansboxFONTsize;
    lf.ANSBOXFrame.setWidth(ansboxfW);
    ClearALLgridLINES();
    lf.ClearAllSpecialKeys();
    lf.SeeSOLUTION.setBackColor(cyan);
    clearpixgrid();
    hide(lf.pixgrid);
    lf.pixBOX.Cls();
    hide(lf.pixBOX);
    lf.HELP.setZOrder(1);
    hideTypePictures();
    lf.SHOWpoint.Cls();
    lf.pbox.Cls();
    lf.Mbox.Cls();
    lf.ANSBOX.Cls();
    lf.Mbox.FontSize = 16;
    lf.SboxFrame.setVisible(true);
    lf.ReDo.setVisible(true);
    lf.SBOX.setEnabled(true);
    lf.ReDo.setEnabled(true);
    lf.SBOX.Cls();
    hideNumberLine();
    lf.SeeSOLUTION.setVisible(true);
    lf.SeeSOLUTION.setCaption("&See Solution");
    lf.SeeSOLUTION.setEnabled(true);
    lf.graph.Cls();
    hide(lf.graph);
    hide(lf.TRIGgraph);
    hide(lf.SHOWpoint);
    closeFigureBox();
    lf.SBOX.Cls();
    lf.SBOX.ForeColor = 0;
    lf.Cls();
    lf.HiddenBox.setFocus();
    showLevelPicturesUpToTop();
    SquareRootOff();
}

void LessonForm::clearLFform()
{
    closeFigureBox();
    ClearAllSpecialKeys();
    if (!ShowNormal.empty()) {
        ShowNormal = "";
        hideNormalCurve();
    }
    QuickGraphpic.Cls();
    QuickGraphpic.setVisible(false);
    clickLEVEL = 0;
    pixgrid.setVisible(false);
    clearpixgrid();
    ClearALLgridLINES();
    SeeSOLUTION.setBackColor(cyan);
    pbyLAST = 0;
    CENTER = "";
    buttonsINVISIBLE();
    pbox.Cls();
    MESSAGE = "";
    hideTypePictures();
    hideNumberLine();
    B = TIPES = INSTRUCTIONS = PROBLEM = ANS = "";
    correct = 0;
    PicLEVEL.forEach([](platform::PictureBox& box) { box.BackColor = 16777215; });
    for (int n = 0; n <= 9; ++n) {
        ALT(n) = "";
        STUxy(n) = "";
    }
    STU = STUans = CPTgraph = "";
    STUplot = 0;
    TOTALstuPOINTS = 0;
    SboxFrame.setVisible(true);
    ReDo.setVisible(true);
    SBOX.setEnabled(true);
    SBOX.Cls();
    ReDo.setEnabled(true);
    ANSBOX.Cls();
    Cls();
}

void makeVISIBLE()
{
    auto& lf = *LF;
    lf.CALC.setEnabled(true);
    // An animation that holds these off keeps them off until it ends.
    if (!LessonButtonsOff::holding()) {
        for (platform::CommandButton* b : {&lf.NewPROBLEM, &lf.SeeSOLUTION, &lf.GoToMenu}) b->setEnabled(true);
    }
    lf.PicLEVEL(1).setVisible(true);
    lf.PicLEVEL(2).setVisible(true);
    showLevelPicturesUpToTop();
}

void buttonsINVISIBLE()
{
    auto& lf = *LF;
    hide(lf.ShiftFrame);
    hide(lf.CheckMYgraph);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&lf.GradeCELL, &lf.INCx, &lf.INCy, &lf.DECx,
                                                                          &lf.DECy, &lf.RESETv}) {
        hide(*c);
    }
}

void LessonForm::ClearAllSpecialKeys()
{
    for (platform::Frame* frame : {&specialkeysframe, &RadicalFrame, &InequalityFrame, &TypesFrame}) hide(*frame);
}

void LessonForm::ReDo_Click()
{
    v1 = v2 = STU = stuDEN = WHAT = WHATden = "";
    SBOX.setVisible(true);
    SBOX.Cls();
    // The clear took the cursor mark with it; the next one is drawn at the start of the line.
    CURSOR = false;
    SBOX.CurrentX = 0;
    SBOX.CurrentY = 0;
    Nlevel = Nradical = Dradical = 0;
    SBOX.FontSize = 14;
    TOPP = 1;
    SBOX.setEnabled(true);
    if (SBOX.isVisible()) SBOX.setFocus();
    // The keys reach the answer through the hidden key box, where the cursor blinks.
    if (HiddenBox.isVisible()) HiddenBox.setFocus();
}

}  // namespace vovevez
