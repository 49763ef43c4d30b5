// Captions that do not fit their controls at the design font: drawn smaller in the same face,
// wrapped at blanks where a button is tall enough, the control keeping its place and size.
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

#include "platform/caption_fit.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "support/fixture.h"
#include "support/paint_counter.h"

namespace vovevez::platform {
namespace {

class CaptionForm : public Form {
public:
    CaptionForm() : Form("CaptionForm") { setClientSize(9000, 6000); }
    CommandButton button{*this, "button"};
    Label label{*this, "label"};
    Frame frame{*this, "frame"};
    OptionButton option{*this, "option"};
};

// How many lines a caption takes in its control's text area.
int linesOf(const CaptionedControl& control)
{
    const QFontMetricsF metrics(control.captionFont(), control.widget());
    const CaptionLayout layout = control.captionLayout();
    const QRectF needed = metrics.boundingRect(QRectF(layout.area), Qt::AlignLeft | Qt::AlignTop | captionTextFlags(layout),
                                               control.shownCaption());
    return static_cast<int>(needed.height() / metrics.lineSpacing() + 0.5);
}

using CaptionFit = testing::SharedStateTest;

TEST_F(CaptionFit, ACaptionShrinksOnlyAsFarAsItMustAndWrapsWhereThereIsRoom)
{
    CaptionForm form;
    const FontSetting bold{"Arial", 8.4, true};
    const struct {
        const char* what;
        double width, height;
        const char* caption;
        bool smaller;  // drawn below the design size
        int lines;
    } cases[] = {
        {"fits as designed", 1500, 375, "REDO", false, 1},
        {"a narrow button", 375, 495, "REDO", true, 1},
        {"a tall button wraps", 3564, 1251, "5 Factoring and Rational Expressions Of Every Kind", false, 2},
        {"a short button shrinks", 1815, 375, "www.vovevezalgebratutor.example", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.button.setFont(bold);
        form.button.move(120, 120, c.width, c.height);
        form.button.setCaption(c.caption);
        const double size = form.button.captionFont().pointSizeF();
        EXPECT_EQ(size < 8.39, c.smaller) << size;
        EXPECT_GE(size, captionFloorPoints);
        EXPECT_TRUE(captionFits(form.button.captionFont(), form.button.shownCaption(), form.button.captionLayout(),
                                form.button.widget()));
        EXPECT_EQ(linesOf(form.button), c.lines);
        // Same face and weight; the control keeps its design font, place and size.
        EXPECT_EQ(form.button.captionFont().family(), widgetFont(bold).family());
        EXPECT_TRUE(form.button.captionFont().bold());
        EXPECT_DOUBLE_EQ(form.button.fontSize(), 8.4);
        EXPECT_DOUBLE_EQ(form.button.width(), c.width);
    }
    // Just below the size that fits, the caption would not.
    form.button.move(120, 120, 375, 495);
    form.button.setCaption("REDO");
    QFont larger = form.button.captionFont();
    larger.setPointSizeF(larger.pointSizeF() + 0.25);
    EXPECT_FALSE(captionFits(larger, "REDO", form.button.captionLayout(), form.button.widget()));
    // A wider control gives the caption its design size back.
    form.button.setWidth(1500);
    EXPECT_NEAR(form.button.captionFont().pointSizeF(), 8.4, 0.01);
}

TEST_F(CaptionFit, LabelsAndFramesShrinkOptionButtonsWrap)
{
    CaptionForm form;
    form.label.move(0, 0, 1200, 255);
    form.label.setWordWrap(false);
    form.label.setCaption("Change First/Last Name");
    form.frame.move(0, 600, 1600, 800);
    form.frame.setCaption("Grades for Chapter 12");
    for (const CaptionedControl* control : std::initializer_list<const CaptionedControl*>{&form.label, &form.frame}) {
        SCOPED_TRACE(control->name());
        EXPECT_LT(control->captionFont().pointSizeF(), control->fontSize());
        EXPECT_TRUE(captionFits(control->captionFont(), control->shownCaption(), control->captionLayout(), control->widget()));
        // The window system draws these captions in the widget's font.
        EXPECT_EQ(control->widget()->font().pointSizeF(), control->captionFont().pointSizeF());
    }
    // An option button two lines high takes a long title on two lines at its design size.
    form.option.move(0, 1600, 2000, 426);
    form.option.setCaption("Add, Subtract, Multiply, Divide Whole Numbers");
    EXPECT_DOUBLE_EQ(form.option.captionFont().pointSizeF(), form.option.fontSize());
    EXPECT_EQ(linesOf(form.option), 2);
    EXPECT_TRUE(captionFits(form.option.captionFont(), form.option.shownCaption(), form.option.captionLayout(), form.option.widget()));
}

// A control that draws its own caption fits it when it draws it: whatever captions, fonts and
// sizes it was given before, it draws exactly what a control given only the last ones draws, and
// tells the font it draws in.
TEST_F(CaptionFit, ACaptionIsDrawnAsItsLastTextFontAndSizeAsk)
{
    const struct {
        const char* what;
        double width, height, size;
        const char* caption;
        bool smaller;  // the button draws it below the size asked for
    } cases[] = {
        {"fits as designed", 3600, 1250, 12, "1 PreAlgebra", false},
        {"shrinks to fit", 2400, 375, 12, "www.vovevezalgebratutor.example", true},
        {"wraps", 2000, 700, 9, "Add, Subtract, Multiply, Divide Whole Numbers", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CaptionForm given, direct;
        // A history as a window being built has: other sizes, fonts and captions first.
        given.button.move(0, 0, 5000, 2000);
        given.button.setFontSize(14);
        given.button.setCaption("Switch To Textbook Menu And Back Again");
        given.button.setCaption("");
        given.option.setCaption("x");
        given.option.setFontSize(20);
        for (CaptionForm* form : {&given, &direct}) {
            form->button.move(120, 120, c.width, c.height);
            form->button.setFontSize(c.size);
            form->button.setCaption(c.caption);
            form->option.move(120, 2000, c.width, c.height);
            form->option.setFontSize(c.size);
            form->option.setCaption(c.caption);
        }
        for (const auto& [a, b] : {std::pair<CaptionedControl*, CaptionedControl*>{&given.button, &direct.button},
                                   {&given.option, &direct.option}}) {
            SCOPED_TRACE(a->name());
            // One is drawn before its font is asked for, the other after.
            const QImage drawn = a->widget()->grab().toImage();
            const QFont told = b->captionFont();
            EXPECT_EQ(drawn, b->widget()->grab().toImage());
            EXPECT_EQ(a->captionFont(), told);
            EXPECT_TRUE(captionFits(a->captionFont(), a->shownCaption(), a->captionLayout(), a->widget()));
        }
        EXPECT_EQ(given.button.captionFont().pointSizeF() < c.size - 0.01, c.smaller);
    }
}

// A graphical button draws its face itself: in every state it shows exactly what the window
// system's style draws for a push button given the equivalent style sheet (back colour, text
// colour, a border one pixel wide), a second colour included.
TEST_F(CaptionFit, AGraphicalButtonShowsWhatTheEquivalentStyleSheetShows)
{
    CaptionForm form;
    CaptionPushButton reference(form.hostWidget());
    form.button.setGraphical(true);
    form.button.setCaption("&See Solution");
    form.button.move(120, 120, 1215, 495);
    reference.setGeometry(form.button.widget()->geometry().translated(0, 60));
    reference.setText(static_cast<QPushButton*>(form.button.widget())->text());
    form.Show();
    // Focus marks show only after keys moved the focus.
    form.hostWidget()->setAttribute(Qt::WA_KeyboardFocusChange);
    const struct {
        const char* what;
        Color back, fore;
        bool flat, focus, down, disabled;
    } cases[] = {
        {"cyan", 16776960, 0, false, false, false, false},
        {"yellow with the focus", 65535, 0, false, true, false, false},
        {"green, held down", 65280, 255, false, false, true, false},
        {"disabled", 12632256, 0, false, false, false, true},
        {"flat", 12632256, 16711680, true, false, false, false},
        {"flat, held down, with the focus", 16777215, 0, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.button.setFlat(c.flat);
        form.button.setBackColor(c.back);
        form.button.setForeColor(c.fore);
        form.button.setEnabled(!c.disabled);
        const QColor back = toQColor(c.back);
        reference.setPalette(form.button.widget()->palette());
        reference.setAutoFillBackground(true);
        reference.setFont(form.button.widget()->font());
        reference.captionFont = form.button.captionFont();
        reference.setFlat(c.flat);
        reference.setEnabled(!c.disabled);
        reference.setStyleSheet(QString("QPushButton { background-color: %1; color: %2; border: 1px solid %3; }")
                                    .arg(back.name(), toQColor(c.fore).name(),
                                         c.flat ? back.darker(130).name() : QColor(Qt::gray).name()));
        QImage shown[2];
        int n = 0;
        for (QWidget* button : {form.button.widget(), static_cast<QWidget*>(&reference)}) {
            static_cast<QPushButton*>(button)->setDown(c.down);
            if (c.focus) button->setFocus();
            else form.option.setFocus();
            QApplication::processEvents();
            ASSERT_EQ(button->hasFocus(), c.focus);
            shown[n++] = button->grab().toImage();
        }
        ASSERT_EQ(shown[0].size(), shown[1].size());
        int differing = 0;
        for (int y = 0; y < shown[0].height(); ++y)
            for (int x = 0; x < shown[0].width(); ++x) differing += shown[0].pixel(x, y) != shown[1].pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// A shown graphical button repaints from the pixels it kept while its look is unchanged; a
// button of a window never shown paints straight. Through every change both show the same.
TEST_F(CaptionFit, AGraphicalButtonRepaintedFromWhatItKeptShowsWhatPaintingItStraightShows)
{
    CaptionForm kept, straight;
    kept.Show();
    QApplication::processEvents();
    const struct {
        const char* what;
        std::function<void(CommandButton&)> change;
    } changes[] = {
        {"first look",
         [](CommandButton& b) {
             b.setGraphical(true);
             b.move(120, 120, 1215, 495);
             b.setCaption("&See All Steps");
             b.setBackColor(65280);
         }},
        {"a new caption and colour",
         [](CommandButton& b) {
             b.setCaption("&See Next Step");
             b.setBackColor(65535);
         }},
        {"a caption that wraps", [](CommandButton& b) { b.setCaption("Switch To Textbook Menu"); }},
        {"back to the first look",
         [](CommandButton& b) {
             b.setCaption("&See All Steps");
             b.setBackColor(65280);
         }},
        {"a new text colour and font", [](CommandButton& b) { b.setForeColor(255); b.setFontSize(12); }},
        {"disabled", [](CommandButton& b) { b.setEnabled(false); }},
        {"resized", [](CommandButton& b) { b.move(120, 120, 2000, 375); }},
        {"flat", [](CommandButton& b) { b.setEnabled(true); b.setFlat(true); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change(kept.button);
        c.change(straight.button);
        QApplication::processEvents();
        EXPECT_EQ(kept.button.widget()->grab().toImage(), straight.button.widget()->grab().toImage());
    }
}

using vovevez::testing::PaintCounter;

TEST_F(CaptionFit, AControlIsRepaintedWhenItsCaptionFontOrColoursChangeAndNotWhenGivenWhatItHas)
{
    CaptionForm form;
    form.button.move(120, 120, 2400, 375);
    form.button.setCaption("See Solution");
    form.option.move(120, 2000, 2400, 375);
    form.option.setCaption("Level 1");
    form.Show();
    QApplication::processEvents();
    const auto otherColor = [](Color color) { return color == 65535 ? Color{16776960} : Color{65535}; };
    const struct {
        const char* what;
        std::function<void(CaptionedControl&)> change;
        bool repainted;
    } cases[] = {
        {"its own caption again", [](CaptionedControl& c) { c.setCaption(c.caption()); }, false},
        {"its own font again", [](CaptionedControl& c) { c.setFontSize(c.font().size); }, false},
        {"its own back colour again", [](CaptionedControl& c) { c.setBackColor(c.backColor()); }, false},
        {"its own fore colour again", [](CaptionedControl& c) { c.setForeColor(c.foreColor()); }, false},
        {"a new caption", [](CaptionedControl& c) { c.setCaption(c.caption() + " Next"); }, true},
        {"a new font size", [](CaptionedControl& c) { c.setFontSize(c.font().size + 2); }, true},
        {"a new back colour", [&](CaptionedControl& c) { c.setBackColor(otherColor(c.backColor())); }, true},
        {"a new fore colour", [&](CaptionedControl& c) { c.setForeColor(otherColor(c.foreColor())); }, true},
    };
    for (CaptionedControl* control : std::initializer_list<CaptionedControl*>{&form.button, &form.option}) {
        SCOPED_TRACE(control->name());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            PaintCounter counter;
            control->widget()->installEventFilter(&counter);
            c.change(*control);
            QApplication::processEvents();
            control->widget()->removeEventFilter(&counter);
            EXPECT_EQ(counter.paints > 0, c.repainted);
        }
    }
}

}  // namespace
}  // namespace vovevez::platform
