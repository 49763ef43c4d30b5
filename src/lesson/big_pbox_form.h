// The big-problem window: the current problem statement and its instructions in large type,
// drawn by BIGpboxprint on the window's own client area. Opened by the lesson window's "Big"
// button, closed (hidden, not destroyed) by its "X" button.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace vovevez {

class BigProblemForm : public platform::Form {
public:
    BigProblemForm();

    platform::CommandButton NoBigPBox{*this, "NoBigPBox"};

    void NoBigPBox_Click();

protected:
    void Form_Activate() override;
};

inline platform::FormHandle<BigProblemForm> BIGpbox;

}  // namespace vovevez
