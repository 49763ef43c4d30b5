// The teacher page of the sign-in window: the class and member grids, the teacher's menu, the
// create-a-class and register-a-student pages, and the member actions (grades, names, password,
// delete). What the teacher chooses here never becomes the signed-in member: every handler
// leaves the sign-in identity as it found it, and the chosen member lives in `SelectedPW`.
#include <algorithm>
#include <cctype>
#include <optional>

#include "core/shared_state.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/handlers.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"
#include "roster/grade_summaries.h"
#include "roster/grade_table_descriptions.h"
#include "roster/grade_table_owner.h"
#include "roster/grades_form.h"
#include "roster/login_form.h"
#include "roster/name_checks.h"
#include "roster/password_changes.h"
#include "roster/roster_views.h"
#include "roster/signed_in_identity.h"

namespace vovevez {

using platform::CStr;
using platform::Len;
using platform::Mid;
using platform::MsgBox;
using platform::MsgReply;
using platform::MsgStyle;
using platform::RTrim;
using platform::Trim;
using platform::UCase;

namespace {

const char* const kClickOnAClass = "Click On A Class";

// A class number as a class code: two digits.
std::string classCodeText(const std::string& number)
{
    std::string code = Trim(number);
    if (Len(code) == 1) code = "0" + code;
    return code;
}

// The classes grid as the class operations bind and fit it.
class ClassesGridView : public ClassesGrid {
public:
    explicit ClassesGridView(platform::DataGrid& grid) : grid_(grid) {}
    void bind(std::shared_ptr<platform::Recordset> rows) override { grid_.bind(std::move(rows)); }
    void setColumnWidth(int col, double twips) override
    {
        if (col < grid_.cols()) grid_.setColWidth(col, twips);
    }
    void Refresh() override { grid_.Refresh(); }

private:
    platform::DataGrid& grid_;
};

// The rows of a member table, read afresh; a row that holds a value its column cannot hold is told.
// nullptr when the class database cannot be read, or when `classNumber` is given and that
// class's row in Classes does not open the table for the teacher page (memberTableOfClassRow: the
// user has been told): a class is listed only by a row that names it for certain.
std::shared_ptr<platform::Recordset> readMemberList(const std::string& table,
                                                    std::optional<double> classNumber = std::nullopt)
{
    auto members = std::make_shared<platform::Recordset>();
    std::string classDamage;
    if (!readClassDatabase([&] {
            openDBVovevez();
            std::string opened = table;
            if (classNumber) {
                const std::optional<ClassMemberTable> row = memberTableOfClass(*classNumber);
                // A row gone since the grid was read lists nothing.
                if (!row) {
                    members.reset();
                    return;
                }
                classDamage = row->damage;
                opened = row->table;
            }
            if (classDamage.empty()) members->Open(cnn, opened);
        }))
        return nullptr;
    if (!members) return nullptr;
    if (!classDamage.empty()) {
        tellClassDatabaseDamage({classDamage});
        return nullptr;
    }
    tellClassDatabaseDamage(memberRowDamages(table, *members));
    return members;
}

}  // namespace

void LoginForm::wireTeacherPage()
{
    DGclasses.onMouseDown("DGclasses_MouseDown", [this](int button, int shift, double x, double y) {
        if (DGclasses.isHeading(y))
            DGclasses_HeadClick(DGclasses.colAt(x));
        else
            DGclasses_MouseDown(button, shift, x, y);
    });
    dgCLASSLIST.onMouseDown("Dgclasslist_MouseDown", [this](int button, int shift, double x, double y) {
        if (dgCLASSLIST.isHeading(y))
            dgCLASSLIST_HeadClick(dgCLASSLIST.colAt(x));
        else
            Dgclasslist_MouseDown(button, shift, x, y);
    });
    dgCLASSLIST.onGotFocus("dgCLASSLIST_GotFocus", [this] { dgCLASSLIST_GotFocus(); });
    cmdCreateaCLASS.onClick("cmdCreateAClass_Click", [this] { cmdCreateAClass_Click(); });
    cmdCREATEclass.onClick("cmdCREATEclass_Click", [this] { cmdCREATEclass_Click(); });
    CmdRegisteraStudent.onClick("cmdRegisterAStudent_Click", [this] { cmdRegisterAStudent_Click(); });
    cmdFINISHreg.onClick("cmdFINISHreg_Click", [this] { cmdFINISHreg_Click(); });
    cmdDeleteStudent.onClick("cmdDeleteStudent_Click", [this] { cmdDeleteStudent_Click(); });
    cmdSeeGrades.onClick("cmdSeeGrades_Click", [this] { cmdSeeGrades_Click(); });
    ChangeFirstName.onClick("ChangeFirstName_Click", [this] { ChangeFirstName_Click(); });
    ChangeLastName.onClick("ChangeLastName_Click", [this] { ChangeLastName_Click(); });
    ChangePW.onClick("ChangePW_Click", [this] { ChangePW_Click(); });
    cmdPrintClasses.onClick("cmdPrintClasses_Click", [this] { cmdPrintClasses_Click(); });
    cmdPrintdgClassList.onClick("cmdPrintdgClassList_Click", [this] { cmdPrintdgClassList_Click(); });

    // Checks of the name boxes when the focus leaves them, prompts when it arrives.
    const struct {
        platform::TextBox& box;
        const char* validate;
        NameKind kind;
        int maxLength;
    } checked[] = {
        {txtteacherTHECLASS, "txtteacherTHECLASS_Validate", NameKind::ClassName, kClassNameMax},
        {txtTEACHERfirst, "txtTEACHERfirst_Validate", NameKind::FirstName, kFirstNameMax},
        {txtTeacherLast, "txtTEACHERlast_Validate", NameKind::LastName, kLastNameMax},
        {txtSTUDENTfirst, "txtstudentfirst_Validate", NameKind::FirstName, kFirstNameMax},
        {txtSTUDENTlast, "txtstudentLAST_Validate", NameKind::LastName, kLastNameMax},
    };
    for (const auto& c : checked) {
        platform::TextBox* box = &c.box;
        // A box takes no more characters than the database keeps of its name.
        box->setMaxLength(c.maxLength);
        const NameKind kind = c.kind;
        box->onValidate(c.validate, [box, kind](bool& cancel) {
            const std::string text = Trim(box->text());
            if (kind == NameKind::ClassName && text.find(' ') != std::string::npos) {
                MsgBox("No spaces allowed in class name !");
                cancel = true;
            }
            if (text.empty()) return;
            const std::string refused = refusedName(text, kind);
            if (!refused.empty()) {
                MsgBox(refused);
                cancel = true;
            }
        });
    }
    const struct {
        platform::TextBox& box;
        const char* handler;
    } capitalising[] = {
        {txtTEACHERfirst, "txtTEACHERfirst_LostFocus"},
        {txtTeacherLast, "txtTEACHERlast_LostFocus"},
        {txtSTUDENTfirst, "txtstudentfirst_LostFocus"},
        {txtSTUDENTlast, "txtSTUDENTlast_LostFocus"},
    };
    for (const auto& c : capitalising) {
        platform::TextBox* box = &c.box;
        box->onLostFocus(c.handler, [box] {
            v = box->text();
            box->setText(capitalised(v));
        });
    }
    txtTEACHERfirst.onGotFocus("txtTEACHERfirst_GotFocus", [this] {
        if (txtteacherTHECLASS.text().empty()) {
            MsgBox("Please type Class Name.");
            txtteacherTHECLASS.setFocus();
        }
    });
    txtTeacherLast.onGotFocus("txtTEACHERlast_GotFocus", [this] {
        if (txtteacherTHECLASS.text().empty()) {
            MsgBox("Please type Class Name.");
            txtteacherTHECLASS.setFocus();
        } else if (txtTEACHERfirst.text().empty()) {
            MsgBox("Please enter Teacher's First Name.");
            txtTEACHERfirst.setFocus();
        }
    });
    txtSTUDENTfirst.onGotFocus("txtSTUDENTfirst_GotFocus", [this] {
        if (FrameSTUDENT.isVisible() && txtStudentTHECLASS.text() == kClickOnAClass) MsgBox("Please Click On A Class Name.");
    });
    txtSTUDENTlast.onGotFocus("txtSTUDENTlast_GotFocus", [this] {
        if (!FrameSTUDENT.isVisible()) return;
        if (txtStudentTHECLASS.text() == kClickOnAClass)
            MsgBox("Please Click On A Class Name.");
        else if (txtSTUDENTfirst.text().empty())
            MsgBox("Please Type The Student's First Name.");
    });
    cmdCCcancel.onClick("cmdCCcancel_Click", [this] { cmdCCcancel_Click(); });
    cmdRScancel.onClick("cmdRScancel_Click", [this] { cmdRScancel_Click(); });

    classesView_ = std::make_unique<ClassesGridView>(DGclasses);
    ClassesGrid* grid = classesView_.get();
    rosterViews().classesGrid = [grid] { return grid; };
}

void LoginForm::showTEACHERpage()
{
    SignedInIdentity keep;
    vovevezCD.setVisible(false);
    TASK = "";
    HIDEALL();
    FrameMENU.setVisible(true);
    FrameMENU.setTop(StudentDecision.top() + StudentDecision.height());
    FrameMENU.setLeft(DGclasses.left() + DGclasses.width());
    DGclasses.setVisible(true);
    dgCLASSLIST.setVisible(true);
    // Classes that cannot be read are told; the page opens with the grids as they were.
    if (SHOWtheCLASSES()) {
        adjustdgclassesWIDTH();
        showFIRSTclassLIST();
    }
    CmdRegisteraStudent.setVisible(true);
    cmdCreateaCLASS.setVisible(true);
    Show();
}

void LoginForm::showFIRSTclassLIST()
{
    if (AmtClassesinDB == 0) return;
    auto classes = std::make_shared<platform::Recordset>();
    // A class whose row the teacher page does not open (a value that its column cannot hold, a name
    // of no member table, a member table that another row names too) was told when the classes
    // were read; it is not chosen here.
    std::vector<std::string> damagedNumbers;
    if (!readClassDatabase([&classes, &damagedNumbers] {
            if (!cnn || !cnn->isOpen()) openDBVovevez();
            classes->Open(cnn, "Classes");
            const std::vector<RowValues> rows = everyRowValues(*classes);
            for (const RowValues& row : rows)
                if (!memberTableOfClassRow(row, rows).opensForTeacher()) damagedNumbers.push_back(row.value("NUMber")->str());
        }))
        return;
    rsCLASSES = classes;
    DGclasses.bind(rsCLASSES);
    // The class the teacher chose stays chosen; the first class is chosen only when he has not
    // chosen one yet, or his class is gone.
    int row = -1;
    for (int r = 0; r < DGclasses.dataRowCount(); ++r) {
        if (std::find(damagedNumbers.begin(), damagedNumbers.end(), DGclasses.cellText(r, 3)) != damagedNumbers.end())
            continue;
        if (row < 0 || (!chosenClass_.empty() && DGclasses.cellText(r, 0) == chosenClass_)) row = r;
    }
    if (row >= 0) chooseClass(row);
}

MemberRowKey LoginForm::chosenRow() const { return {classCodeText(txtCLASSID.text()), selectedNumber_}; }

bool LoginForm::openChosenMember(platform::Recordset& member)
{
    member.Open(cnn, RTrim(txtteacherTHECLASS.text()), platform::Where::equals("NUMber", selectedNumber_),
                platform::LockType::Pessimistic);
    return !member.isEOF() && RTrim(member.Fields("Password").str()) == RTrim(SelectedPW);
}

std::string LoginForm::chosenClassName() const { return RTrim(txtteacherTHECLASS.text()); }

std::string LoginForm::chosenClassTeacher() const { return txtTEACHERfirst.text() + " " + txtTeacherLast.text(); }

bool LoginForm::chooseClass(int row)
{
    std::shared_ptr<platform::Recordset> members =
        readMemberList(DGclasses.cellText(row, 0), platform::Val(DGclasses.cellText(row, 3)));
    if (!members) return false;
    DGclasses.setCurrentRow(row);
    chosenClass_ = DGclasses.cellText(row, 0);
    txtteacherTHECLASS.setText(DGclasses.cellText(row, 0));
    txtTEACHERfirst.setText(DGclasses.cellText(row, 1));
    txtTeacherLast.setText(DGclasses.cellText(row, 2));
    classCODE = classCodeText(DGclasses.cellText(row, 3));
    txtCLASSID.setText(classCODE);
    grades->TeacherName.setCaption(txtTEACHERfirst.text() + " " + txtTeacherLast.text());
    grades->Class.setCaption(txtteacherTHECLASS.text());
    classCODE = txtCLASSID.text();
    TABLENAME = txtteacherTHECLASS.text();
    listMembers(std::move(members));
    ADJUSTdgClassListwidth();
    TABLENAME = txtteacherTHECLASS.text();
    return true;
}

bool LoginForm::POPULATEdgCLASSLIST()
{
    classCODE = txtCLASSID.text();
    TABLENAME = txtteacherTHECLASS.text();
    std::shared_ptr<platform::Recordset> members = readMemberList(TABLENAME);
    if (!members) return false;
    listMembers(std::move(members));
    return true;
}

void LoginForm::listMembers(std::shared_ptr<platform::Recordset> members)
{
    rsCLASSLIST = std::move(members);
    DGclasses.bind(rsCLASSES);
    dgCLASSLIST.bind(rsCLASSLIST);
    // A class without members shows an empty grid.
    AmtStudentsInClass = static_cast<std::int16_t>(rsCLASSLIST->RecordCount());
    if (AmtStudentsInClass > 0) rsCLASSLIST->MoveFirst();
}

void LoginForm::relistMembers()
{
    if (!POPULATEdgCLASSLIST()) return;
    ADJUSTdgClassListwidth();
    DGclasses.Refresh();
    dgCLASSLIST.Refresh();
}

void LoginForm::fitGrid(platform::DataGrid& grid, int rows)
{
    for (int c = 0; c < grid.cols(); ++c) grid.setColWidth(c, 0);
    // Whole twips, whatever the number of rows.
    grid.setHeight((rows + 3) * 250.0);
    picTEXTwidth.FontName = "MS Sans Serif";
    picTEXTwidth.FontSize = 8;
    picTEXTwidth.FontBold = false;
    for (int c = 0; c < grid.columnCount(); ++c) {
        for (int r = 0; r < rows && r < grid.dataRowCount(); ++r) {
            txtWIDTH = static_cast<float>(picTEXTwidth.TextWidth(grid.cellText(r, c)));
            if (grid.colWidth(c) < txtWIDTH) grid.setColWidth(c, txtWIDTH + 300);
        }
        // A column that shows data is at least as wide as its heading, which would otherwise be
        // cut ("NUM" for "NUMber" over one-digit numbers).
        txtWIDTH = static_cast<float>(picTEXTwidth.TextWidth(grid.dataField(c)));
        if (grid.colWidth(c) > 0 && grid.colWidth(c) < txtWIDTH + 300) grid.setColWidth(c, txtWIDTH + 300);
    }
    double width = 0;
    for (int c = 0; c < grid.cols(); ++c) width += platform::roundHalfEven(grid.colWidth(c));
    grid.setWidth(width + 500);
}

void LoginForm::adjustdgclassesWIDTH()
{
    AmtClassesinDB = rsCLASSES && rsCLASSES->isOpen() ? static_cast<std::int16_t>(rsCLASSES->RecordCount()) : 0;
    if (AmtClassesinDB == 0) return;
    fitGrid(DGclasses, AmtClassesinDB);
}

void LoginForm::ADJUSTdgClassListwidth()
{
    if (AmtStudentsInClass == 0) {
        dgCLASSLIST.setHeight(750);
        for (int c = 0; c < dgCLASSLIST.cols(); ++c) dgCLASSLIST.setColWidth(c, 0);
        dgCLASSLIST.setWidth(500);
        return;
    }
    fitGrid(dgCLASSLIST, AmtStudentsInClass);
}

void LoginForm::sortGrid(platform::DataGrid& grid, RememberedSort& sort, int col)
{
    if (col < 0 || col >= grid.columnCount()) return;
    const std::string field = grid.dataField(col);
    if (field != sort.field) {
        grid.sortBy(field, false);
        sort.ascending = true;
    } else if (sort.ascending) {
        grid.sortBy(field, true);
        sort.ascending = false;
    } else {
        grid.sortBy(field, false);
        sort.ascending = true;
    }
    sort.field = field;
}

void LoginForm::DGclasses_HeadClick(int col) { sortGrid(DGclasses, classesSort_, col); }

void LoginForm::dgCLASSLIST_HeadClick(int col) { sortGrid(dgCLASSLIST, membersSort_, col); }

void LoginForm::DGclasses_MouseDown(int, int, double, double y)
{
    SignedInIdentity keep;
    StudentDecision.setVisible(false);
    if (TASK == "createclass") return;
    const int row = DGclasses.dataRowAt(y);
    if (row < 0) return;
    // The class is the one shown under the pointer, in the grid's current order; a class whose
    // members cannot be read is not chosen, so a student is never registered with another
    // class's code.
    if (!chooseClass(row)) return;
    txtStudentTHECLASS.setText(DGclasses.cellText(row, 0));
}

void LoginForm::Dgclasslist_MouseDown(int, int, double, double y)
{
    CHapLIST = 1;
    const int row = dgCLASSLIST.dataRowAt(y);
    if (row >= 0) {
        dgCLASSLIST.setCurrentRow(row);
        SelectedPW = dgCLASSLIST.cellText(row, 0);
        selectedNumber_ = static_cast<std::int32_t>(platform::Val(dgCLASSLIST.cellText(row, 1)));
        txtSTUDENTfirst.setText(dgCLASSLIST.cellText(row, 2));
        txtSTUDENTlast.setText(dgCLASSLIST.cellText(row, 3));
        SelectedFirstLast = txtSTUDENTfirst.text() + " " + txtSTUDENTlast.text();
    }
    // The member actions act on the chosen member, so they are offered only while he is one of
    // the members listed: not before a member was chosen, nor while the list shows nobody (a
    // list that could not be read) or another class, nor for a member deleted or renamed since.
    StudentDecision.setVisible(memberListed(SelectedPW));
}

bool LoginForm::memberListed(const std::string& memberID) const
{
    if (memberID.empty()) return false;
    for (int r = 0; r < dgCLASSLIST.dataRowCount(); ++r)
        if (dgCLASSLIST.cellText(r, 0) == memberID) return true;
    return false;
}

void LoginForm::dgCLASSLIST_GotFocus() { setZOrder(1); }

void LoginForm::cmdCCcancel_Click()
{
    TASK = "";
    cmdRScancel_Click();
}

void LoginForm::cmdRScancel_Click()
{
    SignedInIdentity keep;
    HIDEALL();
    FrameMENU.setVisible(true);
    DGclasses.setVisible(true);
    dgCLASSLIST.setVisible(true);
    if (!SHOWtheCLASSES()) return;
    adjustdgclassesWIDTH();
    showFIRSTclassLIST();
}

void LoginForm::cmdCreateAClass_Click()
{
    SignedInIdentity keep;
    StudentDecision.setVisible(false);
    TASK = "createclass";
    HIDEALL();
    frameTeacher.move(4600, 240);
    frameTeacher.setVisible(true);
    SHOWtheCLASSES();
    adjustdgclassesWIDTH();
    DGclasses.setVisible(true);
    for (platform::Control* control : std::initializer_list<platform::Control*>{
             &txtteacherTHECLASS, &txtTEACHERfirst, &txtTeacherLast, &lblstudentTHECLASS, &lblTeacherFirst,
             &lblTeacherLast, &cmdCREATEclass})
        control->setVisible(true);
    txtteacherTHECLASS.setText("");
    txtTEACHERfirst.setText("");
    txtTeacherLast.setText("");
    txtteacherTHECLASS.setFocus();
    txtStudentTHECLASS.setText("");
}

void LoginForm::cmdCREATEclass_Click()
{
    SignedInIdentity keep;
    const std::string className = txtteacherTHECLASS.text();
    const std::string first = txtTEACHERfirst.text();
    const std::string last = txtTeacherLast.text();
    // Blanks alone are no name.
    if (className.empty()) return void(MsgBox("Class Name is missing !"));
    if (isBlankName(first)) return void(MsgBox("Teacher First Name is missing !"));
    if (isBlankName(last)) return void(MsgBox("Teacher Last Name is missing !"));
    if (className.find(' ') != std::string::npos)
        return void(MsgBox(className + " is not valid.  Class name can NOT contain a space !"));
    // Every refusal comes before anything is written, so it uses up no class number.
    const struct {
        const std::string& text;
        NameKind kind;
    } names[] = {{className, NameKind::ClassName}, {first, NameKind::FirstName}, {last, NameKind::LastName}};
    for (const auto& name : names) {
        const std::string refused = refusedName(name.text, name.kind);
        if (!refused.empty()) return void(MsgBox(refused));
    }
    bool taken = false;
    const bool read = readClassDatabase([&] {
        reopenCnn();
        TABLENAME = className;
        checkFORtable(TABLENAME);
        // An index of the file takes a name as a table would.
        taken = tableEXISTS || platform::Catalog(cnn).nameInUse(TABLENAME);
    });
    if (!read) return;
    if (taken) return void(MsgBox(TABLENAME + " already exists !"));

    switch (createClassWithTeacher()) {
    case ClassCreation::Created: break;
    case ClassCreation::NoClassNumberLeft:
        return void(MsgBox("No more classes can be created: the class numbers have reached 99."));
    case ClassCreation::Failed: return;
    }
    // Said only once the whole class is written.
    TABLENAME = className;
    MsgBox("Class " + TABLENAME + " created ! !");
    SHOWtheCLASSES();
    adjustdgclassesWIDTH();
    txtteacherTHECLASS.setText("");
    txtTEACHERfirst.setText("");
    txtTeacherLast.setText("");
    DGclasses.Refresh();
    dgCLASSLIST.Refresh();
}

void LoginForm::cmdRegisterAStudent_Click()
{
    SignedInIdentity keep;
    StudentDecision.setVisible(false);
    TASK = "regstudent";
    HIDEALL();
    FrameSTUDENT.move(4600, 240);
    FrameSTUDENT.setVisible(true);
    txtStudentTHECLASS.setText(kClickOnAClass);
    txtStudentTHECLASS.setEnabled(false);
    SHOWtheCLASSES();
    adjustdgclassesWIDTH();
    DGclasses.setVisible(true);
    dgCLASSLIST.setVisible(true);
    for (platform::Control* control : std::initializer_list<platform::Control*>{
             &txtStudentTHECLASS, &txtSTUDENTfirst, &txtSTUDENTlast, &lblTeacherTHECLASS, &lblSTUDENTfirst,
             &LBLstudentLAST, &cmdFINISHreg})
        control->setVisible(true);
    txtCLASSID.setText("");
    txtSTUDENTfirst.setText("");
    txtSTUDENTlast.setText("");
}

void LoginForm::cmdFINISHreg_Click()
{
    SignedInIdentity keep;
    TABLENAME = Trim(txtStudentTHECLASS.text());
    const std::string first = txtSTUDENTfirst.text();
    const std::string last = txtSTUDENTlast.text();
    if (TABLENAME.empty() || TABLENAME == kClickOnAClass) return void(MsgBox(" Select a Class from the list !"));
    if (isBlankName(first)) return void(MsgBox("Student First Name is missing !"));
    if (isBlankName(last)) return void(MsgBox("Student Last Name is missing !"));
    for (const auto& [name, kind] : {std::pair{first, NameKind::FirstName}, std::pair{last, NameKind::LastName}}) {
        const std::string refused = refusedName(name, kind);
        if (!refused.empty()) return void(MsgBox(refused));
    }
    classCODE = txtCLASSID.text();
    const std::string classTable = TABLENAME;
    // The class chosen is registered into only while its row opens its member list: a row damaged
    // since, or a member table that another class row names too, is told and takes nobody.
    std::string classDamage;
    if (!readClassDatabase([&] {
            reopenCnn();
            const std::optional<ClassMemberTable> row = memberTableOfClass(platform::Val(classCODE));
            if (!row)
                classDamage = "the table Classes has no row for the class " + classTable;
            else if (!row->opensForTeacher())
                classDamage = row->damage;
            else if (!sameNameAnyCase(row->table, classTable))
                classDamage = "the table Classes names another member table for class " + classCODE + " than " + classTable;
        }))
        return;
    if (!classDamage.empty()) return void(MsgBox(damagedClassDatabaseWords(classDamage)));
    TABLENAME = classTable;
    switch (registerStudentWithGrades(first, last, true)) {
    case Enrolment::Registered: break;
    case Enrolment::AlreadyRegistered: return void(MsgBox(first + " " + last + " already is registered !!!"));
    case Enrolment::NoNumberLeft:
        return void(MsgBox("No more members can be registered in " + classTable + ": the member numbers have reached 999."));
    case Enrolment::Failed: return;
    }
    MsgBox(first + " " + last + " registered ! !");
    txtSTUDENTfirst.setText("");
    txtSTUDENTlast.setText("");
    relistMembers();
}

void LoginForm::cmdDeleteStudent_Click()
{
    SignedInIdentity keep;
    const std::string id = SelectedPW;
    const std::string first = txtSTUDENTfirst.text();
    const std::string last = txtSTUDENTlast.text();
    const MemberRowKey chosen = chosenRow();
    TABLENAME = RTrim(txtteacherTHECLASS.text());
    // The default teacher (member 001 of class 01) is whom the master entry signs in as; without
    // him it would open nothing.
    if (chosen.classCode == "01" && chosen.number == 1) {
        MsgBox(id + " " + first + " " + last + " is the default teacher, whom the master entry signs in as: he cannot be deleted.");
        StudentDecision.setVisible(false);
        return;
    }
    const MsgReply answer = MsgBox("Delete " + id + " " + first + " " + last + " of class " + TABLENAME + "\r" + " Press Yes or No!",
                                   MsgStyle::YesNoCancel | MsgStyle::Exclamation, "Delete this record?");
    if (answer != MsgReply::Yes) return;
    bool found = false, deleted = false;
    std::string refusal;
    // The member row and his grade table go together, and only his own grade table goes.
    const bool written = withClassDatabase([&] {
        platform::Recordset row;
        if (!openChosenMember(row)) return;
        found = true;
        const RowGradeTable named = gradeTableOfRow(chosen, id);
        if (named.refused()) {
            refusal = rowNamesTableWords(chosen, named);
            return;
        }
        if (!named.own()) return;
        // A row of descriptions that a hand edit left without a value where his ID was kept is told.
        const GradeTableDescriptions stored = gradeTableDescriptions(id);
        if (!stored.idDamage.empty()) raiseDamagedClassDatabase(stored.idDamage);
        row.Delete();
        platform::Catalog(cnn).dropTable(id);
        deleted = true;
    });
    StudentDecision.setVisible(false);
    if (!written || !found) return;
    if (!refusal.empty()) return void(MsgBox(damagedClassDatabaseWords(refusal)));
    if (!deleted) return void(MsgBox("table NOT found !!!"));
    MsgBox(id + " " + first + " " + last + " has been deleted !!!");
    relistMembers();
}

void LoginForm::cmdSeeGrades_Click()
{
    SignedInIdentity keep;
    // The sheet names the member's own class and its teacher, whoever is signed in.
    showGradesOf({SelectedPW, SelectedFirstLast, chosenClassName(), chosenClassTeacher(), chosenRow()});
}

void LoginForm::ChangeFirstName_Click() { changeName(true); }

void LoginForm::ChangeLastName_Click() { changeName(false); }

void LoginForm::changeName(bool firstName)
{
    SignedInIdentity keep;
    platform::TextBox& box = firstName ? txtSTUDENTfirst : txtSTUDENTlast;
    const std::string answer =
        platform::InputBox("Change  " + std::string(" ") + box.text() + " of class " + chosenClassName() + " to:", "");
    if (answer.empty()) return;
    if (isBlankName(answer)) return void(MsgBox("A name cannot be only blanks."));
    const std::string refused = refusedName(answer, firstName ? NameKind::FirstName : NameKind::LastName);
    if (!refused.empty()) return void(MsgBox(refused));
    TABLENAME = RTrim(txtteacherTHECLASS.text());
    const std::string newFirst = firstName ? answer : txtSTUDENTfirst.text();
    const std::string newLast = firstName ? txtSTUDENTlast.text() : answer;
    bool found = false;
    std::string refusal;
    // The member row and his grade table's description change together, and only when the table
    // is his own.
    const bool written = withClassDatabase([&] {
        platform::Recordset member;
        if (!openChosenMember(member)) return;
        found = true;
        const RowGradeTable named = gradeTableOfRow(chosenRow(), SelectedPW);
        if (named.refused()) {
            refusal = rowNamesTableWords(chosenRow(), named);
            return;
        }
        requireWholeMemberRow(TABLENAME, member, {{"First", newFirst}, {"Last", newLast}});
        member.setField("first", newFirst);
        member.setField("Last", newLast);
        member.Update();
        member.Close();
        platform::Catalog(cnn).setColumnDescription(SelectedPW, "Chapter", newFirst + " " + newLast);
    });
    if (!written || !found) return;
    if (!refusal.empty()) {
        StudentDecision.setVisible(false);
        return void(MsgBox(damagedClassDatabaseWords(refusal)));
    }
    box.setText(answer);
    SelectedFirstLast = txtSTUDENTfirst.text() + " " + txtSTUDENTlast.text();
    MsgBox(std::string(firstName ? "First" : "Last") + " Name has been changed to " + box.text());
    relistMembers();
    StudentDecision.setVisible(false);
}

void LoginForm::ChangePW_Click()
{
    SignedInIdentity keep;
    const std::string first = txtSTUDENTfirst.text();
    const std::string last = txtSTUDENTlast.text();
    const std::string prompt = "Change  " + std::string(" ") + first + " " + last + "'s password (class " +
                               chosenClassName() + ")" + "\r" + "from " + SelectedPW + " to:";
    NewPW = platform::InputBox(prompt, "");
    if (NewPW.empty()) return;
    // A password is also the name of the member's grade table: it keeps the member ID's shape
    // and may name no other table.
    if (!hasMemberIdShape(NewPW)) return void(MsgBox(NewPW + " is not a valid password: type two letters and five digits."));
    // What is wrong with a record of an earlier change to the same password, as it is read.
    std::string changeDamage;
    const auto used = [&changeDamage] {
        platform::Recordset earlier;
        earlier.Open(cnn, "NewPasswords", platform::Where::equals("NewPassword", NewPW));
        const bool recorded = !earlier.isEOF();
        bool whole = true;
        for (; !earlier.isEOF(); earlier.MoveNext()) whole = whole && passwordChangeRowDamage(rowValues(earlier), "").empty();
        earlier.Close();
        if (!whole) {
            const std::vector<PasswordChange> changes = readPasswordChanges();
            for (const PasswordChange& change : changes) {
                if (change.whole || UCase(RTrim(change.newPassword)) != UCase(RTrim(NewPW))) continue;
                changeDamage = passwordChangeDamage(changes, change);
                break;
            }
        }
        return recorded || platform::Catalog(cnn).nameInUse(NewPW);
    };
    bool taken = false;
    if (!readClassDatabase([&] {
            reopenCnn();
            TABLENAME = "NewPasswords";
            taken = used();
        }))
        return;
    tellClassDatabaseDamage({changeDamage});
    if (taken) return void(MsgBox(NewPW + " already is being used !!!"));
    if (MsgBox(prompt + NewPW + "\r" + " Press Yes or No!", MsgStyle::YesNoCancel | MsgStyle::Exclamation) !=
        MsgReply::Yes)
        return;

    TABLENAME = RTrim(txtteacherTHECLASS.text());
    enum class Outcome { NoMember, NoGradeTable, NotHis, TakenMeanwhile, Changed } outcome = Outcome::NoMember;
    std::string refusal;
    // The record of the change, the member's password and his grade table's name change together,
    // and only for his own grade table.
    const bool written = withClassDatabase([&] {
        platform::Recordset member;
        if (!openChosenMember(member)) return;
        const RowGradeTable named = gradeTableOfRow(chosenRow(), SelectedPW);
        if (named.refused()) {
            refusal = rowNamesTableWords(chosenRow(), named);
            outcome = Outcome::NotHis;
            return;
        }
        requireWholeMemberRow(TABLENAME, member, {{"Password", NewPW}});
        platform::Catalog catalog(cnn);
        if (!named.own()) {
            outcome = Outcome::NoGradeTable;
            return;
        }
        // Another copy may have given the password while the question was open.
        if (used()) {
            outcome = Outcome::TakenMeanwhile;
            return;
        }
        platform::Recordset change;
        change.Open(cnn, "NewPasswords", platform::Where::equals("NUMber", -1), platform::LockType::Pessimistic);
        change.AddNew();
        change.setField("NewPassword", NewPW);
        change.setField("OldPassword", SelectedPW);
        change.setField("Comments", platform::DateText(platform::Now()));
        change.Update();
        change.Close();
        member.setField("Password", NewPW);
        member.Update();
        member.Close();
        catalog.renameTable(SelectedPW, NewPW);
        outcome = Outcome::Changed;
    });
    StudentDecision.setVisible(false);
    if (!written) return;
    switch (outcome) {
    case Outcome::NoMember: return;
    case Outcome::NoGradeTable: return void(MsgBox("table NOT found !!!"));
    case Outcome::NotHis: return void(MsgBox(damagedClassDatabaseWords(refusal)));
    case Outcome::TakenMeanwhile: return void(MsgBox(NewPW + " already is being used !!!"));
    case Outcome::Changed: break;
    }
    MsgBox(SelectedPW + " " + first + " " + last + " has been changed to " + NewPW);
    relistMembers();
}

}  // namespace vovevez
