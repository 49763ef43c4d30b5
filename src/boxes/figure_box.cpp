// The figure window: its design, its set-up on loading, and its place over the problem box.
#include "boxes/figure_box.h"

#include "core/shared_state.h"
#include "lesson/lesson_face.h"
#include "lesson/side_windows.h"
#include "platform/handlers.h"

namespace vovevez {

namespace {

// Serves as both the background and the transparent colour, so the two must stay equal; a
// background in another colour would remain opaque over the problem.
constexpr platform::Color yellow = 65535;
constexpr platform::Color red = 255;

}  // namespace

FigureBoxForm::FigureBoxForm() : Form("FigureBox")
{
    setCaption("FigureBox");
    setFrameless(true);
    setTakesActivation(false);
    setClientSize(4080, 3192);
    BackColor = yellow;
    ForeColor = red;
    DrawWidth = 4;
    FontName = "MS Sans Serif";
    FontSize = 9.6;
    FontBold = true;
}

void FigureBoxForm::Form_Load() { SetupFigurebox(); }

void FigureBoxForm::Form_Unload(int&) { FigureBoxVisible = "no"; }

void FigureBoxForm::SetupFigurebox()
{
    Ontop(*this, true);
    FigureBoxVisible = "yes";
    if (OSversion.find("98") == std::string::npos) setTransparentColor(yellow);
}

void ShowFigureBox()
{
    platform::FailureScope scope("ShowFigureBox");
    auto& window = *FigureBox;
    const auto& pbox = LFface->pbox;
    // The window is square, so this one value is its width, its height and both offsets back from
    // the corner. Over a problem box 6000 high it measures 3000 by 3000 and starts 3000 left of
    // and 3000 above the box's lower right corner.
    const double height = 0.5 * pbox.height();
    const double right = LFface->window.clientScreenLeft() + pbox.formLeft() + pbox.width();
    const double bottom = LFface->window.clientScreenTop() + pbox.formTop() + pbox.height();
    window.move(right - height, bottom - height, height, height);
    window.Show();
}

void closeFigureBox()
{
    // A call while the flag is not "yes" ends here and leaves the window handle untouched.
    if (FigureBoxVisible != "yes") return;
    FigureBox.unload();
    FigureBoxVisible = "no";
}

}  // namespace vovevez
