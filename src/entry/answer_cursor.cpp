// The answer cursor: a small bullet at the pen of the answer box, where the next character of
// the active line goes. It is drawn in the ink colour and wiped by drawing it again in the
// background colour; every routine that draws in the box wipes it first. It blinks, half a
// second off and half a second on, while the hidden key box has the focus.
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "entry/answer_line.h"
#include "lesson/lesson_form.h"
#include "platform/waits.h"

namespace vovevez {

namespace {

const std::string bullet = entry::chr(183);

// The size the mark was drawn in, so that it is wiped in the same size whatever the pen's size
// is by then.
double markSize = 14;

// The one blink timer, owned by the lesson window's own window so that it goes with it.
QPointer<QTimer> blinkTimer;

// The mark blinks only while the answer is open to typing: once the answer box takes no more
// keys (the answer was judged, a worked solution runs) the mark is wiped and the blinking ends.
bool answerOpen() { return LF->SBOX.isEnabled() && LF->SBOX.isVisible(); }

void blinkHalfCycle()
{
    if (!LF.isLoaded() || !LF->HiddenBox.hasFocus()) {
        if (blinkTimer) blinkTimer->stop();
        return;
    }
    if (!answerOpen()) {
        LF->runFormHandler("BLINK", [] { stopAnswerCursor(); });
        return;
    }
    LF->runFormHandler("BLINK", [] {
        if (CURSOR)
            ERASEcursor();
        else
            DRAWcursor();
    });
}

}  // namespace

void DRAWcursor()
{
    auto& box = LF->SBOX;
    box.ForeColor = SboxForeColor;
    if (STU.empty()) {
        box.CurrentX = 0;
        box.CurrentY = 0;
    }
    if (CURSOR) return;
    CURSOR = true;
    cursoRX1 = static_cast<float>(box.CurrentX);
    cursorY1 = static_cast<float>(box.CurrentY);
    markSize = box.FontSize;
    prevFONTname = box.FontName;
    box.FontName = "symbol";
    box.Print(bullet, platform::PrintEnd::Stay);
    box.FontName = prevFONTname;
    box.CurrentX = cursoRX1;
    box.CurrentY = cursorY1;
}

void ERASEcursor()
{
    if (!CURSOR) return;
    auto& box = LF->SBOX;
    prevFONTname = box.FontName;
    const double size = box.FontSize;
    box.FontName = "symbol";
    box.FontSize = markSize;
    box.ForeColor = box.BackColor;
    box.CurrentX = cursoRX1;
    box.CurrentY = cursorY1;
    box.Print(bullet, platform::PrintEnd::Stay);
    box.FontSize = size;
    box.FontName = prevFONTname;
    box.ForeColor = SboxForeColor;
    box.CurrentX = cursoRX1;
    box.CurrentY = cursorY1;
    CURSOR = false;
}

// One blink cycle with the cooperative waits: off for half a second, then on for half a second
// unless something drew the mark meanwhile.
void LessonForm::BLINK()
{
    ERASEcursor();
    milliseconds = 500;
    platform::waitMilliseconds(milliseconds);
    if (!CURSOR) {
        DRAWcursor();
        platform::waitMilliseconds(milliseconds);
    }
}

// Receiving the focus starts the blinking; a timer runs the half-cycles between window events,
// so there is only ever one blinking cursor and no handler waits for it.
void LessonForm::hiddenBOX_GotFocus()
{
    if (STU.empty()) {
        SBOX.CurrentX = 0;
        SBOX.CurrentY = 0;
        SBOX.FontSize = 14;
    }
    if (!blinkTimer) {
        blinkTimer = new QTimer(window());
        blinkTimer->setInterval(500);
        QObject::connect(blinkTimer, &QTimer::timeout, blinkTimer, [] { blinkHalfCycle(); });
    }
    if (!blinkTimer->isActive() && answerOpen()) {
        ERASEcursor();
        blinkTimer->start();
    }
}

void stopAnswerCursor()
{
    if (blinkTimer) blinkTimer->stop();
    if (LF.isLoaded()) ERASEcursor();
}

bool answerCursorBlinking() { return blinkTimer && blinkTimer->isActive(); }

void blinkAnswerCursorNow() { blinkHalfCycle(); }

}  // namespace vovevez
