#include "tools/calculator.h"

#include "boxes/figure_box.h"
#include "core/shared_state.h"
#include "lesson/lesson_cycle.h"
#include "lesson/lesson_form.h"
#include "lesson/side_windows.h"

namespace vovevez {

CalculatorForm::CalculatorForm() : Form("Calculator")
{
    setCaption("Calculator");
    setClientSize(6084, 4512);
    BackColor = 16711680;
    OFF.move(4800, 3960, 975, 495);
    OFF.setCaption("OFF");
    OFF.setFont({"Arial", 20.4, true});
    OFF.setGraphical(true);
    OFF.setBackColor(16776960);
    OFF.onClick("OFF_Click", [this] { OFF_Click(); });
}

void CalculatorForm::giveLessonWindowBack()
{
    if (FigureBoxVisible == "yes" && FigureBox.isLoaded()) Ontop(*FigureBox, true);
    LF->setEnabled(true);
    calcOFF = "off";
}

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
    Calculator->Show();
    LF->setEnabled(false);
}

}  // namespace vovevez
