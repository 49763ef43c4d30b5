// SetUpLessonForm: asks the section's generator for a problem and draws everything that belongs
// to it: instructions, header labels, grades, the type display and the problem text.
#include <algorithm>
#include <cctype>

#include "boxes/instruction_box.h"
#include "core/shared_state.h"
#include "graphing/graphing.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/shown_pictures.h"
#include "platform/handlers.h"
#include "platform/runtime.h"
#include "render/pbox_print.h"
#include "roster/current_grade_row.h"
#include "roster/grade_summaries.h"

namespace vovevez {

namespace {

constexpr platform::Color white = 16777215;
constexpr platform::Color red = 255;

// The type frame as wide as its columns of five need, flush with the problem box's right edge.
void fitTypeFrame(LessonForm& lf)
{
    const int columns = (static_cast<int>(TIPES.size()) + 4) / 5;
    lf.TypesFrame.setWidth(lf.TypesPic.width() + 250 + columns * lf.PicTYPE(1).width());
    lf.TypesFrame.setLeft(lf.pbox.left() + lf.pbox.width() - lf.TypesFrame.width());
}

}  // namespace

void LessonForm::SetUpLessonForm()
{
    platform::FailureScope scope("SetUpLessonForm", {{"CHAPter", CHAPter}, {"SECT", SECT}, {"level", level}});
    answerJudged_ = false;
    lastVerdict_.clear();
    // An area table a worked solution left open shows the last problem's look-ups: it closes, and
    // neither its button nor its marker outlives it (the new problem's sketch shows the button
    // again where it has one).
    if (closeNormalAreaTable()) {
        ShowAreaTable.setVisible(false);
        areasOFF = "";
    }
    ANSBOXFrame.setVisible(false);
    SboxFrame.setLeft(sboxprevLEFT);
    SboxFrame.setWidth(sboxfW);
    ReDo.setLeft(REDOw);
    ANSBOXFrame.setLeft(sboxprevLEFT);

    GETlesson();
    colourLevelPictures();
    ANGLE = 0;
    STUvSHIFT = 0;
    STUhSHIFT = 0;

    // The type frame takes this level's width and place before the instructions are printed, so
    // that they wrap beside the frame as it will stand, not as the last level left it.
    if (!TIPES.empty()) fitTypeFrame(*this);
    Mbox.CurrentX = Mbox.TextWidth("3");
    Mbox.CurrentY = 100;
    iboxprint();

    SBOX.FontSize = 8;
    SBOX.CurrentX = 0;
    SBOX.CurrentY = 0;
    Nlastf = platform::CLng(SBOX.FontSize);
    setMESSAGE();

    const std::string chapter = "Chapter #" + platform::CStr(CHAPter);
    const std::string section = "Section #" + platform::CStr(SECT);
    redrawUnlessShown(picCHAPless, chapter + "\n" + section, [&] {
        picCHAPless.Cls();
        picCHAPless.Print(chapter);
        picCHAPless.Print(section);
    });
    redrawUnlessShown(TopicBOX, lessonNAME + "\n" + std::to_string(TopicBOX.width()), [this] {
        TopicBOX.Cls();
        printTitle();
    });
    std::string label = "Level #" + platform::Str(level);
    if (!TIPES.empty()) label += "\r\nType #" + platform::CStr(TIPE);
    redrawUnlessShown(picLevelType, label, [&] {
        picLevelType.Cls();
        picLevelType.Print(label);
    });
    if (exe == "no") DEBUGBOX.Print("cpt$=" + CPT + "]");

    readGradeRow([] {
        // The grade bar and the level bars show one reading of the row.
        GradeRowReading reading;
        currCUM();
        printLEVELS();
    });
    if (!TIPES.empty()) printTypeDisplay();

    v = PROBLEM;
    pbX = 100;
    pbY = 100;
    if (STUplot != 0 || !CPTgraph.empty()) CENTER = "tab3";
    PBOXprint();

    SBOX.CurrentX = 0;
    Show();
    HiddenBox.setFocus();
    v1 = "";
    v2 = "";
    Mbox.setEnabled(false);
    PlusMinus.setCaption("\xB1");
    PI.setCaption("\xD5");
    INF.setCaption("\xA5");
    DEGREES.setCaption("\xBA");
    TIMES.setCaption("\xB7");
    setUpGraphEntry();
    if (CPTplot != 0) {
        // A figure with a typed answer: the answer frames move beside the paper.
        SboxFrame.setVisible(true);
        ReDo.setVisible(true);
        moveAnswerFramesBesideThePaper();
    }
    drawFigure();
    keepClearOfTheNumberLine();
    if (!ShowNormal.empty()) showNormalSketch();
    B = "";
}

void LessonForm::keepClearOfTheNumberLine()
{
    if (!numberline.isVisible()) {
        ANSBOXFrame.setTop(answerFrameTop_);
        ShowBigPbox.setTop(bigButtonTop_);
        return;
    }
    // The line's left third and its right end would lie under them.
    const double gap = 60;
    ANSBOXFrame.setTop(std::min(answerFrameTop_, numberline.top() - ANSBOXFrame.height() - gap));
    ShowBigPbox.setTop(std::min(bigButtonTop_, numberline.top() - ShowBigPbox.height() - gap));
}

void LessonForm::moveAnswerFramesBesideThePaper()
{
    SboxFrame.setLeft(SboxFrame.left() + graph.width());
    ANSBOXFrame.setLeft(ANSBOXFrame.left() + graph.width());
    SBOX.setZOrder(0);
}

// The paper on which the student plots the answer, by the entry mode.
void LessonForm::setUpGraphEntry()
{
    if (TOTALstuPOINTS == 0) return;
    if (STUans == "xinequality") {
        numberline.setEnabled(true);
    } else if (STUans == "sin" || STUans == "cos" || STUans == "tan" || STUans == "csc" || STUans == "sec" ||
               STUans == "cot") {
        TRIGgraph.setEnabled(true);
        showTRIGgraph();
        SboxFrame.setVisible(false);
        ReDo.setVisible(false);
        moveAnswerFramesBesideThePaper();
    } else {
        graph.setEnabled(true);
        showgraph();
    }
}

// The figure that goes with the problem, by its figure code.
void LessonForm::drawFigure()
{
    auto hollowPen = [this](void (*draw)()) {
        graph.DrawWidth = 3;
        graph.FillStyle = platform::fillTransparent;
        draw();
        graph.FillStyle = platform::fillSolid;
    };
    auto bluePen = [this](void (*draw)(), bool transparent) {
        graph.DrawWidth = 4;
        graph.ForeColor = 16711680;
        if (transparent) graph.FillStyle = platform::fillTransparent;
        draw();
        if (transparent) graph.FillStyle = platform::fillSolid;
    };
    auto redPoint = [](int entry) {
        p = CPTxy(entry);
        Color = "red";
        quickPOINT();
    };
    switch (CPTplot) {
    case -1:
        showgraph();
        SBOX.setEnabled(true);
        ReDo.setEnabled(true);
        break;
    case 1:
        showgraph();
        p = CPTxy(1);
        quickPOINT();
        SBOX.setEnabled(true);
        ReDo.setEnabled(true);
        break;
    case 2: showgraph(); CPTline(); break;
    case 3: showgraph(); CPTlineSEG(); break;
    case 4:
        showgraph();
        redPoint(1);
        redPoint(2);
        CPTline();
        break;
    case 5:
        showgraph();
        graph.DrawWidth = 3;
        graph.FillStyle = platform::fillTransparent;
        graph.Circle(12.0 * X(0), 12.0 * Y(0), 12 * RADIUS);
        graph.FillStyle = platform::fillSolid;
        break;
    case 6: showgraph(); hollowPen(drawELLIPSE); break;
    case 7: showgraph(); hollowPen(TIPE == 1 ? drawxHYPERBOLA : drawyHYPERBOLA); break;
    case 8: showgraph(); hollowPen(drawVparabola); break;
    case 9:
        showgraph();
        if (CPTgraph == "exp") drawEXP();
        else drawNEGEXP();
        for (int entry = 1; entry <= 3; ++entry) redPoint(entry);
        break;
    case 10: showgraph(); cptANGLE(); break;
    case 11: case 12: case 13: case 14: case 15: case 16: {
        static void (*const trig[])() = {drawSIN, drawCOS, drawTAN, drawCSC, drawSEC, drawCOT};
        showTRIGgraph();
        trig[CPTplot - 11]();
        break;
    }
    case 17: case 18: case 19: {
        static void (*const inverse[])() = {drawINVsin, drawINVcos, drawINVtan};
        showINVtrigGRAPH();
        inverse[CPTplot - 17]();
        break;
    }
    case 20: showgraph(); bluePen(drawCONSTANT, true); break;
    case 21: showgraph(); bluePen(drawIDENTITY, true); break;
    case 22: showgraph(); bluePen(drawSTDABSVAL, false); break;
    case 23: bluePen(drawSTDSQROOT, false); break;
    case 24: bluePen(drawSTDSQUARING, false); break;
    case 25: bluePen(drawSTDCUBING, false); break;
    default: break;
    }
}

// The lesson title: the name after its first blank, on one line, wrapped before a word that with
// "AAA" no longer fits; a continuation line starts three blanks in.
void LessonForm::printTitle()
{
    // A leading section number ("1.1 ...") is left out; the menu hands over the bare title
    // ("Reading and Writing Whole Numbers"), whose first word must stay.
    const auto blank = lessonNAME.find(' ');
    const bool numbered = blank != std::string::npos && !lessonNAME.empty() &&
                          std::isdigit(static_cast<unsigned char>(lessonNAME[0]));
    const std::string title = (numbered ? lessonNAME.substr(blank + 1) : lessonNAME) + " ";
    for (std::size_t n = 0; n < title.size(); ++n) {
        if (title[n] == ' ') {
            const auto next = title.find(' ', n + 1);
            if (next != std::string::npos) {
                const std::string word = title.substr(n + 1, next - n);
                if (TopicBOX.width() - TopicBOX.CurrentX < TopicBOX.TextWidth(word + "AAA")) {
                    TopicBOX.Print();
                    TopicBOX.CurrentX = TopicBOX.TextWidth("   ");
                }
            }
        }
        TopicBOX.Print(std::string(1, title[n]), platform::PrintEnd::Stay);
    }
}

// The type pictures: every type's number, the current one in red, the ones answered right blank.
void LessonForm::printTypeDisplay()
{
    const int types = static_cast<int>(TIPES.size());
    fitTypeFrame(*this);
    std::string marks = TIPES;
    if (TIPE != 0 && TIPE <= types) marks[static_cast<std::size_t>(TIPE) - 1] = '?';
    for (int position = 1; position <= types && position <= 25; ++position) {
        auto& box = PicTYPE(position);
        box.setVisible(true);
        // Every number in black; then the current type's in red and the ones answered right
        // cleared away.
        const char mark = position <= maxTIPE ? marks[static_cast<std::size_t>(position) - 1] : ' ';
        const platform::Color ink = mark == '?' ? red : 0;
        const std::string digits = mark == 'x' ? std::string() : platform::CStr(static_cast<std::int32_t>(position));
        redrawUnlessShown(box, digits + "|" + std::to_string(ink), [&box, &digits, ink] {
            box.Cls();
            box.CurrentX = 0;
            box.CurrentY = 0;
            box.ForeColor = ink;
            if (!digits.empty()) box.Print(digits);
        });
    }
}

// The mode label of the type display, printed upright.
void LessonForm::RotateTypesPic()
{
    // Every chooser call shows the label again, nearly always the same word.
    redrawUnlessShown(TypesPic, RotateWord, [this] {
        TypesPic.Cls();
        const std::string name = TypesPic.FontName;
        TypesPic.FontName = "Arial Black";
        const double length = TypesPic.TextWidth(RotateWord);
        // Turned a quarter counter-clockwise, the text runs upwards from the pen and its lines
        // lie to the right of it.
        TypesPic.CurrentX = std::max(0.0, (TypesPic.ScaleWidth() - TypesPic.TextHeight(RotateWord)) / 2);
        TypesPic.CurrentY = (TypesPic.ScaleHeight() + length) / 2;
        TypesPic.PrintRotated(RotateWord, 90);
        TypesPic.FontName = name;
    });
}

}  // namespace vovevez
