/*
 * Lays out the large-type problem window, puts its pen back at the top left corner on each
 * activation so that drawing starts there, and on its button hides the window and returns to the
 * lesson form.
 */
#include "lesson/big_pbox_form.h"

#include "lesson/lesson_form.h"

namespace vovevez {

BigProblemForm::BigProblemForm() : Form("BIGpbox")
{
    setCaption("BIGpbox");
    setClientSize(11028, 7812);
    BackColor = 14737632;
    FontName = "Arial";
    FontBold = true;
    FontSize = 12;
    NoBigPBox.move(9960, 7320, 972, 372);
    NoBigPBox.setCaption("X");
    NoBigPBox.setFont({"MS Sans Serif", 13.8, true});
    NoBigPBox.onClick("NoBigPBox_Click", [this] { NoBigPBox_Click(); });
}

void BigProblemForm::Form_Activate()
{
    CurrentX = 0;
    CurrentY = 0;
}

void BigProblemForm::NoBigPBox_Click()
{
    LF->ShowBigPbox.setCaption("");
    Hide();
    // SBOX gets the focus only while it is both visible and enabled.
    if (LF->SBOX.isVisible() && LF->SBOX.isEnabled()) LF->SBOX.setFocus();
}

}  // namespace vovevez
