// The window with the table of areas under the normal curve, a stand-in until the normal-curve
// lessons are built: it opens under the same name and contract. While it is open the lesson
// window takes no input; closing it gives the lesson window back, which keeps its problem
// (areasOFF "off").
#pragma once

#include "platform/form.h"

namespace vovevez {

class AreasTableForm : public platform::Form {
public:
    AreasTableForm();

protected:
    // areasOFF is emptied.
    void Form_Activate() override;
    // Shows the lesson window's area-table button again, enables the lesson window and sets
    // areasOFF "off".
    void Form_Unload(int& cancel) override;
};

inline platform::FormHandle<AreasTableForm> AreasForm;

}  // namespace vovevez
