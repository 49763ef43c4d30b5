// One owner per grade table, through the real start, sign-in and teacher page. The data folder: Ann
// Lee (AL01002) and Bob Roe (BR01003) in the default class, whose names page enrolled Ann; the class
// Algebra2 with its teacher Tom Tee (TT02001), Sue Ess, Bea Bee and Cal Coe (CC02004), whose
// password the teacher page changed to CC01002 (his grade table renamed so, still keeping his
// member ID). Each case edits that folder as a hand edit or a second copy of the tutor would, then
// goes one way from a member's row to a grade table, and finds who is signed in, what is said, and
// that no grade goes into, and no table is renamed or dropped from, another member's grades.
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "entry/type_answer.h"
#include "lesson/lesson_form.h"
#include "platform/printer.h"
#include "roster/grades_form.h"
#include "startup_fixture.h"
#include "support/dialog_pictures.h"
#include "support/hand_edit.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using platform::MsgReply;

// The grade rows that an answer of the cases goes into: chapter 12, lesson 2 (the normal curve's
// second part), level 1.
constexpr int kChapter = 12;
constexpr int kLesson = 2;

class OneOwnerPerGradeTable : public Startup {
protected:
    void SetUp() override
    {
        Startup::SetUp();
        enrolAnnBesideAClass("Algebra2", "Tom", "Tee");
        ASSERT_FALSE(HasFatalFailure());
        registerStudent("Bob", "Roe");
        ASSERT_EQ(StudentPW, "BR01003");
        for (const char* name : {"Sue Ess", "Bea Bee", "Cal Coe"}) {
            const std::string full = name;
            testing::registerStudentIn("Algebra2", "02", full.substr(0, 3), full.substr(4));
        }
        ASSERT_EQ(StudentPW, "CC02004");
        CLOSEdbVovevez();
        ASSERT_TRUE(testing::handEdits({triesAt("AL01002", 1), triesAt("BR01003", 4), triesAt("CC02004", 9)}));

        // Cal's password changed on the teacher page.
        openTeacherPage();
        chooseMember(1, 3);
        DialogScript::queueInput("CC01002");
        DialogScript::queueReply(MsgReply::Yes);
        DialogScript::queueReply(MsgReply::OK);
        LOGIN->ChangePW.click();
        ASSERT_EQ(DialogScript::shown().back().prompt, "CC02004 Cal Coe has been changed to CC01002");
        closeTutor();
        ASSERT_EQ(tableRows("NewPasswords").size(), 1u);
        ASSERT_TRUE(QFile::copy("dbVovevez.mdb", "whole.mdb"));
    }

    static std::string triesAt(const std::string& table, int tries)
    {
        return "UPDATE " + table + " SET L1T = " + std::to_string(tries) + " WHERE Chapter = " +
               std::to_string(kChapter) + " AND Lesson = " + std::to_string(kLesson);
    }

    std::string folder() const { return QDir::toNativeSeparators(QDir::currentPath()).toStdString(); }
    std::string damaged() const { return "The class database " + folder() + "/dbVovevez.mdb is damaged: "; }

    // The tutor closed, as between two runs of the program; the file stays named for the readers
    // of the tests.
    static void closeTutor()
    {
        CLOSEdbVovevez();
        unloadAllFormsAndState();
        strCNN = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=dbVovevez.mdb";
    }

    // The data folder as SetUp left it.
    void restore()
    {
        closeTutor();
        QFile::remove("dbVovevez.mdb");
        ASSERT_TRUE(QFile::copy("whole.mdb", "dbVovevez.mdb"));
        DialogScript::clear();
        failures.clear();
        ends = 0;
    }

    // A start of the tutor in the sign-in mode `mode`, as Main makes it; `replies` OKs are queued
    // for what it tells.
    void start(const std::string& mode, int replies = 0)
    {
        closeTutor();
        installGradeSheetWindow();
        setMode(mode);
        for (int n = 0; n < replies; ++n) DialogScript::queueReply(MsgReply::OK);
        startUp();
    }

    void typePassword(const std::string& password)
    {
        LOGIN->txtPassWord.setText(password);
        LOGIN->cmdHasPW.click();
        platform::DoEvents();
    }

    // The teacher page after the master entry on a network start.
    void openTeacherPage()
    {
        start("network");
        typePassword("Quvo482");
        ASSERT_TRUE(LOGIN->FrameMENU.isVisible());
    }

    // The middle of a data row of a grid, in twips.
    static double rowY(const platform::DataGrid& grid, int row)
    {
        double y = 0;
        for (int r = 0; r <= row; ++r) y += grid.rowHeight(r);
        return y + grid.rowHeight(row + 1) / 2;
    }

    // Clicks a class in the classes grid (0 vovevez, 1 Algebra2) and one of its members.
    static void chooseMember(int classRow, int memberRow)
    {
        LOGIN->DGclasses.mouseDown(1, 0, 50, rowY(LOGIN->DGclasses, classRow));
        LOGIN->dgCLASSLIST.mouseDown(1, 0, 50, rowY(LOGIN->dgCLASSLIST, memberRow));
        ASSERT_TRUE(LOGIN->StudentDecision.isVisible());
    }

    // Ann renamed Cora Cole on the teacher page.
    void renameAnnCoraCole()
    {
        openTeacherPage();
        for (const auto& [button, name] : {std::pair{&LOGIN->ChangeFirstName, "Cora"}, std::pair{&LOGIN->ChangeLastName, "Cole"}}) {
            chooseMember(0, 1);
            DialogScript::queueInput(name);
            DialogScript::queueReply(MsgReply::OK);
            button->click();
        }
        ASSERT_EQ(DialogScript::shown().back().prompt, "Last Name has been changed to Cole");
        closeTutor();
        DialogScript::clear();
    }

