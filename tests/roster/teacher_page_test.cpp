/*
 * Drives the teacher's pages by clicking controls and filling boxes of the login form, then checks
 * the grids, captions and dialogs, the shared variables such as SelectedPW, CHapLIST and TASK, and
 * the database tables read through rows(). Dialogs are scripted: answers are queued before the
 * click that needs them, in the order the page asks, and the prompts are read back from
 * DialogScript afterwards. Table names and column descriptions are looked up through cnn, which is
 * reopened first. Printing tests choose an output file or turn the system printer off, then
 * compare the recorded lines or the PDF files left in the folder.
 */
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/printer.h"
#include "platform/screenshot.h"
#include "roster/grades_form.h"
#include "support/read_only_folder.h"
#include "teacher_page_fixture.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using platform::MsgReply;
using testing::TeacherPage;

TEST_F(TeacherPage, ListsTheClassesAndTheFirstClassesMembers)
{
    // LOGIN and grades are the live forms the fixture has already opened with the teacher signed
    // in, so the checks start without a click.
    LoginForm& login = *LOGIN;
    EXPECT_DOUBLE_EQ(login.FrameMENU.left(), 4212);
    EXPECT_EQ(column(login.DGclasses, 0), std::vector<std::string>{"vovevez"});
    // The teacher is himself a member of his class: he has number 001, and the first student
    // follows with 002.
    EXPECT_EQ(column(login.dgCLASSLIST, 0), (std::vector<std::string>{"PD01001", "JS01002"}));
    EXPECT_EQ(login.dgCLASSLIST.dataField(0), "Password");
    EXPECT_EQ(login.txtteacherTHECLASS.text(), "vovevez");
    // The stored first name ends in a blank. The caption on the grades form adds its own
    // separator, which is why two blanks stand before Devuzudo there.
    EXPECT_EQ(login.txtTEACHERfirst.text(), "Professor ");
    EXPECT_EQ(login.txtCLASSID.text(), "01");
    EXPECT_EQ(grades->TeacherName.caption(), "Professor  Devuzudo");
    EXPECT_EQ(grades->Class.caption(), "vovevez");
    // Grid heights follow (rows + 3) * 250: one class gives 4 * 250 = 1000, and two members give 5
    // * 250 = 1250.
    EXPECT_DOUBLE_EQ(login.DGclasses.height(), 1000);
    EXPECT_DOUBLE_EQ(login.dgCLASSLIST.height(), 1250);
    double width = 0;
    // Each column is rounded, half to even, before it is added. Rounding the sum instead could
    // differ: two columns of 0.5 add up to 0 here, but to 1 when rounded at the end.
    for (int c = 0; c < login.dgCLASSLIST.cols(); ++c) width += platform::roundHalfEven(login.dgCLASSLIST.colWidth(c));
    EXPECT_DOUBLE_EQ(login.dgCLASSLIST.width(), width + 500);
    EXPECT_DOUBLE_EQ(login.dgCLASSLIST.colWidth(4), 0);  // no member has a textbook
    EXPECT_FALSE(login.StudentDecision.isVisible());
    expectSignedInUnchanged();
}

TEST_F(TeacherPage, AMemberClickSelectsWithoutSigningHimIn)
{
    LoginForm& login = *LOGIN;
    // Below the rows before any member was chosen: no member, so no member actions.
    CHapLIST = 5;
    // The y of 5000 lies far below a grid that is 1250 high, so the click hits no row.
    login.dgCLASSLIST.mouseDown(1, 0, 50, 5000);
    EXPECT_FALSE(login.StudentDecision.isVisible());
    // The 5 set beforehand makes the reset visible: even a click that hits no member puts CHapLIST
    // back to 1.
    EXPECT_EQ(CHapLIST, 1);
    EXPECT_EQ(SelectedPW, "");
    clickMember(1);
    EXPECT_TRUE(login.StudentDecision.isVisible());
    EXPECT_EQ(SelectedPW, "JS01002");
    EXPECT_EQ(SelectedFirstLast, "Jane Smith");
    EXPECT_EQ(login.txtSTUDENTlast.text(), "Smith");
    // Below the rows once a listed member is chosen: his actions again, the choice unchanged.
    login.StudentDecision.setVisible(false);
    // The actions were hidden by hand just before, so seeing them again proves that this click
    // shows them and that they were not simply left over.
    login.dgCLASSLIST.mouseDown(1, 0, 50, 5000);
    EXPECT_TRUE(login.StudentDecision.isVisible());
    EXPECT_EQ(SelectedPW, "JS01002");
    clickMember(0);
    EXPECT_EQ(SelectedPW, "PD01001");
    expectSignedInUnchanged();

    // The grades form follows the member clicked last, row 0, who is the teacher himself.
    login.cmdSeeGrades.click();
    EXPECT_TRUE(grades->isVisible());
    EXPECT_EQ(grades->StudentName.caption(), "Professor  Devuzudo");

    // "Enter Vovevez" starts the lessons under the teacher's own ID, not the chosen member's.
    login.cmdBeginVovevez.click();
    EXPECT_EQ(StudentPW, "PD01001");
    EXPECT_FALSE(login.StudentDecision.isVisible());
}

