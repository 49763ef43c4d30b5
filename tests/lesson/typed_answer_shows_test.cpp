// A long answer typed on the keyboard into a real section: the student sees what he types, whole,
// in the answer box, while he types and after Enter; an answer longer than the box can grow to
// scrolls. What the box shows is read from its pixels as the window paints them, and compared
// with the box's drawing record drawn afresh on a surface wide enough for all of it.
#include <QBackingStore>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <string>

#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "lesson/lesson_form.h"
#include "platform/screenshot.h"
#include "platform/surface.h"
#include "platform/units.h"
#include "platform/waits.h"
#include "support/keyboard.h"
#include "lesson_fixture.h"

namespace vovevez::testing {
namespace {

using platform::DrawKind;
using platform::DrawOp;

// A drawing surface of a chosen size that belongs to no window.
class LooseSurface : public platform::DrawingSurface {
public:
    LooseSurface(double widthTwips, double heightTwips) { resizeSurface(widthTwips, heightTwips); }
};

// The answer box's drawing record drawn again, in order, on a fresh white surface as tall as the
// box's drawing area and far wider than any answer.
QImage drawnAfresh(const platform::PictureBox& box)
{
    LooseSurface fresh(60000, box.ScaleHeight());
    fresh.BackColor = box.BackColor;
    fresh.Cls();
    for (const DrawOp& op : box.drawRecord()) {
        if (op.kind == DrawKind::Text) {
            fresh.FontName = op.fontName;
            fresh.FontSize = op.fontSize;
            fresh.FontBold = op.bold;
            fresh.FontItalic = op.italic;
            fresh.ForeColor = op.color;
            fresh.CurrentX = op.x;
            fresh.CurrentY = op.y;
            fresh.Print(op.text, platform::PrintEnd::Stay);
        } else if (op.kind == DrawKind::Line) {
            fresh.DrawWidth = op.drawWidth;
            fresh.Line(op.x, op.y, op.x2, op.y2, op.color);
        } else {
            ADD_FAILURE() << "the answer box drew something other than text and lines";
        }
    }
    return fresh.image().convertToFormat(QImage::Format_RGB32);
}

// The inked columns of a picture: the first and one past the last that are not all `back`.
std::pair<int, int> inkedColumns(const QImage& picture, QRgb back)
{
    int first = picture.width();
    int end = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != back) {
                first = std::min(first, x);
                end = std::max(end, x + 1);
            }
    return {first, end};
}

// The pixels of a widget as its window shows them now: the window's back buffer, painted by the
// repaints the drawing asked for, one changed part at a time (a whole new paint, as a grab makes,
// would hide a part left out of date).
QImage onTheScreen(const QWidget& widget)
{
    QBackingStore* store = widget.window()->backingStore();
    const QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) {
        ADD_FAILURE() << "the window has no back buffer to read";
        return {};
    }
    const QRect where(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    return static_cast<const QImage*>(device)->copy(where).convertToFormat(QImage::Format_RGB32);
}

// The glyph that ends the numerator line now: drawn in ink, not the cursor mark, ending at the
// line's next x (a deleted glyph stays in the record, drawn again in the background colour).
const DrawOp* lastTyped(const platform::PictureBox& box)
{
    const DrawOp* last = nullptr;
    for (const DrawOp& op : box.drawRecord())
        if (op.kind == DrawKind::Text && op.color != box.BackColor && !(op.fontName == "symbol" && op.text == "\xB7") &&
            std::abs(op.x2 - NUMlastx) < 0.5)
            last = &op;
    return last;
}

// What the face of the answer box shows, read from the window's paint, against the box's drawing:
// the face shows the drawing exactly (no glyph cut or half drawn where the box widened), from some
// column on; the character typed last stands whole in it; and a drawing narrow enough for the face
// shows all of it.
void expectTheAnswerShows(const std::string& when)
{
    SCOPED_TRACE(when);
    auto& box = LF->SBOX;
    const QImage shown = onTheScreen(*box.widget());
    const QImage drawing = drawnAfresh(box);
    const int inset = 2;  // the sunken border
    const QImage face = shown.copy(inset, inset, shown.width() - 2 * inset, shown.height() - 2 * inset);
    const auto [first, end] = inkedColumns(drawing, qRgb(255, 255, 255));
    ASSERT_LT(first, end) << "nothing drawn";
    int left = -1;
    for (int column = 0; column <= end && left < 0; ++column)
        if (drawing.copy(column, 0, face.width(), face.height()) == face) left = column;
    if (left < 0) {
        int differs = -1;
        const QImage atLeft = drawing.copy(0, 0, face.width(), face.height());
        for (int x = 0; x < face.width() && differs < 0; ++x)
            for (int y = 0; y < face.height(); ++y)
                if (face.pixel(x, y) != atLeft.pixel(x, y)) {
                    differs = x;
                    break;
                }
        ADD_FAILURE() << "the face (" << face.width() << " pixels wide) shows no part of the drawing (inked from column "
                      << first << " to " << end << "); unscrolled, it first differs at column " << differs;
        return;
    }
    const DrawOp* last = lastTyped(box);
    ASSERT_NE(last, nullptr);
    EXPECT_GE(last->x / platform::twipsPerPixel, left - 1) << "the last character typed stands left of the face";
    EXPECT_LE(last->x2 / platform::twipsPerPixel, left + face.width() + 1)
        << "the last character typed '" << last->text << "' ends at pixel " << last->x2 / platform::twipsPerPixel
        << ", past the face, which shows the drawing's pixels " << left << " to " << left + face.width();
    if (end - first <= face.width()) {
        EXPECT_LE(left, first) << "the drawing fits the face but its start is scrolled away";
        EXPECT_GE(left + face.width(), end) << "the drawing fits the face but its end is cut";
    }
}

class TypedAnswerShows : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        installed_.reset();
        exe = "yes";
    }

    static void openSection(int chapter, int section, int atLevel)
    {
        CHAPter = chapter;
        SECT = section;
        lessonX = section;
        level = atLevel;
        openLesson();
        ASSERT_FALSE(CPT.empty());
    }

    // Lets the window hear of what was drawn and paint it.
    static void settle()
    {
        for (int n = 0; n < 3; ++n) platform::DoEvents();
    }

    // Types `keys` on the keyboard and lets the window paint.
    static void type(const std::string& keys)
    {
        typeOnTheKeyboard(keys);
        settle();
    }

    static void enter()
    {
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window, Qt::Key_Return);
        settle();
    }
};

