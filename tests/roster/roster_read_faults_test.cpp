// The sign-in window and the teacher page on a class database that cannot be read (a network
// share that dropped), through the real window with its dialogs scripted: every read that fails
// is told in plain words, nothing in the file or on the page changes, nobody is signed in, and
// the page goes on; back on a sound disk everything works as before.
#include <algorithm>
#include <cstdio>

#include <QByteArray>
#include <QFile>

#include "database_facts.h"
#include "menu/menu_form.h"
#include "platform/storage_faults.h"
#include "teacher_page_fixture.h"

namespace vovevez {
namespace {

QByteArray fileBytes()
{
    QFile file(QStringLiteral("dbVovevez.mdb"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using platform::DialogScript;
using platform::MsgReply;
using platform::StorageFault;
using testing::DatabaseFacts;
using testing::databaseFacts;

const std::string kCannotBeRead = "dbVovevez.mdb cannot be read: the disk reported an error.";

class RosterReadFaults : public testing::TeacherPage {
protected:
    void TearDown() override
    {
        platform::setStorageFaults({});
        TeacherPage::TearDown();
    }

    // The share as the next read finds it: the shared connection is opened again through it.
    static void readsFail(bool fail)
    {
        platform::setStorageFaults(fail ? platform::StorageFaults{StorageFault::ReadFails, 1, true, 1}
                                        : platform::StorageFaults{});
        if (cnn && cnn->isOpen()) cnn->Close();
    }

    static int timesToldCannotBeRead()
    {
        int told = 0;
        for (const auto& shown : DialogScript::shown()) told += shown.prompt.find(kCannotBeRead) != std::string::npos;
        return told;
    }

    // Runs a click that must be told, once, that the class database cannot be read; one OK is
    // queued for it.
    template <typename Click>
    static void toldCannotBeRead(const char* what, Click click)
    {
        SCOPED_TRACE(what);
        const int before = timesToldCannotBeRead();
        DialogScript::queueReply(MsgReply::OK);
        click();
        platform::DoEvents();
        EXPECT_EQ(timesToldCannotBeRead(), before + 1) << said();
    }
};

TEST_F(RosterReadFaults, TheTeacherPageAndSignInToldTheyCannotReadChangeNothingAndGoOn)
{
    LoginForm& login = *LOGIN;
    gradeJaneInChapterThree();
    // The sheet of Jane's chapter 3, shown before the share drops.
    clickMember(1);
    CHapLIST = 3;
    login.cmdSeeGrades.click();
    ASSERT_TRUE(grades->isVisible());
    ASSERT_EQ(grades->FlexGRADES.textMatrix(2, 1), "5/8=62%");
    const std::vector<std::string> members = column(login.dgCLASSLIST, 0);
    const DatabaseFacts before = databaseFacts();

    readsFail(true);
    toldCannotBeRead("another chapter of the grade sheet", [] { grades->cmdchapter(5).click(); });
    EXPECT_EQ(CHapLIST, 3);
    EXPECT_EQ(grades->ChapGrades.caption(), "Grades for Chapter 3");
    EXPECT_EQ(grades->FlexGRADES.textMatrix(2, 1), "5/8=62%");
    grades.unload();
    toldCannotBeRead("See Grades", [&] { login.cmdSeeGrades.click(); });
    EXPECT_FALSE(grades.isLoaded());
    toldCannotBeRead("a class in the classes grid", [] { clickClass(0); });
    EXPECT_EQ(column(login.dgCLASSLIST, 0), members);
    EXPECT_EQ(login.txtCLASSID.text(), "01");
    clickMember(1);
    DialogScript::queueInput("XY12345");
    toldCannotBeRead("a new password", [&] { login.ChangePW.click(); });
    // The default teacher is kept without a read of the file; deleting another member reads his row
    // in the unit of work that would delete him, which is told as a write that cannot be done.
    clickMember(0);
    DialogScript::queueReply(MsgReply::OK);
    login.cmdDeleteStudent.click();
    EXPECT_EQ(said(), "PD01001 Professor  Devuzudo is the default teacher, whom the master entry signs in as: he "
                      "cannot be deleted.");
    clickMember(1);
    DialogScript::queueReply(MsgReply::Yes);
    DialogScript::queueReply(MsgReply::OK);
    login.cmdDeleteStudent.click();
    EXPECT_NE(said().find("dbVovevez.mdb cannot be written: the disk reported an error."), std::string::npos) << said();
    toldCannotBeRead("printing the list of classes", [&] { login.cmdPrintClasses.click(); });
    toldCannotBeRead("Create A Class", [&] { login.cmdCreateaCLASS.click(); });
    EXPECT_TRUE(login.frameTeacher.isVisible());
    toldCannotBeRead("a new class", [] {
        LOGIN->txtteacherTHECLASS.setText("Algebra");
        LOGIN->txtTEACHERfirst.setText("Ann");
        LOGIN->txtTeacherLast.setText("Lee");
        LOGIN->cmdCREATEclass.click();
    });
    toldCannotBeRead("Cancel", [&] { login.cmdCCcancel.click(); });
    EXPECT_TRUE(login.FrameMENU.isVisible());
    clickMember(0);
    toldCannotBeRead("Begin Vovevez", [&] { login.cmdBeginVovevez.click(); });
    EXPECT_FALSE(MENUFORM.isLoaded() && MENUFORM->isVisible());
    expectSignedInUnchanged();

    // The password page: no password signs in while the file cannot be read, and the typed
    // password stays for another try.
    platform::unloadAllForms();
    HIDEALL();
    LOGIN->Show();
    LOGIN->FrameHasPW.setVisible(true);
    StudentPW = "";
    for (const char* password : {"JS01002", "Quvo482"}) {
        toldCannotBeRead(password, [&] { signIn(password); });
        EXPECT_TRUE(LOGIN->FrameHasPW.isVisible());
        EXPECT_EQ(LOGIN->txtPassWord.text(), password);
        EXPECT_FALSE(MENUFORM.isLoaded());
        EXPECT_FALSE(LOGIN->FrameMENU.isVisible());
        EXPECT_EQ(StudentPW, "");
    }
    EXPECT_EQ(ends, 0);

    // Nothing in the file changed; back on a sound disk Jane signs in.
    readsFail(false);
    EXPECT_EQ(databaseFacts().rows, before.rows);
    EXPECT_EQ(databaseFacts().lastNumbers, before.lastNumbers);
    signIn("JS01002");
    EXPECT_EQ(StudentPW, "JS01002");
    EXPECT_TRUE(MENUFORM->isVisible());
}

// A teacher page opened while the class database cannot be read lists nobody; a click on its
// empty member grid then offers no member actions: not for nobody, and not for a member chosen
// on an earlier showing, whom the grid no longer lists. Back on a sound disk the page lists the
// members again and the actions come with a member's click.
TEST_F(RosterReadFaults, AMemberListThatCannotBeReadOffersNoMemberActions)
{
    const struct {
        const char* what;
        int chosenBefore;  // the member row clicked on an earlier showing; -1 none
    } cases[] = {{"no member chosen before", -1}, {"Jane chosen on an earlier showing", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SelectedPW = "";
        if (c.chosenBefore >= 0) clickMember(c.chosenBefore);
        const std::string chosen = SelectedPW;
        platform::unloadAllForms();
        readsFail(true);
        toldCannotBeRead("the teacher page", [] { LOGIN->showTEACHERpage(); });
        LoginForm& login = *LOGIN;
        ASSERT_TRUE(login.FrameMENU.isVisible());
        EXPECT_EQ(login.dgCLASSLIST.dataRowCount(), 0);
        login.dgCLASSLIST.mouseDown(1, 0, 50, 300);
        EXPECT_FALSE(login.StudentDecision.isVisible());
        EXPECT_EQ(SelectedPW, chosen);

        readsFail(false);
        login.showTEACHERpage();
        ASSERT_EQ(column(login.dgCLASSLIST, 0), (std::vector<std::string>{"PD01001", "JS01002"}));
        clickMember(1);
        EXPECT_TRUE(login.StudentDecision.isVisible());
        EXPECT_EQ(SelectedPW, "JS01002");
        expectSignedInUnchanged();
    }
    EXPECT_EQ(ends, 0);
}

// In the manner of the database engine's own tests: an I/O error at each read of one class's
// creation in turn, from the first to the last. None ends the program; each is told in plain
// words; every class is in the file whole or not at all, and the page goes on.
TEST_F(RosterReadFaults, AnIoErrorAtEachReadOfAClassCreationIsToldAndLeavesTheClassWholeOrAbsent)
{
    LoginForm& login = *LOGIN;
    login.cmdCreateaCLASS.click();
    // Any number of messages may come; each is looked at below.
    const auto previous = DialogScript::start([](const platform::ShownDialog&) {});
    // Every try starts from this file, so that each class made is the second one.
    if (cnn && cnn->isOpen()) cnn->Close();
    const QByteArray pristine = fileBytes();
    long n = 1;
    int created = 0;
    for (;; ++n) {
        SCOPED_TRACE("read " + std::to_string(n));
        const std::string name = "Class" + std::to_string(n);
        DialogScript::clear();
        platform::setStorageFaults({StorageFault::ReadFails, 1, false, n});
        if (cnn && cnn->isOpen()) cnn->Close();
        createClassOnPage(name, "Ann", "Lee");
        const bool struck = platform::storageFaultStruck();
        readsFail(false);

        const DatabaseFacts facts = databaseFacts();
        EXPECT_EQ(facts.integrity, "ok");
        EXPECT_TRUE(facts.broken.empty()) << facts.broken.front();
        std::vector<std::string> told;
        for (const auto& shown : DialogScript::shown()) told.push_back(shown.prompt);
        const auto toldThat = [&told](const std::string& text) {
            return std::any_of(told.begin(), told.end(), [&text](const std::string& t) { return t.find(text) != std::string::npos; });
        };
        const bool made = facts.rows.count(name) > 0;
        if (made) {
            ++created;
            EXPECT_TRUE(toldThat("Class " + name + " created ! !"));
            EXPECT_EQ(facts.rows.at(name), 1);
        } else {
            EXPECT_FALSE(toldThat("created"));
        }
        // Every failed read is told, in plain words naming the file.
        if (struck) {
            EXPECT_TRUE(toldThat("dbVovevez.mdb cannot be")) << (told.empty() ? "" : told.back());
        }
        EXPECT_EQ(facts.rows.at("Classes"), made ? 2 : 1);
        EXPECT_EQ(facts.lastNumbers.at("Classes"), made ? 2 : 1);
        DialogScript::clear();
        if (!struck) break;
        if (cnn && cnn->isOpen()) cnn->Close();
        QFile file(QStringLiteral("dbVovevez.mdb"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pristine);
    }
    DialogScript::start(previous);
    std::printf("A class creation made %ld reads; an I/O error at each was told, and at %d of them the class was "
                "whole already.\n",
                n - 1, created - 1);
    EXPECT_GT(n, 5);
    EXPECT_GT(created, 1);
    // The page goes on: its grid lists both classes, and the next class is made.
    EXPECT_EQ(login.DGclasses.dataRowCount(), 2);
    createClassOnPage("Algebra", "Ann", "Lee");
    EXPECT_EQ(said(), "Class Algebra created ! !");
}

class SignInReadFaults : public testing::SignInTest {
protected:
    void TearDown() override
    {
        platform::setStorageFaults({});
        SignInTest::TearDown();
    }

    // The password page as start-up shows it, nobody signed in.
    static void passwordPage()
    {
        platform::unloadAllForms();
        HIDEALL();
        LOGIN->Show();
        LOGIN->FrameHasPW.setVisible(true);
        StudentPW = "";
        StudentFirstLast = "";
    }
};

// In the manner of the database engine's own tests: an I/O error at each read of a right
// password's sign-in in turn, as a share that drops for one read. None is told as a wrong
// password, nor as a damaged file: the sign-in goes through, or the student is told that the
// class database cannot be read, with his password still typed and nobody signed in, and his
// next try signs him in.
TEST_F(SignInReadFaults, AReadThatFailsDuringARightSignInIsToldAsAFailedRead)
{
    const auto previous = DialogScript::start([](const platform::ShownDialog&) {});
    long n = 1;
    int toldCannotRead = 0;
    for (;; ++n) {
        SCOPED_TRACE("read " + std::to_string(n));
        passwordPage();
        DialogScript::clear();
        platform::setStorageFaults({StorageFault::ReadFails, 1, false, n});
        if (cnn && cnn->isOpen()) cnn->Close();
        signIn("JS01002");
        const bool struck = platform::storageFaultStruck();
        platform::setStorageFaults({});
        const std::vector<std::string> told = prompts();
        for (const std::string& text : told) {
            EXPECT_EQ(text.find("INCORRECT"), std::string::npos) << text;
            EXPECT_EQ(text.find("damaged"), std::string::npos) << text;
        }
        const bool signedIn = MENUFORM.isLoaded() && MENUFORM->isVisible();
        if (!signedIn) {
            ++toldCannotRead;
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NE(told[0].find("dbVovevez.mdb cannot be read: the disk reported an error."), std::string::npos)
                << told[0];
            EXPECT_EQ(LOGIN->txtPassWord.text(), "JS01002");
            EXPECT_TRUE(LOGIN->FrameHasPW.isVisible());
            EXPECT_EQ(StudentPW, "");
            // The next try, the share back, signs him in.
            DialogScript::clear();
            signIn("JS01002");
            EXPECT_TRUE(prompts().empty()) << prompts().front();
        }
        EXPECT_TRUE(MENUFORM.isLoaded() && MENUFORM->isVisible());
        EXPECT_EQ(StudentPW, "JS01002");
        EXPECT_EQ(StudentFirstLast, "Jane Smith");
        EXPECT_EQ(MENUFORM->NameLabel.caption(), "Jane Smith");
        if (!struck) break;
    }
    DialogScript::start(previous);
    std::printf("A sign-in made %ld reads; an I/O error at %d of them was told as a failed read.\n", n - 1,
                toldCannotRead);
    EXPECT_GT(n, 5);
    EXPECT_GT(toldCannotRead, 0);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace vovevez
