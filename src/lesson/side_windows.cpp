// The lesson window's side windows: the big-problem window.
#include "core/shared_state.h"
#include "core/text_edit.h"
#include "lesson/big_pbox_form.h"
#include "lesson/lesson_form.h"
#include "render/pbox_print.h"

namespace vovevez {

// Shows the problem statement and, one line below it, the instructions in the big window. The
// instructions' slashes are handed over as backslashes so that they print as slashes, never as
// fractions, and their colour codes stay off so that a capital "R" or "D" stays a letter.
void LessonForm::ShowBigPbox_Click()
{
    ShowBigPbox.setCaption("");
    BIGpbox->Show();
    BIGpbox->Cls();
    BIGpbx = 0;
    BIGpby = 0;
    v = PROBLEM;
    BIGpboxprint();
    BIGpbox->Print();
    BIGpbx = BIGpbox->CurrentX;
    BIGpby = BIGpbox->CurrentY;
    v = INSTRUCTIONS;
    w = "/";
    khr = "\\";
    changeCHR();
    BIGpboxprintPlain();
}

}  // namespace vovevez