// The first click on a heading sorts upwards and the next one downwards. A different heading
// starts upwards again.
TEST_F(TeacherPage, HeadingClicksSortAndAClickTakesTheRowShown)
{
    LoginForm& login = *LOGIN;
    clickHeading(login.dgCLASSLIST, "Last");
    EXPECT_EQ(column(login.dgCLASSLIST, 3), (std::vector<std::string>{"Devuzudo", "Smith"}));
    clickHeading(login.dgCLASSLIST, "Last");
    EXPECT_EQ(column(login.dgCLASSLIST, 3), (std::vector<std::string>{"Smith", "Devuzudo"}));
    // The grid is sorted downwards here, so row 0 shows Smith. Taking the row by its place in the
    // table instead would select PD01001.
    clickMember(0);
    EXPECT_EQ(SelectedPW, "JS01002");
    clickHeading(login.dgCLASSLIST, "Last");
    EXPECT_EQ(column(login.dgCLASSLIST, 3), (std::vector<std::string>{"Devuzudo", "Smith"}));
    clickHeading(login.dgCLASSLIST, "First");
    // The rows stood as Devuzudo, Smith before this click. Sorting by first name puts Jane ahead
    // of Professor and so reverses them, which shows that the new column decides.
    EXPECT_EQ(column(login.dgCLASSLIST, 2), (std::vector<std::string>{"Jane", "Professor "}));
}

TEST_F(TeacherPage, CreatingAClassAddsItsTeacherAndLeavesTheSignedInTeacher)
{
    LoginForm& login = *LOGIN;
    login.cmdCreateaCLASS.click();
    EXPECT_TRUE(login.frameTeacher.isVisible());
    EXPECT_FALSE(login.FrameMENU.isVisible());
    // TASK tells which page is open: it is "createclass" while the class page shows and empty
    // again after Cancel.
    EXPECT_EQ(TASK, "createclass");

    struct Case {
        const char* className;
        const char* first;
        const char* last;
        const char* message;
    };
    // The rows follow the order of the checks. The first has all three boxes empty, yet only the
    // class name is reported. "Algebra " keeps its trailing blank in the message, hence the two
    // blanks before "is not valid". "VOVEVEZ" is refused because names are compared without regard
    // to case.
    const Case refused[] = {
        {"", "", "", "Class Name is missing !"},
        {"Algebra", "", "", "Teacher First Name is missing !"},
        {"Algebra", "Ann", "", "Teacher Last Name is missing !"},
        {"Algebra ", "Ann", "Lee", "Algebra  is not valid.  Class name can NOT contain a space !"},
        {"VOVEVEZ", "Ann", "Lee", "VOVEVEZ already exists !"},
        {"Alg'ebra", "Ann", "Lee", "You typed an illegal character: '"},
    };
    for (const Case& c : refused) {
        login.txtteacherTHECLASS.setText(c.className);
        login.txtTEACHERfirst.setText(c.first);
        login.txtTeacherLast.setText(c.last);
        // One reply is queued for the one message box each refusal opens.
        DialogScript::queueReply(MsgReply::OK);
        login.cmdCREATEclass.click();
        EXPECT_EQ(DialogScript::shown().back().prompt, c.message);
    }
    // Still only the first class: none of the refused attempts left a row behind.
    EXPECT_EQ(rows("Classes")->RecordCount(), 1);

    // The name ends in a byte outside ASCII, so the test also covers such a name as a table name,
    // in the message and in the grid. A hex escape swallows any hex digits after it, so the text
    // that follows must not start with one; in the expected message a blank ends it.
    login.txtteacherTHECLASS.setText("Algebra\xE9");
    login.txtTEACHERfirst.setText("Ann");
    login.txtTeacherLast.setText("Lee");
    DialogScript::queueReply(MsgReply::OK);
    login.cmdCREATEclass.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "Class Algebra\xE9 created ! !");
    EXPECT_EQ(rows("Classes")->RecordCount(), 2);
    auto teacher = rows("Algebra\xE9");
    // The ID is built from both initials, the two-digit class number and the three-digit member
    // number: Ann Lee, class 2, member 1 gives AL, 02 and 001.
    EXPECT_EQ(teacher->Fields("Password").str(), "AL02001");
    // The new member's grade table is named by his ID and is filled with its 300 rows at once.
    EXPECT_EQ(rows("AL02001")->RecordCount(), 300);
    EXPECT_EQ(column(login.DGclasses, 0), (std::vector<std::string>{"vovevez", "Algebra\xE9"}));
    // The box is emptied after a success, so the page is ready for another class.
    EXPECT_EQ(login.txtteacherTHECLASS.text(), "");
    expectSignedInUnchanged();

    // Back to the teacher's menu page.
    login.cmdCCcancel.click();
    EXPECT_EQ(TASK, "");
    EXPECT_TRUE(login.FrameMENU.isVisible());
    EXPECT_FALSE(login.frameTeacher.isVisible());
}

TEST_F(TeacherPage, NameBoxesRefuseBlanksAndIllegalCharactersAndCapitalise)
{
    LoginForm& login = *LOGIN;
    login.cmdCreateaCLASS.click();
    struct Case {
        // A reference, so that each row of the table can name the live box it types into.
        platform::TextBox& box;
        const char* text;
        std::vector<std::string> messages;
    };
    // One text can raise several messages, in this order: "my cl@ss" is refused first for its
    // blank and then for the @. Blanks are barred from the class name only, as " Lee " passes, and
    // a full stop is accepted where the tilde is not.
    const Case cases[] = {
        {login.txtteacherTHECLASS, "my class", {"No spaces allowed in class name !"}},
        {login.txtteacherTHECLASS, "my cl@ss", {"No spaces allowed in class name !", "You typed an illegal character: @"}},
        {login.txtTEACHERfirst, "o'neil", {"You typed an illegal character: '"}},
        {login.txtTeacherLast, "a.b~c", {"You typed an illegal character: ~"}},
        {login.txtTeacherLast, " Lee ", {}},
    };
    for (const Case& c : cases) {
        // The record of shown dialogs is emptied for each case, so that prompts() returns the
        // messages of this case alone.
        DialogScript::clear();
        c.box.setText(c.text);
        for (std::size_t i = 0; i < c.messages.size(); ++i) DialogScript::queueReply(MsgReply::OK);
        // validate() gives true exactly when no message is expected.
        EXPECT_EQ(c.box.validate(), c.messages.empty()) << c.text;
        EXPECT_EQ(prompts(), c.messages) << c.text;
        // The text stays as typed, whether refused or accepted; " Lee " even keeps both its
        // blanks.
        EXPECT_EQ(c.box.text(), c.text);
    }
}

