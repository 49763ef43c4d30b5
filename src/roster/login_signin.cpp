// The sign-in window's password page, the sign-in that every password completes, the
// no-password and stand-alone registrations, and the buttons that leave the window.
#include <algorithm>
#include <vector>

#include "core/shared_state.h"
#include "lesson/close_database.h"
#include "menu/menu_form.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/handlers.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"
#include "roster/grade_table_descriptions.h"
#include "roster/grade_table_owner.h"
#include "roster/login_form.h"
#include "roster/password_changes.h"
#include "roster/name_checks.h"
#include "roster/signed_in_identity.h"
#include "roster/textbook_code.h"

namespace vovevez {

using platform::FailureScope;
using platform::Mid;
using platform::MsgBox;

namespace {

struct GradeTableOwner {
    std::string fullName;
    // His row: the class code and member number that he signs in with.
    MemberRowKey row;
    // What is wrong with his grade table, and with the rows that keep its name and ID (each ""
    // when whole), see gradeTableDamage and gradeTableDescriptions.
    std::vector<std::string> damages;
};

// The member whose own grade table `table` is (gradeTableOfRow): the one whose row the member ID
// that it keeps names, or, when it keeps none, the one row of any class that names it. Nothing when
// the table is no member's grade table, or no row can be his; when rows name it but none is the
// table's own (several name it), `refusal` says which row names whose table. A grade table that a
// hand edit damaged, or whose name a hand edit left in a row of descriptions without a value, is
// still his: what it no longer stores, his row tells. `cnn` must be open.
std::optional<GradeTableOwner> gradeTableOwner(const std::string& table, std::string& refusal)
{
    if (!platform::Catalog(cnn).findTable(table) || !isGradeTable(table)) return std::nullopt;
    GradeTableDescriptions stored = gradeTableDescriptions(table);
    std::vector<std::string> damages = {gradeTableDamage(table), stored.nameDamage, stored.idDamage};
    std::optional<MemberRowKey> row;
    std::optional<ClassMember> member;
    if (const auto numbers = stored.memberID ? memberIDNumbers(*stored.memberID) : std::nullopt) {
        row = MemberRowKey{Mid(*stored.memberID, 3, 2), numbers->second};
    } else {
        for (ClassMember& naming : membersWithPassword(table)) {
            const MemberRowKey key{naming.classCode, naming.number};
            const RowGradeTable named = gradeTableOfRow(key, table);
            if (named.own()) {
                row = key;
                member = std::move(naming);
                break;
            }
            if (refusal.empty()) refusal = rowNamesTableWords(naming, named);
        }
    }
    // A kept member ID names its own row; without one, a row was taken only when the table is its.
    if (!row) return std::nullopt;
    refusal.clear();
    std::string fullName;
    if (stored.fullName) {
        fullName = std::move(*stored.fullName);
    } else {
        // His row in his class.
        if (!member) member = memberByNumbers(static_cast<int>(platform::Val(row->classCode)), row->number);
        if (member) fullName = member->first + " " + member->last;
    }
    return GradeTableOwner{std::move(fullName), *row, std::move(damages)};
}

// The member whose password is exactly `typed` (in any letter case) when no table has that name:
// his grade table is missing, as after a hand edit of the file. `cnn` must be open.
std::optional<GradeTableOwner> memberWithoutGradeTable(const std::string& typed)
{
    const std::optional<ClassMember> member = memberWithPassword(typed);
    if (!member || platform::UCase(member->password) != platform::UCase(typed)) return std::nullopt;
    const MemberRowKey row{member->classCode, member->number};
    if (gradeTableOfRow(row, typed).verdict != RowGradeTable::Verdict::Missing) return std::nullopt;
    return GradeTableOwner{member->first + " " + member->last, row, {gradeTableDamage(typed)}};
}

// The signed-in member's class and member codes, those of his row.
void takeCodesOf(const MemberRowKey& row)
{
    classCODE = row.classCode;
    studentCODE = memberNumberCode(row.number);
}

// The grade table that a password-change record leads to, for a typed text that names no table:
// the table still under the old password of the latest change to that text. Nothing when that
// password was replaced again by a later change, or when the table under the old password is no
// longer the grade table of the member the change was made for (its password was since given to
// somebody else). A record that the answer rests on (the latest change to the text, a later one
// that replaced it, the earlier ones back to the member ID; or, when no change led to the text, one
// that replaced it) and that holds a value its column cannot hold leads nowhere: what is wrong with
// it goes to `damage`. `cnn` must be open.
std::optional<std::string> gradeTableOfChangedPassword(const std::string& typed, std::string& damage)
{
    const std::vector<PasswordChange> changes = readPasswordChanges();
    const auto same = sameNameAnyCase;
    std::vector<const PasswordChange*> used;
    // The first record used that is not whole: the history of that member's passwords is not to
    // be trusted.
    const auto damaged = [&] {
        for (const PasswordChange* change : used) {
            if (change->whole) continue;
            damage = passwordChangeDamage(changes, *change);
            return true;
        }
        return false;
    };

    const PasswordChange* latest = latestChangeTo(changes, typed);
    if (!latest) {
        // A member ID that a change replaced.
        for (const PasswordChange& change : changes)
            if (same(change.oldPassword, typed)) used.push_back(&change);
        damaged();
        return std::nullopt;
    }
    used.push_back(latest);
    // A later change replaced this password.
    bool replaced = false;
    for (const PasswordChange& change : changes) {
        if (change.number > latest->number && same(change.oldPassword, typed)) {
            used.push_back(&change);
            replaced = true;
        }
    }
    if (replaced) {
        damaged();
        return std::nullopt;
    }
    // The member the change was made for: follow the earlier changes back to his first password,
    // his member ID.
    const std::string memberID = memberIDOfChange(changes, *latest, &used);
    if (damaged()) return std::nullopt;
    // The table under the old password must still be his own.
    const auto numbers = memberIDNumbers(memberID);
    if (!numbers || !gradeTableOfRow({Mid(memberID, 3, 2), numbers->second}, latest->oldPassword).own()) return std::nullopt;
    return latest->oldPassword;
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
    // An empty or blank master entry is none: the master sign-in is off.
    const std::string master = platform::setting(platform::kMasterEntry);
    if (!platform::Trim(master).empty() && typed == master) {
        std::optional<ClassMember> teacher;
        std::string classDamage;
        RowGradeTable named;
        if (!readClassDatabase([&] {
                openDBVovevez();
                teacher = defaultClassMember(1, &classDamage);
                if (teacher && !teacher->password.empty())
                    named = gradeTableOfRow({teacher->classCode, teacher->number}, teacher->password);
            }))
            return;
        // The master entry opens the teacher page, where a bad value in the default teacher's row
        // can be mended: it needs of his row only the name of his grade table. A value that its
        // column cannot hold elsewhere in his row is told and the page opens; a row that no longer
        // names his own grade table, or a bad row of his class in Classes, keeps it out.
        if (!classDamage.empty()) return refuseSignIn(classDamage);
        if (named.refused()) return refuseSignIn(rowNamesTableWords(*teacher, named));
        if (teacher && !teacher->damage.empty()) {
            if (!named.own()) return refuseSignIn(teacher->damage);
            tellClassDatabaseDamage({teacher->damage});
        }
        if (!teacher || teacher->password.empty()) {
            MsgBox("The default teacher (member 001 of the first class) is missing from the class database, so the "
                   "teacher page cannot be opened this way.");
            txtPassWord.setText("");
            txtPassWord.setFocus();
            return;
        }
        TeacherPW = teacher->password;
        teacherRow_ = MemberRowKey{teacher->classCode, teacher->number};
        showTEACHERpage();
        return;
    }
    if (typed.empty()) return;
    bool named = false;
    bool tableGone = false;
    std::optional<std::string> changed;
    std::string changeDamage;
    // A class database that cannot be read is told; the password stays typed for another try.
    const bool read = readClassDatabase([&] {
        TABLENAME = typed;
        reopenCnn();
        // The typed text is looked up as a name, literally and without regard to letter case.
        checkFORtable(TABLENAME);
        named = tableEXISTS;
        if (named) return;
        reopenCnn();
        TABLENAME = "NewPasswords";
        changed = gradeTableOfChangedPassword(typed, changeDamage);
        // A member whose grade table a hand edit dropped still signs in; the damage is told.
        if (!changed && changeDamage.empty()) tableGone = memberWithoutGradeTable(typed).has_value();
    });
    if (!read) return;
    if (!changeDamage.empty()) return refuseSignIn(changeDamage);
    if (named || tableGone) {
        TABLENAME = typed;
        PasswordIsOk();
        return;
    }
    if (!changed) {
        passwordIncorrect();
        return;
    }
    OldPW = *changed;
    TABLENAME = OldPW;
    PasswordIsOk();
}

void LoginForm::refuseSignIn(const std::string& damage)
{
    MsgBox(damagedClassDatabaseWords(damage));
    txtPassWord.setText("");
    txtPassWord.setFocus();
}

void LoginForm::PasswordIsOk()
{
    // Everything the sign-in reads is read before it is done: a class database that cannot be read
    // is told and leaves the signed-in member as he was.
    SignedInIdentity before;
    bool found = false;
    std::vector<std::string> damages;
    std::string refusal;
    const std::string table = TABLENAME;
    const bool read = readClassDatabase([&] {
        openDBVovevez();
        std::optional<GradeTableOwner> owner = gradeTableOwner(table, refusal);
        if (!owner && refusal.empty()) owner = memberWithoutGradeTable(table);
        if (!owner) return;
        found = true;
        StudentPW = table;
        StudentFirstLast = owner->fullName;
        takeCodesOf(owner->row);
        TextBookReading textbook = getTextBookCode();
        // His own row, which the sign-in reads whole, holds a value that its column cannot hold:
        // he is not let in with it. The other members are.
        if (textbook.memberRowDamaged) {
            refusal = std::move(textbook.damage);
            return;
        }
        damages = owner->damages;
        damages.push_back(textbook.damage);
        GetClassInfo();
    });
    if (!read) return;
    if (!refusal.empty()) return refuseSignIn(refusal);
    if (!found) {
        passwordIncorrect();
        return;
    }
    before.release();
    LOGIN.unload();
    tellClassDatabaseDamage(damages);
    // The teacher role is the stored member number 001, not how the typed text ends.
    if (studentCODE == "001") {
        TeacherPW = StudentPW;
        LoginForm& page = *LOGIN;
        page.teacherRow_ = MemberRowKey{classCODE, static_cast<std::int32_t>(platform::Val(studentCODE))};
        page.showTEACHERpage();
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
    // Kept only once read: the teacher page's grids show `rsCLASSES`.
    auto classRow = std::make_shared<platform::Recordset>();
    classRow->Open(cnn, "classes", platform::Where::equals("number", platform::Val(classCODE)));
    rsCLASSES = classRow;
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
    // The lessons run under the teacher's own member ID and name, with his own grade table: a name
    // that is no longer his is told and signs nobody in. A class database that cannot be read is
    // told. Either way the teacher page stays.
    std::optional<GradeTableOwner> owner;
    std::string refusal;
    if (!readClassDatabase([&] {
            openDBVovevez();
            // His own grade table, under its name now: a password changed on the teacher page
            // meanwhile renamed it.
            if (teacherRow_ && !(refusal = followOwnGradeTable(*teacherRow_, TeacherPW)).empty()) return;
            std::string notHis;
            owner = gradeTableOwner(TeacherPW, notHis);
            if (!owner && notHis.empty()) owner = memberWithoutGradeTable(TeacherPW);
        }))
        return;
    if (!refusal.empty()) return void(MsgBox(damagedClassDatabaseWords(refusal)));
    StudentPW = TeacherPW;
    if (owner) {
        StudentFirstLast = owner->fullName;
        takeCodesOf(owner->row);
        tellClassDatabaseDamage(owner->damages);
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
    // The same names are refused here as on the teacher's pages, before anything is written.
    for (const auto& [name, kind] : {std::pair{first, NameKind::FirstName}, std::pair{last, NameKind::LastName}}) {
        const std::string refused = refusedName(platform::Trim(name), kind);
        if (!refused.empty()) {
            MsgBox(refused);
            return false;
        }
    }
    TABLENAME = kDefaultClassName;
    classCODE = "01";
    txtSTUDENTfirst.setText(first);
    txtSTUDENTlast.setText(last);
    switch (registerStudentWithGrades(first, last, checkDuplicate)) {
    case Enrolment::Registered: return true;
    case Enrolment::AlreadyRegistered: MsgBox(first + " " + last + " already is registered !!!"); return false;
    case Enrolment::NoNumberLeft:
        MsgBox("No more members can be registered in " + std::string(kDefaultClassName) +
               ": the member numbers have reached 999.");
        return false;
    case Enrolment::Failed: return false;
    }
    return false;
}

void LoginForm::cmdHASnoPWEnter_Click()
{
    const std::string first = txtHASnoPWfirst.text();
    const std::string last = txtHASnoPWlast.text();
    // Blanks alone are no name.
    if (isBlankName(first)) {
        MsgBox("Please Enter a First Name");
        return;
    }
    if (isBlankName(last)) {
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
    if (isBlankName(first) || isBlankName(last)) {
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
