// The key dispatch of the answer editor: every key the lesson window sees goes through
// Form_KeyPress, which runs the window's control-key commands, sends Enter to the check,
// Backspace to deletion and every other character to character entry, and then redraws the
// fraction bar. Also the binding of the editor's handlers and the start of a new answer.
#include <algorithm>

#include "core/shared_state.h"
#include "entry/answer_editor.h"
#include "entry/answer_line.h"
#include "lesson/lesson_form.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"

namespace vovevez {

using entry::contains;

namespace {

// Codes that the editor leaves out of the answer (they still redraw the fraction bar).
bool isIgnoredCode(std::int16_t k)
{
    static constexpr std::int16_t ignored[] = {-42, -35, -12, -11, -10, -2, -1, 9, 27, 34, 35, 36, 145, 164, 178};
    // A code that is no Windows-1252 character cannot be entered either.
    return k < 0 || k > 255 || std::find(std::begin(ignored), std::end(ignored), k) != std::end(ignored);
}

const std::string twoLineMark = "\\/\\";

// A typed "^" is no exponent: the comparison notation writes "^" only as the opening of one,
// which the Up arrow makes. The key enters nothing and tells the student how to raise.
constexpr std::int16_t kCaret = '^';
const char* const kCaretHint = "For an exponent press the UP arrow, type the exponent then press the DOWN arrow. ";

// The keyboard's degree sign (code 176) looks exactly like the degree mark that the on-screen key
// types (code 186) and means the same: the editor enters it as that mark, so that an angle typed
// either way is the same answer.
constexpr std::int16_t kKeyboardDegreeSign = 176;
constexpr std::int16_t kDegreeMark = 186;

std::int16_t enteredCode(std::int16_t k) { return k == kKeyboardDegreeSign ? kDegreeMark : k; }

// The bar's height as text, the way the number conversion writes it, and that text's value: the
// bar stands at the value. The height is the same for nearly every key, so both are kept rather
// than converted again.
struct BarHeight {
    double measured = 0;
    std::string text = platform::CStr(0.0);
    double value = platform::Val(text);
};

const BarHeight& barHeight(double measured)
{
    static BarHeight kept;
    if (measured != kept.measured) {
        kept.measured = measured;
        kept.text = platform::CStr(measured);
        kept.value = platform::Val(kept.text);
    }
    return kept;
}

}  // namespace

void beginNewAnswer()
{
    auto& box = LF->SBOX;
    box.FontSize = 14;
    Nlastf = 14;
    Nlevel = 0;
    box.CurrentX = 0;
    box.CurrentY = 0;
    NUMlastx = 0;
    NUMlasty = 0;
    NUMbaseY = 0;
    const double h = box.TextHeight("A");
    DENbaseY = platform::CLng(h);
    NUMlogY = platform::CLng(h * 0.5);
    DENlogY = platform::CLng(h * 1.5);
    DENlastx = 0;
    DENlasty = static_cast<float>(h);
    Dlastf = 14;
    Dlevel = 0;
    box.Cls();
    stuDEN = "";
    // The denominator's glyphs are gone with the clear, so its mirror and modes go too; a mirror
    // left behind would have deletion erase glyphs that are not there and cut an empty line.
    v2 = "";
    WHATden = "";
    Dradical = 0;
    // The clear took the cursor mark with it.
    CURSOR = false;
}

void LessonForm::Form_KeyPress(std::int16_t& KeyAscii)
{
    const std::int16_t k = enteredCode(KeyAscii);
    SBOX.ForeColor = SboxForeColor;

    switch (k) {
    case 1: HELP.runClickHandler(); return;
    case 3: CALC.runClickHandler(); return;
    case 5: GoToMenu.runClickHandler(); return;
    case 7: cmdGRADES.runClickHandler(); return;
    case 14: NEWproblem_GotFocus(); return;
    case 16: PrtScr.runClickHandler(); return;
    case 17: QuickEXIT.runClickHandler(); return;
    case 18: LFSearch.runClickHandler(); return;
    case 19: SeeSOLUTION.runClickHandler(); return;
    default: break;
    }

    // Typing puts the type display away; after the first key it is away already.
    if (TypesFrame.isVisible()) TypesFrame.setVisible(false);
    if (STU.empty()) beginNewAnswer();
    prevFONTname = SBOX.FontName;
    if (!SBOX.isEnabled()) return;

    if (TOPP == 1) {
        SBOX.CurrentX = NUMlastx;
        SBOX.FontSize = Nlastf;
        if (k == 13) {
            OK_Click();
        } else if (k == 8) {
            numBACKSPACE();
        } else if (k == kCaret) {
            showTypingHint(kCaretHint);
        } else if (!isIgnoredCode(k)) {
            stuCHR = entry::chr(k);
            if (stuCHR == "/" && contains(CPT, twoLineMark)) {
                MESSAGE = "Use the UP/DOWN arrows to switch between the NUMERATOR and the DENOMINATOR. ";
                // A message box here would take the keys typed after the slash.
                showTypingHint(MESSAGE);
            }
            numPRINTCHR();
        }
    } else if (TOPP == 0) {
        if (Dlevel == -1) {
            // In a logarithm's base the pen stays at the base's top, in 8 points.
            SBOX.FontSize = 8;
            SBOX.CurrentY = DENlogY;
            SBOX.CurrentX = DENlastx;
            Dlastf = 8;
        } else {
            SBOX.FontSize = 14;
            SBOX.CurrentY = DENbaseY;
            if (stuDEN.empty()) {
                DENlastx = 0;
                Dlastf = 14;
            }
            SBOX.CurrentX = DENlastx;
            SBOX.FontSize = Dlastf;
            Dlastf = Dlevel == 1 ? 8 : 14;
        }
        if (k == 13) {
            OK_Click();
        } else if (k == 8) {
            denBACKSPACE();
        } else if (k == kCaret) {
            showTypingHint(kCaretHint);
        } else if (!isIgnoredCode(k)) {
            stuCHR = entry::chr(k);
            denPRINTCHR();
        }
    }

    // The fraction bar: the old one erased, a new one as long as the longer line when the
    // answer is a two-line fraction.
    const double x = SBOX.CurrentX;
    const double y = SBOX.CurrentY;
    prevFONTsize = platform::CLng(SBOX.FontSize);
    SBOX.FontSize = 14;
    KOLOR = SBOX.BackColor;
    const BarHeight& bar = barHeight(SBOX.TextHeight("A"));
    H = bar.text;
    const double barY = bar.value;
    SBOX.Line(0, barY, PREVfractionbar, barY, KOLOR);
    if (contains(CPT, twoLineMark)) {
        numWidth = platform::CLng(NUMlastx);
        denWidth = platform::CLng(DENlastx);
        fractionBAR = std::max(numWidth, denWidth);
        SBOX.Line(0, barY, fractionBAR, barY, 0);
        PREVfractionbar = fractionBAR;
        // The lines' next x stay exact: the bar only needs whole twips, and deletion finds each
        // glyph's start from the exact end of its line.
    }
    SBOX.CurrentX = x;
    SBOX.CurrentY = y;
    SBOX.FontSize = prevFONTsize;
    keepPenInView();
}

// The box only holds the focus: the window has handled every key already, so the box takes
// none, and Tab cannot carry the focus away from the answer.
void LessonForm::hiddenBOX_keyPress(std::int16_t& KeyAscii) { KeyAscii = 0; }

void LessonForm::bindEntryHandlers()
{
    setKeyPreview(true);
    HiddenBox.onKeyPress("hiddenBOX_keyPress", [this](std::int16_t& key) { hiddenBOX_keyPress(key); });
    HiddenBox.onGotFocus("hiddenBOX_GotFocus", [this] { hiddenBOX_GotFocus(); });
    SquareRoot.onClick("squareROOT_Click", [this] { squareROOT_Click(); });
    RadicalOnOff.onClick("RadicalOnOff_Click", [this] { RadicalOnOff_Click(); });
    LTbut.onClick("LTbut_Click", [this] { LTbut_Click(); });
    LTEbut.onClick("LTEbut_Click", [this] { LTEbut_Click(); });
    GTbut.onClick("GTbut_Click", [this] { GTbut_Click(); });
    GTEbut.onClick("GTEbut_Click", [this] { GTEbut_Click(); });
    PlusMinus.onClick("PLUSminus_Click", [this] { PLUSminus_Click(); });
    PI.onGotFocus("PI_GotFocus", [this] { PI_GotFocus(); });
    Union.onClick("union_Click", [this] { union_Click(); });
    INF.onClick("INF_Click", [this] { INF_Click(); });
    DEGREES.onClick("DEGREES_Click", [this] { DEGREES_Click(); });
    TIMES.onClick("TIMES_Click", [this] { TIMES_Click(); });
}

}  // namespace vovevez
