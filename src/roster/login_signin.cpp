// The sign-in window's password page, the sign-in that every password completes, the
// no-password and stand-alone registrations, and the buttons that leave the window.
#include "core/shared_state.h"
#include "core/startup.h"
#include "lesson/close_database.h"
#include "menu/menu_form.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/handlers.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"
#include "roster/login_form.h"
#include "roster/name_checks.h"
#include "roster/textbook_code.h"

namespace vovevez {

using platform::FailureScope;
using platform::Mid;
using platform::MsgBox;

namespace {

const char* const kDefaultClass = "vovevez";

struct GradeTableOwner {
    std::string fullName;
    std::string memberID;
};

// The name and member ID stored with a member's grade table; nothing when the table is no
// member's grade table. `cnn` must be open.
std::optional<GradeTableOwner> gradeTableOwner(const std::string& table)
{
    if (!platform::Catalog(cnn).findTable(table) || !isGradeTable(table)) return std::nullopt;
    try {
        const platform::Catalog catalog(cnn);
        return GradeTableOwner{catalog.columnDescription(table, "Chapter"), catalog.columnDescription(table, "Codes")};
    } catch (const platform::RuntimeFailure&) {
        // A table without the stored name or ID is no member's grade table.
        return std::nullopt;
    }
}

}  // namespace

void LoginForm::wireSignIn()
{
    cmdHasPW.onClick("cmdHasPW_Click", [this] { cmdHasPW_Click(); });
    cmdEXIT.onClick("cmdExit_Click", [this] { cmdExit_Click(); });
    cmdNOpw.onClick("cmdNOpw_Click", [this] { cmdNOpw_Click(); });
    cmdBeginVovevez.onClick("cmdBeginVovevez_Click", [this] { cmdBeginVovevez_Click(); });
    cmdQUIT.onClick("cmdQUIT_Click", [this] { cmdQUIT_Click(); });
    cmdCCcancel.onClick("cmdCCcancel_Click", [this] { cmdCCcancel_Click(); });
    cmdRScancel.onClick("cmdRScancel_Click", [this] { cmdRScancel_Click(); });
    cmdHASnoPWEnter.onClick("cmdHASnoPWEnter_Click", [this] { cmdHASnoPWEnter_Click(); });
    cmdHasNoPWcancel.onClick("cmdHasNoPWcancel_Click", [this] { cmdHasNoPWcancel_Click(); });
    cmdStandalone.onClick("cmdStandalone_Click", [this] { cmdStandalone_Click(); });
    cmdCANCEL.onClick("cmdCANCEL_Click", [this] { cmdCANCEL_Click(); });
    const struct {
        platform::TextBox& box;
        const char* handler;
    } capitalising[] = {
        {txtHASnoPWfirst, "txtHASnoPWfirst_LostFocus"},
        {txtHASnoPWlast, "txtHASnoPWlast_LostFocus"},
        {txtStandaloneFirst, "txtStandaloneFirst_LostFocus"},
        {txtStandaloneLast, "txtStandaloneLast_LostFocus"},
    };
    for (const auto& c : capitalising) {
        platform::TextBox* box = &c.box;
        box->onLostFocus(c.handler, [box] {
            v = box->text();
            box->setText(capitalised(v));
        });
    }
}

void LoginForm::passwordIncorrect()
{
    v = "The password that you entered\r\nis INCORRECT. ";
    MsgBox(v);
    txtPassWord.setText("");
    txtPassWord.setFocus();
}

void LoginForm::cmdHasPW_Click()
{
    const std::string typed = txtPassWord.text();
    FailureScope scope("cmdHasPW_Click", {platform::ReportedValue::secret("txtPassWord", typed)});
    if (typed == platform::setting(platform::kMasterEntry)) {
        TeacherPW = defaultTeacherID();
        showTEACHERpage();
        return;
    }
    if (typed.empty()) return;
    TABLENAME = typed;
    reopenCnn();
    // The typed text is looked up as a name, literally and without regard to letter case.
    checkFORtable(TABLENAME);
    if (tableEXISTS) {
        PasswordIsOk();
        return;
    }
    reopenCnn();
    rs = std::make_shared<platform::Recordset>();
    TABLENAME = "NewPasswords";
    rs->Open(cnn, TABLENAME, platform::Where::equals("NewPassword", typed), platform::LockType::Pessimistic);
    if (rs->isEOF()) {
        rs->Close();
        passwordIncorrect();
        return;
    }
    OldPW = rs->Fields("oldpassword").str();
    rs->Close();
    TABLENAME = OldPW;
    PasswordIsOk();
}

void LoginForm::PasswordIsOk()
{
    openDBVovevez();
    const std::optional<GradeTableOwner> owner = gradeTableOwner(TABLENAME);
    if (!owner) {
        passwordIncorrect();
        return;
    }
    StudentPW = TABLENAME;
    StudentFirstLast = owner->fullName;
    classCODE = Mid(owner->memberID, 3, 2);
    studentCODE = Mid(owner->memberID, 5, 3);
    getTextBookCode();
    GetClassInfo();
    LOGIN.unload();
    // The teacher role is the stored member number 001, not how the typed text ends.
    if (studentCODE == "001") {
        TeacherPW = StudentPW;
        LOGIN->showTEACHERpage();
        return;
    }
    MENUFORM->NameLabel.setCaption(StudentFirstLast);
    MENUFORM->Show();
}

void LoginForm::GetClassInfo()
{
    TeacherFirstName = "";
    TeacherLastName = "";
    TheClassName = "";
    rsCLASSES = std::make_shared<platform::Recordset>();
    rsCLASSES->Open(cnn, "classes", platform::Where::equals("number", platform::Val(classCODE)));
    if (rsCLASSES->isEOF()) return;
    TeacherFirstName = rsCLASSES->Fields("first").str();
    TeacherLastName = rsCLASSES->Fields("Last").str();
    TheClassName = rsCLASSES->Fields("ClassName").str();
}

void LoginForm::cmdExit_Click() { platform::End(); }

void LoginForm::cmdNOpw_Click()
{
    FrameHasPW.setVisible(false);
    FrameHASnoPW.setLeft(vovevezCD.left());
    FrameHASnoPW.setWidth(vovevezCD.width());
    FrameHASnoPW.setTop(vovevezCD.top() + vovevezCD.height());
    lblHASnoPW.setWidth(vovevezCD.width());
    for (platform::Control* control : std::initializer_list<platform::Control*>{
             &FrameHASnoPW, &txtHASnoPWfirst, &txtHASnoPWlast, &lblHASnoPWfirst, &lblHASnoPWlast})
        control->setVisible(true);
    txtHASnoPWfirst.setFocus();
}

void LoginForm::Form_KeyPress(std::int16_t& keyAscii)
{
    if (keyAscii != platform::keyReturn) return;
    if (FrameHasPW.isVisible()) {
        cmdHasPW_Click();
    } else if (FrameHASnoPW.isVisible()) {
        v = txtHASnoPWlast.text();
        txtHASnoPWlast.setText(capitalised(v));
        cmdHASnoPWEnter_Click();
    }
}

void LoginForm::cmdBeginVovevez_Click()
{
    StudentDecision.setVisible(false);
    StudentPW = TeacherPW;
    // The lessons run under the teacher's own member ID and name.
    openDBVovevez();
    if (const std::optional<GradeTableOwner> owner = gradeTableOwner(StudentPW)) {
        StudentFirstLast = owner->fullName;
        classCODE = Mid(owner->memberID, 3, 2);
        studentCODE = Mid(owner->memberID, 5, 3);
    }
    MENUFORM->NameLabel.setCaption(StudentFirstLast.empty() ? "Teacher" : StudentFirstLast);
    MENUFORM->Show();
}

void LoginForm::cmdQUIT_Click()
{
    StudentDecision.setVisible(false);
    CLOSEdbVovevez();
    platform::End();
}

bool LoginForm::registerInDefaultClass(const std::string& first, const std::string& last, bool checkDuplicate)
{
    // The same names are refused here as on the teacher's pages.
    for (const std::string& name : {first, last}) {
        const std::string refused = illegalCharacterIn(platform::Trim(name));
        if (!refused.empty()) {
            MsgBox("You typed an illegal character: " + refused);
            return false;
        }
    }
    TABLENAME = kDefaultClass;
    classCODE = "01";
    txtSTUDENTfirst.setText(first);
    txtSTUDENTlast.setText(last);
    if (checkDuplicate) {
        reopenCnn();
        rs = std::make_shared<platform::Recordset>();
        rs->Open(cnn, TABLENAME, platform::Where::equals("First", first) && platform::Where::equals("Last", last));
        const bool registered = !rs->isEOF();
        rs->Close();
        if (registered) {
            MsgBox(first + " " + last + " already is registered !!!");
            return false;
        }
    }
    if (!registerStudentWithGrades(first, last)) {
        MsgBox("No more members can be registered in " + std::string(kDefaultClass) +
               ": the member numbers have reached 999.");
        return false;
    }
    return true;
}

void LoginForm::cmdHASnoPWEnter_Click()
{
    const std::string first = txtHASnoPWfirst.text();
    const std::string last = txtHASnoPWlast.text();
    if (first.empty()) {
        MsgBox("Please Enter a First Name");
        return;
    }
    if (last.empty()) {
        MsgBox("Please Enter a Last Name");
        return;
    }
    if (!registerInDefaultClass(first, last, true)) return;
    StudentFirstLast = first + " " + last;
    txtHASnoPWfirst.setText("");
    txtHASnoPWlast.setText("");
    MsgBox("Your password is:" + StudentPW + "\r" + "Please write your password now in a safe location.");
    Hide();
    MENUFORM->NameLabel.setCaption(StudentFirstLast);
    MENUFORM->Show();
}

void LoginForm::cmdHasNoPWcancel_Click() { platform::End(); }

void LoginForm::cmdStandalone_Click()
{
    const std::string first = txtStandaloneFirst.text();
    const std::string last = txtStandaloneLast.text();
    if (first.empty() || last.empty()) {
        MsgBox("You must enter BOTH a First and Last name");
        return;
    }
    lblStandalone.setCaption("Please Wait While Your Grade Report Is Created");
    if (!registerInDefaultClass(first, last, false)) {
        lblStandalone.setCaption("Enter your first and last names to set up your personal grade report file.");
        return;
    }
    StudentFirstLast = first + " " + last;
    txtStandaloneFirst.setText("");
    txtStandaloneLast.setText("");
    Hide();
    MENUFORM->NameLabel.setCaption(StudentFirstLast);
    MENUFORM->Show();
}

void LoginForm::cmdCANCEL_Click()
{
    CLOSEdbVovevez();
    platform::End();
}

}  // namespace vovevez
