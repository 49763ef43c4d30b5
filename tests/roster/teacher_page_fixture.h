// The teacher page after the master entry, with the default class (its teacher and Jane), and
// the clicks a teacher makes on its grids.
#pragma once

#include <string>
#include <vector>

#include "roster/grades_form.h"
#include "sign_in_fixture.h"

namespace vovevez::testing {

class TeacherPage : public testing::SignInTest {
protected:
    void SetUp() override
    {
        SignInTest::SetUp();
        installGradeSheetWindow();
        // Jane is the signed-in student on this machine; the teacher works beside her.
        StudentPW = "JS01002";
        classCODE = "01";
        studentCODE = "002";
        StudentFirstLast = "Jane Smith";
        signIn("Quvo482");
        ASSERT_TRUE(LOGIN->FrameMENU.isVisible());
    }

    // The middle of a data row of a grid, in twips.
    static double rowY(const platform::DataGrid& grid, int row)
    {
        double y = 0;
        for (int r = 0; r <= row; ++r) y += grid.rowHeight(r);
        return y + grid.rowHeight(row + 1) / 2;
    }

    // Jane's grades in chapter 3, section 1: 5 right of 8 at level 1, 7 of 10 at level 2.
    void gradeJaneInChapterThree()
    {
        auto row = rows("JS01002", gradeRowKey(3, 1), platform::LockType::Pessimistic);
        row->setField("L1R", 5);
        row->setField("L1T", 8);
        row->setField("L2R", 7);
        row->setField("L2T", 10);
        row->Update();
    }

    static void clickClass(int row) { LOGIN->DGclasses.mouseDown(1, 0, 50, rowY(LOGIN->DGclasses, row)); }
    static void clickMember(int row) { LOGIN->dgCLASSLIST.mouseDown(1, 0, 50, rowY(LOGIN->dgCLASSLIST, row)); }
    static void clickHeading(platform::DataGrid& grid, const std::string& field)
    {
        double x = 0;
        for (int c = 0; c < grid.columnCount(); ++c) {
            if (grid.dataField(c) == field) {
                grid.mouseDown(1, 0, x + grid.colWidth(c) / 2, grid.rowHeight(0) / 2);
                return;
            }
            x += grid.colWidth(c);
        }
        ADD_FAILURE() << "no column " << field;
    }

    static std::vector<std::string> column(const platform::DataGrid& grid, int col)
    {
        std::vector<std::string> texts;
        for (int r = 0; r < grid.dataRowCount(); ++r) texts.push_back(grid.cellText(r, col));
        return texts;
    }

    // The last message shown.
    static std::string said()
    {
        return platform::DialogScript::shown().empty() ? "" : platform::DialogScript::shown().back().prompt;
    }

    // Fills the create-a-class page and clicks Done, with one OK queued for its message.
    static void createClassOnPage(const std::string& name, const std::string& first, const std::string& last)
    {
        LoginForm& login = *LOGIN;
        if (!login.frameTeacher.isVisible()) login.cmdCreateaCLASS.click();
        login.txtteacherTHECLASS.setText(name);
        login.txtTEACHERfirst.setText(first);
        login.txtTeacherLast.setText(last);
        platform::DialogScript::queueReply(platform::MsgReply::OK);
        login.cmdCREATEclass.click();
    }

    // Fills the register-a-student page for a class (the first when the page opens) and clicks
    // Done.
    static void registerOnPage(const std::string& first, const std::string& last, int classRow = 0)
    {
        LoginForm& login = *LOGIN;
        if (!login.FrameSTUDENT.isVisible()) {
            login.cmdCCcancel.click();
            login.CmdRegisteraStudent.click();
            clickClass(classRow);
        }
        login.txtSTUDENTfirst.setText(first);
        login.txtSTUDENTlast.setText(last);
        platform::DialogScript::queueReply(platform::MsgReply::OK);
        login.cmdFINISHreg.click();
    }

    // The signed-in member is never what the teacher chose.
    void expectSignedInUnchanged()
    {
        EXPECT_EQ(StudentPW, "JS01002");
        EXPECT_EQ(classCODE, "01");
        EXPECT_EQ(studentCODE, "002");
        EXPECT_EQ(StudentFirstLast, "Jane Smith");
        EXPECT_EQ(TeacherPW, "PD01001");
    }
};

}  // namespace vovevez::testing
