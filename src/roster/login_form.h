// The sign-in window LOGIN: the picture above the sign-in pages, the password page, the
// no-password and stand-alone name pages, the teacher's menu page, the create-a-class and
// register-a-student pages, the member actions and the class and member grids. One window holds
// every page; HIDEALL hides them all before one is shown. The hidden name boxes of the teacher
// pages also carry the chosen class and member, and the class and member operations read them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/data_grid.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "roster/grade_table_owner.h"
#include "roster/roster_views.h"

namespace vovevez {

class LoginForm : public platform::Form, public NameBoxes {
public:
    LoginForm();
    ~LoginForm() override;

    // NameBoxes: the class and member operations read and write these boxes.
    std::string text(NameBox box) const override;
    void setText(NameBox box, const std::string& text) override;

    // The picture above the sign-in pages.
    platform::PictureBox vovevezCD{*this, "vovevezCD"};

    // The password page; the password box lies on the picture, not in the frame.
    platform::Frame FrameHasPW{*this, "FrameHasPW"};
    platform::CommandButton cmdHasPW{FrameHasPW, "cmdHasPW"};
    platform::CommandButton cmdNOpw{FrameHasPW, "cmdNOpw"};
    platform::CommandButton cmdEXIT{FrameHasPW, "cmdEXIT"};
    platform::TextBox txtPassWord{*this, "txtPassWord"};

    // The no-password registration page.
    platform::Frame FrameHASnoPW{*this, "FrameHASnoPW"};
    platform::Label lblHASnoPW{FrameHASnoPW, "lblHASnoPW"};
    platform::TextBox txtHASnoPWfirst{FrameHASnoPW, "txtHASnoPWfirst"};
    platform::TextBox txtHASnoPWlast{FrameHASnoPW, "txtHASnoPWlast"};
    platform::Label lblHASnoPWfirst{FrameHASnoPW, "lblHASnoPWfirst"};
    platform::Label lblHASnoPWlast{FrameHASnoPW, "lblHASnoPWlast"};
    platform::CommandButton cmdHASnoPWEnter{FrameHASnoPW, "cmdHASnoPWEnter"};
    platform::CommandButton cmdHasNoPWcancel{FrameHASnoPW, "cmdHasNoPWcancel"};

    // The stand-alone first and last name page.
    platform::Frame FrameStandalone{*this, "FrameStandalone"};
    platform::TextBox txtStandaloneFirst{FrameStandalone, "txtStandaloneFirst"};
    platform::TextBox txtStandaloneLast{FrameStandalone, "txtStandaloneLast"};
    platform::CommandButton cmdStandalone{FrameStandalone, "cmdStandalone"};
    platform::CommandButton cmdCANCEL{FrameStandalone, "cmdCANCEL"};
    platform::Label lblStandaloneFirst{FrameStandalone, "lblStandaloneFirst"};
    platform::Label Label1{FrameStandalone, "Label1"};
    platform::Label lblStandalone{FrameStandalone, "lblStandalone"};

    // The teacher page: the class and member grids, the teacher's menu and the member actions.
    platform::DataGrid DGclasses{*this, "DGclasses"};
    platform::DataGrid dgCLASSLIST{*this, "dgCLASSLIST"};
    platform::Frame FrameMENU{*this, "FrameMENU"};
    platform::Label TeachersPage{FrameMENU, "TeachersPage"};
    platform::CommandButton cmdCreateaCLASS{FrameMENU, "cmdCreateaCLASS"};
    platform::CommandButton CmdRegisteraStudent{FrameMENU, "CmdRegisteraStudent"};
    platform::CommandButton cmdPrintClasses{FrameMENU, "cmdPrintClasses"};
    platform::CommandButton cmdPrintdgClassList{FrameMENU, "cmdPrintdgClassList"};
    platform::CommandButton cmdBeginVovevez{FrameMENU, "cmdBeginVovevez"};
    platform::CommandButton cmdQUIT{FrameMENU, "cmdQUIT"};
    platform::Frame StudentDecision{*this, "StudentDecision"};
    platform::CommandButton cmdSeeGrades{StudentDecision, "cmdSeeGrades"};
    platform::CommandButton ChangePW{StudentDecision, "ChangePW"};
    platform::CommandButton ChangeFirstName{StudentDecision, "ChangeFirstName"};
    platform::CommandButton ChangeLastName{StudentDecision, "ChangeLastName"};
    platform::CommandButton cmdDeleteStudent{StudentDecision, "cmdDeleteStudent"};
    platform::PictureBox picTEXTwidth{*this, "picTEXTwidth"};
    platform::TextBox txtCLASSID{*this, "txtCLASSID"};