TEST_F(TeacherPage, RegisteringAStudentIntoTheClassClicked)
{
    LoginForm& login = *LOGIN;
    login.CmdRegisteraStudent.click();
    EXPECT_TRUE(login.FrameSTUDENT.isVisible());
    // Opening the page chooses no class for the new student. This text stands in the box until a
    // class is clicked, and finishing before that is refused.
    EXPECT_EQ(login.txtStudentTHECLASS.text(), "Click On A Class");
    login.txtSTUDENTfirst.setText("Bo");
    login.txtSTUDENTlast.setText("Diddley");
    DialogScript::queueReply(MsgReply::OK);
    login.cmdFINISHreg.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, " Select a Class from the list !");

    clickClass(0);
    EXPECT_EQ(login.txtStudentTHECLASS.text(), "vovevez");
    // A member with the same first and last name in the class counts as already registered, so no
    // second Jane Smith is added.
    login.txtSTUDENTfirst.setText("Jane");
    login.txtSTUDENTlast.setText("Smith");
    DialogScript::queueReply(MsgReply::OK);
    login.cmdFINISHreg.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "Jane Smith already is registered !!!");

    login.txtSTUDENTfirst.setText("Bo");
    login.txtSTUDENTlast.setText("Diddley");
    DialogScript::queueReply(MsgReply::OK);
    login.cmdFINISHreg.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "Bo Diddley registered ! !");
    // The next number after 2 is 3, so Bo Diddley in class 01 becomes BD01003.
    EXPECT_EQ(column(login.dgCLASSLIST, 0), (std::vector<std::string>{"PD01001", "JS01002", "BD01003"}));
    EXPECT_EQ(rows("BD01003")->RecordCount(), 300);
    EXPECT_EQ(login.txtSTUDENTfirst.text(), "");
    expectSignedInUnchanged();
}

TEST_F(TeacherPage, DeletingAsksAndRemovesOnlyTheMembersOwnGradeTable)
{
    LoginForm& login = *LOGIN;
    clickMember(1);
    // The answer has to be queued before the click, because the click runs the whole dialog before
    // it returns.
    DialogScript::queueReply(MsgReply::No);
    login.cmdDeleteStudent.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "Delete JS01002 Jane Smith of class vovevez\r Press Yes or No!");
    EXPECT_EQ(DialogScript::shown().back().title, "Delete this record?");
    EXPECT_EQ(rows("vovevez")->RecordCount(), 2);

    // Two boxes follow this time: Yes answers the question, and OK closes the report of the
    // deletion.
    DialogScript::queueReply(MsgReply::Yes);
    DialogScript::queueReply(MsgReply::OK);
    login.cmdDeleteStudent.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "JS01002 Jane Smith has been deleted !!!");
    EXPECT_EQ(rows("vovevez")->RecordCount(), 1);
    // The connection is opened anew before the catalogue is asked whether the grade table is gone.
    reopenCnn();
    EXPECT_FALSE(platform::Catalog(cnn).findTable("JS01002"));
    EXPECT_EQ(column(login.dgCLASSLIST, 0), std::vector<std::string>{"PD01001"});
    EXPECT_FALSE(login.StudentDecision.isVisible());
}

TEST_F(TeacherPage, AMemberRowThatNamesAnotherTablesGradesDropsNothing)
{
    // A member row whose password names a table that is not his grade table.
    auto changed = rows("vovevez", platform::Where::equals("NUMber", 2), platform::LockType::Pessimistic);
    // Member number 2 is Jane Smith. Her password now names the list of classes, which a careless
    // deletion would drop as if it were her grade table.
    changed->setField("Password", "Classes");
    changed->Update();
    // The grid has to be filled again, or the click would still take the old password from it.
    LOGIN->POPULATEdgCLASSLIST();
    clickMember(1);
    EXPECT_EQ(SelectedPW, "Classes");
    // The question is still asked and answered with Yes; the second reply closes the message that
    // refuses the deletion.
    DialogScript::queueReply(MsgReply::Yes);
    DialogScript::queueReply(MsgReply::OK);
    LOGIN->cmdDeleteStudent.click();
    EXPECT_EQ(DialogScript::shown().back().prompt,
              "The class database " + QDir::toNativeSeparators(QDir::currentPath()).toStdString() +
                  "/dbVovevez.mdb is damaged: the class vovevez has a password for Jane Smith that names a table of "
                  "the class database that is no member's grade table.");
    // Both the table named by the password and the member's own row survive, so the refusal leaves
    // nothing half done.
    EXPECT_EQ(rows("Classes")->RecordCount(), 1);
    EXPECT_EQ(rows("vovevez")->RecordCount(), 2);
}

