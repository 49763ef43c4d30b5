// The lesson window's controls at their design positions and looks, its stacking at start, and
// the binding of its handlers.
#include "lesson/lesson_form.h"

#include "graphing/number_line.h"
#include "roster/roster_views.h"

namespace vovevez {

using platform::BorderStyle;
using platform::FontSetting;
using platform::sysHighlightText;
using platform::sysMenuText;
using platform::sysWindow;
using platform::sysWindowText;

namespace {

// Colour numbers hold red in the lowest byte, then green, then blue. Yellow is 255 + 255 * 256 =
// 65535, full red and green with no blue; paleCyan is full blue and green with red at 192.
constexpr platform::Color white = 16777215;
constexpr platform::Color yellow = 65535;
constexpr platform::Color paleCyan = 16777152;
constexpr platform::Color lightGrey = 14737632;

FontSetting arial(double size, bool bold = false) { return FontSetting{"Arial", size, bold}; }

// A picture box with its place, colours, font and border.
void placePicture(platform::PictureBox& box, double left, double top, double width, double height, platform::Color back,
                  const FontSetting& font, BorderStyle border = BorderStyle::Sunken)
{
    // The position is relative to the box's container, which is the window for some boxes and a
    // frame for others, so moving a frame carries its pictures along.
    box.move(left, top, width, height);
    box.setBorderStyle(border);
    box.BackColor = back;
    box.setFont(font);
}

// A button with its place, caption and font; a graphical one shows its back colour.
void placeButton(platform::CommandButton& button, double left, double top, double width, double height,
                 const std::string& caption, const FontSetting& font)
{
    button.move(left, top, width, height);
    button.setCaption(caption);
    button.setFont(font);
}

// Kept apart from placeButton because only some buttons are graphical. It leaves place, caption
// and font alone.
void makeGraphical(platform::CommandButton& button, platform::Color back, bool flat = false)
{
    button.setGraphical(true);
    button.setFlat(flat);
    button.setBackColor(back);
}

// Takes an on-screen key out of the Tab order, so tabbing through the window does not stop at it;
// a click still works.
void makeKey(platform::CommandButton& button) { button.setTabStop(false); }

}  // namespace

// Hands out the address of the face stored inside the window, so the pointer is good only as long
// as the window lives. The face's references are bound to the window's own controls, and nothing
// is copied.
LessonFace* LessonFaceHandle::operator->() const { return &LF->face; }
LessonFace& LessonFaceHandle::operator*() const { return LF->face; }

// These two go through LF because the face's `window` is a plain platform::Form, which does not
// have the lesson's operations.
void LessonFace::ClearAllSpecialKeys() { LF->ClearAllSpecialKeys(); }
void LessonFace::ShowAreaTable_Click() { LF->ShowAreaTable_Click(); }

// The controls already exist here, built by their member initialisers in the header; the body only
// gives them their looks, places, stacking and handlers. The grade bar comes last and wraps
// CumulativeGRADE.
LessonForm::LessonForm() : Form("LF")
{
    setCaption("Professor Devuzudo's Vovevez");
    setFrameless(true);
    setClientSize(13668, 10140);
    BackColor = 0;
    ForeColor = white;
    FontName = "Arial";
    FontSize = 14.4;
    FontBold = true;
    placeControls();
    placeAnswerControls();
    placeButtonColumn();
    placeGraphControls();
    placeHiddenControls();
    stackAtStart();
    bindHandlers();
    gradeBar_ = std::make_unique<PictureBoxGradePicture>(CumulativeGRADE);
    // Lends the roster views a plain pointer, while gradeBar_ keeps ownership. The function
    // captures this window, so it must not outlive it; the destructor takes it back.
    rosterViews().gradeBar = [this] { return gradeBar_.get(); };
}

// The body runs before the members are destroyed, so the roster views lose their way to the grade
// bar while it still exists. The destructor stands in this file because deleting gradeBar_ needs
// the full GradePicture type, which the header only declares.
LessonForm::~LessonForm() { rosterViews().gradeBar = nullptr; }

void LessonForm::placeControls()
{
    placePicture(picCHAPless, 620, 600, 2000, 735, paleCyan, arial(8.25), BorderStyle::None);
    // TopicBOX ends at 2620 + 5436 = 8056, 16 twips past the left edge of picLevelType at 8040.
    // The overlap is settled by stackAtStart, which puts picLevelType in front.
    placePicture(TopicBOX, 2620, 600, 5436, 735, paleCyan, arial(8.25), BorderStyle::None);
    placePicture(picLevelType, 8040, 600, 3732, 732, paleCyan, arial(8.25), BorderStyle::None);
    for (platform::PictureBox* box : {&picCHAPless, &TopicBOX, &picLevelType}) box->ForeColor = sysWindowText;
    for (platform::Frame* frame : {&ThisLEVELgrade, &AllLEVELSframe}) {
        frame->setBackColor(sysMenuText);
        frame->setForeColor(sysHighlightText);
        frame->setFont(arial(8.4));
    }
    ThisLEVELgrade.move(11880, 525, 1695, 600);
    ThisLEVELgrade.setCaption("This Level Grade");
    // Measured from its frame, so on the window it starts at 11880 + 120 = 12000 across and 525 +
    // 240 = 765 down.
    placePicture(CumulativeGRADE, 120, 240, 1455, 300, white, arial(8.4));
    AllLEVELSframe.move(11880, 1080, 1695, 1095);
    AllLEVELSframe.setCaption("All Levels Grades");
    placePicture(GradeGraph, 120, 240, 1455, 700, white, arial(8.4));

    placePicture(pbox, 600, 1440, 11160, 5628, yellow, FontSetting{"Comic Sans MS", 10.2, true}, BorderStyle::None);
    pbox.ForeColor = 0;
    pbox.DrawWidth = 2;
    placePicture(Mbox, 600, 7175, 11160, 2088, sysWindow, arial(12, true), BorderStyle::None);
    Mbox.ForeColor = sysWindowText;
    placePicture(BigFrame, 3120, 7800, 495, 375, 8421504, arial(8.25));
    // Sits on the lower right corner of pbox, which ends at 11760 across and 7068 down, so it
    // depends on being stacked in front of pbox. Its top here is the design place that the window
    // returns to when no number line is shown.
    placeButton(ShowBigPbox, 11160, 6720, 612, 372, "Big", FontSetting{});

    TypesFrame.move(3000, 1440, 1995, 1600);
    TypesFrame.setCaption("Types");
    TypesFrame.setBackColor(12632319);
    TypesFrame.setForeColor(sysWindowText);
    TypesFrame.setFont(arial(8.4));
    placePicture(TypesPic, 120, 240, 375, 1215, white, arial(9.6, true));
    PicTYPE.forEach([](platform::PictureBox& box) {
        // The 25 boxes fill five columns from the top down. Indexes start at 1, hence the
        // subtraction: box 7 gives k = 6, column 1 and row 1, so left 840 and top 480. Box 25 ends
        // at 1455 down, level with the bottom of TypesPic.
        const int k = box.index() - 1;
        placePicture(box, 600 + 240 * (k / 5), 240 + 240 * (k % 5), 255, 255, white, arial(9.6, true), BorderStyle::None);
    });

    pixgrid.move(5880, 3720, 2100, 1100);
    pixgrid.setRows(4);
    pixgrid.setCols(4);
    // Every cell of a worked solution's table is a cell of the table: no grey heading cells.
    pixgrid.setFixedRows(0);
    pixgrid.setFixedCols(0);
    pixgrid.setFont(arial(8.25));
    placePicture(QuickGraphpic, 720, 1560, 1692, 852, white, arial(8.25));
    QuickGraphpic.DrawWidth = 3;
    QuickGraphpic.FillStyle = platform::fillSolid;
    QuickGraphpic.setVisible(false);
    placePicture(Normalpic, 8880, 1560, 615, 495, white, arial(8.4, true));
    Normalpic.setVisible(false);
    // Shares the left edge and width of the two answer frames and starts 60 twips below the lower
    // one, which ends at 5400 + 1140 = 6540. A change to those frames has to leave this room.
    placeButton(ShowAreaTable, 720, 6600, 4095, 375, "Click to Show The Central Areas Under The Normal Curve Table",
                arial(8.4, true));
    ShowAreaTable.setFlat(true);
    ShowAreaTable.setVisible(false);
}

void LessonForm::placeAnswerControls()
{
    for (platform::Frame* frame : {&SboxFrame, &ANSBOXFrame}) {
        frame->setBackColor(4210752);
        frame->setForeColor(white);
        frame->setFont(arial(8.4, true));
    }
    SboxFrame.move(720, 4200, 4095, 1140);
    SboxFrame.setCaption("Type your answer here then press ENTER");
    placePicture(SBOX, 240, 240, 3495, 735, white, arial(12, true));
    ANSBOXFrame.move(720, 5400, 4095, 1140);
    ANSBOXFrame.setCaption("The answer is:");
    placePicture(ANSBOX, 240, 240, 3495, 735, white, arial(12, true));
    ANSBOX.DrawWidth = 2;
    // Its right edge, 4440 + 375 = 4815, lines up with that of the answer frames, 720 + 4095.
    placeButton(ReDo, 4440, 3240, 375, 495, "REDO", arial(8.4, true));
    // This box receives the typed keys, so it is not made invisible, which would keep it from
    // taking the focus. Instead it lies inside the area of pbox and is stacked behind it.
    HiddenBox.move(2400, 2880, 825, 405);
    HiddenBox.setBackColor(white);
    HiddenBox.setForeColor(white);
    HiddenBox.setFont(FontSetting{"Times New Roman", 12, true});

    InequalityFrame.move(3000, 8400, 1815, 735);
    InequalityFrame.setCaption("Inequalities");
    int n = 0;
    for (platform::CommandButton* key : {&LTbut, &LTEbut, &GTbut, &GTEbut}) {
        placeButton(*key, 360 + 360 * n++, 360, 300, 300, "", arial(8.4));
        makeKey(*key);
    }
    RadicalFrame.move(4800, 8400, 2055, 735);
    RadicalFrame.setCaption("Radical");
    placePicture(RadicalOnOff, 120, 300, 1452, 372, sysWindow, arial(10.2, true));
    placeButton(SquareRoot, 1680, 360, 300, 300, "", arial(10.2, true));
    makeGraphical(SquareRoot, lightGrey);
    makeKey(SquareRoot);
    specialkeysframe.move(720, 8400, 2175, 735);
    specialkeysframe.setCaption("Special Keys");
    // The count starts again for this frame. The five keys stand at 0, 360, 720, 1080 and 1440,
    // which leaves 1800 for TIMES, placed separately below with its own caption and font.
    n = 0;
    for (platform::CommandButton* key : {&PlusMinus, &PI, &Union, &INF, &DEGREES}) {
        placeButton(*key, 360 * n++, 360, 300, 300, "", arial(8.4));
        makeKey(*key);
    }
    // These settings must follow the loop, which gives each of its keys the same font and caption
    // and would overwrite them.
    PI.setFont(FontSetting{"Symbol", 8.4});
    INF.setFont(FontSetting{"Symbol", 8.4});
    DEGREES.setFont(arial(9.6));
    Union.setCaption("U");
    placeButton(TIMES, 1800, 360, 300, 300, "dot", arial(12, true));
}

void LessonForm::placeButtonColumn()
{
    BUTTONSFrame.move(11880, 2160, 1695, 6972);
    BUTTONSFrame.setCaption("Select A Level");
    BUTTONSFrame.setBackColor(sysMenuText);
    BUTTONSFrame.setForeColor(sysHighlightText);
    BUTTONSFrame.setFont(arial(8.4, true));
    PicLEVEL.forEach([](platform::PictureBox& box) {
        // Unlike the type boxes, the levels fill across, four to a row: level 6 gives k = 5, so
        // left 480 and top 600. The second row ends at 855, clear of SeeSOLUTION at 960.
        const int k = box.index() - 1;
        placePicture(box, 120 + 360 * (k % 4), 240 + 360 * (k / 4), 255, 255, white, arial(9.6, true));
    });
    // The graph paper compares this caption, ampersand included, to tell whether a worked solution
    // is on show. Any other text makes it ignore clicks and hide CHECK MY GRAPH, so change both
    // places together.
    placeButton(SeeSOLUTION, 120, 960, 1500, 375, "&See Solution", arial(8.4, true));
    makeGraphical(SeeSOLUTION, 16776960, true);
    // The column is packed tightly, a button's top being about the previous top plus its height,
    // as in 1650 + 330 = 1980. A taller button means moving all those below it; the last ends at
    // 6852 in a frame 6972 high.
    placeButton(NewPROBLEM, 120, 1320, 1500, 330, "&New Problem", arial(7.8, true));
    placeButton(GoToMenu, 120, 1650, 1500, 330, "Change S&ection", arial(7.8, true));
    placeButton(ChangeChapter, 120, 1980, 1500, 350, "Change Chapter", arial(7.8, true));
    for (platform::CommandButton* b : {&NewPROBLEM, &GoToMenu, &ChangeChapter}) makeGraphical(*b, lightGrey, true);
    placeButton(CALC, 120, 2330, 1500, 330, "Calculator", arial(8.4, true));
    placeButton(PrtScr, 120, 2660, 1500, 330, "&Print Screen", arial(8.4, true));
    placeButton(HELP, 120, 2990, 1500, 264, "&Help", arial(8.4, true));
    placeButton(cmdGRADES, 120, 3240, 1500, 336, "&Grade Report", arial(8.4, true));
    placeButton(LFSearch, 120, 5500, 1500, 300, "&Search", arial(8.4, true));
    placeButton(QuickEXIT, 120, 5800, 1500, 330, "&Quit", arial(8.4, true));
    for (platform::CommandButton* b : {&CALC, &PrtScr, &HELP, &cmdGRADES, &LFSearch, &QuickEXIT}) {
        makeGraphical(*b, lightGrey, true);
    }
    placePicture(picTICKER, 120, 3600, 1500, 1932, white, arial(8.25), BorderStyle::Flat);
    lblTicker.move(100, 120, 1300, 1300);
    lblTicker.setBackColor(white);
    lblTicker.setForeColor(white);
    lblTicker.setFont(arial(7.8));
    TickerON.setVisible(false);
    TickerOFF.setVisible(false);
    placeButton(TimeNow, 120, 6120, 1500, 372, "TimeNow", arial(12, true));
    placeButton(ShowTaskBar, 120, 6480, 1500, 372, "Show Task Bar", arial(7.8, true));
}

void LessonForm::placeGraphControls()
{
    placePicture(graph, 4080, 120, 360, 315, white, FontSetting{"Arial Narrow", 12, true});
    graph.FillColor = white;
    placePicture(TRIGgraph, 4560, 120, 360, 200, white, arial(8.25));
    placePicture(numberline, 5040, 0, 1000, 405, sysWindow, numberLineFont(), BorderStyle::Flat);
    numberline.DrawWidth = 3;
    numberline.FillColor = yellow;
    placePicture(SHOWpoint, 2640, 0, 855, 375, yellow, FontSetting{"Comic Sans MS", 8.4, true});
    // No paper, number line or coordinate display is on view at start; a problem that needs one
    // has to show it.
    for (platform::PictureBox* box : {&graph, &TRIGgraph, &numberline, &SHOWpoint}) box->setVisible(false);

    ShiftFrame.move(7440, 2640, 1932, 3000);
    ShiftFrame.setCaption("Shift Keys");
    ShiftFrame.setFont(arial(7.8, true));
    // The four keys form a cross in rows 360 twips apart. With keys 348 high, that leaves 12 twips
    // between rows.
    placeButton(ShiftUp, 760, 240, 252, 348, "Up", arial(7.8, true));
    placeButton(ShiftDown, 720, 960, 252, 348, "Down", arial(7.8, true));
    placeButton(ShiftLeft, 520, 600, 252, 348, "Left", arial(7.8, true));
    placeButton(ShiftRight, 960, 600, 252, 348, "Right", arial(7.8, true));
    placeButton(ReflectXaxis, 120, 1440, 732, 324, "Reflect", arial(7.8, true));
    placeButton(Reset, 960, 1440, 852, 324, "Reset", arial(7.8, true));
    placeButton(VertCap, 120, 2400, 1692, 348, "Vertical Unit = ", arial(7.8, true));
    placeButton(HorizCap, 120, 1920, 1692, 348, "Horizontal Unit =", arial(7.8, true));
    placeButton(CheckMYgraph, 7200, 5760, 2415, 285, "CHECK MY GRAPH", arial(12, true));
    makeGraphical(CheckMYgraph, 65280);
    // Stays hidden until the student first clicks the paper: graph_Click shows it, and both mouse
    // handlers of the paper hide it again while a worked solution is on show.
    CheckMYgraph.setVisible(false);
    int n = 0;
    for (platform::CommandButton* key : {&LeftBrak, &RightBrak, &LeftParen, &RightParen}) {
        // Captions are matched to keys by position, so the two lists must keep the same order and
        // length.
        static const char* captions[] = {"[", "]", "(", ")"};
        placeButton(*key, 7680 + 480 * n, 8760, 495, 495, captions[n], arial(12, true));
        makeGraphical(*key, 8454143);
        key->setVisible(false);
        ++n;
    }
}

void LessonForm::placeHiddenControls()
{
    // Not among the pictures hidden below. At start it stands in front of pbox, but with the same
    // yellow and no border it does not stand out there.
    placePicture(pixBOX, 740, 2160, 1296, 495, yellow, arial(10.2, true), BorderStyle::None);
    placePicture(bitmap, 1440, 0, 615, 375, sysWindow, arial(8.25));
    placePicture(picHidden, 360, 9360, 972, 372, sysWindow, arial(7.8));
    placePicture(DEBUGBOX, 5160, 6960, 3960, 1572, sysWindow, arial(12, true), BorderStyle::Flat);
    for (platform::PictureBox* box : {&bitmap, &picHidden, &DEBUGBOX}) box->setVisible(false);

    Sliders.move(4320, 4080, 2892, 2772);
    Sliders.setFont(arial(7.8, true));
    // Hiding the frame hides the sliders, labels and picture inside it as well, so they need no
    // entry in the list below.
    Sliders.setVisible(false);
    for (platform::Slider* slider : {&SliderH, &SliderK, &SliderA}) {
        slider->setRange(-10, 10);
        slider->setLargeChange(5);
        slider->setSmallChange(1);
    }
    SliderPic.setFont(arial(13.8, true));
    LabelH.setCaption("h");
    LabelK.setCaption("k");
    LabelA.setCaption("a");
    SeeVideo.setEnabled(false);
    makeGraphical(SeeVideo, 16776960);
    TickerTimer.setEnabled(false);
    cmdMINIMIZE.setCaption("_");
    // The list names its element type because the controls are of different classes, and a plain
    // braced list of their addresses would have no common type to deduce.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &SeeVideo, &picvid, &Listen, &QuitListen, &NextListen, &RepeatListen, &PreviousListen, &PictureListen,
             &cmdMINIMIZE, &GradeCELL, &RESETv, &DECx, &DECy, &INCx, &INCy}) {
        c->setVisible(false);
    }
}

