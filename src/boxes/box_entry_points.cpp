// The box renderers over the lesson window's own controls.
#include "boxes/box_renderers.h"
#include "lesson/lesson_face.h"

namespace vovevez {

void MBOXprint() { MBOXprintOn(LFface->Mbox); }

void ansboxprint()
{
    LessonFace& form = *LFface;
    ansboxprintOn(form.ANSBOX, form.ANSBOXFrame,
                  {form.SboxFrame, form.SBOX, form.graph, form.CheckMYgraph, form.HELP, form.pbox,
                   [&form] { form.ClearAllSpecialKeys(); }});
}

void pixboxprint() { pixboxprintOn(LFface->pixBOX); }

}  // namespace vovevez
