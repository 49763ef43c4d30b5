// What the answer box shows and how keys reach the editor through the hidden key box.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "entry/answer_editor.h"
#include "entry_fixture.h"
#include "platform/screenshot.h"
#include "platform/waits.h"

namespace vovevez::testing {
namespace {

using platform::DrawKind;
using platform::DrawOp;

class AnswerBox : public AnswerEntryTest {};

const DrawOp* textRun(const std::string& text)
{
    for (const DrawOp& op : LF->SBOX.drawRecord())
        if (op.kind == DrawKind::Text && op.text == text && op.color != LF->SBOX.BackColor) return &op;
    return nullptr;
}

TEST_F(AnswerBox, FractionWithAnExponentOverARadical)
{
    expect("\\x^{2}+1\\/\\sqr[3]\\");
    typeAnswerKeys("x{up}2{down}+1{down}{sqrt}3{sqrt}");
    EXPECT_EQ(STU, "x^{2}+1");
    EXPECT_EQ(stuDEN, "sqr[3]");
    ERASEcursor();

    const double h = LF->SBOX.drawRecord().empty() ? 0 : DENbaseY;
    const DrawOp* x = textRun("x");
    const DrawOp* two = textRun("2");
    const DrawOp* sign = textRun("\xD6");
    const DrawOp* three = textRun("3");
    ASSERT_TRUE(x && two && sign && three);
    // The exponent is small, with its top at the line's top, right after the x.
    EXPECT_EQ(x->fontSize, 14);
    EXPECT_EQ(two->fontSize, 8);
    EXPECT_DOUBLE_EQ(two->y, x->y);
    EXPECT_DOUBLE_EQ(two->x, x->x2);
    // The radical sign and its radicand sit on the denominator line, in blue under the radical.
    EXPECT_EQ(sign->fontName, "symbol");
    EXPECT_DOUBLE_EQ(sign->y, h);
    EXPECT_DOUBLE_EQ(three->y, h);
    EXPECT_EQ(three->color, 16711680);
    // The bar lies at the top of the denominator line, as long as the numerator.
    bool bar = false;
    for (const DrawOp& op : LF->SBOX.drawRecord())
        if (op.kind == DrawKind::Line && op.color == 0 && op.y == platform::Val(H) && op.x2 == platform::CLng(NUMlastx)) bar = true;
    EXPECT_TRUE(bar);

    ASSERT_TRUE(platform::saveScreenshot(LF->SboxFrame, "/tmp/answer_box_fraction.png"));
}

// The bars drawn since the last clear: black ones drawn, background ones erased.
std::vector<std::pair<double, platform::Color>> bars()
{
    std::vector<std::pair<double, platform::Color>> out;
    for (const DrawOp& op : LF->SBOX.drawRecord())
        if (op.kind == DrawKind::Line && op.x == 0 && op.y == platform::Val(H) && op.y2 == op.y) out.emplace_back(op.x2, op.color);
    return out;
}

TEST_F(AnswerBox, TheFractionBarFollowsTheLongerLine)
{
    expect("\\12\\/\\5\\");
    typeAnswerKeys("12{down}5");
    const double numerator = platform::CLng(NUMlastx);
    ASSERT_FALSE(bars().empty());
    EXPECT_EQ(bars().back(), std::make_pair(numerator, platform::Color(0)));
    typeAnswerKeys("678");
    // Each key erases the bar before in the background colour and draws the new one.
    const auto drawn = bars();
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[drawn.size() - 2].second, LF->SBOX.BackColor);
    EXPECT_EQ(drawn.back(), std::make_pair(double(platform::CLng(DENlastx)), platform::Color(0)));
    EXPECT_GT(drawn.back().first, numerator);

    // Without a two-line answer no bar is drawn, only the erase of the one before.
    expect("12");
    typeAnswerKeys("12");
    for (const auto& bar : bars()) EXPECT_EQ(bar.second, LF->SBOX.BackColor);
}

TEST_F(AnswerBox, OneBlinkOfTheCursor)
{
    platform::setWaitAutoAdvance([] { return false; });
    expect("x");
    // An empty answer: the mark blinks at the top left corner in 14 points.
    LF->BLINK();
    ASSERT_TRUE(CURSOR);
    const DrawOp* mark = textRun("\xB7");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->x, 0);
    EXPECT_EQ(mark->y, 0);
    EXPECT_EQ(mark->fontSize, 14);
    // Under an open radical the mark is blue.
    typeAnswerKeys("{sqrt}");
    ERASEcursor();
    LF->BLINK();
    const auto& record = LF->SBOX.drawRecord();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back().text, "\xB7");
    EXPECT_EQ(record.back().color, 16711680);
}

TEST_F(AnswerBox, TheCursorMarksWhereTheNextCharacterGoes)
{
    expect("x^{2}");
    typeAnswerKeys("x{up}");
    // The arrow drew the mark: small, at the top of the line, right after the x.
    ASSERT_TRUE(CURSOR);
    const DrawOp* x = textRun("x");
    const DrawOp* mark = textRun("\xB7");
    ASSERT_TRUE(x && mark);
    EXPECT_EQ(mark->fontSize, 8);
    EXPECT_DOUBLE_EQ(mark->x, x->x2);
    EXPECT_DOUBLE_EQ(mark->y, 0);
    // Typing wipes it and draws the character in its place (the record grows, so the mark's
    // place is kept by value).
    const double markX = mark->x;
    typeAnswerKeys("2");
    EXPECT_FALSE(CURSOR);
    const DrawOp* two = textRun("2");
    ASSERT_TRUE(two);
    EXPECT_DOUBLE_EQ(two->x, markX);
    // Erasing when no mark is drawn changes nothing.
    const std::size_t drawn = LF->SBOX.drawRecord().size();
    ERASEcursor();
    EXPECT_EQ(LF->SBOX.drawRecord().size(), drawn);
}