    // The create-a-class page.
    platform::Frame frameTeacher{*this, "frameTeacher"};
    platform::TextBox txtteacherTHECLASS{frameTeacher, "txtteacherTHECLASS"};
    platform::Label lblstudentTHECLASS{frameTeacher, "lblstudentTHECLASS"};
    platform::TextBox txtTEACHERfirst{frameTeacher, "txtTEACHERfirst"};
    platform::Label lblTeacherFirst{frameTeacher, "lblTeacherFirst"};
    platform::TextBox txtTeacherLast{frameTeacher, "txtTeacherLast"};
    platform::Label lblTeacherLast{frameTeacher, "lblTeacherLast"};
    platform::CommandButton cmdCREATEclass{frameTeacher, "cmdCREATEclass"};
    platform::CommandButton cmdCCcancel{frameTeacher, "cmdCCcancel"};

    // The register-a-student page.
    platform::Frame FrameSTUDENT{*this, "FrameSTUDENT"};
    platform::TextBox txtStudentTHECLASS{FrameSTUDENT, "txtStudentTHECLASS"};
    platform::Label lblTeacherTHECLASS{FrameSTUDENT, "lblTeacherTHECLASS"};
    platform::TextBox txtSTUDENTfirst{FrameSTUDENT, "txtSTUDENTfirst"};
    platform::Label lblSTUDENTfirst{FrameSTUDENT, "lblSTUDENTfirst"};
    platform::TextBox txtSTUDENTlast{FrameSTUDENT, "txtSTUDENTlast"};
    platform::Label LBLstudentLAST{FrameSTUDENT, "LBLstudentLAST"};
    platform::CommandButton cmdFINISHreg{FrameSTUDENT, "cmdFINISHreg"};
    platform::CommandButton cmdRScancel{FrameSTUDENT, "cmdRScancel"};

    // Controls that no page shows; start-up keeps them hidden.
    platform::Label Data1{*this, "Data1"};
    platform::CommandButton cmdDELETE{*this, "cmdDELETE"};
    platform::CommandButton nextSTUDENT{*this, "nextSTUDENT"};
    platform::CommandButton prevSTUDENT{*this, "prevSTUDENT"};
    platform::CommandButton PrintFlexGrades{*this, "PrintFlexGrades"};

    // Public operations.
    // Completes a sign-in for the grade table `TABLENAME`.
    void PasswordIsOk();
    void showTEACHERpage();
    // The signed-in member's class and teacher, for the grade sheet.
    void GetClassInfo();
    void showFIRSTclassLIST();
    // Lists the members of the class in the class boxes; false (the user told) when the class
    // database cannot be read, and the member grid stays as it was.
    bool POPULATEdgCLASSLIST();
    void adjustdgclassesWIDTH();
    void ADJUSTdgClassListwidth();

