// The window with the table of central areas under the standard normal curve: rows of z to
// tenths (0 to 3), columns of the hundredths digit, each cell the area from 0 to that z. With
// R "on" it marks the row X0 and the column Y0 that lead to the cell being looked up (yellow)
// and that cell (red), and empties R. While it is open the lesson window takes no input; closing
// it gives the lesson window back, which keeps its problem (areasOFF "off").
#pragma once

#include "platform/controls.h"
#include "platform/flex_grid.h"
#include "platform/form.h"

namespace vovevez {

class AreasTableForm : public platform::Form {
public:
    AreasTableForm();

    platform::FlexGrid AreasGrid{*this, "AreasGrid"};
    // Under the table: closes it as its frame's close box does.
    platform::CommandButton CloseTable{*this, "CloseTable"};

protected:
    // Builds the table.
    void Form_Load() override;
    // areasOFF is emptied.
    void Form_Activate() override;
    // Shows the lesson window's area-table button again, enables the lesson window and sets
    // areasOFF "off".
    void Form_Unload(int& cancel) override;
};

inline platform::FormHandle<AreasTableForm> AreasForm;

}  // namespace vovevez