    // Every table of the file, every row of it.
    std::map<std::string, std::vector<std::string>> everyTable()
    {
        auto connection = std::make_shared<platform::Connection>();
        connection->Open(strCNN);
        std::map<std::string, std::vector<std::string>> tables;
        // A table that a hand edit gave a name no table of the tutor's can have is only listed.
        for (const std::string& name : platform::Catalog(connection).tableNames())
            tables[name] = platform::tableNameFault(name) == platform::TableNameFault::None ? tableRows(name)
                                                                                           : std::vector<std::string>{};
        connection->Close();
        return tables;
    }

    int triesIn(const std::string& table)
    {
        auto row = rows(table);
        for (; !row->isEOF(); row->MoveNext())
            if (row->Fields("Chapter").num() == kChapter && row->Fields("Lesson").num() == kLesson)
                return static_cast<int>(row->Fields("L1T").num());
        ADD_FAILURE() << "no row " << kChapter << "." << kLesson;
        return -1;
    }

    // The lesson window on the normal curve's second part at level 1, as the signed-in member opens
    // it from the menu.
    static void openLesson()
    {
        CHAPter = kChapter;
        SECT = 1;
        lessonX = kLesson;
        level = 1;
        lessonNAME = "12.1 The Normal Curve";
        LF->Show();
        platform::DoEvents();
        level = 1;
        TIPES = "";
    }

    // "x<1" typed into the open lesson, then Enter; the lesson's verdict.
    static std::string typeAnswer()
    {
        typeAnswerKeys("x<1{enter}");
        platform::DoEvents();
        return LF->lastVerdict();
    }

    // An answer as the signed-in member gives it, in a lesson opened for it and closed after it.
    static std::string answer()
    {
        openLesson();
        const std::string verdict = typeAnswer();
        LF.unload();
        return verdict;
    }

    // After a case: the file holds what it held before, but for one try more in the grade table
    // `answered` when somebody answered.
    void expectOnlyAnswered(const std::map<std::string, std::vector<std::string>>& before, const std::string& answered,
                            int triesBefore)
    {
        CLOSEdbVovevez();
        const auto after = everyTable();
        std::set<std::string> namesBefore, namesAfter;
        for (const auto& table : before) namesBefore.insert(table.first);
        for (const auto& table : after) namesAfter.insert(table.first);
        EXPECT_EQ(namesAfter, namesBefore) << "a table renamed, dropped or made";
        for (const auto& [name, rowsBefore] : before) {
            if (name == answered || !after.count(name)) continue;
            EXPECT_EQ(after.at(name), rowsBefore) << "the table " << name << " changed";
        }
        if (!answered.empty()) EXPECT_EQ(triesIn(answered), triesBefore + 1) << answered;
    }

    // A table in the shape of the grade table `from`, with a copy of its rows, named `to`, made by
    // hand: the file keeps no names and no member ID for it.
    static bool plantCopyOf(const std::string& from, const std::string& to)
    {
        const QString connection = QStringLiteral("plant");
        QString definition;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QStringLiteral("dbVovevez.mdb"));
            if (db.open()) {
                QSqlQuery query(db);
                query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
                query.addBindValue(QString::fromStdString(from));
                if (query.exec() && query.next()) definition = query.value(0).toString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        const QString quoted = QStringLiteral("\"%1\"");
        if (!definition.contains(quoted.arg(QString::fromStdString(from)))) return false;
        definition.replace(quoted.arg(QString::fromStdString(from)), quoted.arg(QString::fromStdString(to)));
        return testing::handEdits({definition.toStdString(), "INSERT INTO " + to + " SELECT * FROM " + from});
    }

    // The master entry's teacher page, where listing the classes tells `told` once.
    void openTeacherPageTelling(const std::string& told)
    {
        start("network");
        DialogScript::queueReply(MsgReply::OK);
        typePassword("Quvo482");
        ASSERT_TRUE(LOGIN->FrameMENU.isVisible());
        EXPECT_EQ(DialogScript::shown().back().prompt, told);
    }

    // Register A Student on the teacher page, whose class list tells `told`: a click on each of
    // the class rows `classRows` tells it again and takes no class, so Done registers nobody.
    static void registerNobodyThrough(std::initializer_list<int> classRows, const std::string& told)
    {
        DialogScript::queueReply(MsgReply::OK);
        LOGIN->CmdRegisteraStudent.click();
        for (const int row : classRows) {
            DialogScript::queueReply(MsgReply::OK);
            LOGIN->DGclasses.mouseDown(1, 0, 50, rowY(LOGIN->DGclasses, row));
            EXPECT_EQ(DialogScript::shown().back().prompt, told) << "class row " << row;
            EXPECT_EQ(LOGIN->txtStudentTHECLASS.text(), "Click On A Class");
        }
        LOGIN->txtSTUDENTfirst.setText("Al");
        LOGIN->txtSTUDENTlast.setText("Pha");
        DialogScript::queueReply(MsgReply::OK);
        LOGIN->cmdFINISHreg.click();
        EXPECT_EQ(DialogScript::shown().back().prompt, " Select a Class from the list !");
    }

    // Whose messages of damage name no password of the folder.
    static void expectNoPasswordIn(const std::string& told)
    {
        for (const char* password : {"AL01002", "BR01003", "CC01002", "CC02004", "PD01001", "TT02001", "br01003"})
            EXPECT_EQ(told.find(password), std::string::npos) << "a password shown: " << told;
    }
};