// Number words longer than the box can grow to.
TEST_F(TypedAnswerShows, NumberWordsPastTheWidestBox)
{
    openSection(1, 2, 1);
    const std::string words = "nine hundred ninety-nine thousand nine hundred ninety-nine millionths";
    type(words);
    ASSERT_EQ(STU, words);
    expectTheAnswerShows("typed");
    ASSERT_TRUE(platform::saveScreenshot(*LF, "/tmp/typed_answer_words.png"));
    enter();
    EXPECT_FALSE(LF->SBOX.isEnabled());
    expectTheAnswerShows("after Enter");
    ASSERT_TRUE(platform::saveScreenshot(*LF, "/tmp/typed_answer_words_judged.png"));
}

// Zeros of a decimal, looked at after every key while the box widens under them.
TEST_F(TypedAnswerShows, ZerosWhileTheBoxWidens)
{
    openSection(4, 4, 1);
    type("0.");
    for (int n = 0; n < 40; ++n) {
        type("0");
        expectTheAnswerShows("after zero " + std::to_string(n + 1));
        if (HasFailure()) break;
    }
    ASSERT_TRUE(platform::saveScreenshot(LF->SboxFrame, "/tmp/typed_answer_zeros.png"));
}

// Fifty digits, then more than the widest box holds, most of them deleted and some typed again;
// then Enter and the next problem.
TEST_F(TypedAnswerShows, FiftyDigitsAndMore)
{
    openSection(10, 1, 6);
    std::string digits;
    for (int n = 0; n < 50; ++n) digits += static_cast<char>('0' + (n * 7 + 3) % 10);
    type(digits);
    ASSERT_EQ(STU, digits);
    expectTheAnswerShows("fifty digits");
    ASSERT_TRUE(platform::saveScreenshot(LF->SboxFrame, "/tmp/typed_answer_digits.png"));
    type(digits.substr(0, 30));
    expectTheAnswerShows("eighty digits");
    // The cursor blinking at the end of the scrolled answer.
    for (int n = 0; n < 3; ++n) {
        blinkAnswerCursorNow();
        settle();
        expectTheAnswerShows("blink " + std::to_string(n + 1));
    }
    for (int n = 0; n < 60; ++n) {
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Backspace);
        settle();
    }
    ASSERT_EQ(STU, digits.substr(0, 20));
    expectTheAnswerShows("twenty left");
    type("9999");
    expectTheAnswerShows("typed again");
    enter();
    expectTheAnswerShows("after Enter");
    // The next problem's answer starts at the face's left edge again.
    LF->NewPROBLEM_Click();
    settle();
    type("5");
    expectTheAnswerShows("next problem");
}

}  // namespace
}  // namespace vovevez::testing
