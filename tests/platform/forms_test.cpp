/*
 * Drives windows and their controls as a program would, and checks loading, activation, twip
 * geometry, input, control properties, grids and screenshots. Two windows are reached through
 * global handles that build them on first use, so merely going through a handle can load a window.
 * Handlers of these windows append to one shared list, and many tests compare that whole list to
 * prove both which handlers ran and in what order. The fixture empties the list before each test,
 * while the static counters of built and destroyed windows run on, so tests compare them with a
 * value taken earlier.
 */
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/screenshot.h"
#include "support/fixture.h"

namespace vovevez::platform {
namespace {

// Kept outside the windows so that entries such as "Form_Unload" can still be read after the
// window that wrote them is gone.
std::vector<std::string> events;

// A small window with one control of each kind, placed as a window's constructor places them.
class SampleForm : public Form {
public:
    SampleForm() : Form("SAMPLE")
    {
        setClientSize(6000, 4500);
        pbox.move(600, 300, 3000, 1500);
        // The colour holds red in the lowest byte, then green, then blue: 65535 is 255 + 255 *
        // 256, full red and green, which is yellow.
        pbox.BackColor = 65535;
        OK.move(3800, 300, 1200, 375);
        OK.setCaption("&OK");
        OK.onClick("OK_Click", [] { events.push_back("OK_Click"); });
        SBOX.move(120, 240, 1500, 300);
        // One handler serves the whole array and is told the index of the element that was
        // clicked.
        PicLEVEL.onClick("picLEVEL_Click", [](int index) { events.push_back("picLEVEL_Click " + std::to_string(index)); });
        ++constructed;
    }
    ~SampleForm() override { ++destroyed; }

    PictureBox pbox{*this, "pbox"};
    CommandButton OK{*this, "OK"};
    Frame SboxFrame{*this, "SboxFrame"};
    // Takes SboxFrame as its container, so the frame must be declared first: members are
    // constructed in the order of declaration.
    TextBox SBOX{SboxFrame, "SBOX"};
    // Starts with the elements 1 to 8; index 9 exists only after a test loads it.
    ControlArray<PictureBox> PicLEVEL{*this, "PicLEVEL", 1, 8};
    // Handed to the unload handler's cancel argument; any value but 0 stands for a refusal, and
    // the tests use 1.
    int cancelUnload = 0;

