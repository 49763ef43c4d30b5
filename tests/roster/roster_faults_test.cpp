// The roster under hostile input and faults of its file, through the real sign-in window with its
// dialogs scripted: no input ends the program, nothing refused or failed leaves a row behind or
// uses up a number, and no sign-in opens a page that is not the signer's.
#include <csignal>
#include <cstdio>
#include <tuple>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>

#include "database_facts.h"
#include "menu/menu_form.h"
#include "platform/database.h"
#include "platform/settings.h"
#include "platform/storage_faults.h"
#include "roster/name_checks.h"
#include "support/engine_file_events.h"
#include "teacher_page_fixture.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using platform::MsgReply;
using testing::DatabaseFacts;
using testing::databaseFacts;
using testing::kIncorrect;

class RosterFaults : public testing::TeacherPage {
protected:
    void TearDown() override
    {
        platform::setStorageFaults({});
        platform::setBusyWait(platform::kDefaultBusyWaitMs);
        TeacherPage::TearDown();
    }

    // Runs an action on a disk that has no room left: no file may grow past its size now.
    template <typename Action>
    static void withFullDisk(Action action)
    {
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit full = old;
        full.rlim_cur = static_cast<rlim_t>(QFileInfo("dbVovevez.mdb").size());
        setrlimit(RLIMIT_FSIZE, &full);
        action();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
    }
};

// Names that the database cannot keep, or that would pass for another name, are refused with a
// message before anything is written; afterwards the class and member numbers go on as if they
// had never been typed.
TEST_F(RosterFaults, NameChecksRefuseBeforeAnyWrite)
{
    LoginForm& login = *LOGIN;
    const DatabaseFacts before = databaseFacts();
    const std::string tooLong(26, 'n');

    // Every name box takes at most what its column keeps.
    const struct {
        platform::TextBox& box;
        std::size_t most;
    } boxes[] = {{login.txtteacherTHECLASS, 50}, {login.txtTEACHERfirst, 25}, {login.txtTeacherLast, 25},
                 {login.txtSTUDENTfirst, 25},     {login.txtSTUDENTlast, 25},  {login.txtHASnoPWfirst, 25},
                 {login.txtHASnoPWlast, 25},      {login.txtStandaloneFirst, 25}, {login.txtStandaloneLast, 25}};
    for (const auto& b : boxes) {
        b.box.setText(std::string(60, 'x'));
        EXPECT_EQ(b.box.text().size(), b.most) << b.box.name();
        b.box.setText("");
    }

    struct Case {
        const char* className;
        const char* first;
        const char* last;
        std::string message;
    };
    const Case classes[] = {
        {"ClassID", "Ann", "Lee", "ClassID already exists !"},
        {"classid", "Ann", "Lee", "classid already exists !"},
        {"PrimaryKey", "Ann", "Lee", ""},  // no object of the file has this name: it is created
        {"Alg\tebra", "Ann", "Lee", "You typed a character that cannot be seen (such as a tab or a non-breaking space)."},
        {"vovevez\xA0", "Ann", "Lee", "You typed a character that cannot be seen (such as a tab or a non-breaking space)."},
        {"Al\xADgebra", "Ann", "Lee", "You typed a character that cannot be seen (such as a tab or a non-breaking space)."},
        {"Geometry", "An\tn", "Lee", "You typed a character that cannot be seen (such as a tab or a non-breaking space)."},
        {"Geometry", "   ", "Lee", "Teacher First Name is missing !"},
        {"Geometry", "Ann", "\xA0", "You typed a character that cannot be seen (such as a tab or a non-breaking space)."},
        {"ZZ01016", "Ann", "Lee", "ZZ01016 is not valid.  A class name can NOT look like a password (two letters and five digits) !"},
    };
    for (const Case& c : classes) {
        createClassOnPage(c.className, c.first, c.last);
        if (c.message.empty()) {
            EXPECT_EQ(said(), std::string("Class ") + c.className + " created ! !");
            continue;
        }
        EXPECT_EQ(said(), c.message) << c.className;
    }
    login.txtteacherTHECLASS.setText("");
    // The one class made got the next number.
    DatabaseFacts facts = databaseFacts();
    EXPECT_EQ(facts.rows.at("Classes"), 2);
    EXPECT_EQ(facts.lastNumbers.at("Classes"), 2);

    const Case students[] = {
        {"", "Bo\tb", "Lee", "You typed a character that cannot be seen (such as a tab or a non-breaking space)."},
        {"", "Bo", "   ", "Student Last Name is missing !"},
        {"", "\xAD", "Lee", "You typed a character that cannot be seen (such as a tab or a non-breaking space)."},
        {"", "B'o", "Lee", "You typed an illegal character: '"},
    };
    for (const Case& c : students) {
        registerOnPage(c.first, c.last);
        EXPECT_EQ(said(), c.message) << c.first;
    }

    // Renaming takes its name from an input box, which has no length of its own.
    login.cmdRScancel.click();
    clickClass(0);
    clickMember(1);
    const struct {
        std::string answer;
        std::string message;
    } renames[] = {
        {tooLong, tooLong + " is too long: a first name can have at most 25 characters."},
        {"Ja\tne", "You typed a character that cannot be seen (such as a tab or a non-breaking space)."},
        {"  ", "A name cannot be only blanks."},
    };
    for (const auto& r : renames) {
        DialogScript::queueInput(r.answer);
        DialogScript::queueReply(MsgReply::OK);
        login.ChangeFirstName.click();
        EXPECT_EQ(said(), r.message);
    }

    // The no-password page refuses the same names.
    platform::unloadAllForms();
    HIDEALL();
    LOGIN->Show();
    LOGIN->FrameHasPW.setVisible(true);
    LOGIN->cmdNOpw.click();
    for (const auto& [first, last, message] : {std::tuple{"Ann", "Le\te", "You typed a character that cannot be seen (such as a tab or a non-breaking space)."},
                                               std::tuple{"   ", "Lee", "Please Enter a First Name"}}) {
        LOGIN->txtHASnoPWfirst.setText(first);
        LOGIN->txtHASnoPWlast.setText(last);
        DialogScript::queueReply(MsgReply::OK);
        LOGIN->cmdHASnoPWEnter.click();
        EXPECT_EQ(said(), message);
        EXPECT_FALSE(MENUFORM.isLoaded());
    }

    // Nothing refused was written, and no number was used up: the next student is 003.
    facts = databaseFacts();
    EXPECT_EQ(facts.integrity, "ok");
    EXPECT_TRUE(facts.broken.empty()) << facts.broken.front();
    EXPECT_EQ(facts.rows.at("vovevez"), before.rows.at("vovevez"));
    EXPECT_EQ(facts.lastNumbers.at("vovevez"), before.lastNumbers.at("vovevez"));
    EXPECT_EQ(rows("vovevez", platform::Where::equals("NUMber", 2))->Fields("First").str(), "Jane");
    LOGIN->txtHASnoPWfirst.setText("Ann");
    LOGIN->txtHASnoPWlast.setText("Lee");
    DialogScript::queueReply(MsgReply::OK);
    LOGIN->cmdHASnoPWEnter.click();
    EXPECT_EQ(said(), "Your password is:AL01003\rPlease write your password now in a safe location.");
}

