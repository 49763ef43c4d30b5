/*
 * Adds classes and students to a freshly created database and checks the codes, IDs and tables
 * that result. The steps hand values on through shared variables: the name boxes feed the class
 * row, the class code goes into the member's ID, and that ID names the member's grade table. The
 * order of the calls therefore matters, and the helpers of the fixture keep it. Other tests give
 * names full of SQL marks, break a registration half-way and bind the list of classes to a
 * recording grid.
 */
#include "roster/classes_members.h"
#include "roster_fixture.h"
#include "support/hand_edit.h"

namespace vovevez {
namespace {

using platform::Catalog;
using platform::LockType;
using platform::Where;
using testing::failureOf;

class ClassesAndMembers : public testing::RosterTest {
protected:
    // The default class has already taken code 01 and its teacher member number 001, so the first
    // class a test creates gets 02 and the first student of vovevez gets 002.
    void SetUp() override
    {
        RosterTest::SetUp();
        createFirstDatabase();
    }

    // A new class as the create-a-class page makes it.
    static void createClass(const std::string& name, const std::string& first, const std::string& last)
    {
        nameBoxes().setText(NameBox::txtteacherTHECLASS, name);
        nameBoxes().setText(NameBox::txtTEACHERfirst, first);
        nameBoxes().setText(NameBox::txtTeacherLast, last);
        // The order is fixed: adding the class row settles classCODE, the member table must exist
        // before the teacher is put into it, and the teacher's ID names the grade table made last.
        ADDCLASStoCLASSES();
        createCLASSlist();
        ADDteachertoCLASSLIST();
        // Set before the grade table is made. The joined name, such as Ann Lee, is read back in
        // the tests as the description of that table's Chapter column.
        pwNAME = first + " " + last;
        createGRADEtable();
        createZEROgrades();
    }

    static void registerStudent(const std::string& table, const std::string& code, const std::string& first,
                                const std::string& last)
    {
        testing::registerStudentIn(table, code, first, last);
    }

    // Collects one field of every row in the order the table gives them, so comparisons check the
    // order as well as the values. An empty table gives an empty list.
    std::vector<std::string> column(const std::string& table, const std::string& name)
    {
        std::vector<std::string> values;
        for (auto all = rows(table); !all->isEOF(); all->MoveNext()) values.push_back(all->Fields(name).str());
        return values;
    }
};

TEST_F(ClassesAndMembers, ANewClassGetsTheNextCodeAndItsTeacherIsMember001)
{
    createClass("Algebra", "Ann", "Lee");
    EXPECT_EQ(classCODE, "02");
    // v still holds the three-digit member number. The ID joins the two initials, the class code
    // and that number: A, L, 02 and 001 make AL02001.
    EXPECT_EQ(v, "001");
    EXPECT_EQ(TABLENAME, "AL02001");  // the grade rows were written last
    EXPECT_EQ(TeacherPW, "AL02001");
    EXPECT_EQ(PW, "AL02001");
    EXPECT_EQ(rsCLASSES->Fields("ClassName").str(), "Algebra");
    EXPECT_FALSE(rs->isOpen());
    EXPECT_EQ(column("Classes", "ClassName"), (std::vector<std::string>{"vovevez", "Algebra"}));
    EXPECT_EQ(column("Algebra", "Password"), std::vector<std::string>{"AL02001"});
    EXPECT_EQ(Catalog(cnn).columnDescription("AL02001", "Chapter"), "Ann Lee");
    EXPECT_EQ(rows("AL02001")->RecordCount(), 300);
}

TEST_F(ClassesAndMembers, ClassCodesHaveTwoDigits)
{
    std::vector<std::string> codes;
    // Runs up to 10, where the code first fills both digits without a leading zero. Only class
    // rows are added here; no member or grade tables are needed for the codes.
    for (int n = 2; n <= 10; ++n) {
        nameBoxes().setText(NameBox::txtteacherTHECLASS, "c" + std::to_string(n));
        ADDCLASStoCLASSES();
        codes.push_back(classCODE);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"02", "03", "04", "05", "06", "07", "08", "09", "10"}));
    EXPECT_EQ(v, "10");
}

TEST_F(ClassesAndMembers, StudentsGetTheNextNumberAndAnInterruptedAdditionIsCleanedUp)
{
    registerStudent("vovevez", "01", "bob", "Smith");
    EXPECT_EQ(studentCODE, "002");
    EXPECT_EQ(StudentPW, "bS01002");  // the first name's case is kept
    EXPECT_EQ(PW, "bS01002");

    // A row left by an addition that stopped before its ID was written.
    {
        auto members = rows("vovevez", {}, LockType::Pessimistic);
        members->AddNew();
        members->setField("Password", "vonaJX");
        members->setField("First", "Half");
        members->setField("Last", "Done");
        members->Update();
        // The number is given out when the row is written, so the half-finished row uses up 3. It
        // is removed by the next registration, but its number is not given again and Cy Doe
        // becomes 004.
        EXPECT_EQ(members->Fields("NUMber").num(), 3);
    }
    registerStudent("vovevez", "01", "Cy", "Doe");
    EXPECT_EQ(studentCODE, "004");
    EXPECT_EQ(StudentPW, "CD01004");
    EXPECT_EQ(column("vovevez", "Password"), (std::vector<std::string>{"PD01001", "bS01002", "CD01004"}));

    // Two members may share their names: each is found by his own new number.
    registerStudent("vovevez", "01", "Cy", "Doe");
    EXPECT_EQ(StudentPW, "CD01005");
    EXPECT_EQ(column("vovevez", "Password"), (std::vector<std::string>{"PD01001", "bS01002", "CD01004", "CD01005"}));
}

