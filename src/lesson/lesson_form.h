// The lesson window LF: the one window in which a problem is shown, answered, judged and solved
// step by step. Its controls carry the system's names and sit at their design positions in
// twips; other modules reach them by name through the handle: LF->pbox, LF->SBOX.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "lesson/lesson_face.h"
#include "platform/controls.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "platform/timer.h"

class QImage;

namespace vovevez {

class GradePicture;

class LessonForm : public platform::Form {
public:
    LessonForm();
    ~LessonForm() override;

    // The shared notation constants (PY, E, DG, DOT, SQUARE, LTE ...) that activation sets before
    // any problem is built; they touch no control, so tests that build problems set them alike.
    static void setNotationConstants();

    using Button = platform::CommandButton;
    using Picture = platform::PictureBox;
    using Frame = platform::Frame;

    // Header row.
    Picture picCHAPless{*this, "picCHAPless"};
    Picture TopicBOX{*this, "TopicBOX"};
    Picture picLevelType{*this, "picLevelType"};
    Frame ThisLEVELgrade{*this, "ThisLEVELgrade"};
    Picture CumulativeGRADE{ThisLEVELgrade, "CumulativeGRADE"};
    Frame AllLEVELSframe{*this, "AllLEVELSframe"};
    Picture GradeGraph{AllLEVELSframe, "GradeGraph"};

    // Problem area.
    Picture pbox{*this, "pbox"};
    Picture Mbox{*this, "Mbox"};
    Picture BigFrame{*this, "BigFrame"};
    Button ShowBigPbox{*this, "ShowBigPbox"};
    Frame TypesFrame{*this, "TypesFrame"};
    Picture TypesPic{TypesFrame, "TypesPic"};
    platform::ControlArray<Picture> PicTYPE{TypesFrame, "PicTYPE", 1, 25};
    platform::FlexGrid pixgrid{*this, "pixgrid"};
    Picture QuickGraphpic{*this, "QuickGraphpic"};
    Picture Normalpic{*this, "Normalpic"};
    Button ShowAreaTable{*this, "ShowAreaTable"};

    // Answer entry.
    Frame SboxFrame{*this, "SboxFrame"};
    Picture SBOX{SboxFrame, "SBOX"};
    Frame ANSBOXFrame{*this, "ANSBOXFrame"};
    Picture ANSBOX{ANSBOXFrame, "ANSBOX"};
    Button ReDo{*this, "ReDo"};
    platform::TextBox HiddenBox{*this, "HiddenBox"};
    Frame InequalityFrame{*this, "InequalityFrame"};
    Button LTbut{InequalityFrame, "LTbut"};
    Button LTEbut{InequalityFrame, "LTEbut"};
    Button GTbut{InequalityFrame, "GTbut"};
    Button GTEbut{InequalityFrame, "GTEbut"};
    Frame RadicalFrame{*this, "RadicalFrame"};
    Picture RadicalOnOff{RadicalFrame, "RadicalOnOff"};
    Button SquareRoot{RadicalFrame, "SquareRoot"};
    Frame specialkeysframe{*this, "specialkeysframe"};
    Button PlusMinus{specialkeysframe, "PlusMinus"};
    Button PI{specialkeysframe, "PI"};
    Button Union{specialkeysframe, "Union"};
    Button INF{specialkeysframe, "INF"};
    Button DEGREES{specialkeysframe, "DEGREES"};
    Button TIMES{specialkeysframe, "TIMES"};