// A way from a member's row to a grade table, and what it must lead to.
struct Case {
    const char* what;
    // Run on the folder before `edits`: the steps a teacher took on the teacher page.
    bool renameAnn;
    std::vector<std::string> edits;
    // The way taken; it queues the replies to what it asks.
    std::function<void()> way;
    // What the way tells, each after "The class database ... is damaged: ", and whether the start
    // ends after it.
    std::vector<std::string> told;
    bool ends;
    // Who is signed in afterwards ("" nobody), by his grade table and his name, and the tries he
    // had there.
    std::string signedIn, name;
    int tries;
};

TEST_F(OneOwnerPerGradeTable, EveryWayFromARowTakesOnlyItsOwnGradeTable)
{
    const std::string annsRowIsCals = "UPDATE vovevez SET Password = 'CC01002' WHERE NUMber = 2";
    const std::string calKeepsNoID = "DELETE FROM _ColumnDescriptions WHERE TableName = 'CC01002' AND ColumnName = 'Codes'";
    const std::string calByID = "the grade table of Cal Coe, which keeps the member ID of another member.";
    const std::string calWithoutID =
        "the grade table of Cal Coe, which keeps no member ID and is named by the password of Cal Coe in the class "
        "Algebra2 too.";
    const std::string noGradeTable = "a table of the class database that is no member's grade table.";
    const auto ann = [](const std::string& whose) { return "the class vovevez has a password for Ann Lee that names " + whose; };

    const auto standalone = [this](int replies) {
        return [this, replies] { start("standalone", replies); };
    };
    const auto signIn = [this](const std::string& password, int replies) {
        return [this, password, replies] {
            start("network");
            for (int n = 0; n < replies; ++n) DialogScript::queueReply(MsgReply::OK);
            typePassword(password);
        };
    };
    // A member action of the teacher page on Ann's row (or another of the default class).
    const auto onTheTeacherPage = [this](int memberRow, std::function<void()> action) {
        return [this, memberRow, action] {
            openTeacherPage();
            chooseMember(0, memberRow);
            CHapLIST = kChapter;
            action();
        };
    };
    const auto click = [](platform::CommandButton& button, std::vector<std::string> inputs,
                          std::vector<MsgReply> replies) {
        for (const std::string& input : inputs) DialogScript::queueInput(input);
        for (MsgReply reply : replies) DialogScript::queueReply(reply);
        button.click();
        platform::DoEvents();
    };

    const Case cases[] = {
        // Ann renamed on the teacher page, Cal's table without its ID, her row given his password:
        // her row is told and Bob, the next member, signs in; Cal's own sign-in is told too, since
        // two rows name the table that keeps no member ID.
        {"Ann renamed, her row given Cal's table without its ID: the stand-alone start", true, {calKeepsNoID, annsRowIsCals}, standalone(1),
         {"the class vovevez has a password for Cora Cole that names " + calWithoutID}, false, "BR01003", "Bob Roe", 4},
        {"Ann renamed, her row given Cal's table without its ID: Cal's sign-in", true, {calKeepsNoID, annsRowIsCals}, signIn("CC01002", 1),
         {"the class vovevez has a password for Cora Cole that names " + calWithoutID}, false, "", "", 0},
        {"a record of a change from Ann's ID to Cal's password, her row given his table without its ID: the stand-alone start", false,
         {"INSERT INTO NewPasswords (NewPassword, OldPassword, Comments) VALUES ('CC01002', 'AL01002', '12-18-2026')",
          calKeepsNoID, annsRowIsCals},
         standalone(1), {ann(calWithoutID)}, false, "BR01003", "Bob Roe", 4},
        // Ann's row given Cal's password, his table keeping his ID.
        {"Ann's row given Cal's password: Change Password on Ann", false, {annsRowIsCals},
         onTheTeacherPage(1, [&] { click(LOGIN->ChangePW, {"AL01005"}, {MsgReply::Yes, MsgReply::OK}); }),
         {ann(calByID)}, false, "", "", 0},
        {"Ann's row given Cal's password: See Grades on Ann", false, {annsRowIsCals},
         onTheTeacherPage(1, [&] { click(LOGIN->cmdSeeGrades, {}, {MsgReply::OK}); }), {ann(calByID)}, false, "", "", 0},
        {"Ann's row given Cal's password: Delete on Ann", false, {annsRowIsCals},
         onTheTeacherPage(1, [&] { click(LOGIN->cmdDeleteStudent, {}, {MsgReply::Yes, MsgReply::OK}); }),
         {ann(calByID)}, false, "", "", 0},
        {"Ann's row given Cal's password: Change First Name on Ann", false, {annsRowIsCals},
         onTheTeacherPage(1, [&] { click(LOGIN->ChangeFirstName, {"Annie"}, {MsgReply::OK}); }), {ann(calByID)},
         false, "", "", 0},
        {"Ann's row given Cal's password: the stand-alone start", false, {annsRowIsCals}, standalone(1), {ann(calByID)}, false, "BR01003",
         "Bob Roe", 4},
        {"Ann's row given Cal's password: Cal's sign-in", false, {annsRowIsCals}, signIn("CC01002", 0), {}, false, "CC01002", "Cal Coe", 9},
        // The default teacher's row given Cal's password.
        {"the default teacher's row given Cal's password: the master entry", false, {"UPDATE vovevez SET Password = 'CC01002' WHERE NUMber = 1"},
         signIn("Quvo482", 1),
         {"the class vovevez has a password for Professor Devuzudo that names " + calByID}, false, "", "", 0},
        {"the default teacher's row given Cal's password: Cal's sign-in", false, {"UPDATE vovevez SET Password = 'CC01002' WHERE NUMber = 1"},
         signIn("CC01002", 0), {}, false, "CC01002", "Cal Coe", 9},
        // Ann's row names the table of classes.
        {"Ann's row naming the table of classes: the stand-alone start", false, {"UPDATE vovevez SET Password = 'Classes' WHERE NUMber = 2"},
         standalone(1), {ann(noGradeTable)}, false, "BR01003", "Bob Roe", 4},
        {"Ann's row naming the table of classes: the stand-alone start without Bob, where the names page would enrol Ann again", false,
         {"UPDATE vovevez SET Password = 'Classes' WHERE NUMber = 2", "DELETE FROM vovevez WHERE NUMber = 3"},
         standalone(1), {ann(noGradeTable)}, true, "", "", 0},
        {"Ann's row naming the table of classes: See Grades on Ann", false, {"UPDATE vovevez SET Password = 'Classes' WHERE NUMber = 2"},
         onTheTeacherPage(1, [&] { click(LOGIN->cmdSeeGrades, {}, {MsgReply::OK}); }), {ann(noGradeTable)}, false,
         "", "", 0},
        {"Ann's row naming the table of classes: Cal's sign-in", false, {"UPDATE vovevez SET Password = 'Classes' WHERE NUMber = 2"},
         signIn("CC01002", 0), {}, false, "CC01002", "Cal Coe", 9},
        // Ann's row given Bob's ID in small letters.
        {"Ann's row given Bob's ID in small letters: the stand-alone start", false, {"UPDATE vovevez SET Password = 'br01003' WHERE NUMber = 2"},
         standalone(1), {ann("the grade table of Bob Roe, which keeps the member ID of another member.")}, false,
         "BR01003", "Bob Roe", 4},
        {"Ann's row given Bob's ID in small letters: Change Password on Ann", false, {"UPDATE vovevez SET Password = 'br01003' WHERE NUMber = 2"},
         onTheTeacherPage(1, [&] { click(LOGIN->ChangePW, {"AL01005"}, {MsgReply::Yes, MsgReply::OK}); }),
         {ann("the grade table of Bob Roe, which keeps the member ID of another member.")}, false, "", "", 0},
        {"Ann's row given Bob's ID in small letters: Cal's sign-in", false, {"UPDATE vovevez SET Password = 'br01003' WHERE NUMber = 2"},
         signIn("CC01002", 0), {}, false, "CC01002", "Cal Coe", 9},
        // Her own table without its ID: hers, under her own name or after a rename.
        {"Ann's own table without its ID: the stand-alone start", false,
         {"DELETE FROM _ColumnDescriptions WHERE TableName = 'AL01002' AND ColumnName = 'Codes'"}, standalone(0), {},
         false, "AL01002", "Ann Lee", 1},
        {"Ann's own table without its ID: her sign-in", false,
         {"DELETE FROM _ColumnDescriptions WHERE TableName = 'AL01002' AND ColumnName = 'Codes'"},
         signIn("AL01002", 0), {}, false, "AL01002", "Ann Lee", 1},
        {"Ann renamed, her own table without its ID: the stand-alone start", true,
         {"DELETE FROM _ColumnDescriptions WHERE TableName = 'AL01002' AND ColumnName = 'Codes'"}, standalone(0), {},
         false, "AL01002", "Cora Cole", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restore();
        if (c.renameAnn) renameAnnCoraCole();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(testing::handEdits(c.edits));
        const auto before = everyTable();
        const std::size_t members = before.at("vovevez").size();

        c.way();
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        std::vector<std::string> told;
        for (const auto& shown : DialogScript::shown())
            if (shown.prompt.rfind("The class database ", 0) == 0) told.push_back(shown.prompt);
        std::vector<std::string> expected;
        for (const std::string& words : c.told)
            expected.push_back(damaged() + words + (c.ends ? "\r\nVovevez ends now and leaves the file as it is." : ""));
        EXPECT_EQ(told, expected);
        for (const std::string& words : told) expectNoPasswordIn(words);
        EXPECT_EQ(ends, c.ends ? 1 : 0);
        EXPECT_FALSE(LOGIN.isLoaded() && LOGIN->FrameStandalone.isVisible()) << "the names page";

        EXPECT_EQ(StudentPW, c.signedIn);
        EXPECT_EQ(StudentFirstLast, c.name);
        EXPECT_EQ(MENUFORM.isLoaded() && MENUFORM->isVisible(), !c.signedIn.empty());
        if (!c.signedIn.empty()) EXPECT_EQ(answer(), "wrong");
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        expectOnlyAnswered(before, c.signedIn, c.tries);
        EXPECT_EQ(rows("vovevez")->RecordCount(), static_cast<long>(members)) << "a member enrolled or deleted";
    }
}

// The member actions find the chosen member's row by its number: a row whose password differs from
// his only in letter case is never taken for his. With Ann's row given Bob's ID in small letters,
// Bob's own password change goes through, and his grade sheet shows his grades.
TEST_F(OneOwnerPerGradeTable, TheTeacherPageActsOnTheRowThatWasChosen)
{
    restore();
    ASSERT_TRUE(testing::handEdit("UPDATE vovevez SET Password = 'br01003' WHERE NUMber = 2"));
    openTeacherPage();
    chooseMember(0, 2);
    EXPECT_EQ(SelectedPW, "BR01003");
    CHapLIST = kChapter;
    LOGIN->cmdSeeGrades.click();
    ASSERT_TRUE(grades.isLoaded());
    EXPECT_EQ(grades->StudentName.caption(), "Bob Roe");
    EXPECT_EQ(grades->FlexGRADES.textMatrix(kLesson + 1, 1), "0/4=0%");
    chooseMember(0, 2);
    DialogScript::queueInput("BR01005");
    DialogScript::queueReply(MsgReply::Yes);
    DialogScript::queueReply(MsgReply::OK);
    LOGIN->ChangePW.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, "BR01003 Bob Roe has been changed to BR01005");
    CLOSEdbVovevez();
    EXPECT_EQ(triesIn("BR01005"), 4);
    const std::vector<std::string> members = tableRows("vovevez");
    ASSERT_EQ(members.size(), 3u);
    EXPECT_NE(members[1].find("Password=br01003 "), std::string::npos) << members[1];
    EXPECT_NE(members[2].find("Password=BR01005 "), std::string::npos) << members[2];
}