TEST_F(TeacherPage, ChangingANameKeepsTheMemberID)
{
    LoginForm& login = *LOGIN;
    clickMember(1);
    // An empty answer changes nothing and opens no further box, so no reply is queued and the last
    // dialog shown is the input box itself.
    DialogScript::queueInput("");
    login.ChangeFirstName.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "Change   Jane of class vovevez to:");
    EXPECT_TRUE(login.StudentDecision.isVisible());

    DialogScript::queueInput("Janet");
    DialogScript::queueReply(MsgReply::OK);
    login.ChangeFirstName.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "First Name has been changed to Janet");
    // The row is looked up by the old ID, which still matches: JS01002 is not rebuilt from the new
    // name.
    auto member = rows("vovevez", platform::Where::equals("Password", "JS01002"));
    EXPECT_EQ(member->Fields("First").str(), "Janet");
    reopenCnn();
    // The grade table carries its owner in its column descriptions: the full name on Chapter and
    // the ID on Codes. A change of name must rewrite the first and leave the second.
    EXPECT_EQ(platform::Catalog(cnn).columnDescription("JS01002", "Chapter"), "Janet Smith");
    EXPECT_EQ(platform::Catalog(cnn).columnDescription("JS01002", "Codes"), "JS01002");
    // A completed change hides the member actions, whereas the empty answer above left them
    // showing.
    EXPECT_FALSE(login.StudentDecision.isVisible());
    expectSignedInUnchanged();
}

TEST_F(TeacherPage, ChangingAPasswordRenamesTheGradeTableInOneStep)
{
    LoginForm& login = *LOGIN;
    clickMember(1);
    const std::string prompt = "Change   Jane Smith's password (class vovevez)\rfrom JS01002 to:";
    // Texts that cannot be a password, or that another table or an earlier change holds.
    for (const char* refused : {"abc", "JS0100'", "JS 0100", "1234567", "PD01001", "pd01001"}) {
        // Length alone does not decide: "abc" is too short, but the other five have the full seven
        // characters. They fail for a quote, a blank, having digits only, or being the teacher's
        // ID, which is recognised in small letters too.
        DialogScript::queueInput(refused);
        DialogScript::queueReply(MsgReply::OK);
        login.ChangePW.click();
        // Only the refused text is looked for, so the wording of the separate messages may differ.
        EXPECT_NE(DialogScript::shown().back().prompt.find(refused), std::string::npos) << refused;
    }
    DialogScript::queueInput("JS77777");
    // Answering No must stop the change before anything is written, which the empty NewPasswords
    // table confirms.
    DialogScript::queueReply(MsgReply::No);
    login.ChangePW.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, prompt + "JS77777\r Press Yes or No!");
    EXPECT_EQ(rows("NewPasswords")->RecordCount(), 0);

    // Three answers in the order they are used: the new password, the Yes to the question and the
    // OK to the report.
    DialogScript::queueInput("JS77777");
    DialogScript::queueReply(MsgReply::Yes);
    DialogScript::queueReply(MsgReply::OK);
    login.ChangePW.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "JS01002 Jane Smith has been changed to JS77777");
    auto change = rows("NewPasswords");
    // An assertion rather than an expectation, because the fields of a missing row cannot be read
    // below.
    ASSERT_EQ(change->RecordCount(), 1);
    EXPECT_EQ(change->Fields("NewPassword").str(), "JS77777");
    EXPECT_EQ(change->Fields("OldPassword").str(), "JS01002");
    EXPECT_EQ(change->Fields("Comments").str(), "12-14-2026");
    // The member is found by his number, which stays 2; only the password in his row changes.
    EXPECT_EQ(rows("vovevez", platform::Where::equals("NUMber", 2))->Fields("Password").str(), "JS77777");
    // The grade table is found under the new name with all its 300 rows.
    EXPECT_EQ(rows("JS77777")->RecordCount(), 300);
    EXPECT_EQ(column(login.dgCLASSLIST, 0), (std::vector<std::string>{"PD01001", "JS77777"}));

    // An earlier change's password stays taken.
    clickMember(0);
    DialogScript::queueInput("JS77777");
    DialogScript::queueReply(MsgReply::OK);
    login.ChangePW.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "JS77777 already is being used !!!");
}

TEST_F(TeacherPage, AClassWithoutMembersShowsAnEmptyGrid)
{
    LoginForm& login = *LOGIN;
    // The class gets Ann Lee as its teacher and only member, AL02001, so deleting her leaves it
    // empty.
    createClassOnPage("Algebra", "Ann", "Lee");
    login.cmdCCcancel.click();
    // A class teacher other than the default one may be deleted.
    clickClass(1);
    clickMember(0);
    EXPECT_EQ(SelectedPW, "AL02001");
    DialogScript::queueReply(MsgReply::Yes);
    DialogScript::queueReply(MsgReply::OK);
    login.cmdDeleteStudent.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "AL02001 Ann Lee has been deleted !!!");
    EXPECT_EQ(login.dgCLASSLIST.dataRowCount(), 0);
    // With no rows the height is (0 + 3) * 250 = 750. The width is the fixed 500 alone, as no
    // column adds to it.
    EXPECT_DOUBLE_EQ(login.dgCLASSLIST.height(), 750);
    EXPECT_DOUBLE_EQ(login.dgCLASSLIST.width(), 500);
    // Leaving the empty class and coming back loads it again through a click, which must work
    // without any row to select.
    clickClass(0);
    clickClass(1);
    EXPECT_EQ(login.dgCLASSLIST.dataRowCount(), 0);
}