    // Button column.
    Frame BUTTONSFrame{*this, "BUTTONSFrame"};
    platform::ControlArray<Picture> PicLEVEL{BUTTONSFrame, "PicLEVEL", 1, 8};
    Button SeeSOLUTION{BUTTONSFrame, "SeeSOLUTION"};
    Button NewPROBLEM{BUTTONSFrame, "NewPROBLEM"};
    Button GoToMenu{BUTTONSFrame, "GoToMenu"};
    Button ChangeChapter{BUTTONSFrame, "ChangeChapter"};
    Button CALC{BUTTONSFrame, "CALC"};
    Button PrtScr{BUTTONSFrame, "PrtScr"};
    Button HELP{BUTTONSFrame, "HELP"};
    Button cmdGRADES{BUTTONSFrame, "cmdGRADES"};
    Picture picTICKER{BUTTONSFrame, "picTICKER"};
    platform::Label lblTicker{picTICKER, "lblTicker"};
    Button TickerON{picTICKER, "TickerON"};
    Button TickerOFF{picTICKER, "TickerOFF"};
    Button LFSearch{BUTTONSFrame, "LFSearch"};
    Button QuickEXIT{BUTTONSFrame, "QuickEXIT"};
    Button TimeNow{BUTTONSFrame, "TimeNow"};
    Button ShowTaskBar{BUTTONSFrame, "ShowTaskBar"};

    // Graph and figure controls.
    Picture graph{*this, "graph"};
    Picture TRIGgraph{*this, "TRIGgraph"};
    Picture numberline{*this, "numberline"};
    Picture SHOWpoint{*this, "SHOWpoint"};
    Frame ShiftFrame{*this, "ShiftFrame"};
    Button ShiftUp{ShiftFrame, "ShiftUp"};
    Button ShiftDown{ShiftFrame, "ShiftDown"};
    Button ShiftLeft{ShiftFrame, "ShiftLeft"};
    Button ShiftRight{ShiftFrame, "ShiftRight"};
    Button ReflectXaxis{ShiftFrame, "ReflectXaxis"};
    Button Reset{ShiftFrame, "Reset"};
    Button VertCap{ShiftFrame, "VertCap"};
    Button HorizCap{ShiftFrame, "HorizCap"};
    Button CheckMYgraph{*this, "CheckMYgraph"};
    Button LeftBrak{*this, "LeftBrak"};
    Button RightBrak{*this, "RightBrak"};
    Button LeftParen{*this, "LeftParen"};
    Button RightParen{*this, "RightParen"};

    // Working surfaces and timers.
    Picture pixBOX{*this, "pixBOX"};
    Picture bitmap{*this, "bitmap"};
    Picture picHidden{*this, "picHidden"};
    Picture DEBUGBOX{*this, "DEBUGBOX"};
    platform::TimerControl Timer1{*this, "Timer1"};
    platform::TimerControl TIMER{*this, "TIMER"};

    // Controls the window carries but never shows.
    Frame Sliders{*this, "Sliders"};
    platform::Slider SliderH{Sliders, "SliderH"};
    platform::Slider SliderK{Sliders, "SliderK"};
    platform::Slider SliderA{Sliders, "SliderA"};
    Picture SliderPic{Sliders, "SliderPic"};
    platform::Label LabelH{Sliders, "LabelH"};
    platform::Label LabelK{Sliders, "LabelK"};
    platform::Label LabelA{Sliders, "LabelA"};
    Button SeeVideo{*this, "SeeVideo"};
    Picture picvid{*this, "picvid"};
    Button Listen{*this, "Listen"};
    Button QuitListen{*this, "QuitListen"};
    Button NextListen{*this, "NextListen"};
    Button RepeatListen{*this, "RepeatListen"};
    Button PreviousListen{*this, "PreviousListen"};
    Picture PictureListen{*this, "PictureListen"};
    platform::TimerControl TickerTimer{*this, "TickerTimer"};
    Button cmdMINIMIZE{*this, "cmdMINIMIZE"};
    platform::TextBox GradeCELL{*this, "GradeCELL"};
    Button RESETv{*this, "RESETv"};
    Button DECx{*this, "DECx"};
    Button DECy{*this, "DECy"};
    Button INCx{*this, "INCx"};
    Button INCy{*this, "INCy"};

