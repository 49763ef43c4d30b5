// The calculator window: its keys, the readout, digit entry and the pending-operation machine,
// Clear and OFF, and the rules for turning numbers into readout text and back.
#include "tools/calculator.h"

#include <cmath>

#include "boxes/figure_box.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/side_windows.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

constexpr platform::Color blue = 16711680;
constexpr platform::Color yellow = 65535;
constexpr platform::Color red = 255;
constexpr platform::Color green = 65280;
constexpr platform::Color orange = 33023;
constexpr platform::Color cyan = 16776960;

const platform::FontSetting keyFont{"Arial", 20.4, true};
const platform::FontSetting operatorFont{"Arial", 36, true};

void placeButton(platform::CommandButton& b, double left, double top, double width, double height,
                 const std::string& caption, std::optional<platform::Color> back, const platform::FontSetting& font)
{
    b.move(left, top, width, height);
    b.setCaption(caption);
    b.setFont(font);
    if (back) {
        b.setGraphical(true);
        b.setBackColor(*back);
    }
}

void placeKey(platform::PictureBox& key, double left, double top, platform::Color back, const std::string& font)
{
    key.move(left, top, 735, 495);
    key.setBorderStyle(platform::BorderStyle::Sunken);
    key.BackColor = back;
    key.FontName = font;
    key.FontSize = 12;
}

// A value of the readout that counts as zero for division.
bool isZero(const std::optional<double>& x) { return x && *x == 0; }

}  // namespace

std::string withLeadingZero(std::string text)
{
    if (text.rfind(".", 0) == 0) return "0" + text;
    if (text.rfind("-.", 0) == 0) return "-0" + text.substr(1);
    return text;
}

std::string readoutText(double x)
{
    const std::string text = withLeadingZero(platform::CStr(x + 0.0));  // no "-0"
    if (!beyondDoubleRange(text)) return text;
    // Rounded to 15 digits, the largest doubles (above 1.797693134862315E+308 in size) become
    // 1.79769313486232E+308, which no double holds and no key could take. They are cut after
    // their 15th digit instead: 1.79769313486231E+308, the largest 15-digit number a double holds.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 14);
    return platform::CStr(std::trunc(x / unit) * unit);
}

// The readout's number through the runtime's own number reading, which goes along the text once
// however many digits were keyed, and fails with an overflow on a number beyond the double range.
std::optional<double> strictValue(const std::string& text)
{
    if (text.empty()) return 0.0;
    try {
        if (!platform::IsNumeric(text)) return std::nullopt;
        return platform::Val(text);
    } catch (const platform::RuntimeFailure&) {
        return std::nullopt;
    }
}

bool beyondDoubleRange(const std::string& text)
{
    try {
        platform::IsNumeric(text);
        return false;
    } catch (const platform::RuntimeFailure& failure) {
        return failure.number() == platform::errOverflow;
    }
}

