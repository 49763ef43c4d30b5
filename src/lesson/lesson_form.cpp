#include "lesson/lesson_form.h"

namespace vovevez {

using platform::BorderStyle;
using platform::FontSetting;

LessonForm::LessonForm() : Form("LF")
{
    setCaption("Professor Devuzudo's Vovevez");
    setFrameless(true);
    setClientSize(13668, 10140);
    BackColor = 0;
    ForeColor = 16777215;
    FontName = "Arial";
    FontSize = 14.4;
    FontBold = true;

    pbox.move(600, 1440, 11160, 5628);
    pbox.setBorderStyle(BorderStyle::None);
    pbox.BackColor = 65535;
    pbox.ForeColor = 0;
    pbox.setFont(FontSetting{"Comic Sans MS", 10.2, true});
    pbox.DrawWidth = 2;

    ShowBigPbox.move(11160, 6720, 612, 372);
    ShowBigPbox.setCaption("Big");
    ShowBigPbox.onClick("ShowBigPbox_Click", [this] { ShowBigPbox_Click(); });

    SboxFrame.move(720, 4200, 4095, 1140);
    SboxFrame.setCaption("Type your answer here then press ENTER");
    SboxFrame.setBackColor(4210752);
    SboxFrame.setForeColor(16777215);
    SboxFrame.setFont(FontSetting{"Arial", 8.4, true});
    SBOX.move(240, 240, 3495, 735);
    SBOX.BackColor = 16777215;
    SBOX.setFont(FontSetting{"Arial", 12, true});
}

}  // namespace vovevez
