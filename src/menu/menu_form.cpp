#include "menu/menu_form.h"

namespace vovevez {

MenuForm::MenuForm() : Form("MENUFORM")
{
    setCaption("Profesor Devuzudo's Vovevez");
    setClientSize(14916, 10116);
    BackColor = 0;
    RemoteControl.move(12600, 600, 2000, 8000);
    NameLabel.move(120, 1560, 1815, 465);
    NameLabel.setCaption("Student Name");
}

}  // namespace vovevez
