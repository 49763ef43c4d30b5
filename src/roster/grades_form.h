// The grade sheet window `grades`: one chapter of a member's grades, a row per lesson and a
// column per level, with his name, class, teacher and the date; twenty chapter buttons; a click
// on a grade cell resets that level of that lesson where resetting is allowed.
#pragma once

#include "platform/controls.h"
#include "platform/flex_grid.h"
#include "platform/form.h"

namespace vovevez {

class GradesForm : public platform::Form {
public:
    GradesForm();

    platform::CommandButton StudentName{*this, "StudentName"};
    platform::CommandButton ChapGrades{*this, "ChapGrades"};
    platform::CommandButton GradesDone{*this, "GradesDone"};
    platform::CommandButton Class{*this, "Class"};
    platform::CommandButton TeacherName{*this, "TeacherName"};
    platform::CommandButton Today{*this, "Today"};
    platform::CommandButton cmdPrintGrades{*this, "cmdPrintGrades"};
    platform::FlexGrid FlexGRADES{*this, "FlexGRADES"};
    platform::ControlArray<platform::CommandButton> cmdchapter{*this, "cmdchapter", 1, 20};

    void cmdchapter_Click(int index);
    void FlexGRADES_Click();
    void GradesDone_Click();
    void cmdPrintGrades_Click();

protected:
    void Form_Load() override;
};

inline platform::FormHandle<GradesForm> grades;

// Makes the grade summaries show their sheet in this window and their messages in message boxes.
void installGradeSheetWindow();

}  // namespace vovevez
