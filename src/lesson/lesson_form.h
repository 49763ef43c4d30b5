// The lesson window LF: the one window in which a problem is shown, answered, judged and solved
// step by step. Its controls carry the system's names and sit at their design positions in
// twips; other modules reach them by name through the handle: LF->pbox, LF->SBOX.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

namespace vovevez {

class LessonForm : public platform::Form {
public:
    LessonForm();

    // Problem area.
    platform::PictureBox pbox{*this, "pbox"};
    platform::CommandButton ShowBigPbox{*this, "ShowBigPbox"};

    // Answer entry.
    platform::Frame SboxFrame{*this, "SboxFrame"};
    platform::PictureBox SBOX{SboxFrame, "SBOX"};

    void ShowBigPbox_Click();
};

inline platform::FormHandle<LessonForm> LF;

}  // namespace vovevez