    static inline int constructed = 0;
    static inline int destroyed = 0;

protected:
    void Form_Load() override { events.push_back("Form_Load"); }
    void Form_Activate() override { events.push_back("Form_Activate"); }
    void Form_Unload(int& cancel) override
    {
        events.push_back("Form_Unload");
        cancel = cancelUnload;
    }
    void Form_KeyPress(std::int16_t& keyAscii) override
    {
        events.push_back("Form_KeyPress " + std::to_string(keyAscii));
        // Setting the key to 0 swallows it, so the focused control never gets it. The key was
        // logged above, so the list still shows it.
        if (keyAscii == 'x') keyAscii = 0;
    }
};

class SideForm : public Form {
public:
    SideForm() : Form("BIGpbox") {}
    // Its unload handler gives the first window its button back, as a side window that took it
    // away does.
    static inline bool givesTheButtonBack = false;

protected:
    void Form_Activate() override { events.push_back("BIGpbox Form_Activate"); }
    void Form_Unload(int& cancel) override;
};

FormHandle<SampleForm> SAMPLE;
FormHandle<SideForm> BIGpbox;

// Defined down here because it uses the SAMPLE handle, which must be declared first.
void SideForm::Form_Unload(int&)
{
    // If SAMPLE were already unloaded, this arrow would build a new window, which the test on
    // unloading every window would see in the constructed count.
    if (givesTheButtonBack) SAMPLE->OK.setEnabled(true);
}

class FormTest : public testing::SharedStateTest {
protected:
    void SetUp() override
    {
        SharedStateTest::SetUp();
        // Cleared after the base set-up, so that nothing logged during it can reach a test's
        // expected list.
        events.clear();
    }
};

TEST_F(FormTest, HandleCreatesTheWindowOnFirstUseAndAnewAfterUnload)
{
    EXPECT_FALSE(SAMPLE.isLoaded());
    const int before = SampleForm::constructed;
    // The first use through the handle builds the window and runs Form_Load, but does not show it.
    SAMPLE->OK.setCaption("Go");
    EXPECT_TRUE(SAMPLE.isLoaded());
    EXPECT_EQ(SAMPLE->OK.caption(), "Go");
    EXPECT_EQ(SampleForm::constructed, before + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Form_Load"}));
    EXPECT_FALSE(SAMPLE->isVisible());

    // A refused unload still runs Form_Unload but leaves the window loaded, so the flag can be
    // reset on the same window.
    SAMPLE->cancelUnload = 1;
    SAMPLE.unload();
    EXPECT_TRUE(SAMPLE.isLoaded());
    SAMPLE->cancelUnload = 0;
    SAMPLE.unload();
    EXPECT_FALSE(SAMPLE.isLoaded());
    // The next use builds a fresh window with its design values.
    EXPECT_EQ(SAMPLE->OK.caption(), "&OK");
    EXPECT_EQ(SampleForm::constructed, before + 2);
    // The two unloads in a row are the refused one and the accepted one; the last load belongs to
    // the fresh window.
    EXPECT_EQ(events, (std::vector<std::string>{"Form_Load", "Form_Unload", "Form_Unload", "Form_Load"}));
}

TEST_F(FormTest, WindowUnloadedByItsOwnHandlerLivesUntilTheHandlerEnds)
{
    SAMPLE->Show();
    const int destroyedBefore = SampleForm::destroyed;
    bool stillUsable = false;
    // This replaces the handler set in the constructor. It captures the test's locals by
    // reference, which is sound because click() runs it while they are in scope.
    SAMPLE->OK.onClick("OK_Click", [&] {
        SAMPLE.unload();
        // The window is gone from its handle, but this handler still runs on it.
        stillUsable = !SAMPLE.isLoaded() && SampleForm::destroyed == destroyedBefore;
    });
    ASSERT_TRUE(SAMPLE->OK.click());
    EXPECT_TRUE(stillUsable);
    // The click has returned, yet the window still exists: destroying it waits until events are
    // processed, which the DoEvents below does.
    EXPECT_EQ(SampleForm::destroyed, destroyedBefore);
    DoEvents();
    EXPECT_EQ(SampleForm::destroyed, destroyedBefore + 1);
}

TEST_F(FormTest, ShowActivatesAndHidingTheSideWindowActivatesTheFirstAgain)
{
    SAMPLE->Show();
    // Showing a window that is already shown and active must not activate it again, so the list
    // below has a single Form_Activate before the side window's.
    SAMPLE->Show();
    BIGpbox->Show();
    EXPECT_TRUE(BIGpbox->isActive());
    // Hiding the side window makes SAMPLE active again and runs its activate handler a second
    // time, the last entry in the list.
    BIGpbox->Hide();
    EXPECT_TRUE(SAMPLE->isActive());
    EXPECT_EQ(activeForm(), &SAMPLE.get());
    EXPECT_EQ(events, (std::vector<std::string>{"Form_Load", "Form_Activate", "BIGpbox Form_Activate", "Form_Activate"}));
    EXPECT_TRUE(SAMPLE->window()->isVisible());
    EXPECT_FALSE(BIGpbox->window()->isVisible());
}

// Every window is unloaded, the last loaded first: the side window's unload handler still finds
// the window it was opened from instead of loading it anew, and no window is left loaded to be
// destroyed among the program's exit handlers, after the lists of the platform layer it uses.
TEST_F(FormTest, UnloadingEveryWindowLeavesNoneLoaded)
{
    SideForm::givesTheButtonBack = true;
    SAMPLE->Show();
    BIGpbox->Show();
    // Taken once both windows are loaded, so any later rise means that unloading built a window
    // anew.
    const int constructed = SampleForm::constructed;
    const int destroyed = SampleForm::destroyed;
    unloadAllForms();
    // The flag is static and outlives the test; left true, a later unload of the side window would
    // load SAMPLE.
    SideForm::givesTheButtonBack = false;
    EXPECT_FALSE(BIGpbox.isLoaded());
    EXPECT_FALSE(SAMPLE.isLoaded());
    EXPECT_EQ(SampleForm::constructed, constructed);
    // No handler of SAMPLE is running a click here, so the window is destroyed without a call to
    // DoEvents.
    EXPECT_EQ(SampleForm::destroyed, destroyed + 1);
}

TEST_F(FormTest, GeometryIsInTwips)
{
    SampleForm& form = SAMPLE.get();
    EXPECT_DOUBLE_EQ(form.pbox.left(), 600);
    // A pixel is 15 twips: 600 / 15 = 40, 300 / 15 = 20, 3000 / 15 = 200 and 1500 / 15 = 100.
    EXPECT_EQ(form.pbox.widget()->geometry(), QRect(40, 20, 200, 100));
    form.pbox.setLeft(601);
    // 601 twips is not a whole number of pixels, so the property must return the value it was
    // given and not one worked back from the widget.
    EXPECT_DOUBLE_EQ(form.pbox.left(), 601);
    // The drawing area of a sunken picture box is its inside.
    EXPECT_DOUBLE_EQ(form.pbox.ScaleWidth(), 3000 - 60);
    form.pbox.setBorderStyle(BorderStyle::None);
    // Without the border the inside is the full width; the sunken one takes 60 twips, or 4 pixels,
    // for both sides together.
    EXPECT_DOUBLE_EQ(form.pbox.ScaleWidth(), 3000);
    form.pbox.setWidth(4500);
    EXPECT_DOUBLE_EQ(form.pbox.ScaleWidth(), 4500);
    // A control inside a frame is placed relative to the frame.
    EXPECT_EQ(form.SBOX.widget()->parentWidget(), form.SboxFrame.widget());
    EXPECT_DOUBLE_EQ(form.clientWidth(), 6000);
    EXPECT_DOUBLE_EQ(form.ScaleWidth(), 6000);
    // The outer width adds 120 twips, or 8 pixels, for the window's frame, while the client width
    // leaves it out. Without a frame the two are equal.
    EXPECT_DOUBLE_EQ(form.width(), 6000 + 120);
    form.setFrameless(true);
    EXPECT_DOUBLE_EQ(form.width(), 6000);
    EXPECT_TRUE(form.window()->windowFlags() & Qt::FramelessWindowHint);
    form.setStayOnTop(true);
    EXPECT_TRUE(form.window()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_THROW(form.OK.setWidth(-1), RuntimeFailure);
}

TEST_F(FormTest, DisabledWindowTakesNoInputYetKeepsItsLook)
{
    SampleForm& form = SAMPLE.get();
    form.Show();
    form.setEnabled(false);
    EXPECT_FALSE(form.OK.click());
    EXPECT_FALSE(form.pressKey('a'));
    // A real mouse click on the button is held back too.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The pair goes straight to the button's widget, past click(), so the disabled window must
    // also stop events on their way to its controls.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.OK.widget(), &press);
    QApplication::sendEvent(form.OK.widget(), &release);
    // The widget itself stays enabled and so is not drawn greyed; the window holds the input back
    // instead.
    EXPECT_TRUE(form.OK.widget()->isEnabled());
    EXPECT_EQ(events, (std::vector<std::string>{"Form_Load", "Form_Activate"}));

    form.setEnabled(true);
    // The same two event objects now get through, which shows that the window's state and not the
    // events made the difference.
    QApplication::sendEvent(form.OK.widget(), &press);
    QApplication::sendEvent(form.OK.widget(), &release);
    EXPECT_EQ(events.back(), "OK_Click");
    // A hidden or disabled control takes no clicks either.
    form.OK.setEnabled(false);
    EXPECT_FALSE(form.OK.click());
    form.OK.setEnabled(true);
    // Only the frame is hidden, but the text box inside it is then out of sight too and refuses
    // the click.
    form.SboxFrame.setVisible(false);
    EXPECT_FALSE(form.SBOX.click());
}

TEST_F(FormTest, KeyPreviewSeesKeysBeforeTheControl)
{
    SampleForm& form = SAMPLE.get();
    form.setKeyPreview(true);
    form.Show();
    DoEvents();
    form.SBOX.setFocus();
    // An assertion that ends the test, because keys go to the focused control and the checks below
    // mean nothing without the focus.
    ASSERT_TRUE(form.SBOX.hasFocus());
    std::vector<std::int16_t> seenByBox;
    form.SBOX.onKeyPress("sbox_KeyPress", [&](std::int16_t& key) { seenByBox.push_back(key); });
    form.pressKey('a');
    form.pressKey('x');  // the window's handler swallows it
    form.pressKey('b');
    EXPECT_EQ(form.SBOX.text(), "ab");
    // The window logs all three keys as 97, 120 and 98, while the box sees only the first and
    // last, since 'x' had become 0 on the way.
    EXPECT_EQ(seenByBox, (std::vector<std::int16_t>{'a', 'b'}));
    EXPECT_EQ(events, (std::vector<std::string>{"Form_Load", "Form_Activate", "Form_KeyPress 97", "Form_KeyPress 120",
                                                "Form_KeyPress 98"}));
}

TEST_F(FormTest, ControlArrayReachesElementsByIndex)
{
    SampleForm& form = SAMPLE.get();
    form.Show();
    EXPECT_EQ(form.PicLEVEL.count(), 8);
    EXPECT_EQ(form.PicLEVEL.LBound(), 1);
    EXPECT_EQ(form.PicLEVEL(3).fullName(), "PicLEVEL(3)");
    EXPECT_TRUE(form.PicLEVEL(3).click());
    // Index 9 is not loaded yet and index 8 already is, so reaching the one and loading the other
    // both fail.
    EXPECT_THROW(form.PicLEVEL(9), RuntimeFailure);
    EXPECT_THROW(form.PicLEVEL.load(8), RuntimeFailure);
    // An element loaded at run time takes the array's handlers.
    form.PicLEVEL.load(9).click();
    EXPECT_EQ(events, (std::vector<std::string>{"Form_Load", "Form_Activate", "picLEVEL_Click 3", "picLEVEL_Click 9"}));
    // An array element is found under the array's name with its index in parentheses, and
    // unloading the element removes that name.
    EXPECT_NE(form.findControl("PicLEVEL(9)"), nullptr);
    form.PicLEVEL.unload(9);
    EXPECT_EQ(form.findControl("PicLEVEL(9)"), nullptr);
}

TEST_F(FormTest, PictureBoxesAddedAndRemovedByName)
{
    SampleForm& form = SAMPLE.get();
    PictureBox& line = form.addPictureBox("gridLINE1");
    line.move(100, 100, 300, 30);
    EXPECT_EQ(form.findControl("gridLINE1"), &line);
    // Names are unique in the whole window: neither a box added at run time nor a control from the
    // constructor can be added over.
    EXPECT_THROW(form.addPictureBox("gridLINE1"), RuntimeFailure);
    EXPECT_THROW(form.addPictureBox("pbox"), RuntimeFailure);
    const auto names = form.controlNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "gridLINE1"), names.end());
    form.removeControl("gridLINE1");
    EXPECT_EQ(form.findControl("gridLINE1"), nullptr);
    EXPECT_THROW(form.removeControl("gridLINE1"), RuntimeFailure);
}

TEST_F(FormTest, ControlPropertiesReadBackAsSet)
{
    SampleForm& form = SAMPLE.get();
    form.Show();

    // The controls made here join the window for the length of this test and are destroyed at its
    // end, while the window still exists.
    Label label(form, "lblHASnoPW");
    label.setCaption("First name");
    EXPECT_EQ(label.caption(), "First name");
    EXPECT_EQ(static_cast<QLabel*>(label.widget())->text(), "First name");

    // A caption in the symbol font shows the symbol; the caption itself stays the code.
    CommandButton key(form, "LTEbut");
    key.setFontName("symbol");
    key.setCaption("\xA3");
    EXPECT_EQ(key.caption(), "\xA3");
    // The widget shows U+2264, the less-than-or-equal sign, while caption() returned the single
    // byte 0xA3 it was given.
    EXPECT_EQ(static_cast<QPushButton*>(key.widget())->text(), QString::fromUtf8("\u2264"));
    key.setGraphical(true);
    key.setBackColor(65280);
    EXPECT_EQ(key.backColor(), 65280);

    TextBox password(form, "txtPassWord");
    password.setPasswordChar("*");
    password.setText("abc");
    EXPECT_EQ(password.text(), "abc");
    EXPECT_EQ(static_cast<QLineEdit*>(password.widget())->echoMode(), QLineEdit::Password);

    int changes = 0;
    form.SBOX.onChange("sbox_Change", [&] { ++changes; });
    form.SBOX.setText("x\xB2");
    EXPECT_EQ(form.SBOX.text(), "x\xB2");
    // Setting the text from code runs the change handler just as typing would, once for each new
    // text.
    EXPECT_EQ(changes, 1);
    form.SBOX.onValidate("sbox_Validate", [&](bool& cancel) { cancel = form.SBOX.text().empty(); });
    // The result of validate() is the opposite of cancel: "x\xB2" is not empty, so it passes, and
    // the empty text after it does not.
    EXPECT_TRUE(form.SBOX.validate());
    form.SBOX.setText("");
    EXPECT_FALSE(form.SBOX.validate());

    OptionButton first(form, "optFirst");
    OptionButton second(form, "optSecond");
    first.setValue(true);
    // Both option buttons stand in the same container and form one group, so choosing the second
    // clears the first.
    ASSERT_TRUE(second.click());
    EXPECT_TRUE(second.value());
    EXPECT_FALSE(first.value());

    CheckBox check(form, "chkDone");
    ASSERT_TRUE(check.click());
    EXPECT_EQ(check.value(), checked);
    check.click();
    EXPECT_EQ(check.value(), unchecked);

    ListBox list(form, "lstLessons");
    int clicks = 0;
    list.onClick("lstLessons_Click", [&] { ++clicks; });
    list.addItem("one");
    list.addItem("three");
    // Inserts before the item now at index 1, so the list reads one, two, three.
    list.addItem("two", 1);
    EXPECT_EQ(list.listCount(), 3);
    EXPECT_EQ(list.list(1), "two");
    // Reading past the end gives an empty text, while removing past the end throws.
    EXPECT_EQ(list.list(7), "");
    list.setListIndex(2);
    EXPECT_EQ(list.text(), "three");
    // Choosing an item from code runs the click handler; adding the three items did not.
    EXPECT_EQ(clicks, 1);
    // The items after the removed one move down by one, so "two" goes from index 1 to 0.
    list.removeItem(0);
    EXPECT_EQ(list.list(0), "two");
    EXPECT_THROW(list.removeItem(5), RuntimeFailure);
    list.clear();
    EXPECT_EQ(list.listIndex(), -1);

    ComboBox combo(form, "cboTextbook");
    combo.addItem("Algebra");
    combo.addItem("Geometry");
    combo.setListIndex(1);
    EXPECT_EQ(combo.text(), "Geometry");
    combo.setText("Typed");
    // An editable box keeps a text that matches none of its items.
    EXPECT_EQ(combo.text(), "Typed");

    Slider slider(form, "SliderH");
    slider.setRange(-10, 10);
    slider.setLargeChange(5);
    slider.setValue(-3);
    EXPECT_EQ(slider.value(), -3);
    EXPECT_THROW(slider.setValue(11), RuntimeFailure);
}

// A control's widget takes the colours the control is given, also the ones it started with when
// nothing had made its look yet.
TEST_F(FormTest, AControlGivenItsStartingColoursShowsThem)
{
    SampleForm& form = SAMPLE.get();
    FlexGrid grid(form, "pixgrid");
    // The value is unchanged but must still reach the widget; a setter that returned early on an
    // equal colour would leave the palette unset.
    grid.setBackColor(grid.backColor());
    grid.setForeColor(grid.foreColor());
    const QPalette palette = grid.widget()->palette();
    EXPECT_EQ(palette.color(QPalette::Window), toQColor(grid.backColor()));
    EXPECT_EQ(palette.color(QPalette::WindowText), toQColor(grid.foreColor()));
    EXPECT_TRUE(grid.widget()->autoFillBackground());
}

// Front and back among the controls of one container: a control already there stays, whatever
// other objects the container holds.
TEST_F(FormTest, StackingBringsAControlToTheFrontOrSendsItToTheBack)
{
    SampleForm& form = SAMPLE.get();
    Frame frame(form, "TypesFrame");
    // Objects that are not controls stand among the container's children at both ends.
    QObject behind(frame.widget());
    CommandButton first(frame, "first");
    CommandButton second(frame, "second");
    CommandButton third(frame, "third");
    QObject ahead(frame.widget());
    const auto order = [&] {
        std::vector<std::string> names;
        // Qt keeps child widgets in stacking order, the last one on top. The two plain QObjects
        // are left out, as they have no place in that order.
        for (const QObject* child : frame.widget()->children()) {
            if (child->isWidgetType()) names.push_back(child->objectName().toStdString());
        }
        return names;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"first", "second", "third"}));
    // Position 0 is the front and 1 the back. Each case starts from the order the one before left:
    // third, second, first becomes third, first, second when second goes to the front. The
    // repeated cases show that a control already in place does not move.
    const struct {
        CommandButton* control;
        int position;
        std::vector<std::string> expected;
    } cases[] = {
        {&first, 0, {"second", "third", "first"}},
        {&first, 0, {"second", "third", "first"}},
        {&third, 1, {"third", "second", "first"}},
        {&third, 1, {"third", "second", "first"}},
        {&second, 0, {"third", "first", "second"}},
        {&second, 1, {"second", "third", "first"}},
    };
    for (const auto& c : cases) {
        c.control->setZOrder(c.position);
        EXPECT_EQ(order(), c.expected) << c.control->name() << " to " << c.position;
    }
}