// A class or a member is written whole or not at all; a disk that is full or a file that is
// read-only is said in plain words and undoes the action; a class without a teacher row (as an
// interrupted creation of an earlier version left it) never gives its teacher page to a student.
TEST_F(RosterFaults, ClassesAndMembersAreWrittenWholeOrNotAtAll)
{
    LoginForm& login = *LOGIN;
    const DatabaseFacts before = databaseFacts();
    withFullDisk([] { createClassOnPage("Algebra", "Ann", "Lee"); });
    EXPECT_NE(said().find("cannot be written: the disk"), std::string::npos) << said();
    EXPECT_NE(said().find("Nothing was changed."), std::string::npos) << said();
    for (const auto& shown : DialogScript::shown()) EXPECT_EQ(shown.prompt.find("created"), std::string::npos);
    DatabaseFacts facts = databaseFacts();
    EXPECT_EQ(facts.integrity, "ok");
    EXPECT_EQ(facts.rows, before.rows);
    EXPECT_EQ(facts.lastNumbers, before.lastNumbers);

    withFullDisk([] { registerOnPage("Bo", "Diddley"); });
    EXPECT_NE(said().find("cannot be written: the disk"), std::string::npos) << said();
    facts = databaseFacts();
    EXPECT_EQ(facts.rows, before.rows);
    EXPECT_EQ(facts.lastNumbers, before.lastNumbers);

    // A read-only file: renaming and deleting are refused in words.
    login.cmdRScancel.click();
    clickMember(1);
    const std::string writable = strCNN;
    strCNN += ";Mode=Read";
    DialogScript::queueInput("Janet");
    DialogScript::queueReply(MsgReply::OK);
    login.ChangeFirstName.click();
    EXPECT_NE(said().find("cannot be written: the file or its folder is read-only."), std::string::npos) << said();
    clickMember(1);
    DialogScript::queueReply(MsgReply::Yes);
    DialogScript::queueReply(MsgReply::OK);
    login.cmdDeleteStudent.click();
    EXPECT_NE(said().find("read-only"), std::string::npos) << said();
    strCNN = writable;
    EXPECT_EQ(databaseFacts().rows, before.rows);
    EXPECT_EQ(rows("vovevez", platform::Where::equals("NUMber", 2))->Fields("First").str(), "Jane");

    // With room again the same class is made, as class 02, and said so only once it is whole.
    createClassOnPage("Algebra", "Ann", "Lee");
    EXPECT_EQ(said(), "Class Algebra created ! !");
    EXPECT_EQ(rows("Algebra")->Fields("Password").str(), "AL02001");

    // A class row and member table without the teacher's row.
    {
        reopenCnn();
        platform::Catalog(cnn).dropTable("AL02001");
        cnn->Close();
    }
    // Dropped and made again, the member table has given no number yet, as a class half made by
    // an interrupted creation had not.
    {
        reopenCnn();
        platform::Catalog(cnn).dropTable("Algebra");
        login.txtteacherTHECLASS.setText("Algebra");
        createCLASSlist();
        cnn->Close();
    }
    login.cmdCCcancel.click();
    registerOnPage("Bo", "Diddley", 1);
    EXPECT_EQ(said(), "Bo Diddley registered ! !");
    EXPECT_EQ(rows("Algebra")->Fields("Password").str(), "BD02002");

    // The student signs in to the menu, not to the teacher page.
    platform::unloadAllForms();
    HIDEALL();
    LOGIN->Show();
    LOGIN->FrameHasPW.setVisible(true);
    signIn("BD02002");
    EXPECT_TRUE(MENUFORM->isVisible());
    EXPECT_EQ(studentCODE, "002");
}