// The grade sheet asks again whenever it reads or resets the table it shows, and Print These
// Grades prints only what it shows. Ann's sheet is open when a second copy renames her table and
// gives her table's name to Bob's: another chapter, and a reset, are told and touch nothing of his;
// the sheet, and its printout, still show her.
TEST_F(OneOwnerPerGradeTable, TheGradeSheetShowsAndResetsOnlyTheTableThatIsStillHers)
{
    restore();
    openTeacherPage();
    chooseMember(0, 1);
    CHapLIST = kChapter;
    LOGIN->cmdSeeGrades.click();
    ASSERT_TRUE(grades.isLoaded());
    ASSERT_EQ(grades->FlexGRADES.textMatrix(kLesson + 1, 1), "0/1=0%");
    CLOSEdbVovevez();
    ASSERT_TRUE(testing::handEdits(
        {"ALTER TABLE AL01002 RENAME TO AL09999", "UPDATE _ColumnDescriptions SET TableName = 'AL09999' WHERE TableName = 'AL01002'",
         "ALTER TABLE BR01003 RENAME TO AL01002", "UPDATE _ColumnDescriptions SET TableName = 'AL01002' WHERE TableName = 'BR01003'"}));
    const auto before = everyTable();
    const std::string told = damaged() + "the class vovevez has a password for Ann Lee that names the grade table of "
                                         "Bob Roe, which keeps the member ID of another member.";
    DialogScript::queueReply(MsgReply::OK);
    grades->cmdchapter(1).click();
    EXPECT_EQ(DialogScript::shown().back().prompt, told);
    EXPECT_EQ(CHapLIST, kChapter);
    EXPECT_EQ(grades->FlexGRADES.textMatrix(kLesson + 1, 1), "0/1=0%");
    DialogScript::queueReply(MsgReply::OK);
    grades->FlexGRADES.setRow(kLesson + 1);
    grades->FlexGRADES.setCol(1);
    grades->FlexGRADES.click();
    EXPECT_EQ(DialogScript::shown().back().prompt, told + "\r\nNothing was changed.");
    platform::setPrinterOutputFile(QDir::current().filePath("sheet.pdf").toStdString());
    grades->cmdPrintGrades.click();
    platform::setPrinterOutputFile("");
    ASSERT_FALSE(platform::printer().printedLines().empty());
    EXPECT_EQ(platform::printer().printedLines().front().text, "Ann Lee");
    expectOnlyAnswered(before, "", 0);
}

