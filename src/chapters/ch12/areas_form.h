// The window with the table of central areas under the standard normal curve: rows of z to
// tenths (0 to 3), columns of the hundredths digit, each cell the area from 0 to that z. With
// R "on" it marks the row X0 and the column Y0 that lead to the cell being looked up (yellow)
// and that cell (red), and empties R. Opened by its button, it takes the lesson window's input
// until it closes; opened by a worked solution's step, it leaves the lesson usable, so the steps
// go on beside it. Closing it gives the lesson window back, which keeps its problem (areasOFF
// "off").
#pragma once

#include "platform/controls.h"
#include "platform/flex_grid.h"
#include "platform/form.h"
#include "platform/window_placement.h"

namespace vovevez {

class AreasTableForm : public platform::Form {
public:
    AreasTableForm();

    platform::FlexGrid AreasGrid{*this, "AreasGrid"};
    // Under the table: closes it as its frame's close box does.
    platform::CommandButton CloseTable{*this, "CloseTable"};

    // The cells' texts and colours, with the marks that R, X0 and Y0 ask for.
    void fillTable();
    // The table drawn at `points`: each row as tall and each column as wide as its text needs,
    // the window fitted round the grid and the Close button under it.
    void layOut(double points);

protected:
    // Builds the table at its design size.
    void Form_Load() override;
    // areasOFF is emptied.
    void Form_Activate() override;
    // Shows the lesson window's area-table button again, enables the lesson window and sets
    // areasOFF "off".
    void Form_Unload(int& cancel) override;
};

inline platform::FormHandle<AreasTableForm> AreasForm;

// Lays the table out and moves it to where it opens on `screen` beside the lesson window: clear
// of the problem box, the message box and the lesson's buttons, drawn smaller where the screen
// has no room for it at its design size. Returns the size, in points, it is drawn at.
double placeBesideTheLesson(AreasTableForm& table, const platform::ScreenRect& screen);

}  // namespace vovevez
