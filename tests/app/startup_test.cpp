#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "app/startup.h"
#include "lesson/close_database.h"
#include "platform/dialogs.h"
#include "menu/menu_form.h"
#include "platform/database.h"
#include "platform/handlers.h"
#include "platform/os_services.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"
#include "roster/login_form.h"
#include "roster/roster_views.h"
#include "roster/roster_fixture.h"
#include "startup_fixture.h"
#include "support/answer_in_lesson.h"
#include "support/dialog_pictures.h"
#include "support/hand_edit.h"
#include "support/temporary_folder.h"

namespace vovevez {
namespace {

using platform::Catalog;
using platform::FailureReport;

TEST_F(Startup, NetworkFirstStartCreatesTheDefaultClassAndShowsThePasswordPage)
{
    setMode("network");
    LOGIN->setLeft(900);
    LOGIN->setTop(600);
    startUp();
    ASSERT_TRUE(failures.empty()) << failures.front().text();

    EXPECT_EQ(program, "network");
    EXPECT_EQ(TeacherPW, "");  // nobody is signed in as the default teacher
    EXPECT_EQ(strCNN, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=dbVovevez.mdb");
    EXPECT_EQ(dbNAME, "dbVovevez.mdb");
    auto classes = rows("Classes");
    ASSERT_EQ(classes->RecordCount(), 1);
    EXPECT_EQ(classes->Fields("ClassName").str(), "vovevez");
    EXPECT_EQ(classes->Fields("First").str(), "Professor ");
    EXPECT_EQ(classes->Fields("Last").str(), "Devuzudo");
    EXPECT_EQ(rows("NewPasswords")->RecordCount(), 0);
    auto members = rows("vovevez");
    ASSERT_EQ(members->RecordCount(), 1);
    EXPECT_EQ(members->Fields("Password").str(), "PD01001");
    EXPECT_EQ(rows("PD01001")->RecordCount(), 300);
    {
        auto connection = std::make_shared<platform::Connection>();
        connection->Open(strCNN);
        const Catalog catalog(connection);
        EXPECT_EQ(catalog.tableNames(), (std::vector<std::string>{"Classes", "NewPasswords", "PD01001", "vovevez"}));
        EXPECT_EQ(catalog.columnDescription("PD01001", "Chapter"), "");
        EXPECT_EQ(catalog.columnDescription("PD01001", "Codes"), "PD01001");
    }

    // The password page, below the centred title picture; every other page hidden.
    LoginForm& login = *LOGIN;
    EXPECT_TRUE(login.isVisible());
    EXPECT_FALSE(MENUFORM.isLoaded());
    EXPECT_DOUBLE_EQ(login.vovevezCD.width(), 6372);
    EXPECT_DOUBLE_EQ(login.vovevezCD.height(), 3650);
    EXPECT_DOUBLE_EQ(login.vovevezCD.left(), (login.width() - 900 - 6372) / 2);
    EXPECT_DOUBLE_EQ(login.vovevezCD.top(), (login.height() - 600) / 2 - 3650);
    EXPECT_TRUE(login.FrameHasPW.isVisible());
    EXPECT_DOUBLE_EQ(login.FrameHasPW.left(), login.vovevezCD.left());
    EXPECT_DOUBLE_EQ(login.FrameHasPW.top(), login.vovevezCD.top() + 3650);
    EXPECT_TRUE(login.txtPassWord.isVisible());
    EXPECT_DOUBLE_EQ(login.txtPassWord.left(), login.vovevezCD.left() + 2250);
    EXPECT_DOUBLE_EQ(login.txtPassWord.top(), login.vovevezCD.top() + 2540);
    EXPECT_TRUE(login.cmdHasPW.isVisible());
    EXPECT_EQ(login.lblHASnoPW.caption(),
              "Forgot your Password or don't have a Password ? Enter your first/last names. A new grade report file "
              "will be created for you and you will be given a  new PASSWORD.");
    for (const platform::Control* page : std::initializer_list<const platform::Control*>{
             &login.FrameHASnoPW, &login.FrameStandalone, &login.FrameMENU, &login.frameTeacher, &login.FrameSTUDENT,
             &login.DGclasses, &login.dgCLASSLIST, &login.Data1})
        EXPECT_FALSE(page->isVisible()) << page->name();
}

TEST_F(Startup, ASecondStartCreatesNothing)
{
    setMode("network");
    startUp();
    // The file's bytes: any write would change them, if only the count of changes in its header.
    const auto bytes = [] {
        QFile file("dbVovevez.mdb");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    ASSERT_FALSE(before.isEmpty());
    unloadAllFormsAndState();

    startUp();
    ASSERT_TRUE(failures.empty()) << failures.front().text();
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(rows("Classes")->RecordCount(), 1);
    EXPECT_EQ(rows("vovevez")->RecordCount(), 1);
    EXPECT_TRUE(LOGIN->FrameHasPW.isVisible());
}

TEST_F(Startup, StandaloneFirstStartAsksForTheStudentsNames)
{
    startUp();  // "standalone" is the default
    ASSERT_TRUE(failures.empty()) << failures.front().text();

    LoginForm& login = *LOGIN;
    EXPECT_TRUE(login.isVisible());
    EXPECT_FALSE(MENUFORM.isLoaded());
    EXPECT_TRUE(login.FrameStandalone.isVisible());
    EXPECT_FALSE(login.FrameHasPW.isVisible());
    EXPECT_FALSE(login.txtPassWord.isVisible());
    EXPECT_DOUBLE_EQ(login.FrameStandalone.left(), login.vovevezCD.left());
    EXPECT_DOUBLE_EQ(login.FrameStandalone.top(), login.vovevezCD.top() + 3650);
    for (const platform::Control* shown : std::initializer_list<const platform::Control*>{
             &login.txtStandaloneFirst, &login.txtStandaloneLast, &login.lblStandaloneFirst, &login.Label1,
             &login.cmdQUIT})
        EXPECT_TRUE(shown->isVisible()) << shown->name();
    EXPECT_EQ(login.lblStandalone.caption(),
              "Enter your first and last names to set up your personal grade report file.");
    EXPECT_EQ(StudentPW, "");
    // The connection stays open for the names page's registration.
    ASSERT_TRUE(cnn);
    EXPECT_TRUE(cnn->isOpen());
}

TEST_F(Startup, StandaloneWithARegisteredStudentOpensTheMenuSignedInAsHim)
{
    startUp();
    registerStudent("Jane", "O'Brien");
    unloadAllFormsAndState();

    startUp();
    ASSERT_TRUE(failures.empty()) << failures.front().text();
    EXPECT_EQ(StudentPW, "JO01002");
    EXPECT_EQ(TABLENAME, "JO01002");
    EXPECT_EQ(StudentFirstLast, "Jane O'Brien");
    EXPECT_EQ(classCODE, "01");
    EXPECT_EQ(studentCODE, "002");
    ASSERT_TRUE(MENUFORM.isLoaded());
    EXPECT_TRUE(MENUFORM->isVisible());
    EXPECT_EQ(MENUFORM->NameLabel.caption(), "Jane O'Brien");
    // The sign-in window, which this start never shows, is not even built.
    EXPECT_FALSE(LOGIN.isLoaded());
    // The shared database objects are closed and released before the menu opens.
    EXPECT_FALSE(cnn);
    EXPECT_FALSE(rs);
}

// The start checks the existing class database and reads the student from it through one
// opening of the file.
TEST_F(Startup, StandaloneOpensAnExistingClassDatabaseOnce)
{
    startUp();
    registerStudent("Jane", "O'Brien");
    unloadAllFormsAndState();
    // Every opening of a connection takes the next number: the probes before and after the start
    // count the start's openings.
    const auto openingNumber = [] {
        platform::Connection probe;
        probe.Open(strCNN);
        return probe.dataStamp().session;
    };
    strCNN = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=dbVovevez.mdb";
    const long long before = openingNumber();
    startUp();
    ASSERT_TRUE(failures.empty()) << failures.front().text();
    EXPECT_EQ(StudentPW, "JO01002");
    EXPECT_EQ(openingNumber() - before, 2);
}

// The stand-alone student is found by his row in the default class, never by a grade table's
// name: tables named like a member 002, of another class or of the default class, make nobody the
// student, nor do rows that name no member (the mark of an unfinished addition, a password that
// names a table of another kind). A grade table without a stored member ID or name takes its codes
// from its own name and shows "Teacher".
TEST_F(Startup, StandaloneTakesTheStudentByHisRowInTheDefaultClass)
{
    startUp();
    // A class whose name has "002" where a member number would be, and one with "002" in front.
    nameBoxes().setText(NameBox::txtteacherTHECLASS, "Math002");
    nameBoxes().setText(NameBox::txtTEACHERfirst, "Ann");
    nameBoxes().setText(NameBox::txtTeacherLast, "Lee");
    ADDCLASStoCLASSES();
    createCLASSlist();
    nameBoxes().setText(NameBox::txtteacherTHECLASS, "A002xyz");
    ADDCLASStoCLASSES();
    createCLASSlist();
    // Grade tables named like a member 002 of class 05 and like the member 004 of the default
    // class that the student's row below will be, with empty descriptions.
    const auto gradeTableWithoutNames = [](const std::string& table) {
        reopenCnn();
        PW = table;
        pwNAME = "";
        createGRADEtable();
        Catalog(cnn).setColumnDescription(table, "Codes", "");
    };
    gradeTableWithoutNames("QQ05002");
    gradeTableWithoutNames("RR01004");
    CLOSEdbVovevez();
    ASSERT_TRUE(testing::handEdits({"INSERT INTO vovevez (Password, First, Last) VALUES ('vonaJX', 'Val', 'Vance')",
                                    "INSERT INTO vovevez (Password, First, Last) VALUES ('Classes', 'Cal', 'Cole')"}));
    // A row whose password names a table of another kind is told; it is a member all the same, so
    // the start asks for no second student in his place.
    const std::string told = "The class database " + QDir::toNativeSeparators(QDir::currentPath()).toStdString() +
                             "/dbVovevez.mdb is damaged: the class vovevez has a password for Cal Cole that names a "
                             "table of the class database that is no member's grade table.";
    expectStartEndsTelling(told);

    // His row in the default class, after those: the row before it is told, and he is signed in.
    CLOSEdbVovevez();
    ASSERT_TRUE(testing::handEdit("INSERT INTO vovevez (Password, First, Last) VALUES ('RR01004', 'Rita', 'Rose')"));
    unloadAllFormsAndState();
    platform::DialogScript::clear();
    platform::DialogScript::queueReply(platform::MsgReply::OK);
    startUp();
    ASSERT_TRUE(failures.empty()) << failures.front().text();
    ASSERT_EQ(platform::DialogScript::shown().size(), 1u);
    EXPECT_EQ(platform::DialogScript::shown()[0].prompt, told);
    EXPECT_EQ(StudentPW, "RR01004");
    EXPECT_EQ(classCODE, "01");
    EXPECT_EQ(studentCODE, "004");
    ASSERT_TRUE(MENUFORM.isLoaded());
    EXPECT_EQ(MENUFORM->NameLabel.caption(), "Teacher");
}

// The names page enrols the student; the teacher page deletes her, her member row with her grade
// table. The next start asks for the student again and enrols him under the next member number;
// every start after that signs him in directly, his grades with him, and enrols nobody more.
TEST_F(Startup, StandaloneFindsTheStudentTheNamesPageEnrolledAtEveryStart)
{
    const auto enrolOnTheNamesPage = [](const std::string& first, const std::string& last) {
        ASSERT_TRUE(LOGIN.isLoaded() && LOGIN->FrameStandalone.isVisible());
        LOGIN->txtStandaloneFirst.setText(first);
        LOGIN->txtStandaloneLast.setText(last);
        LOGIN->cmdStandalone.click();
        platform::DoEvents();
    };
    startUp();
    enrolOnTheNamesPage("Ann", "Lee");
    ASSERT_EQ(StudentPW, "AL01002");
    CLOSEdbVovevez();
    ASSERT_TRUE(testing::handEdits({"DELETE FROM vovevez WHERE NUMber = 2", "DROP TABLE AL01002",
                                    "DELETE FROM _ColumnDescriptions WHERE TableName = 'AL01002'"}));

    unloadAllFormsAndState();
    startUp();
    expectTheNamesPage();
    enrolOnTheNamesPage("Bob", "Roe");
    ASSERT_EQ(StudentPW, "BR01003");
    answerRightAndExpectCounted("BR01003", 1);

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        unloadAllFormsAndState();
        startUp();
        EXPECT_FALSE(LOGIN.isLoaded()) << "the names page";
        expectSignedInDirectly("BR01003", "Bob Roe");
        answerRightAndExpectCounted("BR01003", run + 1);
        EXPECT_EQ(rows("vovevez")->RecordCount(), 2);
        auto connection = std::make_shared<platform::Connection>();
        connection->Open(strCNN);
        EXPECT_EQ(Catalog(connection).tableNames(),
                  (std::vector<std::string>{"BR01003", "Classes", "NewPasswords", "PD01001", "vovevez"}));
    }
}

// A folder that a classroom installation used: its default class holds only its teacher, and a
// teacher's class holds Sue Sun (SS02002), who has answered, under her first password or under one
// that Change Password gave her in the shape of the default class's member 002. The stand-alone
// start does not take her for its student: it asks for his names, enrols him in the default class,
// signs him in directly from then on, and his answers go into his own grades while hers stay as
// they were.
TEST_F(Startup, StandaloneNeverSignsInAnotherClassesMember)
{
    for (const std::string herPassword : {"SS02002", "SS01002"}) {
        SCOPED_TRACE(herPassword);
        unloadAllFormsAndState();
        QFile::remove("dbVovevez.mdb");
        setMode("network");
        startUp();
        ASSERT_EQ(testing::createAlgebraWithSue(), "SS02002");
        CLOSEdbVovevez();
        // Her password changed as Change Password changes it: the change recorded, her row, and
        // her grade table renamed with its descriptions.
        if (herPassword != "SS02002") {
            ASSERT_TRUE(testing::handEdits(
                {"INSERT INTO NewPasswords (NewPassword, OldPassword, Comments) VALUES ('" + herPassword +
                     "', 'SS02002', '12-14-2026')",
                 "UPDATE Algebra SET Password = '" + herPassword + "' WHERE Password = 'SS02002'",
                 "ALTER TABLE SS02002 RENAME TO " + herPassword,
                 "UPDATE _ColumnDescriptions SET TableName = '" + herPassword + "' WHERE TableName = 'SS02002'"}));
        }
        ASSERT_TRUE(testing::handEdit("UPDATE " + herPassword +
                                      " SET L1R = 3, L1T = 4, LastLevel = 2 WHERE Chapter = 1 AND Lesson = 1"));
        const std::vector<std::string> hers = tableRows(herPassword);

        setMode("standalone");
        unloadAllFormsAndState();
        startUp();
        expectTheNamesPage();

        LOGIN->txtStandaloneFirst.setText("Tom");
        LOGIN->txtStandaloneLast.setText("Tate");
        LOGIN->cmdStandalone.click();
        platform::DoEvents();
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        EXPECT_EQ(StudentPW, "TT01002");
        ASSERT_TRUE(MENUFORM.isLoaded());
        EXPECT_TRUE(MENUFORM->isVisible());
        EXPECT_EQ(MENUFORM->NameLabel.caption(), "Tom Tate");

        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            if (run == 1) {
                // A later start signs him in directly.
                unloadAllFormsAndState();
                startUp();
                ASSERT_TRUE(failures.empty()) << failures.front().text();
                EXPECT_EQ(StudentPW, "TT01002");
                EXPECT_EQ(StudentFirstLast, "Tom Tate");
                ASSERT_TRUE(MENUFORM.isLoaded());
                EXPECT_TRUE(MENUFORM->isVisible());
            }
            answerRightAndExpectCounted("TT01002", run + 1);
            EXPECT_EQ(tableRows(herPassword), hers);
        }
    }
}

// A stand-alone folder where the names page enrolled Ann Lee (AL01002) beside a classroom's class
// whose member Sue Ess (SS02002) has answered; with the tutor closed, a hand edit gives Ann's row
// in the default class Sue's password. The start signs nobody in: it says which row names whose
// grade table (never the password), and ends without a word to Sue's grades; her own table named
// again signs her in.
TEST_F(Startup, StandaloneSignsInNobodyWithAnotherClassesGradeTable)
{
    enrolAnnBesideAClass("Algebra", "Sam", "Stone");
    ASSERT_FALSE(HasFatalFailure());
    testing::registerStudentIn("Algebra", "02", "Sue", "Sun");
    ASSERT_EQ(StudentPW, "SS02002");
    CLOSEdbVovevez();
    // Her last name changed as the teacher page changes it (her member ID stays), and her grades.
    ASSERT_TRUE(testing::handEdits(
        {"UPDATE Algebra SET Last = 'Ess' WHERE Password = 'SS02002'",
         "UPDATE _ColumnDescriptions SET Description = 'Sue Ess' WHERE TableName = 'SS02002' AND ColumnName = 'Chapter'",
         "UPDATE SS02002 SET L1R = 3, L1T = 4, LastLevel = 2 WHERE Chapter = 1 AND Lesson = 1"}));
    const std::vector<std::string> hers = tableRows("SS02002");
    const std::string folder = QDir::toNativeSeparators(QDir::currentPath()).toStdString();

    ASSERT_TRUE(testing::handEdit("UPDATE vovevez SET Password = 'SS02002' WHERE NUMber = 2"));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        expectStartEndsTelling("The class database " + folder +
                               "/dbVovevez.mdb is damaged: the class vovevez has a password for Ann Lee that names the "
                               "grade table of Sue Ess, which keeps the member ID of another member.");
        EXPECT_EQ(tableRows("SS02002"), hers);
        EXPECT_EQ(rows("vovevez")->RecordCount(), 2);
    }