    // The password page.
    void txtPASSWORD_Change();
    void cmdHasPW_Click();
    void cmdExit_Click();
    void cmdNOpw_Click();
    // The teacher's menu page and the Cancel buttons of its pages.
    void cmdBeginVovevez_Click();
    void cmdQUIT_Click();
    void cmdCCcancel_Click();
    void cmdRScancel_Click();
    // The no-password and stand-alone pages.
    void cmdHASnoPWEnter_Click();
    void cmdHasNoPWcancel_Click();
    void cmdStandalone_Click();
    void cmdCANCEL_Click();
    // The teacher page's grids.
    void DGclasses_HeadClick(int col);
    void DGclasses_MouseDown(int button, int shift, double x, double y);
    void dgCLASSLIST_HeadClick(int col);
    void Dgclasslist_MouseDown(int button, int shift, double x, double y);
    void dgCLASSLIST_GotFocus();
    // Class and member administration.
    void cmdCreateAClass_Click();
    void cmdCREATEclass_Click();
    void cmdRegisterAStudent_Click();
    void cmdFINISHreg_Click();
    void cmdDeleteStudent_Click();
    // The class lists on the printer.
    void cmdPrintClasses_Click();
    void cmdPrintdgClassList_Click();
    // Member actions.
    void cmdSeeGrades_Click();
    void ChangeFirstName_Click();
    void ChangeLastName_Click();
    void ChangePW_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(std::int16_t& keyAscii) override;

private:
    void wireSignIn();
    void wireTeacherPage();
    // Lists the chosen class's members again and refreshes both grids.
    void relistMembers();
    // Fits a grid's columns to its widest cell texts and its height to its rows.
    void fitGrid(platform::DataGrid& grid, int rows);
    // Sorts a grid by the clicked column: ascending, then descending on a second click.
    struct RememberedSort {
        std::string field;
        bool ascending = false;
    };
    void sortGrid(platform::DataGrid& grid, RememberedSort& sort, int col);
    // Takes the class shown in a row of the classes grid as the chosen class. Its row in Classes
    // and its members are read first: a class database that cannot be read, or a class row that
    // holds a value its column cannot hold, is told, the page stays as it was, and the result is
    // false. A member row that holds such a value is told, and listed all the same.
    bool chooseClass(int row);
    // Shows member rows in the member grid.
    void listMembers(std::shared_ptr<platform::Recordset> members);
    // True when the member grid lists the member with that ID.
    bool memberListed(const std::string& memberID) const;
    // The class the teacher chose last on this page ("" before his first choice): it stays
    // chosen when the page's other pages are left, and is what the member actions and the class
    // list act on.
    std::string chosenClass_;
    // The chosen class's name as its prompts name it, and its teacher.
    std::string chosenClassName() const;
    std::string chosenClassTeacher() const;
    void changeName(bool first);
    void printList(platform::DataGrid& grid, const std::string& table);
    RememberedSort classesSort_, membersSort_;
    std::unique_ptr<ClassesGrid> classesView_;
    // The row of the teacher whose page this is (the default teacher after the master entry, the
    // class teacher who signed in): "Enter Vovevez" starts his lessons only with his own grade table.
    std::optional<MemberRowKey> teacherRow_;
    // The member number of the member chosen last in the member grid, beside his password in
    // `SelectedPW`: the member actions find his row by it, so that a row whose password differs
    // from his only in letter case is never taken for his.
    std::int32_t selectedNumber_ = 0;
    MemberRowKey chosenRow() const;
    // Opens the chosen member's row in the chosen class for change; false when the class has no
    // row of his number that still holds his password.
    bool openChosenMember(platform::Recordset& member);
    // Rejects the typed password: the message, then an empty password box with the focus.
    void passwordIncorrect();
    // Turns away the member whom the typed password names, for what is wrong with the class
    // database in his row (the words of memberRowDamage or classRowDamage): the message, then an
    // empty password box with the focus.
    void refuseSignIn(const std::string& damage);
    // Enrols a student into the default class under his typed names, with his grade table;
    // false (and a message) when a name is refused or he is already registered there.
    bool registerInDefaultClass(const std::string& first, const std::string& last, bool checkDuplicate);
    void placePasswordPage();
    void placeNamePages();
    void placeTeacherPages();
    void drawPicture();
    platform::TextBox& box(NameBox which);
    const platform::TextBox& box(NameBox which) const;
};

inline platform::FormHandle<LoginForm> LOGIN;

// Hides every page of the sign-in window and the boxes on them, loading the window unseen when
// it is not loaded yet.
void HIDEALL();

}  // namespace vovevez