// Class codes have two digits and member numbers three: the hundredth class and the thousandth
// member are refused with a message, and nothing of them stays.
TEST_F(TeacherPage, ClassAndMemberNumbersBeyondTheMemberIDAreRefused)
{
    {
        // The inner block ends the recordset and its lock before the page works on the same table.
        auto classes = rows("Classes", {}, platform::LockType::Pessimistic);
        classes->AddNew();
        classes->setField("ClassName", "Filler");
        // Numbers go on from the highest in use, so the next class would be 100, which no longer
        // fits the two digits in an ID.
        classes->setField("NUMber", 99);
        classes->Update();
    }
    // The filler class has its member table, as every class does.
    reopenCnn();
    platform::Catalog(cnn).Append({"Filler", 64, {{"Password", platform::ColumnType::Text, 7}}, {}});
    LoginForm& login = *LOGIN;
    login.cmdCreateaCLASS.click();
    login.txtteacherTHECLASS.setText("Geometry");
    login.txtTEACHERfirst.setText("Ann");
    login.txtTeacherLast.setText("Lee");
    DialogScript::queueReply(MsgReply::OK);
    login.cmdCREATEclass.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "No more classes can be created: the class numbers have reached 99.");
    // The first class and the filler, and no row for Geometry. The table check below shows that
    // its member table was not created either.
    EXPECT_EQ(rows("Classes")->RecordCount(), 2);
    reopenCnn();
    EXPECT_FALSE(platform::Catalog(cnn).findTable("Geometry"));

    {
        auto members = rows("vovevez", {}, platform::LockType::Pessimistic);
        members->AddNew();
        members->setField("Password", "XX01999");
        // The next member would get 1000, one digit more than the ID has room for.
        members->setField("NUMber", 999);
        members->setField("First", "Filler");
        members->setField("Last", "Member");
        members->Update();
    }
    login.cmdCCcancel.click();
    login.CmdRegisteraStudent.click();
    clickClass(0);
    login.txtSTUDENTfirst.setText("Bo");
    login.txtSTUDENTlast.setText("Diddley");
    DialogScript::queueReply(MsgReply::OK);
    login.cmdFINISHreg.click();
    EXPECT_EQ(DialogScript::shown().back().prompt,
              "No more members can be registered in vovevez: the member numbers have reached 999.");
    // The teacher, Jane Smith and the filler member: the refused student left no row.
    EXPECT_EQ(rows("vovevez")->RecordCount(), 3);
    expectSignedInUnchanged();
}

// Lines of a printed page.
std::vector<platform::PrintedLine> page(int number)
{
    // The lines keep the order in which they were printed, so an index is a position on the page.
    // A page that was not printed gives an empty list, so callers check the size first or use
    // at().
    std::vector<platform::PrintedLine> lines;
    for (const auto& line : platform::printer().printedLines())
        if (line.page == number) lines.push_back(line);
    return lines;
}

TEST_F(TeacherPage, AClassListPrints82RowsOnThePageOneAnd83After)
{
    {
        auto members = rows("vovevez", {}, platform::LockType::Pessimistic);
        // The class already has members 1 and 2, so counting from 3 makes i equal to the row's
        // position in the list.
        for (int i = 3; i <= 170; ++i) {
            members->AddNew();
            std::string number = std::to_string(i);
            while (number.size() < 5) number = "0" + number;
            // Padding to five digits gives seven characters, as in ZZ00083, and keeps the
            // passwords in numerical order when they are sorted as text.
            members->setField("Password", "ZZ" + number);
            members->setField("First", "First" + std::to_string(i));
            members->setField("Last", "Last");
            members->Update();
        }
    }
    // More than 128 members are listed and fitted.
    LOGIN->POPULATEdgCLASSLIST();
    LOGIN->ADJUSTdgClassListwidth();
    EXPECT_EQ(LOGIN->dgCLASSLIST.dataRowCount(), 170);
    EXPECT_DOUBLE_EQ(LOGIN->dgCLASSLIST.height(), (170 + 3) * 250);
    // When the variable names a folder, the PDF is kept there for a look by eye; otherwise it goes
    // into the test's own folder.
    const QByteArray kept = qgetenv("VOVEVEZ_SCREENSHOTS");
    const std::string pdf =
        kept.isEmpty() ? folder_.filePath("class list.pdf").toStdString() : kept.toStdString() + "/class_list.pdf";
    platform::setPrinterOutputFile(pdf);
    LOGIN->cmdPrintdgClassList.click();
    platform::setPrinterOutputFile("");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(pdf)).size() > 0);

    const auto first = page(1);
    const auto second = page(2);
    const auto third = page(3);
    // Page 1: the three headings, bold, then rows 1 to 82.
    ASSERT_EQ(first.size(), 3u + 82u);
    // Headed by the class, its teacher and the date.
    EXPECT_EQ(first[0].text, "          Class list: vovevez    Teacher: Professor Devuzudo    Date: 12-14-2026");
    EXPECT_EQ(first[1].text, " - Page:  1 ");
    // The captions set the column widths. Password has 8 letters and 10 are added, so PD01001 is
    // followed by 11 blanks to fill 18; NUMber gives 16, so the 1 is followed by 15.
    EXPECT_EQ(first[2].text, "          Password          NUMber          First          Last          TextBook");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(first[i].bold);
    EXPECT_FALSE(first[3].bold);
    EXPECT_EQ(first[3].fontName, "Courier New");
    EXPECT_DOUBLE_EQ(first[3].fontSize, 8);
    // Each field is its caption's length plus 10 wide.
    EXPECT_EQ(first[3].text, std::string(10, ' ') + "PD01001" + std::string(11, ' ') + "1" + std::string(15, ' ') +
                                 "Professor " + std::string(5, ' ') + "Devuzudo" + std::string(6, ' ') + std::string(18, ' '));
    // Page 2: the headings in regular weight, then 83 rows.
    ASSERT_EQ(second.size(), 3u + 83u);
    EXPECT_EQ(second[0].text, first[0].text);
    EXPECT_EQ(second[1].text, " - Page:  2 ");
    EXPECT_FALSE(second[0].bold);
    EXPECT_FALSE(second[2].bold);
    // Row 82 closed the first page, so the first row here is number 83, whose password is ZZ00083.
    EXPECT_NE(second[3].text.find("ZZ00083"), std::string::npos);
    // 170 rows: 82 + 83 + 5, and the closing blank line.
    ASSERT_EQ(third.size(), 3u + 5u + 1u);
    EXPECT_EQ(third.back().text, " ");
    EXPECT_FALSE(LOGIN->StudentDecision.isVisible());
}