    // Her own grade table named again, she is signed in.
    ASSERT_TRUE(testing::handEdit("UPDATE vovevez SET Password = 'AL01002' WHERE NUMber = 2"));
    unloadAllFormsAndState();
    platform::DialogScript::clear();
    startUp();
    expectSignedInDirectly("AL01002", "Ann Lee");
    EXPECT_TRUE(platform::DialogScript::shown().empty());
    answerRightAndExpectCounted("AL01002", 1);
    EXPECT_EQ(tableRows("SS02002"), hers);
}

// A stand-alone folder with Ann Lee (AL01002) beside a classroom's class Algebra2, where Cal Coe
// (CC02004) has answered and the teacher page changed his password to CC01002, a name with the
// shape of a default-class ID that carries Ann's member number. With the tutor closed, his grade
// table loses the member ID it keeps (its row of descriptions deleted, or left without a value),
// and Ann's row is given his password. A table that keeps no member ID is Ann's only when no other
// row names it, and his does: every start signs nobody in, says which row names whose table (never
// a password) and leaves his grades as they are. Her own table without its ID, under her member ID
// or under the password her own change gave it, signs her in.
class StandaloneTableWithoutMemberID : public Startup {
protected:
    void SetUp() override
    {
        Startup::SetUp();
        enrolAnnBesideAClass("Algebra2", "Tom", "Tate");
        ASSERT_FALSE(HasFatalFailure());
        testing::registerStudentIn("Algebra2", "02", "Bea", "Bell");
        testing::registerStudentIn("Algebra2", "02", "Dan", "Dee");
        testing::registerStudentIn("Algebra2", "02", "Cal", "Coe");
        ASSERT_EQ(StudentPW, "CC02004");
        CLOSEdbVovevez();
        // His grades, then his password changed as the teacher page changes it: the record, his
        // row, his grade table renamed with its rows of descriptions.
        ASSERT_TRUE(testing::handEdits(
            {"UPDATE CC02004 SET L1R = 9, L1T = 9, LastLevel = 2 WHERE Chapter = 1 AND Lesson = 1",
             "INSERT INTO NewPasswords (NewPassword, OldPassword, Comments) "
             "VALUES ('CC01002', 'CC02004', '12-16-2026')",
             "UPDATE Algebra2 SET Password = 'CC01002' WHERE NUMber = 4", "ALTER TABLE CC02004 RENAME TO CC01002",
             "UPDATE _ColumnDescriptions SET TableName = 'CC01002' WHERE TableName = 'CC02004'"}));
        ASSERT_TRUE(QFile::copy("dbVovevez.mdb", "whole.mdb"));
    }

