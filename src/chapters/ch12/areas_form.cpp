#include "chapters/ch12/areas_form.h"

#include "core/shared_state.h"
#include "lesson/lesson_form.h"

namespace vovevez {

AreasTableForm::AreasTableForm() : Form("AreasForm")
{
    setCaption("Areas Under The Noraml Curve Between Z=0 and Another Z");
    setClientSize(12936, 9288);
    FontName = "MS Sans Serif";
    FontSize = 9.6;
    FontBold = true;
}

void AreasTableForm::Form_Activate() { areasOFF = ""; }

void AreasTableForm::Form_Unload(int&)
{
    LF->ShowAreaTable.setVisible(true);
    LF->setEnabled(true);
    areasOFF = "off";
}

}  // namespace vovevez