TEST_F(TeacherPage, AListOfClassesPrintsItsHeadingsAndRows)
{
    platform::setPrinterOutputFile(folder_.filePath("classes.pdf").toStdString());
    LOGIN->cmdPrintClasses.click();
    platform::setPrinterOutputFile("");
    // Printing the classes leaves TABLENAME pointing at their table, so code that runs later
    // cannot count on it still naming the chosen class.
    EXPECT_EQ(TABLENAME, "Classes");
    const auto lines = page(1);
    // Three heading lines, the one class and the closing blank line.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "          List of classes    Date: 12-14-2026");
    EXPECT_EQ(lines[2].text, "          ClassName          First          Last          NUMber");
    // Ten blanks of margin and the seven letters of the name make 17 characters.
    EXPECT_EQ(lines[3].text.substr(0, 17), "          vovevez");
    EXPECT_EQ(lines[4].text, " ");
}

TEST_F(TeacherPage, TheGradeSheetPrintsItsGridAndCaptions)
{
    gradeJaneInChapterThree();
    clickMember(1);
    // Set after the click, because a click in the member grid can put CHapLIST back to 1. The
    // sheet opens on the chapter it holds.
    CHapLIST = 3;
    LOGIN->cmdSeeGrades.click();
    const QByteArray kept = qgetenv("VOVEVEZ_SCREENSHOTS");
    platform::setPrinterOutputFile(kept.isEmpty() ? folder_.filePath("grades.pdf").toStdString()
                                                  : kept.toStdString() + "/grade_sheet.pdf");
    // An unusual size for this sheet, whose heading prints at 24, so that the last check can tell
    // whether printing puts the printer's font size back.
    platform::printer().FontSize = 10;
    grades->cmdPrintGrades.click();
    platform::setPrinterOutputFile("");
    // The heading first, then the grid below it.
    const auto lines = page(1);
    ASSERT_EQ(lines.size(), 5u + 1u);
    const std::vector<std::string> heading = {"Jane Smith", "Chapter # 3 Grades", "Class: vovevez",
                                              "Teacher: Professor  Devuzudo", "12-14-2026"};
    for (std::size_t i = 0; i < heading.size(); ++i) {
        EXPECT_EQ(lines[i].text, heading[i]);
        EXPECT_DOUBLE_EQ(lines[i].fontSize, 24);
    }
    // The grid is recorded as a single entry without text, placed after the five heading lines.
    EXPECT_EQ(lines[5].text, "");
    EXPECT_DOUBLE_EQ(platform::printer().FontSize, 10);
}

// Without a printer every printout is a PDF file of its own, named by what was printed and when;
// two in a row leave two files, and the user is told where each one went.
// A link planted under the name a printout would take is neither followed nor replaced.
TEST_F(TeacherPage, APrintoutNeverFollowsALinkInItsPlace)
{
    platform::useSystemPrinter(false);
    {
        // The inner block closes the file, so its content is on disk before the printing starts
        // and is read back.
        QFile target("elsewhere.txt");
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("keep");
    }
    // The name contains the time to the second, so the test depends on the fixture's clock
    // standing at nine o'clock on this day.
    const QString planted = "Vovevez List of classes 2026-12-14 09.00.00.pdf";
    ASSERT_TRUE(QFile::link("elsewhere.txt", planted));
    // This link points at a file that does not exist. QFileInfo::exists() follows links and would
    // call the name free, and writing through it would create nowhere.txt.
    ASSERT_TRUE(QFile::link("nowhere.txt", "Vovevez List of classes 2026-12-14 09.00.00 (2).pdf"));
    platform::DialogScript::queueReply(platform::MsgReply::OK);
    LOGIN->cmdPrintClasses.click();
    // The printer setting is shared by the whole program, so it is put back before the checks.
    platform::useSystemPrinter(true);

    QFile target("elsewhere.txt");
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), QByteArray("keep"));
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    EXPECT_FALSE(QFileInfo::exists("nowhere.txt"));
    const QFileInfo printout(QString::fromStdString(platform::printer().lastOutput()));
    // The plain name and "(2)" are both taken by links, so the printout moves on to "(3)".
    EXPECT_EQ(printout.fileName(), "Vovevez List of classes 2026-12-14 09.00.00 (3).pdf");
    EXPECT_FALSE(printout.isSymLink());
    EXPECT_GT(printout.size(), 0);
}