// In the manner of the database engine's own tests: an I/O error at each write of one class's
// creation in turn, from the first to the last. None ends the program; each is said in plain
// words; every class is in the file whole (its row, its member table, its teacher and his grade
// table of 300 rows) or not at all, and a class that is not there used up no class number.
TEST_F(RosterFaults, AnIoErrorAtEachWriteOfAClassCreationLeavesTheClassWholeOrAbsent)
{
    long n = 1;
    int created = 0;
    for (;; ++n) {
        SCOPED_TRACE("write " + std::to_string(n));
        const std::string name = "Class" + std::to_string(n);
        platform::setStorageFaults({platform::StorageFault::WriteFails, n});
        if (cnn && cnn->isOpen()) cnn->Close();
        createClassOnPage(name, "Ann", "Lee");
        const bool struck = platform::storageFaultStruck();
        platform::setStorageFaults({});
        if (cnn && cnn->isOpen()) cnn->Close();

        const DatabaseFacts facts = databaseFacts();
        EXPECT_EQ(facts.integrity, "ok");
        EXPECT_TRUE(facts.broken.empty()) << facts.broken.front();
        if (facts.rows.count(name)) {
            ++created;
            EXPECT_EQ(said(), "Class " + name + " created ! !");
            EXPECT_EQ(facts.rows.at(name), 1);
        } else {
            EXPECT_NE(said().find("cannot be written: the disk reported an error."), std::string::npos) << said();
            EXPECT_NE(said().find("Nothing was changed."), std::string::npos) << said();
        }
        EXPECT_EQ(facts.rows.at("Classes"), 1 + created);
        EXPECT_EQ(facts.lastNumbers.at("Classes"), 1 + created);
        if (!struck) break;
    }
    // The creation makes many writes, and the last one that fails still loses the class.
    std::printf("A class creation made %ld writes; each failed in turn lost the class whole.\n", n - 1);
    EXPECT_GT(n, 10);
    EXPECT_EQ(created, 1);
}

