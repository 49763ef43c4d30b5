// Texts printed turned, for the normal-curve picture and the figure window. Each prints in a font
// of the target's size rounded to whole points and gives the target its font back; a failure only
// ends the label (the lesson goes on without it).
#include "boxes/figure_box.h"
#include "core/shared_state.h"
#include "lesson/lesson_form.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

// Prints `text` at the pen, turned `degrees` counter-clockwise about its start, in `face`. With
// `endLine` the pen then stands at the left edge one line further, as a printed line ends.
void printTurned(platform::DrawingSurface& target, const std::string& text, double degrees, const char* face,
                 bool endLine)
{
    const std::string name = target.FontName;
    const double size = target.FontSize;
    target.FontName = face;
    target.FontSize = platform::roundHalfEven(size);
    const double startY = target.CurrentY;
    if (degrees == 0)
        target.Print(text, platform::PrintEnd::Stay);
    else
        target.PrintRotated(text, degrees);
    if (endLine) {
        target.CurrentX = target.ScaleLeft();
        target.CurrentY = startY + target.TextHeight(text);
    }
    target.FontName = name;
    target.FontSize = size;
}

template <typename F>
void quietly(F&& label)
{
    try {
        label();
    } catch (...) {
        // A label that cannot be printed is left out; nothing else depends on it.
    }
}

}  // namespace

void LessonForm::RotateNormalPic()
{
    quietly([this] {
        Normalpic.CurrentX = z2 <= 0 ? Normalpic.TextHeight(v) : 0;
        Normalpic.CurrentY = 0;
        printTurned(Normalpic, v, 90, "Arial Black", true);
    });
}

void LessonForm::RotateFbox()
{
    quietly([] {
        auto& box = *FigureBox;
        box.CurrentX = X0;
        box.CurrentY = Y0;
        printTurned(box, v, 90, "Arial Black", true);
    });
}

void LessonForm::RotateVarFbox()
{
    quietly([] {
        auto& box = *FigureBox;
        box.CurrentX = X0;
        box.CurrentY = Y0;
        printTurned(box, v, platform::roundHalfEven(platform::Val(ANG) * 10) / 10, "Arial Black", true);
        box.CurrentX = 0;
        box.CurrentY = 0;
    });
}

void LessonForm::FigureBoxRotate()
{
    quietly([] { printTurned(*FigureBox, v, 90, "Arial", false); });
}

}  // namespace vovevez
