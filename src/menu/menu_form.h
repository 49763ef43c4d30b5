// The main menu window MENUFORM: where a signed-in member chooses what to practise.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace vovevez {

class MenuForm : public platform::Form {
public:
    MenuForm();

    // The right-hand column of buttons.
    platform::Frame RemoteControl{*this, "RemoteControl"};
    // The signed-in member's name; a button used as a label, without action.
    platform::CommandButton NameLabel{RemoteControl, "NameLabel"};
};

inline platform::FormHandle<MenuForm> MENUFORM;

}  // namespace vovevez