TEST_F(FormTest, FlexGridCellsAndTheirRectangles)
{
    SampleForm& form = SAMPLE.get();
    FlexGrid grid(form, "pixgrid");
    grid.setRows(4);
    grid.setCols(4);
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setColWidth(0, 500);
    grid.setColWidth(1, 700);
    grid.setRowHeight(0, 300);
    grid.setRow(1);
    grid.setCol(2);
    grid.setText("x=2");
    grid.setCellAlignment(flexAlignCenterCenter);
    grid.setCellBackColor(65535);
    EXPECT_EQ(grid.textMatrix(1, 2), "x=2");
    EXPECT_EQ(grid.cellAlignment(), flexAlignCenterCenter);
    EXPECT_EQ(grid.cellBackColor(), 65535);
    // Cells lie side by side with one grid line (one pixel, 15 twips) between them.
    EXPECT_DOUBLE_EQ(grid.cellLeft(), 500 + 15 + 700 + 15);
    // Row 0 is 300 twips high and one line of 15 follows, so row 1 starts at 315.
    EXPECT_DOUBLE_EQ(grid.cellTop(), 300 + 15);
    // The width of column 2 was never set, so this is the default width.
    EXPECT_DOUBLE_EQ(grid.cellWidth(), 960);
    EXPECT_EQ(grid.rowAt(grid.cellTop() + 10), 1);
    // The left edge is 500 + 15 + 700 + 15 = 1230, and 1240 lies just inside column 2.
    EXPECT_EQ(grid.colAt(grid.cellLeft() + 10), 2);

    grid.setRows(6);
    grid.setCols(5);
    // Growing the grid keeps the texts and widths already there; clearing it below empties the
    // texts but keeps its size and the column widths.
    EXPECT_EQ(grid.textMatrix(1, 2), "x=2");
    EXPECT_DOUBLE_EQ(grid.colWidth(1), 700);
    grid.clear();
    EXPECT_EQ(grid.textMatrix(1, 2), "");
    EXPECT_EQ(grid.rows(), 6);
    EXPECT_DOUBLE_EQ(grid.colWidth(1), 700);
    // Indexes start at 0, so with 6 rows and 5 columns the last valid ones are row 5 and column 4.
    EXPECT_THROW(grid.setRow(6), RuntimeFailure);
    EXPECT_THROW(grid.textMatrix(0, 5), RuntimeFailure);
}

