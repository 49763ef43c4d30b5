// The box renderers over the lesson window's own controls.
#include "boxes/box_renderers.h"
#include "lesson/lesson_form.h"

namespace vovevez {

void MBOXprint() { MBOXprintOn(LF->Mbox); }

void ansboxprint()
{
    LessonForm& form = *LF;
    ansboxprintOn(form.ANSBOX, form.ANSBOXFrame,
                  {form.SboxFrame, form.SBOX, form.graph, form.CheckMYgraph, form.HELP, form.pbox,
                   [&form] { form.ClearAllSpecialKeys(); }});
}

void pixboxprint() { pixboxprintOn(LF->pixBOX); }

}  // namespace vovevez
