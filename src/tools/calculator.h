// The calculator window, a stand-in until the scientific calculator is built: it opens under the
// same name and contract. SHOWtheCALC returns at once with the window shown and the lesson window
// taking no input; OFF (or closing the window by its frame) gives the lesson window back, which
// keeps its problem (calcOFF "off").
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace vovevez {

class CalculatorForm : public platform::Form {
public:
    CalculatorForm();

    platform::CommandButton OFF{*this, "OFF"};

    // Puts the figure window back on top when it is shown, enables the lesson window, sets
    // calcOFF "off", hides the calculator and shows the lesson buttons again.
    void OFF_Click();

protected:
    void Form_Unload(int& cancel) override;

private:
    void giveLessonWindowBack();
};

inline platform::FormHandle<CalculatorForm> Calculator;

// Shows the calculator without waiting for it and disables the lesson window.
void SHOWtheCALC();

}  // namespace vovevez