    // The window as the sections and drawing modules see it (lesson_face.h).
    LessonFace face{*this,     pbox,         Mbox,       TypesFrame, pixgrid,      QuickGraphpic, Normalpic,
                    ShowAreaTable, SboxFrame, SBOX,       ANSBOXFrame, ANSBOX,      ReDo,          SeeSOLUTION,
                    NewPROBLEM, GoToMenu,     HELP,       SeeVideo,   graph,        TRIGgraph,     numberline,
                    SHOWpoint,  ShiftFrame,   ShiftUp,    ShiftDown,  ShiftLeft,    ShiftRight,    ReflectXaxis,
                    Reset,      VertCap,      HorizCap,   CheckMYgraph, LeftBrak,   RightBrak,     LeftParen,
                    RightParen, pixBOX};

    // Public operations of the lesson cycle.
    void SetUpLessonForm();
    void NewPROBLEM_Click();
    void NEWproblem_GotFocus();
    void ShowBigPbox_Click();
    void ReDo_Click();
    void ClearAllSpecialKeys();
    void clearLFform();
    void RotateTypesPic();
    void Timer1_Timer();

    // The screen print (also Ctrl+P): the lesson window as the student sees it, with the tutor's
    // own windows in front of it, printed to fit the page.
    void PRTSCR_Click();
    // The rectangle (pixels) of a window's picture as shown, the tutor's windows in front of it
    // included.
    QImage CaptureWindow(const platform::Form& source, int LeftSrc, int TopSrc, int WidthSrc, int HeightSrc);
    // The whole lesson window as shown.
    QImage CaptureScreen();
    // Draws the picture at the page's top left corner, as large as the printable area allows
    // without distortion; the page is turned to landscape for a picture wider than tall.
    static void PrintPictureToFitPage(platform::Printer& Prn, const QImage& Pic);

    // Side windows: the area table and the calculator.
    void ShowAreaTable_Click();
    void CALC_GotFocus();
    void Calc_Click();

    // Side features: help (also Ctrl+A), the lesson search (also Ctrl+R), the task-bar switch and
    // the development-mode debug box.
    void HELP_Click();
    void LFSearch_Click();
    void ShowTaskBar_Click();
    void ShowDebugBox();
    // A hint about the keys while the student types, with no box to close: the keys typed after
    // it reach the answer.
    void showTypingHint(const std::string& hint);
    void DEBUGBOX_Click();
    void ansbox_Click();
    void sbox_Click();
    void topicbox_Click();

    // The answer check and what it records.
    void OK_Click();
    void righton();
    void wrong();
    // Sets the last level (and the mark of a finished level) in the grade row open in `rs`,
    // which righton and wrong write together with the counts.
    void UPDATElastLEVEL();
    void correctanswer();
    // The verdict of the last check of the current problem ("right", "wrong"), empty while the
    // problem has not been judged; a new problem empties it. For the sweep and the tests.
    const std::string& lastVerdict() const { return lastVerdict_; }
    // The verdict of the most recent check and how many checks have judged an answer; unlike
    // lastVerdict they outlast the next problem that a passed level builds at once.
    const std::string& verdictOfLastCheck() const { return verdictOfLastCheck_; }
    int checksJudged() const { return checksJudged_; }

    // The grade sheet of the lesson's chapter (the Grade Report button, also Ctrl+G) and the
    // grade bar's click, which does nothing.
    void cmdGRADES_Click();
    void CumulativeGrade_Click();

    // The level bar.
    void picLEVEL_Click(int index);

    // Graph answer entry (src/graphing): the paper's mouse, CHECK MY GRAPH and the shift keys.
    void graph_MouseMove(int Button, int Shift, double X, double Y);
    void graph_Click();
    void CheckMYgraph_Click();
    void shiftUP_Click();
    void shiftDOWN_Click();
    void shiftLEFT_Click();
    void shiftRIGHT_Click();
    void REFLECTxAXIS_Click();
    void Reset_Click();
    // The number line's bracket keys and mouse (src/graphing/number_line.cpp).
    void LeftBrak_Click();
    void LeftParen_Click();
    void RightBrak_Click();
    void RightParen_Click();
    void numberline_MouseDown(int Button, int Shift, double X, double Y);
    void numberline_MouseMove(int Button, int Shift, double X, double Y);
    void numberline_Click();
    // The trigonometric paper's mouse (src/graphing/trig_entry.cpp).
    void TRIGgraph_MouseMove(int Button, int Shift, double X, double Y);
    void TRIGgraph_Click();

