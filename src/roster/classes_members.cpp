#include "roster/classes_members.h"

#include "core/shared_state.h"
#include "platform/database.h"
#include "roster/class_database.h"
#include "roster/roster_views.h"

namespace vovevez {

using platform::CLng;
using platform::CStr;
using platform::Left;
using platform::Len;
using platform::LockType;
using platform::Recordset;
using platform::Where;

namespace {

// The password a member row carries only while it is being added; a row that still has it was
// left by an interrupted addition.
const char* const kTemporaryPassword = "vonaJX";

struct NewMember {
    std::string number;  // three digits
    std::string id;
};

// Adds a member to the member table `TABLENAME` and gives him his member ID.
NewMember addMember(const std::string& first, const std::string& last)
{
    reopenCnn();
    rs = std::make_shared<Recordset>();
    rs->Open(cnn, TABLENAME, Where::equals("password", kTemporaryPassword), LockType::Pessimistic);
    if (!rs->isEOF()) rs->Delete();

    rs->AddNew();
    rs->setField("Password", kTemporaryPassword);
    rs->setField("First", first);
    rs->setField("Last", last);
    rs->Update();
    // The new row is found again by the number the engine gave it, not by the names, which
    // another member may share.
    const platform::Variant key = rs->Fields("NUMber");
    rs->Close();
    rs->Open(cnn, TABLENAME, Where::equals("NUMber", key), LockType::Pessimistic);

    v = CStr(CLng(rs->Fields("NUMber").num()));
    while (Len(v) < 3) v = "0" + v;
    if (Len(v) > 3) {
        // A member ID has room for three digits: the row goes again and the member gets no ID.
        rs->Delete();
        rs->Close();
        return {v, ""};
    }
    NewMember member{v, Left(first, 1) + Left(last, 1) + classCODE + v};
    rs->setField("Password", member.id);
    rs->Update();
    if (rs->isOpen()) rs->Close();
    return member;
}

}  // namespace

void ADDCLASStoCLASSES()
{
    reopenCnn();
    rsCLASSES = std::make_shared<Recordset>();
    rsCLASSES->Open(cnn, "Classes", {}, LockType::Pessimistic);
    rsCLASSES->AddNew();
    rsCLASSES->setField("ClassName", nameBoxes().text(NameBox::txtteacherTHECLASS));
    rsCLASSES->setField("First", nameBoxes().text(NameBox::txtTEACHERfirst));
    rsCLASSES->setField("Last", nameBoxes().text(NameBox::txtTeacherLast));
    rsCLASSES->Update();
    v = CStr(CLng(rsCLASSES->Fields("NUMber").num()));
    if (Len(v) == 1) v = "0" + v;
    classCODE = v;
}

void ADDteachertoCLASSLIST()
{
    TABLENAME = platform::RTrim(nameBoxes().text(NameBox::txtteacherTHECLASS));
    const NewMember teacher =
        addMember(nameBoxes().text(NameBox::txtTEACHERfirst), nameBoxes().text(NameBox::txtTeacherLast));
    TeacherPW = teacher.id;
    PW = teacher.id;
}

void ADDstudenttoCLASSLIST()
{
    const NewMember student =
        addMember(nameBoxes().text(NameBox::txtSTUDENTfirst), nameBoxes().text(NameBox::txtSTUDENTlast));
    studentCODE = student.number;
    StudentPW = student.id;
    PW = student.id;
}

bool registerStudentWithGrades(const std::string& first, const std::string& last)
{
    const std::string classTable = TABLENAME;
    ADDstudenttoCLASSLIST();
    if (PW.empty()) return false;
    bool gradeTableMade = false;
    try {
        pwNAME = first + " " + last;
        createGRADEtable();
        gradeTableMade = true;
        createZEROgrades();
    } catch (const platform::RuntimeFailure&) {
        reopenCnn();
        if (gradeTableMade) platform::Catalog(cnn).dropTable(PW);
        Recordset row;
        row.Open(cnn, classTable, Where::equals("Password", PW), LockType::Pessimistic);
        if (!row.isEOF()) row.Delete();
        row.Close();
        throw;
    }
    return true;
}

void SHOWtheCLASSES()
{
    openDBVovevez();
    TABLENAME = "classes";
    rsCLASSES = std::make_shared<Recordset>();
    rsCLASSES->Open(cnn, TABLENAME);
    ClassesGrid* grid = rosterViews().classesGrid ? rosterViews().classesGrid() : nullptr;
    if (grid) grid->bind(rsCLASSES);
    if (rsCLASSES->RecordCount() >= 1) {
        rsCLASSES->MoveFirst();
        rsCLASSES->Requery();
        if (grid) {
            grid->setColumnWidth(2, 1800);
            grid->Refresh();
        }
        rsCLASSES->MoveFirst();
    }
}

}  // namespace vovevez
