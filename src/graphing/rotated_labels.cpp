// Texts printed turned, for the normal-curve picture and the figure window. Each prints in a font
// of the target's size rounded to whole points and gives the target its font back; a failure only
// ends the label (the lesson goes on without it).
#include "boxes/figure_box.h"
#include "core/shared_state.h"
#include "graphing/rotated_labels.h"
#include "lesson/lesson_face.h"
#include "platform/runtime.h"

namespace vovevez {

namespace {

// The target's font for the time of one label: `face` at the target's size rounded to whole
// points, the target's own font given back however the label ends.
class LabelFont {
public:
    LabelFont(platform::DrawingSurface& target, const char* face)
        : target_(target), name_(target.FontName), size_(target.FontSize)
    {
        target.FontName = face;
        target.FontSize = platform::roundHalfEven(size_);
    }
    ~LabelFont()
    {
        target_.FontName = name_;
        target_.FontSize = size_;
    }
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

private:
    platform::DrawingSurface& target_;
    std::string name_;
    double size_;
};

enum class After { NewLine, Stay };

// Prints `text` at the pen, turned `degrees` counter-clockwise about its start, in `face`. Then
// the pen moves as after an ordinary print: to the start of the next line of the label's font, or
// on along the row by the text's width.
void printTurned(platform::DrawingSurface& target, const std::string& text, double degrees, const char* face,
                 After after)
{
    LabelFont font(target, face);
    target.PrintRotated(text, degrees);
    if (after == After::NewLine) {
        target.Print();
    } else {
        const double width = target.TextWidth(text);
        target.CurrentX += target.ScaleWidth() < 0 ? -width : width;
    }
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

void RotateNormalPic()
{
    quietly([] {
        auto& picture = LFface->Normalpic;
        picture.CurrentX = z2 <= 0 ? picture.TextHeight(v) : 0;
        picture.CurrentY = 0;
        printTurned(picture, v, 90, "Arial Black", After::NewLine);
    });
}

void RotateFbox()
{
    quietly([] {
        auto& box = *FigureBox;
        box.CurrentX = X0;
        box.CurrentY = Y0;
        printTurned(box, v, 90, "Arial Black", After::NewLine);
    });
}

void RotateVarFbox()
{
    quietly([] {
        auto& box = *FigureBox;
        box.CurrentX = X0;
        box.CurrentY = Y0;
        // The turn is kept to tenths of a degree.
        printTurned(box, v, platform::roundHalfEven(platform::Val(ANG) * 10) / 10, "Arial Black", After::NewLine);
        box.CurrentX = 0;
        box.CurrentY = 0;
    });
}

void FigureBoxRotate()
{
    quietly([] { printTurned(*FigureBox, v, 90, "Arial", After::Stay); });
}

}  // namespace vovevez
