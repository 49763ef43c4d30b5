// The calculator's function keys: powers of ten and e, logarithms, square root, reciprocal, the
// trigonometric and inverse trigonometric functions in degrees, and the normal-curve area. Each
// replaces the number shown by its result; a key whose input has no number in it ("-" waiting
// for its number) changes nothing, and "infinity" or a keyed number beyond the double range is
// refused with a message.
#include <cmath>
#include <numbers>

#include "chapters/ch12/normal_curve.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "tools/calculator.h"

namespace vovevez {

namespace {

constexpr double pi = std::numbers::pi;

void calculatorMessage(const std::string& text) { platform::MsgBox(text, platform::MsgStyle::Exclamation, "Calculator"); }

// Rounded to the decimals that leave it at most eight characters long (sign, whole digits,
// point and decimals); a value with more whole digits keeps them.
double roundedToEightCharacters(double x)
{
    const double size = std::fabs(x);
    const int wholeDigits = size < 1 ? 1 : static_cast<int>(std::floor(std::log10(size))) + 1;
    const int decimals = std::max(0, 8 - (x < 0 ? 1 : 0) - wholeDigits - 1);
    const double scale = std::pow(10.0, decimals);
    return std::round(x * scale) / scale + 0.0;
}

// An angle in degrees as the inverse keys show it: a negative angle turned once round.
double degreesFrom(double radians, bool turnNegative)
{
    const double degrees = radians * 180 / pi;
    return turnNegative && degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

void CalculatorForm::showFunctionResult(double result, bool eightCharacters)
{
    std::string shown = readoutText(eightCharacters ? roundedToEightCharacters(result) : result);
    // A result in E notation is written out, up to a two-digit exponent.
    const auto mark = shown.find('E');
    if (mark != std::string::npos && shown.size() - mark == 4) {
        v = shown;
        SCItoDEC();
        shown = withLeadingZero(v);
    }
    Readout.setCaption(shown);
    LastInput = "FUNC";
    DecimalFlag = true;
}

void CalculatorForm::baseTEN_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (!x) return;
    const double result = std::pow(10.0, *x);
    if (!std::isfinite(result)) {
        platform::MsgBox("Error: overflow.");
        return;
    }
    showFunctionResult(result);
}

void CalculatorForm::exponential_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (!x) return;
    const double result = std::exp(*x);
    if (!std::isfinite(result)) {
        platform::MsgBox("Error: overflow.");
        return;
    }
    showFunctionResult(result);
}

namespace {

// The logarithm keys' check: a message for zero or a negative number.
bool logarithmTaken(double x)
{
    if (x < 0) calculatorMessage("Can't take log of negative");
    else if (x == 0) calculatorMessage("Can't take log of zero");
    return x > 0;
}

// The inverse sine and cosine keys' check.
bool sineRange(double x)
{
    if (x < -1) calculatorMessage("Minimum value of sin=-1");
    else if (x > 1) calculatorMessage("Maximum value of sin=1");
    return x >= -1 && x <= 1;
}

}  // namespace

void CalculatorForm::LogTEN_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (x && logarithmTaken(*x)) showFunctionResult(std::log10(*x));
}

void CalculatorForm::natLOG_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (x && logarithmTaken(*x)) showFunctionResult(std::log(*x));
}

void CalculatorForm::SQRoot_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (!x) return;
    if (*x < 0) {
        platform::MsgBox("Can't take square root of a negative number !");
        return;
    }
    showFunctionResult(std::sqrt(*x));
}

void CalculatorForm::RECIP_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (!x) return;
    if (*x == 0) {
        calculatorMessage("Can't divide by zero");
        return;
    }
    const double result = 1 / *x;
    if (!std::isfinite(result)) {
        platform::MsgBox("Error: overflow.");
        return;
    }
    showFunctionResult(result);
}

void CalculatorForm::SINx_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (x) showFunctionResult(std::sin(*x / 180 * pi), true);
}

void CalculatorForm::COSx_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (x) showFunctionResult(std::cos(*x / 180 * pi), true);
}

void CalculatorForm::TANx_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (!x) return;
    // At every odd multiple of 90 degrees the tangent has no value.
    if (std::fmod(std::fabs(*x), 180.0) == 90) {
        Readout.setCaption("infinity");
        LastInput = "OPS";
        return;
    }
    showFunctionResult(std::tan(*x / 180 * pi), true);
}

void CalculatorForm::INVsin_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (x && sineRange(*x)) showFunctionResult(degreesFrom(std::asin(*x), true), true);
}

void CalculatorForm::invCOS_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (x && sineRange(*x)) showFunctionResult(degreesFrom(std::acos(*x), false), true);
}

void CalculatorForm::invTAN_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (x) showFunctionResult(degreesFrom(std::atan(*x), true), true);
}

// The area under the standard normal curve from 0 to the number shown.
void CalculatorForm::Command1_Click()
{
    if (refusesReadout()) return;
    const auto x = strictValue(Readout.caption());
    if (!x) return;
    if (*x < 0) {
        platform::MsgBox("Entry must be positive.");
        Cancel_Click();
        return;
    }
    showFunctionResult(centralArea(*x));
}

}  // namespace vovevez