    // The solution button and the lesson window's one-shot timer.
    void SEEsolution_Click();
    void Timer_Timer();

    // Leaving the lesson.
    void GoToMenu_Click();
    // Opens the lesson the menu or the search list has chosen (the selection is set): a lesson
    // the window still shows is left first, so the chosen one opens with a new problem.
    void startLesson();
    void ChangeChapter_Click();
    void QUICKexit_Click();

    // The answer editor (src/entry): character entry, deletion, the cursor's blink and the
    // radical key's two states.
    void numPRINTCHR();
    void denPRINTCHR();
    void numBACKSPACE();
    void denBACKSPACE();
    void BLINK();
    void SquareRootOn();
    void SquareRootOff();
    // The key dispatch; the symbol keys call it with their character's code.
    void Form_KeyPress(std::int16_t& KeyAscii) override;
    // The arrow keys, on release.
    void Form_KeyUp(std::int16_t& KeyCode, int Shift) override;
    // The answer editor's on-screen keys and the hidden key box.
    void hiddenBOX_keyPress(std::int16_t& KeyAscii);
    void hiddenBOX_GotFocus();
    void squareROOT_Click();
    void RadicalOnOff_Click();
    void LTbut_Click();
    void LTEbut_Click();
    void GTbut_Click();
    void GTEbut_Click();
    void PLUSminus_Click();
    void PI_GotFocus();
    void union_Click();
    void INF_Click();
    void DEGREES_Click();
    void TIMES_Click();

    // Closes the grade sheet opened over the lesson, as its Done closes it: a search for another
    // lesson, asked from the lesson or from the menu beside it, starts with it closed.
    void closeGradeSheetOverLesson();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Click() override;

private:
    void placeControls();
    void placeAnswerControls();
    void placeButtonColumn();
    void placeGraphControls();
    void placeHiddenControls();
    void bindHandlers();
    void bindSideHandlers();
    void bindEntryHandlers();
    void bindGraphHandlers();
    void bindNumberLineHandlers();
    void bindTrigHandlers();
    void stackAtStart();
    void printTitle();
    void printTypeDisplay();
    void setUpGraphEntry();
    void moveAnswerFramesBesideThePaper();
    void drawFigure();
    // After a button's box has closed over the lesson: the keys go back to the hidden key box
    // while the answer takes them, not to the button clicked, which a blank would press again.
    void keysBackToTheAnswer();

    std::unique_ptr<GradePicture> gradeBar_;
    // The grade sheet was opened over the lesson and the lesson has not been back since it closed:
    // coming back keeps the problem and what was typed.
    bool gradeSheetOverLesson_ = false;
    bool backFromTheGradeSheet();
    // Closes what the lesson opened beside it, for a lesson that gives way to another.
    void closeSideWindows();
    // How many times the New Problem action has run: New Problem's click sees whether the focus
    // it gives the button ran it.
    int newProblemsBuilt_ = 0;
    // The design tops of the answer frame and the Big button, kept when the window loads.
    double answerFrameTop_ = 0, bigButtonTop_ = 0;
    // Where the number line is shown, the answer frame and the Big button stand above it; else at
    // their design places.
    void keepClearOfTheNumberLine();
    // Set once the problem on screen has been judged (or can no longer be: a level was picked);
    // the set-up of the next problem clears it, so one problem counts one verdict.
    bool answerJudged_ = false;
    std::string lastVerdict_;
    std::string verdictOfLastCheck_;
    int checksJudged_ = 0;
};

inline platform::FormHandle<LessonForm> LF;

}  // namespace vovevez
