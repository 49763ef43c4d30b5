// The scientific calculator. SHOWtheCALC opens it without waiting and disables the lesson window;
// OFF (or closing the window by its frame) hides it, enables the lesson window again and sets
// calcOFF "off", so that the lesson window keeps its problem.
//
// The readout is the calculator's register: operands are taken from it as text and every result
// is written back into it. Operator keys drive a pending-operation machine that applies each
// operation, left to right, when the next operator arrives. A function key replaces only the
// number shown (the current entry): a pending operation and its first operand stay. The tangent
// of an odd multiple of 90 degrees shows "infinity", on which every operation says that it cannot
// be done. Digits are keyed without limit; a keyed number beyond the double range is refused with
// the overflow message by every key that would take it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace vovevez {

class CalculatorForm : public platform::Form {
public:
    CalculatorForm();

    using Button = platform::CommandButton;
    using Key = platform::PictureBox;

    platform::Label Readout{*this, "Readout"};
    // Digits 0 to 9, then pi (10) and e (11).
    platform::ControlArray<Button> number{*this, "number", 0, 11};
    Button Decimal{*this, "Decimal"};
    // "/", "+", "X", "-", "=".
    platform::ControlArray<Button> Operator{*this, "Operator", 0, 4};
    Button Cancel{*this, "Cancel"};
    Button OFF{*this, "OFF"};
    Button Command1{*this, "Command1"};  // the normal-curve area
    Key SINx{*this, "SINx"};
    Key COSx{*this, "COSx"};
    Key TANx{*this, "TANx"};
    Key INVsin{*this, "INVsin"};
    Key invCOS{*this, "invCOS"};
    Key invTAN{*this, "invTAN"};
    Key baseTEN{*this, "baseTEN"};
    Key EXPonential{*this, "EXPonential"};
    Key SQRoot{*this, "SQRoot"};
    Key LogTEN{*this, "LogTEN"};
    Key natLOG{*this, "natLOG"};
    Key RECIP{*this, "RECIP"};

    // The state kept between key presses. Op1 and Op2 are texts (a keyed number, or a result
    // written by the readout rule); empty counts as 0.
    std::string Op1;
    std::string Op2;
    bool DecimalFlag = false;
    std::int16_t NumOps = 0;
    // "NUMS" a number is being keyed, "NEG" a minus sign waits for its number, "FUNC" a function
    // key has just replaced the number shown, "OPS" an operator was pressed, "NONE" fresh.
    std::string LastInput = "NONE";
    std::string OpFlag = " ";
    std::string TempReadout;

    void Number_Click(int index);
    void Decimal_Click();
    void Operator_Click(int index);
    void Cancel_Click();
    void OFF_Click();

    void baseTEN_Click();
    void exponential_Click();
    void LogTEN_Click();
    void natLOG_Click();
    void SQRoot_Click();
    void RECIP_Click();
    void SINx_Click();
    void COSx_Click();
    void TANx_Click();
    void INVsin_Click();
    void invCOS_Click();
    void invTAN_Click();
    void Command1_Click();

    // Draws the twelve function keys' faces.
    void drawKeyFaces();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void loadStep();
    // True, after a message, when the readout holds nothing that a key can take as its operand:
    // "infinity", or a keyed number beyond the double range (the overflow message). No operation
    // can be done on it until it is cleared or a new number is keyed.
    bool refusesReadout();
    void giveLessonWindowBack();
    // A function key's result shown in place of the number shown; `eightCharacters` rounds it to
    // the eight characters the trigonometric keys show.
    void showFunctionResult(double result, bool eightCharacters = false);
};

inline platform::FormHandle<CalculatorForm> Calculator;

// Shows the calculator without waiting for it, disables the lesson window and draws the faces of
// the function keys.
void SHOWtheCALC();

// The readout rule: at most 15 significant digits, "0" before the point of a value below 1, no
// trailing zeros or point, E notation from an exponent of 15 or below -4 (0.5, 8, 1E+15). Every
// text it writes reads back as a number: the largest doubles, which the rounding would carry
// beyond the double range, are cut after their 15th digit (1.79769313486231E+308).
std::string readoutText(double x);
// A zero put before a bare decimal point (.5 gives 0.5, -.5 gives -0.5).
std::string withLeadingZero(std::string text);
// The whole text as a number (sign, digits, a point, an exponent); nothing for "-", "infinity"
// or a number beyond the double range. A number too small for a double reads as the nearest
// one (0 at the end). Empty counts as 0.
std::optional<double> strictValue(const std::string& text);
// True when the number that the text begins with lies beyond the double range.
bool beyondDoubleRange(const std::string& text);

}  // namespace vovevez