TEST_F(ClassesAndMembers, NamesWithQuotesAndMarksAreStoredAndReadBackLiterally)
{
    // The class name also becomes a table name. A bracket, a semicolon and two dashes could close
    // a quoted name, end a statement and start a comment if they were pasted into SQL as they
    // stand.
    const std::string className = "Caf\xE9];--x";
    const std::string first = "O'Neil \"Jo\"";
    const std::string last = "\xD8ster;--]";
    createClass(className, first, last);
    // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
    // the digits 02001 would become part of the character. The initial is the single byte D8.
    EXPECT_EQ(TeacherPW, "O\xD8" "02001");

    auto classes = rows("Classes", Where::equals("NUMber", 2));
    EXPECT_EQ(classes->Fields("ClassName").str(), className);
    EXPECT_EQ(classes->Fields("First").str(), first);
    EXPECT_EQ(classes->Fields("Last").str(), last);
    auto teacher = rows(className);
    EXPECT_EQ(teacher->Fields("First").str(), first);
    EXPECT_EQ(teacher->Fields("Last").str(), last);
    EXPECT_EQ(Catalog(cnn).columnDescription(TeacherPW, "Chapter"), first + " " + last);

    // The quote and the statement after it must come back as plain text in the Last column.
    const std::string student = "Lee\"; DROP TABLE x;--";
    registerStudent(className, "02", "D'Arcy", student);
    EXPECT_EQ(StudentPW, "DL02002");
    EXPECT_EQ(column(className, "Last"), (std::vector<std::string>{last, student}));

    // A quote cannot be part of a table name: the class row is kept as typed, and its member
    // table is refused before any statement is built from it.
    nameBoxes().setText(NameBox::txtteacherTHECLASS, "Bob's");
    ADDCLASStoCLASSES();
    EXPECT_EQ(failureOf(createCLASSlist), platform::errDatabase);
    EXPECT_EQ(column("Classes", "ClassName"), (std::vector<std::string>{"vovevez", className, "Bob's"}));
    // Four tables come from the first creation, and the new class adds three: its member table and
    // the grade tables of its teacher and its student. The refused class adds none.
    EXPECT_EQ(Catalog(cnn).tableNames().size(), 7u);
}

// A registration that fails half-way keeps nothing of the new member: neither his row nor a grade
// table.
TEST_F(ClassesAndMembers, ARegistrationThatFailsKeepsNothing)
{
    // The shared connection is closed before the file is changed by hand.
    if (cnn && cnn->isOpen()) cnn->Close();
    // A rule that a hand edit added to the file refuses the next member's ID once his row is added.
    ASSERT_TRUE(testing::handEdit("CREATE TRIGGER RefuseBo BEFORE UPDATE ON vovevez WHEN NEW.Password = 'BD01002' "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    TABLENAME = "vovevez";
    classCODE = "01";
    nameBoxes().setText(NameBox::txtSTUDENTfirst, "Bo");
    nameBoxes().setText(NameBox::txtSTUDENTlast, "Diddley");
    // Bo Diddley would be member 002 of class 01, so his ID is BD01002, the one the trigger
    // refuses. Any error number will do here; what matters is what remains afterwards.
    EXPECT_NE(failureOf([] { registerStudentWithGrades("Bo", "Diddley", false); }), 0);
    // The one row left is the teacher's, so the row added before the refusal has been taken back.
    EXPECT_EQ(rows("vovevez")->RecordCount(), 1);
    reopenCnn();
    EXPECT_FALSE(platform::Catalog(cnn).findTable("BD01002"));
}

TEST_F(ClassesAndMembers, TheClassesGridShowsEveryClass)
{
    createClass("Algebra", "Ann", "Lee");
    testing::RecordingClassesGrid grid;
    // The view hands out the address of a local grid, so it may only be used while this test runs.
    rosterViews().classesGrid = [&] { return &grid; };
    SHOWtheCLASSES();
    EXPECT_EQ(TABLENAME, "classes");
    ASSERT_EQ(grid.bound, rsCLASSES);
    EXPECT_EQ(rsCLASSES->RecordCount(), 2);
    // Showing the list leaves the recordset on its first row, the default class, and not at the
    // end or on the class just added.
    EXPECT_EQ(rsCLASSES->AbsolutePosition(), 1);
    EXPECT_EQ(rsCLASSES->Fields(0).str(), "vovevez");
    EXPECT_EQ(rsCLASSES->fieldName(3), "NUMber");
    // Comparing the whole map also catches a width set on any column other than 2.
    EXPECT_EQ(grid.widths, (std::map<int, double>{{2, 1800}}));
    EXPECT_EQ(grid.refreshed, 1);
    // The recordset bound to the grid is read-only, and here setField itself fails, before any
    // Update.
    EXPECT_EQ(failureOf([] { rsCLASSES->setField(0, "x"); }), platform::errReadOnlyRecordset);
}

}  // namespace
}  // namespace vovevez
