// The statistics workbench window: its controls, the mode options, opening and activation, and
// the window's own buttons (New Data, Menu, Quit) and the Low and High buttons.
#include "tools/stat_form.h"

#include "core/shared_state.h"
#include "menu/menu_form.h"
#include "platform/program_end.h"

namespace vovevez {

using platform::CommandButton;

namespace {

// Construction places the controls and then connects each one to its handler; the mode and the
// step state come later, in Form_Load. From then on two shared values steer the window: Menu holds
// the mode as text and ButtonS holds which of the ten steps are offered. layoutPanels turns both
// into visible and hidden panels, and runs on activation and on every mode change. The handlers
// here hardly compute: they switch panels, reset captions or show numbers from BP, which must have
// been filled from the current data before Low or High is pressed.
constexpr platform::Color lightCyan = 16777152;
constexpr platform::Color panelColor = 16777088;
constexpr platform::Color white = 16777215;
// A colour holds red in its lowest byte, green in the next and blue in the third, so yellow is 255
// + 255 * 256 = 65535.
constexpr platform::Color yellow = 65535;
constexpr platform::Color frame1Color = 8454143;

const platform::FontSetting dataFont{"MS Sans Serif", 12, true};

// Positions count from the corner of the frame that owns the button, not from the window: a button
// at 240, 360 in a frame at 120, 6600 stands at about 360, 6960 of the window.
void placeButton(CommandButton& b, double left, double top, double width, double height, const std::string& caption,
                 platform::Color back)
{
    b.move(left, top, width, height);
    b.setCaption(caption);
    b.setGraphical(true);
    b.setBackColor(back);
}

void placeFrame(platform::Frame& f, double left, double top, double width, double height, const std::string& caption,
                platform::Color back)
{
    f.move(left, top, width, height);
    f.setCaption(caption);
    f.setBackColor(back);
}

}  // namespace

// The controls are members and exist before this body runs, so they can be placed and connected
// here. The handlers capture this form, which is sound because the controls live and die with it.
StatForm::StatForm() : Form("StatForm1")
{
    setCaption("");
    // Wide enough for the step box beside the plot and the terms above it.
    setClientSize(18732, 11016);
    BackColor = lightCyan;
    placeControls();

    STUDENT.onClick("STUDENT_Click", [this] { STUDENT_Click(); });
    COMPUTER.onClick("computer_Click", [this] { computer_Click(); });
    MeanMode.onClick("MeanMode_Click", [this] { MeanMode_Click(); });
    StemMode.onClick("StemMode_Click", [this] { StemMode_Click(); });
    OK.onClick("OK_Click", [this] { OK_Click(); });
    ReDo.onClick("ReDo_Click", [this] { ReDo_Click(); });
    GoToMenu.onClick("GoToMenu_Click", [this] { GoToMenu_Click(); });
    Quit.onClick("Quit_Click", [this] { Quit_Click(); });
    High.onClick("High_Click", [this] { High_Click(); });
    Low.onClick("Low_Click", [this] { Low_Click(); });
    // The ten step buttons share one handler, which receives the button's index, 0 to 9, and
    // chooses the step by it.
    RAW.onClick("raw_Click", [this](int index) { raw_Click(index); });
    Q1.onClick("Q1_Click", [this] { Q1_Click(); });
    Q2.onClick("Q2_Click", [this] { Q2_Click(); });
    Q3.onClick("Q3_Click", [this] { Q3_Click(); });
    GetIQR.onClick("GetIQR_Click", [this] { GetIQR_Click(); });
    GetOutLier.onClick("GetOutLier_Click", [this] { GetOutLier_Click(); });
    GraphBP.onClick("GraphBP_Click", [this] { GraphBP_Click(); });
    RegSL.onClick("RegSL_Click", [this] { RegSL_Click(); });
    HiLoSL.onClick("HiLoSL_Click", [this] { HiLoSL_Click(); });
}

// Fixes sizes, captions and colours once. Two positions are provisional: layoutPanels later moves
// BoxPlotFrame to the left edge of RawStepsFrame and lays StemLeaf over Statistics. What is
// visible is decided elsewhere, except for HiddenBox, which is hidden here.
void StatForm::placeControls()
{
    placeFrame(WhoseDataFrame, 3480, 2880, 8772, 4800, "Who's Data?", panelColor);
    STUDENT.move(240, 240, 1452, 372);
    STUDENT.setCaption("Student's Data");
    STUDENT.setBackColor(panelColor);
    COMPUTER.move(240, 720, 1572, 252);
    COMPUTER.setCaption("Computer's Data");
    COMPUTER.setBackColor(panelColor);
    AmtOfData.move(240, 1080, 1092, 372);
    AmtOfData.setFont(dataFont);
    placeButton(Command2, 240, 1800, 1332, 972, "", panelColor);
    placeButton(OK, 240, 3240, 1332, 492, "OK", panelColor);
    TERMS.move(1800, 360, 6732, 3372);
    TERMS.setFont(dataFont);
    TERMS.setWordWrap(true);
    // The frame fits the strip left under TERMS: that box ends at 360 + 3372 = 3732, and this
    // frame runs from 3780 to 4680 inside a panel 4800 high.
    placeFrame(ModeFrame, 1800, 3780, 6732, 900, "Work With", panelColor);
    MeanMode.move(240, 360, 3120, 372);
    MeanMode.setCaption("Mean, variance, box plot");
    MeanMode.setBackColor(panelColor);
    StemMode.move(3480, 360, 3000, 372);
    StemMode.setCaption("Stem and leaf");
    StemMode.setBackColor(panelColor);

    StatFlexGrid.move(2400, 360, 3000, 2412);
    StatFlexGrid.setRows(2);
    StatFlexGrid.setCols(4);
    // Both starting rows are headings, since the difference steps write their titles in rows 0 and
    // 1; rows for the terms have to be added when data arrive.
    StatFlexGrid.setFixedRows(2);
    StatFlexGrid.setFixedCols(1);
    StatFlexGrid.setFont(dataFont);

    placeFrame(RawStepsFrame, 120, 240, 2172, 6252, "Raw Data", panelColor);
    // The order of this table is the order of the cases in raw_Click: entry k becomes the caption
    // of RAW(k). Moving an entry without moving its case would make a button do another step's
    // work, and the loop below needs exactly ten entries.
    static const struct {
        double top, height;
        const char* caption;
    } steps[] = {
        {360, 492, "Put Numbers In order"},        {960, 372, "Sum The Terms"},
        {1440, 372, "Find The Mean"},              {1920, 492, "Differences From Mean"},
        {2520, 492, "Sum The Differences"},        {3120, 492, "Square The Differences"},
        {3720, 492, "Sum The Square Differences"}, {4320, 372, "Find The Variance"},
        {4800, 492, "Find The Standard Deviation"}, {5520, 372, "Make A Box Plot"},
    };
    for (int k = 0; k <= 9; ++k) placeButton(RAW(k), 240, steps[k].top, 1692, steps[k].height, steps[k].caption, white);

    placeFrame(Statistics, 120, 6600, 2172, 2172, "Statistics", panelColor);
    placeButton(MeanIS, 240, 360, 1692, 372, "MEAN", white);
    placeButton(VarIS, 240, 840, 1692, 492, "VARIANCE", white);
    placeButton(SDis, 240, 1440, 1692, 612, "STANDARD DEVIATION", white);

    placeFrame(StemLeaf, 2520, 7800, 2172, 2172, "Stem and Leaf", panelColor);
    placeButton(RegSL, 240, 360, 1692, 372, "Regular", white);
    placeButton(HiLoSL, 240, 840, 1692, 372, "High and Low", white);
    placeButton(GroupSL, 240, 1320, 1692, 372, "", white);

    placeFrame(BoxPlotFrame, 1500, 1200, 2052, 3732, "Box Plot", panelColor);
    placeButton(Low, 120, 240, 1212, 252, "Low", panelColor);
    placeButton(Q1, 120, 600, 1212, 252, "Q1", panelColor);
    placeButton(Q2, 120, 960, 1212, 252, "Q2", panelColor);
    placeButton(Q3, 120, 1320, 1212, 252, "Q3", panelColor);
    placeButton(High, 120, 1680, 1212, 252, "High", panelColor);
    placeButton(GraphBP, 120, 2040, 1212, 372, "Graph", panelColor);
    placeButton(GetIQR, 240, 2520, 1572, 252, "IQR", panelColor);
    placeButton(GetOutLier, 240, 2880, 1572, 612, "Outlier Cutoffs", panelColor);

    // Width and height are equal so that the square of units the plots set up is not stretched.
    GraphGrid.move(5640, 120, 6000, 6000);
    GraphGrid.BackColor = white;
    GraphGrid.FillStyle = platform::fillSolid;
    // The step box stands beside the plot, low enough for the terms to stand above it and tall
    // enough for the twelve lines of the mean, variance and standard-deviation steps.
    Cbox.move(11880, 3720, 6372, 3732);
    Cbox.BackColor = white;
    Cbox.FontName = "Comic Sans MS";
    Cbox.FontSize = 10.2;
    Cbox.FontBold = true;
    TermsPic.move(6120, 7800, 492, 372);
    TermsPic.BackColor = white;
    // Measures the grid's texts in the grid's font.
    HiddenBox.move(7200, 7320, 972, 492);
    HiddenBox.setFont(dataFont);
    HiddenBox.setVisible(false);

    placeFrame(Frame1, 120, 8880, 2172, 1692, "", frame1Color);
    placeButton(GoToMenu, 120, 240, 1812, 372, "Menu", yellow);
    placeButton(ReDo, 120, 720, 1812, 372, "New Data", yellow);
    placeButton(Quit, 120, 1200, 1812, 372, "Quit", yellow);
}

void ShowZideZovovez() { StatForm1->Show(); }

// Puts Menu and ButtonS into a known state before layoutPanels reads them. A value of 1 in ButtonS
// means that the step is offered; the buttons themselves stay disabled until there are data to
// work on.
void StatForm::Form_Load()
{
    for (int k = 0; k <= 9; ++k) RAW(k).setEnabled(false);
    Statistics.setVisible(false);
    BoxPlotFrame.setVisible(false);
    // The window opens on the mean, variance and box-plot work.
    MeanMode.setValue(true);
    Menu = "mean";
    for (int k = 0; k <= 9; ++k) ButtonS(k) = 1;
}

// Activation runs the same reset as a change of mode, so result panels such as the grid and the
// plot are hidden again and the step buttons are disabled.
void StatForm::Form_Activate() { layoutPanels(); }

// Works by hiding first and then showing the one small panel that belongs to the mode. It also
// hides both entry boxes, so a caller that wants one open must show it after this call.
void StatForm::layoutPanels()
{
    BoxPlotFrame.setLeft(RawStepsFrame.left());
    TermsPic.setVisible(false);
    RegSL.setEnabled(false);
    HiLoSL.setEnabled(false);
    GroupSL.setEnabled(false);
    // Both panels use the same place, which works because at most one of them is made visible
    // below.
    StemLeaf.move(Statistics.left(), Statistics.top());
    Statistics.setVisible(false);
    StemLeaf.setVisible(false);
    // The value "var" is treated like "mean"; with any other text except "stem" neither panel
    // appears.
    if (Menu == "mean" || Menu == "var") Statistics.setVisible(true);
    else if (Menu == "stem") StemLeaf.setVisible(true);
    StatFlexGrid.setVisible(false);
    Cbox.setVisible(false);
    TERMS.setVisible(false);
    AmtOfData.setVisible(false);
    GraphGrid.setVisible(false);
    RawStepsFrame.setVisible(false);
    for (int k = 0; k <= 9; ++k) {
        // An offered step is made visible but not yet usable: raw_Click enables the steps one
        // after another.
        if (ButtonS(k) != 0) {
            RAW(k).setVisible(true);
            RAW(k).setBackColor(white);
            RAW(k).setEnabled(false);
        } else {
            RAW(k).setVisible(false);
        }
    }
}

void StatForm::MeanMode_Click()
{
    Menu = "mean";
    // Offers all ten steps again, and must come before layoutPanels, which reads ButtonS.
    for (int k = 0; k <= 9; ++k) ButtonS(k) = 1;
    layoutPanels();
    // The entry box of the data option already chosen stays open.
    if (STUDENT.value()) TERMS.setVisible(true);
    if (COMPUTER.value()) AmtOfData.setVisible(true);
}

// Changes only the mode and leaves ButtonS alone, because layoutPanels hides the whole steps frame
// anyway.
void StatForm::StemMode_Click()
{
    Menu = "stem";
    layoutPanels();
    if (STUDENT.value()) TERMS.setVisible(true);
    if (COMPUTER.value()) AmtOfData.setVisible(true);
}

// Command2 has no handler and serves as the prompt. WHOSE keeps the choice as text, and the two
// entry boxes exchange places so that only the matching one is open.
void StatForm::STUDENT_Click()
{
    Command2.setCaption("Enter data. Leave a space between numbers. Then press OK.");
    WHOSE = "student";
    TERMS.setVisible(true);
    AmtOfData.setVisible(false);
}

void StatForm::computer_Click()
{
    Command2.setCaption("Enter how many terms the computer should generate. Then press OK.");
    AmtOfData.setVisible(true);
    // The focus is set after the box has been shown, so that the count can be typed at once.
    AmtOfData.setFocus();
    TERMS.setVisible(false);
    WHOSE = "computer";
}

// Returns to the choice of data while Menu and ButtonS keep their values, so the mode chosen
// before carries over to the next data set.
void StatForm::ReDo_Click()
{
    TermsPic.Cls();
    TermsPic.setVisible(false);
    WhoseDataFrame.setVisible(true);
    AmtOfData.setVisible(false);
    RawStepsFrame.setVisible(false);
    Statistics.setVisible(false);
    StatFlexGrid.setVisible(false);
    Cbox.setVisible(false);
    GraphGrid.setVisible(false);
    BoxPlotFrame.setVisible(false);
    TERMS.setVisible(false);
    // With both options cleared, a later change of mode opens neither entry box until a choice is
    // made.
    STUDENT.setValue(false);
    COMPUTER.setValue(false);
    TERMS.setText("");
    AmtOfData.setText("");
    // These captions must go back to the bare word because raw_Click appends to them: without this
    // a second data set would give "Mean = 5 = 7".
    MeanIS.setCaption("Mean");
    VarIS.setCaption("Variance");
    SDis.setCaption("Standard Deviation");
    Low.setCaption("Low");
    High.setCaption("High");
    Q1.setCaption("Q1");
    Q2.setCaption("Q2");
    Q3.setCaption("Q3");
    GetIQR.setCaption("IQR");
    GetOutLier.setCaption("Outliers");
    GraphGrid.Cls();
    OK.setBackColor(white);
    OK.setEnabled(true);
    // Back to two heading rows and the four columns of a single group, which drops the terms and
    // any second group of columns.
    StatFlexGrid.setRows(2);
    StatFlexGrid.setCols(4);
    for (int k = 0; k <= 9; ++k) {
        RAW(k).setBackColor(white);
        RAW(k).setEnabled(false);
    }
}

// After the unload only the menu is used; keep it so, and touch no member of this form past that
// call.
void StatForm::GoToMenu_Click()
{
    StatForm1.unload();
    MENUFORM->Show();
}

void StatForm::Quit_Click() { platform::End(); }

// BP(5) is the largest term. The caption is replaced, not extended, so pressing again gives the
// same text, for example "High=12.5".
void StatForm::High_Click() { High.setCaption("High=" + stats::plainSingle(BP(5))); }

void StatForm::Low_Click() { Low.setCaption("Low=" + stats::plainSingle(BP(1))); }

}  // namespace vovevez