TEST_F(AnswerBox, AFullBoxGrowsWithItsFrameAndClearKey)
{
    expect("x");
    const double box = LF->SBOX.width();
    const double frame = LF->SboxFrame.width();
    const double redo = LF->ReDo.left();
    typeAnswerKeys("1234567890123456789012345");
    EXPECT_GT(LF->SBOX.width(), box);
    EXPECT_NEAR(LF->SboxFrame.width() - frame, LF->SBOX.width() - box, 1e-6);
    EXPECT_NEAR(LF->ReDo.left() - redo, LF->SBOX.width() - box, 1e-6);
    // It stops growing at 0.8 of the problem box.
    typeAnswerKeys(std::string(80, '8'));
    EXPECT_LT(LF->SBOX.width(), 0.8 * LF->pbox.width() + 400);
}

// A radical sign that would pass the box's face widens the box as a character does, so that it
// is drawn whole inside the face.
TEST_F(AnswerBox, ARadicalSignAtTheEdgeWidensTheBox)
{
    expect("sqr[2]");
    auto& box = LF->SBOX;
    box.FontName = "symbol";
    box.FontSize = 14;
    const double sign = box.TextWidth("\xD6");
    box.FontName = sboxFONTNAME;
    // Narrow characters up to where the sign no longer fits.
    typeAnswerKeys(".");
    while (box.ScaleWidth() - NUMlastx >= sign) typeAnswerKeys(".");
    const double width = box.width();
    typeAnswerKeys("{sqrt}");
    const DrawOp* drawn = textRun("\xD6");
    ASSERT_NE(drawn, nullptr);
    EXPECT_GT(box.width(), width);
    EXPECT_LE(drawn->x2, box.ScaleWidth());
}

// Past the widest box the face scrolls to the pen, on either line of a fraction and back again
// as characters are deleted; a new answer shows from the start of an unscrolled face.
TEST_F(AnswerBox, PastTheWidestBoxTheFaceFollowsThePen)
{
    expect("\\1\\/\\2\\");
    auto& box = LF->SBOX;
    const auto penShows = [&box](double x) {
        return box.viewLeft() <= x + 1e-6 && x + 15 <= box.viewLeft() + box.faceWidth();
    };
    typeAnswerKeys(std::string(80, '7'));
    ASSERT_GT(NUMlastx, box.faceWidth());
    EXPECT_TRUE(penShows(NUMlastx));
    EXPECT_GE(box.ScaleWidth(), NUMlastx);
    typeAnswerKeys("{down}2");
    EXPECT_TRUE(penShows(DENlastx));
    EXPECT_EQ(box.viewLeft(), 0);
    typeAnswerKeys("{bs}{up}");
    ASSERT_EQ(TOPP, 1);
    EXPECT_TRUE(penShows(NUMlastx));
    // Deleting brings the face back until the whole numerator shows from its start.
    std::string deletions;
    for (int n = 0; n < 60; ++n) deletions += "{bs}";
    typeAnswerKeys(deletions);
    EXPECT_EQ(STU, std::string(20, '7'));
    EXPECT_EQ(box.viewLeft(), 0);
    typeAnswerKeys(std::string(70, '7'));
    EXPECT_GT(box.viewLeft(), 0);
    LF->ReDo_Click();
    EXPECT_EQ(box.viewLeft(), 0);
    EXPECT_EQ(box.ScaleWidth(), box.faceWidth());
}

// Keys as the window system delivers them to the hidden key box, which holds the focus.
bool sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWidget* target = LF->HiddenBox.widget();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
    return true;
}

TEST_F(AnswerBox, TheHiddenKeyBoxPassesEveryKeyToTheWindow)
{
    LF->HiddenBox.setFocus();
    int help = 0, calc = 0;
    LF->HELP.onClick("HELP_Click", [&] { ++help; });
    LF->CALC.onClick("Calc_Click", [&] { ++calc; });

    sendKey(Qt::Key_X, Qt::NoModifier, "x");
    EXPECT_EQ(STU, "x");
    // Ctrl+A and Ctrl+C reach their commands, whether or not the event carries the control
    // character as its text.
    sendKey(Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    sendKey(Qt::Key_A, Qt::ControlModifier, "a");
    sendKey(Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    EXPECT_EQ(help, 2);
    EXPECT_EQ(calc, 1);
    // Tab is an ignored key: the answer stays and the focus stays in the box.
    sendKey(Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_EQ(LF->window()->focusWidget(), LF->HiddenBox.widget());
    sendKey(Qt::Key_2, Qt::NoModifier, "2");
    EXPECT_EQ(STU, "x2");
    // The up arrow on release opens an exponent.
    sendKey(Qt::Key_Up, Qt::NoModifier, "");
    sendKey(Qt::Key_3, Qt::NoModifier, "3");
    EXPECT_EQ(STU, "x2^{3");
    // The box itself shows nothing of the typing.
    EXPECT_EQ(LF->HiddenBox.text(), "");
}

TEST_F(AnswerBox, DevelopmentModeShowsTheAnswerStrings)
{
    exe = "no";
    expect("x^{2}");
    typeAnswerKeys("x{up}2");
    EXPECT_TRUE(LF->DEBUGBOX.isVisible());
    std::string shown;
    for (const DrawOp& op : LF->DEBUGBOX.drawRecord())
        if (op.kind == DrawKind::Text) shown += op.text + "|";
    EXPECT_EQ(shown, "cpt$=x^{2}] 5 |stu$=x^{2] 4 |studen$=] 0 |What$=01|altcpt$=|Arial 8 |");
}

}  // namespace
}  // namespace vovevez::testing
