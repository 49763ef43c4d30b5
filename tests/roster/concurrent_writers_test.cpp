// Writers of the class database that die or meet each other: real processes forked from the test,
// writing through the roster's own operations into one file. A writer killed at any step of its
// work leaves each class and member whole or absent; two copies registering at once both keep
// their member. The kills are placed by the writer's own progress (the engine's changes of files,
// counted), never by the clock, so they land where they were meant to on any machine.
#include <csignal>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include "core/shared_state.h"
#include "database_facts.h"
#include "platform/database.h"
#include "roster/class_database.h"
#include "roster/classes_members.h"
#include "roster_fixture.h"
#include "support/engine_file_events.h"

namespace vovevez {
namespace {

using testing::DatabaseFacts;
using testing::databaseFacts;
using testing::EngineFileEvent;
using testing::engineFileEventCount;
using testing::installEngineFileLayer;
using testing::killBeforeEngineFileEvent;
using testing::resetEngineFileEventCount;
using testing::setEngineFileHook;

class ConcurrentWriters : public testing::RosterTest {
protected:
    void SetUp() override
    {
        RosterTest::SetUp();
        // The writers die as processes, not as machines: what they handed the operating system
        // stays written, so their writes need not wait for the disk.
        strCNN += ";Synchronous=Off";
        createFirstDatabase();
        closeSharedObjects();
        ASSERT_TRUE(QFile::copy("dbVovevez.mdb", "fresh.mdb"));
    }

    // A forked writer must not share an open connection of this process.
    static void closeSharedObjects()
    {
        if (cnn && cnn->isOpen()) cnn->Close();
        cnn.reset();
        rs.reset();
        rsCLASSES.reset();
    }

    // The class database as start-up made it, without anything a writer left.
    static void freshDatabase()
    {
        for (const char* file : {"dbVovevez.mdb", "dbVovevez.mdb-journal"}) QFile::remove(file);
        ASSERT_TRUE(QFile::copy("fresh.mdb", "dbVovevez.mdb"));
    }

    // Forks a writer that waits for a byte on `go`, runs `work` and ends: exit code 0 when the
    // work was done, 1 when it was refused, 2 when it failed as the program would have ended.
    template <typename Work>
    static pid_t forkWriter(int go, Work work)
    {
        const pid_t pid = fork();
        if (pid != 0) return pid;
        char byte;
        if (read(go, &byte, 1) != 1) _exit(3);
        int code = 0;
        try {
            code = work() ? 0 : 1;
        } catch (...) {
            code = 2;
        }
        _exit(code);
    }