// Where controls overlap at start, from front to back.
void LessonForm::stackAtStart()
{
    // Only direct children of the window belong here, since a control inside a frame is stacked
    // within that frame. A control left out ends up behind all the listed ones.
    platform::Control* const frontToBack[] = {
        &Sliders, &QuickGraphpic, &picHidden, &ShowBigPbox, &ShiftFrame, &picLevelType, &Normalpic, &ShowAreaTable,
        &Listen, &QuitListen, &NextListen, &RepeatListen, &PreviousListen, &PictureListen, &InequalityFrame,
        &RadicalFrame, &specialkeysframe, &BigFrame, &cmdMINIMIZE, &ReDo, &ANSBOXFrame, &SboxFrame, &picCHAPless,
        &ThisLEVELgrade, &AllLEVELSframe, &TopicBOX, &TypesFrame, &pixgrid, &pixBOX, &BUTTONSFrame, &bitmap,
        &RESETv, &DECy, &INCy, &INCx, &DECx, &RightBrak, &LeftBrak, &RightParen, &LeftParen, &CheckMYgraph,
        &DEBUGBOX, &SHOWpoint, &TRIGgraph, &GradeCELL, &picvid, &SeeVideo, &numberline, &graph, &pbox, &Mbox,
        &HiddenBox,
    };
    // Each call brings one control to the front, so the list is walked from its end: HiddenBox is
    // raised first and finishes at the back, graph is raised after pbox and covers it, and
    // Sliders, raised last, stays on top.
    for (auto it = std::rbegin(frontToBack); it != std::rend(frontToBack); ++it) (*it)->setZOrder(0);
}

}  // namespace vovevez