CalculatorForm::CalculatorForm() : Form("Calculator")
{
    setCaption("Calculator");
    setClientSize(6084, 4512);
    BackColor = blue;
    FontName = "Arial";
    FontSize = 20.4;
    FontBold = true;

    Readout.move(120, 105, 5640, 615);
    Readout.setCaption("0.");
    Readout.setFont({"MS Sans Serif", 24, true});
    Readout.setForeColor(0);
    Readout.setBackColor(yellow);
    Readout.setAlignment(platform::Alignment::Right);

    placeButton(number(10), 240, 960, 735, 495, "pi", std::nullopt, keyFont);
    placeButton(number(11), 1080, 960, 615, 495, "e", std::nullopt, keyFont);
    placeButton(Command1, 1920, 960, 1215, 495, "Area", std::nullopt, keyFont);
    placeButton(Cancel, 4080, 840, 1665, 480, "Clear", green, keyFont);
    const double columns[] = {240, 960, 1680};
    for (int d = 1; d <= 9; ++d) {
        const double top = 1680 + (2 - (d - 1) / 3) * 600;
        placeButton(number(d), columns[(d - 1) % 3], top, 720, 600, std::to_string(d), red, keyFont);
    }
    placeButton(number(0), 240, 3480, 720, 600, "0", red, keyFont);
    placeButton(Decimal, 960, 3480, 720, 600, ".", red, keyFont);
    placeButton(Operator(4), 1680, 3480, 720, 600, "=", green, operatorFont);
    placeButton(Operator(0), 2400, 1680, 720, 600, "/", green, operatorFont);
    placeButton(Operator(2), 2400, 2280, 720, 600, "X", green, operatorFont);
    placeButton(Operator(3), 2400, 2880, 720, 600, "-", green, operatorFont);
    placeButton(Operator(1), 2400, 3480, 720, 600, "+", green, operatorFont);
    placeButton(OFF, 4800, 3960, 975, 495, "OFF", cyan, keyFont);

    placeKey(SINx, 3360, 1680, yellow, "System");
    placeKey(COSx, 4080, 1680, yellow, "System");
    placeKey(TANx, 4800, 1680, yellow, "System");
    placeKey(INVsin, 3360, 2160, red, "System");
    placeKey(invCOS, 4080, 2160, red, "System");
    placeKey(invTAN, 4800, 2160, red, "System");
    placeKey(baseTEN, 3360, 2760, orange, "Arial");
    placeKey(EXPonential, 4080, 2760, orange, "Arial");
    placeKey(SQRoot, 4800, 2760, green, "System");
    placeKey(LogTEN, 3360, 3240, orange, "System");
    placeKey(natLOG, 4080, 3240, orange, "System");
    placeKey(RECIP, 4800, 3240, green, "System");

    number.onClick("Number_Click", [this](int index) { Number_Click(index); });
    Operator.onClick("Operator_Click", [this](int index) { Operator_Click(index); });
    Decimal.onClick("Decimal_Click", [this] { Decimal_Click(); });
    Cancel.onClick("Cancel_Click", [this] { Cancel_Click(); });
    OFF.onClick("OFF_Click", [this] { OFF_Click(); });
    Command1.onClick("Command1_Click", [this] { Command1_Click(); });
    baseTEN.onClick("baseTEN_Click", [this] { baseTEN_Click(); });
    EXPonential.onClick("exponential_Click", [this] { exponential_Click(); });
    LogTEN.onClick("LogTEN_Click", [this] { LogTEN_Click(); });
    natLOG.onClick("natLOG_Click", [this] { natLOG_Click(); });
    SQRoot.onClick("SQRoot_Click", [this] { SQRoot_Click(); });
    RECIP.onClick("RECIP_Click", [this] { RECIP_Click(); });
    SINx.onClick("SINx_Click", [this] { SINx_Click(); });
    COSx.onClick("COSx_Click", [this] { COSx_Click(); });
    TANx.onClick("TANx_Click", [this] { TANx_Click(); });
    INVsin.onClick("INVsin_Click", [this] { INVsin_Click(); });
    invCOS.onClick("invCOS_Click", [this] { invCOS_Click(); });
    invTAN.onClick("invTAN_Click", [this] { invTAN_Click(); });
}

void CalculatorForm::Form_Load() { loadStep(); }

// Run when the window loads and by Clear: a shown figure window stops staying on top, so that
// it does not cover the calculator, and the machine starts afresh. Op1 and Op2 stay.
void CalculatorForm::loadStep()
{
    if (FigureBoxVisible == "yes" && FigureBox.isLoaded()) Ontop(*FigureBox, false);
    DecimalFlag = false;
    NumOps = 0;
    LastInput = "NONE";
    OpFlag = " ";
    Readout.setCaption("0.");
}

void CalculatorForm::Number_Click(int index)
{
    if (index >= 10) {
        // The constants take the place of the number; a waiting minus sign is dropped.
        Readout.setCaption(readoutText(index == 10 ? 3.1415926535 : 2.7182818284));
        LastInput = "NUMS";
        return;
    }
    if (LastInput != "NUMS") {
        Readout.setCaption(".");
        DecimalFlag = false;
    }
    const std::string digit = std::to_string(index);
    std::string shown = Readout.caption();
    if (DecimalFlag) {
        shown += digit;
    } else {
        shown = shown.substr(0, shown.find('.')) + digit + ".";
    }
    if (LastInput == "NEG") shown = "-" + shown;
    Readout.setCaption(shown);
    LastInput = "NUMS";
}