TEST_F(TeacherPage, PrintoutsWithoutAPrinterEachGetAFileOfTheirOwn)
{
    platform::useSystemPrinter(false);
    // Looks in the current folder on each call, which is where printouts go when there is no
    // printer.
    const auto pdfs = [] { return QDir::current().entryList({"*.pdf"}, QDir::Files, QDir::Name); };
    ASSERT_TRUE(pdfs().isEmpty());
    // Uses at(), so a dialog that was not shown fails the test instead of reading past the end.
    const auto said = [](std::size_t n) { return platform::DialogScript::shown().at(n).prompt; };

    platform::DialogScript::queueReply(platform::MsgReply::OK);
    LOGIN->cmdPrintClasses.click();
    platform::DialogScript::queueReply(platform::MsgReply::OK);
    LOGIN->cmdPrintClasses.click();
    clickMember(1);
    CHapLIST = 3;
    LOGIN->cmdSeeGrades.click();
    platform::DialogScript::queueReply(platform::MsgReply::OK);
    grades->cmdPrintGrades.click();
    platform::useSystemPrinter(true);

    const QStringList files = pdfs();
    ASSERT_EQ(files.size(), 3) << files.join(", ").toStdString();
    const platform::DateTime now = platform::Now();
    // Month and day are padded to two digits, as in the file names. Only the date is compared, so
    // the seconds that pass while printing do not matter.
    const QString when = QString("%1-%2-%3").arg(now.year).arg(now.month, 2, 10, QChar('0')).arg(now.day, 2, 10, QChar('0'));
    for (const QString& file : files) {
        EXPECT_TRUE(file.startsWith("Vovevez ")) << file.toStdString();
        EXPECT_TRUE(file.contains(when)) << file.toStdString();
        EXPECT_GT(QFileInfo(file).size(), 0) << file.toStdString();
    }
    // The same list twice in the same second: the second file takes the next free name.
    EXPECT_TRUE(files.filter("List of classes").size() == 2);
    EXPECT_EQ(files.filter(" (2).pdf").size(), 1);
    EXPECT_EQ(files.filter("Grades Jane Smith chapter 3").size(), 1);
    // Each message names its own file, with its full path.
    ASSERT_EQ(platform::DialogScript::shown().size(), 3u);
    // Both printouts are of the same list, so the messages can differ only through the file each
    // one names.
    EXPECT_NE(said(0), said(1));
    for (std::size_t n = 0; n < 3; ++n)
        EXPECT_NE(said(n).find(QDir::currentPath().toStdString()), std::string::npos) << said(n);
    EXPECT_NE(said(2).find(platform::printer().lastOutput()), std::string::npos) << said(2);
}

// The class a teacher chose stays chosen, and shown, whatever page he opens and leaves; the
// printouts and the member actions name it. Before, Register A Student and Cancel chose the first
// class again without a sign, and Print Class List printed it.
TEST_F(TeacherPage, TheChosenClassStaysChosenAndIsNamedInPromptsAndPrintouts)
{
    LoginForm& login = *LOGIN;
    createClassOnPage("Algebra", "Ann", "Lee");
    login.cmdCCcancel.click();
    // The first class, chosen at the first showing, is still the one chosen.
    EXPECT_EQ(login.txtteacherTHECLASS.text(), "vovevez");
    EXPECT_EQ(login.DGclasses.chosenRow(), 0);
    // The chosen row counts data rows from 0, while the highlighted row also counts the heading,
    // so row 0 is highlighted as 1.
    EXPECT_EQ(login.DGclasses.highlightedRow(), 1);

    clickClass(1);
    // Run after each step that might lose the choice. The row is found by its text and not by a
    // fixed number, because sorting moves it. A failed ASSERT leaves only this lambda, just in
    // time to keep a negative row from cellText; the test itself goes on.
    const auto chosenIsAlgebra = [&] {
        EXPECT_EQ(login.txtteacherTHECLASS.text(), "Algebra");
        EXPECT_EQ(login.txtCLASSID.text(), "02");
        ASSERT_GE(login.DGclasses.chosenRow(), 0);
        EXPECT_EQ(login.DGclasses.cellText(login.DGclasses.chosenRow(), 0), "Algebra");
        EXPECT_EQ(login.DGclasses.highlightedRow(), login.DGclasses.chosenRow() + 1);
        EXPECT_EQ(column(login.dgCLASSLIST, 0), std::vector<std::string>{"AL02001"});
    };
    chosenIsAlgebra();
    // Each page opened and cancelled, and a sort of the grid.
    login.CmdRegisteraStudent.click();
    EXPECT_EQ(login.DGclasses.cellText(login.DGclasses.chosenRow(), 0), "Algebra");
    login.cmdRScancel.click();
    chosenIsAlgebra();
    login.cmdCreateaCLASS.click();
    login.cmdCCcancel.click();
    chosenIsAlgebra();
    // The first click puts Algebra on top and the second puts it back below vovevez, so the chosen
    // row has to move along twice.
    clickHeading(login.DGclasses, "ClassName");
    clickHeading(login.DGclasses, "ClassName");
    EXPECT_EQ(column(login.DGclasses, 0), (std::vector<std::string>{"vovevez", "Algebra"}));
    chosenIsAlgebra();

    // The printouts name it and its teacher.
    platform::setPrinterOutputFile(folder_.filePath("algebra.pdf").toStdString());
    login.cmdPrintdgClassList.click();
    EXPECT_EQ(page(1).at(0).text, "          Class list: Algebra    Teacher: Ann Lee    Date: 12-14-2026");
    EXPECT_EQ(page(1).at(3).text.substr(0, 17), "          AL02001");
    platform::setPrinterOutputFile(folder_.filePath("classes.pdf").toStdString());
    login.cmdPrintClasses.click();
    // Printing the classes works on another table, so the choice is checked once more.
    chosenIsAlgebra();

    // The member actions name it.
    clickMember(0);
    EXPECT_EQ(login.dgCLASSLIST.highlightedRow(), 1);
    DialogScript::queueReply(MsgReply::No);
    login.cmdDeleteStudent.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "Delete AL02001 Ann Lee of class Algebra\r Press Yes or No!");
    clickMember(0);
    // A cancelled input box is followed by no other box, so no reply is queued. The prompt is all
    // that is checked here.
    DialogScript::queueInputCancel();
    login.ChangeFirstName.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "Change   Ann of class Algebra to:");
    clickMember(0);
    DialogScript::queueInputCancel();
    login.ChangePW.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "Change   Ann Lee's password (class Algebra)\rfrom AL02001 to:");

    // The grade sheet of a member of the chosen class names his class and teacher, on screen and
    // on paper, whoever is signed in.
    clickMember(0);
    CHapLIST = 2;
    login.cmdSeeGrades.click();
    // The teacher is signed in with class vovevez, so these captions must come from the chosen
    // class and not from the sign-in.
    EXPECT_EQ(grades->Class.caption(), "Class: Algebra");
    EXPECT_EQ(grades->TeacherName.caption(), "Teacher: Ann Lee");
    grades->cmdPrintGrades.click();
    platform::setPrinterOutputFile("");
    EXPECT_EQ(page(1).at(2).text, "Class: Algebra");
    EXPECT_EQ(page(1).at(3).text, "Teacher: Ann Lee");
    // Turning to another chapter refreshes the sheet and must not bring back the class of the
    // signed-in teacher.
    grades->cmdchapter(4).click();
    EXPECT_EQ(grades->Class.caption(), "Class: Algebra");
    expectSignedInUnchanged();
}

