// Start-up with the files it meets in a bad state: a class database that cannot serve is said in
// plain words, naming the file, and left as it is; a journal left by a former file is moved aside,
// never replayed into the new one; an unusable lock file is said, not a silent end.
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>

#include "app/startup.h"
#include "database_facts.h"
#include "platform/dialogs.h"
#include "platform/handlers.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "platform/storage_faults.h"
#include "roster/login_form.h"
#include "roster_fixture.h"

namespace vovevez {
namespace {

using platform::DialogScript;
using platform::MsgReply;

class StartupFaults : public testing::RosterTest {
protected:
    void SetUp() override
    {
        RosterTest::SetUp();
        ASSERT_TRUE(settingsFolder_.isValid());
        platform::useSettingsFile(settingsFolder_.filePath("vovevez.ini").toStdString());
        platform::setSetting(platform::kSignInMode, "network");
        previousEnd_ = platform::setEndAction([this] { ++ends; });
        DialogScript::start([](const platform::ShownDialog& d) { ADD_FAILURE() << "unexpected " << d.prompt; });
    }

    void TearDown() override
    {
        platform::unloadAllForms();
        DialogScript::stop();
        platform::setEndAction(previousEnd_);
        platform::useSettingsFile("");
        RosterTest::TearDown();
    }

    // Start-up's database step and first window, as Main runs them.
    static void start()
    {
        platform::runHandler("Startup", "Main", [] {
            HIDEALL();
            doPRELIMS();
        });
    }

    static std::string said() { return DialogScript::shown().empty() ? "" : DialogScript::shown().back().prompt; }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir settingsFolder_;
    std::function<void()> previousEnd_;
    int ends = 0;
};

// A class database as start-up makes it, closed.
void makeClassDatabase()
{
    createFirstDatabase();
    cnn->Close();
}

// Leaves beside `database` a journal of another database, as a writer that died in the middle of
// a change leaves it: the engine would replay it into whatever file has that name next.
void leaveForeignJournal(const QString& journal)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "journal-maker");
        db.setDatabaseName("former.mdb");
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        query.exec("CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT)");
        query.exec("BEGIN");
        for (int i = 0; i < 3000; ++i) query.exec("INSERT INTO t (b) VALUES (printf('%.100c', 'x'))");
        query.exec("COMMIT");
        // A small cache makes the change spill into the file, its journal then holding the pages.
        query.exec("PRAGMA cache_size = 1");
        query.exec("BEGIN");
        query.exec("UPDATE t SET b = upper(b) || 'y'");
        ASSERT_TRUE(QFile::copy("former.mdb-journal", journal));
        query.exec("ROLLBACK");
        db.close();
    }
    QSqlDatabase::removeDatabase("journal-maker");
    QFile::remove("former.mdb");
}

TEST_F(StartupFaults, AClassDatabaseThatCannotServeIsSaidAndLeftAlone)
{
    const std::string path = QDir::toNativeSeparators(QFileInfo("dbVovevez.mdb").absoluteFilePath()).toStdString();
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::string words;
    } cases[] = {
        {"no database at all",
         [] {
             QFile file("dbVovevez.mdb");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(5000, 'x'));
         },
         "The class database " + path + " is not a database file."},
        {"a database of something else",
         [] {
             platform::Catalog::Create(strCNN);
             auto connection = std::make_shared<platform::Connection>();
             connection->Open(strCNN);
             platform::Table other;
             other.name = "Other";
             other.columns = {{"Anything", platform::ColumnType::Long}};
             platform::Catalog(connection).Append(other);
         },
         "The class database " + path + " has no table Classes, which every class database has."},
        {"a damaged database",
         [] {
             makeClassDatabase();
             QFile file("dbVovevez.mdb");
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(4096 * 5);
             file.write(QByteArray(200, '\xFF'));
         },
         "The class database " + path + " is damaged: "},
        {"a folder", [] { QDir().mkdir("dbVovevez.mdb"); }, "The class database " + path + " is a folder, not a file."},
        {"a network share whose reads fail",
         [] {
             makeClassDatabase();
             platform::setStorageFaults({platform::StorageFault::ReadFails, 1, true, 1});
         },
         "The class database " + path + " cannot be read: the disk reported an error."},
    };
    for (const auto& c : cases) {
        platform::setStorageFaults({});
        QDir().rmdir("dbVovevez.mdb");
        QFile::remove("dbVovevez.mdb");
        c.prepare();
        const QByteArray before = bytesOf("dbVovevez.mdb");
        const int endsBefore = ends;
        DialogScript::queueReply(MsgReply::OK);
        start();
        EXPECT_EQ(said().rfind(c.words, 0), 0u) << c.what << ": " << said();
        EXPECT_NE(said().find("Vovevez ends now and leaves the file as it is."), std::string::npos) << c.what;
        EXPECT_EQ(DialogScript::shown().back().style, platform::MsgStyle::Critical);
        EXPECT_EQ(ends, endsBefore + 1) << c.what;
        EXPECT_EQ(bytesOf("dbVovevez.mdb"), before) << c.what;
        EXPECT_FALSE(LOGIN.isLoaded() && LOGIN->FrameHasPW.isVisible()) << c.what;
        platform::unloadAllForms();
    }
    platform::setStorageFaults({});
}