// A file that another copy keeps locked is waited for; a lock held longer than the wait is said
// in words, and nothing is written.
TEST_F(RosterFaults, ABusyDatabaseIsWaitedForThenSaidSo)
{
    // Another copy holds the write lock and lets it go only once the registration is waiting for
    // it: the registration waits and goes through, however slow the machine.
    ASSERT_TRUE(testing::installEngineFileLayer());
    int held[2], release[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(release), 0);
    if (cnn && cnn->isOpen()) cnn->Close();
    const pid_t other = fork();
    if (other == 0) {
        auto connection = std::make_shared<platform::Connection>();
        connection->Open(strCNN);
        connection->inTransaction([&] {
            char byte = 'x';
            if (write(held[1], &byte, 1) != 1) _exit(3);
            if (read(release[0], &byte, 1) != 1) _exit(3);
        });
        _exit(0);
    }
    char byte;
    ASSERT_EQ(read(held[0], &byte, 1), 1);
    int waits = 0;
    testing::setEngineLockWaitHook([&] {
        if (++waits == 1) { ASSERT_EQ(write(release[1], "x", 1), 1); }
    });
    platform::setBusyWait(600000);
    registerOnPage("Bo", "Diddley");
    testing::setEngineLockWaitHook(nullptr);
    EXPECT_EQ(said(), "Bo Diddley registered ! !");
    EXPECT_GE(waits, 1);
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // A lock held past the wait.
    platform::setBusyWait(100);
    if (cnn && cnn->isOpen()) cnn->Close();
    const DatabaseFacts before = databaseFacts();
    auto holder = std::make_shared<platform::Connection>();
    holder->Open(strCNN);
    holder->inTransaction([] { registerOnPage("Cy", "Doe"); });
    EXPECT_EQ(said().rfind("The class database is busy, try again in a moment", 0), 0u) << said();
    holder->Close();
    EXPECT_EQ(databaseFacts().rows, before.rows);
    EXPECT_EQ(databaseFacts().lastNumbers, before.lastNumbers);
}

// The master entry, the default teacher and changed passwords: no sign-in ends the program or
// opens a page that is not the signer's.
TEST_F(RosterFaults, SignInNeverEndsTheProgramOrOpensAnotherMember)
{
    LoginForm& login = *LOGIN;
    // The default teacher cannot be deleted.
    clickMember(0);
    DialogScript::queueReply(MsgReply::OK);
    login.cmdDeleteStudent.click();
    EXPECT_EQ(said(), "PD01001 Professor  Devuzudo is the default teacher, whom the master entry signs in as: he cannot be deleted.");
    EXPECT_EQ(rows("vovevez")->RecordCount(), 2);

    // Jane's password changes twice; then Al Bo is given her first password.
    const auto changePassword = [&](int member, const std::string& to) {
        clickMember(member);
        DialogScript::queueInput(to);
        DialogScript::queueReply(MsgReply::Yes);
        DialogScript::queueReply(MsgReply::OK);
        login.ChangePW.click();
        EXPECT_NE(said().find("has been changed to " + to), std::string::npos) << said();
    };
    changePassword(1, "XY12345");
    changePassword(1, "QQ11111");
    registerOnPage("Al", "Bo");
    login.cmdRScancel.click();
    changePassword(2, "JS01002");

    platform::unloadAllForms();
    const auto passwordPage = [] {
        platform::unloadAllForms();
        HIDEALL();
        LOGIN->Show();
        LOGIN->FrameHasPW.setVisible(true);
    };
    const struct {
        const char* typed;
        const char* member;  // whose menu opens; "" for the message
    } signIns[] = {{"XY12345", ""}, {"QQ11111", "Jane Smith"}, {"JS01002", "Al Bo"}, {"AB01003", ""}};
    for (const auto& s : signIns) {
        passwordPage();
        StudentFirstLast = "";
        if (std::string(s.member).empty()) DialogScript::queueReply(MsgReply::OK);
        signIn(s.typed);
        if (std::string(s.member).empty()) {
            EXPECT_EQ(said(), kIncorrect) << s.typed;
            EXPECT_FALSE(MENUFORM.isLoaded()) << s.typed;
        } else {
            EXPECT_EQ(StudentFirstLast, s.member) << s.typed;
            EXPECT_TRUE(MENUFORM.isLoaded() && MENUFORM->isVisible()) << s.typed;
        }
    }

    // An empty or blank master entry is none.
    for (const char* master : {"", "   "}) {
        passwordPage();
        platform::setSetting(platform::kMasterEntry, master);
        signIn("");
        EXPECT_FALSE(LOGIN->FrameMENU.isVisible()) << '"' << master << '"';
        EXPECT_TRUE(LOGIN->FrameHasPW.isVisible());
    }

    // Without the default teacher the master entry says so.
    platform::setSetting(platform::kMasterEntry, "Quvo482");
    rows("vovevez", platform::Where::equals("NUMber", 1), platform::LockType::Pessimistic)->Delete();
    passwordPage();
    DialogScript::queueReply(MsgReply::OK);
    signIn("Quvo482");
    EXPECT_NE(said().find("The default teacher"), std::string::npos) << said();
    EXPECT_FALSE(LOGIN->FrameMENU.isVisible());
    EXPECT_EQ(LOGIN->txtPassWord.text(), "");
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace vovevez