// "Enter Vovevez" starts the lessons only with the teacher's own grade table. On the page that the
// master entry opened, the default teacher's password is changed (his grade table renamed), then
// Cal's is changed to the default teacher's former password: the lessons start under the
// default teacher's renamed table, and his answer goes there, never into Cal's.
TEST_F(OneOwnerPerGradeTable, EnterVovevezTakesOnlyTheTeachersOwnGradeTable)
{
    restore();
    openTeacherPage();
    const struct {
        int classRow, memberRow;
        const char* newPassword;
        const char* said;
    } changes[] = {{0, 0, "PD05555", "PD01001 Professor  Devuzudo has been changed to PD05555"},
                   {1, 3, "PD01001", "CC01002 Cal Coe has been changed to PD01001"}};
    for (const auto& change : changes) {
        chooseMember(change.classRow, change.memberRow);
        DialogScript::queueInput(change.newPassword);
        DialogScript::queueReply(MsgReply::Yes);
        DialogScript::queueReply(MsgReply::OK);
        LOGIN->ChangePW.click();
        ASSERT_EQ(DialogScript::shown().back().prompt, change.said);
    }
    const auto before = everyTable();
    const int cals = triesIn("PD01001");
    LOGIN->cmdBeginVovevez.click();
    EXPECT_EQ(StudentPW, "PD05555");
    EXPECT_EQ(classCODE, "01");
    EXPECT_EQ(studentCODE, "001");
    ASSERT_TRUE(MENUFORM.isLoaded());
    EXPECT_TRUE(MENUFORM->isVisible());
    EXPECT_EQ(MENUFORM->NameLabel.caption(), "Teacher");
    EXPECT_EQ(answer(), "wrong");
    ASSERT_TRUE(failures.empty()) << failures.front().text();
    expectOnlyAnswered(before, "PD05555", 0);
    EXPECT_EQ(triesIn("PD01001"), cals);
}

