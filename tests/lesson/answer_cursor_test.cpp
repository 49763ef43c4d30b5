// The answer cursor through the real lesson window: it goes when the check takes the answer and
// blinks again at the start of the line after REDO. Judged on the answer box's pixels.
#include <QImage>

#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

class AnswerCursorTest : public LessonTest {};

// True when some pixel of the answer box, in the mark's cell at (x, y) twips, is not the box's
// background.
bool inkAt(double x, double y)
{
    const QImage& image = LF->SBOX.image();
    const QRgb back = image.pixel(image.width() - 1, image.height() - 1);
    const int left = static_cast<int>(x / 15), top = static_cast<int>(y / 15);
    for (int py = top; py < top + 12 && py < image.height(); ++py)
        for (int px = left; px < left + 8 && px < image.width(); ++px)
            if (image.pixel(px, py) != back) return true;
    return false;
}

TEST_F(AnswerCursorTest, TheMarkGoesWhenTheAnswerIsJudgedAndBlinksAgainAfterRedo)
{
    openLesson();
    ASSERT_TRUE(LF->HiddenBox.hasFocus());
    ASSERT_TRUE(answerCursorBlinking());

    // REDO after some typing: the emptied line, the mark blinking at its start.
    typeAnswerKeys("12");
    blinkAnswerCursorNow();
    if (!CURSOR) blinkAnswerCursorNow();
    ASSERT_TRUE(CURSOR);
    const double typedEnd = cursoRX1;
    EXPECT_GT(typedEnd, 0);
    ASSERT_TRUE(LF->ReDo.click());
    EXPECT_FALSE(inkAt(0, 0));
    EXPECT_FALSE(inkAt(typedEnd, 0));
    EXPECT_TRUE(LF->HiddenBox.hasFocus());
    EXPECT_TRUE(answerCursorBlinking());
    blinkAnswerCursorNow();
    if (!CURSOR) blinkAnswerCursorNow();
    EXPECT_TRUE(CURSOR);
    EXPECT_TRUE(inkAt(0, 0));

    // The answer typed and judged while the mark is on: the mark is wiped and stays away.
    typeAnswerKeys(CPT);
    blinkAnswerCursorNow();
    if (!CURSOR) blinkAnswerCursorNow();
    ASSERT_TRUE(CURSOR);
    const double markX = cursoRX1, markY = cursorY1;
    ASSERT_TRUE(inkAt(markX, markY));
    typeAnswerKeys("{enter}");
    ASSERT_EQ(LF->lastVerdict(), "right");
    EXPECT_FALSE(CURSOR);
    EXPECT_FALSE(inkAt(markX, markY));
    EXPECT_FALSE(answerCursorBlinking());
    // Even with the focus back in the key box, nothing blinks beside the judged answer.
    LF->HiddenBox.setFocus();
    blinkAnswerCursorNow();
    blinkAnswerCursorNow();
    EXPECT_FALSE(CURSOR);
    EXPECT_FALSE(inkAt(markX, markY));
}

}  // namespace
}  // namespace vovevez::testing