// In the manner of the database engine's own tests: an I/O error at each read of a network
// start on a whole class database in turn, as a share that drops for one read. None calls the
// file damaged: the start goes on to the password page, or says that the file cannot be read and
// ends, leaving it as it is; the next start, the share back, shows the password page.
TEST_F(StartupFaults, ASingleReadErrorAtStartIsNoDamagedFile)
{
    makeClassDatabase();
    const QByteArray whole = bytesOf("dbVovevez.mdb");
    const auto previous = DialogScript::start([](const platform::ShownDialog&) {});
    long n = 1;
    int toldCannotRead = 0;
    for (;; ++n) {
        SCOPED_TRACE("read " + std::to_string(n));
        platform::unloadAllForms();
        DialogScript::clear();
        const int endsBefore = ends;
        platform::setStorageFaults({platform::StorageFault::ReadFails, 1, false, n});
        start();
        const bool struck = platform::storageFaultStruck();
        platform::setStorageFaults({});
        for (const auto& shown : DialogScript::shown()) EXPECT_EQ(shown.prompt.find("damaged"), std::string::npos) << shown.prompt;
        if (ends != endsBefore) {
            ++toldCannotRead;
            EXPECT_NE(said().find("dbVovevez.mdb cannot be read: the disk reported an error."), std::string::npos) << said();
            platform::unloadAllForms();
            DialogScript::clear();
            start();
            EXPECT_TRUE(DialogScript::shown().empty()) << said();
        } else {
            EXPECT_TRUE(DialogScript::shown().empty()) << said();
        }
        EXPECT_TRUE(LOGIN->FrameHasPW.isVisible());
        if (cnn && cnn->isOpen()) cnn->Close();
        EXPECT_EQ(bytesOf("dbVovevez.mdb"), whole);
        if (!struck) break;
    }
    DialogScript::start(previous);
    std::printf("A network start made %ld reads; at %d of them an I/O error was told as a failed read.\n", n - 1,
                toldCannotRead);
    EXPECT_GT(n, 3);
}

TEST_F(StartupFaults, AJournalOfAFormerFileIsMovedAsideNotReplayed)
{
    leaveForeignJournal("dbVovevez.mdb-journal");
    const QString aside = QFileInfo("dbVovevez.mdb-journal.orphaned").absoluteFilePath();
    DialogScript::queueReply(MsgReply::OK);
    start();
    EXPECT_NE(said().find(aside.toStdString()), std::string::npos) << said();
    EXPECT_TRUE(LOGIN->FrameHasPW.isVisible());
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(QFileInfo::exists(aside));
    EXPECT_FALSE(QFileInfo::exists("dbVovevez.mdb-journal"));
    const testing::DatabaseFacts facts = testing::databaseFacts();
    EXPECT_EQ(facts.integrity, "ok");
    EXPECT_TRUE(facts.broken.empty()) << facts.broken.front();
    EXPECT_EQ(facts.rows.at("PD01001"), 300);

    // A second start finds a sound file and says nothing.
    platform::unloadAllForms();
    start();
    EXPECT_EQ(DialogScript::shown().size(), 1u);
    EXPECT_TRUE(LOGIN->FrameHasPW.isVisible());
}

TEST_F(StartupFaults, AFolderThatCannotTakeTheFileIsSaid)
{
    // The new file's journal cannot be made where it must go.
    QDir().mkdir("dbVovevez.mdb.partial-journal");
    DialogScript::queueReply(MsgReply::OK);
    start();
    EXPECT_NE(said().find("cannot be made in the folder"), std::string::npos) << said();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(QFileInfo::exists("dbVovevez.mdb"));
}

// Main itself, in a copy of this process that has taken no lock yet: a lock path that cannot be
// used is said and ends the program; a lock left by a copy that ended is taken over.
TEST_F(StartupFaults, AnUnusableLockIsSaidALeftOneTakenOver)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QString lock = runtime.filePath("vovevez.lock");
    const pid_t child = fork();
    if (child == 0) {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        int failures = 0;
        const auto expectSaid = [&](const std::string& words) {
            DialogScript::queueReply(MsgReply::OK);
            const int endsBefore = ends;
            Main();
            if (said().find(lock.toStdString()) == std::string::npos || said().find(words) == std::string::npos ||
                ends != endsBefore + 1 || QFileInfo::exists("dbVovevez.mdb"))
                ++failures;
        };
        QDir().mkdir(lock);
        expectSaid("a folder of that name is in its place");
        QDir().rmdir(lock);
        QFile other(lock);
        if (!other.open(QIODevice::WriteOnly)) _exit(9);
        other.write("12345\nvovevez\nanother-host\n");
        other.close();
        expectSaid("runs on the computer \"another-host\"");
        // A lock of this computer whose process has ended.
        if (!other.open(QIODevice::WriteOnly)) _exit(9);
        other.write("999999\nvovevez\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        other.close();
        const std::size_t shown = DialogScript::shown().size();
        Main();
        if (DialogScript::shown().size() != shown || !LOGIN->FrameHasPW.isVisible()) ++failures;
        _exit(failures);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace vovevez