    static int exitCodeOf(pid_t pid)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
};

// Creates classes K1 and K2, each with its teacher and then one student: four units of work.
bool createClassesAndStudents()
{
    for (int n = 1; n <= 2; ++n) {
        const std::string name = "K" + std::to_string(n);
        nameBoxes().setText(NameBox::txtteacherTHECLASS, name);
        nameBoxes().setText(NameBox::txtTEACHERfirst, "Ann");
        nameBoxes().setText(NameBox::txtTeacherLast, "Lee");
        if (createClassWithTeacher() != ClassCreation::Created) return false;
        TABLENAME = name;
        nameBoxes().setText(NameBox::txtSTUDENTfirst, "Bo");
        nameBoxes().setText(NameBox::txtSTUDENTlast, "Diddley");
        if (registerStudentWithGrades("Bo", "Diddley", true) != Enrolment::Registered) return false;
    }
    return true;
}

// One run of the writer in a forked copy, killed just before its `killBefore`th change of a file
// (0: not killed). A unit of work is kept once its journal is deleted; the writer reports the
// number of each such change over a pipe before it makes it, so the test knows which units the
// file must keep, whatever happened after.
struct WriterRun {
    int exitCode = 0;
    std::vector<long> commits;  // the changes that deleted a journal, in order
    long changes = 0;           // all the changes of files, when the writer was not killed
};

WriterRun runWriter(long killBefore)
{
    int report[2];
    if (pipe(report) != 0) return {-1, {}, 0};
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        resetEngineFileEventCount();
        setEngineFileHook([&](const EngineFileEvent& event) {
            if (event.kind != EngineFileEvent::Kind::Delete || !event.file.ends_with("-journal")) return;
            if (write(report[1], &event.number, sizeof event.number) != sizeof event.number) _exit(4);
        });
        killBeforeEngineFileEvent(killBefore);
        bool done = false;
        try {
            done = createClassesAndStudents();
        } catch (...) {
        }
        const long changes = -engineFileEventCount();  // negative: the total, not a commit
        if (write(report[1], &changes, sizeof changes) != sizeof changes) _exit(4);
        _exit(done ? 0 : 1);
    }
    close(report[1]);
    WriterRun run;
    long number = 0;
    while (read(report[0], &number, sizeof number) == sizeof number) {
        if (number > 0) run.commits.push_back(number);
        else run.changes = -number;
    }
    close(report[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return run;
}

TEST_F(ConcurrentWriters, AWriterKilledAnywhereLeavesEachClassAndMemberWholeOrAbsent)
{
    ASSERT_TRUE(installEngineFileLayer()) << "the engine under Qt's driver is not the one the tests link";
    // The writer's whole work, not killed: its changes of files and where its four units end.
    freshDatabase();
    const WriterRun whole = runWriter(0);
    ASSERT_EQ(whole.exitCode, 0);
    ASSERT_EQ(whole.commits.size(), 4u) << "each unit of work ends by deleting its rollback journal";
    ASSERT_EQ(whole.changes, whole.commits.back());  // the last change is the last commit
    EXPECT_EQ(databaseFacts().rows.at("Classes"), 3);

    // Kills at every change of the first class's unit: before it writes, while its journal and
    // then the file are written, just before and just after the journal goes. Then the same
    // moments around each later commit, every fifth change between, and after the last change.
    std::set<long> steps;
    for (long step = 1; step <= whole.commits[0] + 2; ++step) steps.insert(step);
    for (const long commit : whole.commits)
        for (long step = commit - 6; step <= commit + 2; ++step) steps.insert(step);
    for (long step = whole.commits[0]; step <= whole.changes; step += 5) steps.insert(step);
    steps.insert(whole.changes + 1);

    int cut = 0, keptAClass = 0, keptNothing = 0;
    for (const long step : steps) {
        SCOPED_TRACE("killed before change " + std::to_string(step) + " of " + std::to_string(whole.changes));
        freshDatabase();
        const WriterRun run = runWriter(step);
        if (step <= whole.changes) {
            ASSERT_EQ(run.exitCode, -SIGKILL);
            ++cut;
        } else {
            ASSERT_EQ(run.exitCode, 0);
        }

        const DatabaseFacts facts = databaseFacts();
        ASSERT_EQ(facts.integrity, "ok");
        EXPECT_TRUE(facts.broken.empty()) << facts.broken.front();
        EXPECT_EQ(classDatabaseProblem(), "");
        // Exactly the units whose journal was gone before the kill are kept: class K1, its
        // student, class K2, its student, in that order.
        const std::size_t units = run.commits.size();
        const int classes = static_cast<int>((units + 1) / 2);
        EXPECT_EQ(facts.rows.at("Classes"), 1 + classes);
        for (int n = 1; n <= 2; ++n) {
            const std::string name = "K" + std::to_string(n);
            if (n > classes) {
                EXPECT_EQ(facts.rows.count(name), 0u) << name;
                continue;
            }
            const bool studentKept = units >= static_cast<std::size_t>(2 * n);
            EXPECT_EQ(facts.rows.count(name) ? facts.rows.at(name) : -1, studentKept ? 2 : 1) << name;
        }
        if (classes > 0) ++keptAClass;
        else ++keptNothing;
    }
    EXPECT_GT(cut, 40);
    EXPECT_GT(keptAClass, 0);
    EXPECT_GT(keptNothing, 0);
}

TEST_F(ConcurrentWriters, TwoCopiesRegisteringAtOnceBothKeepTheirMembers)
{
    for (int round = 1; round <= 30; ++round) {
        freshDatabase();
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t copies[2];
        for (int c = 0; c < 2; ++c) {
            // Each copy registers a student into the default class, as the no-password page does.
            copies[c] = forkWriter(go[0], [c] {
                // The other copy's unit of work is waited for however long a busy machine takes.
                platform::setBusyWait(600000);
                const std::string first = c == 0 ? "Ann" : "Bo";
                const std::string last = "Student";
                TABLENAME = "vovevez";
                classCODE = "01";
                nameBoxes().setText(NameBox::txtSTUDENTfirst, first);
                nameBoxes().setText(NameBox::txtSTUDENTlast, last);
                return registerStudentWithGrades(first, last, true) == Enrolment::Registered;
            });
        }
        close(go[0]);
        ASSERT_EQ(write(go[1], "xx", 2), 2);
        close(go[1]);
        for (const pid_t copy : copies) EXPECT_EQ(exitCodeOf(copy), 0) << "round " << round;

        const DatabaseFacts facts = databaseFacts();
        ASSERT_EQ(facts.integrity, "ok") << "round " << round;
        EXPECT_TRUE(facts.broken.empty()) << "round " << round << ": " << facts.broken.front();
        // The teacher and both students, none lost.
        EXPECT_EQ(facts.rows.at("vovevez"), 3) << "round " << round;
    }
}

}  // namespace
}  // namespace vovevez