// Every printout into a folder that refuses the PDF file says so, naming the folder and the
// reason, leaves no file, and the program goes on. Before, the class lists ended the program with
// error 75.
TEST_F(TeacherPage, APrintoutThatItsFolderRefusesIsToldAndThePageGoesOn)
{
    LoginForm& login = *LOGIN;
    clickMember(1);
    CHapLIST = 3;
    login.cmdSeeGrades.click();
    platform::useSystemPrinter(false);
    // The three printouts share one table, so both kinds of failing folder are tried on each of
    // them. The message is only the opening sentence; the folder and the reason follow it.
    const struct {
        const char* what;
        platform::CommandButton& button;
        std::string message;
    } printouts[] = {
        {"list of classes", login.cmdPrintClasses, "The list of classes could not be printed."},
        {"class list", login.cmdPrintdgClassList, "The class list of vovevez could not be printed."},
        {"grade sheet", grades->cmdPrintGrades, "The grades of Jane Smith could not be printed."},
    };
    // Remembered as a full path, because the current folder changes further down.
    const QString folder = QDir::currentPath();
    const auto pdfs = [&] { return QDir(folder).entryList({"*.pdf"}, QDir::Files); };

    // A read-only folder, where this machine can make one.
    {
        testing::ReadOnlyFolder readOnly(folder);
        if (readOnly.holds()) {
            for (const auto& p : printouts) {
                SCOPED_TRACE(p.what);
                DialogScript::queueReply(MsgReply::OK);
                ASSERT_TRUE(p.button.click());
                const std::string said = DialogScript::shown().back().prompt;
                // rfind with position 0 can match only at the very start, so a result of 0 means
                // that the text begins this way. What may follow the reason is left open.
                EXPECT_EQ(said.rfind(p.message + "\r\nThere is no printer, and the PDF file could not be saved in the folder " +
                                         QDir::toNativeSeparators(folder).toStdString() + ": " + readOnly.reason() + ".",
                                     0),
                          0u)
                    << said;
            }
        } else {
            // A note instead of a skip, since the second half of the test can still run on such a
            // machine.
            std::printf("This machine cannot make a folder read-only for this user; only the folder that is gone is tried.\n");
        }
    }
    EXPECT_TRUE(pdfs().isEmpty());

    // A folder that is gone.
    ASSERT_TRUE(QDir(folder).mkdir("gone"));
    // The order matters: the program has to be inside the folder before it is removed, so that its
    // current folder is one that no longer exists.
    ASSERT_TRUE(QDir::setCurrent(folder + "/gone"));
    ASSERT_TRUE(QDir(folder).rmdir("gone"));
    for (const auto& p : printouts) {
        SCOPED_TRACE(p.what);
        DialogScript::queueReply(MsgReply::OK);
        ASSERT_TRUE(p.button.click());
        const std::string said = DialogScript::shown().back().prompt;
        EXPECT_EQ(said.rfind(p.message + "\r\nThere is no printer, and the PDF file could not be saved in the folder ", 0), 0u)
            << said;
        // The reason is the system's own text for a missing file or folder, fetched here the same
        // way so that the test holds on any machine.
        EXPECT_NE(said.find(std::strerror(ENOENT)), std::string::npos) << said;
    }
    // Back in a folder that exists, or the printout below would fail as well.
    QDir::setCurrent(folder);

    // The page goes on: another class is chosen and listed, and a printout into a folder that
    // takes it is made.
    DialogScript::queueReply(MsgReply::OK);
    login.cmdPrintClasses.click();
    platform::useSystemPrinter(true);
    EXPECT_EQ(pdfs().size(), 1);
    clickClass(0);
    EXPECT_EQ(column(login.dgCLASSLIST, 0), (std::vector<std::string>{"PD01001", "JS01002"}));
}

TEST_F(TeacherPage, Screenshots)
{
    const QByteArray folder = qgetenv("VOVEVEZ_SCREENSHOTS");
    // Pictures are taken only on request, so an ordinary run reports this test as skipped.
    if (folder.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    // A member is chosen first so that the picture includes the member actions.
    clickMember(1);
    platform::saveScreenshot(*LOGIN, folder.toStdString() + "/teacher_page.png");
    gradeJaneInChapterThree();
    CHapLIST = 3;
    LOGIN->cmdSeeGrades.click();
    platform::saveScreenshot(*grades, folder.toStdString() + "/grade_sheet.png");
}

}  // namespace
}  // namespace vovevez