// A teacher changes Ann's password while her lesson is open, on another connection to the same
// folder (the teacher page of another copy of the tutor): the change is recorded, her row given the
// new password and her grade table renamed. Her next answer follows the record to the renamed
// table and is counted there, once, with no message; so is the answer after it. When the teacher
// then also gives Bob's password her former one (his grade table renamed so), her answers still go
// into her own table, and his grades stay as they are.
TEST_F(OneOwnerPerGradeTable, AnAnswerAfterHerPasswordChangedGoesIntoHerRenamedTable)
{
    for (const bool bobTakesHerFormerName : {false, true}) {
        SCOPED_TRACE(bobTakesHerFormerName ? "Bob's password changed to her former one" : "her password changed");
        restore();
        start("standalone");
        ASSERT_EQ(StudentPW, "AL01002");
        openLesson();
        const std::shared_ptr<platform::Connection> lessonConnection = cnn;
        ASSERT_TRUE(lessonConnection && lessonConnection->isOpen());

        // The teacher's copy at its password page, with a connection of its own.
        cnn = std::make_shared<platform::Connection>();
        LOGIN->Show();
        LOGIN->FrameHasPW.setVisible(true);
        LOGIN->txtPassWord.setText("Quvo482");
        LOGIN->cmdHasPW.click();
        ASSERT_TRUE(LOGIN->FrameMENU.isVisible());
        std::vector<std::tuple<int, const char*, const char*>> changes = {{1, "AL05555", "AL01002 Ann Lee has been changed to AL05555"}};
        if (bobTakesHerFormerName) changes.emplace_back(2, "AL01002", "BR01003 Bob Roe has been changed to AL01002");
        for (const auto& [memberRow, newPassword, said] : changes) {
            chooseMember(0, memberRow);
            DialogScript::queueInput(newPassword);
            DialogScript::queueReply(MsgReply::Yes);
            DialogScript::queueReply(MsgReply::OK);
            LOGIN->ChangePW.click();
            ASSERT_EQ(DialogScript::shown().back().prompt, said);
        }
        cnn->Close();
        cnn = lessonConnection;
        const std::size_t told = DialogScript::shown().size();
        const int bobs = bobTakesHerFormerName ? triesIn("AL01002") : 0;

        EXPECT_EQ(typeAnswer(), "wrong");
        EXPECT_EQ(triesIn("AL05555"), 2);
        LF->NewPROBLEM.click();
        platform::DoEvents();
        EXPECT_EQ(typeAnswer(), "wrong");
        EXPECT_EQ(triesIn("AL05555"), 3);
        EXPECT_EQ(StudentPW, "AL05555");
        EXPECT_EQ(DialogScript::shown().size(), told) << DialogScript::shown().back().prompt;
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        if (bobTakesHerFormerName) EXPECT_EQ(triesIn("AL01002"), bobs) << "Bob's grades";
        LF.unload();
    }
}

// A new member's ID is his password and the name of his grade table: it never names a table that
// is there already. Sue's password changed to CC01004, the ID that the default class's next member
// Carl Cole would take, his enrolment on the teacher page passes that number over; Sue's grades stay
// hers.
TEST_F(OneOwnerPerGradeTable, ANewMembersIDNeverNamesAnotherMembersTable)
{
    restore();
    openTeacherPage();
    chooseMember(1, 1);
    DialogScript::queueInput("CC01004");
    DialogScript::queueReply(MsgReply::Yes);
    DialogScript::queueReply(MsgReply::OK);
    LOGIN->ChangePW.click();
    ASSERT_EQ(DialogScript::shown().back().prompt, "SE02002 Sue Ess has been changed to CC01004");
    const std::vector<std::string> sues = tableRows("CC01004");
    LOGIN->cmdCCcancel.click();
    LOGIN->CmdRegisteraStudent.click();
    LOGIN->DGclasses.mouseDown(1, 0, 50, rowY(LOGIN->DGclasses, 0));
    LOGIN->txtSTUDENTfirst.setText("Carl");
    LOGIN->txtSTUDENTlast.setText("Cole");
    DialogScript::queueReply(MsgReply::OK);
    LOGIN->cmdFINISHreg.click();
    ASSERT_TRUE(failures.empty()) << failures.front().text();
    EXPECT_EQ(DialogScript::shown().back().prompt, "Carl Cole registered ! !");
    closeTutor();
    const std::vector<std::string> members = tableRows("vovevez");
    ASSERT_EQ(members.size(), 4u);
    EXPECT_NE(members[3].find("Password=CC01005 "), std::string::npos) << members[3];
    EXPECT_EQ(tableRows("CC01004"), sues);
    EXPECT_EQ(triesIn("CC01005"), 0);
}