void CalculatorForm::Decimal_Click()
{
    if (LastInput == "NEG") Readout.setCaption("-0.");
    else if (LastInput != "NUMS") Readout.setCaption("0.");
    DecimalFlag = true;
    LastInput = "NUMS";
}

bool CalculatorForm::refusesReadout()
{
    if (Readout.caption() == "infinity") {
        platform::MsgBox("Can't calculate with infinity. Press Clear, or key a new number.",
                         platform::MsgStyle::Exclamation, "Calculator");
        return true;
    }
    // A keyed number that no double holds is refused before any key takes it, so that no later
    // operation can show another number in place of its result.
    if (beyondDoubleRange(Readout.caption())) {
        platform::MsgBox("Error: overflow.");
        return true;
    }
    return false;
}

void CalculatorForm::Operator_Click(int index)
{
    if (refusesReadout()) return;
    const std::string c = Operator(index).caption();
    TempReadout = Readout.caption();
    // A number keyed, or put in place of the number shown by a function key, is an operand.
    const bool numberShown = LastInput == "NUMS" || LastInput == "FUNC";
    if (numberShown) ++NumOps;
    if (NumOps == 0) {
        if (c == "-" && LastInput != "NEG") {
            Readout.setCaption("-" + Readout.caption());
            LastInput = "NEG";
        }
    } else if (NumOps == 1) {
        Op1 = Readout.caption();
        // A minus right after an operator (not after "=") starts a negative number.
        if (c == "-" && !numberShown && OpFlag != "=") {
            Readout.setCaption("-");
            LastInput = "NEG";
        }
    } else if (NumOps == 2) {
        Op2 = TempReadout;
        const std::optional<double> a = strictValue(Op1);
        const std::optional<double> b = strictValue(Op2);
        // An operand with no number in it leaves the readout as it was.
        bool shown = true;
        if (OpFlag == "=") {
            if (b) Op1 = readoutText(*b);
            else shown = false;
        } else if (OpFlag == "/" && isZero(b)) {
            platform::MsgBox("Can't divide by zero", platform::MsgStyle::Exclamation, "Calculator");
        } else if (OpFlag == "+" || OpFlag == "-" || OpFlag == "X" || OpFlag == "/") {
            if (a && b) {
                const double result = OpFlag == "+"   ? *a + *b
                                      : OpFlag == "-" ? *a - *b
                                      : OpFlag == "X" ? *a * *b
                                                      : *a / *b;
                if (std::isfinite(result)) Op1 = readoutText(result);
                else platform::MsgBox("Error: overflow.");
            } else {
                shown = false;
            }
        }
        if (shown) Readout.setCaption(Op1);
        NumOps = 1;
    }
    if (LastInput != "NEG") {
        LastInput = "OPS";
        OpFlag = c;
    }
}

void CalculatorForm::Cancel_Click()
{
    Readout.setCaption("0.");
    Op1 = "0";
    Op2 = "0";
    loadStep();
}

void CalculatorForm::giveLessonWindowBack()
{
    if (FigureBoxVisible == "yes" && FigureBox.isLoaded()) Ontop(*FigureBox, true);
    LF->setEnabled(true);
    Readout.setCaption("0.");
    Op1 = "0";
    Op2 = "0";
    calcOFF = "off";
}

// The state but the readout and the operands survives: an operation pending at OFF is still
// pending when the calculator opens again, with 0 as its first operand.
void CalculatorForm::OFF_Click()
{
    giveLessonWindowBack();
    Hide();
    makeVISIBLE();
}

// Closed by its frame, the calculator does what OFF does, so the lesson window never stays
// without input.
void CalculatorForm::Form_Unload(int&)
{
    giveLessonWindowBack();
    makeVISIBLE();
}

void SHOWtheCALC()
{
    placeClearOfTheProblem(*Calculator);
    Calculator->Show();
    LF->setEnabled(false);
    Calculator->drawKeyFaces();
}

}  // namespace vovevez