class GridForm : public Form {
public:
    GridForm() : Form("GridForm") { setClientSize(6000, 3000); }
    FlexGrid grid{*this, "pixgrid"};
};

// A shown grid paints from the picture it keeps of its cells; the grid of a window never shown
// paints straight. Through every kind of change both show the same pixels: a picture kept past a
// change would show the cells as they were.
TEST_F(FormTest, AShownGridShowsWhatPaintingItStraightShowsThroughEveryChange)
{
    GridForm kept, straight;
    // Only this window is shown; the other stays hidden for the whole test, and that is the one
    // difference between the two.
    kept.Show();
    QApplication::processEvents();
    const struct {
        const char* what;
        std::function<void(FlexGrid&)> change;
    } changes[] = {
        {"first paint",
         [](FlexGrid& g) {
             g.move(100, 100, 4000, 1500);
             g.setRows(4);
             g.setCols(4);
             g.setTextMatrix(0, 1, " z");
             g.setTextMatrix(0, 2, " area");
         }},
        {"cell text", [](FlexGrid& g) { g.setTextMatrix(2, 1, "1.96"); g.setTextMatrix(2, 2, ".4750"); }},
        {"text wider than its cell", [](FlexGrid& g) { g.setTextMatrix(1, 3, "a text far wider than its cell"); }},
        {"column width", [](FlexGrid& g) { g.setColWidth(1, 1400); }},
        {"row height", [](FlexGrid& g) { g.setRowHeight(2, 400); }},
        {"current cell's look",
         [](FlexGrid& g) {
             g.setRow(2);
             g.setCol(2);
             g.setCellBackColor(65535);
             g.setCellForeColor(255);
             g.setCellFontBold(true);
             g.setCellAlignment(flexAlignRightBottom);
         }},
        {"highlighted row", [](FlexGrid& g) { g.setHighlightedRow(1); }},
        {"grid's font and colours", [](FlexGrid& g) { g.setFontSize(12); g.setBackColor(12632319); g.setForeColor(16711680); }},
        {"fixed colour and lines", [](FlexGrid& g) { g.setBackColorFixed(8421504); g.setGridLineWidth(3); }},
        {"emptied", [](FlexGrid& g) { g.clear(); }},
        {"size", [](FlexGrid& g) { g.move(100, 100, 2500, 900); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change(kept.grid);
        c.change(straight.grid);
        // Lets the shown grid repaint after each change, so that a picture left over from the step
        // before would show up in the comparison.
        QApplication::processEvents();
        QWidget& a = *kept.grid.widget();
        QWidget& b = *straight.grid.widget();
        // A part that starts away from the corner also checks that a partial painting takes the
        // right piece of the kept picture and not its top left.
        const QRect part(5, 4, a.width() / 2, a.height() / 2);
        EXPECT_EQ(a.grab().toImage(), b.grab().toImage());
        EXPECT_EQ(a.grab(part).toImage(), b.grab(part).toImage());
    }
}

TEST_F(FormTest, ScreenshotShowsTheWindowWithItsDrawing)
{
    SampleForm& form = SAMPLE.get();
    // Without a border the drawing area starts at the box's own corner, pixel (40, 20) of the
    // window, which the pixel checks below rely on.
    form.pbox.setBorderStyle(BorderStyle::None);
    // The box of 1500 by 750 twips covers 100 by 50 pixels, and colour 255 is pure red.
    form.pbox.Line(0, 0, 1500, 750, 255, LineStyle::FilledBox);
    form.CurrentX = 100;
    form.CurrentY = 3000;
    form.FontName = "Arial";
    form.FontSize = 12;
    form.Print("The form's own surface");
    QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath("window.png").toStdString();
    // The window was loaded but never shown, so the picture must not depend on its being on the
    // screen.
    ASSERT_TRUE(saveScreenshot(form, path));
    QImage shot;
    ASSERT_TRUE(shot.load(QString::fromStdString(path)));
    // The client area of 6000 by 4500 twips, without the window's frame: 400 by 300 pixels.
    EXPECT_EQ(shot.size(), QSize(400, 300));
    // Point (90, 40) of the picture box lies inside the red 100 by 50 box; point (150, 80) lies
    // outside and shows the yellow background.
    EXPECT_EQ(QColor(shot.pixel(40 + 90, 20 + 40)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(40 + 150, 20 + 80)), QColor(255, 255, 0));
    // Writes over the first file and takes a single control, so the size is that of the picture
    // box alone.
    ASSERT_TRUE(saveScreenshot(form.pbox, path));
    ASSERT_TRUE(shot.load(QString::fromStdString(path)));
    EXPECT_EQ(shot.size(), QSize(200, 100));
}

}  // namespace
}  // namespace vovevez::platform