// An open lesson knows its member by his row, which no password change alters: at each answer it
// reads the password his row holds now and asks whether that names his own grade table. A grade
// table planted by hand without a member ID, named by no row, and a record that leads from Ann's
// member ID to it: Ann signs in and answers; a teacher's copy of the tutor changes her password; her
// next answers go into her renamed table, never into the planted one, and nothing is said. A
// password changed back to one it had before is followed the same way.
TEST_F(OneOwnerPerGradeTable, AnOpenLessonFollowsItsMembersRowNotTheRecords)
{
    for (const bool changedBack : {false, true}) {
        SCOPED_TRACE(changedBack ? "her password changed, then changed back" : "her password changed");
        restore();
        ASSERT_TRUE(plantCopyOf("AL01002", "XY02007"));
        ASSERT_TRUE(testing::handEdits({triesAt("XY02007", 50),
                                        "INSERT INTO NewPasswords (NewPassword, OldPassword) VALUES ('XY02007', 'AL01002')"}));
        start("network");
        typePassword("AL01002");
        ASSERT_EQ(StudentPW, "AL01002");
        openLesson();
        EXPECT_EQ(typeAnswer(), "wrong");
        EXPECT_EQ(triesIn("AL01002"), 2);
        const std::shared_ptr<platform::Connection> lessonConnection = cnn;

        // The teacher's copy at its password page, with a connection of its own.
        const auto teacherChanges = [this](const char* from, const char* to) {
            const std::shared_ptr<platform::Connection> lesson = cnn;
            cnn = std::make_shared<platform::Connection>();
            LOGIN->Show();
            LOGIN->FrameHasPW.setVisible(true);
            typePassword("Quvo482");
            ASSERT_TRUE(LOGIN->FrameMENU.isVisible());
            chooseMember(0, 1);
            DialogScript::queueInput(to);
            DialogScript::queueReply(MsgReply::Yes);
            DialogScript::queueReply(MsgReply::OK);
            LOGIN->ChangePW.click();
            ASSERT_EQ(DialogScript::shown().back().prompt, std::string(from) + " Ann Lee has been changed to " + to);
            cnn->Close();
            cnn = lesson;
        };
        const std::size_t told = DialogScript::shown().size() + 3;
        teacherChanges("AL01002", "AL01009");
        ASSERT_FALSE(HasFatalFailure());
        const std::string now = changedBack ? "AL01002" : "AL01009";
        if (changedBack) {
            LF->NewPROBLEM.click();
            platform::DoEvents();
            EXPECT_EQ(typeAnswer(), "wrong");
            EXPECT_EQ(triesIn("AL01009"), 3);
            teacherChanges("AL01009", "AL01002");
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_EQ(cnn, lessonConnection);
        const int before = triesIn(now);
        for (int n = 1; n <= 2; ++n) {
            LF->NewPROBLEM.click();
            platform::DoEvents();
            EXPECT_EQ(typeAnswer(), "wrong");
            EXPECT_EQ(triesIn(now), before + n);
        }
        EXPECT_EQ(StudentPW, now);
        EXPECT_EQ(triesIn("XY02007"), 50) << "the planted table";
        EXPECT_EQ(DialogScript::shown().size(), told + (changedBack ? 3 : 0)) << DialogScript::shown().back().prompt;
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        LF.unload();
    }
}

// An open grade sheet follows its member's row as well. One teacher page shows Sue's sheet of
// chapter 12 when another (a second copy, its own connection) changes her password: the first
// page's Chapter 12 button shows her grades under the new name, and a click on a cell resets it
// there, without a word.
TEST_F(OneOwnerPerGradeTable, AnOpenGradeSheetFollowsItsMembersRow)
{
    restore();
    ASSERT_TRUE(testing::handEdit(triesAt("SE02002", 7)));
    openTeacherPage();
    chooseMember(1, 1);
    ASSERT_EQ(SelectedPW, "SE02002");
    CHapLIST = kChapter;
    LOGIN->cmdSeeGrades.click();
    ASSERT_TRUE(grades.isLoaded());
    ASSERT_EQ(grades->FlexGRADES.textMatrix(kLesson + 1, 1), "0/7=0%");

    const std::shared_ptr<platform::Connection> firstPage = cnn;
    cnn = std::make_shared<platform::Connection>();
    chooseMember(1, 1);
    DialogScript::queueInput("SE02009");
    DialogScript::queueReply(MsgReply::Yes);
    DialogScript::queueReply(MsgReply::OK);
    LOGIN->ChangePW.click();
    ASSERT_EQ(DialogScript::shown().back().prompt, "SE02002 Sue Ess has been changed to SE02009");
    cnn->Close();
    cnn = firstPage;
    const std::size_t told = DialogScript::shown().size();
    std::vector<std::string> messages;
    rosterViews().message = [&messages](const std::string& text) { messages.push_back(text); };

    grades->cmdchapter(kChapter).click();
    EXPECT_EQ(grades->FlexGRADES.textMatrix(kLesson + 1, 1), "0/7=0%");
    grades->FlexGRADES.setRow(kLesson + 1);
    grades->FlexGRADES.setCol(1);
    grades->FlexGRADES.click();
    EXPECT_EQ(grades->FlexGRADES.textMatrix(kLesson + 1, 1), "");
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(DialogScript::shown().size(), told) << DialogScript::shown().back().prompt;
    ASSERT_TRUE(failures.empty()) << failures.front().text();
    CLOSEdbVovevez();
    EXPECT_EQ(triesIn("SE02009"), 0);
}

// A row of Classes that a hand edit gave a name no table can have, or the name of no table, is told
// as the damage it is wherever a class row is opened: on the teacher page (when the classes are
// listed, and at a click on the row in the class grid, also on the Register A Student page), naming
// the class by its number and no password; the row is not opened, nothing is written, and the
// teacher page and the other classes go on. The sign-in's and the stand-alone start's walk over the
// classes (for Ann's table, which keeps no member ID) passes it over, even where a table of that
// name was made by hand too.
TEST_F(OneOwnerPerGradeTable, AClassRowWhoseMemberTableCannotBeOpenedIsTold)
{
    const std::string annKeepsNoID = "DELETE FROM _ColumnDescriptions WHERE TableName = 'AL01002' AND ColumnName = 'Codes'";
    const struct {
        const char* what;
        std::string name;        // as the row holds it, quoted for the statement
        std::string tableMade;   // the statement that made a table of that name by hand, or ""
        std::string told;        // after "The class database ... is damaged: "
    } cases[] = {
        {"a quote", "'O''Neil'", "CREATE TABLE \"O'Neil\" (Password TEXT)",
         "the table Classes names the member table of class 03 by a name that holds a quote."},
        {"a double quote", "'Al\"g'", "CREATE TABLE \"Al\"\"g\" (Password TEXT)",
         "the table Classes names the member table of class 03 by a name that holds a quote."},
        {"a control character", "'Tab' || char(9) || 'x'", "CREATE TABLE \"Tab\tx\" (Password TEXT)",
         "the table Classes names the member table of class 03 by a name that holds a control character."},
        {"a name of the database itself", "'sqlite_master'", "",
         "the table Classes names the member table of class 03 by a name that the database keeps for itself."},
        {"no table of that name", "'Algebra3'", "",
         "the table Classes names the member table Algebra3 for class 03, and the class database holds no table of "
         "that name."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restore();
        std::vector<std::string> edits = {"INSERT INTO Classes (ClassName, First, Last, NUMber) VALUES (" + c.name + ", 'Q', 'R', 3)"};
        if (!c.tableMade.empty()) edits.push_back(c.tableMade);
        ASSERT_TRUE(testing::handEdits(edits));
        const auto before = everyTable();
        const std::string told = damaged() + c.told;

        // The teacher page: told when the classes are listed, and at each click on the row.
        openTeacherPageTelling(told);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(LOGIN->txtteacherTHECLASS.text(), "vovevez") << "the first whole class chosen";
        DialogScript::queueReply(MsgReply::OK);
        LOGIN->DGclasses.mouseDown(1, 0, 50, rowY(LOGIN->DGclasses, 2));
        EXPECT_EQ(DialogScript::shown().back().prompt, told);
        EXPECT_EQ(LOGIN->txtteacherTHECLASS.text(), "vovevez") << "the row opened";
        LOGIN->DGclasses.mouseDown(1, 0, 50, rowY(LOGIN->DGclasses, 1));
        EXPECT_EQ(LOGIN->txtteacherTHECLASS.text(), "Algebra2") << "another class";

        // Register A Student: the row is not taken, and nobody is registered.
        registerNobodyThrough({2}, told);
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        EXPECT_EQ(ends, 0);
        for (const auto& shown : DialogScript::shown()) expectNoPasswordIn(shown.prompt);
        expectOnlyAnswered(before, "", 0);

        // The walk over the classes, for a grade table that keeps no member ID.
        ASSERT_TRUE(testing::handEdit(annKeepsNoID));
        const auto withoutID = everyTable();
        DialogScript::clear();
        start("network");
        typePassword("AL01002");
        EXPECT_EQ(StudentPW, "AL01002");
        EXPECT_EQ(StudentFirstLast, "Ann Lee");
        EXPECT_EQ(answer(), "wrong");
        expectOnlyAnswered(withoutID, "AL01002", 1);
        start("standalone");
        EXPECT_EQ(StudentPW, "AL01002");
        EXPECT_TRUE(DialogScript::shown().empty()) << DialogScript::shown().front().prompt;
        ASSERT_TRUE(failures.empty()) << failures.front().text();
        EXPECT_EQ(ends, 0);
    }
}

// A member table that two rows of Classes name is one class's member list taken by another: told
// where a class row is opened, naming both class numbers, and nobody is registered through either
// row. The members already in the table, those of the class made first, still sign in as
// themselves and keep their grades.
TEST_F(OneOwnerPerGradeTable, TwoClassesOfOneNameAreTold)
{
    restore();
    ASSERT_TRUE(testing::handEdits({"INSERT INTO Classes (ClassName, First, Last, NUMber) VALUES ('Algebra2', 'Dup', 'Row', 3)",
                                    triesAt("SE02002", 7)}));
    const auto before = everyTable();
    const std::string told = damaged() +
                             "the table Classes names the member table Algebra2 for the classes 02 and 03, and a member "
                             "list belongs to one class only.";
    openTeacherPageTelling(told);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(DialogScript::shown().size(), 1u) << "told once for both rows";
    registerNobodyThrough({2, 1}, told);
    ASSERT_TRUE(failures.empty()) << failures.front().text();
    expectOnlyAnswered(before, "", 0);

    DialogScript::clear();
    start("network");
    typePassword("SE02002");
    EXPECT_EQ(StudentPW, "SE02002");
    EXPECT_EQ(StudentFirstLast, "Sue Ess");
    EXPECT_EQ(classCODE, "02");
    EXPECT_EQ(answer(), "wrong");
    EXPECT_TRUE(DialogScript::shown().empty()) << DialogScript::shown().front().prompt;
    ASSERT_TRUE(failures.empty()) << failures.front().text();
    expectOnlyAnswered(before, "SE02002", 7);
}

TEST_F(OneOwnerPerGradeTable, Screenshot)
{
    const QByteArray pictures = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (pictures.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    restore();
    renameAnnCoraCole();
    ASSERT_TRUE(testing::handEdits({"DELETE FROM _ColumnDescriptions WHERE TableName = 'CC01002' AND ColumnName = 'Codes'",
                                    "UPDATE vovevez SET Password = 'CC01002' WHERE NUMber = 2"}));
    testing::DialogPictures shown(pictures.toStdString() + "/one_owner_per_grade_table");
    start("standalone");
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(StudentPW, "BR01003");
}

TEST_F(OneOwnerPerGradeTable, ScreenshotOfAClassRowThatNamesNoMemberTable)
{
    const QByteArray pictures = qgetenv("VOVEVEZ_SCREENSHOTS");
    if (pictures.isEmpty()) GTEST_SKIP() << "VOVEVEZ_SCREENSHOTS names no folder";
    restore();
    ASSERT_TRUE(testing::handEdit("INSERT INTO Classes (ClassName, First, Last, NUMber) VALUES ('O''Neil', 'Q', 'R', 3)"));
    openTeacherPageTelling(damaged() + "the table Classes names the member table of class 03 by a name that holds a quote.");
    testing::DialogPictures shown(pictures.toStdString() + "/class_row_without_member_table");
    LOGIN->DGclasses.mouseDown(1, 0, 50, rowY(LOGIN->DGclasses, 2));
    EXPECT_EQ(shown.count, 1);
    EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace vovevez