    // The class database as it was built, then edited by `edits` (past the rule that a column of
    // `_ColumnDescriptions` requires a value, when asked), as between two runs of the program.
    void edit(const std::vector<std::string>& edits, bool pastRequiredValues = false)
    {
        unloadAllFormsAndState();
        QFile::remove("dbVovevez.mdb");
        ASSERT_TRUE(QFile::copy("whole.mdb", "dbVovevez.mdb"));
        ASSERT_TRUE(pastRequiredValues ? testing::handEditsPastRequiredValues("_ColumnDescriptions", edits)
                                       : testing::handEdits(edits));
        platform::DialogScript::clear();
        failures.clear();
        ends = 0;
        // The file is read as the start names it.
        strCNN = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=dbVovevez.mdb";
    }

    std::string folder() const { return QDir::toNativeSeparators(QDir::currentPath()).toStdString(); }
};

TEST_F(StandaloneTableWithoutMemberID, AnotherClassesTableThatKeepsNoIDSignsInNobody)
{
    const std::string damaged = "The class database " + folder() + "/dbVovevez.mdb is damaged: ";
    const std::string refusal = "the class vovevez has a password for Ann Lee that names the grade table of Cal Coe, "
                                "which keeps no member ID and is named by the password of Cal Coe in the class "
                                "Algebra2 too.";
    const struct {
        const char* what;
        std::vector<std::string> edits;
        bool pastRequiredValues;
        std::string told;
    } cases[] = {
        {"its ID's row deleted",
         {"DELETE FROM _ColumnDescriptions WHERE TableName = 'CC01002' AND ColumnName = 'Codes'"},
         false,
         damaged + refusal},
        {"its ID's row without a value",
         {"UPDATE _ColumnDescriptions SET Description = NULL WHERE TableName = 'CC01002' AND ColumnName = 'Codes'"},
         true,
         damaged + "the table _ColumnDescriptions has no value in column Description for the column Codes of the "
                   "grade table of Cal Coe.\r\n" + damaged + refusal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> edits = c.edits;
        edits.push_back("UPDATE vovevez SET Password = 'CC01002' WHERE NUMber = 2");
        edit(edits, c.pastRequiredValues);
        const std::vector<std::string> his = tableRows("CC01002");
        const std::vector<std::string> file = {tableRows("vovevez").front(), tableRows("NewPasswords").front()};
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            expectStartEndsTelling(c.told);
            ASSERT_FALSE(platform::DialogScript::shown().empty());
            const std::string& shown = platform::DialogScript::shown()[0].prompt;
            for (const char* password : {"CC01002", "CC02004", "AL01002"})
                EXPECT_EQ(shown.find(password), std::string::npos) << "a password shown: " << shown;
            EXPECT_EQ(tableRows("CC01002"), his);
            EXPECT_EQ(rows("vovevez")->RecordCount(), 2);
            EXPECT_EQ(tableRows("NewPasswords").front(), file[1]);
        }
    }
}

TEST_F(StandaloneTableWithoutMemberID, HerOwnTableThatKeepsNoIDSignsHerIn)
{
    // By its name, her own member ID.
    edit({"DELETE FROM _ColumnDescriptions WHERE TableName = 'AL01002' AND ColumnName = 'Codes'"});
    startUp();
    expectSignedInDirectly("AL01002", "Ann Lee");
    answerRightAndExpectCounted("AL01002", 1);
    // By her own password change, as the teacher page made it.
    edit({"INSERT INTO NewPasswords (NewPassword, OldPassword, Comments) VALUES ('AL05555', 'AL01002', '12-17-2026')",
          "UPDATE vovevez SET Password = 'AL05555' WHERE NUMber = 2", "ALTER TABLE AL01002 RENAME TO AL05555",
          "UPDATE _ColumnDescriptions SET TableName = 'AL05555' WHERE TableName = 'AL01002'",
          "DELETE FROM _ColumnDescriptions WHERE TableName = 'AL05555' AND ColumnName = 'Codes'"});
    startUp();
    ASSERT_TRUE(failures.empty()) << failures.front().text();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(StudentPW, "AL05555");
    EXPECT_EQ(StudentFirstLast, "Ann Lee");
    ASSERT_TRUE(MENUFORM.isLoaded());
    EXPECT_TRUE(MENUFORM->isVisible());
    answerRightAndExpectCounted("AL05555", 1);
}

TEST_F(StandaloneTableWithoutMemberID, Screenshot)
{
    const QByteArray pictures = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (pictures.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    edit({"UPDATE _ColumnDescriptions SET Description = NULL WHERE TableName = 'CC01002' AND ColumnName = 'Codes'",
          "UPDATE vovevez SET Password = 'CC01002' WHERE NUMber = 2"},
         true);
    testing::DialogPictures shown(pictures.toStdString() + "/standalone_table_without_member_id");
    startUp();
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(ends, 1);
}

// The stand-alone student is the default class's member 002, whom the names page enrolled,
// whatever members the classes of a classroom installation in the same folder hold and however
// their grade tables sort beside his.
TEST_F(Startup, StandaloneSignsInTheDefaultClassesStudentBesideOtherClasses)
{
    startUp();
    registerStudent("Wendy", "White");
    nameBoxes().setText(NameBox::txtteacherTHECLASS, "Algebra");
    nameBoxes().setText(NameBox::txtTEACHERfirst, "Sam");
    nameBoxes().setText(NameBox::txtTeacherLast, "Stone");
    ASSERT_EQ(createClassWithTeacher(), ClassCreation::Created);
    testing::registerStudentIn("Algebra", "02", "Sue", "Smith");
    testing::registerStudentIn("Algebra", "02", "Al", "Abel");
    for (int run = 0; run < 2; ++run) {
        unloadAllFormsAndState();
        startUp();
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        EXPECT_EQ(StudentPW, "WW01002");
        EXPECT_EQ(StudentFirstLast, "Wendy White");
        EXPECT_EQ(classCODE, "01");
        EXPECT_EQ(studentCODE, "002");
        EXPECT_EQ(MENUFORM->NameLabel.caption(), "Wendy White");
    }
}

// The sign-in mode is read whatever its letter case and the blanks around it.
TEST_F(Startup, TheSignInModeIgnoresLetterCaseAndBlanks)
{
    const struct {
        const char* written;
        const char* mode;
    } cases[] = {{"Network", "network"}, {"  NETWORK ", "network"}, {"StandAlone", "standalone"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        unloadAllFormsAndState();
        QFile::remove("dbVovevez.mdb");
        setMode(c.written);
        startUp();
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        EXPECT_EQ(program, c.mode);
        EXPECT_TRUE(QFileInfo::exists("dbVovevez.mdb"));
        CLOSEdbVovevez();
    }
}

// A key written in other letters is found too.
TEST_F(Startup, TheSettingsKeyIgnoresLetterCase)
{
    QSettings file(settingsFolder_.filePath("vovevez.ini"), QSettings::IniFormat);
    file.setValue("SignIn/Mode", "Network");
    file.sync();
    EXPECT_EQ(platform::setting(platform::kSignInMode), "Network");
    EXPECT_EQ(platform::settingChoice(platform::kSignInMode, {"standalone", "network"}), "network");
}

// An unknown sign-in mode is told in plain words (the setting, the values it may take, the
// file) and the program ends before any file is created, instead of leaving a program without a
// window running. The value is quoted as written, its control characters by their codes: a line
// break or an escape in it would otherwise break or garble the message.
TEST_F(Startup, AnUnknownSignInModeIsToldInPlainWordsAndCreatesNothing)
{
    const struct {
        std::string written;
        std::string shown;
    } cases[] = {
        {"classroom", "\"classroom\""},
        {"net\r\nwork", "\"net{13}{10}work\""},
        {"net\x1b[2Jwork\tx\x7f", "\"net{27}[2Jwork{9}x{127}\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        unloadAllFormsAndState();
        platform::DialogScript::clear();
        ends = 0;
        setMode(c.written);
        platform::DialogScript::queueReply(platform::MsgReply::OK);
        startUp();
        EXPECT_TRUE(failures.empty());
        EXPECT_EQ(ends, 1);
        ASSERT_EQ(platform::DialogScript::shown().size(), 1u);
        const std::string said = platform::DialogScript::shown()[0].prompt;
        for (const std::string& part : {std::string("signin/mode is ") + c.shown + ", which", std::string("standalone or network"),
                                       settingsFolder_.filePath("vovevez.ini").toStdString()})
            EXPECT_NE(said.find(part), std::string::npos) << part << " in " << said;
        // No control character of the value reaches the message; its own line breaks stand
        // only between its sentences.
        for (const char control : {'\x1b', '\t', '\x7f'}) EXPECT_EQ(said.find(control), std::string::npos);
        EXPECT_EQ(said.find("net\r"), std::string::npos);
        EXPECT_FALSE(QFileInfo::exists("dbVovevez.mdb"));
        EXPECT_FALSE(LOGIN->isVisible());
        EXPECT_FALSE(MENUFORM.isLoaded());
    }
}

TEST_F(Startup, MainRecordsTheProgramsModeDateAndSystem)
{
    // The lock lasts as long as the test program, and so must its folder.
    static QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    setMode("network");
    Main();
    qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(failures.empty()) << failures.front().text();
    EXPECT_EQ(ends, 0);

    EXPECT_EQ(exe, "yes");
    EXPECT_EQ(thisFILE, "test_app");
    EXPECT_EQ(version, platform::fileDateText(platform::programPath()));
    EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d\\d\\d\\d$").match(QString::fromStdString(version)).hasMatch())
        << version;
    EXPECT_EQ(OSversion, platform::runningSystemName());
    EXPECT_FALSE(OSversion.empty());
    EXPECT_TRUE(LOGIN->FrameHasPW.isVisible());
}

// The tutor itself, started twice: the second copy ends at once, silently, and touches nothing.
TEST(StartupProcess, ASecondRunningCopyEndsSilently)
{
    const QString program = qEnvironmentVariable("VOVEVEZ_EXECUTABLE");
    if (program.isEmpty()) GTEST_SKIP() << "the tutor's executable is not known";
    QTemporaryDir runtime, config, firstFolder, secondFolder;
    ASSERT_TRUE(runtime.isValid() && config.isValid() && firstFolder.isValid() && secondFolder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess first;
    first.setProcessEnvironment(environment);
    first.setWorkingDirectory(firstFolder.path());
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted(-1));
    // The first copy holds the lock once it has made its class database, which it does after
    // taking the lock; it is waited for however long that takes, unless it ends meanwhile.
    const QString database = QDir(firstFolder.path()).filePath("dbVovevez.mdb");
    while (!QFileInfo::exists(database) && !first.waitForFinished(50)) {
    }
    ASSERT_TRUE(QFileInfo::exists(database)) << "the first copy ended: " << first.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.setWorkingDirectory(secondFolder.path());
    second.start(program, {});
    ASSERT_TRUE(second.waitForFinished(-1));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(second.readAllStandardError(), QByteArray());
    EXPECT_TRUE(QDir(secondFolder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(-1);
}

}  // namespace
}  // namespace vovevez
